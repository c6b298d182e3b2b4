// One month of the recipe lab's board game alone: 3,000 board ticks with a
// die handed in every 60 ticks, jackpot mode reached once, the stars and
// sparkles moved each tick. Target: under 60 ms on one core, and no heap
// allocation in the tick once the star list has its reserve (the tick that
// clears the quota opens its talks and the recipe window, and is not
// counted).

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <chrono>

#include "game/screen/LabBoard.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/WorldState.h"

namespace {

namespace lab = game::screen;
using game::state::WorldState;

constexpr int32_t kMonthTicks = 3000;
constexpr double kTargetMs = 60.0;

void Start() {
    lab::SugorokuInit();
    WorldState& w = WorldState::Get();
    w.sugorokuNow_ = true;
    w.tiyokoPointNorma_ = 9999;
    w.SetFlag(game::state::Flag::FLAG_FIRST_STOP_JP);
    w.SetFlag(game::state::Flag::FLAG_FIRST_BECOME_JP);
    lab::InitJpEffectAll();
}

void BM_LabBoardMonth(benchmark::State& state) {
    WorldState::Reset();
    game::state::GameContext::Rebuild();
    game::state::AppData::SetRandomSeed(20270101);
    int64_t allocations = 0, points = 0, ticks = 0, clears = 0;
    double seconds = 0;
    for (auto _ : state) {
        Start();
        WorldState& w = WorldState::Get();
        const auto t0 = std::chrono::steady_clock::now();
        for (int32_t t = 0; t < kMonthTicks; ++t) {
            if (t % 60 == 0)
                lab::AddSugorokuDiceStock(t / 60 % 6 + 1);
            if (t == 1000)
                w.sugorokuJpPoint_ = 5;
            const int64_t before = g_allocations.load(std::memory_order_relaxed);
            const bool playing = w.sugorokuNow_;
            lab::UpdateSugoroku();
            lab::UpdateTrendPointEffect();
            lab::UpdateJpEffect();
            // A cleared quota ends the board with its talks and the recipe
            // window, which are made then: no steady tick.
            if (playing && !w.sugorokuNow_) {
                ++clears;
                continue;
            }
            allocations += g_allocations.load(std::memory_order_relaxed) - before;
            ++ticks;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        points += w.tiyokoHavePoint_;
    }
    const double ms = seconds * 1000.0 / double(state.iterations());
    state.counters["ms_per_month"] = ms;
    state.counters["ratio_to_60ms_target"] = ms / kTargetMs;
    state.counters["allocs_per_tick"] = double(allocations) / double(ticks);
    state.counters["quotas_cleared"] = double(clears);
    state.counters["points"] = double(points) / double(state.iterations());
    WorldState::Reset();
}
BENCHMARK(BM_LabBoardMonth)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
