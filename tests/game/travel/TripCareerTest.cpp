// The sales career: the level curve, the unlocks each level records, the
// caps, the gauge percentage, and the running trip's values and end time.

#include <gtest/gtest.h>

#include "game/trip/MoveSellOccurence.h"
#include "tests/game/travel/TripFixture.h"

namespace sweetshop::test {
namespace {

class TripCareer : public TripTest {
  protected:
    // Writes level and experience without running a level check, so the two need not match and a
    // test can stand just short of a threshold.
    void Career(int32_t level, int32_t exp) {
        A().SetMoveLevel(level);
        A().SetMoveExp(exp);
    }
    // The stored level counts from 0 and the shown one from 1, so a new career is stored as 0 and
    // shown as 1.
    int32_t Shown() { return Trip::GetMoveSaleLv() + 1; }
    // The first number is the kind of unlock, 0 for a place and 1 for a sales time, and the second
    // how many are then open; -1 in both means that nothing opened.
    std::array<int32_t, 2> Event() { return World().addEvent_; }
};

TEST_F(TripCareer, ShownLevelsReachedAtTheirThresholds) {
    struct Row {
        int32_t shown, exp;
    };
    // The experience is the total since the start, not the step from the level before. Level 3 at
    // 60 is thus 40 points after level 2 at 20.
    for (const Row& r : {Row{2, 20},
                         {3, 60},
                         {4, 140},
                         {5, 290},
                         {10, 2570},
                         {11, 3370},
                         {14, 7350},
                         {20, 31730},
                         {33, 126080},
                         {50, 616670},
                         {98, 9798110},
                         {99, 12353665}}) {
        SCOPED_TRACE(r.shown);
        Career(0, 0);
        // One point short of the total must show the level below, even where this single call
        // climbs through many levels; the next point then crosses the threshold.
        Trip::AddMoveSaleExp(r.exp - 1);
        EXPECT_EQ(Shown(), r.shown - 1);
        Trip::AddMoveSaleExp(1);
        EXPECT_EQ(Shown(), r.shown);
        EXPECT_EQ(Trip::GetMoveSaleExp(), r.exp);
    }
}

TEST_F(TripCareer, NewCareerAndItsFirstLevel) {
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(Trip::GetNowDefaultHp(), 50);
    EXPECT_EQ(Trip::GetMoveAvailPlaceAmount(Shown()), 1);
    EXPECT_EQ(Trip::GetMoveAvailTimeAmount(Shown()), 1);
    EXPECT_EQ(Trip::GetMoveAvailPlanAmount(Shown()), 1);
    // A mark to detect a check: even a check that opens nothing overwrites it, with -1 in both
    // places.
    World().addEvent_ = {7, 7};
    Trip::AddMoveSaleExp(19);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(Event(), (std::array<int32_t, 2>{7, 7}));  // no check ran
    Trip::AddMoveSaleExp(1);
    // The 20th point reaches shown level 2, which opens a second sales time and raises the default
    // stamina from 50 to 60.
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(Event(), (std::array<int32_t, 2>{1, 2}));
    EXPECT_EQ(Trip::LastNewEventNotice().ToUtf8(), "１時間の営業が可能になりました");
    EXPECT_EQ(Trip::GetNowDefaultHp(), 60);
}

TEST_F(TripCareer, SeveralLevelsInOneCallEachCheckUnlocks) {
    Trip::AddMoveSaleExp(3370);
    EXPECT_EQ(Shown(), 11);
    // The check for shown level 10 composed the plan's notice; the one for
    // 11, which opens nothing, left the kind empty.
    EXPECT_EQ(Trip::LastNewEventNotice().ToUtf8(), "ﾌﾟﾗﾝ3が使用可能になりました");
    EXPECT_EQ(Event(), (std::array<int32_t, 2>{-1, -1}));
    // A place: shown level 3 opens place 2 by its name.
    Career(1, 59);
    // Stored level 1 is shown level 2, and 59 + 1 reaches the 60 needed for level 3. The event
    // holds the count of open places, 2, while GetPlaceName counts from 0, so the new place's name
    // is number 1.
    Trip::AddMoveSaleExp(1);
    EXPECT_EQ(Event(), (std::array<int32_t, 2>{0, 2}));
    EXPECT_EQ(
        Trip::LastNewEventNotice().ToUtf8(),
        game::trip::MoveSellOccurence::GetPlaceName(1).ToUtf8() + "に販売でいけるようになりました");
}

TEST_F(TripCareer, CapsOfExperienceAndLevel) {
    // The cap on experience also keeps the level at 99 shown: the step after it needs 999,999,999
    // points on top of 12,353,665, more than the cap allows. Adding the same amount again stays
    // within 32 bits before it is cut.
    Trip::AddMoveSaleExp(999999999);
    EXPECT_EQ(Trip::GetMoveSaleExp(), 999999999);
    EXPECT_EQ(Shown(), 99);
    Trip::AddMoveSaleExp(999999999);
    EXPECT_EQ(Trip::GetMoveSaleExp(), 999999999);
    EXPECT_EQ(Shown(), 99);
    // A stored 99 (which only AddMoveSaleLv reaches) has no next step.
    Trip::AddMoveSaleLv(500);
    EXPECT_EQ(Trip::GetMoveSaleLv(), 99);
    Trip::CheckMoveSaleLevelUp();
    EXPECT_EQ(Trip::GetMoveSaleLv(), 99);
    EXPECT_EQ(Trip::GetNextSaleLevelPercent(999999999), 0);
}

TEST_F(TripCareer, NextLevelPercent) {
    struct Row {
        int32_t level, exp, percent;
    };
    // The percentage is the experience gained since the level's threshold, divided by the step and
    // rounded down. Stored level 9 starts at 2570 with a step of 800, so 3369 gives 799 * 100 /
    // 800 = 99. For level 98, 33828502 lies 21474837 past the threshold; times 100 that is
    // 2147483700, just over the 32-bit limit, and the result is 2.
    for (const Row& r : {Row{0, 0, 0},
                         {0, 10, 50},
                         {9, 2570, 0},
                         {9, 3369, 99},
                         {37, 190920, 0},
                         {37, 190920 + 33839, 99},
                         // Level 98's step is 999,999,999: the product passes 32 bits.
                         {98, 12353665, 0},
                         {98, 33828502, 2},
                         {98, 500000000, 48},
                         {98, 999999999, 98}}) {
        SCOPED_TRACE(r.exp);
        Career(r.level, r.exp);
        EXPECT_EQ(Trip::GetNextSaleLevelPercent(r.exp), r.percent);
    }
}

TEST_F(TripCareer, UnlockCounts) {
    struct Row {
        int32_t lv, places, times, plans;
    };
    // These functions take the shown level, so 0 lies below the first one and opens nothing. The
    // counts end at 11 places, 5 times and 8 plans; the last place opens at level 48.
    for (const Row& r : {Row{0, 0, 0, 0},
                         {1, 1, 1, 1},
                         {19, 5, 5, 4},
                         {47, 10, 5, 8},
                         {48, 11, 5, 8},
                         {99, 11, 5, 8}}) {
        SCOPED_TRACE(r.lv);
        EXPECT_EQ(Trip::GetMoveAvailPlaceAmount(r.lv), r.places);
        EXPECT_EQ(Trip::GetMoveAvailTimeAmount(r.lv), r.times);
        EXPECT_EQ(Trip::GetMoveAvailPlanAmount(r.lv), r.plans);
    }
}

TEST_F(TripCareer, EndTimeAndRestTime) {
    EXPECT_EQ(Trip::GetMoveSalesEndTime(), 0);
    EXPECT_FALSE(Trip::CheckMoveSalesNow());
    Trip::SetMoveSalesEndTime(Now() + 100);
    EXPECT_TRUE(Trip::CheckMoveSalesNow());
    EXPECT_EQ(Trip::GetMoveSellRestTime(), 100);
    // Success and failure each end the remaining time by themselves, although the end time still
    // lies 100 seconds ahead. The flags are cleared in between so that each is tested alone.
    World().moveSalesSuccessed_ = true;
    EXPECT_EQ(Trip::GetMoveSellRestTime(), 0);
    World().moveSalesSuccessed_ = false;
    World().moveSalesFailed_ = true;
    EXPECT_EQ(Trip::GetMoveSellRestTime(), 0);
    World().moveSalesFailed_ = false;
    // One second past the end the rest is 0 and not -1. The stored end time stays until
    // InitMoveSalesTime clears it.
    Later(101);
    EXPECT_FALSE(Trip::CheckMoveSalesNow());
    EXPECT_EQ(Trip::GetMoveSellRestTime(), 0);
    Trip::InitMoveSalesTime();
    EXPECT_EQ(Trip::GetMoveSalesEndTime(), 0);
}

TEST_F(TripCareer, RunningValuesAndANewTrip) {
    Trip::SetMoveSalesStamina(7);
    Trip::SetMoveSalesSalesLv(3);
    Trip::SetMoveSalesCharm(-4);
    Trip::SetMoveSalesKutikomi(9);
    Trip::SetMoveSalesUriageSum(12345);
    // Reads the saved integer directly, to show that the setter writes through to the save data
    // and keeps the sign.
    EXPECT_EQ(Int(AppData::SAVEI_MOVE_CHARM), -4);
    Trip::SetMoveSalesEndTime(77);
    TripWorld::Events().resize(3);
    EXPECT_FALSE(Trip::CheckMoveSaleAvail());
    // Resets the running values and empties the timeline, but leaves the end time at 77. As a new
    // trip is then available, the three events were what blocked it.
    Trip::InitAllMovaSalesParam();
    EXPECT_EQ(Trip::GetMoveSalesStamina(), 100);
    EXPECT_EQ(Trip::GetMoveSalesSalesLv(), 1);
    EXPECT_EQ(Trip::GetMoveSalesCharm(), 0);
    EXPECT_EQ(Trip::GetMoveSalesKutikomi(), 0);
    EXPECT_EQ(Trip::GetMoveSalesUriageSum(), 0);
    EXPECT_EQ(Trip::GetMoveSalesEndTime(), 77);
    EXPECT_TRUE(TripWorld::Events().empty());
    EXPECT_TRUE(Trip::CheckMoveSaleAvail());
    World().nowMoveEndFrame_ = 3;  // the truck is coming back
    EXPECT_FALSE(Trip::CheckMoveFirstActDone());
    EXPECT_FALSE(Trip::CheckMoveSaleAvail());
}

TEST_F(TripCareer, LikePointTables) {
    // Likes 0 to 8 lower the first value from 100 to 40 and raise the second from 100 to 150.
    // Outside that range the two part ways: -1 and 9 give the unreduced 100 but the highest buying
    // value, 150.
    for (auto [like, reduce, mag] : std::vector<std::array<int32_t, 3>>{{-1, 100, 150},
                                                                        {0, 100, 100},
                                                                        {1, 95, 105},
                                                                        {5, 48, 130},
                                                                        {8, 40, 150},
                                                                        {9, 100, 150}}) {
        EXPECT_EQ(Trip::GetReduceStaminaFromLike(like), reduce) << like;
        EXPECT_EQ(Trip::GetMagBuyAmountFromLike(like), mag) << like;
    }
}

}  // namespace
}  // namespace sweetshop::test
