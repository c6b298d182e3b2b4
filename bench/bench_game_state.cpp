// The coin history at its cap: ticket grants on a full history, one full
// coin-log walk, and a plain growable list of arrays in its place (every
// change moving the whole list), timed in the same run; the peer prints how
// many times slower it is per change.

#include <benchmark/benchmark.h>

#include <chrono>

#include "framework/core/FastVector.h"
#include "game/state/AppData.h"
#include "tests/game/NoSaveStore.h"

namespace {

using game::state::AppData;
using game::state::CoinEntry;
using game::state::CoinHistory;

using NoStore = sweetshop::test::NoSaveStore;

core::Ref<AppData> FullHistory() {
    game::state::AppDataSetup setup;
    setup.store = core::New<NoStore>();
    core::Ref<AppData> app = AppData::Create(setup);
    app->SetSaveData(AppData::NewSaveData());
    for (int32_t i = 0; i < CoinHistory::kMax; ++i)
        app->GetCoinHistory().PushFront(CoinEntry{i, 0, i, i + 1});
    return app;
}

constexpr int32_t kGrants = 100000;
double g_nsPerGrant = 0;

void BM_AddPlatinumMedalOnFullHistory(benchmark::State& state) {
    core::Ref<AppData> app = FullHistory();
    double seconds = 0;
    int64_t grants = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int32_t i = 0; i < kGrants; ++i)
            app->AddPlatinumMedal(1, game::state::CoinHistoryType::IN_GAME);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        grants += kGrants;
        benchmark::DoNotOptimize(app->GetCoinHistory().Size());
        state.PauseTiming();
        app->InitPlatinumMedal();
        state.ResumeTiming();
    }
    g_nsPerGrant = seconds * 1e9 / double(grants);
    state.counters["ns_per_grant"] = g_nsPerGrant;
    state.SetItemsProcessed(grants);
}
BENCHMARK(BM_AddPlatinumMedalOnFullHistory)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CoinLogWalkOfFullHistory(benchmark::State& state) {
    core::Ref<AppData> app = FullHistory();
    for (auto _ : state) {
        int64_t sum = 0;
        for (const auto& record : app->EnumerateCoinLog())
            sum += record.After.Get();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * CoinHistory::kMax);
}
BENCHMARK(BM_CoinLogWalkOfFullHistory)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The plain form: a growable list of long arrays, the newest inserted at
// index 0 and the oldest removed at the end.
void BM_PeerListOfArraysOnFullHistory(benchmark::State& state) {
    auto list = core::New<tovel::vanta::util::FastVector<core::JArray<int64_t>>>();
    for (int32_t i = 0; i < CoinHistory::kMax; ++i)
        list->AddElement(core::JArray<int64_t>{i, 0, i, i + 1});
    constexpr int32_t kChanges = 2000;
    double seconds = 0;
    int64_t changes = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int32_t i = 0; i < kChanges; ++i) {
            list->RemoveElementAt(list->Size() - 1);
            list->InsertElementAt(core::JArray<int64_t>{i, 0, 1, 2}, 0);
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        changes += kChanges;
    }
    const double ns = seconds * 1e9 / double(changes);
    state.counters["ns_per_change"] = ns;
    if (g_nsPerGrant > 0)
        state.counters["times_slower_than_grant"] = ns / g_nsPerGrant;
    state.SetItemsProcessed(changes);
}
BENCHMARK(BM_PeerListOfArraysOnFullHistory)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
