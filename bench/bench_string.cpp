// core::String against std::u16string on the operations the game repeats:
// construction from a literal, copy, concatenation, substring, equality and
// hash-map look-up, over a mix of short and ~40-unit texts, Japanese included.

#include <benchmark/benchmark.h>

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

std::vector<String> HeapStrings() {
    std::vector<String> v;
    for (auto* t : kTexts) v.emplace_back(std::u16string_view(t));
    return v;
}

std::vector<std::u16string> StdStrings() {
    std::vector<std::u16string> v;
    for (auto* t : kTexts) v.emplace_back(t);
    return v;
}

// Literals cannot be chosen at run time without a pointer; this table keeps
// each one as the array it is, so String takes it in place.
template <class Make>
void EachLiteral(Make&& make) {
    make(u"Cake");
    make(u"ケーキ");
    make(u"id");
    make(u"苺大福");
    make(u"Strawberry shortcake with fresh cream!!");
    make(u"いちごのショートケーキは今日も売り切れです。また明日どうぞ。");
    make(u"The display case is full; move some sweets");
    make(u"新商品のプリンが入荷しました！お店に並べましょう。限定です");
}

void BM_Literal_String(benchmark::State& state) {
    for (auto _ : state) {
        EachLiteral([](const auto& lit) {
            String s(lit);
            benchmark::DoNotOptimize(s);
        });
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_Literal_String);

void BM_Literal_U16(benchmark::State& state) {
    for (auto _ : state) {
        EachLiteral([](const auto& lit) {
            std::u16string s(lit);
            benchmark::DoNotOptimize(s);
        });
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_Literal_U16);

template <class Vec>
void Copy(benchmark::State& state, const Vec& src) {
    for (auto _ : state) {
        for (const auto& s : src) {
            auto copy = s;
            benchmark::DoNotOptimize(copy);
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations() * kCount));
}
void BM_Copy_String(benchmark::State& state) { Copy(state, HeapStrings()); }
void BM_Copy_U16(benchmark::State& state) { Copy(state, StdStrings()); }
BENCHMARK(BM_Copy_String);
BENCHMARK(BM_Copy_U16);

void BM_Concat_String(benchmark::State& state) {
    auto v = HeapStrings();
    for (auto _ : state) {
        for (size_t i = 0; i < kCount; ++i) {
            String s = v[i] + v[(i + 5) % kCount];
            benchmark::DoNotOptimize(s);
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations() * kCount));
}
void BM_Concat_U16(benchmark::State& state) {
    auto v = StdStrings();
    for (auto _ : state) {
        for (size_t i = 0; i < kCount; ++i) {
            std::u16string s = v[i] + v[(i + 5) % kCount];
            benchmark::DoNotOptimize(s);
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations() * kCount));
}
BENCHMARK(BM_Concat_String);
BENCHMARK(BM_Concat_U16);

// The middle half of each text.
void BM_Substring_String(benchmark::State& state) {
    auto v = HeapStrings();
    for (auto _ : state) {
        for (const auto& s : v) {
            String sub = s.Substring(s.size() / 4, s.size() / 2);
            benchmark::DoNotOptimize(sub);
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations() * kCount));
}
void BM_Substring_U16(benchmark::State& state) {
    auto v = StdStrings();
    for (auto _ : state) {
        for (const auto& s : v) {
            std::u16string sub = s.substr(s.size() / 4, s.size() / 2);
            benchmark::DoNotOptimize(sub);
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations() * kCount));
}
BENCHMARK(BM_Substring_String);
BENCHMARK(BM_Substring_U16);

// Each text against an equal copy in its own buffer and against its neighbour.
template <class Vec>
void Equality(benchmark::State& state, const Vec& a, const Vec& b) {
    for (auto _ : state) {
        int hits = 0;
        for (size_t i = 0; i < kCount; ++i) {
            hits += a[i] == b[i];
            hits += a[i] == b[(i + 1) % kCount];
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(int64_t(state.iterations() * kCount * 2));
}
void BM_Equality_String(benchmark::State& state) { Equality(state, HeapStrings(), HeapStrings()); }
void BM_Equality_U16(benchmark::State& state) { Equality(state, StdStrings(), StdStrings()); }
BENCHMARK(BM_Equality_String);
BENCHMARK(BM_Equality_U16);

// Keys built once, looked up with separately built equal keys, as a table
// keyed by record names is queried with names read from a save.
template <class Vec>
void Lookup(benchmark::State& state, const Vec& keys, const Vec& probes) {
    std::unordered_map<typename Vec::value_type, int> map;
    for (size_t i = 0; i < kCount; ++i) map.emplace(keys[i], int(i));
    for (auto _ : state) {
        int sum = 0;
        for (const auto& p : probes) sum += map.find(p)->second;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations() * kCount));
}
void BM_MapLookup_String(benchmark::State& state) { Lookup(state, HeapStrings(), HeapStrings()); }
void BM_MapLookup_U16(benchmark::State& state) { Lookup(state, StdStrings(), StdStrings()); }
BENCHMARK(BM_MapLookup_String);
BENCHMARK(BM_MapLookup_U16);

}  // namespace
