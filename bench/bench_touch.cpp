// One frame of a busy screen: registering 300 touch areas on three surfaces
// in a draw pass, then the touch frame step with one moving finger (and the
// conversion of its touch). Target: under 50 us a frame.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "tests/framework/input/TouchWorkload.h"

namespace {

void BM_TouchFrame300Areas(benchmark::State& state) {
    touchtest::TouchWorkload w;
    for (int i = 0; i < touchtest::TouchWorkload::kLoop; ++i)
        w.Frame();
    for (auto _ : state)
        w.Frame();
    state.counters["events/frame"] =
        benchmark::Counter(double(w.Events()), benchmark::Counter::kAvgIterations);
    state.counters["target_us"] = 50;
}
BENCHMARK(BM_TouchFrame300Areas)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
