// Writing and reading back one record of a million mixed items through the
// record layout, the path of every save, server payload and resource file.

#include <benchmark/benchmark.h>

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

void BM_WriteRecord(benchmark::State& state) {
    int64_t bytes = Record().Length();
    for (auto _ : state) {
        auto out = New<java::io::ByteArrayOutputStream>();
        WriteRecord(*out);
        benchmark::DoNotOptimize(out->Data());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["record_bytes"] = double(bytes);
}
BENCHMARK(BM_WriteRecord)->Unit(benchmark::kMillisecond);

void BM_ReadRecord(benchmark::State& state) {
    ByteArray record = Record();
    for (auto _ : state) {
        auto in = New<java::io::ByteArrayInputStream>(record);
        benchmark::DoNotOptimize(ReadRecord(*in));
    }
    state.SetBytesProcessed(state.iterations() * int64_t(record.Length()));
}
BENCHMARK(BM_ReadRecord)->Unit(benchmark::kMillisecond);

}  // namespace
