// Login days, the lottery campaign and the weekly bonus: all follow the real
// date that SetTodayWeek writes, never the game calendar.

#include "framework/core/Config.h"
#include "game/state/AppData.h"
#include "game/state/CampaignEnd.h"

namespace game::state {

namespace {

// Both ends belong to the window.
bool InFirstWindow(int32_t d) {
    return d >= AppData::CAMP_DAY_1_A && d <= AppData::CAMP_DAY_1_H;
}
bool InSecondWindow(int32_t d) {
    return (d >= AppData::CAMP_DAY_2_E && d <= AppData::CAMP_DAY_2_I) ||
           (d >= AppData::CAMP_DAY_2_A && d <= AppData::CAMP_DAY_2_D);
}

// Weekday of each weekly bonus kind.
constexpr int32_t kBonusDay[] = {
    AppData::WEEK_TUESDAY,  AppData::WEEK_MONDAY, AppData::WEEK_WEDNESDAY, AppData::WEEK_THURSDAY,
    AppData::WEEK_SATURDAY, AppData::WEEK_FRIDAY, AppData::WEEK_SUNDAY,
};

// Holds at the int32 limits instead of wrapping, so a total at its maximum stays there and never
// turns negative.
int32_t SatAdd(int32_t a, int64_t b) {
    const int64_t r = int64_t(a) + b;
    return r > INT32_MAX ? INT32_MAX : r < INT32_MIN ? INT32_MIN : int32_t(r);
}

}  // namespace

// Returns the new login total when the date differs from the last one counted, or -1 when the time
// is unknown or the day was already counted.
int32_t AppData::CheckLoginBonus() {
    if (serverUnixTime_ == TIME_GET_FAILED)
        return -1;
    const int32_t y = GetSaveInt(SAVEI_NOW_LOGIN_YEAR);
    const int32_t m = GetSaveInt(SAVEI_NOW_LOGIN_MONTH);
    const int32_t d = GetSaveInt(SAVEI_NOW_LOGIN_DAY);
    // Any other date counts, an earlier one too.
    if (GetSaveInt(SAVEI_BEFORE_LOGIN_YEAR) == y && GetSaveInt(SAVEI_BEFORE_LOGIN_MONTH) == m &&
        GetSaveInt(SAVEI_BEFORE_LOGIN_DAY) == d)
        return -1;
    AddTotalLoginAmount();
    // Storing the date makes a second call on the same day return -1. It also makes the before and
    // now days equal, after which CompareWithNowCampaignIdAfterLogin can no longer see that a
    // window was left.
    SetSaveInt(SAVEI_BEFORE_LOGIN_YEAR, y);
    SetSaveInt(SAVEI_BEFORE_LOGIN_MONTH, m);
    SetSaveInt(SAVEI_BEFORE_LOGIN_DAY, d);
    return GetTotalLoginAmount();
}

void AppData::AddTotalLoginAmount() {
    secureTotalLogin_.Set(SatAdd(secureTotalLogin_.Get(), 1));
}

bool AppData::CheckGatyaCampaign(int32_t, int32_t, int32_t d) {
    const bool inFirst = InFirstWindow(d);
    const bool inSecond = InSecondWindow(d);
    const int32_t month = GetSaveInt(SAVEI_NOW_LOGIN_MONTH);
    if (inSecond) {
        // In the closing days of a month the end falls in the next one: 11 gives 12, and 12 % 12 +
        // 1 gives 1.
        CampaignEnd::Get().month = d >= CAMP_DAY_2_A ? month % 12 + 1 : month;
        CampaignEnd::Get().day = CAMP_DAY_2_I;
    } else {
        CampaignEnd::Get().month = month;
        CampaignEnd::Get().day = CAMP_DAY_1_H;
    }
    // Must come before the next call. Going straight from one window to the other first resets the
    // id to outside, so the second campaign is then announced as new.
    CompareWithNowCampaignIdAfterLogin();
    CompareWithNowCampaignId(inFirst || inSecond);
    return inFirst || inSecond;
}

void AppData::CompareWithNowCampaignId(bool campNow) {
    if (campNow) {
        // The new mark is raised only on the way in from outside. Later calls in the same campaign
        // leave it alone, so a mark already cleared stays cleared.
        if (GetNowGatyaCampaignID() == CAMPAIGN_ID_OUTSIDE) {
            SetNewGatya(true);
            SetNowGatyaCampaignID(CAMPAIGN_ID_ANNOUNCED);
        }
    } else {
        SetNewGatya(false);
        SetNowGatyaCampaignID(CAMPAIGN_ID_OUTSIDE);
    }
}

// Compares the window of the last counted login with today's; leaving either one resets the id.
void AppData::CompareWithNowCampaignIdAfterLogin() {
    const int32_t d0 = GetSaveInt(SAVEI_BEFORE_LOGIN_DAY);
    const int32_t d1 = GetSaveInt(SAVEI_NOW_LOGIN_DAY);
    if ((InSecondWindow(d0) && !InSecondWindow(d1)) || (InFirstWindow(d0) && !InFirstWindow(d1)))
        SetNowGatyaCampaignID(CAMPAIGN_ID_OUTSIDE);
}

void AppData::SetNewGatya(bool val) {
    WorldState::Get().flag_list[WorldState::FLAG_CHECK_NEW_GATYA] = val;
}

bool AppData::CheckNewGatya() {
    return WorldState::Get().flag_list[WorldState::FLAG_CHECK_NEW_GATYA];
}

bool AppData::WeeklyBonusNow(int32_t bonusKind) {
    if (bonusKind < 0 || bonusKind >= int32_t(std::size(kBonusDay)))
        return false;
    // The range check comes first, so an unknown kind is false even with the debug switch on.
    if (tovel::common::cfg::Config::DEBUG && WorldState::Get().allWeekly_)
        return true;
    return Context().nowWeek_ == kBonusDay[bonusKind];
}

void AppData::AddGetMedalEstimate(int32_t add) {
    AddToSlot(SAVEI_SLOT_GET_MEDAL_ESTIMATE, add);
}

void AppData::AddGatyaGetSousakuAmount() {
    AddToSlot(SAVEI_GATYA_GET_SOUSAKU_P_AMOUNT, 1);
}

}  // namespace game::state
