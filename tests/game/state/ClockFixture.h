#pragma once
// A started game over a device clock that the test sets, with a fresh world
// state per case.

#include <atomic>
#include <vector>

#include "game/state/WorldState.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {

using game::state::WorldState;

class ClockTest : public StateTest {
  protected:
    ClockTest() {
        WorldState::Rebuild();
        SetNow(0);
    }
    ~ClockTest() override {
        java::lang::JSystem::ResetClockSource();
        WorldState::Rebuild();
        tovel::common::cfg::Config::DEBUG = debug_;
    }
    // The device clock, in milliseconds since 1970 UTC.
    void SetNow(int64_t ms) {
        now_ = ms;
        clock_.store(ms);
        java::lang::JSystem::SetClockSource([this] { return clock_.load() * 1000000; });
    }
    // A game whose real time is known, at `ms`.
    AppData& GameAt(int64_t ms) {
        SetNow(ms);
        AppData& app = Game();
        app.serverUnixTime_ = AppData::GetNowTime();
        return app;
    }
    static void Debug(bool on) { tovel::common::cfg::Config::DEBUG = on; }

    int64_t now_ = 0;
    // What the clock source reads: the game's clock thread reads it too.
    std::atomic<int64_t> clock_{0};
    bool debug_ = tovel::common::cfg::Config::DEBUG;
};

}  // namespace sweetshop::test
