// The running trip's values, its end time and the sales career.

#include "framework/core/String.h"
#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/trip/MoveSellOccurence.h"
#include "game/trip/TripState.h"

namespace game::trip {

using core::String;
using state::AppData;
using state::WorldState;

namespace {

// The instance is dereferenced without a test, so the application data must exist before any of
// the trip's values are used.
AppData& App() {
    return *AppData::GetInstance();
}

// The curve's entries 0..count-1, in 64 bits (the whole curve passes 2^31).
int64_t CurveSum(int32_t count) {
    // Stops at the end of the curve whatever count is passed; a count of 0 or less gives 0.
    const auto& curve = WorldState::Get().moveSaleNeedExp_;
    int64_t sum = 0;
    for (int32_t i = 0; i < count && i < Trip::MOVE_LEVEL_CURVE; ++i)
        sum += curve[size_t(i)];
    return sum;
}

// Counts the entries whose unlock level is reached, in whatever order they stand. Unlock levels 1,
// 5 and 9 at level 5 give 2.
template <size_t N>
int32_t CountAvail(const std::array<int32_t, N>& levels, int32_t lv) {
    int32_t n = 0;
    for (int32_t need : levels)
        if (need <= lv)
            ++n;
    return n;
}

// A function-local static, so the text is created on first use and kept between calls until the
// next unlock replaces it. It is not saved with the game.
String& NewEventNotice() {
    static String notice;
    return notice;
}

constexpr char16_t kPlaceOpened[] = u"に販売でいけるようになりました";
constexpr char16_t kTimeOpened[] = u"の営業が可能になりました";
constexpr char16_t kPlanOpened[] = u"が使用可能になりました";
// Entry 0 belongs to the second time option, so the option number minus 2 is the index.
constexpr std::array<const char16_t*, 4> kTimeNames{u"１時間", u"２時間", u"４時間", u"８時間"};

}  // namespace

void Trip::InitMoveSalesStamina() {
    SetMoveSalesStamina(MOVE_SALES_STAMINA_DEFAULT);
}
void Trip::InitMoveSalesSalesLv() {
    SetMoveSalesSalesLv(MOVE_SALES_SALES_LV_DEFAULT);
}
void Trip::InitMoveSalesCharm() {
    SetMoveSalesCharm(MOVE_SALES_CHARM_DEFAULT);
}
void Trip::InitMoveSalesKutikomi() {
    SetMoveSalesKutikomi(MOVE_SALES_KUTIKOMI_DEFAULT);
}
void Trip::InitMoveSalesUriageSum() {
    SetMoveSalesUriageSum(MOVE_SALES_URIAGE_DEFAULT);
}
// The trip's values live in the save slots of the application data; these getters and setters keep
// no copy, so a change is visible to every reader of the slot at once.
int32_t Trip::GetMoveSalesStamina() {
    return App().GetSaveInt(AppData::SAVEI_MOVE_STAMINA);
}
int32_t Trip::GetMoveSalesSalesLv() {
    return App().GetSaveInt(AppData::SAVEI_MOVE_SALES_LV);
}
int32_t Trip::GetMoveSalesCharm() {
    return App().GetSaveInt(AppData::SAVEI_MOVE_CHARM);
}
int32_t Trip::GetMoveSalesKutikomi() {
    return App().GetSaveInt(AppData::SAVEI_MOVE_KUTIKOMI);
}
int32_t Trip::GetMoveSalesUriageSum() {
    return App().GetSaveInt(AppData::SAVEI_MOVE_SALES_SUM);
}
void Trip::SetMoveSalesStamina(int32_t v) {
    App().SetSaveInt(AppData::SAVEI_MOVE_STAMINA, v);
}
void Trip::SetMoveSalesSalesLv(int32_t v) {
    App().SetSaveInt(AppData::SAVEI_MOVE_SALES_LV, v);
}
void Trip::SetMoveSalesCharm(int32_t v) {
    App().SetSaveInt(AppData::SAVEI_MOVE_CHARM, v);
}
void Trip::SetMoveSalesKutikomi(int32_t v) {
    App().SetSaveInt(AppData::SAVEI_MOVE_KUTIKOMI, v);
}
void Trip::SetMoveSalesUriageSum(int32_t v) {
    App().SetSaveInt(AppData::SAVEI_MOVE_SALES_SUM, v);
}

// Depends on the held timeline, not on the clock: a trip whose end time has passed still counts
// until its events are cleared.
bool Trip::TripUnderWay() {
    return !save::HeldWorld::Get().allMoveSellOccurenece_.empty();
}

void Trip::ClearTimeline() {
    save::HeldWorld::Get().allMoveSellOccurenece_.clear();
}

// Leaves the end time, the career level and the experience alone; the end time has its own reset
// in InitMoveSalesTime.
void Trip::InitAllMovaSalesParam() {
    ClearTimeline();
    InitMoveSalesStamina();
    InitMoveSalesSalesLv();
    InitMoveSalesCharm();
    InitMoveSalesKutikomi();
    InitMoveSalesUriageSum();
}

int64_t Trip::GetMoveSalesEndTime() {
    return App().GetSaveLong(AppData::SAVEL_MOVE_SALES_END_TIME);
}
void Trip::SetMoveSalesEndTime(int64_t endtime) {
    App().SetSaveLong(AppData::SAVEL_MOVE_SALES_END_TIME, endtime);
}
void Trip::InitMoveSalesTime() {
    SetMoveSalesEndTime(0);
}

// The exact end moment still counts as running. After InitMoveSalesTime has stored 0, any positive
// clock gives false.
bool Trip::CheckMoveSalesNow() {
    return GetMoveSalesEndTime() - state::AppData::GetNowTime() >= 0;
}

int32_t Trip::GetMoveSellRestTime() {
    const WorldState& w = WorldState::Get();
    // A trip already decided has no time left, even if its end time is still ahead.
    if (w.moveSalesFailed_ || w.moveSalesSuccessed_)
        return 0;
    // Both sides on their low 32 bits, as the display always took them; the
    // difference wraps rather than overflowing.
    const auto end = uint32_t(uint64_t(GetMoveSalesEndTime()));
    const auto now = uint32_t(uint64_t(state::AppData::GetNowTime()));
    // The unsigned difference stays right when the low half rolls over between the two times: an
    // end of 5 and a now of 4294967291 give 10. A result with the top bit set turns negative and
    // is shown as 0.
    const auto rest = int32_t(end - now);
    return rest < 0 ? 0 : rest;
}

// Grows by 10 with each stored level: level 0 gives 50 and level 7 gives 120.
int32_t Trip::GetNowDefaultHp() {
    return GetMoveSaleLv() * 10 + 50;
}
int32_t Trip::GetMoveSaleLv() {
    return App().GetMoveLevel();
}
void Trip::AddMoveSaleLv(int32_t add) {
    int64_t lv = int64_t(GetMoveSaleLv()) + add;
    // The sum is made in 64 bits, so a large add reaches this cap instead of overflowing: 98 plus
    // 5 becomes 99.
    if (lv >= 100)
        lv = 99;
    App().SetMoveLevel(int32_t(lv));
}
int32_t Trip::GetMoveSaleExp() {
    return App().GetMoveExp();
}
// The new total must be stored before the level check, since the check reads it back. Experience
// is a running total and is not reduced by a level-up.
void Trip::AddMoveSaleExp(int32_t add) {
    int64_t exp = int64_t(GetMoveSaleExp()) + add;
    if (exp > MOVE_EXP_MAX)
        exp = MOVE_EXP_MAX;
    App().SetMoveExp(int32_t(exp));
    CheckMoveSaleLevelUp();
}

// One gain can cross several levels, hence the loop. With curve steps of 10, 20 and 30, level 0
// and 35 experience, the sums 10 and 30 are passed and the level stops at 2, short of 60. Each
// pass raises the level, so the loop ends at the curve's end at the latest.
void Trip::CheckMoveSaleLevelUp() {
    // A stored level past the curve (99, which AddMoveSaleLv allows) has no
    // next step, so it never levels up.
    for (;;) {
        const int32_t lv = GetMoveSaleLv();
        if (lv >= MOVE_LEVEL_CURVE)
            return;
        if (int64_t(GetMoveSaleExp()) < CurveSum(lv + 1))
            return;
        MoveSaleLevelUp();
    }
}

// The level has to rise first, because the unlock check reads the stored level. Going from 3 to 4
// announces what has unlock level 5.
void Trip::MoveSaleLevelUp() {
    AddMoveSaleLv(1);
    MoveSellCheckNewEvent();
}

int32_t Trip::GetNextSaleLevelPercent(int32_t currentExp) {
    const int32_t lv = GetMoveSaleLv();
    if (lv < 0 || lv >= MOVE_LEVEL_CURVE)
        return 0;
    // The step is the divisor below, hence the test for 0. With steps 10 and 20, level 1 and 15
    // experience give (15 - 10) * 100 / 20 = 25.
    const int64_t step = WorldState::Get().moveSaleNeedExp_[size_t(lv)];
    if (step == 0)
        return 0;
    // 64 bits: at stored level 98 the step is 999,999,999 and the product
    // leaves the 32-bit range above 33.8 million.
    return int32_t((int64_t(currentExp) - CurveSum(lv)) * 100 / step);
}

int32_t Trip::GetMoveAvailPlaceAmount(int32_t lv) {
    return CountAvail(MOVE_PLACE_AVAIL_LV, lv);
}
int32_t Trip::GetMoveAvailTimeAmount(int32_t lv) {
    return CountAvail(MOVE_TIME_AVAIL_LV, lv);
}
int32_t Trip::GetMoveAvailPlanAmount(int32_t lv) {
    return CountAvail(MOVE_PLAN_AVAIL_LV, lv);
}

bool Trip::CheckMoveFirstActDone() {
    const WorldState& w = WorldState::Get();
    return w.nowMoveStartFrame_ == -1 && w.nowMoveEndFrame_ == -1;
}

// Both conditions are needed: a leftover timeline blocks a new trip, and so does a start or end
// frame that is not yet back at -1.
bool Trip::CheckMoveSaleAvail() {
    return save::HeldWorld::Get().allMoveSellOccurenece_.empty() && CheckMoveFirstActDone();
}

void Trip::MoveSellCheckNewEvent() {
    auto& ev = WorldState::Get().addEvent_;
    const int32_t L = GetMoveSaleLv();
    ev = {-1, -1};
    // The number of the family member whose unlock level is L + 1, else 0.
    auto opened = [L](const auto& levels) {
        for (size_t i = 0; i < levels.size(); ++i)
            if (levels[i] == L + 1)
                return int32_t(i) + 1;
        return 0;
    };
    // The three tests run in turn and the last hit wins, so if a place and a plan open at the same
    // level, only the plan is announced.
    if (GetMoveAvailPlaceAmount(L) < GetMoveAvailPlaceAmount(L + 1))
        ev = {0, opened(MOVE_PLACE_AVAIL_LV)};
    if (GetMoveAvailTimeAmount(L) < GetMoveAvailTimeAmount(L + 1))
        ev = {1, opened(MOVE_TIME_AVAIL_LV)};
    if (GetMoveAvailPlanAmount(L) < GetMoveAvailPlanAmount(L + 1))
        ev = {2, opened(MOVE_PLAN_AVAIL_LV)};
    // With nothing new, addEvent_ is left at -1 but the previous notice text stays, so
    // LastNewEventNotice can still return an older unlock.
    if (ev[0] == -1)
        return;
    const int32_t n = ev[1];
    core::StringBuilder sb;
    switch (ev[0]) {
        case 0:
            // Numbers count from 1 while place ids count from 0, so number 2 names place 1.
            // Outside the range only the closing phrase is written.
            if (n >= 2 && n <= 11)
                sb.Append(MoveSellOccurence::GetPlaceName(n - 1));
            sb.Append(kPlaceOpened);
            break;
        case 1:
            if (n >= 2 && n <= 5)
                sb.Append(kTimeNames[size_t(n - 2)]);
            sb.Append(kTimeOpened);
            break;
        default:
            if (n >= 2 && n <= 8)
                sb.Append(u"ﾌﾟﾗﾝ").Append(int64_t(n));
            sb.Append(kPlanOpened);
            break;
    }
    NewEventNotice() = sb.ToString();
}

String Trip::LastNewEventNotice() {
    return NewEventNotice();
}

// Falls from 100 to 40 as the like point rises from 0 to 8; a point outside that range gets 100,
// the same as point 0.
int32_t Trip::GetReduceStaminaFromLike(int32_t likePoint) {
    static constexpr std::array<int32_t, 9> table{100, 95, 83, 71, 60, 48, 45, 40, 40};
    return likePoint >= 0 && likePoint <= 8 ? table[size_t(likePoint)] : 100;
}
// Rises from 100 to 150 over the same points, but here a point outside the range gets 150, the
// same as point 8.
int32_t Trip::GetMagBuyAmountFromLike(int32_t likePoint) {
    static constexpr std::array<int32_t, 9> table{100, 105, 110, 115, 120, 130, 135, 140, 150};
    return likePoint >= 0 && likePoint <= 8 ? table[size_t(likePoint)] : 150;
}

}  // namespace game::trip
