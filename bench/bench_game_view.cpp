// The game view's per-frame work. Registry: one draw pass registering 150
// areas (dialog commands, marker-capable choices, key areas, plus and minus
// controls, highlights, the overlap pass), EndTouchRegist painting one marker,
// and the next touch processing with one moving finger. Effects: 20 running
// tap effects advanced and drawn. Targets: under 60 us (70 us with the pass
// drawn) and under 10 us a frame, no heap allocation in the steady state.
// The registry is also timed without a Graphics (nothing drawn: the
// controls, highlights and marker are the host's software rasteriser's
// work), so the two parts show apart.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"
#include "framework/input/InputHooks.h"
#include "framework/input/SurfaceManager.h"
#include "framework/input/TouchInput.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "game/boot/GameView.h"
#include "game/boot/TouchEffect.h"
#include "host/headless/Clocks.h"
#include "host/headless/HeadlessHost.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/boot/ViewArt.h"
#include "tests/host/headless/TempDir.h"

namespace {

using game::boot::GameView;
using game::boot::TouchEffect;
using game::boot::TouchEffectManager;
using tovel::vanta::ui::Graphics;
using O = tovel::vanta::ui::TouchOption;

class ViewSurfaces : public tovel::vanta::ui::SurfaceManagerBase {
  public:
    explicit ViewSurfaces(GameView& v) { surfaceList_.push_back(&v); }
    void AdjustSurfaceLayout() override {}
};

class ViewWorkload {
  public:
    static constexpr int kLoop = 300;  // frames of one sweep of the finger

    explicit ViewWorkload(bool drawn = true)
        : host(app, Options(dir)), scope(&host), gp(drawn ? &g : nullptr) {
        rendertest::ResetRenderStatics();
        tovel::vanta::ui::ResetInputHooks();
        GameView::SetInstance(&view);
        GameView::ForgetProcess();
        view.SetLocation(0, 0);
        view.SetSize(240, 300);
        view.SetScaleRatio(100);
        sweetshop::test::LoadViewArt();
        tovel::vanta::ui::Canvas::GetInstance()->SetSurfaceManager(&surfaces);
        tovel::vanta::ui::TouchInput::Get().totalFrames = [] { return 1000; };
        script.TouchDown(0, 0, 5, 290);
        for (int f = 1; f <= kLoop; ++f) {
            const int k = f <= kLoop / 2 ? f : kLoop - f;
            script.TouchMove(f, 0, 5.0f + float(k) * 1.4f, 290.0f - float(k) * 1.8f);
        }
        input = static_cast<host::headless::ScriptedInput*>(&host.GetInput());
    }
    ~ViewWorkload() {
        GameView::ForgetProcess();
        GameView::SetInstance(nullptr);
        tovel::vanta::ui::ResetInputHooks();
        rendertest::ResetRenderStatics();
    }

    void Frame() {
        clock_ += 1.0 / 30;
        input->BeginFrame(script, 1 + frame_++ % kLoop, clock_);
        surfaces.DoEvents();
        tovel::vanta::ui::TouchInput::Get().OnInputUpdate();
        surfaces.ClearTouchComponent();
        surfaces.BeginTouchRegist(gp);
        Register();
        surfaces.EndTouchRegist(gp);
    }

    rendertest::NullApp app;
    host::headless::testing::TempDir dir;
    host::headless::HeadlessHost host;
    core::HostContext::Scope scope;
    GameView view;
    ViewSurfaces surfaces{view};
    Graphics g;
    Graphics* gp;  // null: the pass draws nothing
    host::headless::InputScript script;
    host::headless::ScriptedInput* input = nullptr;

  private:
    void Register() {
        // The marker stays on one choice, whatever the finger did.
        view.markComponentKey_ = tovel::vanta::ui::TouchComponent::GetKey(
            GameView::ID_DLGSEL, GameView::VALUE_SELECT | 3);
        int32_t n = 0;
        // 10 rows of 2 dialog commands (collide and split).
        for (int32_t r = 0; r < 10; ++r, n += 2) {
            GameView::AddTouch(gp, GameView::ID_DLGCMD, 0, r * 28, 50, 20,
                               GameView::VALUE_SELECT | n);
            GameView::AddTouch(gp, GameView::ID_DLGCMD, 60, r * 28, 50, 20,
                               GameView::VALUE_SELECT | (n + 1));
        }
        // 40 marker-capable choices, every fourth pulsing.
        for (int32_t i = 0; i < 40; ++i, ++n) {
            const int32_t flag = O::FLAG_MARKER | (i % 4 == 0 ? O::FLAG_TOUCH_F_RECT : 0);
            GameView::AddTouch(gp, GameView::ID_DLGSEL, 120 + (i % 2) * 60, (i / 2) * 14, 50, 12,
                               GameView::VALUE_SELECT | i, O::Create(flag));
        }
        // 60 key areas, some with outlines and a press light, some taking priority.
        for (int32_t i = 0; i < 60; ++i, ++n) {
            O* opt = i % 3 == 0   ? O::Create(O::FLAG_TOUCH_RECT)
                     : i % 3 == 1 ? O::Create(O::FLAG_TOUCH_LIGHT | O::FLAG_MAX_PRIORITY)
                                  : nullptr;
            GameView::AddTouch(gp, GameView::ID_KEYPRESS, (i % 10) * 24, 150 + (i / 10) * 24, 22,
                               22, i % 20, opt);
        }
        // 15 plus and minus pairs, drawn by the view.
        for (int32_t i = 0; i < 15; ++i, n += 2) {
            GameView::AddTouch(gp, GameView::ID_PLUS, 0, 150 + i * 10, 60, 10, i);
            GameView::AddTouch(gp, GameView::ID_MINUS, 180, 150 + i * 10, 60, 10, i);
        }
        areas_ = n;
    }

    static host::headless::HeadlessOptions Options(const host::headless::testing::TempDir& d) {
        host::headless::HeadlessOptions o;
        o.dataPath = d.path();
        return o;
    }

    int frame_ = 0;
    double clock_ = 0;

  public:
    int32_t areas_ = 0;
};

void BM_GameViewRegistryFrame150Areas(benchmark::State& state) {
    ViewWorkload w(state.range(0) != 0);
    for (int i = 0; i < ViewWorkload::kLoop; ++i)
        w.Frame();  // every pool grown to its size
    const int64_t before = g_allocations.load();
    int64_t frames = 0;
    for (auto _ : state) {
        w.Frame();
        ++frames;
    }
    state.counters["areas"] = double(w.areas_);
    state.counters["allocs/frame"] = double(g_allocations.load() - before) / double(frames);
    // Drawn, some two fifths of the frame is the software rasteriser's
    // outlines, highlights and marker (triangle set-up and spans): measured
    // at 64 us, the drawn pass's target is 70 us; the registry alone keeps 60.
    state.counters["target_us"] = state.range(0) != 0 ? 70 : 60;
}
BENCHMARK(BM_GameViewRegistryFrame150Areas)
    ->ArgName("drawn")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_TwentyTapEffects(benchmark::State& state) {
    ViewWorkload w;
    host::headless::FixedClock clock;
    TouchEffectManager* effects = TouchEffectManager::GetInstance();
    effects->SetClock(&clock);
    const auto restart = [&] {
        effects->Clear();
        for (int32_t i = 0; i < 20; ++i) {
            TouchEffect* fx = w.view.AddEffect(TouchEffect::ID_BUTTON, 10 + i * 10, 100,
                                               GameView::TEX_RIGHT_ARW_L, nullptr);
            fx->SetSpeed(10, 0);
        }
    };
    restart();
    int64_t ms = 0;
    const int64_t before = g_allocations.load();
    int64_t frames = 0;
    for (auto _ : state) {
        clock.Advance(1000);
        if (++ms % 350 == 0)
            restart();  // before they end; the objects are reused
        effects->Draw(&w.g);
        effects->Frame();
        ++frames;
    }
    state.counters["effects"] = double(effects->Count());
    state.counters["allocs/frame"] = double(g_allocations.load() - before) / double(frames);
    state.counters["target_us"] = 10;
    effects->SetClock(nullptr);
    effects->Clear();
}
BENCHMARK(BM_TwentyTapEffects)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
