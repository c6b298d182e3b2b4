// A whole contest battle, 1,150 frames at one update per frame, each frame's
// update and drawing recorded into the software renderer's meshes (the
// rasterising left out), for contest 1 and for contest 23's hit-point
// battle. Targets: under 100 ms a battle on one core, and no heap
// allocation after the set-up, which is the first battle: it fills the glyph,
// shader and material caches.

#include "bench/WindowRig.h"
#include "game/contest/ContestWindows.h"
#include "game/persons/Roster.h"
#include "game/state/WorldState.h"

namespace {

using game::windows::SubForm;

void Battle(benchmark::State& state, int32_t id) {
    windowrig::Workload w;
    windowrig::PersonSets persons;  // the clerks on the stage
    game::persons::CreateAllCharaData();
    game::persons::CreateAllClerkData();
    game::contest::InstallContestWindowKinds();
    auto& world = game::state::WorldState::Get();
    world.clerkManage_[0] = 1;
    auto& renderer = w.rig.host.Renderer();
    int64_t allocs = 0, firstAllocs = 0, battles = 0;
    for (auto _ : state) {
        world.nowConcourId_ = id;
        world.nowConcourLv_ = 1;
        w.manager->RemoveAllForms();
        w.manager->Execute();
        w.shown.clear();
        auto battle = SubForm::MakeConcourSamplingForm(core::String(u""));
        w.Open(battle);
        battle->frame_ = 0;
        renderer.SetRasterise(false);
        const int64_t before = g_allocations.load();
        const auto start = std::chrono::steady_clock::now();
        for (int32_t f = 0; f < game::contest::kResultFrame; ++f) {
            w.manager->Execute();
            w.Frame();
        }
        const auto end = std::chrono::steady_clock::now();
        (battles == 0 ? firstAllocs : allocs) += g_allocations.load() - before;
        renderer.SetRasterise(true);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        ++battles;
    }
    state.counters["first_allocs"] = double(firstAllocs);
    state.counters["allocs/battle"] = battles > 1 ? double(allocs) / double(battles - 1) : 0;
    state.counters["target_ms"] = 100;
}

void BM_ContestBattle(benchmark::State& state) {
    Battle(state, 1);
}
BENCHMARK(BM_ContestBattle)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LastContestBattle(benchmark::State& state) {
    Battle(state, 23);
}
BENCHMARK(BM_LastContestBattle)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
