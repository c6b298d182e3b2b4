// What opens as the shop goes on: contests after wins, the premium tickets
// of recipe discoveries, the item menu and the lottery, the shutter, the
// 07:00 opening, the parameter-limit item and the remodel service.

#include <algorithm>
#include <initializer_list>

#include "game/data/ShopObjects.h"
#include "game/floor/Customers.h"
#include "game/floor/Progress.h"
#include "game/floor/ProgressWindows.h"
#include "game/making/OwnedItems.h"
#include "game/state/InteriorAvail.h"
#include "game/state/WorldState.h"

namespace game::floor {

using state::AppData;
using state::Flag;
using state::WorldState;
using namespace progress;

namespace {

constexpr int32_t kMerchant = 71, kBuilder = 67;
constexpr int32_t kTwice = 3, kOut = 4;  // contest states: won twice, won out
constexpr int32_t kGatyaSteps = 200;

constexpr char16_t kInvited[] = u"店長！私たちの功績が、認められ・・・";
constexpr char16_t kBoss[] = u"店長！";

// A contest and what must be reached before it opens. first and second go together, since the
// second talk is read whenever the first is set.
struct ContestUnlock {
    int32_t contest;
    int32_t from, to;            // contests from..to, or the two below
    std::array<int32_t, 5> ids;  // used when from < 0 (-1 ends)
    int32_t state;               // at least this
    const char16_t* first;       // null: no talks
    const char16_t* second;
};

// Rows 18 and 19, like 20 and 21, share one condition and so open in the same pass; only the
// former of each pair has talks, which keeps it to one announcement. Contest 22 waits until all of
// 0 to 21 are won out.
constexpr ContestUnlock kContestUnlocks[] = {
    {12, -1, -1, {2, 3, 4, 8, 9}, kTwice, kInvited, u"日本随一のｺﾝｸｰﾙから招待状が届きました！"},
    {13,
     -1,
     -1,
     {5, 6, 7, 10, 11},
     kTwice,
     kInvited,
     u"ついにお菓子の本場ﾌﾗﾝｽからｺﾝｸｰﾙの招待状が届きました!!"},
    {14,
     -1,
     -1,
     {12, 13, -1, -1, -1},
     kTwice,
     kBoss,
     u"うちのお菓子の評判を聞きつけた石油王からｺﾝｸｰﾙの招待状が送られてきました!!"},
    {15,
     0,
     14,
     {},
     kOut,
     u"店長！ﾄｳﾞｪﾙ島の住民からｺﾝｸｰﾙの招待状が届きました。",
     u"ただ食べたいだけじゃないかというウワサもありますよ。"},
    {16,
     15,
     15,
     {},
     kOut,
     u"店長！なんと動物園からｺﾝｸｰﾙの招待状が届きました!!",
     u"なかなかのグルメ揃いらしいので、気を引き締めていきましょう!!"},
    {17,
     16,
     16,
     {},
     kOut,
     u"店長！なんと天国から招待状が届きました!?",
     u"いったい誰が審査をするのでしょうか…"},
    {18,
     17,
     17,
     {},
     kOut,
     u"店長！全コンクールを制覇して喜んでる所ですみませんが、見るからに怪しげな手紙が届きました!!",
     u"なんと他の惑星の住民を対象とした裏コンクールが開催されるようです!!"
     u"満足させられるでしょうか…"},
    {19, 17, 17, {}, kOut, nullptr, nullptr},
    {20,
     0,
     19,
     {},
     kOut,
     kBoss,
     u"他の惑星から新たな刺客が送り込まれてきたようです。コンクールを開催して満足させてやりましょう"
     u"！"},
    {21, 0, 19, {}, kOut, nullptr, nullptr},
    {22,
     0,
     21,
     {},
     kOut,
     kBoss,
     u"全宇宙を統率するモチポン博士がついにコンクールに乗り出しくるそうです!!"},
};

constexpr char16_t kEvolveTalk[] =
    u"あ、先ほどの創作中に新ﾚｼﾋﾟが発見されたことを祝い、ﾊﾟﾃｨｼｴ協会から…";
constexpr char16_t kEvolveTickets[] = u"なんと、<co=0066cc>ﾌﾟﾚﾐｱﾁｹｯﾄ</co>を<br>2枚手に入れました!!";
constexpr char16_t kGatyaTalk[] =
    u"アイテムが使えるようになりましたが、なんとショップにくじびきが追加されましたよ!!"
    u"\tお菓子作りに役立つステキな賞品が手に入るもようです。\tいまならレアなくじが一回無料で引ける"
    u"みたいです。<br>画面下の｢ｼｮｯﾌﾟ｣から<co=0066cc>ﾊﾟﾃｨくじ</co>に行ってみましょう!!";
constexpr char16_t kGatyaPopup[] = u"「ﾊﾟﾃｨくじ」がﾒﾆｭｰに追加";
constexpr char16_t kParamLimitTalk[] =
    u"おはようございます。<br>"
    u"ここだけの話ですが、すごい新商品を仕入れました。\t商品レシピのボリューム・おいしさ・香りのパ"
    u"ラメータの限界を増やす商品です。\tぜひターロウ商会へお越しください。";
constexpr char16_t kReformTalk[] =
    u"ちわーっす!!森野工務店です!!"
    u"この度、巨匠に弟子入り８年のすえ店舗の改装サービスを開始しました。\t今後インテリアを手に入れ"
    u"たりした際はわが工務店をご利用ください。\tあなただけのステキな店舗に改装してみせましょう。";
constexpr char16_t kReformPopup[] = u"ﾀｰﾛｳ商会に「森野工務店」が追加";

WorldState& W() {
    return WorldState::Get();
}

int32_t State(int32_t contest) {
    return W().availConcours_[size_t(contest)];
}

// Each contest named must be at the row's state or beyond, so one that is won out (4) also
// satisfies kTwice (3). Contest 15 asks for state 4 in all of 0 to 14; contest 14 asks for state 3
// in 12 and 13 and skips its -1 entries.
bool Holds(const ContestUnlock& u) {
    if (u.from >= 0) {
        for (int32_t c = u.from; c <= u.to; ++c)
            if (State(c) < u.state)
                return false;
        return true;
    }
    for (int32_t c : u.ids)
        if (c >= 0 && State(c) < u.state)
            return false;
    return true;
}

}  // namespace

void CheckAddNewConcour() {
    for (const ContestUnlock& u : kContestUnlocks) {
        // State 0 is a contest not yet opened. Testing it here keeps an opened contest from being
        // announced or added again on later calls.
        if (State(u.contest) != 0 || !Holds(u))
            continue;
        if (u.first) {
            Talk(S(u.first));
            Talk(S(u.second));
        }
        W().AddAvailConcour(u.contest);
    }
}

int32_t GetAvailableConcoursAmount() {
    const auto& all = W().availConcours_;
    return int32_t(
        std::count_if(all.begin(), all.end(), [](int32_t v) { return v >= 1 && v <= 4; }));
}

// First half of the ticket reward: it makes the talk and sets the flag that the second half waits
// for. The count is left alone, because the second half still needs it to work out the payment.
void CheckEvolveGetTicket_1() {
    if (App().GetEvolveGetTicket() <= 0)
        return;
    Talk(S(kEvolveTalk));
    W().getEvolveTicket_ = true;
}

void CheckEvolveGetTicket_2() {
    WorldState& w = W();
    if (!w.getEvolveTicket_)
        return;
    String text = LT(S(kEvolveTickets));
    if (!boot::MyFormBase::Jp())
        text = AppData::ReplaceRate(text, 2);
    Event(text);
    // Clearing the flag keeps later calls from paying again. The count must be read for
    // AddPlatinumMedal before InitEvolveGetTicket; with the two swapped, the payment would come
    // from the reinitialised count.
    w.getEvolveTicket_ = false;
    AppData& app = App();
    app.AddPlatinumMedal(AppData::TicketRate(app.GetEvolveGetTicket()), 0);
    app.InitEvolveGetTicket();
}

void CheckUseItemAvail() {
    const WorldState& w = W();
    if (!w.GetFlag(Flag::FLAG_USE_ITEM_AVAILABLE) && w.addNewMoveItem_)
        making::EnableUseItemMenu();
}

// A countdown in calls that runs once the item menu flag is set. A count of 0 means not started:
// the first call sets 200 and takes it to 199, so the lottery opens on the 200th call. The flag
// set then stops the 0 from starting a new round.
void CheckGatyaAvailable() {
    WorldState& w = W();
    if (w.GetFlag(Flag::FLAG_GATYA_AVAILABLE) || !w.GetFlag(Flag::FLAG_USE_ITEM_AVAILABLE))
        return;
    if (w.countGatyaAvail_ == 0)
        w.countGatyaAvail_ = kGatyaSteps;
    if (w.countGatyaAvail_ > 0 && --w.countGatyaAvail_ == 0) {
        Talk(S(kGatyaTalk));
        w.SetFlag(Flag::FLAG_GATYA_AVAILABLE);
        App().AddPopup(S(kGatyaPopup), 50);
    }
}

// Two saved values work together: the flag says which way the shutter goes, the frame how far it
// has come. Each call moves the frame by 1, up to 100 while the flag is 0 and down to 0 while it
// is 1, so a full run takes 100 calls. Outside the two switching hours the flag keeps its saved
// value.
void UpdateShutter() {
    AppData& app = App();
    const int32_t t = app.GetTime();
    if (t >= 8 * 3600 && t < 9 * 3600)
        app.SetSaveInt(AppData::SAVEI_SHUTTER_OPEN_FLAG, 1);
    else if (t >= 22 * 3600 && t < 23 * 3600)
        app.SetSaveInt(AppData::SAVEI_SHUTTER_OPEN_FLAG, 0);
    const int32_t open = app.GetSaveInt(AppData::SAVEI_SHUTTER_OPEN_FLAG);
    const int32_t frame = app.GetSaveInt(AppData::SAVEI_DRAW_SHUTTER_FRAME);
    if (open == 0 && frame <= 99)
        app.SetSaveInt(AppData::SAVEI_DRAW_SHUTTER_FRAME, frame + 1);
    else if (open == 1 && frame > 0)
        app.SetSaveInt(AppData::SAVEI_DRAW_SHUTTER_FRAME, frame - 1);
}

void OpenInit(screen::GameForm& form) {
    AppData& app = App();
    WorldState& w = W();
    auto& shop = data::ShopObjects::Get();
    app.SetSaveInt(AppData::SAVEI_PREPARE_PHASE_NOW, 0);
    form.ChangeState(screen::GameForm::STATE_MAIN);
    screen::GameForm::ResetInterstAll();
    screen::GameForm::OpenAndSubInterst();
    // Records the goods on each shelf at opening. shelf_ needs at least as many entries as
    // shelfReserve_, since the loop is bounded by the latter alone.
    for (size_t i = 0; i < w.shelfReserve_.size(); ++i)
        w.shelfReserve_[i] = shop.shelf_[i].amountsOfGoods_;
    SetComeAvailableAmount();
    app.InitThisMonthSellAmount();
    app.SetSaveInt(AppData::SAVEI_ADD_MEDAL_THIS_MONTH, 0);
    app.SetSaveInt(AppData::SAVEI_EVENT_NEED_MEDAL, 1);
    for (auto& oven : shop.oven_)
        oven.available_ = true;
    // One table item frees table 0, two free table 3 as well; more never
    // free fewer.
    const int32_t tables = making::GetKindItem(6);
    w.eatTableAvailable[1] = w.eatTableAvailable[2] = -1;
    if (tables >= 1)
        w.eatTableAvailable[0] = -1;
    if (tables >= 2)
        w.eatTableAvailable[3] = -1;
    // A reserved start becomes a running one at this opening; clearing the reservation keeps the
    // next opening from starting it again.
    if (w.sugorokuReserverStart_) {
        w.sugorokuReserverStart_ = false;
        w.sugorokuNow_ = true;
    }
    ShopAddParamLimit();
}

void ShopAddParamLimit() {
    AppData& app = App();
    WorldState& w = W();
    if (w.shop_item_stock[66] > 0)
        return;
    int32_t target = 0;
    Flag flag = Flag::FLAG_ADD_LIMIT_9999;
    // The higher tier is tested first and wins when both flags are set. With a parameter limit of
    // 9999, the 99999 flag still leads to an offer, while the lower flag alone ends at the limit
    // test below.
    if (app.GetSaveInt(AppData::SAVEI_FLAG_OVER_LIMIT_99999) == 1) {
        target = 99999;
        flag = Flag::FLAG_ADD_LIMIT_99999;
    } else if (app.GetSaveInt(AppData::SAVEI_FLAG_OVER_LIMIT) == 1) {
        target = 9999;
    } else {
        return;
    }
    if (app.GetParamLimit() >= target)
        return;
    // Each tier has its own flag, so the talk is held once per tier, while the item is restocked
    // on any later call that gets this far.
    if (!w.GetFlag(flag)) {
        Talk(S(kParamLimitTalk), kMerchant);
        w.SetFlag(flag);
    }
    making::AddItemStock(66, 1);
}

void CheckEnableReform() {
    WorldState& w = W();
    if (w.GetFlag(Flag::FLAG_REFORM_AVAILABLE))
        return;
    int32_t styles = 0;
    // The count is summed over the eight interior kinds, not asked of each. Nine is one more than
    // the kinds, so at least one of them must count two or more.
    for (int32_t kind : {80, 84, 79, 87, 81, 85, 86, 78})
        styles += state::CountAvailInterior(kind);
    if (styles < 9)
        return;
    Talk(S(kReformTalk), kBuilder);
    App().AddPopup(S(kReformPopup), 70);
    making::AddItemStock(1, 1);
    w.SetFlag(Flag::FLAG_REFORM_AVAILABLE);
}

bool CheckReformReservedNow() {
    const AppData& a = App();
    for (int32_t part :
         {a.GetReserveInteriorGenkan(), a.GetReserveInteriorYane(), a.GetReserveInteriorHisashi(),
          a.GetReserveInteriorHashira(), a.GetReserveInteriorInnerShop(),
          a.GetReserveInteriorKadan(), a.GetReserveInteriorShutter(), a.GetReserveInteriorTable()})
        if (part != -1)
            return true;
    return false;
}

void DoEventReflesh() {
    screen::GameForm::ResetInterstAll();
}

}  // namespace game::floor
