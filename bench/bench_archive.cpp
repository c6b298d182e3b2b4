// A 16 MB resource archive of 4,000 entries: opened from its bytes, and every
// entry read by name through the density and language variants (an HDPI
// screen with a language folder: ten candidate names per read, the plain
// name last, where every entry sits).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/DisplayMetrics.h"
#include "framework/lang/Language.h"
#include "framework/resource/AssetReader.h"
#include "framework/resource/JarInflater.h"
#include "tests/framework/resource/AssetFixture.h"
#include "tools/mkarchive/ArchiveWriter.h"

namespace {

using core::ByteArray;
using core::String;
using tovel::vanta::util::JarInflater;

// Times two separate costs of a resource archive: opening it whole, and finding and reading its
// entries. Both benchmarks share one archive, built in memory on first use and kept for the rest
// of the program, and both run the same setup first. Building and setup stay outside the timed
// loops.
constexpr int kEntries = 4000;
// Integer division cuts 4194.304 to 4194 bytes, so the contents come to 16,776,000 bytes, 1,216
// short of 16 MB.
constexpr int kEntrySize = 16 * 1024 * 1024 / kEntries;

struct Archive {
    ByteArray bytes;
    std::vector<String> names;
};

const Archive& Generated() {
    static const Archive archive = [] {
        sweetshop::tools::ArchiveWriter w;
        Archive a;
        for (int i = 0; i < kEntries; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "img/e%04d.png", i);
            std::vector<uint8_t> content(static_cast<size_t>(kEntrySize));
            // Entry i counts up from i modulo 256: entry 1 holds 1, 2, 3 and so on. Neighbours
            // differ, while entries 256 apart are identical.
            for (size_t k = 0; k < content.size(); ++k)
                content[k] = uint8_t(i + k);
            w.Add(name, std::move(content));
            a.names.push_back(String::FromUtf8(name));
        }
        const std::vector<uint8_t> built = w.Build();
        a.bytes = ByteArray::CopyOf(built.data(), int32_t(built.size()));
        return a;
    }();
    return archive;
}

void Setup() {
    tovel::vanta::util::AssetReader::ResetForTest();
    tovel::vanta::util::DisplayMetrics::SetPhoneDisplay(
        std::make_shared<sweetshop::test::FixedDisplay>(1.5f));
    tovel::vanta::util::DisplayMetrics::Update();
    tovel::vanta::util::Language::InstallResourceHooks();
}

void BM_OpenArchive(benchmark::State& state) {
    Setup();
    const Archive& a = Generated();
    for (auto _ : state) {
        // The jar is also destroyed within the iteration, so the figure covers opening and
        // releasing.
        JarInflater jar(a.bytes);
        benchmark::DoNotOptimize(jar.GetFiles().size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * a.bytes.size());
}
BENCHMARK(BM_OpenArchive)->Unit(benchmark::kMillisecond);

void BM_ReadEveryEntryByName(benchmark::State& state) {
    Setup();
    const Archive& a = Generated();
    // Opened once, before the loop: one iteration is 4,000 reads and counts as 4,000 items.
    JarInflater jar(a.bytes);
    for (auto _ : state) {
        for (const String& name : a.names)
            benchmark::DoNotOptimize(jar.GetData(name).size());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kEntries);
}
BENCHMARK(BM_ReadEveryEntryByName)->Unit(benchmark::kMillisecond);

}  // namespace
