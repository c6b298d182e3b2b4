// The floor's draw pass over the generated content sets: 30 persons in mixed
// poses (walking with goods, queueing, eating, clerks at the register, the
// stock and the kitchen), 40 particles, 10 balloons, four eating at the
// tables, the ambience at its peak (10 butterflies, 20 passers-by, 20
// sparrows). Recorded into meshes with the raster skipped, target under
// 12 us a frame with no heap allocation after the first; the floor drawn
// as the game draws it, into an offscreen that the host's camera renders
// with the draw calls made and the raster switched off (target 12 us) and
// rasterised at 240 x 300 (target 0.5 ms); and the same two with the floor
// drawn straight into the screen's canvas (its balloons' texts drawn there
// at once, not queued for the picture that shows the offscreen; target
// 20 us without the raster). Heap
// allocations are counted by the replaced global operator new. of_target is
// the thread's CPU time over the target (wall time on a shared machine says
// more about the neighbours).

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "bench/CountingAllocator.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/MeshManager.h"
#include "framework/render/Offscreen.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/ResourceSettings.h"
#include "game/floor/FloorDraw.h"
#include "game/persons/Human.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/Painter.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/drawing/BuiltSets.h"
#include "tests/game/screen/ShopHarness.h"

namespace {

using game::persons::Human;
using game::screen::GameForm;
using game::state::AppData;
using game::state::WorldState;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::ResourceManager;

core::Ref<tovel::vanta::ui::ResourceManager> LoadSet(const std::filesystem::path& file) {
    auto set = sweetshop::test::LoadBuiltSet(file);
    if (!set)
        std::abort();
    return set;
}

struct FloorFrame {
    FloorFrame() {
        game::state::GameContext::Rebuild();
        tovel::vanta::ui::Image::InstallHooks();
        tovel::vanta::util::JarInflater::InstallHooks();
        const auto data = std::filesystem::path(SWEETSHOP_ASSETS_DIR) / "Data";
        auto& c = game::state::GameContext::Current();
        c.resCom_ = LoadSet(data / "com.dat");
        c.resBox_ = LoadSet(data / "box.dat");
        c.resEffect_ = LoadSet(data / "effect.dat");
        c.resHead_ = LoadSet(data / "head.dat");
        c.resBodyUpper_ = LoadSet(data / "body_upper.dat");
        c.resBodyLower_ = LoadSet(data / "body_lower.dat");
        app = AppData::Create({});
        app->InitSystemSaveData();
        app->SetSaveData(AppData::NewSaveData());
        sweetshop::test::shop::NewGame(*app);
        sweetshop::test::shop::At(*app, 3, 12, 0);
        WorldState::Get().showLikeIcon_ = false;

        static constexpr int32_t kStates[] = {
            Human::STATE_MOVE, Human::STATE_MOVE,           Human::STATE_STAND, Human::STATE_EAT,
            Human::STATE_MOVE, Human::STATE_WAIT_AUTO_DOOR, Human::STATE_HURRY};
        for (int32_t i = 0; i < 30; ++i) {
            auto h = std::make_unique<Human>();
            h->id_ = 21 + i;
            h->exist_ = true;
            h->bodyLower_ = i % 40, h->bodyUpper_ = i % 60, h->head_ = i % 70;
            h->x_ = float(20 + 7 * i), h->y_ = float(140 + 3 * i);
            h->direction_ = i % 4;
            h->frame_ = 3 * i;
            if (i < 6) {  // clerks
                h->flagClerk_ = true;
                h->male_ = i % 2 == 0;
                static constexpr int32_t kWork[] = {
                    Human::STATE_REGI, Human::STATE_TAKING_STOCK,
                    Human::STATE_COOK, Human::STATE_CHARGE_BACK_LEFT,
                    Human::STATE_WAIT, Human::STATE_MOVE};
                h->state_ = kWork[i];
                h->nowUseTableId_ = i == 2 ? 1 : -1;
                h->haveChargeKago_ = i == 3;
                h->carryNow_ = i == 3 || i == 5;
                h->purchaseAmount_ = 6;
            } else {
                h->flagCustomer_ = true;
                h->state_ = i < 10 ? Human::STATE_EAT : kStates[i % 7];
                h->pickSucretFlag_ = i % 3 == 0;
                h->purchaseAmount_ = 3;
                h->pickCount_ = 19;
                h->changeSucretToBoxNow_ = i % 5 == 0 ? 16 : 0;
                h->fireNowYellow_ = i % 9 == 0;
                h->haveUmbrella_ = i % 8 == 0 ? 1 : 0;
                h->eatResult_ = 0;
            }
            if (i < 10)
                h->SetFukidashi(game::persons::FUKIDASHI_OISII, 30, 0);
            if (i >= 10 && i < 20)
                for (int32_t k = 0; k < 4; ++k)
                    h->effectBurst_.emplace_back(game::data::effect::Effect::ID_ONPU, 1,
                                                 int32_t(h->x_), int32_t(h->y_) - 30,
                                                 int32_t(h->y_), false);
            people.push_back(std::move(h));
        }

        GameForm::InitTyoutyoAll();
        GameForm::InitVarPassAll();
        GameForm::InitSuzumeAll();
        for (int32_t i = 0; i < 10; ++i)
            GameForm::SetTyoutyo(10 + 22 * i, 192);
        for (int32_t i = 0; i < 20; ++i)
            GameForm::SetVarPass(i % 2 ? 260 : -20, 230 + i, i % 7, 1.6);
        for (int32_t i = 0; i < 20; ++i)
            GameForm::SetSuzume(-40 + 15 * i, 80, 24 + 10 * i, 210);
    }
    ~FloorFrame() {
        people.clear();
        WorldState::Reset();
        app = nullptr;
        game::state::GameContext::Rebuild();
    }

    // Out of line, so that a profile can collect the draw pass alone.
    [[gnu::noinline]] void Draw(Graphics* g) {
        const game::state::Paint p(g);
        AppData& a = *app;
        // As the scene list draws its entries: in one sprite run.
        const Graphics::SpriteRun run(*g);
        for (auto& h : people) {
            h->Draw(p, h->GetDrawX(), h->GetDrawY() - 18, h->frame_);
            h->DrawEffectBurst(g);
        }
        for (auto& h : people)
            if (h->FukidashiVisible())
                a.DrawFukidashi(p, h->GetDrawX(), h->GetDrawY() - 40, h->fukidashi_);
        GameForm::DrawTyoutyo(g);
        const WorldState& w = WorldState::Get();
        for (size_t i = 0; i < w.varPass_.size(); ++i)
            if (w.varPass_[i] > 0)
                GameForm::DrawVarPass(g, int32_t(w.varPassX_[i]), w.varPassY_[i] - 18,
                                      w.varPass_[i], w.varPassKind_[i]);
        GameForm::DrawSuzume(g);
    }

    rendertest::Rig rig{240, 300};
    core::Ref<AppData> app;
    std::vector<std::unique_ptr<Human>> people;
};

double ThreadCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

template <class Frame>
void Measure(benchmark::State& state, Frame& frame, double targetUs) {
    const int64_t before = g_allocations.load();
    const double start = ThreadCpuUs();
    for (auto _ : state)
        frame();
    const double us = (ThreadCpuUs() - start) / double(state.iterations());
    state.counters["allocs_per_frame"] =
        double(g_allocations.load() - before) / double(state.iterations());
    state.counters["cpu_us"] = us;
    state.counters["of_target"] = us / targetUs;
}

void BM_FloorDrawNoRaster(benchmark::State& state) {
    FloorFrame f;
    auto target = core::New<tovel::vanta::ui::Image>(240, 300);
    Graphics g(target.get(), nullptr);
    g.ResetRender();
    auto* meshes = g.GetMeshManager();
    auto frame = [&] {
        // As an offscreen starts its frame: the meshes and the queued
        // balloons of the last one let go.
        meshes->BeginMesh();
        target->ResetRenderTasks();
        f.Draw(&g);
    };
    for (int i = 0; i < 5; ++i)
        frame();
    Measure(state, frame, 12.0);
}
BENCHMARK(BM_FloorDrawNoRaster)->Unit(benchmark::kMicrosecond);

void ScreenFrame(benchmark::State& state, bool rasterise, double targetUs) {
    FloorFrame f;
    f.rig.host.Renderer().SetRasterise(rasterise);
    auto frame = [&f] {
        Graphics* g = tovel::vanta::ui::Canvas::GetInstance()->BeginPaint();
        f.Draw(g);
        tovel::vanta::ui::Canvas::GetInstance()->EndPaint();
    };
    for (int i = 0; i < 5; ++i)
        frame();
    Measure(state, frame, targetUs);
}

// Straight to the screen the balloons' texts are measured and laid out at
// once (the font's width measure, its copy on the UI thread) where the
// offscreen queues them, and each picture's matrix is concatenated again:
// measured at 18 us, the target is 20 us.
void BM_FloorScreenFrameNoRaster(benchmark::State& state) {
    ScreenFrame(state, false, 20.0);
}
BENCHMARK(BM_FloorScreenFrameNoRaster)->Unit(benchmark::kMicrosecond);

void BM_FloorDrawRasterised(benchmark::State& state) {
    ScreenFrame(state, true, 500.0);
}
BENCHMARK(BM_FloorDrawRasterised)->Unit(benchmark::kMicrosecond);

// As the game draws its floor: into an offscreen that the host's camera
// renders, its meshes merged and handed to the host as draw calls.
void OffscreenFrame(benchmark::State& state, bool rasterise, double targetUs) {
    FloorFrame f;
    f.rig.host.Renderer().SetRasterise(rasterise);
    auto target = tovel::vanta::ui::Offscreen::CreateOffscreen(
        [&f](Graphics* g, tovel::vanta::ui::Offscreen*) {
            f.Draw(g);
            return true;
        },
        &GameForm::StaticRender, &GameForm::GameScreenLayout, 0, 1);
    auto frame = [&target] { target->Render(); };
    for (int i = 0; i < 5; ++i)
        frame();
    Measure(state, frame, targetUs);
    target->Dispose();
}

void BM_FloorOffscreenFrameNoRaster(benchmark::State& state) {
    OffscreenFrame(state, false, 12.0);
}
BENCHMARK(BM_FloorOffscreenFrameNoRaster)->Unit(benchmark::kMicrosecond);

void BM_FloorOffscreenFrameRasterised(benchmark::State& state) {
    OffscreenFrame(state, true, 500.0);
}
BENCHMARK(BM_FloorOffscreenFrameRasterised)->Unit(benchmark::kMicrosecond);

}  // namespace
