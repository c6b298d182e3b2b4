// The trip state's hot paths: the six magnification sums and the drop boost
// with five slots filled, over the trip tables' items (the trip simulation asks for them at every
// change of a running value; target under 100 ns each), and one frame of the treasure reveal with
// the medal payout over a full queue (target under 1 us). Both report their heap allocations, which
// must be 0.

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/CountingAllocator.h"
#include "game/data/ShopObjects.h"
#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/trip/TripState.h"
#include "tests/game/NoSaveStore.h"

namespace {

using game::state::AppData;
using game::state::WorldState;
using game::trip::Equip;
using game::trip::Trip;

core::Ref<AppData> Game() {
    static core::Ref<AppData> app = [] {
        game::state::AppDataSetup setup;
        setup.store = core::New<sweetshop::test::NoSaveStore>();
        core::Ref<AppData> a = AppData::Create(setup);
        a->SetSaveData(AppData::NewSaveData());
        a->SetMoveLevel(40);  // five slots open
        game::save::HeldWorld::Get().equipItemNow_ = {15, 20, 41, 19, 44};
        return a;
    }();
    return app;
}

void BM_EquipMagnificationsAndBoost(benchmark::State& state) {
    Game();
    benchmark::DoNotOptimize(Equip::GetEquipStaminaUpMag());  // first uses made
    const int64_t allocs = g_allocations.load();
    for (auto _ : state) {
        double sum = Equip::GetEquipStaminaUpMag() + Equip::GetEquipCharmUpMag() +
                     Equip::GetEquipKutikomiUpMag() + Equip::GetEquipStaminaReduceMag() +
                     Equip::GetEquipCharmReduceMag() + Equip::GetEquipKutikomiReduceMag();
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(Equip::GetEquipItemBoost());
    }
    const double made = double(g_allocations.load() - allocs);
    // Seven sums per iteration.
    state.counters["ns_per_sum"] = benchmark::Counter(
        double(state.iterations()) * 7, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs"] = made;
}
BENCHMARK(BM_EquipMagnificationsAndBoost)->Repetitions(5);

// A full queue whose slots reveal in turn: rarities and reward kinds mixed,
// so balloons, item, medal and event payouts all come round.
void FillQueue() {
    WorldState& w = WorldState::Get();
    int32_t sum = 0;
    for (size_t s = 0; s < 50; ++s) {
        const int32_t rarity = int32_t(s % 3) + 1;
        w.tresureEventRare_[s] = rarity;
        w.tresureEventKind_[s] = int32_t(s % 3);
        w.tresureEventParam_[s] = s % 3 == 0 ? 3 + int32_t(s % 16) : int32_t(s % 63);
        sum += rarity == 3 ? 37 : rarity == 2 ? 22 : 19;
        w.tresureEventActTime_[s] = sum;
    }
    w.nowMoveEndFrame_ = -1;
    w.beforeTresureWait_ = 0;
}

void BM_TreasureRevealFrame(benchmark::State& state) {
    Game();
    WorldState& w = WorldState::Get();
    auto& bursts = game::data::ShopObjects::Get().effectBurstMedal_;
    bursts.reserve(4096);
    FillQueue();
    int64_t frames = 0, allocs = 0;
    for (auto _ : state) {
        if (w.tresureEventActTime_[49] <= 1 || bursts.size() > 4000) {
            FillQueue();
            bursts.clear();
            w.getTresureMedal_ = 0;
        }
        w.getTresureMedal_ += 1;  // a medal waiting every frame
        const int64_t before = g_allocations.load(std::memory_order_relaxed);
        const auto t0 = std::chrono::steady_clock::now();
        Trip::UpdateEventItem();
        Trip::DoTresureMedal();
        const auto t1 = std::chrono::steady_clock::now();
        allocs += g_allocations.load(std::memory_order_relaxed) - before;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(allocs) / double(std::max<int64_t>(frames, 1));
}
BENCHMARK(BM_TreasureRevealFrame)->UseManualTime()->Unit(benchmark::kNanosecond)->Repetitions(5);

}  // namespace
