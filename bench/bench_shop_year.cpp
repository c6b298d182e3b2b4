// One game year of the shop screen's clock step with its hourly schedule,
// from a new game: about 29,000 steps over a quiet shop floor (the real
// rules with an empty pool), with the windows the schedule opens closed on
// the form manager as soon as they open. Target: under 20 ms a year on one
// core ("ratio_to_target" is the median over 20 ms, below 1 meets it), and
// no heap allocation in the steady state: the steps within an hour that
// open no window ("allocations_within_hours"); the steps that change the
// hour run its schedule, whose windows and pop-ups allocate, as the rules'
// talks do.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"
#include "bench/ShopRig.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

#include "framework/core/HostContext.h"
#include "framework/core/JSystem.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "host/headless/HeadlessHost.h"
#include "tests/game/NoSaveStore.h"
#include "tests/game/soak/SoakRun.h"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>

namespace {

using game::screen::GameForm;
using game::state::AppData;
using sweetshop::bench::CloseWindows;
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

    game::state::AppDataSetup setup;
    setup.store = core::New<NoStore>();
    core::Ref<AppData> app = AppData::Create(setup);
    app->InitSystemSaveData();
    CloseWindows windows;
    {
        auto screen = core::New<GameForm>();
        screen->SeedRandom(1);
        // The rules' talks open on the shop screen, and are closed too.
        app->frmGame_ = screen;
        long quietAllocations = 0, quietSteps = 0, steps = 0;
        for (auto _ : state) {
            state.PauseTiming();
            game::state::WorldState::Reset();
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
                if (!windows.AnyOpen() && app->GetTime() / 3600 == hour) {
                    quietAllocations += g_allocations.load(std::memory_order_relaxed) - before;
                    ++quietSteps;
                }
                windows.CloseOpened();
            }
        }
        state.counters["steps_per_year"] = double(steps) / double(state.iterations());
        state.counters["allocations_within_hours"] = double(quietAllocations);
        state.counters["steps_within_hours"] = double(quietSteps) / double(state.iterations());
    }
    app->frmGame_ = nullptr;
    game::state::WorldState::Reset();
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

// What a year of a game run tells, passed from the process that ran it.
struct YearFigures {
    double frameSeconds = 0, updateSeconds = 0, drawSeconds = 0, heapBytes = 0;
    int64_t ticks = 0, quietTicks = 0, quietAllocations = 0, problems = 0;
};

// Game runs one after another in this process (each ends the game's
// session, so the next starts as the first did): `years` years from the
// title's new game, the last `rasterised` of them rasterised every frame;
// empty when the run did not reach the shop screen.
std::vector<YearFigures> YearsOfAGame(int years, int rasterised) {
    std::vector<YearFigures> out;
    sweetshop::test::Assets assets;
    sweetshop::test::soak::SoakOptions o;
    o.seed = 1;
    o.months = 12;
    o.hourlyFrames = false;
    o.allocations = [] { return g_allocations.load(std::memory_order_relaxed); };
    // A shorter year for profiling: SWEETSHOP_YEAR_TICKS caps each year's frames.
    if (const char* ticks = std::getenv("SWEETSHOP_YEAR_TICKS"))
        o.tickLimit = std::atoll(ticks);
    sweetshop::test::soak::SoakRun run(assets, o);
    if (!run.NewGame())
        return out;
    for (int y = 0; y < years; ++y) {
        run.Options().rasterEveryFrame = y >= years - rasterised;
        const auto r = run.Run();
        YearFigures f{
            r.frameSeconds, r.updateSeconds, r.drawSeconds,      double(mallinfo2().uordblks),
            r.ticks,        r.quietTicks,    r.quietAllocations, int64_t(r.problems.size())};
        for (const auto& p : r.problems)
            std::fprintf(stderr, "  %s\n", p.c_str());
        out.push_back(f);
    }
    return out;
}

// Ten game years from the title's new game on the headless host, with the
// soak's random input and its windows' policy, one tick a frame, the draw
// pass run every frame into the host without rasterising (the soak test's
// hourly rasterised frames are left out: a year times the draw pass, not
// the renderer). Targets: the first year under 1 s on one core
// ("year1_of_target" below 1 meets it; "ticks_per_s", "update_share" and
// "draw_share" show where it goes; "camera_and_host_share" holds the shop
// scene's drawing, which the host's camera pass runs), no heap allocation on
// the quiet ticks of a business hour (the shop on top, no window, no input:
// "allocs_per_quiet_tick"), and the tenth year within 10 % of the first in
// time and in heap in use ("year10_over_year1_time" and "_heap" at most
// 1.10). The machine's speed drifts by up to twice over a minute, so the
// ten years are played three times, in games of their own, and a year's
// time is the median of its three. Then a first year rasterised every frame
// at 240 x 300.
void BM_ShopYearsFromTheTitle(benchmark::State& state) {
    constexpr int kGames = 3, kYears = 10;
    for (auto _ : state) {
        std::vector<std::vector<YearFigures>> games;
        for (int i = 0; i < kGames; ++i)
            games.push_back(YearsOfAGame(kYears, 0));
        const std::vector<YearFigures> raster = YearsOfAGame(1, 1);
        for (const auto& g : games)
            if (g.size() != size_t(kYears)) {
                state.SkipWithError("a game run did not reach the shop screen or died");
                return;
            }
        if (raster.size() != 1) {
            state.SkipWithError("the rasterised run did not reach the shop screen or died");
            return;
        }
        auto median = [&](int year) {
            std::array<double, kGames> t{};
            for (int i = 0; i < kGames; ++i)
                t[size_t(i)] = games[size_t(i)][size_t(year)].frameSeconds;
            std::sort(t.begin(), t.end());
            return t[kGames / 2];
        };
        const std::vector<YearFigures>& years = games.front();
        for (int y = 0; y < kYears; ++y)
            std::fprintf(
                stderr, "year %d: %.2f s (median; %.2f, %.2f, %.2f), %lld ticks, heap %.1f MB\n",
                y + 1, median(y), games[0][size_t(y)].frameSeconds,
                games[1][size_t(y)].frameSeconds, games[2][size_t(y)].frameSeconds,
                static_cast<long long>(years[size_t(y)].ticks), years[size_t(y)].heapBytes / 1e6);
        const YearFigures& first = years.front();
        const YearFigures& tenth = years.back();
        const double year1 = median(0), year10 = median(kYears - 1);
        int64_t problems = raster[0].problems;
        for (const auto& g : games)
            for (const auto& y : g)
                problems += y.problems;
        state.counters["year1_s"] = year1;
        state.counters["year1_of_target"] = year1 / 1.0;
        state.counters["ticks_per_year"] = double(first.ticks);
        state.counters["ticks_per_s"] = double(first.ticks) / year1;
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
        state.counters["year10_s"] = year10;
        state.counters["year10_over_year1_time"] = year10 / year1;
        state.counters["year10_over_year1_heap"] = tenth.heapBytes / first.heapBytes;
        state.counters["rasterised_year_s"] = raster[0].frameSeconds;
        state.counters["problems"] = double(problems);
    }
}
BENCHMARK(BM_ShopYearsFromTheTitle)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The first year from the title's new game recorded (the draw pass into the
// host, nothing rasterised) and rasterised every frame at 240 x 300, side by
// side in one run: the renderer's share of a year is their difference.
void BM_RasterisedBesideRecordedYear(benchmark::State& state) {
    for (auto _ : state) {
        const std::vector<YearFigures> recorded = YearsOfAGame(1, 0);
        const std::vector<YearFigures> raster = YearsOfAGame(1, 1);
        if (recorded.size() != 1 || raster.size() != 1) {
            state.SkipWithError("a game run did not reach the shop screen or died");
            return;
        }
        auto perQuietTick = [](const YearFigures& f) {
            return f.quietTicks ? double(f.quietAllocations) / double(f.quietTicks) : 0.0;
        };
        std::fprintf(stderr,
                     "first year: recorded %.2f s, rasterised %.2f s (%.1f times); allocations "
                     "a quiet tick %.3f recorded, %.3f rasterised\n",
                     recorded[0].frameSeconds, raster[0].frameSeconds,
                     raster[0].frameSeconds / recorded[0].frameSeconds, perQuietTick(recorded[0]),
                     perQuietTick(raster[0]));
        state.counters["recorded_year_s"] = recorded[0].frameSeconds;
        state.counters["rasterised_year_s"] = raster[0].frameSeconds;
        state.counters["rasterised/recorded"] = raster[0].frameSeconds / recorded[0].frameSeconds;
        state.counters["rasterised_allocs_per_quiet_tick"] = perQuietTick(raster[0]);
    }
}
BENCHMARK(BM_RasterisedBesideRecordedYear)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
