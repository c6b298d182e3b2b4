// The staff windows' frames on the headless host's software renderer, over
// a filled background: the clerk list page with six clerks (heads, names
// and the stats' digits) and the education window while its numbers rise,
// each timed through Graphics without the rasterising. Target: under 200 us
// a frame each on one core, and no heap allocation in the steady state (the
// display clerk is re-dressed, not made anew).

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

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
#include "game/floor/Human.h"
#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubForm.h"
#include "game/windows/WindowDrawLinks.h"
#include "game/windows/manage/StaffWindows.h"
#include "tests/framework/render/RenderRig.h"
#include "tools/content/ContentBuild.h"

namespace {

using game::main::AppData;
using game::main::GameView;
using game::main::SubForm;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;

class Backdrop : public game::main::MyFormBase {
  public:
    Backdrop() : MyFormBase(AppData::FORMID_GAME) {}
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

core::Ref<tovel::vanta::ui::ResourceManager> Set(const char* folder, const char* output) {
    const auto root = std::filesystem::path(__FILE__).parent_path() / "../content" / folder;
    const auto bytes = sweetshop::tools::BuildSet(root).at(output);
    auto set = core::New<tovel::vanta::ui::ResourceManager>();
    set->Load(core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())), 3);
    return set;
}

class WindowsWorkload {
  public:
    WindowsWorkload() {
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
        game::main::WorldState::Get().titleNow_ = false;
        game::manage::InstallStaffWindowKinds();
        auto& held = game::save::HeldWorld::Get();
        held.clerk_.clear();
        auto& roster = game::main::WorldState::Get().clerkManage_;
        for (int32_t i = 0; i < 6; ++i) {
            auto h = core::New<game::floor::Human>();
            h->id_ = 1 + i;
            h->flagClerk_ = h->exist_ = true;
            h->name_ = core::String(u"店員さん");
            h->head_ = h->bodyUpper_ = h->bodyLower_ = 1 + i;
            h->makingSpeed_ = 300 + 250 * i;
            h->speed_ = 1200;
            h->charge_ = 90 * i;
            h->salary_ = 12000;
            held.clerk_.push_back(h);
            roster[size_t(i)] = 1 + i;
        }
        GameView::SetInstance(&view);
        GameView::ResetForTest();
        view.SetLocation(0, 0);
        view.SetSize(240, 300);
        view.SetScaleRatio(100);
        tovel::vanta::ui::ResetInputHooks();
        Canvas::GetInstance()->SetSurfaceManager(&surfaces);
        SubForm::InstallHooks();
        backdrop = core::New<Backdrop>();
        manager->Push(backdrop);
    }
    ~WindowsWorkload() {
        manager->RemoveAllForms();
        manager->Execute();
        auto& c = AppData::Context();
        for (auto* set : {&c.resCom_, &c.resBack_, &c.resEffect_, &c.resBox_})
            if (*set) {
                (*set)->Dispose();
                *set = nullptr;
            }
        GameView::ResetForTest();
        GameView::SetInstance(nullptr);
        tovel::vanta::ui::ResetInputHooks();
        game::main::MyFormBase::apdat_ = nullptr;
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
    // renderer's meshes) is timed and counted apart from the rasterising.
    double Frame() {
        Graphics* g = Canvas::GetInstance()->BeginPaint();
        surfaces.ClearTouchComponent();
        surfaces.BeginTouchRegist(g);
        backdrop->Draw(g);
        const int64_t allocs = g_allocations.load();
        const auto start = std::chrono::steady_clock::now();
        for (SubForm* w : shown)
            w->Draw(g);
        const auto drawn = std::chrono::steady_clock::now();
        drawAllocs += g_allocations.load() - allocs;
        surfaces.EndTouchRegist(g);
        Canvas::GetInstance()->EndPaint();
        return std::chrono::duration<double>(drawn - start).count();
    }

    rendertest::Rig rig;
    core::Ref<AppData> app;
    GameView view;
    ViewSurfaces surfaces{view};
    core::Ref<game::main::FormManager> manager = core::New<game::main::FormManager>();
    core::Ref<Backdrop> backdrop;
    std::vector<SubForm*> shown;
    bool debug_ = false;
    int64_t drawAllocs = 0;
};

void Measure(benchmark::State& state, WindowsWorkload& w, int32_t targetUs) {
    for (int i = 0; i < 5; ++i)
        w.Frame();  // textures, glyphs, titles and the item values
    w.drawAllocs = 0;
    int64_t frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        const double s = w.Frame();
        state.SetIterationTime(s);
        seconds += s;
        ++frames;
    }
    state.counters["allocs/frame"] = double(w.drawAllocs) / double(frames);
    state.counters["target_us"] = targetUs;
    if (targetUs > 0)
        state.counters["time/target"] = seconds * 1e6 / double(frames) / targetUs;
}

void BM_ClerkListSixClerksFrame(benchmark::State& state) {
    WindowsWorkload w;
    auto list = game::manage::MakeClerkUseItemListForm();
    w.Open(list);
    list->page_ = 1;  // the stats' digits
    Measure(state, w, 200);
}
BENCHMARK(BM_ClerkListSixClerksFrame)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_EducationRisingNumbersFrame(benchmark::State& state) {
    WindowsWorkload w;
    auto edu = game::manage::MakeEducateForm();
    w.Open(edu);
    auto& p = edu->Manage();
    p.educateUp_make_ = 12;
    p.educateUp_speed_ = 5;
    p.educateDrawUpStatus_ = 50;  // the gains showing, the stats sliding in
    Measure(state, w, 200);
}
BENCHMARK(BM_EducationRisingNumbersFrame)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
