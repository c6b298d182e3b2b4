// Throughput of the byte codecs on the request and record paths.
#include <benchmark/benchmark.h>

#include "framework/core/Base64.h"
#include "framework/core/EncodeUtil.h"
#include "framework/core/MD5.h"

using core::ByteArray;
using tovel::vanta::util::Base64;
using tovel::vanta::util::EncodeUtil;
using tovel::vanta::util::MD5;

namespace {

// Measures Base64, MD5 and byte-to-integer conversion on inputs prepared before the timed loop.
// The payload is deterministic, bytes running 7, 138, 13 and so on modulo 256; as 131 is odd, each
// full 256 bytes hold every value once.
ByteArray Payload(int32_t n) {
    ByteArray a(n);
    for (int32_t i = 0; i < n; ++i)
        a[i] = uint8_t(i * 131 + 7);
    return a;
}

void BM_Base64Encode(benchmark::State& state) {
    ByteArray data = Payload(int32_t(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Base64::Encode(data));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Base64Encode)->Arg(64)->Arg(4096);

void BM_Base64Decode(benchmark::State& state) {
    // The text is encoded beforehand, so only decoding is timed. Throughput counts the decoded
    // bytes, not the longer text, which keeps it comparable with encoding.
    core::String text = Base64::Encode(Payload(int32_t(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(Base64::Decode(text));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Base64Decode)->Arg(64)->Arg(4096);

void BM_MD5(benchmark::State& state) {
    ByteArray data = Payload(int32_t(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(MD5::GetValue(data));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MD5)->Arg(64)->Arg(4096);

void BM_ByteAryToLongBigEndian(benchmark::State& state) {
    // Both conversions pass true, so the bytes are read back in the order they were written.
    ByteArray data = EncodeUtil::LongToByteAry(int64_t(0x0102030405060708), true);
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeUtil::ByteAryToLong(data, true));
}
BENCHMARK(BM_ByteAryToLongBigEndian);

}  // namespace
