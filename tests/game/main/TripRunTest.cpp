// A trip through the real start-up on the headless host: departed from the
// shop screen as the order screen does (its window is not written yet), the
// truck leaving, the small panel while it runs, the return and the treasure
// strip; and a second start mid-trip that brings the same trip back.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/save/SaveParts.h"
#include "game/trip/MoveSellOccurence.h"
#include "game/trip/TripState.h"
#include "game/windows/SubFormShared.h"
#include "tests/game/main/GameRun.h"

namespace sweetshop::test {
namespace {

using game::state::WorldState;
using game::trip::Trip;

// What a trip decided: each event's time, kind, customer, sale and values.
std::vector<std::array<int64_t, 6>> Decided(const game::trip::Timeline& list) {
    std::vector<std::array<int64_t, 6>> out;
    for (const auto& e : list)
        out.push_back({e->releaseTime_, e->kind_, e->comeCustomerId_, e->buySweetsAmount_,
                       e->nowStamina_, e->nowMoney_});
    return out;
}

game::trip::Timeline& Running() {
    return game::save::HeldWorld::Get().allMoveSellOccurenece_;
}

class TripRun : public ::testing::Test {
  protected:
    static bool ShopOnTop(GameRun& run) { return run.TopId() == AppData::FORMID_GAME; }
    // A new game, its opening talks closed, the shop on top.
    static void NewShop(GameRun& run) {
        ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_TITLE; }));
        run.host->Run(100);
        run.host->Phone().AnswerFep({true, "テスト堂"});
        run.Press(host::KeyCode::Return);
        CloseWindows(run, 400);
    }
    // Frames with select pressed whenever a window is over the shop.
    static void CloseWindows(GameRun& run, int frames) {
        for (int i = 0; i < frames; ++i) {
            const int f = run.host->FrameCount();
            if (!ShopOnTop(run) && f % 10 == 0) {
                run.host->Script().KeyDown(f + 1, host::KeyCode::Return);
                run.host->Script().KeyUp(f + 2, host::KeyCode::Return);
            }
            run.host->Run(1);
        }
    }
    // The order screen's departure: a 30-minute trip to the supermarket,
    // its minutes counted as seconds.
    static void Depart() {
        auto& held = game::save::HeldWorld::Get();
        held.thisPlaceId_ = 1;
        held.planNow_ = {0, -1, -1, -1, -1, -1, -1};
        held.thisPlanTime_ = 30;
        game::windows::SubFormShared::Get().travel.thisPlanTimeSelectId_ = 0;
        WorldState::Get().event_minute_to_second = true;
        Trip::SetMoveSalesEndTime(AppData::GetNowTime() + 30);
        Trip::InitAllMovaSalesParam();
        Trip::CulcMoveSaleAll();
        Trip::CulcMoveSaleAllCustomerId();
        Running().front()->sellTime_ = 30;
        WorldState::Get().nowMoveStartFrame_ = 1;
        WorldState::Get().trackX = 10;
    }

    Assets assets;
    Folder data;
};

TEST_F(TripRun, ATripLeavesRunsAndComesHome) {
    GameRun run(assets, data.path);
    NewShop(run);
    ASSERT_TRUE(ShopOnTop(run));
    Depart();
    const size_t events = Running().size();
    ASSERT_GT(events, 10u);

    run.host->Run(40);
    EXPECT_GT(WorldState::Get().trackX, 10) << "the truck has left";
    run.SavePng("trip_truck_leaving.png");
    run.host->Run(120);
    EXPECT_EQ(WorldState::Get().nowMoveStartFrame_, -1);
    EXPECT_GT(Trip::GetReleasedEvent(), 0);
    EXPECT_TRUE(WorldState::Get().showMoveSellInfo_);
    run.SavePng("trip_mid_trip.png");

    // The clock past the end: every event is revealed and the trip ends,
    // the truck coming home (or, out of stamina, the failure pending).
    ASSERT_NE(run.host->VirtualClock(), nullptr);
    run.host->VirtualClock()->Advance(40'000'000);
    WorldState& w = WorldState::Get();
    bool ended = false;
    for (int i = 0; i < 600 && !ended; ++i) {
        CloseWindows(run, 1);
        ended = w.nowMoveEndFrame_ > 0 || w.moveSalesFailedBefore_ != 0 || w.moveSalesFailed_;
    }
    ASSERT_TRUE(ended);
    EXPECT_EQ(Running().back()->kind_ == 35, w.moveSalesSuccessed_);
    run.host->Run(60);
    run.SavePng("trip_return.png");
    EXPECT_TRUE(run.unanswered.empty()) << run.unanswered.front();
}

TEST_F(TripRun, ASecondStartMidTripBringsTheSameTripBack) {
    std::vector<std::array<int64_t, 6>> saved;
    {
        GameRun run(assets, data.path);
        NewShop(run);
        ASSERT_TRUE(ShopOnTop(run));
        Depart();
        run.host->Run(30);
        game::state::AppData::GetInstance()->SaveGame(false);
        saved = Decided(Running());
    }
    GameRun again(assets, data.path);
    ASSERT_TRUE(again.RunUntil([&] { return again.TopId() == AppData::FORMID_TITLE; }));
    again.host->Run(100);
    again.Press(host::KeyCode::Return);  // continue
    ASSERT_TRUE(again.RunUntil([&] { return !Running().empty(); }));
    EXPECT_EQ(Decided(Running()), saved) << "the same events at the same times";
}

}  // namespace
}  // namespace sweetshop::test
