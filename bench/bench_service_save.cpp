// The service save with 100 queued requests of 1 KB bodies and 100 counters:
// Write and Load each, against a target of 0.5 ms; the last case prints both
// medians and their ratio to the target.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "game/online/TovelService.h"
#include "tests/framework/app/AppRig.h"

namespace {

using core::ByteArray;
using core::String;
using tovel::vanta::net::TovelBase;

// Save and SaveAll do nothing here, so calls to them while the fixture fills the service add no
// storage work.
class Service final : public game::online::TovelService {
  public:
    void Save() override {}
    void SaveAll() override {}
};

// The member order matters: rig is built before service and destroyed after it.
struct Loaded {
    apptest::Rig rig;
    Service service;
    Loaded() {
        rig.host->Run(1);
        TovelBase::ResetForTest();
        TovelBase::SetOfflineMode(true);
        // The static ConnectAsync calls below name no object, so the instance is set before the
        // queue is filled.
        TovelBase::SetInstance(&service);
        service.Init(216, String(u"dev.example"), String(u"pub.example"), ByteArray(), 0);
        for (int i = 0; i < 100; ++i)
            service.AccessCounter(
                i % 2 ? TovelBase::ACCESSCOUNT_USER : TovelBase::ACCESSCOUNT_COMMON,
                String::FromUtf8("counter_" + std::to_string(i)), i, false);
        const ByteArray body(1024);
        for (int i = 0; i < 100; ++i)
            TovelBase::ConnectAsync(
                String::FromUtf8("gamedata.php?mode=set&n=" + std::to_string(i)), body);
    }
    // The body runs before the members are destroyed, so service, whose address TovelBase was
    // given, still exists during the reset.
    ~Loaded() { TovelBase::ResetForTest(); }
};

// Built on the first call and shared by all three benchmarks, so the filling stays outside their
// timed loops and each sees the same service.
Loaded& Fixture() {
    static Loaded l;
    return l;
}

void ServiceSaveWrite(benchmark::State& state) {
    Loaded& l = Fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(l.service.Write());
    state.SetBytesProcessed(int64_t(state.iterations()) * l.service.Write().size());
}
BENCHMARK(ServiceSaveWrite)->Unit(benchmark::kMicrosecond);

void ServiceSaveLoad(benchmark::State& state) {
    Loaded& l = Fixture();
    const ByteArray saved = l.service.Write();
    // A second instance takes the loads, leaving the fixture's queue and counters alone. From the
    // second pass on, it loads over what the previous pass left.
    Service other;
    for (auto _ : state)
        other.Load(saved);
    state.SetBytesProcessed(int64_t(state.iterations()) * saved.size());
}
BENCHMARK(ServiceSaveLoad)->Unit(benchmark::kMicrosecond);

// Median of single runs, in milliseconds.
template <class F>
double Median(F f) {
    std::vector<double> ms;
    for (int i = 0; i < 201; ++i) {
        const auto t = std::chrono::steady_clock::now();
        f();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t)
                         .count());
    }
    // With 201 samples, index 100 has 100 values on either side; nth_element puts the median there
    // without a full sort.
    std::nth_element(ms.begin(), ms.begin() + 100, ms.end());
    return ms[100];
}

// Runs last: the medians of single runs and their ratio to the target.
void ServiceSaveMedians(benchmark::State& state) {
    Loaded& l = Fixture();
    const ByteArray saved = l.service.Write();
    Service other;
    double write = 0, load = 0;
    for (auto _ : state) {
        write = Median([&] { benchmark::DoNotOptimize(l.service.Write()); });
        load = Median([&] { other.Load(saved); });
    }
    // The ratio is target over median: 0.1 ms prints as 5.0x, and a value below 1 means the target
    // was missed.
    std::printf(
        "service save of %d bytes: Write median %.4f ms, Load median %.4f ms; "
        "target 0.5 ms: %.1fx and %.1fx under it\n",
        saved.size(), write, load, 0.5 / write, 0.5 / load);
}
// One iteration is enough, as it already makes 201 timed runs of each call.
BENCHMARK(ServiceSaveMedians)->Iterations(1);

}  // namespace
