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
