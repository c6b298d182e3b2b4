// Saving and loading a property tree the size of a long-played game record
// (about 600 KB): the work of every save and every load of the game state.
// Both directions must stay well under 5 ms.

#include <benchmark/benchmark.h>

#include "framework/core/String.h"
#include "framework/serial/Property.h"
#include "framework/serial/SecureProperty.h"

namespace {

using core::ByteArray;
using core::JArray;
using core::New;
using core::Ref;
using core::String;
using tovel::vanta::util::Property;
using tovel::vanta::util::SecureProperty;

constexpr int32_t kInts = 4000;
constexpr int32_t kLongs = 1000;
constexpr int32_t kTexts = 600;
constexpr int32_t kChildren = 80;
constexpr int32_t kBlobs = 40;
constexpr int32_t kBlobBytes = 12000;

JArray<String> Texts(int32_t n) {
    JArray<String> s(n);
    for (int32_t i = 0; i < n; ++i)
        s[i] = i % 3 == 0   ? String(u"ショートケーキの店・二号店\b")
               : i % 3 == 1 ? String(u"customer-1024-macaron")
                            : String(u"");
    return s;
}

// The shape of a long game: many counters, a shelf of nested records (shops,
// staff, sweets), texts and blobs such as the coin history and the map.
Ref<Property> GameRecord(bool defaults) {
    JArray<int32_t> ints(kInts);
    JArray<int64_t> lngs(kLongs);
    for (int32_t i = 0; i < kInts; ++i)
        ints[i] = defaults ? 0 : i * 7919;
    for (int32_t i = 0; i < kLongs; ++i)
        lngs[i] = defaults ? 0 : int64_t(i) << 33 | i;
    JArray<Ref<Property>> pros(kChildren);
    for (int32_t i = 0; i < kChildren; ++i) {
        JArray<int32_t> ci(60);
        for (int32_t k = 0; k < 60; ++k)
            ci[k] = defaults ? -1 : i + k;
        pros[i] = New<Property>(nullptr, ci, JArray<int64_t>(8), Texts(4), nullptr);
    }
    JArray<ByteArray> bins(kBlobs);
    for (int32_t i = 0; i < kBlobs; ++i) {
        bins[i] = ByteArray(defaults ? 0 : kBlobBytes);
        for (int32_t k = 0; k < bins[i].Length(); ++k)
            bins[i][k] = uint8_t(k * 31 + i);
    }
    return New<Property>(pros, ints, lngs, Texts(kTexts), bins);
}

void BM_PropertySave(benchmark::State& state) {
    Ref<Property> record = GameRecord(false);
    int64_t bytes = 0;
    for (auto _ : state) {
        ByteArray out = record->ToByteArray();
        bytes = out.Length();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["KB"] = double(bytes) / 1024.0;
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_PropertySave)->Unit(benchmark::kMillisecond);

void BM_PropertyLoad(benchmark::State& state) {
    ByteArray stored = GameRecord(false)->ToByteArray();
    for (auto _ : state) {
        // Owners lay the stored record over a fresh record of defaults.
        state.PauseTiming();
        Ref<Property> fresh = GameRecord(true);
        state.ResumeTiming();
        fresh->Load(stored);
        benchmark::DoNotOptimize(fresh.get());
    }
    state.counters["KB"] = double(stored.Length()) / 1024.0;
    state.SetBytesProcessed(state.iterations() * stored.Length());
}
BENCHMARK(BM_PropertyLoad)->Unit(benchmark::kMillisecond);

void BM_SecurePropertyRoundTrip(benchmark::State& state) {
    ByteArray stored = GameRecord(false)->ToByteArray();
    auto record = New<SecureProperty>();
    record->Load(stored);
    for (auto _ : state) {
        ByteArray out = record->ToByteArray();
        record->Load(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["KB"] = double(stored.Length()) / 1024.0;
}
BENCHMARK(BM_SecurePropertyRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace
