// One game year of the kitchen line alone: the dough pile with its refill
// (rare chances drawn), four ovens kept busy by a stand-in baker taking the
// front piece, the conveyor into the baskets, a stand-in clerk taking the
// sweets of a kind, and the restocking lock. The year is 30,000 ticks (one
// shown day of 24 hours per month at the clock's frame times). Target: under
// 20 ms on one core, and no heap allocation in ticks that bake no sweet.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <algorithm>
#include <chrono>

#include "game/data/ShopObjects.h"
#include "game/making/KitchenLine.h"
#include "game/making/OwnedItems.h"
#include "game/making/ProductionWindowKinds.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/WorldState.h"

namespace {

namespace mk = game::making;
using game::data::Dough;
using game::data::ShopObjects;

constexpr int32_t kYearTicks = 30000;
constexpr double kTargetMs = 20.0;

struct Line {
    ShopObjects& shop = ShopObjects::Get();
    int64_t taken = 0;

    Line() {
        mk::RegisterProductionKinds();
        mk::AddHaveItem(2, 2);  // three trays
        mk::AddHaveItem(9, 4);  // rare dough one in five
        for (size_t i = 0; i < shop.shelf_.size(); ++i) {
            auto& s = shop.shelf_[i];
            s.available_ = true;
            s.goods_.sucretKind_ = int32_t(i % 6);
            s.maxAmountsOfGoods_ = 10;
        }
        shop.doughStock_.reserve(16);
        shop.sucretOnConveyor.reserve(64);
        mk::ResetDough();
    }

    // True when a sweet was baked onto the conveyor this tick.
    bool Tick(int32_t tick) {
        const size_t before = shop.sucretOnConveyor.size();
        for (auto& oven : shop.oven_)
            oven.Update();
        const bool baked = shop.sucretOnConveyor.size() > before;
        mk::UpdateSucretConveyor();
        mk::UpdateSucretStock();
        for (auto& oven : shop.oven_) {
            const auto& pile = shop.doughStock_;
            auto front = std::find_if(pile.begin(), pile.end(),
                                      [](const Dough& d) { return d.nowPos_ == 0; });
            if (oven.available_ && front != pile.end() && front->available_) {
                oven.makingNow_ = true;
                oven.makingAmount_ = 3;
                oven.rare_ = front->rare_;
                mk::RemoveDough();
            }
        }
        if (tick % 23 == 0) {
            const int32_t kind = tick / 23 % 6;
            const int32_t n = std::min(mk::GetAvailableSucretKindAmount(kind), 4);
            benchmark::DoNotOptimize(mk::SeekRareSucretKind(kind, n));
            mk::RemoveConveyorSucretKind(kind, n);
            taken += n;
        }
        mk::CheckAndResetChargeTime();
        return baked;
    }
};

void BM_KitchenLineYear(benchmark::State& state) {
    game::state::WorldState::Reset();
    game::state::GameContext::Rebuild();
    game::state::AppData::SetRandomSeed(20261229);
    Line line;
    for (int32_t t = 0; t < 3000; ++t)  // warm-up: the lists at their working size
        line.Tick(t);
    int64_t quietAllocations = 0, quietTicks = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int32_t t = 0; t < kYearTicks; ++t) {
            const int64_t before = g_allocations.load(std::memory_order_relaxed);
            const bool baked = line.Tick(t);
            if (!baked) {
                quietAllocations += g_allocations.load(std::memory_order_relaxed) - before;
                ++quietTicks;
            }
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    const double ms = seconds * 1000.0 / double(state.iterations());
    state.counters["ms_per_year"] = ms;
    state.counters["ratio_to_20ms_target"] = ms / kTargetMs;
    state.counters["quiet_tick_allocations"] = double(quietAllocations);
    state.counters["quiet_ticks_per_year"] = double(quietTicks) / double(state.iterations());
    state.counters["sweets_taken"] = double(line.taken);
    game::state::WorldState::Reset();
}
BENCHMARK(BM_KitchenLineYear)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
