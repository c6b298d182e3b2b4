// One game year of the shop screen's frames at double speed on the headless
// host with its virtual clock: the frame update with its two ticks each
// (about 15,000 frames, 29,000 ticks), from a new game over the real rules
// with an empty pool (this new game makes no persons), every window the
// screen opens closed on the form manager as if answered at once.
// The draw pass is not timed here (the scene renderer has its own
// benchmark). Target: under 3 s a year on one core ("ratio_to_target" is
// the median over 3,000 ms, below 1 meets it), and no heap allocation in
// the frames that open no window and do not change the hour
// ("allocations_in_quiet_frames").

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"
#include "bench/ShopRig.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "framework/core/HostContext.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "host/headless/HeadlessHost.h"
#include "tests/game/NoSaveStore.h"

namespace {

using game::screen::GameForm;
using game::state::AppData;
using sweetshop::bench::CloseWindows;
using sweetshop::bench::Idle;

void BM_ShopYearOfFrames(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "bench_shop_tick";
    std::filesystem::create_directories(dir);
    Idle idle;
    host::headless::HeadlessOptions options;
    options.dataPath = dir.string();
    host::headless::HeadlessHost host(idle, options);
    core::HostContext::Scope scope(&host);

    game::state::AppDataSetup setup;
    setup.store = core::New<sweetshop::test::NoSaveStore>();
    core::Ref<AppData> app = AppData::Create(setup);
    app->InitSystemSaveData();
    CloseWindows windows;
    {
        auto screen = core::New<GameForm>();
        screen->SeedRandom(1);
        // The rules' talks open on the shop screen, and are closed too.
        app->frmGame_ = screen;
        long quietAllocations = 0, quietFrames = 0, frames = 0;
        for (auto _ : state) {
            state.PauseTiming();
            game::state::WorldState::Reset();
            app->NewGame(core::String(u"ベンチ"));
            app->serverUnixTime_ = AppData::GetNowTime();
            app->SetTodayWeek();
            app->CheckLoginBonus();
            app->SetSaveInt(AppData::SAVEI_GAME_SPEED, 1);
            game::state::WorldState::Get().showWeeklyBonus_ = true;
            state.ResumeTiming();
            auto months = [&] {
                return app->GetSaveInt(AppData::SAVEI_YEAR) * 12 +
                       app->GetSaveInt(AppData::SAVEI_MONTH);
            };
            const int32_t first = months(), time = app->GetTime();
            while ((months() - first < 12 || app->GetTime() < time) && frames < 10000000) {
                const long before = g_allocations.load(std::memory_order_relaxed);
                const int32_t hour = app->GetTime() / 3600;
                screen->Update();
                ++frames;
                if (!windows.AnyOpen() && app->GetTime() / 3600 == hour) {
                    quietAllocations += g_allocations.load(std::memory_order_relaxed) - before;
                    ++quietFrames;
                }
                windows.CloseOpened();
            }
        }
        state.counters["frames_per_year"] = double(frames) / double(state.iterations());
        state.counters["allocations_in_quiet_frames"] = double(quietAllocations);
        state.counters["quiet_frames"] = double(quietFrames) / double(state.iterations());
    }
    app->frmGame_ = nullptr;
    game::state::WorldState::Reset();
    app = nullptr;
}
BENCHMARK(BM_ShopYearOfFrames)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(false)
    ->ComputeStatistics("ratio_to_target", [](const std::vector<double>& v) {
        std::vector<double> s = v;
        std::sort(s.begin(), s.end());
        return s[s.size() / 2] / 3000.0;  // median milliseconds over the 3 s target
    });

}  // namespace
