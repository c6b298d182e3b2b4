// The promotion's per-frame work and its list read: the house banner drawn
// with a banner on show (no archive opened, on the headless game's software
// canvas at 240 x 300, target under 20 us), the notification manager's
// take-over with nothing delivered (under 50 ns, no heap allocation), and a
// lineup list of 100 games read (under 1 ms).

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "framework/resource/Compressor.h"
#include "framework/ui/LineupManager.h"
#include "framework/ui/NotifyManager.h"
#include "game/boot/FormManager.h"
#include "game/boot/MyFormBase.h"
#include "game/promotion/GameBanner.h"
#include "tests/game/main/GameRun.h"

namespace {

using game::promotion::GameBanner;
using game::state::AppData;
using sweetshop::test::Assets;
using sweetshop::test::GameRun;

// The drawing thread's own time: the machine is shared, and a draw cut by
// another process's turn is not the draw's cost.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Draws the banner over the title as the surface manager would (from a reset
// render state, in the strip under a 264-pixel play area), timing it; the
// draws that change the banner (every 20 s of the virtual clock) are left out.
class BannerScreen final : public game::boot::MyFormBase {
  public:
    BannerScreen() : game::boot::MyFormBase(4243) {}
    void Draw(Graphics* g) override {
        game::boot::MyFormBase::Draw(g);
        GameBanner* banner = GameBanner::GetInstance();
        banner->SetLocation(0, 264);
        banner->SetSize(240, 36);
        g->ResetRender();
        const auto* shown = GameBanner::Picture();
        const double begin = ThreadSeconds();
        banner->Draw(g);
        last = ThreadSeconds() - begin;
        // A frame that changed the banner opened the archive: not counted.
        if (GameBanner::Picture() == shown)
            ++draws;
    }
    bool CheckMainWindow() override { return true; }
    int64_t draws = 0;
    double last = 0;
};

void BM_BannerDraw(benchmark::State& state) {
    Assets assets;
    std::optional<GameRun> run;
    run.emplace(assets);
    if (!run->RunUntil([&] { return run->TopId() == AppData::FORMID_TITLE; }, 20000)) {
        state.SkipWithError("the title did not open");
        return;
    }
    auto screen = core::New<BannerScreen>();
    game::boot::FormManager::GetInstance()->Push(screen);
    run->host->Run(2);  // the first frame loads the friend banner
    if (!GameBanner::Picture()) {
        state.SkipWithError("no banner on show");
        return;
    }
    for (auto _ : state) {
        const int64_t before = screen->draws;
        for (int i = 0; i < 100 && screen->draws == before; ++i)
            run->host->Run(1);
        state.SetIterationTime(screen->last);
    }
    screen->Pop();
}
BENCHMARK(BM_BannerDraw)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime();

class Manager final : public tovel::vanta::notification::NotifyManager {};

void BM_NotifyUpdateValues(benchmark::State& state) {
    // The manager reads its stored values from the host's preferences.
    Assets assets;
    GameRun run(assets);
    run.host->Run(1);
    Manager m;
    m.UpdateValues();
    const int64_t before = g_allocations.load();
    for (auto _ : state)
        m.UpdateValues();
    state.counters["allocs/call"] =
        benchmark::Counter(double(g_allocations.load() - before) / double(state.iterations()));
}
BENCHMARK(BM_NotifyUpdateValues)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LoadLineupList100(benchmark::State& state) {
    std::string text;
    std::vector<tovel::vanta::net::GameAppli> apps;
    for (int i = 1; i <= 100; ++i) {
        if (i > 1)
            text += "\n";
        text += std::to_string(i) + "\tゲーム" + std::to_string(i) +
                "の紹介文、少し長めの説明です。@jp.example.game" + std::to_string(i) +
                "@@0@5,3&101,4" + "\tGame " + std::to_string(i) +
                " described at some length.@jp.example.game" + std::to_string(i) + "@@0@5,3&101,4";
        tovel::vanta::net::GameAppli a;
        a.Pid = i;
        apps.push_back(a);
    }
    const core::ByteArray packed = tovel::vanta::util::Compressor::Compress(core::ByteArray::CopyOf(
        reinterpret_cast<const uint8_t*>(text.data()), int32_t(text.size())));
    const core::String pattern(u"market://details?id=<0>&referrer=x");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            tovel::vanta::lineup::LineupManager::ParseLineupList(packed, pattern, 0, 101, apps));
}
BENCHMARK(BM_LoadLineupList100)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
