// The game clock: one shown day is one month of four weeks of 86,400 clock
// units each (four units a shown second). One step advances it by the
// band's frame time, rolls weeks, months and years over, sends passers-by
// and customers, sets the dusk and dawn values and, when the shown hour
// changed, runs the hour's schedule.

#include <cstdint>
#include <cstdlib>

#include "framework/core/Log.h"
#include "game/floor/Customers.h"
#include "game/floor/FloorLists.h"
#include "game/floor/Progress.h"
#include "game/making/RecipeBox.h"
#include "game/persons/Roster.h"
#include "game/screen/GameForm.h"
#include "game/screen/LabBoard.h"

namespace game::screen {

namespace {

constexpr int32_t kHour = 3600;
constexpr int32_t kWeekUnits = 86400;
constexpr int32_t kLastWeekUnit = 86399;
constexpr int32_t kYearCap = 2147483646;

constexpr int32_t At(int32_t hour) {
    return hour * kHour;
}

// A stored game may carry any month: one outside 0..11 is brought back into
// range before it can pick a table entry.
void KeepMonthInRange(state::AppData& app) {
    const int32_t m = app.GetSaveInt(state::AppData::SAVEI_MONTH);
    if (m >= 0 && m <= 11)
        return;
    const int32_t fixed = ((m % 12) + 12) % 12;
    app.SetSaveInt(state::AppData::SAVEI_MONTH, fixed);
    tovel::vanta::util::Log::Println(core::String::FromUtf8(
        "clock: month " + std::to_string(m) + " out of range, now " + std::to_string(fixed)));
}

}  // namespace

void GameForm::ProgressTime(int32_t /*add*/, int32_t /*frameCount*/) {
    state::AppData& app = *apdat_;
    state::WorldState& w = state::WorldState::Get();

    if (ClockPreSteps())
        return;
    KeepMonthInRange(app);

    const int32_t t = app.GetTime();
    w.errCode_ = 2010;
    int32_t f;
    bool shutter = false;
    const int32_t limit = w.shopCustomerLimit_;
    if (t >= At(7) && t < At(9)) {
        f = EARLY_MORNING_FRAME_TIME;
        shutter = true;
    } else if (t >= At(9) && t < At(12)) {
        f = MORNING_FRAME_TIME - limit;
        shutter = true;
    } else if (t >= At(12) && t < At(15)) {
        f = AFTERNOON_FRAME_TIME - limit;
    } else if (t >= At(15) && t < At(16)) {
        f = SUCRET_FRAME_TIME - limit;
    } else if (t >= At(16) && t < At(20)) {
        f = EVENING_FRAME_TIME - limit;
    } else if (t >= At(20) && t < At(21)) {
        f = NIGHT_FRAME_TIME - limit;
    } else if (t >= At(21) && t < At(22)) {
        w.bottom_command_show = false;
        f = NIGHT_FRAME_TIME;
    } else {
        if (floor::SomeoneInside() || (t >= At(22) && floor::GetCustomerAmount() > 0))
            return;
        f = t >= At(1) && t < At(5) ? DEEP_NIGHT_FRAME_TIME : CLOSE_FRAME_TIME;
        shutter = true;
    }
    if (shutter && !w.setSweetsNow_ && !w.infoViewNow_)
        floor::UpdateShutter();

    if (app.GetSaveInt(state::AppData::SAVEI_PREPARE_PHASE_NOW) == 1)
        f = w.selectChelfFlag_ ? 0 : PREPARE_FRAME_TIME;

    const int32_t h0 = t / kHour;
    w.errCode_ = 2011;
    // Added in 64 bits: a stored time near the top of the range must not
    // wrap round to a negative one.
    const int64_t sum = int64_t(app.GetSaveInt(state::AppData::SAVEI_TIME)) + f;
    app.SetSaveInt(state::AppData::SAVEI_TIME, sum > INT32_MAX ? INT32_MAX : int32_t(sum));

    // At most as many passes as the time holds weeks; the "reached" tests
    // take any larger stored week or month the same way.
    while (app.GetSaveInt(state::AppData::SAVEI_TIME) > kLastWeekUnit) {
        app.SetSaveInt(state::AppData::SAVEI_WEEK, app.GetSaveInt(state::AppData::SAVEI_WEEK) + 1);
        app.SetSaveInt(state::AppData::SAVEI_TIME,
                       app.GetSaveInt(state::AppData::SAVEI_TIME) - kWeekUnits);
        floor::CheckAddNewConcour();
        if (app.GetSaveInt(state::AppData::SAVEI_WEEK) >= 4) {
            app.SetSaveInt(state::AppData::SAVEI_WEEK, 0);
            const int32_t month = app.GetSaveInt(state::AppData::SAVEI_MONTH) + 1;
            app.SetSaveInt(state::AppData::SAVEI_MONTH, month);
            // Month 12 is the next year's January, whose trend is month 1's.
            making::SetTrendSucret(month % 12 + 1);
            if (month == 3)
                app.DecideYearWeather();
        }
        if (app.GetSaveInt(state::AppData::SAVEI_MONTH) >= 12) {
            app.SetSaveInt(state::AppData::SAVEI_MONTH, 0);
            const int32_t year = app.GetSaveInt(state::AppData::SAVEI_YEAR);
            const int32_t next = year >= kYearCap ? kYearCap : year + 1;
            app.SetSaveInt(state::AppData::SAVEI_YEAR, next);
            w.salesAll2_.fill(2147483647);
            app.ResetAllYearSale();
            if (next == 1)
                floor::OnNewInvestFlag(30);
            if (next == 7)
                persons::SetClerkAvailable(13);
        }
    }

    w.errCode_ = 2012;
    if (w.sugorokuStartRealtime_ && w.sugorokuNow_ && w.sugorokuTimeEla_ != -1) {
        w.sugorokuTimeEla_ += f;
        if (w.sugorokuTimeEla_ >= SUGOROKU_MONTH_UNITS && w.continueMakePoint == 0)
            screen::CheckSugorokuEnd();
    }

    const int32_t y = app.GetSaveInt(state::AppData::SAVEI_YEAR);
    const int32_t m = app.GetSaveInt(state::AppData::SAVEI_MONTH);
    const int32_t t2 = app.GetTime();
    const int32_t p = floor::GetShopPopSum();

    int32_t n;
    if (t2 >= At(7) && t2 < At(9))
        n = EARLY_MORNING_PASSER_COUNT;
    else if (t2 >= At(9) && t2 < At(12))
        n = p / 50 + MORNING_PASSER_COUNT;
    else if (t2 >= At(12) && t2 < At(16))
        n = p / 50 + AFTERNOON_PASSER_COUNT;
    else if (t2 >= At(16) && t2 < At(20))
        n = p / 100 + EVENING_PASSER_COUNT;
    else if (t2 >= At(20) && t2 < At(21))
        n = p / 150 + NIGHT_PASSER_COUNT;
    else
        n = CLOSE_PASSER_COUNT;
    w.errCode_ = 2013;
    // No count is below a bound of 0 or less: the pool walk is skipped then.
    if (n > 0 && floor::GetExistCustomer() < n) {
        const int32_t r = std::abs(NextScreenRandom() % 100);
        if (r < PASSER_RATIO)
            floor::ComeShop(floor::GetComePasserId(), false);
    }

    w.errCode_ = 2014;
    const int32_t mm = t2 / 60 % 120;
    const int32_t mn = t2 / 60 % 60;
    if (t2 >= At(18) && t2 < At(20)) {
        app.SetSaveInt(state::AppData::SAVEI_DARK_RATIO, 255 - int32_t(float(mm) * 1.0666667f));
    } else if (t2 >= At(6) && t2 < At(7)) {
        if (mn > 30)
            app.SetSaveInt(state::AppData::SAVEI_DARK_RATIO,
                           (int32_t(float(mn - 30) * 4.266667f) + 128) % 256);
        if (app.GetSaveInt(state::AppData::SAVEI_DARK_RATIO) > 250)
            app.SetSaveInt(state::AppData::SAVEI_DARK_RATIO, 255);
    }
    if (t2 >= At(16) && t2 < At(18)) {
        app.SetSaveInt(state::AppData::SAVEI_EVE_RATIO, 255 - int32_t(float(mm) * 1.0666667f));
    } else if (t2 >= At(7) && t2 < At(8)) {
        if (mn <= 29)
            app.SetSaveInt(state::AppData::SAVEI_EVE_RATIO,
                           (int32_t(float(mn) * 4.266667f) + 128) % 256);
        if (app.GetSaveInt(state::AppData::SAVEI_EVE_RATIO) > 250)
            app.SetSaveInt(state::AppData::SAVEI_EVE_RATIO, 255);
    }

    w.errCode_ = 2015;
    if (t2 >= At(7) && t2 < At(21)) {
        const int32_t a = app.GetOccurrenceRatio();
        if (a != 0) {
            const int32_t i = app.GetOccurrenceInterval(true);
            int32_t period = i * 100 / a + 5 - floor::GetMoreComeFromPop();
            if (w.sale_halfPrice_ >= 1)
                period -= 5;
            if (period < 5)
                period = 5;
            if (w.frame_ % period == 0) {
                int32_t id = floor::GetComeAvailableId();
                if (state::AppData::Random(1000) == 1)
                    id = 67 + state::AppData::Random(4);
                floor::ComeShop(id, true);
            }
        }
    }

    w.errCode_ = 2016;
    if (t2 / kHour != h0)
        HourlySchedule(y, m, t2 / kHour);
    w.errCode_ = 2017;
}

}  // namespace game::screen
