// The person records of one save: the 85 of the pool and the 20 clerks of a
// busy shop (30 customers on the floor with 6 to 12 script rows and goods in
// hand, 6 clerks at work), written with Serialize and read back with
// Deserialize. The target is under 0.2 ms each way; x_target is the ratio to
// it. Writing allocates only the output buffer (reserved here, so nothing);
// reading allocates only the texts the persons keep.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <memory>
#include <vector>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "game/persons/Human.h"
#include "game/state/GameContext.h"
#include "game/state/WorldState.h"

namespace {

using game::persons::Human;

// In milliseconds. Ratio turns it into seconds, and since the benchmarks report in microseconds,
// the figure to compare it with there is 200.
constexpr double kTargetMs = 0.2;

// Owns its persons in two lists of fixed length. Nothing in the stream tells Read how many records
// follow, so the writing and the reading Shop must hold the same number in each list.
struct Shop {
    std::vector<std::unique_ptr<Human>> pool, clerks;

    Shop() {
        for (int32_t i = 0; i < 85; ++i) {
            auto h = std::make_unique<Human>();
            h->id_ = i;
            // Ids 21 to 50; the others keep what a new Human holds, yet are still written and
            // read.
            if (i >= 21 && i < 51) {  // on the floor
                h->exist_ = true;
                h->x_ = 40.0f + float(i);
                h->y_ = 146.0f + float(i % 20);
                h->haveSucretName_ = core::String(u"いちごのショートケーキ");
                h->purchaseSweetsName_ = h->haveSucretName_;
                h->purchaseAmount_ = 1 + i % 12;
                // The row count varies with the id: 21 gets 6 rows (21 % 7 is 0), 27 gets 12 (27 %
                // 7 is 6), and 28 is back at 6.
                for (int32_t r = 0; r < 6 + i % 7; ++r)
                    h->AddScript(game::persons::SCR_MOVE, 40 + r * 10, 146 + r, 190);
                // All 20 slots are filled: the first six with ids that shift by person, 121 to 126
                // for person 21, the other fourteen with 127.
                for (int32_t m = 0; m < 20; ++m)
                    h->haveSweetsMaterialId_[size_t(m)] = m < 6 ? 100 + m + i : 127;
            }
            pool.push_back(std::move(h));
        }
        for (int32_t i = 0; i < 20; ++i) {
            auto h = std::make_unique<Human>();
            h->id_ = 1 + i;
            h->flagClerk_ = true;
            if (i < 6) {
                h->exist_ = true;
                h->role_ = 1 + i % 2;
                for (int32_t r = 0; r < 4; ++r)
                    h->AddScript(game::persons::SCR_MOVE, 189, 120 + r, 230);
            }
            clerks.push_back(std::move(h));
        }
    }
    void Write(java::io::OutputStream& os) const {
        for (const auto& h : pool)
            h->Serialize(os);
        for (const auto& h : clerks)
            h->Serialize(os);
    }
    // Must visit the lists in the order Write does, pool before clerks, or a record would be read
    // into the wrong person.
    void Read(java::io::InputStream& is) {
        for (auto& h : pool)
            h->Deserialize(is);
        for (auto& h : clerks)
            h->Deserialize(is);
    }
};

// Rate with invert gives elapsed seconds divided by the value, here the time all iterations would
// take at the target. 1000 iterations in 0.1 s give 0.1 / 0.2 = 0.5, and below 1 meets the target.
void Ratio(benchmark::State& state) {
    state.counters["x_target"] =
        benchmark::Counter(double(state.iterations()) * kTargetMs * 1e-3,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SerializePersons(benchmark::State& state) {
    game::state::WorldState::Reset();
    Shop shop;
    // A trial write, outside the loop, to learn the byte count that each timed stream is created
    // with.
    auto probe = core::New<java::io::ByteArrayOutputStream>();
    shop.Write(*probe);
    const int32_t size = probe->ToByteArray().Length();
    int64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto os = core::New<java::io::ByteArrayOutputStream>(size);
        state.ResumeTiming();
        // Read after the stream is made, so its buffer stays out of the count.
        const int64_t before = g_allocations.load(std::memory_order_relaxed);
        shop.Write(*os);
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(os.get());
    }
    state.counters["bytes"] = double(size);
    state.counters["allocations"] =
        benchmark::Counter(double(allocations) / double(state.iterations()));
    Ratio(state);
}
BENCHMARK(BM_SerializePersons)->Unit(benchmark::kMicrosecond);

void BM_DeserializePersons(benchmark::State& state) {
    game::state::WorldState::Reset();
    game::state::GameContext::Rebuild();
    Shop written;
    auto os = core::New<java::io::ByteArrayOutputStream>();
    written.Write(*os);
    const core::ByteArray bytes = os->ToByteArray();
    // A second shop to read into, already filled, so even the first read goes over persons in use.
    Shop shop;
    int64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Every iteration reads into the same persons, so their script queues are first put back
        // to one starting state, untimed.
        for (auto* list : {&shop.pool, &shop.clerks})
            for (auto& h : *list) {
                h->ClearScript();
                h->script_.capacity = game::persons::ScriptQueue::ROWS;
            }
        // A new stream each time, because the last read used up the previous one.
        auto is = core::New<java::io::ByteArrayInputStream>(bytes);
        state.ResumeTiming();
        const int64_t before = g_allocations.load(std::memory_order_relaxed);
        shop.Read(*is);
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocations"] =
        benchmark::Counter(double(allocations) / double(state.iterations()));
    Ratio(state);
}
BENCHMARK(BM_DeserializePersons)->Unit(benchmark::kMicrosecond);

}  // namespace
