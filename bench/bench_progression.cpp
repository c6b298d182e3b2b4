// Ten years of the calendar's per-tick and hourly work without the floor:
// the request check over 64 regulars, the medal particles with every
// month's report payout, and the hourly story, plan and unlock checks, on a
// clock of 100 ticks an hour. Targets: the request check with nothing due
// under 0.5 us a tick ("check_ns" against 500), the tenth year within 10 % of
// the first ("year10_over_year1" at most 1.10), and no more medal particles
// alive after ten years than after one ("burst_after_10" <= "burst_after_1").

#include <benchmark/benchmark.h>

#include "bench/ShopRig.h"

#include <chrono>
#include <filesystem>

#include "framework/core/HostContext.h"
#include "game/data/ShopObjects.h"
#include "game/floor/Progress.h"
#include "game/making/MakingForm.h"
#include "game/persons/Roster.h"
#include "game/screen/MedalRoutines.h"
#include "game/screen/MonthlyReport.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "host/headless/HeadlessHost.h"
#include "tests/game/NoSaveStore.h"

namespace {

namespace fl = game::floor;

namespace pe = game::persons;
using game::state::AppData;
using game::state::WorldState;
using Clock = std::chrono::steady_clock;

constexpr int32_t kTicksPerHour = 100;

struct Rig {
    Rig() : host(idle, Options()), scope(&host) {
        game::state::AppDataSetup setup;
        setup.store = core::New<sweetshop::test::NoSaveStore>();
        app = AppData::Create(setup);
        app->InitSystemSaveData();
        app->SetSaveData(AppData::NewSaveData());
        WorldState::Reset();
        pe::CreateAllCharaData();
        pe::CreateAllClerkData();
        AppData::SetRandomSeed(3);
        screen = core::New<game::screen::GameForm>();
        app->frmGame_ = screen;
        // 64 regulars who may come, none of them due.
        for (int32_t id = 21; id <= 84; ++id) {
            pe::Human& h = *pe::PoolPerson(id);
            h.comeAmountLimit_ = 1;
            h.money_lv_ = 1;
        }
    }
    ~Rig() { app->frmGame_ = nullptr; }
    static host::headless::HeadlessOptions Options() {
        const auto dir = std::filesystem::temp_directory_path() / "bench_progression";
        std::filesystem::create_directories(dir);
        host::headless::HeadlessOptions o;
        o.dataPath = dir.string();
        return o;
    }
    void At(int32_t month, int32_t hour, int32_t tick) {
        app->SetSaveInt(AppData::SAVEI_MONTH, month);
        app->SetSaveInt(AppData::SAVEI_WEEK, hour / 6);
        app->SetSaveInt(AppData::SAVEI_TIME, ((hour % 6) * 3600 + tick * 36) * 4);
    }
    // One shown hour: its schedule, then its ticks.
    void Hour(int32_t year, int32_t month, int32_t hour) {
        At(month, hour, 0);
        const int32_t y = year + 1, m = month + 1;
        fl::CheckPublishNews(y, m, hour);
        fl::CheckActEvent(y, m, hour);
        fl::InvestConditionCheck();
        fl::CheckNewInvest();
        fl::CheckAllShelfAppearance();
        if (hour >= 10 && hour <= 21)
            fl::DoInvestDevelop();
        fl::CheckEvolveGetTicket_1();
        if (hour % 6 == 0)
            fl::CheckAddNewConcour();
        if (hour == 7) {
            // What the opening resets for the next report.
            app->SetSaveInt(AppData::SAVEI_ADD_MEDAL_THIS_MONTH, 0);
            fl::ShopAddParamLimit();
        }
        for (int32_t t = 0; t < kTicksPerHour; ++t) {
            At(month, hour, t);
            fl::CheckEvolveGetTicket_2();
            fl::CheckGatyaAvailable();
            fl::CheckUseItemAvail();
            fl::CheckHumanRequest();
            game::screen::UpdateBurstMedal();
            if (hour < 6)
                game::screen::DrawMonthlyNews3(nullptr);
        }
        windows.CloseOpened();
    }
    void Year(int32_t year) {
        app->SetSaveInt(AppData::SAVEI_YEAR, year);
        WorldState::Get().salesAll2_.fill(2147483647);
        for (int32_t month = 0; month < 12; ++month) {
            // The closed month's books: a few hundred customers and a profit.
            app->SetSaveInt(AppData::SAVEI_THIS_MONTH_COME_AMOUNT, 400);
            app->SetSaveInt(AppData::SAVEI_THIS_MONTH_SELL_AMOUNT, 900);
            app->AddThisMonthSales(300000);
            for (int32_t hour = 0; hour < 24; ++hour)
                Hour(year, month, hour);
        }
    }

    sweetshop::bench::Idle idle;
    host::headless::HeadlessHost host;
    core::HostContext::Scope scope;
    core::Ref<AppData> app;
    core::Ref<game::screen::GameForm> screen;
    sweetshop::bench::CloseWindows windows;
};

void BM_RequestCheckNothingDue(benchmark::State& state) {
    Rig rig;
    const auto t0 = Clock::now();
    for (auto _ : state)
        fl::CheckHumanRequest();
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
    const double perCall = state.iterations() > 0 ? ns / double(state.iterations()) : 0;
    state.counters["check_ns"] = perCall;
    state.counters["ratio_to_target"] = perCall / 500.0;
}
BENCHMARK(BM_RequestCheckNothingDue);

void BM_TenYearsOfTheCalendar(benchmark::State& state) {
    for (auto _ : state) {
        Rig rig;
        double first = 0, tenth = 0;
        size_t burst1 = 0, burst10 = 0;
        for (int32_t year = 0; year < 10; ++year) {
            const auto t0 = Clock::now();
            rig.Year(year);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            if (year == 0) {
                first = ms;
                burst1 = game::data::ShopObjects::Get().effectBurstMedal_.size();
            }
            if (year == 9) {
                tenth = ms;
                burst10 = game::data::ShopObjects::Get().effectBurstMedal_.size();
            }
        }
        state.counters["year1_ms"] = first;
        state.counters["year10_ms"] = tenth;
        state.counters["year10_over_year1"] = first > 0 ? tenth / first : 0;
        state.counters["burst_after_1"] = double(burst1);
        state.counters["burst_after_10"] = double(burst10);
    }
}
BENCHMARK(BM_TenYearsOfTheCalendar)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
