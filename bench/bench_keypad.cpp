// The keypad frame's and the surface manager's per-frame work on a 480 x 800
// screen. Keypad: one layout, then the frame's draw pass (strips, keys with
// their labels and touch areas, clock, battery, version) in the full mode
// with the developer keys and in the plain mode with the developer row.
// Scroll: the game view's pass with 30 list rows and one scroll bar (the
// thumb, the edge rows, the idle bar). Targets: under 50 us a frame for the
// keypad and layout and under 20 us for the scroll registration, no heap
// allocation in the steady state. "pictures" 0 leaves the frame's pictures
// out, so the rasteriser's share of the keypad's drawing shows apart.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"
#include "framework/core/Config.h"
#include "framework/core/HostContext.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextDrawing.h"
#include "game/boot/FormManager.h"
#include "game/boot/GamePad.h"
#include "game/boot/GameSurfaceManager.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/boot/TouchEffect.h"
#include "game/state/AppData.h"
#include "tests/framework/app/AppRig.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/boot/ViewArt.h"

namespace {

using game::boot::GamePad;
using game::boot::GameView;
using game::boot::SurfaceManager;
using game::state::AppData;
using tovel::common::cfg::Config;
using tovel::vanta::ui::Graphics;
using O = tovel::vanta::ui::TouchOption;

class NoStore final : public game::state::SaveStore {
  public:
    void Setup() override {}
    void SetResourceFiles(const core::JArray<core::String>&) override {}
    int32_t GetNumRecords(int32_t) override { return 0; }
    core::ByteArray ReadRecord(int32_t, int32_t) override { return core::ByteArray(0); }
    void WriteRecord(int32_t, int32_t, const core::ByteArray&) override {}
    bool KeepAside(int32_t, int32_t, const core::String&) override { return false; }
};

class Screen : public game::boot::MyFormBase {
  public:
    Screen() : game::boot::MyFormBase(AppData::FORMID_GAME) {}
    int32_t GetTouchValue(int32_t, int32_t) override { return 3; }
};

host::headless::HeadlessOptions Options() {
    host::headless::HeadlessOptions o;
    o.width = 480;
    o.height = 800;
    return o;
}

class KeypadWorkload {
  public:
    KeypadWorkload(int32_t mode, bool pictures) : rig(Options()) {
        // The application started, its screen's full-screen switch settled
        // as the layout wants it.
        rig.host->GetScreen().SetResolution(480, 800, false);
        rig.host->Run(3);
        rendertest::ResetRenderStatics();
        Config::DEBUG = true;  // the developer keys and row
        game::state::AppDataSetup setup;
        setup.store = core::New<NoStore>();
        app = AppData::Create(setup);
        app->InitSystemSaveData();
        app->SetSaveData(AppData::NewSaveData());
        app->SetSysInt(game::state::SYSSAVEI_PADMODE, mode);
        GameView::SetInstance(&view);
        GameView::ForgetProcess();
        GamePad::ForgetProcess();
        pad = std::make_unique<GamePad>();
        GamePad::SetInstance(pad.get());
        if (pictures) {
            sweetshop::tools::ArchiveWriter w;
            w.Add("keypad01.png", Flat(512, 256));
            w.Add("keypad02.png", Flat(512, 208));
            w.Add("battery.png", Flat(128, 64));
            auto jar =
                core::New<tovel::vanta::util::JarInflater>(sweetshop::test::Bytes(w.Build()));
            GamePad::Load(*jar);
        }
        SurfaceManager::ForgetProcess();
        SurfaceManager::Setup();
        manager->Push(form);
        manager->Execute();
        auto* canvas = tovel::vanta::ui::Canvas::GetInstance();
        canvas->SetSoftLabel(core::String(u"メニュー"), core::String(u"戻る"), core::String(u"前"),
                             core::String(u"次"));
        canvas->UpdateSoftLabel();
        tovel::vanta::ui::TextDrawing::Install();  // the game's own text layer
    }
    ~KeypadWorkload() {
        manager->RemoveAllForms();
        manager->Execute();
        SurfaceManager::ForgetProcess();
        GamePad::SetInstance(nullptr);
        GamePad::ForgetProcess();
        GameView::ForgetProcess();
        GameView::SetInstance(nullptr);
        rendertest::ResetRenderStatics();
    }

    // The draw pass's brackets are the manager's, over every surface, as the
    // form manager runs them (they also free the option pool).
    void Keypad() {
        SurfaceManager* m = SurfaceManager::GetInstance();
        m->ClearTouchComponent();
        m->AdjustSurfaceLayout();
        m->BeginTouchRegist(&g);
        pad->Draw(&g);
        m->EndTouchRegist(&g);
    }

    void Scroll() {
        SurfaceManager* m = SurfaceManager::GetInstance();
        m->ClearTouchComponent();
        m->BeginTouchRegist(&g);
        for (int32_t i = 0; i < 30; ++i)
            GameView::AddTouch(&g, GameView::ID_SLIST, 20, 20 + 8 * i, 180, 8,
                               GameView::VALUE_SELECT | i);
        O* bar = O::Create();  // a pooled option keeps its storage
        bar->args.assign({40, 30, GameView::VALUE_SELECT});
        GameView::AddTouch(&g, GameView::ID_VSCROLLBAR, 210, 20, 5, 240, GameView::VALUE_SCROLL,
                           bar);
        m->EndTouchRegist(&g);
    }

    apptest::Rig rig;
    core::HostContext::Scope scope{rig.host.get()};
    core::Ref<AppData> app;
    GameView view;
    std::unique_ptr<GamePad> pad;
    core::Ref<game::boot::FormManager> manager = core::New<game::boot::FormManager>();
    core::Ref<Screen> form = core::New<Screen>();
    Graphics g;

  private:
    static std::vector<uint8_t> Flat(int32_t w, int32_t h) {
        return host::soft::EncodePng(w, h,
                                     std::vector<uint32_t>(size_t(w) * size_t(h), 0xFF80C0E0u));
    }
};

void BM_KeypadFrame(benchmark::State& state) {
    const int32_t mode = int32_t(state.range(0));
    KeypadWorkload w(mode, state.range(1) != 0);
    for (int i = 0; i < 30; ++i) {
        w.Keypad();
        w.Scroll();
    }
    if (w.pad->GetMode() != mode)
        state.SkipWithError("the layout chose another mode");
    const int64_t before = g_allocations.load();
    for (auto _ : state)
        w.Keypad();
    state.counters["areas"] = double(w.pad->GetComponentLength());
    state.counters["allocs/frame"] =
        double(g_allocations.load() - before) / double(state.iterations());
    state.counters["target_us"] = 50;
}
BENCHMARK(BM_KeypadFrame)
    ->ArgNames({"mode", "pictures"})
    ->Args({GamePad::MODE_FULL, 1})
    ->Args({GamePad::MODE_PLAIN, 1})
    ->Args({GamePad::MODE_FULL, 0})
    ->Args({GamePad::MODE_PLAIN, 0})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ScrollRegistration30Rows(benchmark::State& state) {
    KeypadWorkload w(int32_t(state.range(0)), true);
    for (int i = 0; i < 30; ++i) {
        w.Keypad();
        w.Scroll();
    }
    const int64_t before = g_allocations.load();
    for (auto _ : state)
        w.Scroll();
    state.counters["areas"] = double(w.view.GetComponentLength());
    state.counters["allocs/frame"] =
        double(g_allocations.load() - before) / double(state.iterations());
    state.counters["target_us"] = 20;
}
BENCHMARK(BM_ScrollRegistration30Rows)
    ->ArgName("mode")
    ->Arg(GamePad::MODE_FULL)
    ->Arg(GamePad::MODE_PLAIN)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
