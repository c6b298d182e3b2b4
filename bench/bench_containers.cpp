// The hottest reads of the system, Vector<T>::ElementAt and Size, against
// plain std::vector indexing; and the throughput of the random draws.

#include <benchmark/benchmark.h>

#include <vector>

#include "framework/core/FastVector.h"
#include "framework/core/JRandom.h"
#include "framework/core/Vector.h"
#include "framework/serial/XConfig.h"

namespace {

// Deriving from core::Object lets the lists hold it through core::Ref, and the one int gives each
// timed read something to fetch through the pointer.
struct Item : core::Object {
    explicit Item(int v) : v(v) {}
    int v;
};

constexpr int kItems = 1024;

void BM_StdVectorIndex(benchmark::State& state) {
    // The baseline holds the same counted references as the other lists, so every read follows one
    // pointer to an Item here too and the difference left is the container's.
    std::vector<core::Ref<Item>> v;
    for (int i = 0; i < kItems; ++i)
        v.push_back(core::New<Item>(i));
    for (auto _ : state) {
        int64_t sum = 0;
        for (size_t i = 0; i < v.size(); ++i)
            sum += v[i]->v;
        // Without a use of the sum the compiler could drop the whole read loop.
        benchmark::DoNotOptimize(sum);
    }
    // Counts elements, not passes, so the reported rate is per read: 1,000 iterations give
    // 1,024,000 items.
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_StdVectorIndex);

void BM_VectorElementAt(benchmark::State& state) {
    auto v = core::New<java::util::Vector<Item>>();
    for (int i = 0; i < kItems; ++i)
        v->AddElement(core::New<Item>(i));
    for (auto _ : state) {
        int64_t sum = 0;
        // Size is called again on each step, so its cost is part of the figure.
        for (int32_t i = 0; i < v->Size(); ++i)
            sum += v->ElementAt(i)->v;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_VectorElementAt);

// The same list seen through an untyped wrapper too: every typed read tests the type.
void BM_VectorElementAtShared(benchmark::State& state) {
    auto v = core::New<java::util::Vector<Item>>();
    for (int i = 0; i < kItems; ++i)
        v->AddElement(core::New<Item>(i));
    // Held in a local so that the wrapper outlives the timed loop.
    auto untyped = v->AsVector();
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t i = 0; i < v->Size(); ++i)
            sum += v->ElementAt(i)->v;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_VectorElementAtShared);

void BM_VectorRangeFor(benchmark::State& state) {
    auto v = core::New<java::util::Vector<Item>>();
    for (int i = 0; i < kItems; ++i)
        v->AddElement(core::New<Item>(i));
    for (auto _ : state) {
        int64_t sum = 0;
        // Iterating hands out plain Item pointers, with no index and no call to Size or ElementAt
        // in the loop.
        for (Item* item : *v)
            sum += item->v;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_VectorRangeFor);

void BM_FastVectorElementAt(benchmark::State& state) {
    tovel::vanta::util::FastVector<core::Ref<Item>> v;
    for (int i = 0; i < kItems; ++i)
        v.AddElement(core::New<Item>(i));
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t i = 0; i < v.Size(); ++i)
            sum += v.ElementAt(i)->v;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_FastVectorElementAt);

// Appending the game's longest list, the coin history, from empty.
void BM_FastVectorAppend65536(benchmark::State& state) {
    for (auto _ : state) {
        // Built inside the timed loop, so each pass starts empty and pays for the growth and the
        // destruction as well as the 65,536 appends.
        tovel::vanta::util::FastVector<int64_t> v;
        for (int64_t i = 0; i < 65536; ++i)
            v.AddElement(i);
        benchmark::DoNotOptimize(v.Capacity());
    }
    state.SetItemsProcessed(state.iterations() * 65536);
}
BENCHMARK(BM_FastVectorAppend65536);

void BM_JRandomNextIntN(benchmark::State& state) {
    // A fixed seed makes every run draw from the same starting state.
    java::util::JRandom r(1700000000000);
    int32_t n = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(r.NextInt(n));
        // The bound runs 1, 2, up to 1000 and then back to 1, so it is never zero and covers
        // powers of two as well as other values.
        n = n == 1000 ? 1 : n + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JRandomNextIntN);

// One masked store's draw from the shared, locked generator.
void BM_XConfigNextInt(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(tovel::vanta::secure::XConfig::NextInt());
    state.SetItemsProcessed(state.iterations());
}
// Four threads show what waiting for the lock costs compared with one thread drawing alone.
BENCHMARK(BM_XConfigNextInt)->Threads(1)->Threads(4);

}  // namespace
