// The game-state calls a year of shop ticks makes: the game clock, the
// arrival ratio, the month's weather, two ledger bookings, the come and sell
// counts and the real-time step on a device clock moving 50 ms per tick.
// Heap allocations during the timed years are counted.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "framework/core/JSystem.h"
#include "game/state/AppData.h"
#include "tests/game/NoSaveStore.h"

namespace {

using game::state::AppData;

using NoStore = sweetshop::test::NoSaveStore;

constexpr int32_t kTicksPerYear = 27000;
int64_t g_deviceMs = 1704499200000;

void BM_YearOfShopTicks(benchmark::State& state) {
    java::lang::JSystem::SetClockSource([] { return g_deviceMs * 1000000; });
    game::state::AppDataSetup setup;
    setup.store = core::New<NoStore>();
    core::Ref<AppData> app = AppData::Create(setup);
    app->SetSaveData(AppData::NewSaveData());
    app->serverUnixTime_ = g_deviceMs / 1000;
    app->DecideYearWeather();
    AppData& a = *app;  // as the shop screen holds it
    int64_t sum = 0;
    long allocations = 0;
    for (auto _ : state) {
        const long before = g_allocations.load(std::memory_order_relaxed);
        for (int32_t tick = 0; tick < kTicksPerYear; ++tick) {
            g_deviceMs += 50;
            a.SetSaveInt(AppData::SAVEI_TIME, tick % 86400);
            a.SetSaveInt(AppData::SAVEI_MONTH, tick / 2250);
            sum += a.GetTime() + a.GetOccurrenceRatio() + a.GetThisMonthWeather();
            a.AddThisMonthSales(120);
            a.AddThisMonthMaterialCost(40);
            a.AddThisMonthComeAmount(1);
            a.AddThisMonthSellAmount(1);
            a.RealTimeProcess();
        }
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(sum);
    }
    state.counters["allocations_per_year"] = double(allocations) / double(state.iterations());
    state.SetItemsProcessed(int64_t(state.iterations()) * kTicksPerYear);
    app = nullptr;
    java::lang::JSystem::ResetClockSource();
}
BENCHMARK(BM_YearOfShopTicks)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace
