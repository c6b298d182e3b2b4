// One full shop frame over the generated content sets: 20 people with their
// particles, seven stocked shelves, the ovens baking, the conveyor, dough,
// tables, the street's animations, snow, the lamps of 19:30 and the bottom
// bar; about 150 scene entries built, sorted and drawn into the screen's
// off-screen target, which the software renderer rasterises and shows at
// 240 x 300. The same frame recorded into meshes with the raster skipped
// shows the scene's own share. Both include the street's updates. Targets:
// under 2 ms and under 0.3 ms a frame, no heap allocation in the steady
// state. Heap allocations are counted by the replaced global operator new.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "bench/CountingAllocator.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/MeshManager.h"
#include "framework/render/Offscreen.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/ResourceSettings.h"
#include "game/data/ShopObjects.h"
#include "game/persons/Roster.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/drawing/BuiltSets.h"
#include "tests/game/floor/PlacedFloor.h"
#include "tests/game/screen/ShopHarness.h"

namespace {

using game::screen::GameForm;
using game::state::AppData;
using game::state::WorldState;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::ResourceManager;

// Twenty people, each with four particles, and three clerks, on the floor.
void PlaceFloor() {
    std::vector<sweetshop::test::floor::PlacedPerson> people;
    for (int32_t i = 0; i < 20; ++i)
        people.push_back({i * 12, 170 + i * 4, 0, 4});
    sweetshop::test::floor::PlacePersons(people);
    const sweetshop::test::floor::PlacedClerk clerks[] = {
        {100, 150, 0, 0, 18}, {130, 150}, {160, 150}};
    sweetshop::test::floor::PlaceClerks(clerks);
    WorldState::Get().shopPopChild_man_ = 3000;
}

struct ShopFrame {
    ShopFrame() {
        game::state::GameContext::Rebuild();
        tovel::vanta::ui::Image::InstallHooks();
        tovel::vanta::util::JarInflater::InstallHooks();
        const auto data = std::filesystem::path(SWEETSHOP_ASSETS_DIR) / "Data";
        if (!sweetshop::test::LoadShopSets(data))
            std::abort();
        auto& c = game::state::GameContext::Current();
        c.resHead_ = sweetshop::test::LoadBuiltSet(data / "head.dat");
        c.resBodyUpper_ = sweetshop::test::LoadBuiltSet(data / "body_upper.dat");
        c.resBodyLower_ = sweetshop::test::LoadBuiltSet(data / "body_lower.dat");
        if (!c.resHead_ || !c.resBodyUpper_ || !c.resBodyLower_)
            std::abort();
        app = AppData::Create({});
        app->InitSystemSaveData();
        app->SetSaveData(AppData::NewSaveData());
        sweetshop::test::shop::NewGame(*app);
        sweetshop::test::shop::At(*app, 0, 19, 30);
        PlaceFloor();
        app->SetSaveInt(AppData::SAVEI_WEATHER_MONTH_1, AppData::WEATHER_SNOW);
        screen = core::New<GameForm>();

        auto& shop = game::data::ShopObjects::Get();
        for (auto& s : shop.shelf_) {
            s.available_ = true;
            s.SetMaxAboutKind(2);
            s.amountsOfGoods_ = s.maxAmountsOfGoods_;
            auto& body = s.goods_.haveMaterial_.AddNew();
            body.genre_ = 3;
            body.id_ = 29;
        }
        for (auto& o : shop.oven_) {
            o.available_ = true;
            o.makingNow_ = true;
            o.makingAmount_ = 3;
        }
        GameForm::InitBlossomAll();
        GameForm::InitTyoutyoAll();
        GameForm::InitVarPassAll();
        GameForm::InitSuzumeAll();
        for (int32_t i = 0; i < 8; ++i)
            GameForm::SetBlossom(20 * i, 10 * i);
        GameForm::SetVarPass(260, 240, 4, 1.6);
        GameForm::SetVarPass(-20, 236, 0, 1.7);
        GameForm::SetSuzume(-40, 80, 40, 210);

        target = tovel::vanta::ui::Offscreen::CreateOffscreen(
            [this](Graphics* g, tovel::vanta::ui::Offscreen* o) {
                return screen->RenderGameScreen(g, o);
            },
            &GameForm::StaticRender, &GameForm::GameScreenLayout, 0, 1);
    }
    ~ShopFrame() {
        target->Dispose();
        target = nullptr;
        screen = nullptr;
        WorldState::Reset();
        app = nullptr;
        game::state::GameContext::Rebuild();
    }
    // The street's tick; the slots are kept busy so the work stays alike.
    static void Street() {
        GameForm::UpdateBlossom();
        GameForm::UpdateTyoutyo();
        GameForm::UpdateVarPass();
        GameForm::UpdateSuzume();
        WorldState& w = WorldState::Get();
        for (size_t i = 0; i < 8; ++i)
            if (w.blossom_[i] < 2)
                w.blossom_[i] = 34;
        for (size_t i = 0; i < 2; ++i)
            if (w.varPass_[i] < 2)
                w.varPass_[i] = 200;
    }
    int32_t Entries() const { return app->GetGameObjectSize(); }

    rendertest::Rig rig{240, 300};
    core::Ref<AppData> app;
    core::Ref<GameForm> screen;
    core::Ref<tovel::vanta::ui::Offscreen> target;
};

// Runs the frames, then prints the allocations and the time per frame as a
// share of the target (below 1 meets it).
template <class Frame>
void Measure(benchmark::State& state, Frame& frame, double targetMs) {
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
    state.counters["of_target"] = ms / targetMs;
}

void BM_ShopFrameRasterised(benchmark::State& state) {
    ShopFrame f;
    auto frame = [&f] {
        ShopFrame::Street();
        f.target->Render();
        Graphics* g = tovel::vanta::ui::Canvas::GetInstance()->BeginPaint();
        auto* image = f.target->GetImage();
        g->DrawScaledImage(image, 0, 24, 240, 276, 0, 24, 240, 276);
        tovel::vanta::ui::Canvas::GetInstance()->EndPaint();
    };
    for (int i = 0; i < 5; ++i)
        frame();
    Measure(state, frame, 2.0);
    state.counters["entries"] = f.Entries();
}
BENCHMARK(BM_ShopFrameRasterised)->Unit(benchmark::kMillisecond);

void BM_ShopFrameNoRaster(benchmark::State& state) {
    ShopFrame f;
    auto target = core::New<tovel::vanta::ui::Image>(401, 501);
    Graphics g(target.get(), nullptr);
    g.ResetRender();
    auto* meshes = g.GetMeshManager();
    auto frame = [&] {
        // As an offscreen starts its frame: the meshes and the queued
        // balloons of the last one let go.
        ShopFrame::Street();
        meshes->BeginMesh();
        target->ResetRenderTasks();
        f.screen->RenderGameScreen(&g, nullptr);
    };
    for (int i = 0; i < 5; ++i)
        frame();
    Measure(state, frame, 0.3);
    state.counters["entries"] = f.Entries();
}
BENCHMARK(BM_ShopFrameNoRaster)->Unit(benchmark::kMillisecond);

}  // namespace
