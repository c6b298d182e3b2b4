// The path of every save: a 200 KB record written (checksum, scrambling,
// atomic replace) and read back, and a megabyte through the Huffman coder.
//
// The data folder is on tmpfs when /dev/shm exists, so the figures leave out
// the disk flush of the atomic replace, which depends on the device.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "framework/core/Config.h"
#include "framework/resource/Compressor.h"
#include "framework/resource/Encrypter.h"
#include "framework/resource/RecordFile.h"
#include "framework/resource/RecordStore.h"
#include "tests/framework/resource/TestHost.h"

namespace {

using core::ByteArray;
using tovel::common::cfg::Config;
using tovel::vanta::util::Compressor;
using tovel::vanta::util::Encrypter;
using tovel::vanta::util::RecordFile;
using tovel::vanta::util::RecordStore;

// Save-like bytes: runs of small numbers, text and a few wide values.
ByteArray SaveLike(int32_t size, uint32_t seed) {
    // The generator is seeded by the caller, so a given size and seed produce the same bytes each
    // time within one build.
    std::mt19937 rng(seed);
    std::geometric_distribution<int> small(0.3);
    static const char text[] = "ショートケーキ macaron 抹茶ロール customer ";
    ByteArray out = ByteArray(size);
    for (int32_t i = 0; i < size;) {
        // Out of ten kinds, 0 to 4 give small numbers, 5 to 7 text and 8 to 9 arbitrary bytes, so
        // about half of the runs are small numbers.
        const uint32_t kind = rng() % 10;
        // A run is 1 to 24 bytes long. The inner loop also tests i against size, so the last run
        // is cut off at the end of the array.
        const int32_t run = 1 + int32_t(rng() % 24);
        for (int32_t k = 0; k < run && i < size; ++k, ++i) {
            if (kind < 5)
                out[i] = uint8_t(small(rng));
            else if (kind < 8)
                out[i] = uint8_t(text[size_t(i) % (sizeof(text) - 1)]);
            else
                out[i] = uint8_t(rng());
        }
    }
    return out;
}

// The process id in the name keeps two benchmark processes running at once out of each other's
// records.
std::string BenchFolder() {
    const std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    return base + "/sweetshop-bench-records-" + std::to_string(::getpid());
}

// Opens record store 0 in a folder of its own. The fixture is declared before the store, so it is
// constructed first and destroyed last, and the key is set before the store is opened.
struct Store {
    Store() : fx(BenchFolder()) {
        Config::PRINT = false;
        RecordStore::Setup();
        Encrypter::SetEncryptionKey(ByteArray{0x3C, 0xA5, 0x0F, 0x96});
        store = RecordStore::OpenRecordStore(0);
    }
    sweetshop::test::HostFixture fx;
    core::Ref<RecordStore> store;
};

constexpr int32_t kRecord = 200 * 1024;
constexpr int32_t kMegabyte = 1024 * 1024;

// Every iteration writes index 0 again, so after the first one the cost is that of replacing an
// existing record.
void BM_WriteRecord200K(benchmark::State& state) {
    Store s;
    const ByteArray payload = SaveLike(kRecord, 1);
    for (auto _ : state)
        s.store->WriteRecord(0, payload);
    state.SetBytesProcessed(int64_t(state.iterations()) * kRecord);
}
BENCHMARK(BM_WriteRecord200K)->Unit(benchmark::kMicrosecond);

// The record is written once before the loop; only reading it back is timed.
void BM_ReadRecord200K(benchmark::State& state) {
    Store s;
    s.store->WriteRecord(0, SaveLike(kRecord, 1));
    for (auto _ : state)
        benchmark::DoNotOptimize(s.store->ReadRecord(0));
    state.SetBytesProcessed(int64_t(state.iterations()) * kRecord);
}
BENCHMARK(BM_ReadRecord200K)->Unit(benchmark::kMicrosecond);

// The record format alone: checksum and scrambling, no file.
void BM_EncodeDecodeRecord200K(benchmark::State& state) {
    const ByteArray payload = SaveLike(kRecord, 1);
    // These are the same key bytes that Store sets, so this figure can be set beside the two file
    // benchmarks.
    const ByteArray key{0x3C, 0xA5, 0x0F, 0x96};
    for (auto _ : state) {
        ByteArray stored = RecordFile::Encode(payload.data(), size_t(payload.Length()), key);
        benchmark::DoNotOptimize(RecordFile::Decode(stored, key));
    }
    // One iteration encodes and decodes, but the payload is counted once, so the rate is that of
    // the pair.
    state.SetBytesProcessed(int64_t(state.iterations()) * kRecord);
}
BENCHMARK(BM_EncodeDecodeRecord200K)->Unit(benchmark::kMicrosecond);

void BM_Compress1MB(benchmark::State& state) {
    Config::PRINT = false;
    const ByteArray data = SaveLike(kMegabyte, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(Compressor::Compress(data));
    state.SetBytesProcessed(int64_t(state.iterations()) * kMegabyte);
    // The ratio is packed size over original size, so 0.6 would mean that 60 % remains. It takes
    // one more compression, made after the timed loop.
    state.counters["ratio"] = double(Compressor::Compress(data).Length()) / kMegabyte;
}
BENCHMARK(BM_Compress1MB)->Unit(benchmark::kMillisecond);

void BM_Expand1MB(benchmark::State& state) {
    Config::PRINT = false;
    // The size and seed match those of BM_Compress1MB, so this expands exactly what that benchmark
    // produces.
    const ByteArray packed = Compressor::Compress(SaveLike(kMegabyte, 2));
    for (auto _ : state)
        benchmark::DoNotOptimize(Compressor::Expand(packed));
    state.SetBytesProcessed(int64_t(state.iterations()) * kMegabyte);
}
BENCHMARK(BM_Expand1MB)->Unit(benchmark::kMillisecond);

}  // namespace
