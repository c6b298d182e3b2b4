// The trip log window open on a running trip of 400 events on the headless
// host at 240 x 300: one update and one draw a frame in the steady state,
// timed and counted for heap allocations. Target: under 1 ms a frame and
// no allocation after the first frames.

#include <benchmark/benchmark.h>

#include "bench/WindowRig.h"
#include "game/boot/GameView.h"
#include "game/save/SaveParts.h"
#include "game/travel/TripWindows.h"
#include "game/trip/MoveSellOccurence.h"

namespace {

using game::trip::MoveSellOccurence;
using M = MoveSellOccurence;

// Writes through a reference into the held world's timeline. It is cleared first, so the count
// stays at 400 when the library calls the benchmark function again.
void FillTrip() {
    auto& run = game::save::HeldWorld::Get().allMoveSellOccurenece_;
    run.clear();
    const int32_t kinds[] = {M::KIND_COME_CUSTOMER, M::KIND_ITEM_SELLS_LOW, M::KIND_GET_ITEM_NORMAL,
                             M::KIND_CHANGE_CUSTOMER};
    const int64_t now = game::state::AppData::GetNowTime();
    for (int32_t i = 0; i < 400; ++i) {
        auto e = core::New<M>();
        // Event 0 is the departure and the rest cycle through the four kinds: event 5 takes
        // kinds[1], KIND_ITEM_SELLS_LOW.
        e->kind_ = i == 0 ? M::KIND_DEPARTURE : kinds[i % 4];
        e->textId_ = 1 + i % 20;
        // Release times rise by one from now - 400 to now - 1, so the list is in order and wholly
        // in the past.
        e->releaseTime_ = now - 400 + i;
        // One minute per event from 9:00: event 399 gets hour 9 + 6 = 15 and minute 39.
        e->releaseTimeHour_ = 9 + i / 60;
        e->releaseTimeMinute_ = i % 60;
        e->acted_ = true;
        e->nowStamina_ = 500 - i;
        e->nowCharm_ = i / 3;
        e->nowKutikomi_ = i / 5;
        e->comeCustomerId_ = 1 + i % 90;
        e->buySweetId_ = 1 + i % 3;
        e->buySweetsAmount_ = 1 + i % 4;
        e->stageLv_ = 1 + i % 5;
        run.push_back(e);
    }
    run.front()->sucretSellPrice_1 = 300;
    run.front()->sucretSellPrice_2 = 800;
    run.front()->sucretSellPrice_3 = 2000;
}

void BM_TripLogFrame(benchmark::State& state) {
    windowrig::Workload w;
    game::boot::GameView::GetInstance()->SetHeight(300);
    game::state::WorldState::Get().SetFlag(game::state::Flag::FLAG_FIRST_SEE_LOG);
    FillTrip();
    auto log = game::travel::TripLog::MakeRunningLogForm();
    w.Open(log);
    // Five frames run before the baseline is read, which keeps first-use allocations out of
    // allocs/frame.
    for (int i = 0; i < 5; ++i) {
        log->Update();
        w.Frame();
    }
    const int64_t before = g_allocations.load();
    int64_t frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        log->Update();
        const double updated =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Frame returns its own seconds, so the clock above covers the update alone.
        const double drawn = w.Frame();
        state.SetIterationTime(updated + drawn);
        seconds += updated + drawn;
        ++frames;
    }
    state.counters["allocs/frame"] = double(g_allocations.load() - before) / double(frames);
    state.counters["target_us"] = 1000;
    // Mean microseconds per frame over the target of 1000: 0.0005 s gives 500 / 1000 = 0.5.
    state.counters["time/target"] = seconds * 1e6 / double(frames) / 1000;
}
BENCHMARK(BM_TripLogFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
