// The spinning lottery slot drawn through a painter that rasterises
// nothing (ten reel cells with their names, the rank, the buttons and the
// glow, over the project's sprite sets), and the stop prediction alone.
// Targets: under 0.2 ms a frame with no heap allocation after warm-up, and
// the prediction under 10 us.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <filesystem>

#include "framework/core/Config.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/ResourceManager.h"
#include "framework/text/TextDrawing.h"
#include "framework/text/TextLayout.h"
#include "game/state/AppData.h"
#include "game/state/Painter.h"
#include "game/windows/SubForm.h"
#include "game/windows/manage/Lottery.h"
#include "tests/SourceTree.h"
#include "tools/content/ContentBuild.h"

namespace {

using game::state::AppData;
using game::windows::SubForm;
namespace am = game::windows::manage;

// Every call lands here and draws nothing.
class NullPainter final : public game::state::Painter {
  public:
    bool CheckLocalMatrix() override { return false; }
    void PushTranslation(float, float) override {}
    void PopMatrix() override {}
    // x and y are outputs, so they must be written even here; a caller would otherwise carry on
    // with whatever its variables held.
    void BeginLocalCoordination(float& x, float& y) override { x = y = 0; }
    void BeginLocalCoordinationAt(float, float) override {}
    void EndLocalCoordination() override {}
    int32_t GetRenderModeOperator() override { return OP_REPL; }
    int32_t GetRenderModeSrcRatio() override { return 255; }
    void PushRenderMode(int32_t, int32_t, int32_t) override {}
    void PopRenderMode() override {}
    void PushBlendMode(int32_t, int32_t) override {}
    void PopBlendMode() override {}
    // The colour is kept so that GetColor returns the last one set, and drawing code that saves
    // and restores it gets its own value back.
    void SetColor(int32_t argb) override { color_ = argb; }
    int32_t GetColor() override { return color_; }
    void FillRect(float, float, float, float) override { ++calls; }
    void DrawRect(float, float, float, float) override { ++calls; }
    void DrawLine(float, float, float, float, float) override { ++calls; }
    void SetFlipMode(int32_t) override {}
    void DrawImage(tovel::vanta::ui::SebImage*, float, float, int32_t, int32_t, int32_t,
                   int32_t) override {
        ++calls;
    }
    void DrawScaledImage(tovel::vanta::ui::SebImage*, float, float, float, float, int32_t, int32_t,
                         int32_t, int32_t) override {
        ++calls;
    }
    void SetDepth(float) override {}
    void DrawString(const core::String&, float, float, int32_t) override { ++calls; }
    // Six units per element of Length(), whatever font size is set: a string of length 5 measures
    // 30. Layout therefore needs no font and gives the same widths on each run.
    int32_t StringWidth(const core::String& s) override { return 6 * s.Length(); }
    int32_t FontHeight() override { return size_; }
    int32_t FontSize() override { return size_; }
    void SetFontSize(int32_t size) override { size_ = size; }
    void DrawTextBox(const core::String&, float, float, float, float, int32_t, int32_t,
                     int32_t) override {
        ++calls;
    }
    void DrawBalloon(tovel::vanta::ui::Balloon&, float, float) override {}
    void PushClip(float, float, float, float) override {}
    void PopClip() override {}
    // Points into the painter itself, so it is valid only as long as the painter. PushClip and
    // PopClip leave the array alone, so the clip stays at its initial values.
    const int32_t* GetClip() override { return clip_; }
    float GetScale() const override { return 100; }
    int32_t GetOriginX() const override { return 0; }
    int32_t GetOriginY() const override { return 0; }
    void PushOrigin(float, float) override {}
    void PopOrigin() override {}
    tovel::vanta::ui::Graphics* GetGraphics() override { return nullptr; }

    // Raised by the rectangle, line, image, string and text box calls; balloons and state changes
    // leave it as it is.
    int64_t calls = 0;

  private:
    int32_t color_ = 0, size_ = 12;
    int32_t clip_[4] = {0, 0, 240, 300};
};

core::Ref<tovel::vanta::ui::ResourceManager> Set(const char* folder, const char* output) {
    const auto root = sweetshop::SourceTree() / "content" / folder;
    // Plain auto takes a copy, so the bytes do not depend on how long the result of BuildSet
    // lives.
    const auto bytes = sweetshop::tools::BuildSet(root).at(output);
    auto set = core::New<tovel::vanta::ui::ResourceManager>();
    set->Load(core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())), 3);
    return set;
}

// Holds one slot brought to a steady spin. It works through shared state (the AppData context and
// SubForm::Shared), so two must not be alive at once.
class SlotWorkload {
  public:
    SlotWorkload() {
        tovel::vanta::ui::TextLayout::ResetForTest();
        tovel::vanta::ui::TextDrawing::Install();
        tovel::vanta::util::JarInflater::InstallHooks();
        app = AppData::Create({});
        app->InitSystemSaveData();
        app->SetSaveData(AppData::NewSaveData());
        auto& c = AppData::Context();
        c.resCom_ = Set("com", "com.dat");
        c.resEffect_ = Set("effect", "effect.dat");
        window = core::New<SubForm>(SubForm::TYPE_GATYA);
        SubForm::Shared().manage.gatyaMode_ = am::GATYA_MODE_SP;
        am::InitGatyaSlot(*window);
        // Credits the cost of one play to the new save before the slot is started.
        app->AddRecyclePoint(am::SP_PLAY_COST);
        am::StartGatyaSlot(*window);
        // Set after StartGatyaSlot, so nothing the start does to these flags can undo it.
        window->Manage().slotRankUp_[2] = true;
        // Up to full speed, the state the benchmark draws.
        for (int i = 0; i < 80; ++i)
            am::UpdateGatya(*window);
    }
    // The context outlives this object, so its sets are dropped here and the next run loads its
    // own. The window is released before the app it was created under.
    ~SlotWorkload() {
        auto& c = AppData::Context();
        c.resCom_ = nullptr;
        c.resEffect_ = nullptr;
        window = nullptr;
        app = nullptr;
    }
    // Steps first, then draws the stepped state; both are part of the measured time.
    void Frame() {
        am::UpdateGatya(*window);
        const game::state::Paint g(painter);
        am::DrawGatya(*window, g);
    }

    core::Ref<AppData> app;
    core::Ref<SubForm> window;
    NullPainter painter;
};

void BM_SpinningSlotFrame(benchmark::State& state) {
    SlotWorkload work;
    // First-use allocations fall into these 50 frames, before the counter is read.
    for (int i = 0; i < 50; ++i)
        work.Frame();
    const int64_t before = g_allocations.load(std::memory_order_relaxed);
    int64_t frames = 0;
    for (auto _ : state) {
        work.Frame();
        ++frames;
    }
    const int64_t allocations = g_allocations.load(std::memory_order_relaxed) - before;
    // With no timed frame the divisor is 1, which avoids dividing by zero.
    state.counters["allocations_per_frame"] = double(allocations) / double(frames ? frames : 1);
    // The painter also counted the 50 warm-up frames, so they join the divisor: 1000 timed frames
    // divide by 1050. The constructor only updates and adds no calls.
    state.counters["draw_calls_per_frame"] = double(work.painter.calls) / double(frames + 50);
    state.counters["target_us"] = 200;
}
BENCHMARK(BM_SpinningSlotFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_StopPrediction(benchmark::State& state) {
    int32_t type = 0, scroll = 0;
    for (auto _ : state) {
        // The slowest deceleration from full speed is the longest simulation.
        const am::SlotRest rest = am::PredictSlotRest(10.0, scroll, type == 0 ? 3 : type);
        // The result is otherwise unused, and the compiler could drop the call.
        benchmark::DoNotOptimize(rest);
        // Runs through 0 to 19, with 0 replaced by 3 above, so 3 comes up twice in each 20.
        type = (type + 1) % 20;
        // 37 and 600 share no factor, so all 600 offsets come up before one repeats: 0, 37, up to
        // 592, then 629 wraps to 29.
        scroll = (scroll + 37) % 600;
    }
    state.counters["target_us"] = 10;
}
BENCHMARK(BM_StopPrediction)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace
