// One game year of the shop screen's clock step with its hourly schedule,
// from a new game: about 29,000 steps over a quiet shop floor (the neutral
// floor rules), with the windows the schedule opens dropped instead of
// pushed. Target: under 20 ms a year on one core ("ratio_to_target" is the
// median over 20 ms, below 1 meets it), and no heap allocation in the steady
// state: the steps within an hour ("allocations_within_hours"); the steps
// that change the hour run its schedule, whose windows and pop-ups allocate.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"
#include "bench/ShopRig.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "framework/core/HostContext.h"
#include "framework/core/JSystem.h"
#include "game/screen/GameForm.h"
#include "game/screen/ScreenWindows.h"
#include "game/state/AppData.h"
#include "host/headless/HeadlessHost.h"
#include "tests/game/NoSaveStore.h"
#include "tests/game/soak/SoakRun.h"

#include <malloc.h>

#include <cstdio>

namespace {

using game::main::AppData;
using game::main::GameForm;
using sweetshop::bench::DropWindows;
using sweetshop::bench::Idle;

using NoStore = sweetshop::test::NoSaveStore;

void BM_ShopClockYear(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "bench_shop_year";
    std::filesystem::create_directories(dir);
    Idle idle;
    host::headless::HeadlessOptions options;
    options.dataPath = dir.string();
    host::headless::HeadlessHost host(idle, options);
    core::HostContext::Scope scope(&host);

    game::main::AppDataSetup setup;
    setup.store = core::New<NoStore>();
    core::Ref<AppData> app = AppData::Create(setup);
    app->InitSystemSaveData();
    DropWindows windows;
    game::main::ScreenWindows::Install(&windows);
    {
        auto screen = core::New<GameForm>();
        screen->SeedRandom(1);
        long quietAllocations = 0, quietSteps = 0, steps = 0;
        for (auto _ : state) {
            state.PauseTiming();
            game::main::WorldState::Reset();
            app->NewGame(core::String(u"ベンチ"));
            state.ResumeTiming();
            // A year: twelve months on, back at the new game's time of day.
            auto months = [&] {
                return app->GetSaveInt(AppData::SAVEI_YEAR) * 12 +
                       app->GetSaveInt(AppData::SAVEI_MONTH);
            };
            const int32_t first = months(), time = app->GetTime();
            while (months() - first < 12 || app->GetTime() < time) {
                const long before = g_allocations.load(std::memory_order_relaxed);
                const int32_t hour = app->GetTime() / 3600;
                screen->ProgressTime(0, 0);
                ++steps;
                if (app->GetTime() / 3600 == hour) {
                    quietAllocations += g_allocations.load(std::memory_order_relaxed) - before;
                    ++quietSteps;
                }
            }
        }
        state.counters["steps_per_year"] = double(steps) / double(state.iterations());
        state.counters["allocations_within_hours"] = double(quietAllocations);
        state.counters["steps_within_hours"] = double(quietSteps) / double(state.iterations());
    }
    game::main::ScreenWindows::Install(nullptr);
    game::main::WorldState::Reset();
    app = nullptr;
}
BENCHMARK(BM_ShopClockYear)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(false)
    ->ComputeStatistics("ratio_to_target", [](const std::vector<double>& v) {
        std::vector<double> s = v;
        std::sort(s.begin(), s.end());
        return s[s.size() / 2] / 20.0;  // median milliseconds over the 20 ms target
    });

}  // namespace

// Ten game years from the title's new game on the headless host, with the
// soak's random input and its windows' policy, one tick a frame, the draw
// pass run every frame into the host without rasterising (the soak test's
// hourly rasterised frames are left out: a year times the draw pass, not
// the renderer); then an eleventh year rasterised every frame at 240 x 300.
// Targets: the first year under 1 s on one core ("year1_of_target" below 1
// meets it; "ticks_per_s", "update_share" and "draw_share" show where it
// goes; "camera_and_host_share" holds the shop scene's drawing, which the
// host's camera pass runs), no heap allocation on the quiet ticks of a
// business hour (the shop on top, no window, no input:
// "allocs_per_quiet_tick"), and the tenth year within 10 % of the first in
// time and in heap in use ("year10_over_year1_time" and "_heap" at most
// 1.10). Run it alone (--benchmark_filter=BM_ShopYears): it is one game run
// of its process.
void BM_ShopYearsFromTheTitle(benchmark::State& state) {
    using sweetshop::test::soak::SoakResult;
    for (auto _ : state) {
        sweetshop::test::Assets assets;
        sweetshop::test::soak::SoakOptions o;
        o.seed = 1;
        o.months = 12;
        o.hourlyFrames = false;
        o.allocations = [] { return g_allocations.load(std::memory_order_relaxed); };
        sweetshop::test::soak::SoakRun run(assets, o);
        if (!run.NewGame()) {
            state.SkipWithError("the new game did not reach the shop screen");
            return;
        }
        std::vector<SoakResult> years;
        std::vector<double> heap;
        for (int y = 0; y < 10; ++y) {
            years.push_back(run.Run());
            heap.push_back(double(mallinfo2().uordblks));
            std::fprintf(stderr, "year %d: %.2f s, %lld ticks, heap %.1f MB\n", y + 1,
                         years.back().frameSeconds, static_cast<long long>(years.back().ticks),
                         heap.back() / 1e6);
            for (const auto& p : years.back().problems)
                std::fprintf(stderr, "  %s\n", p.c_str());
        }
        run.Options().rasterEveryFrame = true;
        const SoakResult raster = run.Run();
        const SoakResult& first = years.front();
        const SoakResult& tenth = years.back();
        int64_t problems = 0;
        for (const auto& y : years)
            problems += int64_t(y.problems.size());
        state.counters["year1_s"] = first.frameSeconds;
        state.counters["year1_of_target"] = first.frameSeconds / 1.0;
        state.counters["ticks_per_year"] = double(first.ticks);
        state.counters["ticks_per_s"] = double(first.ticks) / first.frameSeconds;
        state.counters["update_share"] = first.updateSeconds / first.frameSeconds;
        state.counters["draw_share"] = first.drawSeconds / first.frameSeconds;
        // The rest of a frame is the host's: its cameras' pass, where the shop
        // scene is drawn into its offscreen (RenderGameScreen) and recorded,
        // the frame routines and the input.
        state.counters["camera_and_host_share"] =
            1 - (first.updateSeconds + first.drawSeconds) / first.frameSeconds;
        state.counters["quiet_ticks"] = double(first.quietTicks);
        state.counters["allocs_per_quiet_tick"] =
            first.quietTicks ? double(first.quietAllocations) / double(first.quietTicks) : 0;
        state.counters["year10_s"] = tenth.frameSeconds;
        state.counters["year10_over_year1_time"] = tenth.frameSeconds / first.frameSeconds;
        state.counters["year10_over_year1_heap"] = heap[9] / heap[0];
        state.counters["rasterised_year_s"] = raster.frameSeconds;
        state.counters["problems"] = double(problems + int64_t(raster.problems.size()));
    }
}
BENCHMARK(BM_ShopYearsFromTheTitle)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
