// One business day (2,500 ticks, 09:00 to 21:30) of the whole floor with the
// new game's staff, clerk 1 in the hall and clerk 9 in the kitchen, over the
// real kitchen line (dough, four ovens, conveyor, restock watchdog), with
// the shelves' updates, the command timers and deliveries and the keypad
// step; no drawing. Customers arrive every 20 ticks, shop, queue and are
// served by the hall clerk. Target: 25 ms a day; x_target is the ratio.
// Heap allocations after a warm-up day are counted (the target is none).

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"
#include "bench/ShopRig.h"

#include <chrono>
#include <filesystem>

#include "framework/core/HostContext.h"
#include "game/data/ShopObjects.h"
#include "game/floor/Customers.h"
#include "game/making/KitchenLine.h"
#include "game/persons/FloorShared.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/save/SaveParts.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "host/headless/HeadlessHost.h"
#include "tests/game/NoSaveStore.h"

namespace {

using game::data::Shelf;
using game::data::ShopObjects;
using game::persons::Human;
using game::screen::GameForm;
using game::state::AppData;
using game::state::WorldState;
namespace fl = game::floor;
namespace pe = game::persons;
namespace mk = game::making;

// Simulates whole shop days without a view and reports time, allocations and takings. The
// benchmark function sets up the host, then one Day that lives through all iterations; each
// iteration calls Open, which puts the global game state back to a fixed morning, and then Run,
// which steps that state tick by tick. Only Run is timed and counted. The state lives in the
// game's own singletons, so Run relies on Open having been called just before it.
constexpr int32_t kTicks = 2500, kOpen = 32400, kSecondsPerTick = 18, kArrivalTicks = 20;
constexpr double kTargetMs = 25.0;

// Owns the application and the screen; the two clerks are plain pointers to persons held
// elsewhere, fetched once and reused for every day.
struct Day {
    core::Ref<AppData> app;
    core::Ref<GameForm> screen;
    Human* hall = nullptr;
    Human* kitchen = nullptr;

    Day() {
        game::state::AppDataSetup setup;
        setup.store = core::New<sweetshop::test::NoSaveStore>();
        app = AppData::Create(setup);
        app->SetSaveData(AppData::NewSaveData());
        WorldState::Reset();
        game::state::MakingState::Rebuild();
        // The held persons are global and may remain from an earlier Day, so they are emptied
        // before the customers and clerks are created.
        game::save::HeldWorld::Get().humans_.clear();
        game::save::HeldWorld::Get().clerk_.clear();
        pe::CreateAllCharaData();
        pe::CreateAllClerkData();
        screen = core::New<GameForm>();
        // ClerkAt counts from 0 while clerkManage_ holds numbers from 1: index 0 is clerk 1 and
        // index 8 is clerk 9.
        hall = pe::ClerkAt(0);
        kitchen = pe::ClerkAt(8);
        auto& shop = ShopObjects::Get();
        // Room is taken here, outside the counted part. Clearing the lists in Open keeps their
        // capacity, so they do not allocate during a day unless they outgrow 64 and 32.
        shop.sucretOnConveyor.reserve(64);
        shop.doughStock_.reserve(32);
        app->SetSaveInt(AppData::SAVEI_MONTH, 4);
    }
    ~Day() {
        game::save::HeldWorld::Get().humans_.clear();
        game::save::HeldWorld::Get().clerk_.clear();
    }

    // Rewrites whatever a day changes and its outcome depends on, so that iterations are
    // comparable. Anything new that carries over from one day to the next has to be reset here as
    // well.
    void Open() {
        WorldState& w = WorldState::Get();
        w.clerkManage_[0] = 1;
        w.clerkManage_[1] = 9;
        for (Human* c : {hall, kitchen}) {
            c->ClearScript();
            c->InitInstance();
            c->SetHaveNothing();
            c->goToRegiNow_ = false;
            c->iamRegiNow_ = 0;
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
        // Three shelves open with 2 of 8 goods each, leaving the kitchen six places a shelf to
        // fill.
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
        // Every day the same day: yesterday's customers gone, today's may
        // come once each, the popularity and the draws as at the start.
        AppData::SetRandomSeed(5);
        pe::FloorShared::Get().random_.SetSeed(6);
        pe::FloorShared::Get().streetRandom_.SetSeed(7);
        for (int32_t i = 0; i < pe::kPoolSize; ++i)
            sweetshop::bench::SendHome(*pe::PoolPerson(i));
        // Ids 21 to 84 are 64 customers. Their required popularities are all zero, so none of
        // those thresholds holds anyone back.
        for (int32_t id = 21; id <= 84; ++id) {
            Human& h = *pe::PoolPerson(id);
            h.comeAmountLimit_ = h.comeAmountCount_ = 1;
            h.boostMoney_ = 5000;
            h.money_lv_ = 1;
            h.satisfaction_ = 0;
            h.waitTimeCount_ = 0;
            h.speed_ = 150;
            h.needPopChild_man_ = h.needPopChild_woman_ = h.needPopYoung_man_ = 0;
            h.needPopYoung_woman_ = h.needPopElder_man_ = h.needPopElder_woman_ = 0;
        }
        w.shopPopChild_man_ = 1100;
        w.shopPopChild_woman_ = w.shopPopYoung_man_ = w.shopPopYoung_woman_ = 0;
        w.shopPopElder_man_ = w.shopPopElder_woman_ = 0;
        fl::SetShopCustomerLimit();
        app->SetSaveInt(AppData::SAVEI_REGI_WAIT_COUNT, 0);
        // The second pass gives the goods rising values: shelves 0, 1 and 2 sell at 250, 400 and
        // 550, with appearance 80, 90, 100 and taste 100, 120, 140. The reserve is set equal to
        // the stock on the shelf.
        for (int32_t i = 0; i < 3; ++i) {
            Shelf& s = shop.shelf_[size_t(i)];
            s.trendBoost_ = 3;
            s.goods_.sellPrice_ = 250 + 150 * i;
            s.goods_.finalAppearance_ = 80 + 10 * i;
            s.goods_.finalTaste_ = 100 + 20 * i;
            s.goods_.name_ = core::String(u"ぷりん");
            w.shelfReserve_[size_t(i)] = s.amountsOfGoods_;
        }
        w.eatTableAvailable = {-1, -1, -1, -1};
    }

    // Plays one day in a fixed order each tick: clock, register checks, arrival, customers,
    // clerks, ovens and conveyor, then screen timers and popularity. Later steps see what earlier
    // ones did in the same tick, so moving a step can change the day's result.
    void Run() {
        auto& shop = ShopObjects::Get();
        const int64_t sales = app->GetThisMonth(AppData::Ledger::Sales);
        for (int32_t tick = 0; tick < kTicks; ++tick) {
            const int32_t t = kOpen + tick * kSecondsPerTick;
            // A quarter of the day, 21,600 seconds, is stored as one week, and the time within it
            // is stretched fourfold to 24 hours. Tick 0 is t = 32400, giving week 1 and time
            // 43200; tick 600 is t = 43200, giving week 2 and time 0.
            app->SetSaveInt(AppData::SAVEI_WEEK, t / 21600);
            app->SetSaveInt(AppData::SAVEI_TIME, t % 21600 * 4);
            WorldState& w = WorldState::Get();
            pe::CheckDoubleClerk();
            // Tested before the frame counter moves on. As 2,500 is a multiple of 5, a day brings
            // 500 of these checks whatever frame it starts on.
            if (w.frame_ % 5 == 0)
                Human::CheckRegiWait0();
            w.frame_ = w.frame_ + 1;
            w.autoDoorOpenFrame_ = 10;
            // Tick 0 counts too, which makes 125 arrival attempts a day for the 64 customers.
            if (tick % kArrivalTicks == 0)
                fl::ComeShop(fl::GetComeAvailableId(), true);
            pe::CulcAndSetExistRegiClerk();
            for (int32_t i = 0; i < pe::kPoolSize; ++i) {
                Human& h = *pe::PoolPerson(i);
                if (!h.exist_)
                    continue;
                h.Update();
                // exist_ is asked again because Update may itself have ended the visit. A customer
                // past either edge is cleared at once, which frees the place for a later arrival.
                if ((h.GetDrawX() >= 270 || h.GetDrawX() <= -30) && h.exist_)
                    sweetshop::bench::SendHome(h);
            }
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
            fl::UpdatePopular();
            fl::CustomerTrendMonth();
        }
        // The month stays the same, so its ledger keeps growing over the days; the day's takings
        // are the difference from the start.
        daySales = app->GetThisMonth(AppData::Ledger::Sales) - sales;
    }
    int64_t daySales = 0;
};

void BM_ClerkBusinessDay(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "bench_clerk_day";
    std::filesystem::create_directories(dir);
    sweetshop::bench::Idle idle;
    host::headless::HeadlessOptions options;
    options.dataPath = dir.string();
    host::headless::HeadlessHost host(idle, options);
    core::HostContext::Scope scope(&host);
    // Made after the host scope and so destroyed before it: the game state is set up and torn down
    // while the host is still current.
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
        // With manual time only Run is reported, so the reset in Open costs nothing in the figure
        // and the timer need not be paused.
        state.SetIterationTime(took.count());
        seconds += took.count();
        ++days;
    }
    const double msPerDay = seconds * 1e3 / double(days);
    state.counters["ms_per_day"] = msPerDay;
    state.counters["x_target"] = msPerDay / kTargetMs;
    // The sum over all timed days, not a mean; the sales figure below is that of the last day
    // alone.
    state.counters["allocations"] = double(allocations);
    state.counters["sales_of_a_day"] = double(day.daySales);
}
BENCHMARK(BM_ClerkBusinessDay)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace
