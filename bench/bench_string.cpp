// core::String against std::u16string on the operations the game repeats:
// construction from a literal, copy, concatenation, substring, equality and
// hash-map look-up, over a mix of short and ~40-unit texts, Japanese included.
// Each String benchmark also runs the std::u16string loop for as many
// iterations in the same run and prints its time as a multiple (x_u16).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/String.h"

namespace {

using core::String;

// Half short names and labels, half sentence-length texts, as saved records hold.
const char16_t* const kTexts[] = {
    u"Cake",
    u"ケーキ",
    u"id",
    u"苺大福",
    u"shop01",
    u"Lv.3",
    u"チョコ",
    u"OK",
    u"Strawberry shortcake with fresh cream!!",
    u"いちごのショートケーキは今日も売り切れです。また明日どうぞ。",
    u"The display case is full; move some sweets",
    u"新商品のプリンが入荷しました！お店に並べましょう。限定です",
    u"Customer satisfaction went up by 5 points",
    u"季節のフルーツタルトを作るには材料が三つ足りません。",
    u"Your shop has reached rank B this month.",
    u"お客さまが行列を作っています。レジを一つ増やしましょう！",
};
constexpr size_t kCount = std::size(kTexts);

// Runs `ours` as the benchmark's loop, then `peer` as many times, both on
// the steady clock; x_u16 is ours over the peer's.
template <class Ours, class Peer>
void AgainstU16(benchmark::State& state, Ours&& ours, Peer&& peer) {
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    for (auto _ : state)
        ours();
    const auto t1 = Clock::now();
    for (int64_t i = 0; i < int64_t(state.iterations()); ++i)
        peer();
    const auto t2 = Clock::now();
    state.counters["x_u16"] = std::chrono::duration<double>(t1 - t0).count() /
                              std::chrono::duration<double>(t2 - t1).count();
}

std::vector<String> HeapStrings() {
    std::vector<String> v;
    for (auto* t : kTexts)
        v.emplace_back(std::u16string_view(t));
    return v;
}

std::vector<std::u16string> StdStrings() {
    std::vector<std::u16string> v;
    for (auto* t : kTexts)
        v.emplace_back(t);
    return v;
}

// Literals cannot be chosen at run time without a pointer; each is written at
// its call, where it is a constant, so String takes it in place.
template <class Str>
void Keep(Str s) {
    benchmark::DoNotOptimize(s);
}
template <class Str>
void Literals() {
    Keep<Str>(u"Cake");
    Keep<Str>(u"ケーキ");
    Keep<Str>(u"id");
    Keep<Str>(u"苺大福");
    Keep<Str>(u"Strawberry shortcake with fresh cream!!");
    Keep<Str>(u"いちごのショートケーキは今日も売り切れです。また明日どうぞ。");
    Keep<Str>(u"The display case is full; move some sweets");
    Keep<Str>(u"新商品のプリンが入荷しました！お店に並べましょう。限定です");
}
template <class Vec>
void Copies(const Vec& src) {
    for (const auto& s : src) {
        auto copy = s;
        benchmark::DoNotOptimize(copy);
    }
}
template <class Vec>
void Concats(const Vec& v) {
    for (size_t i = 0; i < kCount; ++i) {
        auto s = v[i] + v[(i + 5) % kCount];
        benchmark::DoNotOptimize(s);
    }
}
// The middle half of each text.
void Substrings(const std::vector<String>& v) {
    for (const auto& s : v) {
        String sub = s.Substring(s.size() / 4, s.size() / 2);
        benchmark::DoNotOptimize(sub);
    }
}
void Substrings(const std::vector<std::u16string>& v) {
    for (const auto& s : v) {
        std::u16string sub = s.substr(s.size() / 4, s.size() / 2);
        benchmark::DoNotOptimize(sub);
    }
}
// Each text against an equal copy in its own buffer and against its neighbour.
template <class Vec>
void Equalities(const Vec& a, const Vec& b) {
    int hits = 0;
    for (size_t i = 0; i < kCount; ++i) {
        hits += a[i] == b[i];
        hits += a[i] == b[(i + 1) % kCount];
    }
    benchmark::DoNotOptimize(hits);
}
// Keys built once, looked up with separately built equal keys, as a table
// keyed by record names is queried with names read from a save.
template <class Vec>
struct Table {
    explicit Table(const Vec& keys, Vec probes) : probes(std::move(probes)) {
        for (size_t i = 0; i < kCount; ++i)
            map.emplace(keys[i], int(i));
    }
    void Lookups() const {
        int sum = 0;
        for (const auto& p : probes)
            sum += map.find(p)->second;
        benchmark::DoNotOptimize(sum);
    }
    std::unordered_map<typename Vec::value_type, int> map;
    Vec probes;
};

void BM_Literal_String(benchmark::State& state) {
    AgainstU16(state, Literals<String>, Literals<std::u16string>);
    state.SetItemsProcessed(state.iterations() * 8);
}
void BM_Literal_U16(benchmark::State& state) {
    for (auto _ : state)
        Literals<std::u16string>();
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_Literal_String);
BENCHMARK(BM_Literal_U16);

void BM_Copy_String(benchmark::State& state) {
    const auto ours = HeapStrings();
    const auto peer = StdStrings();
    AgainstU16(
        state, [&] { Copies(ours); }, [&] { Copies(peer); });
    state.SetItemsProcessed(int64_t(state.iterations() * kCount));
}
void BM_Copy_U16(benchmark::State& state) {
    const auto v = StdStrings();
    for (auto _ : state)
        Copies(v);
    state.SetItemsProcessed(int64_t(state.iterations() * kCount));
}
BENCHMARK(BM_Copy_String);
BENCHMARK(BM_Copy_U16);

void BM_Concat_String(benchmark::State& state) {
    const auto ours = HeapStrings();
    const auto peer = StdStrings();
    AgainstU16(
        state, [&] { Concats(ours); }, [&] { Concats(peer); });
    state.SetItemsProcessed(int64_t(state.iterations() * kCount));
}
void BM_Concat_U16(benchmark::State& state) {
    const auto v = StdStrings();
    for (auto _ : state)
        Concats(v);
    state.SetItemsProcessed(int64_t(state.iterations() * kCount));
}
BENCHMARK(BM_Concat_String);
BENCHMARK(BM_Concat_U16);

void BM_Substring_String(benchmark::State& state) {
    const auto ours = HeapStrings();
    const auto peer = StdStrings();
    AgainstU16(
        state, [&] { Substrings(ours); }, [&] { Substrings(peer); });
    state.SetItemsProcessed(int64_t(state.iterations() * kCount));
}
void BM_Substring_U16(benchmark::State& state) {
    const auto v = StdStrings();
    for (auto _ : state)
        Substrings(v);
    state.SetItemsProcessed(int64_t(state.iterations() * kCount));
}
BENCHMARK(BM_Substring_String);
BENCHMARK(BM_Substring_U16);

void BM_Equality_String(benchmark::State& state) {
    const auto a = HeapStrings(), b = HeapStrings();
    const auto pa = StdStrings(), pb = StdStrings();
    AgainstU16(
        state, [&] { Equalities(a, b); }, [&] { Equalities(pa, pb); });
    state.SetItemsProcessed(int64_t(state.iterations() * kCount * 2));
}
void BM_Equality_U16(benchmark::State& state) {
    const auto a = StdStrings(), b = StdStrings();
    for (auto _ : state)
        Equalities(a, b);
    state.SetItemsProcessed(int64_t(state.iterations() * kCount * 2));
}
BENCHMARK(BM_Equality_String);
BENCHMARK(BM_Equality_U16);

void BM_MapLookup_String(benchmark::State& state) {
    const Table<std::vector<String>> ours(HeapStrings(), HeapStrings());
    const Table<std::vector<std::u16string>> peer(StdStrings(), StdStrings());
    AgainstU16(
        state, [&] { ours.Lookups(); }, [&] { peer.Lookups(); });
    state.SetItemsProcessed(int64_t(state.iterations() * kCount));
}
void BM_MapLookup_U16(benchmark::State& state) {
    const Table<std::vector<std::u16string>> t(StdStrings(), StdStrings());
    for (auto _ : state)
        t.Lookups();
    state.SetItemsProcessed(int64_t(state.iterations() * kCount));
}
BENCHMARK(BM_MapLookup_String);
BENCHMARK(BM_MapLookup_U16);

}  // namespace
