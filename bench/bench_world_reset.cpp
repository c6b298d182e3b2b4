// The reset of a fully used world (WorldState::Reset), as every test case,
// the soak and each new game run it: a world after the new game's set-up
// (162 master pieces, 96 recipes, the people, stocked shelves and their
// queues) with every badge, ambience slot and ledger of the world changed,
// replaced by a fresh one that holds the first values. Target: under
// 100 us a reset; "of_target" is the median's share of it (below 1 meets
// it). The set-up runs outside the timing.

#include <benchmark/benchmark.h>

#include "game/data/ShopObjects.h"
#include "game/main/TitleForm.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "tests/framework/resource/TestHost.h"

namespace {

using game::state::WorldState;

void UseEverything() {
    game::main::TitleForm::BuildNewWorld();
    WorldState& w = WorldState::Get();
    w.newFlagMaterial_.fill(true);
    w.newTempFlagShop_.fill(true);
    w.blossom_.fill(3);
    w.varPassX_.fill(12.5);
    w.suzumeY_.fill(4.0);
    w.materialInterest_.fill(20);
    w.flag_list.fill(true);
    w.salesAll2_.fill(1234);
    w.sale_concour_ = 800;
    for (auto& shelf : game::data::ShopObjects::Get().shelf_)
        for (int32_t i = 0; i < 4; ++i)
            shelf.SetEffect(0, 1, 30);
}

void BM_WorldReset(benchmark::State& state) {
    sweetshop::test::HostFixture host;
    auto app = game::state::AppData::Create({});
    app->InitSystemSaveData();
    for (auto _ : state) {
        state.PauseTiming();
        UseEverything();
        state.ResumeTiming();
        WorldState::Reset();
        benchmark::DoNotOptimize(WorldState::Get().VIEW_W);
    }
    state.counters["of_target"] = benchmark::Counter(
        0.0001, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WorldReset)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
