// The game-data request without the network: 100 records, each with a
// 10 KB binary column, packed into the request body (Huffman in) and read
// back from reply blocks into the answer (Huffman out), against a target of
// 30 ms; the case prints its median and the ratio to the target.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "framework/net/GameDataRecord.h"
#include "framework/net/ServiceStream.h"
#include "framework/net/TovelBase.h"

namespace {

using core::ByteArray;
using core::String;
using tovel::vanta::net::GameDataRecord;
using tovel::vanta::net::GameDataRecords;
using tovel::vanta::net::ServiceWriter;
using tovel::vanta::net::TovelBase;

struct Records {
    GameDataRecords sent;
    std::vector<ByteArray> blocks;
    Records() {
        std::mt19937 rng(7);
        // A shop blob's bytes: mostly small values, some spread.
        std::geometric_distribution<int> small(0.2);
        for (int32_t i = 0; i < 100; ++i) {
            ByteArray blob(10 * 1024);
            for (uint8_t& b : blob)
                b = uint8_t(std::min(small(rng), 255));
            auto r = core::New<GameDataRecord>(1000 + i, 0, true);
            r->Add(String(u"d1"), blob);
            r->Add(String(u"v0"), int64_t(i));
            r->Add(String(u"d1"));
            sent.push_back(r);
            ServiceWriter w;
            w.I32(-1);
            w.I32(1000 + i);
            w.I32(0);
            w.I32(1);
            w.Str(String(u"d1"));
            w.Bytes(GameDataRecord::ToDBValue(String(u"t_gamedata"), String(u"d1"), blob));
            blocks.push_back(w.Take());
        }
    }
};

void PackAndReadBack(const Records& r) {
    String mode;
    benchmark::DoNotOptimize(TovelBase::PackGameData(r.sent, mode));
    GameDataRecords answer;
    answer.reserve(r.sent.size());
    for (const auto& s : r.sent)
        answer.push_back(s->Clone());
    for (const ByteArray& b : r.blocks)
        TovelBase::ReadGameDataBlock(b, answer);
    benchmark::DoNotOptimize(answer.back()->GetData(String(u"d1")));
}

void GameDataPackAndRead(benchmark::State& state) {
    static const Records r;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        PackAndReadBack(r);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["of_target"] = median / 30.0;
    std::printf("game data, 100 records of 10 KB: median %.2f ms (%.2f of the 30 ms target)\n",
                median, median / 30.0);
}
BENCHMARK(GameDataPackAndRead)->Unit(benchmark::kMillisecond);

}  // namespace
