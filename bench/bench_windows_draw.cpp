// One 240 x 300 frame of pop-up windows on the headless host's software
// renderer, over a filled background: a talk window with its speaker, paged
// text and the common part (medal counters), and a seven-row side list over
// the main menu. Targets: under 500 us and under 300 us a frame on one
// core, and no heap allocation in the steady state of either.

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
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubForm.h"
#include "game/windows/WindowDrawLinks.h"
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
        game::main::WorldState::Get().titleNow_ = false;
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
        for (auto* set : {&c.resCom_, &c.resBack_, &c.resEffect_})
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
    void Frame() {
        Graphics* g = Canvas::GetInstance()->BeginPaint();
        surfaces.ClearTouchComponent();
        surfaces.BeginTouchRegist(g);
        backdrop->Draw(g);
        for (SubForm* w : shown)
            w->Draw(g);
        surfaces.EndTouchRegist(g);
        Canvas::GetInstance()->EndPaint();
    }

    rendertest::Rig rig;
    core::Ref<AppData> app;
    GameView view;
    ViewSurfaces surfaces{view};
    core::Ref<game::main::FormManager> manager = core::New<game::main::FormManager>();
    core::Ref<Backdrop> backdrop;
    std::vector<SubForm*> shown;
    bool debug_ = false;
};

void Measure(benchmark::State& state, WindowsWorkload& w, int32_t targetUs) {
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

void BM_TalkWindowFrame(benchmark::State& state) {
    WindowsWorkload w;
    auto talk = SubForm::MakeTalkForm(
        core::String(u"いらっしゃいませ。<br>今日のおすすめは<br>いちごのケーキです。"));
    w.Open(talk);
    talk->textLay_->Flush();
    Measure(state, w, 500);
}
BENCHMARK(BM_TalkWindowFrame)->Unit(benchmark::kMicrosecond);

void BM_SevenRowSideMenuFrame(benchmark::State& state) {
    WindowsWorkload w;
    auto menu = core::New<SubForm>(SubForm::TYPE_MAIN_MENU);
    w.Open(menu);
    auto side = core::New<SubForm>(SubForm::TYPE_SUCRET_MENU);
    side->submenuParent_ = menu.get();
    w.Open(side);
    side->menus_ = nullptr;
    for (int32_t id : {19, 20, 22, 21, 24, 23, 26})
        side->AddMenu(id, 1);
    side->frame_ = 3;
    side->select_ = 2;
    Measure(state, w, 300);
}
BENCHMARK(BM_SevenRowSideMenuFrame)->Unit(benchmark::kMicrosecond);

// The same frame with no window: the painting bracket and the backdrop, so
// the windows' own share shows apart.
void BM_BackdropOnlyFrame(benchmark::State& state) {
    WindowsWorkload w;
    Measure(state, w, 0);
}
BENCHMARK(BM_BackdropOnlyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
