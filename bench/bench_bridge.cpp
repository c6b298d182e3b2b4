// The bridge's cached getters as layout and drawing call them, many times a
// frame: the API level, the app width and the scale ratio for the same
// request in the same frame. Each must be a few atomic loads (the ratio one
// uncontended lock) and never allocate; heap allocations per call are counted
// by the replaced global operator new.
//
// Below them, what the plug-in adds to every frame off the phone: the
// interstitial overlay with nothing to show, the cut-out questions of the
// surfaces and the notification manager's data poll. Repeated, so that the
// medians are printed.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/ui/Ads.h"

namespace {

using tovel::vanta::native::TovelPlugin;

// Off the phone, with every answer asked once before timing starts.
void Prepare() {
    core::Hooks::Reset();
    TovelPlugin::ResetForTest();
    TovelPlugin::GetSDK();
    TovelPlugin::GetAppWidth();
    TovelPlugin::GetScaleRatio(240, 240);
}

template <class F>
void Run(benchmark::State& state, F&& call) {
    Prepare();
    const int64_t before = g_allocations.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(call());
    state.counters["allocs/call"] =
        benchmark::Counter(double(g_allocations.load() - before) / double(state.iterations()));
}

void BM_GetSDK(benchmark::State& state) {
    Run(state, [] { return TovelPlugin::GetSDK(); });
}
BENCHMARK(BM_GetSDK);

void BM_GetAppWidth(benchmark::State& state) {
    Run(state, [] { return TovelPlugin::GetAppWidth(); });
}
BENCHMARK(BM_GetAppWidth);

void BM_GetScaleRatioSameFrame(benchmark::State& state) {
    Run(state, [] { return TovelPlugin::GetScaleRatio(240, 240); });
}
BENCHMARK(BM_GetScaleRatioSameFrame);

void BM_DrawLoadingWithNeitherFlag(benchmark::State& state) {
    using tovel::vanta::native::InterstitialAd;
    // Neither the countdown nor the loading box: nothing of g is touched.
    Run(state, [] {
        InterstitialAd::DrawLoading(nullptr);
        return 0;
    });
}
BENCHMARK(BM_DrawLoadingWithNeitherFlag)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GetSafeAreaOffThePhone(benchmark::State& state) {
    Run(state, [] { return TovelPlugin::GetSafeArea(false).IsNull(); });
}
BENCHMARK(BM_GetSafeAreaOffThePhone)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GetSensorHousingOffThePhone(benchmark::State& state) {
    Run(state, [] { return TovelPlugin::GetSensorHousing(); });
}
BENCHMARK(BM_GetSensorHousingOffThePhone)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GetNotificationDataOffThePhone(benchmark::State& state) {
    Run(state, [] { return TovelPlugin::GetNotificationData().size(); });
}
BENCHMARK(BM_GetNotificationDataOffThePhone)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
