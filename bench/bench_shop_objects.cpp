// One million ticks of the shop floor's objects: the seven shelves with
// their price update and effect queues, four ovens kept busy by a test
// baker, the conveyor to the basket with a clerk taking sweets out, the dough
// stock with its refill, and 40 shop particles. The target is under 0.5 s
// for the million ticks on one core, with no heap allocation once warm.

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <cstdio>

#include "framework/core/Config.h"
#include "game/data/Dough.h"
#include "game/data/Oven.h"
#include "game/data/Shelf.h"
#include "game/data/ShopObjects.h"
#include "game/data/effect/Effect.h"
#include "game/data/effect/EffectList.h"
#include "game/making/OwnedItems.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/WorldState.h"

namespace {

using game::data::Dough;
using game::data::Oven;
using game::data::ShopObjects;
using game::data::effect::Effect;
using game::data::effect::EffectList;

constexpr int32_t kTicks = 1000000;

struct Floor {
    ShopObjects& shop = ShopObjects::Get();
    EffectList particles;
    int64_t baked = 0;
    bool debug = false;

    Floor() {
        // As the game runs: the developer switches off.
        debug = tovel::common::cfg::Config::DEBUG;
        tovel::common::cfg::Config::DEBUG = false;
        game::making::AddHaveItem(2);  // one stock tray
        auto* app = game::state::AppData::GetInstance();
        app->SetSaveData(game::state::AppData::NewSaveData());
        app->SetSaveInt(game::state::AppData::SAVEI_MONTH, 4);
        for (int32_t i = 0; i < 7; ++i) {
            auto& s = shop.shelf_[size_t(i)];
            s.available_ = true;
            s.kind_ = 1 + i;
            s.SetShelfStatusFromKind();
            s.goods_.sucretKind_ = i * 3;
        }
        shop.doughStock_.reserve(16);
        shop.sucretOnConveyor.reserve(64);
        particles.reserve(40);
        for (int32_t p = 0; p < 9; ++p)
            shop.doughStock_.emplace_back(Dough::DOUGH_X[size_t(p)], Dough::DOUGH_Y[size_t(p)], p);
        for (int32_t i = 0; i < 40; ++i)
            particles.emplace_back(Effect::ID_STAR, 1 + i % 3, 20 + i * 5, 150, 0, true);
    }

    ~Floor() { tovel::common::cfg::Config::DEBUG = debug; }

    // What the baker, the clerks, the stock step and the people do with
    // these objects, reduced to their calls.
    void Tick(int32_t tick) {
        for (auto& s : shop.shelf_) {
            s.Update();
            if (tick % 97 == s.id_)
                s.SetEffect(game::data::Shelf::EFFECT_ID_INTEREST, 0, 20);
        }
        for (auto& o : shop.oven_) {
            if (o.available_ && !shop.doughStock_.empty()) {
                shop.doughStock_.erase(shop.doughStock_.begin());
                for (Dough& d : shop.doughStock_)
                    --d.endPos_;
                o.makingNow_ = true;
                o.makingAmount_ = 3;
                o.frame_ = 0;
            }
            o.Update();
        }
        shop.UpdateConveyor();
        auto& list = shop.sucretOnConveyor;
        if (tick % 40 == 0) {  // a clerk takes the oldest waiting sweet
            for (size_t i = 0; i < list.size(); ++i) {
                if (!list[i].available_)
                    continue;
                const int32_t slot = list[i].kagoNo_;
                list.erase(list.begin() + std::ptrdiff_t(i));
                for (auto& s : list)
                    if (s.kagoNo_ > slot)
                        s.SubKagoNo();
                ++baked;
                break;
            }
        }
        shop.UpdateDough();
        if (shop.doughStock_.size() < 9)
            shop.doughStock_.emplace_back(25, 58, 8, int32_t(shop.doughStock_.size()), false);
        particles.UpdateShop();
        // Where a person would drop a particle at the end of its life, a new one.
        for (size_t i = particles.FindFrameAbove(45); i < particles.size();
             i = particles.FindFrameAbove(45, i + 1))
            particles.Set(i, Effect(Effect::ID_STAR, particles.size_(i), int32_t(particles.x_(i)),
                                    150, 0, true));
    }
};

void BM_MillionShopTicks(benchmark::State& state) {
    game::state::WorldState::Reset();
    game::state::GameContext::Rebuild();
    game::state::AppData::SetRandomSeed(20261229);
    Floor floor;
    for (int32_t t = 0; t < 5000; ++t)  // warm-up: every list at its working size
        floor.Tick(t);
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = g_allocations.load(std::memory_order_relaxed);
        for (int32_t t = 0; t < kTicks; ++t)
            floor.Tick(t);
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(floor.baked);
    }
    state.counters["allocations_per_million"] =
        benchmark::Counter(double(allocations) / double(state.iterations()));
    state.counters["sweets_taken"] = benchmark::Counter(double(floor.baked));
    game::state::WorldState::Reset();
}
BENCHMARK(BM_MillionShopTicks)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

}  // namespace
