// The form manager's own cost per frame: the frame step and the draw step
// over a stack of forms that do nothing themselves, drawn through a surface
// that only calls back into the manager.

#include <benchmark/benchmark.h>

#include "framework/app/FormBase.h"
#include "framework/app/FormHooks.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/Graph.h"

namespace {

using tovel::vanta::form::FormBase;
using tovel::vanta::form::FormHooks;
using tovel::vanta::form::FormManagerBase;

class PaintingHooks : public FormHooks {
  public:
    bool HasSurfaceManager() override { return true; }
    tovel::vanta::ui::Graphics* BeginPaint() override {
        return reinterpret_cast<tovel::vanta::ui::Graphics*>(&canvas);
    }
    void DrawSurfaces() override { manager->Draw(BeginPaint()); }
    FormManagerBase* manager = nullptr;
    int canvas = 0;
};

class Popup : public FormBase {
  public:
    Popup() : FormBase(2) {}
    bool CheckMainWindow() override { return false; }
};

// range(0): forms on the stack; range(1): 1 when all are main windows (all
// drawn every frame), 0 for one main window under pop-ups.
void BM_FormFrame(benchmark::State& state) {
    PaintingHooks hooks;
    FormHooks::Install(&hooks);
    {
        FormManagerBase manager;
        hooks.manager = &manager;
        manager.SetTargetFps(30);
        manager.ChangeCurrentForm(core::New<FormBase>(1));
        for (int64_t i = 1; i < state.range(0); ++i) {
            if (state.range(1))
                manager.Push(core::New<FormBase>(1));
            else
                manager.Push(core::New<Popup>());
        }
        for (int i = 0; i < 3; ++i) {  // every form initialised, the first full redraw done
            manager.Execute();
            manager.OnDraw();
        }
        for (auto _ : state) {
            manager.Execute();
            manager.OnDraw();
        }
        state.counters["forms"] = double(manager.GetFormsNum());
    }
    FormHooks::Install(nullptr);
}
BENCHMARK(BM_FormFrame)->Args({1, 1})->Args({10, 1})->Args({10, 0})->Unit(benchmark::kMicrosecond);

void BM_Easing(benchmark::State& state) {
    int32_t frame = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tovel::vanta::graph::Graph::Easing(0, 240, 30, frame, 100));
        frame = (frame + 1) % 32;
    }
}
BENCHMARK(BM_Easing);

}  // namespace
