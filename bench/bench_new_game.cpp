// The new game's set-up alone: the people, the 162 master pieces and 96
// recipe slots, seven shelves stocked (each sweet named and recalculated 40
// times), the recipes, clerks, items and counters, then the fresh game
// record. The world classes that exist are the real ones; the people are
// the stand-ins until the floor lands. Target: under 5 ms a new game;
// "of_target" is the median's share of it (below 1 meets it).

#include <benchmark/benchmark.h>

#include "framework/core/HostContext.h"
#include "game/main/TitleForm.h"
#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "tests/framework/resource/TestHost.h"

namespace {

using game::state::AppData;

void BM_NewGameSetUp(benchmark::State& state) {
    sweetshop::test::HostFixture host;
    auto app = AppData::Create({});
    app->InitSystemSaveData();
    const core::String name(u"テスト菓子店");
    for (auto _ : state) {
        game::main::TitleForm::BuildNewWorld();
        app->NewGame(name);
    }
    state.counters["of_target"] = benchmark::Counter(
        0.005, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    game::state::WorldState::Reset();
}
BENCHMARK(BM_NewGameSetUp)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
