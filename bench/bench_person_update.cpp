// One tick's person updates: Human::Update on the 85 persons of the pool
// and the 20 clerks, in an empty shop (every customer away, a hall clerk
// walking its round and a kitchen clerk cooking) and in a busy one (25
// customers inside, 4 of them eating, 10 passing on the street, 6 clerks
// with one at the register while three customers queue). The shop is laid
// out again, untimed, every 500 ticks so the walks never run out. Targets:
// 2 us and 8 us a tick; x_target is the ratio to the target. Heap
// allocations after the warm-up are counted (the target is none).

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <chrono>
#include <vector>

#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "tests/game/NoSaveStore.h"

namespace {

using game::persons::Human;
using game::state::AppData;
namespace pe = game::persons;

constexpr int32_t kTicksPerLayout = 500;

struct Shop {
    core::Ref<AppData> app;
    std::vector<Human*> persons;

    Shop() {
        game::state::AppDataSetup setup;
        setup.store = core::New<sweetshop::test::NoSaveStore>();
        app = AppData::Create(setup);
        app->SetSaveData(AppData::NewSaveData());
        game::state::WorldState::Reset();
        game::state::MakingState::Rebuild();
        game::save::HeldWorld::Get().humans_.clear();
        game::save::HeldWorld::Get().clerk_.clear();
        pe::CreateAllCharaData();
        pe::CreateAllClerkData();
        for (int32_t i = 0; i < pe::kPoolSize; ++i)
            persons.push_back(pe::PoolPerson(i));
        for (int32_t i = 0; i < pe::kClerkCount; ++i)
            persons.push_back(pe::ClerkAt(i));
        for (Human* h : persons)
            h->effectBurst_.reserve(8);
    }
    ~Shop() {
        game::save::HeldWorld::Get().humans_.clear();
        game::save::HeldWorld::Get().clerk_.clear();
    }

    // Back and forth between two points, as many legs as the queue holds.
    static void Walk(Human& h, float x, float y, int32_t x2, int32_t y2, int32_t speed) {
        h.exist_ = true;
        h.x_ = x;
        h.y_ = y;
        for (int32_t leg = 0; leg < 30; ++leg) {
            const bool out = leg % 2 == 0;
            h.AddScript(pe::SCR_MOVE, out ? x2 : int32_t(x), out ? y2 : int32_t(y), speed);
        }
    }

    void Layout(bool busy) {
        // 10:00, no band balloons; three customers queued once busy.
        app->SetSaveInt(AppData::SAVEI_WEEK, 0);
        app->SetSaveInt(AppData::SAVEI_TIME, 36000 * 4);
        app->SetSaveInt(AppData::SAVEI_REGI_WAIT_COUNT, busy ? 3 : 0);
        app->SetSaveInt(AppData::SAVEI_OZIGI_COUNT, 0);
        for (int32_t i = 0; i < int32_t(persons.size()); ++i) {
            Human& h = *persons[size_t(i)];
            const bool clerk = i >= pe::kPoolSize;
            h.ClearScript();
            h.InitInstance();
            h.effectBurst_.clear();
            h.flagClerk_ = clerk;
            h.role_ = clerk ? Human::ROLE_CHARGE_AND_REGI : Human::ROLE_NONE;
            h.defaultMoney_ = 800 + i;
            h.money_lv_ = 1 + i % 30;
            h.speed_ = 190;
        }
        Human& hall = *persons[size_t(pe::kPoolSize)];
        Human& kitchen = *persons[size_t(pe::kPoolSize + 8)];
        if (!busy) {
            Walk(hall, 201, 155, 40, 146, 190);
            kitchen.exist_ = true;
            kitchen.role_ = Human::ROLE_KITCHEN;
            kitchen.x_ = 116;
            kitchen.y_ = 120;
            kitchen.AddScript(pe::SCR_CLERK_COOKING);
            return;
        }
        for (int32_t i = 21; i < 46; ++i) {
            Human& h = *persons[size_t(i)];
            if (i < 25) {
                h.exist_ = true;
                h.x_ = float(Human::TABLE0_X + 44 * (i - 21));
                h.y_ = float(Human::TABLE0_Y);
                h.purchaseAmount_ = 2;
                h.AddScript(pe::SCR_EAT);
                continue;
            }
            Walk(h, float(40 + 7 * (i - 25)), 190, 40 + 9 * (i % 17), 146, 150 + i);
            h.SetEffect(Human::EFFECT_USE_MONEY, 300, 20);
            h.SetEffect(Human::EFFECT_SATISFACTION, 30, 50, 60);
            h.SetFukidashi(pe::FUKIDASHI_OISISOU, 40, 5);
            if (i % 3 == 0)
                for (int32_t k = 0; k < 3; ++k)
                    h.effectBurst_.emplace_back(3, 1, 100, 120, 140, false, k - 1);
        }
        for (int32_t i = 46; i < 56; ++i)
            Walk(*persons[size_t(i)], float(-20 + i), 230, 260, 230, 170 + i);
        hall.exist_ = true;
        hall.iamRegiNow_ = 60;
        hall.state_ = Human::STATE_REGI;
        for (int32_t c = 1; c < 6; ++c) {
            Human& h = *persons[size_t(pe::kPoolSize + c)];
            if (c < 3) {
                Walk(h, 201, 155, 40 + 40 * c, 170, 200);
            } else {
                h.role_ = Human::ROLE_KITCHEN;
                Walk(h, 84, 120, 148, 120, 200);
            }
        }
    }
};

void BM_PersonUpdatesPerTick(benchmark::State& state) {
    const bool busy = state.range(0) != 0;
    const double targetUs = busy ? 8.0 : 2.0;
    Shop shop;
    auto run = [&shop](int32_t ticks) {
        for (int32_t t = 0; t < ticks; ++t)
            for (Human* h : shop.persons)
                h->Update();
    };
    shop.Layout(busy);
    run(kTicksPerLayout);  // warm-up
    int64_t allocations = 0, ticks = 0;
    double seconds = 0;
    for (auto _ : state) {
        shop.Layout(busy);
        const int64_t before = g_allocations.load(std::memory_order_relaxed);
        const auto start = std::chrono::steady_clock::now();
        run(kTicksPerLayout);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        state.SetIterationTime(took.count());
        seconds += took.count();
        ticks += kTicksPerLayout;
    }
    const double usPerTick = seconds * 1e6 / double(ticks);
    state.counters["us_per_tick"] = usPerTick;
    state.counters["x_target"] = usPerTick / targetUs;
    state.counters["allocations"] = double(allocations);
}
BENCHMARK(BM_PersonUpdatesPerTick)
    ->ArgName("busy")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3);

}  // namespace
