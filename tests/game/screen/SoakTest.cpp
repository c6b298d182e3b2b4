// Runs of the shop screen's frames: a stored game in its preparation phase
// up to the opening, and a year with customers who stay late, whose night
// holds must each end soon after the last of them has left.

#include "tests/game/screen/ScreenFixture.h"

namespace sweetshop::test {
namespace {

using Soak = ScreenTest;

TEST_F(Soak, AStoredPreparationPhaseRunsUntilTheOpening) {
    shop::StoredPreparePhase(A(), 5);
    screen->ChangeState(GameForm::STATE_PREPARE);
    int32_t frames = 0;
    int32_t units = 0;
    while (Int(AppData::SAVEI_PREPARE_PHASE_NOW) == 1 && frames < 1000) {
        units = Units();
        screen->Update();
        ++frames;
        if (frames == 1) {
            // The first tick leaves the state; the flag keeps the pace.
            EXPECT_EQ(Units() - units, 70);
            EXPECT_EQ(screen->GetState(), GameForm::STATE_MAIN);
        }
    }
    // 05:00 to 07:00 at 70 units a frame, the 06:00 preparation on the way.
    EXPECT_EQ(frames, (2 * 3600 * 4 + 69) / 70);
    EXPECT_EQ(A().GetTime() / 3600, 7);
    EXPECT_EQ(Only({"InitPreparePhase", "OpenInit"}),
              (std::vector<std::string>{"InitPreparePhase", "OpenInit"}));
    EXPECT_EQ(screen->GetState(), GameForm::STATE_MAIN);
    units = Units();
    screen->Update();
    EXPECT_EQ(Units() - units, 350);  // the early morning's own pace again
}

TEST_F(Soak, AYearOfFramesWithLateCustomersKeepsTheClockGoing) {
    calls.recording = false;
    // Each evening one customer stays inside until some frames into the
    // closed shop, and after midnight a clerk walks back past y 180 for a
    // while; both vary with the day.
    int32_t day = 0, closedFrames = 0, heldSinceEmpty = 0, longest = 0, heldInside = 0;
    const int32_t firstMonth = Int(AppData::SAVEI_YEAR) * 12 + Int(AppData::SAVEI_MONTH);
    int32_t lastMonth = firstMonth;
    int32_t frames = 0;
    while (Int(AppData::SAVEI_YEAR) * 12 + Int(AppData::SAVEI_MONTH) - firstMonth < 12 &&
           frames < 200000) {
        const int32_t t = A().GetTime();
        const int32_t month = Int(AppData::SAVEI_YEAR) * 12 + Int(AppData::SAVEI_MONTH);
        if (month != lastMonth) {
            EXPECT_EQ(month, lastMonth + 1);
            lastMonth = month;
            ++day;
            closedFrames = 0;
        }
        const bool evening = t >= 21 * 3600 || t < 3600;
        if (t >= 22 * 3600 || t < 7 * 3600)
            ++closedFrames;
        calls.customersInside = evening && t >= 21 * 3600 && closedFrames < 100 + day * 37 % 900;
        calls.people = {{true, t < 3 * 3600 && closedFrames < 1200 + day * 53 % 700 ? 180 : 190}};
        const int32_t before = Units();
        screen->Update();
        ++frames;
        const bool inside = calls.customersInside > 0 || calls.people[0].y < 185;
        heldSinceEmpty = Units() == before && !inside ? heldSinceEmpty + 1 : 0;
        heldInside += Units() == before && inside ? 1 : 0;
        longest = std::max(longest, heldSinceEmpty);
        ASSERT_GE(Int(AppData::SAVEI_MONTH), 0);
        ASSERT_LE(Int(AppData::SAVEI_MONTH), 11);
        ASSERT_LE(Int(AppData::SAVEI_TIME), 86399);
    }
    EXPECT_EQ(Int(AppData::SAVEI_YEAR) * 12 + Int(AppData::SAVEI_MONTH) - firstMonth, 12);
    EXPECT_EQ(day, 11);  // the month changes seen inside the run
    EXPECT_LT(longest, 2000);
    EXPECT_GT(heldInside, 12 * 100);  // every night the shop did wait
}

}  // namespace
}  // namespace sweetshop::test
