// The pop-up windows' bench rig: the game's state and view over the
// headless host's software renderer, the common, background, effect and box
// sets built from content/, and a filled backdrop under the windows.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "bench/CountingAllocator.h"
#include "framework/core/Config.h"
#include "framework/input/InputHooks.h"
#include "framework/input/SurfaceManager.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/ResourceManager.h"
#include "framework/text/TextDrawing.h"
#include "framework/text/TextLayout.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/windows/SubForm.h"
#include "tests/SourceTree.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/boot/ViewArt.h"
#include "tools/content/ContentBuild.h"

namespace windowrig {

using game::boot::GameView;
using game::state::AppData;
using game::windows::SubForm;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;

class Backdrop : public game::boot::MyFormBase {
  public:
    Backdrop() : game::boot::MyFormBase(AppData::FORMID_GAME) {}
    void Draw(Graphics* g) override {
        for (int32_t y = 0; y < 300; y += 20) {
            g->SetColor(y % 40 ? int32_t(0xFFB3E5FC) : int32_t(0xFFE1F5FE));
            g->FillRect(0, float(y), 240, 20);
        }
    }
};

class ViewSurfaces : public tovel::vanta::ui::SurfaceManagerBase {
  public:
    explicit ViewSurfaces(GameView& v) { surfaceList_.push_back(&v); }
    void AdjustSurfaceLayout() override {}
};

inline core::Ref<tovel::vanta::ui::ResourceManager> Set(const char* folder, const char* output) {
    const auto root = sweetshop::SourceTree() / "content" / folder;
    const auto bytes = sweetshop::tools::BuildSet(root).at(output);
    auto set = core::New<tovel::vanta::ui::ResourceManager>();
    set->Load(core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())), 3);
    return set;
}

// The person sheets, for a workload that draws customers or clerks; made
// after the workload, so they go first.
struct PersonSets {
    PersonSets() {
        auto& c = AppData::Context();
        c.resHead_ = Set("head", "head.dat");
        c.resBodyUpper_ = Set("body_upper", "body_upper.dat");
        c.resBodyLower_ = Set("body_lower", "body_lower.dat");
    }
    ~PersonSets() {
        auto& c = AppData::Context();
        for (auto* set : {&c.resHead_, &c.resBodyUpper_, &c.resBodyLower_})
            if (*set) {
                (*set)->Dispose();
                *set = nullptr;
            }
    }
};

class Workload {
  public:
    Workload() {
        debug_ = tovel::common::cfg::Config::DEBUG;
        tovel::common::cfg::Config::DEBUG = false;
        tovel::vanta::ui::TextLayout::ResetForTest();
        tovel::vanta::ui::TextDrawing::Install();
        tovel::vanta::ui::Image::InstallHooks();
        tovel::vanta::util::JarInflater::InstallHooks();
        app = AppData::Create({});
        app->InitSystemSaveData();
        app->SetSaveData(AppData::NewSaveData());
        auto& c = AppData::Context();
        c.resCom_ = Set("com", "com.dat");
        c.resBack_ = Set("back", "back.dat");
        c.resEffect_ = Set("effect", "effect.dat");
        c.resBox_ = Set("box", "box.dat");
        game::state::WorldState::Get().titleNow_ = false;
        GameView::SetInstance(&view);
        GameView::ForgetProcess();
        sweetshop::test::LoadViewArt();  // the page arrows and buttons, as the game loads them
        view.SetLocation(0, 0);
        view.SetSize(240, 300);
        view.SetScaleRatio(100);
        tovel::vanta::ui::ResetInputHooks();
        Canvas::GetInstance()->SetSurfaceManager(&surfaces);
        backdrop = core::New<Backdrop>();
        manager->Push(backdrop);
    }
    ~Workload() {
        manager->RemoveAllForms();
        manager->Execute();
        auto& c = AppData::Context();
        for (auto* set : {&c.resCom_, &c.resBack_, &c.resEffect_, &c.resBox_})
            if (*set) {
                (*set)->Dispose();
                *set = nullptr;
            }
        GameView::ForgetProcess();
        GameView::SetInstance(nullptr);
        tovel::vanta::ui::ResetInputHooks();
        game::boot::MyFormBase::apdat_ = nullptr;
        tovel::vanta::ui::TextDrawing::ResetForTest();
        tovel::vanta::ui::TextLayout::ResetForTest();
        tovel::common::cfg::Config::DEBUG = debug_;
    }
    void Open(const core::Ref<SubForm>& w) {
        manager->Push(w);
        for (int i = 0; i < 3; ++i)
            manager->Execute();
        shown.push_back(w.get());
    }
    // One frame; the windows' drawing through Graphics (recorded into the
    // renderer's meshes) is timed and counted apart from the rasterising at
    // the end (MeasureDraw turns the rasteriser off altogether).
    double Frame() {
        Graphics* g = Canvas::GetInstance()->BeginPaint();
        surfaces.ClearTouchComponent();
        surfaces.BeginTouchRegist(g);
        backdrop->Draw(g);
        // The software renderer fills pixels as each draw arrives; it counts
        // the draws alone while the windows are timed.
        rig.host.Renderer().SetRasterise(false);
        const int64_t allocs = g_allocations.load();
        const auto start = std::chrono::steady_clock::now();
        for (SubForm* w : shown)
            w->Draw(g);
        const auto drawn = std::chrono::steady_clock::now();
        drawAllocs += g_allocations.load() - allocs;
        rig.host.Renderer().SetRasterise(true);
        surfaces.EndTouchRegist(g);
        Canvas::GetInstance()->EndPaint();
        return std::chrono::duration<double>(drawn - start).count();
    }

    rendertest::Rig rig;
    core::Ref<AppData> app;
    GameView view;
    ViewSurfaces surfaces{view};
    core::Ref<game::boot::FormManager> manager = core::New<game::boot::FormManager>();
    core::Ref<Backdrop> backdrop;
    std::vector<SubForm*> shown;
    bool debug_ = false;
    int64_t drawAllocs = 0;
};

// The windows' drawing alone, with manual time: no pixel is touched, so the
// figure is the game's own cost of the frame.
inline void MeasureDraw(benchmark::State& state, Workload& w, int32_t targetUs) {
    for (int i = 0; i < 5; ++i)
        w.Frame();  // textures, glyphs, titles and the item values
    w.drawAllocs = 0;
    int64_t frames = 0;
    double seconds = 0;
    // GUI shapes and labels are rasterised as they are drawn, inside the
    // windows' Draw: the renderer only counts them here.
    auto& renderer = w.rig.host.Renderer();
    renderer.SetRasterise(false);
    for (auto _ : state) {
        const double s = w.Frame();
        state.SetIterationTime(s);
        seconds += s;
        ++frames;
    }
    renderer.SetRasterise(true);
    state.counters["allocs/frame"] = double(w.drawAllocs) / double(frames);
    state.counters["target_us"] = targetUs;
    if (targetUs > 0)
        state.counters["time/target"] = seconds * 1e6 / double(frames) / targetUs;
}

// The whole frame, rasterising included, by the wall clock.
inline void MeasureWholeFrame(benchmark::State& state, Workload& w, int32_t targetUs) {
    for (int i = 0; i < 5; ++i)
        w.Frame();  // textures, glyphs and the laid-out texts
    const int64_t before = g_allocations.load();
    int64_t frames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        w.Frame();
        ++frames;
    }
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count() /
        double(frames);
    state.counters["allocs/frame"] = double(g_allocations.load() - before) / double(frames);
    state.counters["target_us"] = targetUs;
    if (targetUs > 0)
        state.counters["time/target"] = us / targetUs;
}

}  // namespace windowrig
