// The developer menu's frame at 240 x 300 on the headless host: the rows
// made for the update, then a page of fifteen rows drawn and rasterised by
// the software renderer. And one drawing-time probe, which the shop screen
// runs eleven times a frame. Targets: under 0.2 ms a menu frame, under 30 ns
// a probe, and no heap allocation in a frame whose shown values stay (a
// value's text is made again when its number changes: the three clock rows
// once a second).

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"
#include "framework/core/Config.h"
#include "framework/render/Canvas.h"
#include "framework/text/TextDrawing.h"
#include "framework/text/TextLayout.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/debug/DebugForm.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/NoSaveStore.h"

namespace {

using game::state::AppData;
using tovel::vanta::ui::Canvas;

void BM_DeveloperMenuFrame(benchmark::State& state) {
    rendertest::Rig rig;
    tovel::vanta::ui::TextDrawing::Install();
    tovel::vanta::ui::TextLayout::ResetForTest();
    game::state::AppDataSetup setup;
    setup.store = core::New<sweetshop::test::NoSaveStore>();
    core::Ref<AppData> app = AppData::Create(setup);
    app->InitSystemSaveData();
    app->SetSaveData(AppData::NewSaveData());
    game::boot::GameView view;
    game::boot::GameView::SetInstance(&view);
    {
        auto manager = core::New<game::boot::FormManager>();
        auto menu = core::New<game::debug::DebugForm>();
        manager->Push(menu);
        manager->Execute();
        const bool draw = state.range(0) != 0;
        auto frame = [&] {
            menu->GetText();
            if (!draw)
                return;
            auto* g = Canvas::GetInstance()->BeginPaint();
            menu->Draw(g);
            Canvas::GetInstance()->EndPaint();
        };
        for (int i = 0; i < 3; ++i)
            frame();  // glyphs and textures
        const int64_t before = g_allocations.load();
        for (auto _ : state)
            frame();
        state.counters["allocs_per_frame"] =
            double(g_allocations.load() - before) / double(state.iterations());
        manager->RemoveAllForms();
        manager->Execute();
    }
    game::boot::GameView::SetInstance(nullptr);
    tovel::vanta::ui::TextLayout::ResetForTest();
    tovel::vanta::ui::TextDrawing::ResetForTest();
}
// "draw" 0 times the rows alone, without the drawing and its rasterising.
BENCHMARK(BM_DeveloperMenuFrame)
    ->ArgName("draw")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_CheckTimeProbe(benchmark::State& state) {
    game::state::WorldState& w = game::state::WorldState::Get();
    for (auto _ : state) {
        w.debugCheckCount = 1;
        for (int i = 0; i < 11; ++i)
            game::screen::GameForm::SetCheckTime();
    }
    benchmark::DoNotOptimize(w.checkTime_[10]);
    state.SetItemsProcessed(state.iterations() * 11);
}
BENCHMARK(BM_CheckTimeProbe)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
