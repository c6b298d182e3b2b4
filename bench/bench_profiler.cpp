// The sample profiler's hot path and its once-a-second step, and the input
// replay's per-frame push and pop.
//
// Targets: a BeginSample/EndSample pair under 2 ns with sampling off and
// under 150 ns on (no heap allocation once the records exist); SecondUpdate
// over 200 records under 100 us; Push and Pop allocate nothing per frame.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/CountingAllocator.h"
#include "framework/core/String.h"
#include "framework/debug/ActionReplay.h"
#include "framework/debug/Profiler.h"

namespace {

using tovel::vanta::ui::ActionReplay;
using tovel::vanta::util::Profiler;

int64_t ticks = 0;
int64_t Tick() {
    return ticks += 7;
}

void PairOff(benchmark::State& state) {
    Profiler::ResetAll();
    const core::String name(u"DrawImage");
    for (auto _ : state) {
        auto c = Profiler::BeginSample(name);
        benchmark::DoNotOptimize(c.Enabled);
    }
}
BENCHMARK(PairOff);

void PairOn(benchmark::State& state) {
    Profiler::ResetAll();
    Profiler::SetTickSource(&Tick);
    Profiler::Enabled(true);
    const core::String outer(u"OnDraw"), inner(u"DrawImage");
    auto o = Profiler::BeginSample(outer);
    { auto warm = Profiler::BeginSample(inner); }
    const int64_t before = g_allocations.load();
    for (auto _ : state) {
        auto c = Profiler::BeginSample(inner);
        benchmark::DoNotOptimize(c.Enabled);
    }
    state.counters["allocations"] = double(g_allocations.load() - before);
    o.Dispose();
    Profiler::ResetAll();
}
BENCHMARK(PairOn);

void SecondUpdate200(benchmark::State& state) {
    Profiler::ResetAll();
    Profiler::SetTickSource(&Tick);
    Profiler::Enabled(true);
    std::vector<core::String> names;
    for (int i = 0; i < 20; ++i)
        names.push_back(core::String::FromUtf8("Form" + std::to_string(i)));
    std::vector<core::String> children;
    for (int i = 0; i < 9; ++i)
        children.push_back(core::String::FromUtf8("Child" + std::to_string(i)));
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& n : names) {  // 20 parents with 9 children: 200 records
            auto p = Profiler::BeginSample(n);
            for (const auto& c : children)
                auto s = Profiler::BeginSample(c);
        }
        Profiler::FrameUpdate();
        state.ResumeTiming();
        Profiler::SecondUpdate();
        benchmark::DoNotOptimize(Profiler::Logs().size());
    }
    Profiler::ResetAll();
}
BENCHMARK(SecondUpdate200)->Unit(benchmark::kMicrosecond);

void ReplayPushPop(benchmark::State& state) {
    // An old-format file: frames only, so no save folder is touched.
    std::vector<uint8_t> file(4 + size_t(23) * 1000000, 0);
    file[1] = 0x0F, file[2] = 0x42, file[3] = 0x40;  // 1,000,000 frames
    ActionReplay::ResetForTest();
    ActionReplay::Record live, out;
    for (int i = 0; i < 1000000; ++i)  // the recording's storage reaches its size once
        ActionReplay::Push(live);
    ActionReplay::ResetForTest();  // keeps that storage
    ActionReplay::Load(file);
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = g_allocations.load();
        ActionReplay::Push(live);
        benchmark::DoNotOptimize(ActionReplay::Pop(out));
        allocations += g_allocations.load() - before;
        if (ActionReplay::FramesLeft() == 0) {
            state.PauseTiming();
            ActionReplay::ResetForTest();
            ActionReplay::Load(file);
            state.ResumeTiming();
        }
    }
    state.counters["allocations"] = double(allocations);
    ActionReplay::ResetForTest();
}
BENCHMARK(ReplayPushPop);

}  // namespace
