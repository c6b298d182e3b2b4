// The bridge's cached getters as layout and drawing call them, many times a
// frame: the API level, the app width and the scale ratio for the same
// request in the same frame. Each must be a few atomic loads (the ratio one
// uncontended lock) and never allocate; heap allocations per call are counted
// by the replaced global operator new.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/platform/TovelPlugin.h"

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

}  // namespace
