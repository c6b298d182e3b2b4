// One frame of the recipe box with the box full (96 recipes, capacity 96)
// and its last page shown, the cursor on its last row: the window's update
// and its drawing through Graphics, recorded into the renderer's meshes (the
// rasterising is off while timed). Target: under 100 us a frame on one core,
// and no heap allocation after the first frames.

#include <string>

#include "bench/WindowRig.h"
#include "game/making/RecipeBox.h"
#include "game/sweets/SweetMaterial.h"
#include "game/windows/WindowKinds.h"
#include "tests/game/sweets/RecipeBuilder.h"

namespace {

using game::windows::SubForm;

void BM_RecipeBoxLastPageFrame(benchmark::State& state) {
    windowrig::Workload w;
    game::sweets::MaterialList::Create();
    game::state::WorldState::Get().expandRecipeMaxAmount_ = 14;
    for (int i = 0; i < 96; ++i) {
        sweetshop::test::RecipeBuilder r;
        r.Name(("recipe " + std::to_string(i)).c_str()).Pieces({3, 0, 4}).Finals(40, 50, 60);
        game::making::AddNewRecipe(r, false);
    }
    auto box = SubForm::MakeOwnedWindow(game::windows::WindowKinds::TYPE_RECIPE);
    w.Open(box);
    box->page_ = 15;
    box->select_ = 5;
    for (int i = 0; i < 5; ++i) {
        w.manager->Execute();
        w.Frame();
    }
    w.drawAllocs = 0;
    const int64_t before = g_allocations.load();
    auto& renderer = w.rig.host.Renderer();
    renderer.SetRasterise(false);
    int64_t frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        w.manager->Execute();
        const double update =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double s = update + w.Frame();
        state.SetIterationTime(s);
        seconds += s;
        ++frames;
    }
    renderer.SetRasterise(true);
    const double us = seconds * 1e6 / double(frames);
    state.counters["allocs/frame"] = double(g_allocations.load() - before) / double(frames);
    state.counters["target_us"] = 100;
    state.counters["time/target"] = us / 100;
    state.counters["page"] = box->page_;
}
BENCHMARK(BM_RecipeBoxLastPageFrame)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
