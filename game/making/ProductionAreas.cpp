/*
 * Gives the texts, quality and level of the production areas, and opens the windows that tell the
 * player about changes in them. Table lookups go through AreaOf, so an unknown id yields an empty
 * text or 0. Experience collected for an area raises its level, and the first level can register
 * the next area as new. CheckNewProduction later takes the pending message, hands over the plate
 * and leaves a note for CheckNewProductionMakePoint, which opens the recovery window. Both clear
 * their pending value before opening windows, so a notice is shown once.
 */
#include "game/making/ProductionAreas.h"

#include "framework/core/Log.h"
#include "game/data/ProductionAreaTables.h"
#include "game/making/MaterialLists.h"
#include "game/making/ProductionTables.h"
#include "game/making/ProductionWindowKinds.h"
#include "game/making/ProductionWindows.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/SweetMaterial.h"
#include "game/trip/TripState.h"
#include "game/windows/SubForm.h"
#include "game/windows/WindowKinds.h"

namespace game::making {

using core::String;
using state::AppData;
using state::WorldState;
using windows::SubForm;
using windows::WindowKinds;

namespace {

// Null for an id outside the table. Callers test the result before they index the world's per-area
// arrays with the same id.
const data::tables::Area* AreaOf(int32_t id) {
    return id >= 0 && id < data::tables::kAreas ? &data::tables::kArea[size_t(id)] : nullptr;
}

String Text(std::u16string_view t) {
    return String::Static(t.data(), int32_t(t.size()));
}

// field picks one text from the table row, and the range check stays in this one place for all the
// getters below.
template <class F>
String AreaText(int32_t id, F field) {
    const data::tables::Area* a = AreaOf(id);
    return a ? Text(field(*a)) : String(u"");
}

constexpr char16_t kChanged[] = u"産地変更の手続きができました、今月から仕入先が変わります。";
constexpr char16_t kGreeting1[] = u"店長!!";
constexpr char16_t kGreeting2[] = u"今回のお菓子創作で創作経験値が貯まり・・・";
constexpr char16_t kGreeting3[] =
    u"新しい産地を発見しました!!<br>さっそくオーナーの方が挨拶にきています。";
constexpr char16_t kOwnerHello[] =
    u"はじめまして!!ウチの品質のいい食材でお菓子の質を高めてください!!\tこちらはお近づきの"
    u"しるしにお持ちしました。どうぞお納めください。";
constexpr char16_t kKit1[] = u"秘伝のお皿改造ｷｯﾄを<br>もらいました";
constexpr char16_t kKit2[] = u"なんと…全部のお皿の<br><co=000080>ﾄｯﾋﾟﾝｸﾞ回数が+1</co>されました!!";
constexpr char16_t kLargePlate[] =
    u"おぉ、初めての大皿ですね。<br>大皿を使うと大きなお菓子のレシピを発見できる可能性があり"
    u"ますよ。\tさっそく挑戦してみましょう!!";
constexpr char16_t kFirstPlate[] =
    u"あら、お皿を頂きました。<br>お皿によってﾄｯﾋﾟﾝｸﾞ回数やお値段が変わってきますよ。\t今回の"
    u"お皿は…<br>ﾄｯﾋﾟﾝｸﾞ回数が1回増やせるようです!!\tこれでもっと美味しいお菓子が作れそうですね!!";
constexpr char16_t kLimitItem[] =
    u"あと創作ポイントの上限をアップさせる秘密アイテムも持ってきたので使ってみましょう…<br>えいっ!"
    u"!";
constexpr char16_t kLimitUp[] = u"創作ﾎﾟｲﾝﾄの上限が<br>１ﾎﾟｲﾝﾄ上がりました";
constexpr char16_t kRestored[] =
    u"現在の創作ポイントも全回復しておきますね。ステキなお菓子を作って立派なお店を目指して下さいね!"
    u"!";
constexpr char16_t kHealTitle[] = u"創作ﾎﾟｲﾝﾄ回復";
constexpr char16_t kHealText[] = u"創作ﾎﾟｲﾝﾄが<co=254,233,1>全回復</co>しました";
constexpr char16_t kSuspended[] =
    u"はっ…!!<br>私の電子手帳の記録によると…\t前回は新レシピの創作中にゲームが終了してしまった"
    u"ようです…\t途中で終了してしまうと創作ポイントだけ消費されてしまいますのでご注意下さい。"
    u"<br>私も陰ながら応援しています。";

void Talk(std::u16string_view text) {
    const String s = Text(text);
    OpenProductionWindow(SubForm::MakeTalkForm(s), WindowKinds::TYPE_TALK, s);
}
void Talk(int32_t speaker, std::u16string_view text) {
    const String s = Text(text);
    OpenProductionWindow(SubForm::MakeTalkForm(speaker, s), WindowKinds::TYPE_TALK, s);
}
void Event(std::u16string_view text) {
    const String s = Text(text);
    OpenProductionWindow(SubForm::MakeEventForm(s), WindowKinds::TYPE_EVENT, s);
}

// Opens the four talks in reading order. The owner of an area speaks as speaker area + 100, so
// area 3 uses 103; the first three lines use the form without a speaker.
void Greeting(int32_t area) {
    Talk(kGreeting1);
    Talk(kGreeting2);
    Talk(kGreeting3);
    Talk(area + 100, kOwnerHello);
}

}  // namespace

String GetProductionName(int32_t id) {
    return AreaText(id, [](const data::tables::Area& a) { return a.name; });
}
String GetProductionCaption(int32_t id) {
    return AreaText(id, [](const data::tables::Area& a) { return a.caption; });
}
String GetProductionSkill_A_String(int32_t id) {
    return AreaText(id, [](const data::tables::Area& a) { return a.skill[0]; });
}
String GetProductionSkill_B_String(int32_t id) {
    return AreaText(id, [](const data::tables::Area& a) { return a.skill[1]; });
}
String GetProductionSkill_C_String(int32_t id) {
    return AreaText(id, [](const data::tables::Area& a) { return a.skill[2]; });
}
String GetProductionSkill_A(int32_t id) {
    return AreaText(id, [](const data::tables::Area& a) { return a.effect[0]; });
}
String GetProductionSkill_B(int32_t id) {
    return AreaText(id, [](const data::tables::Area& a) { return a.effect[1]; });
}
String GetProductionSkill_C(int32_t id) {
    return AreaText(id, [](const data::tables::Area& a) { return a.effect[2]; });
}

int32_t GetProductionContract(int32_t id) {
    // The fees are the schedule's, which charges them.
    return screen::GameForm::ProductionContractCost(id);
}

// Depends on the area's present level as well as its table row, so the multipliers below change
// when the area levels up.
int32_t GetProductionQuality(int32_t id) {
    const data::tables::Area* a = AreaOf(id);
    if (!a)
        return 0;
    return data::tables::AreaQuality(*a, WorldState::Get().productionLv_[size_t(id)]);
}

// Turns quality into a factor: 25 gives 1.25. An unknown area has quality 0 and so the neutral
// factor 1.0.
double GetProductionBoostParam(int32_t id) {
    return 1.0 + double(GetProductionQuality(id)) / 100.0;
}
// Appearance, taste and flavor all use the same factor. A change to GetProductionBoostParam
// therefore reaches all three, and GetProductMag too.
double GetProductionAppearance(int32_t id) {
    return GetProductionBoostParam(id);
}
double GetProductionTaste(int32_t id) {
    return GetProductionBoostParam(id);
}
double GetProductionFlavor(int32_t id) {
    return GetProductionBoostParam(id);
}

// The area in use is kept among the save integers, and ChangeProduction writes this same entry.
int32_t GetNowProduction() {
    return AppData::GetInstance()->GetSaveInt(AppData::SAVEI_PRODUCTION);
}
double GetNowProductionAppearance() {
    return GetProductionAppearance(GetNowProduction());
}
double GetNowProductionTaste() {
    return GetProductionTaste(GetNowProduction());
}
double GetNowProductionFlavor() {
    return GetProductionFlavor(GetNowProduction());
}
double GetProductMag() {
    return GetProductionBoostParam(GetNowProduction());
}

// Experience needed to leave the present level, or kNoMoreLevel from level 9 on. The table base is
// scaled by the level's factor and the fraction dropped: 33 at 1.5 is 49.5 and gives 49.
int32_t GetProductionNeedExp(int32_t id) {
    const data::tables::Area* a = AreaOf(id);
    if (!a)
        return 0;
    WorldState& w = WorldState::Get();
    const int32_t lv = w.productionLv_[size_t(id)];
    if (lv > 8)
        return kNoMoreLevel;
    const double need = double(a->needBase) * w.lv_exp_mag.at(size_t(lv));
    // The cap is applied while the value is still a double, because converting one too large for
    // int32_t is undefined.
    return need >= 99999999.0 ? 99999999 : int32_t(need);
}

// Raises the area by at most one level per call. True means that a next area was registered as
// new, so false can also follow a successful level-up.
bool CheckProductionLevelUp(int32_t nowId) {
    // Needed although GetProductionNeedExp checks too: that one answers 0 for an unknown area, a
    // need that totals of 0 would already meet, and the id indexes arrays below.
    if (!AreaOf(nowId))
        return false;
    const int32_t need = GetProductionNeedExp(nowId);
    if (need == kNoMoreLevel)
        return false;
    WorldState& w = WorldState::Get();
    const size_t i = size_t(nowId);
    // All three totals must reach the need: with 150 needed, 150, 150 and 149 is not enough.
    if (w.productionNeedExpVolume_[i] < need || w.productionNeedExpTaste_[i] < need ||
        w.productionNeedExpFlavor_[i] < need)
        return false;
    // The totals restart at 0 instead of keeping the surplus, so 400 against a need of 150 still
    // gives one level and leaves nothing over.
    w.productionNeedExpVolume_[i] = w.productionNeedExpTaste_[i] = w.productionNeedExpFlavor_[i] =
        0;
    ++w.productionLv_[i];
    // The last area has no next one to open.
    if (w.productionLv_[i] == 1 && GetNowProduction() != 10 && nowId + 1 < PRODUCTION_ALL) {
        // Reached only when the level has just become 1, so later level-ups of the same area do
        // not announce its neighbor again.
        w.SetTempNewProduction(nowId + 1);
        return true;
    }
    return false;
}

void SetProductionAvail(int32_t id) {
    WorldState::Get().prouctionAvailable_.at(size_t(id)) = true;
}

int32_t GetAvailProductAmount() {
    int32_t n = 0;
    for (bool a : WorldState::Get().prouctionAvailable_)
        n += a ? 1 : 0;
    return n;
}

// Available ids in ascending order, then -1. When every area is available there is no -1 left, so
// a reader must also stop at PRODUCTION_ALL.
std::array<int32_t, PRODUCTION_ALL> GetAvailProductAmountList() {
    std::array<int32_t, PRODUCTION_ALL> list;
    list.fill(-1);
    size_t n = 0;
    const auto& avail = WorldState::Get().prouctionAvailable_;
    for (int32_t id = 0; id < PRODUCTION_ALL; ++id)
        if (avail[size_t(id)])
            list[n++] = id;
    return list;
}

void ChangeProduction() {
    AppData& app = *AppData::GetInstance();
    // -1 means that no change is reserved.
    const int32_t r = app.GetReserveProduction();
    if (r == -1 || r == GetNowProduction())
        return;
    // GetNowProduction reads this entry, so the current area's multipliers follow the new supplier
    // from here on.
    app.SetSaveInt(AppData::SAVEI_PRODUCTION, r);
    Talk(kChanged);
    // Without this the reservation would stay pending and could switch the area back after a later
    // change.
    app.SetReserveProduction(-1);
}

void CheckNewProduction() {
    WorldState& w = WorldState::Get();
    const int32_t m = w.newProductionMessage_;
    if (m == 0)
        return;
    // Cleared before any of the returns below, so a message that leads to nothing is used up as
    // well.
    w.newProductionMessage_ = 0;
    // Area 10 has a scene of its own: it sets the dish expansion flag and gives neither a plate
    // nor a higher point limit. It has to be handled before the range test, which would reject it.
    if (m == 10) {
        Greeting(m);
        AppData::GetInstance()->SetSaveInt(AppData::SAVEI_FLAG_DISH_EXPAND, 1);
        Event(kKit1);
        Event(kKit2);
        return;
    }
    // A value no area gives (a damaged record) shows nothing.
    if (m < 1 || m > 9)
        return;
    // Areas count from 1 and the table from 0, so area 1 reads entry 0 and area 9 entry 8.
    const int32_t plate = tables::kAreaPlate[size_t(m - 1)];
    // An owned plate skips the whole scene, including the higher point limit further down.
    if (w.availList_[size_t(plate)])
        return;
    Greeting(m);
    OpenProductionWindow(MakeGetNewMaterialForm(sweets::Material(plate)),
                         WindowKinds::TYPE_GET_NEW_MATERIAL, String(u""));
    // Marks the plate as available and new. The test above then finds it owned, so the same area
    // cannot raise the limit again.
    AddAvailMaterial(plate);
    if (plate == 12)
        Talk(kLargePlate);
    else if (plate == 19)
        Talk(kFirstPlate);
    Talk(m + 100, kLimitItem);
    Event(kLimitUp);
    // This call makes the limit change; the windows around it only announce it.
    trip::Trip::AddHaveMakeMaxUp();
    Talk(m + 100, kRestored);
    // Hands over to CheckNewProductionMakePoint, which opens the recovery window when it is next
    // called.
    w.newProductionMakePointInfo = m;
}

void CheckNewProductionMakePoint() {
    WorldState& w = WorldState::Get();
    // Only zero or not zero matters here; the area number stored in the field is not used.
    if (w.newProductionMakePointInfo == 0)
        return;
    w.newProductionMakePointInfo = 0;
    OpenProductionWindow(
        SubForm::MakeSpecialMiniMakeHealForm(String(kHealTitle), String(kHealText)),
        WindowKinds::TYPE_SPECIAL_MINI_MAKE_HEAL, String(kHealText));
}

// Must be set when making starts and cleared when it ends. A flag still set when
// CheckMakingSuspend runs is taken as a making that was cut short.
void SetMakingSuspend(bool set) {
    WorldState::Get().SetFlag(state::Flag::FLAG_MAKING_SUSPEND, set);
}

void CheckMakingSuspend() {
    WorldState& w = WorldState::Get();
    if (!w.GetFlag(state::Flag::FLAG_MAKING_SUSPEND))
        return;
    // Cleared before the save so that the saved state no longer carries the flag and the notice
    // does not return at the next start.
    w.SetFlag(state::Flag::FLAG_MAKING_SUSPEND, false);
    // The notice still shows when the save fails: the flag is already clear.
    try {
        state::AppData::GetInstance()->SaveGame(false);
    } catch (const std::exception& e) {
        tovel::vanta::util::Log::Info(String(u"CheckMakingSuspend save"), &e);
    }
    // Has its own try block so that a failing notice is logged and does not reach the caller. Only
    // exceptions derived from std::exception are held back.
    try {
        Talk(kSuspended);
    } catch (const std::exception& e) {
        tovel::vanta::util::Log::Info(String(u"CheckMakingSuspend notice"), &e);
    }
}

}  // namespace game::making
