// Travelling sales: one 480-minute trip decided at departure; a year of
// 8-hour trips back to back on a virtual clock (decided, revealed with the
// clock jumped past the end, paid, moved into the past logs); one frame of
// a running trip of 400 events; the five stored timelines of 400 events
// written and read.

#include <benchmark/benchmark.h>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/ClockTime.h"
#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/MoveSellOccurence.h"
#include "game/trip/TripItemValues.h"
#include "game/trip/TripState.h"
#include "game/windows/SubFormShared.h"
#include "tests/game/NoSaveStore.h"

namespace {

using game::state::AppData;
using game::trip::MoveSellOccurence;
using game::trip::Timeline;
using game::trip::Trip;

// Virtual time in seconds. It moves only where BM_YearOfTrips adds to it, and it is not put back
// between benchmarks.
int64_t g_now = 1'700'000'000;

// Makes a fresh game with a new save, the clock tied to g_now and three priced sweets. Callers
// hold the returned reference for the whole run.
core::Ref<AppData> TripGame() {
    game::state::AppDataSetup setup;
    setup.store = core::New<sweetshop::test::NoSaveStore>();
    core::Ref<AppData> app = AppData::Create(setup);
    app->SetSaveData(AppData::NewSaveData());
    app->serverUnixTime_ = g_now;
    // The trips read the game clock, here the bench's own seconds.
    tovel::vanta::util::ClockTime::SetDeviceClock([] { return g_now * 1000; });
    const int32_t prices[] = {300, 800, 2000};
    auto& sweets = game::sweets::WorldSweets::Get().moveSaleSweets_;
    for (size_t i = 0; i < 3; ++i) {
        sweets[i]->sellPrice_ = prices[i];
        sweets[i]->finalAppearance_ = sweets[i]->finalTaste_ = 200;
    }
    // A fixed seed, set last, starts each benchmark from the same random sequence.
    AppData::SetRandomSeed(11);
    return app;
}

// Returns the held list itself, so clearing or appending here changes the running trip.
Timeline& Running() {
    return game::save::HeldWorld::Get().allMoveSellOccurenece_;
}

// Sets the place, plan and length of a trip, then its end at g_now + 28,800 s, and lastly resets
// the trip values and computes the whole trip.
void Depart(int32_t place) {
    auto& held = game::save::HeldWorld::Get();
    held.thisPlaceId_ = place;
    held.planNow_ = {3, -1, -1, -1, -1, -1, -1};
    held.thisPlanTime_ = 480;
    game::windows::SubFormShared::Get().travel.thisPlanTimeSelectId_ = 4;
    Trip::SetMoveSalesEndTime(g_now + 480 * 60);
    Trip::InitAllMovaSalesParam();
    Trip::CulcMoveSaleAll();
}

void BM_PreSimulate480Minutes(benchmark::State& state) {
    core::Ref<AppData> app = TripGame();
    int64_t events = 0;
    for (auto _ : state) {
        // The running total of events picks the place, from 0 to 10: a total of 400 gives 400 % 11
        // = 4.
        Depart(int32_t(events % 11));
        events += int64_t(Running().size());
    }
    state.counters["events"] =
        benchmark::Counter(double(events), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PreSimulate480Minutes)->Unit(benchmark::kMicrosecond);

// Each pass departs, jumps the clock, reveals the trip, settles it, saves its log and clears the
// state for the next departure.
void BM_YearOfTrips(benchmark::State& state) {
    core::Ref<AppData> app = TripGame();
    auto& w = game::state::WorldState::Get();
    for (auto _ : state) {
        // Three 8-hour trips a day for 365 days make 1095.
        for (int32_t trip = 0; trip < 1095; ++trip) {
            Depart(trip % 11);
            // Lands one second past the end time that Depart has just set, so the reveal never has
            // to wait for the clock.
            g_now += 480 * 60 + 1;
            // Ends only when an update reports success or makes moveSalesFailedBefore_ nonzero.
            while (!w.moveSalesSuccessed_ && w.moveSalesFailedBefore_ == 0)
                Trip::UpdateMoveSaleAll();
            // The loop above stops at 1 on a failure, so the bench itself moves the value on to 2
            // and runs another update.
            if (w.moveSalesFailedBefore_ == 1) {
                w.moveSalesFailedBefore_ = 2;
                Trip::UpdateMoveSaleAll();
            }
            Trip::UpdateMoveSaleAll();
            game::windows::SubFormShared::Get().travel.successMoveSale = w.moveSalesSuccessed_;
            Trip::GetMoveSalesMoney();
            // The log is saved while Running still holds the events; the next line empties it.
            Trip::SaveLogToPastLog();
            Running().clear();
            // The reveal loop runs only while moveSalesSuccessed_ is false, so it is lowered
            // before the next departure.
            w.moveSalesSuccessed_ = w.moveSalesFailed_ = false;
            w.nowMoveEndFrame_ = -1;
        }
    }
}
BENCHMARK(BM_YearOfTrips)->Unit(benchmark::kMillisecond)->Iterations(3);

// 400 events, the first half revealed, the rest still ahead.
void FourHundred() {
    Trip::InitAllMovaSalesParam();
    game::state::WorldState::Get().moveSalesFailedBefore_ = 0;
    game::state::WorldState::Get().EVENT_OCCUR_PER_TIME = 60;
    for (int32_t i = 0; i < 400; ++i) {
        // Events 0 to 199 get 0 as the last argument, and events 200 to 399 get 1200 to 1399.
        Running().push_back(core::New<MoveSellOccurence>(13, 32, i < 200 ? 0 : 1000 + i));
        Running().back()->acted_ = i < 200;
        Running().back()->nowStamina_ = 50;
    }
    // The end lies 100,000 s ahead and g_now stands still in the benchmarks that use this list, so
    // the trip stays under way.
    Trip::SetMoveSalesEndTime(g_now + 100000);
}

void BM_UpdateMoveSaleAll400(benchmark::State& state) {
    core::Ref<AppData> app = TripGame();
    FourHundred();
    for (auto _ : state)
        Trip::UpdateMoveSaleAll();
    // Confirms that the loop timed a steady state: an event revealed, added or removed meanwhile
    // would mean that the frames did different work.
    if (Trip::GetReleasedEvent() != 200 || Running().size() != 400)
        state.SkipWithError("the trip moved on");
}
BENCHMARK(BM_UpdateMoveSaleAll400)->Unit(benchmark::kNanosecond);

void BM_SaveFiveTimelines(benchmark::State& state) {
    core::Ref<AppData> app = TripGame();
    FourHundred();
    for (auto _ : state) {
        // A new stream each iteration puts the growth of its buffer inside the timing.
        auto out = core::New<java::io::ByteArrayOutputStream>();
        for (int32_t t = 0; t < 5; ++t)
            game::trip::WriteTimeline(*out, Running());
        benchmark::DoNotOptimize(out->Size());
    }
}
BENCHMARK(BM_SaveFiveTimelines)->Unit(benchmark::kMicrosecond);

void BM_LoadFiveTimelines(benchmark::State& state) {
    core::Ref<AppData> app = TripGame();
    FourHundred();
    auto out = core::New<java::io::ByteArrayOutputStream>();
    game::trip::WriteTimeline(*out, Running());
    const core::ByteArray bytes = out->ToByteArray();
    // The lists outlive the iterations, so after the first one ReadTimeline is handed lists it has
    // already filled.
    Timeline lists[5];
    for (auto _ : state) {
        for (auto& list : lists) {
            // Reading uses up a stream, so each list gets its own over the same bytes.
            auto in = core::New<java::io::ByteArrayInputStream>(bytes);
            game::trip::ReadTimeline(*in, list);
        }
        benchmark::DoNotOptimize(lists[4].size());
    }
}
BENCHMARK(BM_LoadFiveTimelines)->Unit(benchmark::kMicrosecond);

}  // namespace
