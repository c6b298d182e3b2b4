// The lottery's save at the stop killed at random moments: the game record
// on disk either has no trace of the play (the points not paid, no prize)
// or has both the payment and the prize, never one without the other.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "framework/core/ClockTime.h"
#include "game/data/GatyaItem.h"
#include "game/windows/SubForm.h"
#include "game/windows/manage/Lottery.h"
#include "tests/game/save/SaveFixture.h"

namespace sweetshop::test {
namespace {

namespace am = game::windows::manage;
using game::data::GatyaItem;
using game::windows::SubForm;
using tovel::vanta::util::ClockTime;

// Returns the same instant on each call, so no time passes for code that reads this clock.
int64_t FixedClock() {
    return 1'700'000'000'000;
}

class LotterySaveCrashTest : public SaveTest {
  protected:
    // Installed before a test body runs, so children forked later inherit it.
    LotterySaveCrashTest() { ClockTime::SetDeviceClock(&FixedClock); }
};

TEST_F(LotterySaveCrashTest, AKilledStopSaveLeavesThePlayWhollyOutOrWhollyIn) {
    AppData& first = RealGame();
    LongPlayed(first, 3);
    // Adding the difference sets the points to exactly 1000 whatever they were; the loop below
    // takes 1000 to mean that the play was not saved.
    first.AddRecyclePoint(1000 - first.GetRecyclePoint());
    first.SetGetMedalEstimate(0);
    GameSave::SaveGame(first, false);
    const int64_t saveUs = SaveMicros(first, 3, true);

    // The fixed seed repeats the same random numbers in each run, but where a kill lands still
    // depends on process timing.
    std::mt19937 rng(69);
    int before = 0, after = 0;
    for (int kill = 0; kill < 200; ++kill) {
        // The child plays on a copy of the parent's memory, so the parent learns the outcome only
        // from the record on disk. The child ends with _exit, which skips the exit handlers and
        // static destructors copied from the parent.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto w = core::New<SubForm>(SubForm::TYPE_GATYA);
            SubForm::Shared().manage.gatyaMode_ = am::GATYA_MODE_SP;
            am::InitGatyaSlot(*w);
            // With the same prize on each square, 8 medals are pending whichever square the stop
            // grants.
            for (int32_t i = 0; i < am::SLOT_SQUARES; ++i)
                am::SlotItemOf(i) = {GatyaItem::TypeOf(GatyaItem::G_ID_MEDAL_8), 0, 0,
                                     GatyaItem::G_ID_MEDAL_8};
            am::StartGatyaSlot(*w);
            while (!SubForm::Shared().manage.slotStopAvailbale_)
                am::UpdateGatya(*w);
            am::StopGatyaSlot(*w);  // the prize granted, then the automatic save
            ::_exit(0);
        }
        KillWithin(child, rng, saveUs);

        AppData& b = Fresh();
        // Both loads must succeed wherever the kill fell, so a half-written record fails here
        // before the values are compared.
        ASSERT_EQ(b.LoadSystem(), AppData::SystemLoad::Loaded) << "kill " << kill;
        const LoadReport rep = GameSave::LoadGame(b, 0);
        ASSERT_EQ(rep.result, LoadResult::Loaded) << "kill " << kill << ": " << rep.error.ToUtf8();
        const int32_t points = b.GetRecyclePoint();
        const int32_t pending = b.GetGetMedalEstimate();
        if (points == 1000) {
            ++before;
            EXPECT_EQ(pending, 0) << "kill " << kill;
        } else {
            // Any value other than 1000 must be the fully paid one: 1000 - 200 = 800, with the 8
            // medals pending.
            ++after;
            EXPECT_EQ(points, 800) << "kill " << kill;
            EXPECT_EQ(pending, 8) << "kill " << kill;
            // Every kill starts again from the record before the play.
            b.AddRecyclePoint(200);
            // Left at 8, the next kill without a trace would read as 1000 points with 8 pending
            // and fail.
            b.SetGetMedalEstimate(0);
            GameSave::SaveGame(b, false);
        }
    }
    RecordProperty("kept_before", before);
    RecordProperty("saved_after", after);
    // Each kill that passes the asserts lands in one of the two counts, so they sum to 200. The
    // split depends on timing and is only recorded.
    EXPECT_GT(before + after, 199);
}

TEST_F(LotterySaveCrashTest, ARecordSavedBeforeTheMedalStepPaysWithTheNextMedalPrize) {
    AppData& first = RealGame();
    LongPlayed(first, 3);
    first.AddRecyclePoint(1000 - first.GetRecyclePoint());
    first.SetGetMedalEstimate(0);
    const int32_t medals = first.GetMedal();
    // Plays one game up to the given result frame and then drops the window. A failed ASSERT_TRUE
    // leaves only the lambda, not the test.
    auto play = [](int32_t resultFrames) {
        auto w = core::New<SubForm>(SubForm::TYPE_GATYA);
        auto& m = SubForm::Shared().manage;
        m.gatyaMode_ = am::GATYA_MODE_SP;
        am::InitGatyaSlot(*w);
        for (int32_t i = 0; i < am::SLOT_SQUARES; ++i)
            am::SlotItemOf(i) = {GatyaItem::TypeOf(GatyaItem::G_ID_MEDAL_8), 0, 0,
                                 GatyaItem::G_ID_MEDAL_8};
        ASSERT_TRUE(am::StartGatyaSlot(*w));
        while (!m.slotStopAvailbale_)
            am::UpdateGatya(*w);
        am::StopGatyaSlot(*w);
        // The reel rolls on after the stop, so the frame counter is not read until this play's
        // result has begun.
        while (!w->Manage().slotResultNow_)
            am::UpdateGatya(*w);
        while (m.slotResultFrame_ < resultFrames)
            am::UpdateGatya(*w);
    };
    play(73);  // saved at the stop; the game ends before frame 74

    AppData& b = Fresh();
    ASSERT_EQ(b.LoadSystem(), AppData::SystemLoad::Loaded);
    ASSERT_EQ(GameSave::LoadGame(b, 0).result, LoadResult::Loaded);
    EXPECT_EQ(b.GetRecyclePoint(), 800);
    EXPECT_EQ(b.GetGetMedalEstimate(), 8);
    EXPECT_EQ(b.GetMedal(), medals);
    // This play starts with 8 medals pending and adds 8 more, so its medal step pays 16 at once.
    play(am::SLOT_RESULT_END);
    EXPECT_EQ(b.GetMedal(), medals + 16);
    EXPECT_EQ(b.GetGetMedalEstimate(), 0);
}

}  // namespace
}  // namespace sweetshop::test
