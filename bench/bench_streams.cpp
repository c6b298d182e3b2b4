// Writing and reading back one record of a million mixed items through the
// record layout, the path of every save, server payload and resource file,
// beside memcpy of the same bytes. Each direction prints its time as a
// multiple of memcpy's (x_memcpy), measured in the same run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <vector>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/serial/StreamUtil.h"

namespace {

using core::ByteArray;
using core::New;
using core::String;
using tovel::vanta::util::StreamUtil;

constexpr int kItems = 1'000'000;
constexpr int kKinds = 10;  // items per round of the loop below

const std::vector<String>& Names() {
    static const std::vector<String> names = {
        String(u"ショートケーキ"),       String(u"macaron"),       String(u""),
        String(u"チョコレート・パフェ"), String(u"customer-1024"), String(u"抹茶ロール"),
    };
    return names;
}

const ByteArray& Blob() {
    static const ByteArray blob = [] {
        ByteArray b(24);
        for (int32_t i = 0; i < b.Length(); ++i)
            b[i] = uint8_t(i * 37);
        return b;
    }();
    return blob;
}

void WriteRecord(java::io::OutputStream& os) {
    const auto& names = Names();
    for (int i = 0; i < kItems / kKinds; ++i) {
        StreamUtil::WriteInt(os, i);
        StreamUtil::WriteLong(os, int64_t(i) * 1000003);
        StreamUtil::WriteFloat(os, float(i) * 0.5f);
        StreamUtil::WriteDouble(os, double(i) * 0.25);
        StreamUtil::WriteBoolean(os, (i & 1) != 0);
        StreamUtil::WriteShort(os, int16_t(i));
        StreamUtil::WriteByte(os, uint8_t(i));
        StreamUtil::WriteString(os, names[size_t(i) % names.size()]);
        StreamUtil::WriteString(os, names[size_t(i + 3) % names.size()]);
        StreamUtil::Write(os, Blob(), true);
    }
}

int64_t ReadRecord(java::io::InputStream& in) {
    int64_t sum = 0;
    for (int i = 0; i < kItems / kKinds; ++i) {
        sum += StreamUtil::ReadInt(in);
        sum += StreamUtil::ReadLong(in);
        sum += int64_t(StreamUtil::ReadFloat(in));
        sum += int64_t(StreamUtil::ReadDouble(in));
        sum += StreamUtil::ReadBoolean(in);
        sum += StreamUtil::ReadShort(in);
        sum += StreamUtil::ReadUnsignedByte(in);
        sum += StreamUtil::ReadString(in).size();
        sum += StreamUtil::ReadString(in).size();
        sum += StreamUtil::Read(in, true).Length();
    }
    return sum;
}

ByteArray Record() {
    static const ByteArray record = [] {
        auto out = New<java::io::ByteArrayOutputStream>();
        WriteRecord(*out);
        return out->ToByteArray();
    }();
    return record;
}

// This thread's processor time: the machine is shared, and a wall clock
// also counts the spells this thread waited for a core.
double ThreadSeconds() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Times each iteration and a memcpy of the record's bytes right after it, so
// the ratio compares the two under the same load of this machine: memcpy is
// bandwidth-bound and moves with whatever else runs. The destination's pages
// are written before timing, so the copy takes no page faults. GBps and
// x_memcpy count processor time; wall_GBps and wall_x_memcpy the wall clock.
template <class F>
void TimeAgainstMemcpy(benchmark::State& state, F&& once) {
    using Clock = std::chrono::steady_clock;
    const ByteArray record = Record();
    std::vector<uint8_t> to(size_t(record.Length()), 1);
    double total = 0, copies = 0, wallTotal = 0, wallCopies = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const double c0 = ThreadSeconds();
        once();
        const double c1 = ThreadSeconds();
        const auto t1 = Clock::now();
        std::memcpy(to.data(), record.data(), to.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        const double c2 = ThreadSeconds();
        const auto t2 = Clock::now();
        total += c1 - c0;
        copies += c2 - c1;
        wallTotal += std::chrono::duration<double>(t1 - t0).count();
        wallCopies += std::chrono::duration<double>(t2 - t1).count();
    }
    const double bytes = double(record.Length());
    const double n = double(state.iterations());
    state.SetBytesProcessed(state.iterations() * int64_t(bytes));
    state.counters["record_bytes"] = bytes;
    state.counters["GBps"] = bytes * n / total / 1e9;
    state.counters["memcpy_GBps"] = bytes * n / copies / 1e9;
    state.counters["x_memcpy"] = total / copies;
    state.counters["wall_GBps"] = bytes * n / wallTotal / 1e9;
    state.counters["wall_x_memcpy"] = wallTotal / wallCopies;
}

void BM_MemcpyRecord(benchmark::State& state) {
    const ByteArray record = Record();
    std::vector<uint8_t> to(size_t(record.Length()));
    for (auto _ : state) {
        std::memcpy(to.data(), record.data(), to.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(record.Length()));
}
BENCHMARK(BM_MemcpyRecord)->Unit(benchmark::kMillisecond);

void BM_WriteRecord(benchmark::State& state) {
    TimeAgainstMemcpy(state, [] {
        auto out = New<java::io::ByteArrayOutputStream>();
        WriteRecord(*out);
        benchmark::DoNotOptimize(out->Data());
    });
}
BENCHMARK(BM_WriteRecord)->Unit(benchmark::kMillisecond);

void BM_ReadRecord(benchmark::State& state) {
    const ByteArray record = Record();
    TimeAgainstMemcpy(state, [&record] {
        auto in = New<java::io::ByteArrayInputStream>(record);
        benchmark::DoNotOptimize(ReadRecord(*in));
    });
}
BENCHMARK(BM_ReadRecord)->Unit(benchmark::kMillisecond);

}  // namespace
