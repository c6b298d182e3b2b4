// A running trip under the fixture's clock: the reveal, the end in failure
// or success, the truck, the payout and the past logs.

#include <gtest/gtest.h>

#include "game/state/AppData.h"
#include "tests/game/travel/TripRun.h"

namespace sweetshop::test {
namespace {

using game::state::AppData;
using M = MoveSellOccurence;

// Each test lays hand-made events on the timeline held by HeldWorld, moves the clock behind Now(),
// runs single updates through Frame and reads the outcome from WorldState and the Trip getters.
// Events has to run first, because its end time and the release times count from the clock as it
// stands then. A frame reveals the events that are due and settles failure or success from them.
// The last tests leave the clock alone and call the truck, payout, log and sales-count functions
// directly.
class TripProgress : public TripRunTest {
  protected:
    // A hand-made timeline: the departure at now, then events every 100 s.
    void Events(const std::vector<int32_t>& kinds) {
        Trip::InitAllMovaSalesParam();
        ScriptRandom({});
        WorldState::Get().EVENT_OCCUR_PER_TIME = 100;
        // The end lies one slot behind the last event: three events fall due at 0, 100 and 200 s,
        // and the trip ends at 300 s.
        Trip::SetMoveSalesEndTime(Now() + 100 * int64_t(kinds.size()));
        for (size_t i = 0; i < kinds.size(); ++i) {
            Timeline_().push_back(core::New<M>(0, kinds[i], int32_t(i)));
            // Takings of 10 times the index let the shown sum tell which event was read last.
            Timeline_().back()->nowMoney_ = int32_t(i) * 10;
        }
    }
    void Frame() { Trip::UpdateMoveSaleAll(); }
    int32_t Acted() { return Trip::GetReleasedEvent(); }
};

TEST_F(TripProgress, NothingMovesBeforeTheServerTime) {
    Events({34, 33, 33});
    A().serverUnixTime_ = AppData::TIME_GET_FAILED;
    // The jump goes far past the 300 s end, so only the missing server time can hold the events
    // back.
    Now() += 100000;
    Frame();
    EXPECT_EQ(Acted(), 0);
    EXPECT_FALSE(WorldState::Get().moveSalesSuccessed_);
}

TEST_F(TripProgress, EventsAreRevealedWhenTheClockReachesThem) {
    Events({34, 32, 33});
    Timeline_()[1]->comeCustomerId_ = 9;
    Frame();
    EXPECT_EQ(Acted(), 1);
    Now() += 99;
    Frame();
    EXPECT_EQ(Acted(), 1);
    Now() += 1;
    Frame();
    EXPECT_EQ(Acted(), 2) << "due at equality";
    // Revealing an arrival also marks its customer as discovered, under the id given to event 1
    // above.
    EXPECT_TRUE(WorldState::Get().moveSellDiscoverCustomer_[9]);
    EXPECT_EQ(Trip::GetMoveSalesUriageSum(), 10);
}

TEST_F(TripProgress, RecordShowsTheLatestEventInTimelineOrder) {
    Events({34, 33, 26});
    // An inserted event comes a fifth of a slot after the sale behind it.
    Timeline_()[1]->releaseTime_ = Now() + 120;
    // Events 1 (120 s) and 2 (200 s) fall due in one frame, and the sum comes from the later one.
    Now() += 200;
    Frame();
    EXPECT_EQ(Trip::GetMoveSalesUriageSum(), 20);
    // Event 1 is revealed a second time with its older takings of 10. The sum stays at 20, taking
    // neither that 10 nor the 999 now on event 2.
    Timeline_()[1]->acted_ = false;
    Timeline_()[2]->nowMoney_ = 999;
    Frame();
    EXPECT_EQ(Trip::GetMoveSalesUriageSum(), 20) << "the takings never go back";
}

TEST_F(TripProgress, FailureKeepsWhatWasRevealed) {
    Events({34, 33, 33, 33, 33});
    // Revealed out of order: event 3 before event 2.
    Timeline_()[2]->releaseTime_ = Now() + 1000;
    Timeline_()[3]->nowStamina_ = 0;
    const int64_t kept = Timeline_()[3]->releaseTime_;
    // At 300 s events 0, 1 and 3 are out, while 2 waits until 1000 s and 4 until 400 s. The cut
    // falls behind the last revealed event, so event 2 keeps its place and the failed return
    // replaces event 4.
    Now() += 300;
    Frame();
    WorldState& w = WorldState::Get();
    EXPECT_EQ(w.moveSalesFailedBefore_, 1) << "the failure talk is due";
    ASSERT_EQ(Timeline_().size(), 5u);
    EXPECT_TRUE(Timeline_()[3]->acted_) << "a revealed event is not cut";
    EXPECT_EQ(Timeline_()[4]->kind_, 37);
    EXPECT_EQ(Timeline_()[4]->releaseTime_, kept);
    EXPECT_EQ(Trip::GetMoveSalesStamina(), 0);

    // The failed return is due at once; out of stamina it stays a failure.
    Frame();
    EXPECT_EQ(Timeline_()[4]->kind_, 37);
    EXPECT_TRUE(Trip::CheckAllMoveEventActed());
    w.moveSalesFailedBefore_ = 2;  // the talk closed
    Frame();
    EXPECT_TRUE(w.moveSalesFailed_);
    EXPECT_EQ(w.moveSalesFailedBefore_, 0);
    EXPECT_EQ(std::tuple(w.nowMoveEndFrame_, w.trackX), std::tuple(1, 242));
}

TEST_F(TripProgress, FailedReturnWithStaminaBecomesAReturn) {
    Events({34, 33, 33});
    // Three events become two: the departure and the return put behind it.
    Trip::EndMoveSales(0);
    EXPECT_EQ(Timeline_().size(), 2u) << "with nothing revealed the departure stays";
    Timeline_().back()->nowStamina_ = 4;
    Frame();
    EXPECT_EQ(std::tuple(Timeline_().back()->kind_, Timeline_().back()->textId_),
              std::tuple(35, 15));
    EXPECT_TRUE(Trip::CheckAllMoveEventActed());
}

TEST_F(TripProgress, SuccessNeedsTheEndPassedAndEverythingRevealed) {
    Events({34, 33, 33});
    WorldState& w = WorldState::Get();
    Timeline_()[2]->releaseTime_ = Now() + 1000;  // due after the end
    // The end at 300 s has passed, but event 2 is still to come and holds the success back.
    Now() += 400;
    Frame();
    EXPECT_FALSE(w.moveSalesSuccessed_);
    Now() += 600;
    Frame();
    EXPECT_TRUE(w.moveSalesSuccessed_);
    EXPECT_EQ(Timeline_().back()->kind_, 35);
    EXPECT_EQ(w.nowMoveEndFrame_, 1);
}

TEST_F(TripProgress, LastRevealOutOfStaminaIsAFailureAfterTheEnd) {
    Events({34, 33, 33});
    Timeline_()[2]->nowStamina_ = 0;
    // One frame reveals everything and passes the end as well, so failure and success compete, and
    // the empty stamina must win.
    Now() += 5000;
    Frame();
    EXPECT_FALSE(WorldState::Get().moveSalesSuccessed_);
    EXPECT_EQ(WorldState::Get().moveSalesFailedBefore_, 1);
    EXPECT_EQ(Timeline_().back()->kind_, 37);
}

TEST_F(TripProgress, TruckLeavesAndComesHome) {
    WorldState& w = WorldState::Get();
    w.nowMoveStartFrame_ = 1;
    w.trackX = 10;
    for (int32_t i = 0; i < 140; ++i)
        Trip::UpdateMoveTrack();
    EXPECT_EQ(std::tuple(w.nowMoveStartFrame_, w.trackX), std::tuple(-1, 254));
    game::screen::GameForm::SetMoveTrackReturn();
    // The return counts from 1, so 159 updates bring it to 160. One more ends the drive and starts
    // the wait of 50 before the treasures.
    for (int32_t i = 0; i < 159; ++i)
        Trip::UpdateMoveTrack();
    EXPECT_EQ(std::tuple(w.nowMoveEndFrame_, w.trackX, w.beforeTresureWait_),
              std::tuple(160, 20, 0));
    Trip::UpdateMoveTrack();
    EXPECT_EQ(std::tuple(w.nowMoveEndFrame_, w.beforeTresureWait_), std::tuple(-1, 50));
}

TEST_F(TripProgress, PayoutAndPastLogs) {
    struct Case {
        bool success;
        int32_t sum, paid;
    };
    // A failed trip pays half, raised to the next ten: 35 gives 20.
    const Case cases[] = {{false, 35, 20}, {false, 0, 0}, {true, 35, 35}};
    for (const Case& k : cases) {
        game::windows::SubFormShared::Get().travel.successMoveSale = k.success;
        Trip::SetMoveSalesUriageSum(k.sum);
        const int64_t before = A().GetNowMoney();
        Trip::GetMoveSalesMoney();
        EXPECT_EQ(A().GetNowMoney() - before, k.paid) << k.sum;
        // The payout also clears the sum, so the same takings are not paid again.
        EXPECT_EQ(Trip::GetMoveSalesUriageSum(), 0);
    }

    auto& h = game::save::HeldWorld::Get();
    std::vector<core::Ref<M>> trips;
    // Five trips go through four logs: trip 4 ends in the first, trip 1 in the fourth, and trip 0
    // falls out.
    for (int32_t t = 0; t < 5; ++t) {
        trips.push_back(core::New<M>());
        h.allMoveSellOccurenece_ = {trips.back()};
        Trip::SaveLogToPastLog();
    }
    EXPECT_EQ(h.movePastLog1_[0].get(), trips[4].get()) << "the same event, not a copy";
    EXPECT_EQ(h.movePastLog4_[0].get(), trips[1].get()) << "the oldest dropped";
}

TEST_F(TripProgress, SoldAmountsAndRareDough) {
    // The counts add up by sweet id over the whole timeline: 4 + 2 for sweet 1, nothing for sweet
    // 2 and 7 for sweet 3.
    Events({34, 26, 27, 26});
    Timeline_()[1]->buySweetId_ = 1;
    Timeline_()[1]->buySweetsAmount_ = 4;
    Timeline_()[2]->buySweetId_ = 3;
    Timeline_()[2]->buySweetsAmount_ = 7;
    Timeline_()[3]->buySweetId_ = 1;
    Timeline_()[3]->buySweetsAmount_ = 2;
    EXPECT_EQ(std::tuple(Trip::GetMoveSellSucret1Amount(), Trip::GetMoveSellSucret2Amount(),
                         Trip::GetMoveSellSucret3Amount()),
              std::tuple(6, 0, 7));
}

}  // namespace
}  // namespace sweetshop::test
