// The trip plan's routines the windows and the simulation share: the
// strategy plans, the trip's length, the stamina advice, the trip sweets,
// the equipment slots and a place's discovery rate.

#include <algorithm>

#include "game/boot/MyFormBase.h"
#include "game/making/RecipeBox.h"
#include "game/save/SaveParts.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/MoveSalesCustomer.h"
#include "game/trip/TripState.h"
#include "game/windows/travel/TripPlanWindows.h"

namespace game::windows::travel {

namespace {

using boot::MyFormBase;
using state::WorldState;

// Answers the trip windows' questions about the plan being built: its length, stamina advice,
// strategy texts, the three trip sweets and how much of a place has been discovered. The plan
// itself is read from save::HeldWorld on every call and nothing is cached, so a changed place,
// time or plan shows in the next result. Fixed tables indexed by plan id and place id supply the
// texts and stamina factors. Discovery flags and recipe ids come from WorldState, the sweets from
// WorldSweets and the list cursors from SubForm's shared recipe part. Emptying a trip slot has to
// touch three of these stores together, which ClearTripSweet does.
struct PlanRow {
    std::u16string_view name, first, every, second, condition;
};

// The row position is the plan id that planNow_ holds, so reordering rows changes what a held id
// means. The interval is display text in full-width digits; nothing here calculates with it.
constexpr std::array<PlanRow, PLAN_ALL> kPlans{{
    {u"通常", u"小休止", u"３", u"初心の心得", u"出発時に１度のみ"},
    {u"品質", u"魅力ｱﾋﾟｰﾙ", u"４", u"ｴｷｽﾄﾗｱﾋﾟｰﾙ", u"ｸﾁｺﾐLv変化時"},
    {u"宣伝", u"大声で宣伝", u"６", u"宣伝力", u"ｸﾁｺﾐLv変化時"},
    {u"集客", u"呼込み", u"５", u"客層開拓", u"ｸﾁｺﾐLv変化時"},
    {u"ｻｰﾋﾞｽ", u"ｻｰﾋﾞｽ精神", u"６", u"改善策", u"客が何もくれない時"},
    {u"休憩", u"休憩", u"５", u"超休憩", u"ﾛｸﾞが40行たまる毎"},
    {u"情熱", u"積極営業", u"８", u"情熱の炎", u"銀・金のお宝を獲得時"},
    {u"忍耐", u"耐え忍ぶ心", u"１２", u"忍耐ﾌﾞｰｽﾄ", u"荷台に宝を積めない時"},
}};

// Stamina asked for per 30 minutes, by place id: place 0 for 60 minutes asks 80. If PLACE_ALL
// grows without a new entry, the array pads with 0 and the advice ratio for that place becomes 0.
constexpr std::array<int32_t, PLACE_ALL> kAdviceFactor{40,  80,  120, 160, 240, 260,
                                                       280, 320, 360, 450, 500};

String Lit(std::u16string_view s) {
    // Only pointer and length are handed over; each view passed in this namespace looks at a
    // string literal, which lives for the whole run.
    return String::Static(s.data(), int32_t(s.size()));
}

bool InPlans(int32_t id) {
    return id >= 0 && id < PLAN_ALL;
}

save::HeldWorld& Held() {
    return save::HeldWorld::Get();
}

sweets::Sweets& TripSweet(int32_t slot) {
    return *sweets::WorldSweets::Get().moveSaleSweets_[size_t(std::clamp(slot, 0, 2))];
}

}  // namespace

int32_t ChosenPlan() {
    return Held().planNow_[0];
}

int32_t GetPlanNeedTime(int32_t id) {
    // The -1 test makes the trip length 0 while no plan is chosen, even if a time is already held.
    return id == -1 ? 0 : Held().thisPlanTime_;
}

int32_t GetAllPlanTimeHour() {
    const int32_t t = GetPlanNeedTime(ChosenPlan());
    // Without the flag, 60 * t / 60 is t itself: 90 minutes give 90 here and 0 from
    // GetAllPlanTimeMinute, so TripSeconds is 5400. With the flag the same 90 splits into 1 and
    // 30, and TripSeconds is 90.
    return WorldState::Get().event_minute_to_second ? t / 60 : 60 * t / 60;
}

int32_t GetAllPlanTimeMinute() {
    const int32_t t = GetPlanNeedTime(ChosenPlan());
    return WorldState::Get().event_minute_to_second ? t % 60 : 60 * t % 60;
}

int64_t TripSeconds() {
    return 60 * int64_t(GetAllPlanTimeHour()) + GetAllPlanTimeMinute();
}

int32_t MoveSellAdviceRatio() {
    const int32_t place = Held().thisPlaceId_;
    const int64_t f = place >= 0 && place < PLACE_ALL ? kAdviceFactor[size_t(place)] : 0;
    const int64_t s =
        (int64_t(game::trip::Trip::GetNowDefaultHp()) + game::trip::Equip::GetEquipStamina()) * 100;
    // Place 2 for 60 minutes asks 60 * 120 / 30 = 240; a total stamina of 180 then gives 18000 /
    // 240 = 75. The division truncates, so the zero test must look at d and not at its factors.
    const int64_t d = int64_t(Held().thisPlanTime_) * f / 30;
    return d == 0 ? 0 : int32_t(s / d);
}

String GetMoveSellAdvice() {
    const int32_t r = MoveSellAdviceRatio();
    std::u16string_view text;
    // The tests run from high to low, so each branch only needs its lower bound: 75 picks the
    // third text. A ratio of 0, as with no place chosen, ends in the last one.
    if (r > 99)
        text =
            u"十分な体力がありますね。<br>ぶじに行商を成功させてくれること間違いなし、な予感です。";
    else if (r >= 80)
        text =
            u"体力も十分にあり安心できる行商計画ですね。念のため販売ログをたまに見て様子を見ると良"
            u"さそうです。";
    else if (r >= 60)
        text = u"運が良ければ無事に帰還できそうですがちょっと体力に心配がある計画かもしれません…";
    else if (r >= 40)
        text =
            u"この計画ではかなり体力に不安があります…営業時間や装備ｱｲﾃﾑを見直しても良いかもしれませ"
            u"ん。";
    else
        text =
            u"この計画では体力的に非常に厳しいと思います…出発してから応援をすれば成功するかもしれま"
            u"せんね。";
    return MyFormBase::LT(Lit(text));
}

void InitMoveSellSucret(sweets::Sweets& s) {
    // SweetSet looks at this list alone, so emptying it is what makes the slot count as unset.
    s.haveMaterial_.RemoveAllElements();
    s.totalSellAmount_ = 0;
    s.haveOrder_ = 0;
    s.popChild_man_ = s.popChild_woman_ = 0;
    s.popYoung_man_ = s.popYoung_woman_ = 0;
    s.popElder_man_ = s.popElder_woman_ = 0;
    s.month_ela = 100;
}

int32_t GetMoveSweetsAppSum() {
    int32_t sum = 0;
    for (const auto& s : sweets::WorldSweets::Get().moveSaleSweets_)
        sum += s->finalAppearance_;
    return sum;
}

int32_t GetMoveSweetsTasSum() {
    int32_t sum = 0;
    for (const auto& s : sweets::WorldSweets::Get().moveSaleSweets_)
        sum += s->finalTaste_;
    return sum;
}

int32_t GetMoveSweetsFlaSum() {
    int32_t sum = 0;
    for (const auto& s : sweets::WorldSweets::Get().moveSaleSweets_)
        sum += s->finalFlavor_;
    return sum;
}

String GetTacticsName(int32_t id) {
    return InPlans(id) ? Lit(kPlans[size_t(id)].name) : String(u"");
}

String GetTacticsString_1(int32_t id) {
    return MyFormBase::LT(Lit(u"<0>ﾌﾟﾗﾝ"), GetTacticsName(id));
}

String GetTacticsString_a_1(int32_t id) {
    return MyFormBase::LT(Lit(u"<0>人来店する毎"),
                          InPlans(id) ? Lit(kPlans[size_t(id)].every) : String(u""));
}

String GetTacticsString_b_1(int32_t id) {
    return InPlans(id) ? Lit(kPlans[size_t(id)].condition) : String(u"");
}

const std::array<String, 2>& GetTacticsSkillName(SubForm& w, int32_t id) {
    auto& ret = w.Travel().skillNameRet;
    if (InPlans(id)) {
        // The reference returned is to the window's own storage, so a later call with another
        // valid id on the same window changes what an earlier caller still holds.
        ret[0] = Lit(kPlans[size_t(id)].first);
        ret[1] = Lit(kPlans[size_t(id)].second);
    }
    return ret;
}

void InitEquipItem() {
    Held().equipItemNow_.fill(-1);
}

int32_t CulcTargetPlaceAchievement(const std::array<int32_t, 97>& thisPlaceCustomer) {
    const WorldState& w = WorldState::Get();
    int32_t b = 0;
    for (size_t i = 0; i < thisPlaceCustomer.size(); ++i) {
        // Customers who do not come to this place add nothing; each other one is worth up to four
        // points, one for being met and three for item flags.
        if (thisPlaceCustomer[i] == 0)
            continue;
        b += w.moveSellDiscoverCustomer_[i] ? 1 : 0;
        if (i < w.moveSellDiscoverItem_.size())
            for (size_t k = 0; k < 3 && k < w.moveSellDiscoverItem_[i].size(); ++k)
                b += w.moveSellDiscoverItem_[i][k] ? 1 : 0;
    }
    return b;
}

int32_t CulcMoveSellPlaceAchievement(int32_t placeId) {
    const auto table = game::trip::MoveSalesCustomer::GetPlaceCustomerAll(placeId);
    const int32_t a =
        int32_t(std::count_if(table.begin(), table.end(), [](int32_t v) { return v != 0; }));
    if (a == 0)
        return 0;
    // 4 * a is the highest possible score, so 7 points among 5 customers give 700 / 20 = 35.
    // Rounding down keeps 100 for a place with everything found.
    return CulcTargetPlaceAchievement(table) * 100 / (4 * a);
}

bool SweetSet(int32_t slot) {
    return TripSweet(slot).haveMaterial_.Size() > 0;
}

int32_t& SlotRecipeId(int32_t slot) {
    WorldState& w = WorldState::Get();
    switch (slot) {
        case 0:
            return w.moveSucret1_recipeId;
        case 1:
            return w.moveSucret2_recipeId;
        default:
            return w.moveSucret3_recipeId;
    }
}

int32_t& SlotListIndex(int32_t slot) {
    auto& r = SubForm::Shared().recipe;
    switch (slot) {
        case 0:
            return r.nowMoveSucret_1;
        case 1:
            return r.nowMoveSucret_2;
        default:
            return r.nowMoveSucret_3;
    }
}

void ClearTripSweet(int32_t slot) {
    // Keep slot within 0..2: TripSweet clamps -1 to slot 0, while the two switches below send it
    // to the third slot.
    InitMoveSellSucret(TripSweet(slot));
    SlotRecipeId(slot) = -1;
    SlotListIndex(slot) = -1;
}

// With 5 held recipes, ids 0 to 4 return themselves and 5 returns -1.
int32_t RecipeListIndex(int32_t recipeId) {
    // The held recipes fill the box from slot 0 and carry their slot as id.
    return recipeId >= 0 && recipeId < making::GetHaveRecipeAmount() ? recipeId : -1;
}

}  // namespace game::windows::travel
