// The shared drawing's test screen drawn every frame at 240 x 300 on the
// headless host, rasterised by its software renderer: the shop walls, a
// window with its cream box, two more boxes, six command buttons, two
// scroll bars, twenty digit numbers and two comma numbers, three balloons,
// mini icons, money and the season, from the generated content sets.
// Reports allocations per frame after the first frames.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <ctime>

#include "framework/render/Canvas.h"
#include "framework/text/TextDrawing.h"
#include "framework/text/TextLayout.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/drawing/DrawingScene.h"

namespace {

using tovel::vanta::ui::Canvas;

void Frame(sweetshop::test::DrawingScene& scene) {
    auto* g = Canvas::GetInstance()->BeginPaint();
    scene.Draw(g);
    Canvas::GetInstance()->EndPaint();
}

void BM_DrawingScreen(benchmark::State& state) {
    rendertest::Rig rig;
    tovel::vanta::ui::TextDrawing::Install();
    tovel::vanta::ui::TextLayout::ResetForTest();
    sweetshop::test::DrawingScene scene;
    if (!scene.Load(SWEETSHOP_ASSETS_DIR)) {
        state.SkipWithError("the built content sets are missing");
        return;
    }
    for (int i = 0; i < 3; ++i)
        Frame(scene);  // textures, glyphs, the cached texts
    const int64_t before = g_allocations.load();
    int64_t frames = 0;
    for (auto _ : state) {
        Frame(scene);
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(g_allocations.load() - before) / double(frames);
    tovel::vanta::ui::TextLayout::ResetForTest();
    tovel::vanta::ui::TextDrawing::ResetForTest();
}

BENCHMARK(BM_DrawingScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
