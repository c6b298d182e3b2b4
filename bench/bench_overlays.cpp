// The two communicating overlays drawn over a screen while it waits, as the
// windows draw them every frame: the shared overlay and the request form's
// indicator, on the headless game at its title over the built content. Each
// iteration is one frame that drew them, its time the overlays' own; the
// shared overlay's 50 ms pause moves only the virtual clock. The target is
// under 0.1 ms a frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "game/boot/FormManager.h"
#include "game/boot/HttpForm.h"
#include "game/boot/MyFormBase.h"
#include "tests/game/main/GameRun.h"

namespace {

using game::state::AppData;
using sweetshop::test::Assets;
using sweetshop::test::GameRun;

class WaitingScreen final : public game::boot::MyFormBase {
  public:
    WaitingScreen() : game::boot::MyFormBase(4242) {}
    void Draw(Graphics* g) override {
        game::boot::MyFormBase::Draw(g);
        const auto begin = std::chrono::steady_clock::now();
        game::boot::ConnectForm::DrawConnect(g);
        game::boot::HttpForm::DrawConnect(g);
        last = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        ++draws;
    }
    bool CheckMainWindow() override { return true; }
    int64_t draws = 0;
    double last = 0;
};

void BM_OverlayFrame(benchmark::State& state) {
    Assets assets;
    std::optional<GameRun> run;
    run.emplace(assets);
    if (!run->RunUntil([&] { return run->TopId() == AppData::FORMID_TITLE; }, 20000)) {
        state.SkipWithError("the title did not open");
        return;
    }
    auto screen = core::New<WaitingScreen>();
    game::boot::FormManager::GetInstance()->Push(screen);
    run->host->Run(2);  // the overlays' first frame makes what they keep
    for (auto _ : state) {
        const int64_t before = screen->draws;
        for (int i = 0; i < 100 && screen->draws == before; ++i)
            run->host->Run(1);
        state.SetIterationTime(screen->last);
    }
    screen->Pop();
}

BENCHMARK(BM_OverlayFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime();

}  // namespace
