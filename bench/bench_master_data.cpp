// A window's per-frame need of the person table: one row by id for ids
// 0..85 in turn with its liked parameters read, and one friend row built
// from the world state. The table rows are served by reference (target:
// under 100 ns a row, no heap allocation); a friend row is built (target:
// under 1 us). Building every row afresh, as a window that constructs a row
// each frame would, is timed beside them and the ratio printed.

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/CountingAllocator.h"
#include "game/data/Character.h"
#include "game/state/WorldState.h"
#include "game/sweets/WorldSweets.h"

namespace {

using game::data::Character;

int64_t Read(const Character& c) {
    const auto& l = c.likeSweets_;
    return c.head_ + c.bodyUpper_ + c.bodyLower_ + l.finalAppearance_ + l.finalTaste_ +
           l.finalFlavor_ + l.calory_ + l.temperature_ + l.imageColor_ + l.sweet_ + l.tex_ +
           l.sucretKind_;
}

void SetUpFriends() {
    auto& w = game::state::WorldState::Get();
    for (int i = 0; i < 10; ++i) {
        w.friends_[size_t(i)].name = core::String(u"ともだち");
        w.friends_[size_t(i)].head = 21 + i;
    }
    auto& sweets = game::sweets::WorldSweets::Get().friendSweets_;
    for (int i = 0; i < 10; ++i) {
        sweets[size_t(i)]->sucretKind_ = i;
        sweets[size_t(i)]->finalAppearance_ = 100 * i;
    }
}

void BM_TableRowsById(benchmark::State& state) {
    SetUpFriends();
    Character scratch;
    int64_t sum = 0;
    (void)Character::TableRow(0);  // the table is built once, before timing
    const int64_t before = g_allocations.load();
    for (auto _ : state) {
        for (int32_t id = 0; id < Character::CHARA_DATA_ALL_NO; ++id) {
            if (id == Character::FIRST_FRIEND_ROW)
                id = Character::EMPTY_ROW;
            sum += Read(Character::Row(id, scratch));
        }
        benchmark::DoNotOptimize(sum);
    }
    const int64_t rows = int64_t(state.iterations()) * 76;
    state.counters["allocations_per_row"] = double(g_allocations.load() - before) / double(rows);
    state.counters["ns_per_row"] =
        benchmark::Counter(double(rows), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
    // The peer in the same run: the same rows built afresh.
    using Clock = std::chrono::steady_clock;
    auto time = [&](auto&& one) {
        const auto t0 = Clock::now();
        for (int k = 0; k < 2000; ++k)
            for (int32_t id = 0; id < Character::CHARA_DATA_ALL_NO; ++id)
                if (id < Character::FIRST_FRIEND_ROW || id == Character::EMPTY_ROW)
                    sum += one(id);
        benchmark::DoNotOptimize(sum);
        return std::chrono::duration<double, std::nano>(Clock::now() - t0).count() / (2000.0 * 76);
    };
    const double table = time([&](int32_t id) { return Read(Character::Row(id, scratch)); });
    const double fresh = time([](int32_t id) { return Read(Character(id)); });
    state.counters["fresh_ns_per_row"] = fresh;
    state.counters["fresh_over_table"] = fresh / table;
}
BENCHMARK(BM_TableRowsById)->Unit(benchmark::kMicrosecond);

void BM_FriendRowBuilt(benchmark::State& state) {
    SetUpFriends();
    Character scratch;
    int64_t sum = 0;
    int32_t id = Character::FIRST_FRIEND_ROW;
    for (auto _ : state) {
        sum += Read(Character::Row(id, scratch));
        id = id == 84 ? Character::FIRST_FRIEND_ROW : id + 1;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FriendRowBuilt);

// The peer: every row built afresh by id, 0..85.
void BM_EveryRowBuiltAfresh(benchmark::State& state) {
    SetUpFriends();
    int64_t sum = 0;
    for (auto _ : state) {
        for (int32_t id = 0; id < Character::CHARA_DATA_ALL_NO; ++id)
            sum += Read(Character(id));
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_EveryRowBuiltAfresh)->Unit(benchmark::kMicrosecond);

}  // namespace
