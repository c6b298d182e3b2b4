// One business day (2,500 ticks, 09:00 to 21:30) of the new game's staff,
// clerk 1 in the hall and clerk 9 in the kitchen, over the real kitchen line
// (dough, four ovens, conveyor, restock watchdog), with the shelves'
// updates, the command timers and deliveries and the keypad step; no
// drawing. A stand-in buyer takes a piece every 100 ticks. Target: 25 ms a
// day; x_target is the ratio. Heap allocations after a warm-up day are
// counted (the target is none).

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <chrono>

#include "game/data/ShopObjects.h"
#include "game/floor/Human.h"
#include "game/floor/KitchenLinks.h"
#include "game/floor/Roster.h"
#include "game/making/KitchenLine.h"
#include "game/save/SaveParts.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "tests/game/NoSaveStore.h"

namespace {

using game::data::Shelf;
using game::data::ShopObjects;
using game::floor::Human;
using game::main::AppData;
using game::main::GameForm;
using game::main::WorldState;
namespace fl = game::floor;
namespace mk = game::making;

constexpr int32_t kTicks = 2500, kOpen = 32400, kSecondsPerTick = 18;
constexpr double kTargetMs = 25.0;

struct Day {
    core::Ref<AppData> app;
    core::Ref<GameForm> screen;
    Human* hall = nullptr;
    Human* kitchen = nullptr;

    Day() {
        game::main::AppDataSetup setup;
        setup.store = core::New<sweetshop::test::NoSaveStore>();
        app = AppData::Create(setup);
        app->SetSaveData(AppData::NewSaveData());
        WorldState::Reset();
        game::main::MakingState::Rebuild();
        game::save::HeldWorld::Get().humans_.clear();
        game::save::HeldWorld::Get().clerk_.clear();
        fl::CreateAllCharaData();
        fl::CreateAllClerkData();
        fl::KitchenLinks::Get() = {
            &mk::GetAvailableSucretKindAmount, &mk::SeekRareSucretKind,
            static_cast<void (*)(int32_t, int32_t)>(&mk::RemoveConveyorSucretKind),
            &mk::RemoveDough};
        screen = core::New<GameForm>();
        hall = fl::ClerkAt(0);
        kitchen = fl::ClerkAt(8);
        auto& shop = ShopObjects::Get();
        shop.sucretOnConveyor.reserve(64);
        shop.doughStock_.reserve(32);
    }
    ~Day() {
        fl::KitchenLinks::Get() = {};
        game::save::HeldWorld::Get().humans_.clear();
        game::save::HeldWorld::Get().clerk_.clear();
    }

    void Open() {
        WorldState& w = WorldState::Get();
        w.clerkManage_[0] = 1;
        w.clerkManage_[1] = 9;
        for (Human* c : {hall, kitchen}) {
            c->ClearScript();
            c->InitInstance();
            c->SetHaveNothing();
            c->exist_ = true;
            c->flagClerk_ = true;
            c->speed_ = 190;
            c->charge_ = 120;
            c->x_ = 189;
            c->y_ = 120;
        }
        hall->role_ = Human::ROLE_CHARGE_AND_REGI;
        kitchen->role_ = Human::ROLE_KITCHEN;
        auto& shop = ShopObjects::Get();
        for (int32_t i = 0; i < 3; ++i) {
            Shelf& s = shop.shelf_[size_t(i)];
            s.available_ = true;
            s.maxAmountsOfGoods_ = 8;
            s.amountsOfGoods_ = 2;
            s.goods_.sucretKind_ = s.sucretKind_ = i;
            s.goods_.foodCost_ = 5 + i;
        }
        w.chargeAvailableShelf_.fill(true);
        for (auto& o : shop.oven_) {
            o.available_ = true;
            o.makingNow_ = o.inNow_ = false;
        }
        shop.sucretOnConveyor.clear();
        shop.doughStock_.clear();
        mk::ResetDough();
    }

    void Run() {
        auto& shop = ShopObjects::Get();
        for (int32_t tick = 0; tick < kTicks; ++tick) {
            const int32_t t = kOpen + tick * kSecondsPerTick;
            app->SetSaveInt(AppData::SAVEI_WEEK, t / 21600);
            app->SetSaveInt(AppData::SAVEI_TIME, t % 21600 * 4);
            hall->Update();
            kitchen->Update();
            for (auto& o : shop.oven_)
                o.Update();
            mk::UpdateSucretStock();
            mk::UpdateSucretConveyor();
            mk::CheckAndResetChargeTime();
            for (Shelf& s : shop.shelf_)
                if (s.jumpTime_ > 0)
                    --s.jumpTime_;
            screen->MoveCursor2(0);
            GameForm::UpdateCommandTime();
            GameForm::UpdateCommandCharge();
            if (tick % 100 == 99) {
                Shelf& s = shop.shelf_[size_t(tick / 100 % 3)];
                if (s.amountsOfGoods_ > 0)
                    --s.amountsOfGoods_;
            }
        }
    }
};

void BM_ClerkBusinessDay(benchmark::State& state) {
    Day day;
    day.Open();
    day.Run();  // warm-up
    int64_t allocations = 0, days = 0;
    double seconds = 0;
    for (auto _ : state) {
        day.Open();
        const int64_t before = g_allocations.load(std::memory_order_relaxed);
        const auto start = std::chrono::steady_clock::now();
        day.Run();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        state.SetIterationTime(took.count());
        seconds += took.count();
        ++days;
    }
    const double msPerDay = seconds * 1e3 / double(days);
    state.counters["ms_per_day"] = msPerDay;
    state.counters["x_target"] = msPerDay / kTargetMs;
    state.counters["allocations"] = double(allocations);
}
BENCHMARK(BM_ClerkBusinessDay)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace
