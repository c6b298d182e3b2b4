// One frame of the making screen (its frame step and its draw pass) on the
// headless host over the real start-up and the built content: a twelve-piece
// sweet, eight list rows with their names, the detail panel on. Drawn once
// into meshes with the raster skipped (the screen's own cost; target under
// 0.3 ms) and once as a whole host frame rasterised at 240 x 300 by the
// software renderer, and as a whole host frame with the rasterisation
// skipped. The first registers its touch areas inside a
// registration pass of the surfaces, as a host frame does, so their pooled
// options are handed back each frame. Heap allocations per frame after
// warm-up are counted by the replaced global operator new (target: none).

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <chrono>
#include <optional>

#include "framework/input/SurfaceManager.h"
#include "framework/input/TouchInput.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/render/MeshManager.h"
#include "game/making/MakingForm.h"
#include "game/making/MaterialLists.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubForm.h"
#include "game/windows/SubFormUpdate.h"
#include "tests/game/main/GameRun.h"

namespace {

using game::making::MakingForm;
using game::state::AppData;
using game::state::WorldState;
using game::windows::SubForm;
using game::windows::WindowKinds;
using sweetshop::test::Assets;
using sweetshop::test::GameRun;
using tovel::vanta::ui::Graphics;

void Press(GameRun& run) {
    const int f = run.host->FrameCount();
    run.host->Script().KeyDown(f + 1, host::KeyCode::Return);
    run.host->Script().KeyUp(f + 2, host::KeyCode::Return);
}

// A new game, the making screen opened from the shop and set up: twelve
// pieces on the sweet, eight toppings listed, the detail panel on.
MakingForm* Screen(GameRun& run) {
    if (!run.RunUntil([&] { return run.TopId() == AppData::FORMID_TITLE; }))
        return nullptr;
    run.host->Run(100);
    run.host->Phone().AnswerFep({true, "テスト堂"});
    Press(run);
    const bool shop = run.RunUntil(
        [&] {
            if (run.TopId() != AppData::FORMID_GAME && run.host->FrameCount() % 10 == 0)
                Press(run);
            return run.TopId() == AppData::FORMID_GAME;
        },
        4000);
    if (!shop)
        return nullptr;
    AppData& app = run.State();
    for (auto f : {game::state::SAVEI_FLAG_FIRST_SUCRET, game::state::SAVEI_FLAG_FIRST_DISH_SET,
                   game::state::SAVEI_FLAG_FIRST_OTHER_SET, game::state::SAVEI_FLAG_SUCRET_NAMING,
                   game::state::SAVEI_FLAG_SUCRET_FINISH})
        app.SetSaveInt(f, 1);
    // The sweet below evolves: its first-evolution talk would cover the screen.
    WorldState::Get().SetFlag(game::state::Flag::FLAG_FIRST_EVOLVED);
    WorldState::Get().beforeMakeSantiInfo_ = true;
    const bool open = run.RunUntil(
        [&] {
            if (run.host->FrameCount() % 6 == 0 && run.TopId() == AppData::FORMID_SUB)
                Press(run);
            return run.TopId() == AppData::FORMID_MAKING &&
                   game::sweets::Sweets::GetInstance().haveMaterial_.Size() == 1;
        },
        2000);
    MakingForm* screen = MakingForm::GetInstance();
    if (!open || !screen)
        return nullptr;
    auto& lists = game::sweets::WorldSweets::Get();
    lists.availDeco_.clear();
    for (int32_t id : {8, 9, 10, 11, 14, 16, 24, 27, 28, 29})
        lists.availDeco_.push_back(game::sweets::MaterialList::At(id));
    game::sweets::Sweets& sweet = game::sweets::Sweets::GetInstance();
    sweet.AddMaterial(0);
    for (int32_t id : {8, 9, 10, 11, 14, 16, 24, 28, 29, 8})
        sweet.AddMaterial(id);
    auto& s = MakingForm::S();
    // A budget wide enough for the twelve pieces, a base among them.
    s.mainSucretUse = true;
    s.costMax_ = 50;
    s.selectCategory_ = MakingForm::CATEGORY_DECO;
    s.select_ = 2;
    s.costNow_ = 12;
    screen->show_detail = true;
    // Let the pieces fall, land and hand over their gains.
    run.host->Run(300);
    return run.TopId() == AppData::FORMID_MAKING ? screen : nullptr;
}

// The game run with the making screen set up, shared by the three.
struct Rig {
    Assets assets;
    std::optional<GameRun> run;
    MakingForm* screen = nullptr;
    explicit Rig(benchmark::State& state) {
        run.emplace(assets, std::filesystem::path());
        screen = Screen(*run);
        if (!screen)
            state.SkipWithError("the making screen did not open, or is covered");
    }
};

// Frames, then the allocations per frame and the share of the target.
template <class Frame>
void Measure(benchmark::State& state, Frame& frame, double targetMs) {
    for (int i = 0; i < 50; ++i)
        frame();
    const int64_t before = g_allocations.load();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        frame();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count() /
        double(state.iterations());
    state.counters["allocs_per_frame"] =
        double(g_allocations.load() - before) / double(state.iterations());
    if (targetMs > 0)
        state.counters["of_target"] = ms / targetMs;
    state.counters["pieces"] = game::sweets::Sweets::GetInstance().haveMaterial_.Size();
}

void BM_MakingFrameNoRaster(benchmark::State& state) {
    Rig rig(state);
    MakingForm* screen = rig.screen;
    if (!screen)
        return;
    rig.run->host->Renderer().SetRasterise(false);
    auto target = core::New<tovel::vanta::ui::Image>(240, 300);
    Graphics g(target.get(), nullptr);
    g.ResetRender();
    auto* meshes = g.GetMeshManager();
    tovel::vanta::ui::SurfaceManagerBase* surfaces = tovel::vanta::ui::TouchInput::Manager();
    auto frame = [&] {
        meshes->BeginMesh();
        screen->Update();
        if (surfaces) {
            surfaces->ClearTouchComponent();
            surfaces->BeginTouchRegist(nullptr);
        }
        screen->Draw(&g);
        if (surfaces)
            surfaces->EndTouchRegist(nullptr);
    };
    Measure(state, frame, 0.3);
}
BENCHMARK(BM_MakingFrameNoRaster)->Unit(benchmark::kMicrosecond);

void BM_MakingFrameRasterised(benchmark::State& state) {
    Rig rig(state);
    if (!rig.screen)
        return;
    // A whole host frame: the screen's update and draw, rasterised and shown.
    auto frame = [&] { rig.run->host->Run(1); };
    Measure(state, frame, 0);
}
BENCHMARK(BM_MakingFrameRasterised)->Unit(benchmark::kMicrosecond);

// The same whole host frame with the host's rasterisation skipped: what the
// game's passes cost through Graphics on the headless host.
void BM_MakingHostFrameNoRaster(benchmark::State& state) {
    Rig rig(state);
    if (!rig.screen)
        return;
    rig.run->host->Renderer().SetRasterise(false);
    auto frame = [&] { rig.run->host->Run(1); };
    Measure(state, frame, 0.3);
}
BENCHMARK(BM_MakingHostFrameNoRaster)->Unit(benchmark::kMicrosecond);

}  // namespace
