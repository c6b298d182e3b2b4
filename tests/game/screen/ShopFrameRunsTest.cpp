// Runs of the shop screen's frames: a stored game in its preparation phase
// up to the opening, a year with customers who stay late, whose night
// holds must each end soon after the last of them has left, and a year at
// double speed with every countdown and question in play, held to the
// game's invariants.

#include <array>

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
    // 05:00 to 07:00 at 70 units a frame.
    EXPECT_EQ(frames, (2 * 3600 * 4 + 69) / 70);
    EXPECT_EQ(A().GetTime() / 3600, 7);
    EXPECT_EQ(screen->GetState(), GameForm::STATE_MAIN);
    units = Units();
    screen->Update();
    EXPECT_EQ(Units() - units, 350);  // the early morning's own pace again
}

TEST_F(Soak, AYearOfFramesWithLateCustomersKeepsTheClockGoing) {
    calls.Recording(false);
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
        const bool shopping = evening && t >= 21 * 3600 && closedFrames < 100 + day * 37 % 900;
        const float y = t < 3 * 3600 && closedFrames < 1200 + day * 53 % 700 ? 180 : 190;
        Shopping(21, shopping);
        Standing(30, true, y);
        const int32_t before = Units();
        screen->Update();
        ++frames;
        const bool inside = shopping || y < 185;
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

TEST_F(Soak, AYearAtDoubleSpeedKeepsTheGamesInvariants) {
    calls.Recording(false);
    SetInt(AppData::SAVEI_GAME_SPEED, 1);
    auto& w = WorldState::Get();
    // Every countdown written at a different moment of the year, and the
    // notification service delivering now and then.
    for (size_t i = 0; i < w.delay_time_list.size(); ++i)
        w.delay_time_list[i] = int16_t(50 + int32_t(i) * 1500);
    using Clock = std::array<int32_t, 4>;
    auto clock = [&] {
        return Clock{Int(AppData::SAVEI_YEAR), Int(AppData::SAVEI_MONTH), Int(AppData::SAVEI_WEEK),
                     Int(AppData::SAVEI_TIME)};
    };
    auto ledgers = [&] {
        int64_t sum = 0;
        for (int32_t l = 0; l < AppData::LEDGER_ALL; ++l)
            sum = sum * 31 + A().GetThisMonth(AppData::Ledger(l));
        return sum;
    };
    const int32_t firstMonth = Int(AppData::SAVEI_YEAR) * 12 + Int(AppData::SAVEI_MONTH);
    int32_t frames = 0, held = 0, longest = 0, unbooked = 0;
    while (Int(AppData::SAVEI_YEAR) * 12 + Int(AppData::SAVEI_MONTH) - firstMonth < 12 &&
           frames < 100000) {
        if (frames % 997 == 0)
            Recorder::DeliverMore(frames % 2 ? "ticket_1" : "hello");
        const Clock before = clock();
        const auto flags = w.flag_list;
        const int64_t money = A().GetNowMoney(), booked = ledgers();
        const int32_t month = Int(AppData::SAVEI_MONTH);
        ASSERT_NO_THROW(screen->Update());
        ++frames;
        const Clock after = clock();
        ASSERT_GE(after, before) << frames;
        for (size_t f = 0; f < flags.size(); ++f) {
            if (flags[f] && f != 51) {
                ASSERT_TRUE(w.flag_list[f]) << "flag " << f << " cleared";
            }
        }
        for (auto d : w.delay_time_list)
            ASSERT_GE(d, 0);
        if (A().GetNowMoney() != money && ledgers() == booked && Int(AppData::SAVEI_MONTH) == month)
            ++unbooked;
        held = after == before && screen->GetState() == GameForm::STATE_MAIN ? held + 1 : 0;
        longest = std::max(longest, held);
    }
    EXPECT_EQ(Int(AppData::SAVEI_YEAR) * 12 + Int(AppData::SAVEI_MONTH) - firstMonth, 12);
    EXPECT_LT(frames, 20000);  // double speed: about 15,000 frames a year
    EXPECT_LT(longest, 2000);
    EXPECT_EQ(unbooked, 0);
    for (auto d : w.delay_time_list)
        EXPECT_LE(d, 1);  // every countdown came down
}

}  // namespace
}  // namespace sweetshop::test
