// 1,000 ticks of a busy business hour on the shop floor: popularity for a
// limit of 10, a half-price sale, an arrival every 5 frames, four stocked
// shelves and a register clerk, through the floor calls the tick makes (the
// 105 person updates, the register queue check every fifth tick, the
// popularity figure, the register clerk and the roster check), with no
// drawing. The register clerk is held at the counter, so the figure is the
// customers' own. Target: under 10 ms ("x_target" is the ratio to it), and no heap
// allocation once the floor is warm ("allocations" per 1,000 ticks).

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"
#include "bench/ShopRig.h"

#include <filesystem>

#include "framework/core/HostContext.h"
#include "game/data/ShopObjects.h"
#include "game/floor/Customers.h"
#include "game/persons/FloorShared.h"
#include "game/persons/Roster.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/WorldState.h"
#include "host/headless/HeadlessHost.h"
#include "tests/game/NoSaveStore.h"

namespace {

namespace fl = game::floor;

namespace pe = game::persons;
using game::persons::Human;
using game::state::AppData;
using game::state::WorldState;

constexpr double kTargetMs = 10.0;
constexpr int32_t kTicks = 1000;

void Update(Human& h) {
    h.Update();
}

// The shelves never run dry: the clerks, who would restock them, stand still here.
void TopUp() {
    auto& shelves = game::data::ShopObjects::Get().shelf_;
    for (int32_t s = 0; s < 4; ++s) {
        auto& shelf = shelves[size_t(s)];
        if (shelf.amountsOfGoods_ < 5) {
            WorldState::Get().shelfReserve_[size_t(s)] += 20 - shelf.amountsOfGoods_;
            shelf.amountsOfGoods_ = 20;
        }
    }
}

void Tick() {
    WorldState& w = WorldState::Get();
    pe::CheckDoubleClerk();
    if (w.frame_ % 5 == 0)
        Human::CheckRegiWait0();
    w.frame_ = w.frame_ + 1;
    w.autoDoorOpenFrame_ = 10;
    if (w.frame_ % 5 == 0)
        fl::ComeShop(fl::GetComeAvailableId(), true);
    pe::CulcAndSetExistRegiClerk();
    for (int32_t i = 0; i < pe::kPoolSize; ++i) {
        Human& h = *pe::PoolPerson(i);
        if (!h.exist_)
            continue;
        Update(h);
        if ((h.GetDrawX() >= 270 || h.GetDrawX() <= -30) && h.exist_)
            sweetshop::bench::SendHome(h);
    }
    for (int32_t i = 0; i < pe::kClerkCount; ++i)
        if (Human* c = pe::ClerkAt(i); c && c->exist_) {
            Update(*c);
            c->iamRegiNow_ = 60;
        }
    fl::UpdatePopular();
    fl::CustomerTrendMonth();
    TopUp();
}

void BM_BusyBusinessHour(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "bench_customer_visit";
    std::filesystem::create_directories(dir);
    sweetshop::bench::Idle idle;
    host::headless::HeadlessOptions options;
    options.dataPath = dir.string();
    host::headless::HeadlessHost host(idle, options);
    core::HostContext::Scope scope(&host);

    game::state::AppDataSetup setup;
    setup.store = core::New<sweetshop::test::NoSaveStore>();
    core::Ref<AppData> app = AppData::Create(setup);
    app->InitSystemSaveData();
    app->SetSaveData(AppData::NewSaveData());
    WorldState::Reset();
    pe::CreateAllCharaData();
    pe::CreateAllClerkData();
    AppData::SetRandomSeed(5);
    pe::FloorShared::Get().random_.SetSeed(6);
    pe::FloorShared::Get().streetRandom_.SetSeed(7);
    // 15:30 of month 4.
    app->SetSaveInt(AppData::SAVEI_MONTH, 4);
    app->SetSaveInt(AppData::SAVEI_WEEK, 2);
    app->SetSaveInt(AppData::SAVEI_TIME, (3 * 3600 + 30 * 60) * 4);
    const int32_t prices[4] = {250, 400, 600, 900};
    for (int32_t s = 0; s < 4; ++s) {
        auto& shelf = game::data::ShopObjects::Get().shelf_[size_t(s)];
        shelf.available_ = true;
        shelf.maxAmountsOfGoods_ = shelf.amountsOfGoods_ = 20;
        shelf.trendBoost_ = 3;
        shelf.goods_.sellPrice_ = prices[s];
        shelf.goods_.finalAppearance_ = 80 + 10 * s;
        shelf.goods_.finalTaste_ = 100 + 20 * s;
        shelf.goods_.name_ = core::String(u"ぷりん");
        WorldState::Get().shelfReserve_[size_t(s)] = 20;
    }
    WorldState& w = WorldState::Get();
    w.eatTableAvailable = {-1, -1, -1, -1};
    w.sale_halfPrice_ = 1000000;
    w.shopPopChild_man_ = 1100;  // 10 from popularity
    fl::SetShopCustomerLimit();
    for (int32_t id = 21; id <= 84; ++id) {
        Human& h = *pe::PoolPerson(id);
        h.comeAmountLimit_ = h.comeAmountCount_ = 1;
        h.boostMoney_ = 5000;
        h.speed_ = 150;
        h.needPopChild_man_ = h.needPopChild_woman_ = h.needPopYoung_man_ = 0;
        h.needPopYoung_woman_ = h.needPopElder_man_ = h.needPopElder_woman_ = 0;
    }
    Human& clerk = *pe::ClerkAt(0);
    clerk.exist_ = true;
    clerk.iamRegiNow_ = 60;
    clerk.state_ = Human::STATE_REGI;
    for (int32_t i = 0; i < 3 * kTicks; ++i)  // warm: the floor full, every list grown
        Tick();

    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = g_allocations.load(std::memory_order_relaxed);
        for (int32_t i = 0; i < kTicks; ++i)
            Tick();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
    }
    int32_t present = 0;
    for (int32_t i = 0; i < pe::kPoolSize; ++i)
        present += pe::PoolPerson(i)->exist_;
    state.counters["allocations"] =
        benchmark::Counter(double(allocations) / double(state.iterations()));
    state.counters["present"] = double(present);
    state.counters["sold"] = double(app->GetSaveInt(AppData::SAVEI_THIS_MONTH_SELL_AMOUNT));
    state.counters["x_target"] =
        benchmark::Counter(double(state.iterations()) * kTargetMs * 1e-3,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    WorldState::Reset();
    app = nullptr;
}
BENCHMARK(BM_BusyBusinessHour)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
