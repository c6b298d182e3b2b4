// The headless game from the making of its application to the title's first
// frame, on the built content, over a fresh data folder each time (a first
// run: the records are made), with the boot frame's pause injected as none
// and the host's fixed clock, as the scripted game runs in CI. The target is
// under 100 ms; the ratio to it is printed. The whole program's start, beside
// /bin/true, is bench/boot_process.sh (target bench_boot_process).

#include <benchmark/benchmark.h>

#include <optional>

#include "game/boot/MyFormBase.h"
#include "tests/game/main/GameRun.h"

namespace {

using game::state::AppData;
using sweetshop::test::Assets;
using sweetshop::test::GameRun;

constexpr double kTargetMs = 100;

void BM_BootToTitle(benchmark::State& state) {
    Assets assets;
    for (auto _ : state) {
        std::optional<GameRun> run;
        run.emplace(assets, std::filesystem::path());
        if (!run->RunUntil([&] { return run->TopId() == AppData::FORMID_TITLE; })) {
            state.SkipWithError("the title did not open");
            return;
        }
        run->host->Run(1);  // the title's first frame
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    state.counters["x_target"] =
        benchmark::Counter(double(state.iterations()) * kTargetMs * 1e-3,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_BootToTitle)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
