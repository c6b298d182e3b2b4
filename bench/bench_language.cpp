// The translation look-up on the hot path: every frame draws 200 distinct
// texts (20 to 60 UTF-16 units; a quarter with colour tags, a tenth with
// TABs) on an English base with a 5,000-row text table. Measured: one cache
// hit, a whole frame of hits, one miss that runs every table and rewrite,
// and the per-frame sweep of 1,000 entries. Heap allocations per operation
// are counted by the replaced global operator new.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/lang/Language.h"

namespace {

using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::util::Language;

int32_t g_frame = 0;

// Deterministic Japanese-looking text of `units` code units.
std::u16string Kana(uint32_t seed, int units) {
    std::u16string s;
    uint32_t x = seed * 2654435761u + 12345u;
    for (int i = 0; i < units; ++i) {
        x = x * 1103515245u + 12345u;
        s.push_back(char16_t(0x3041 + (x >> 16) % 83));  // hiragana
    }
    return s;
}

// The source text of frame item i: 20 to 60 units, every 4th coloured,
// every 10th two TAB cells.
std::u16string FrameText(int i) {
    const int units = 20 + (i * 7) % 41;
    if (i % 10 == 0)
        return Kana(i, units / 2) + u"\t" + Kana(i + 100000, units - units / 2 - 1);
    if (i % 4 == 0) {
        std::u16string body = Kana(i, units - 16);
        return u"<co=255,0,0>" + body.substr(0, 4) + u"</co>" + body.substr(4);
    }
    return Kana(i, units);
}

struct Setup {
    std::vector<String> frame;
    String miss;

    Setup() {
        Config::PRINT = false;
        Config::LANGUAGE = Language::ENGLISH;
        Language::ResetForTest();
        Language::GetServices().frameCount = [] { return g_frame; };
        std::vector<std::u16string> keys;
        for (int i = 0; i < 200; ++i) {
            const std::u16string t = FrameText(i);
            if (i % 10 == 0) {
                keys.push_back(t.substr(0, t.find(u'\t')));
                keys.push_back(t.substr(t.find(u'\t') + 1));
            } else {
                keys.push_back(t);
            }
            frame.push_back(String(t));
        }
        for (int i = 200; keys.size() < 5000; ++i)
            keys.push_back(Kana(i, 20 + i % 41));
        Language::Rows rows(int32_t(keys.size()));
        for (size_t i = 0; i < keys.size(); ++i) {
            Language::Row row(2);
            row[0] = String(keys[i]);
            row[1] = String(u"English text number ") +
                     String(std::u16string(1, char16_t(u'A' + i % 26)));
            rows[int32_t(i)] = row;
        }
        Language::SetTextTable(rows);
        // 40 units that pass every rewrite and table and are found nowhere:
        // a backslash, a colour tag, a line break and a closing tag to peel.
        miss = String(u"<co=FF0000>") + String(Kana(99999, 11)) + u"\\\n" + String(Kana(7, 11)) +
               u"</co>";
    }
};

Setup& S() {
    static Setup s;
    return s;
}

void Warm() {
    for (const String& t : S().frame)
        Language::TranslateText(t);
}

void BM_CacheHit(benchmark::State& state) {
    Setup& s = S();
    Language::ClearTranslateCache();
    Warm();
    size_t i = 0;
    const int64_t before = g_allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Language::TranslateText(s.frame[i]));
        i = i + 1 == s.frame.size() ? 0 : i + 1;
    }
    state.counters["allocs_per_op"] =
        benchmark::Counter(double(g_allocations.load() - before) / double(state.iterations()));
}
BENCHMARK(BM_CacheHit);

void BM_FrameOfHits(benchmark::State& state) {
    Setup& s = S();
    Language::ClearTranslateCache();
    Warm();
    for (auto _ : state) {
        for (const String& t : s.frame)
            benchmark::DoNotOptimize(Language::TranslateText(t));
    }
    state.counters["texts"] = double(s.frame.size());
}
BENCHMARK(BM_FrameOfHits)->Unit(benchmark::kMicrosecond);

void BM_MissEveryTable(benchmark::State& state) {
    Setup& s = S();
    Language::ClearTranslateCache();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Language::TranslateText(s.miss));
        Language::ClearTranslateCache();
    }
    state.counters["units"] = double(s.miss.size());
}
BENCHMARK(BM_MissEveryTable)->Unit(benchmark::kMicrosecond);

void BM_Sweep1000(benchmark::State& state) {
    Language::ClearTranslateCache();
    for (int i = 0; i < 1000; ++i)
        Language::SetTranslateCache(String(Kana(i, 30)), String(), String(u"x"));
    ++g_frame;
    for (auto _ : state)
        Language::RemoveExpiredTranslateCache();
    state.counters["entries"] = double(Language::TranslateCacheSize());
    --g_frame;
}
BENCHMARK(BM_Sweep1000)->Unit(benchmark::kMicrosecond);

}  // namespace
