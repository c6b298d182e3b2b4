// The real clock of the game state: calendars, the weekday and login date,
// the yearly weather, the real-time step and customer occurrence.

#include <deque>
#include <map>

#include "framework/core/Hooks.h"
#include "game/persons/Human.h"
#include "game/save/SaveParts.h"
#include "game/state/Weather.h"
#include "game/trip/TripState.h"
#include "game/util/Lib.h"
#include "tests/game/boot/FormsFixture.h"
#include "tests/game/state/ClockFixture.h"

namespace sweetshop::test {
namespace {

namespace weather = game::state::weather;
using java::util::JCalendar;

// One second later it is Sunday and another day in Tokyo, while in UTC this is still 14:59:59, so
// a wrong zone or a slip of one second changes the result.
constexpr int64_t kSaturdayLastSecondTokyo = 1711810799000;  // 2024-03-30 23:59:59 +09:00

TEST(Weather, ScriptedDrawsGiveTheWeatherAndTheDrawsConsumed) {
    struct Case {
        int32_t month;
        std::vector<int32_t> draws;
        int32_t weather;
        size_t consumed;
    };
    // Months count from 0. In January a first draw of 3 calls for a second, where 2 means rain and
    // 1 snow; a first draw of 4 means fine at once, and the spare 2 must stay unused.
    const Case cases[] = {
        {0, {3, 2}, weather::kRain, 2},  {0, {3, 1}, weather::kSnow, 2},
        {0, {4, 2}, weather::kFine, 1},  {1, {2, 2}, weather::kRain, 2},
        {1, {2, 1}, weather::kSnow, 2},  {1, {3}, weather::kFine, 1},
        {2, {1, 2}, weather::kRain, 2},  {2, {0, 0}, weather::kSnow, 2},
        {2, {2}, weather::kFine, 1},     {3, {0}, weather::kRain, 1},
        {3, {1}, weather::kFine, 1},     {4, {0}, weather::kRain, 1},
        {4, {1}, weather::kFine, 1},     {5, {3}, weather::kRain, 1},
        {5, {4}, weather::kFine, 1},     {6, {1}, weather::kRain, 1},
        {6, {0}, weather::kFine, 1},     {7, {1}, weather::kRain, 1},
        {7, {2}, weather::kFine, 1},     {8, {1}, weather::kRain, 1},
        {8, {0}, weather::kFine, 1},     {9, {1}, weather::kRain, 1},
        {9, {0}, weather::kFine, 1},     {10, {5, 2}, weather::kRain, 2},
        {10, {5, 1}, weather::kFine, 2}, {10, {6}, weather::kFine, 1},
        {11, {8, 9}, weather::kRain, 2}, {11, {8, 8}, weather::kSnow, 2},
        {11, {9}, weather::kFine, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "month " << c.month << " first " << c.draws[0]);
        // The draw function ignores the bound it is given and hands out the script in order. The
        // count shows how far the rule went, which matters because an extra draw would shift all
        // later random numbers.
        size_t used = 0;
        const int32_t w = weather::DrawMonth(
            c.month, [&](int32_t) { return used < c.draws.size() ? c.draws[used++] : 99; });
        EXPECT_EQ(w, c.weather);
        EXPECT_EQ(used, c.consumed);
    }
}

TEST_F(ClockTest, TenThousandYearsComeCloseToTheRulesOdds) {
    AppData& app = Game();
    AppData::SetRandomSeed(20240401);
    // Per month: fine, rain, snow in per cent.
    const double expected[12][3] = {
        {60, 13.3, 26.7}, {70, 22.5, 7.5}, {80, 16, 4},    {90, 10, 0}, {95, 5, 0},  {20, 80, 0},
        {95, 5, 0},       {96, 4, 0},      {94.4, 5.6, 0}, {90, 10, 0}, {80, 20, 0}, {10, 9, 81},
    };
    int32_t counts[12][3] = {};
    constexpr int32_t kYears = 10000;
    // Every round decides twelve months at once, stored in consecutive slots from the first
    // month's on. The stored weather, 0 to 2, is used directly as the column, in the order of the
    // expected table.
    for (int32_t y = 0; y < kYears; ++y) {
        app.DecideYearWeather();
        for (int32_t m = 0; m < 12; ++m)
            ++counts[m][app.GetSaveInt(game::state::SaveI(AppData::SAVEI_WEATHER_MONTH_1 + m))];
    }
    // With 10000 years the standard deviation of a percentage is at most 0.5, so a margin of 1.5
    // is at least three deviations wide.
    for (int32_t m = 0; m < 12; ++m)
        for (int32_t w = 0; w < 3; ++w)
            EXPECT_NEAR(100.0 * counts[m][w] / kYears, expected[m][w], 1.5)
                << "month " << m << " weather " << w;
}

TEST_F(ClockTest, ThisMonthsWeatherReadsItsSlotAndDamagedMonthsAreFine) {
    AppData& app = Game();
    app.SetSaveInt(AppData::SAVEI_WEATHER_MONTH_6, AppData::WEATHER_RAIN);
    // The month slot counts from 0, so 5 selects the sixth month's weather.
    app.SetSaveInt(AppData::SAVEI_MONTH, 5);
    EXPECT_EQ(app.GetThisMonthWeather(), AppData::WEATHER_RAIN);
    // Snow is put in the last month so that 12 clamped to 11 would show as snow. Both damaged
    // values must give fine weather without reading a slot outside the twelve.
    app.SetSaveInt(AppData::SAVEI_WEATHER_MONTH_12, AppData::WEATHER_SNOW);
    for (int32_t damaged : {12, -1}) {
        app.SetSaveInt(AppData::SAVEI_MONTH, damaged);
        EXPECT_EQ(app.GetThisMonthWeather(), AppData::WEATHER_FINE);
    }
}

TEST_F(ClockTest, NowTimeTruncatesToSecondsAndKeepsTheMissingTime) {
    SetNow(1999);
    EXPECT_EQ(AppData::GetNowTime(), 1);
    // Dividing -1 by 1000 would give 0, a valid time. The value for a missing time has to come
    // through unchanged.
    SetNow(-1);
    EXPECT_EQ(AppData::GetNowTime(), -1);
}

TEST_F(ClockTest, TheDebugTimeShiftActsOnlyInDebugBuilds) {
    SetNow(10000);
    // The shift is in milliseconds: 10000 + 5000 gives 15 seconds. It is switched on for both
    // halves, so the debug setting alone makes the difference.
    WorldState::Get().timeChangeEnable_ = true;
    WorldState::Get().timeChangeValue_ = 5000;
    Debug(false);
    EXPECT_EQ(AppData::GetNowTime(), 10);
    Debug(true);
    EXPECT_EQ(AppData::GetNowTime(), 15);
}

TEST_F(ClockTest, EveryCalendarReadsTheOneSharedDate) {
    AppData& app = Game();
    app.SetSysString(AppData::SYSSAVES_TIME_ZONE, String(u"UTC"));
    // Both calls move one shared date. Forty days after 1 January 1970 is 10 February, month 1
    // counted from 0, and the first calendar shows it too. Callers must read what they need before
    // asking for another calendar.
    Ref<JCalendar> first = app.GetCalendar(0);
    Ref<JCalendar> second = app.GetCalendar(86400000LL * 40);
    EXPECT_EQ(first->Get(JCalendar::MONTH), 1);
    EXPECT_EQ(first->Get(JCalendar::DAY_OF_MONTH), 10);
    EXPECT_EQ(second->Get(JCalendar::DAY_OF_MONTH), 10);
}

TEST_F(ClockTest, CalendarsFollowThePlayersZone) {
    AppData& app = Game();
    app.SetSysString(AppData::SYSSAVES_TIME_ZONE, String(u"UTC"));
    // The same instant is read twice, and the zone is looked up at each call, so a changed setting
    // takes effect without a new game.
    EXPECT_EQ(app.GetCalendar(kSaturdayLastSecondTokyo)->Get(JCalendar::HOUR_OF_DAY), 14);
    app.SetSysString(AppData::SYSSAVES_TIME_ZONE, String(u"Asia/Tokyo"));
    EXPECT_EQ(app.GetCalendar(kSaturdayLastSecondTokyo)->Get(JCalendar::HOUR_OF_DAY), 23);
}

// The utility library's real-time texts read the same zone.
TEST_F(ClockTest, RealTimeTextsReadThePlayersZone) {
    using Lib = game::util::install::Lib;
    Game().SetSysString(AppData::SYSSAVES_TIME_ZONE, String(u"Asia/Tokyo"));
    // The library keeps process-wide state, so it is set up here and forgotten again at the end of
    // the test.
    Lib::Setup(core::New<core::Object>());
    // 2020-03-05 07:08:09 and 2021-12-31 23:59:59 in Tokyo (UTC+9).
    EXPECT_EQ(Lib::GetRealTimeStr(1583359689).ToUtf8(), "2020年3月05日07時08分09秒");
    EXPECT_EQ(Lib::GetRealTimeStr(1640962799).ToUtf8(), "2021年12月31日23時59分59秒");
    Lib::ForgetProcess();
}

TEST_F(ClockTest, ZoneIdsThatNameNoZoneAreReplacedByTheDevicesZone) {
    AppData& app = Game();
    std::vector<std::string> lines;
    core::Hooks::Get().debugLog = [&](const String& s) { lines.push_back(s.ToUtf8()); };
    Debug(true);
    // The library's debug log prints under PRINT.
    const bool print = tovel::common::cfg::Config::PRINT;
    // The old value is kept and put back at the end, since the setting outlives the test.
    tovel::common::cfg::Config::PRINT = true;
    struct Case {
        String stored;
        std::string line;
    };
    // An empty setting is filled in without the reset mark, while an unknown name, even one of
    // 100000 characters, is replaced and logged with it.
    const Case cases[] = {
        {String(u""), "---- time zone=Asia/Tokyo -----"},
        {String(u"Mars/Olympus_Mons"), "---- [RESET]time zone=Asia/Tokyo -----"},
        {String(std::u16string(100000, u'x')), "---- [RESET]time zone=Asia/Tokyo -----"},
    };
    for (const Case& c : cases) {
        lines.clear();
        app.SetSysString(AppData::SYSSAVES_TIME_ZONE, c.stored);
        EXPECT_EQ(app.GetTimeZone()->GetID(), u"Asia/Tokyo");
        // The replacement is also written into the system record, so the next reading finds a
        // valid zone.
        EXPECT_EQ(app.GetSysString(AppData::SYSSAVES_TIME_ZONE), u"Asia/Tokyo");
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
    }
    lines.clear();
    // A known zone is used as it stands, and nothing is logged.
    app.SetSysString(AppData::SYSSAVES_TIME_ZONE, String(u"America/New_York"));
    EXPECT_EQ(app.GetTimeZone()->GetID(), u"America/New_York");
    EXPECT_TRUE(lines.empty());

    // Outside debug mode the replacement still happens; only the log line is left out.
    Debug(false);
    app.SetSysString(AppData::SYSSAVES_TIME_ZONE, String(u"Nowhere"));
    EXPECT_EQ(app.GetTimeZone()->GetID(), u"Asia/Tokyo");
    EXPECT_TRUE(lines.empty());
    tovel::common::cfg::Config::PRINT = print;
}

TEST_F(ClockTest, TodayWeekWithoutServerTimeChangesNothing) {
    AppData& app = Game();
    SetNow(kSaturdayLastSecondTokyo);
    // Marks the server time as unknown. The device clock has a valid time here, yet it must not be
    // used to fill the weekday or the login date.
    app.serverUnixTime_ = AppData::TIME_GET_FAILED;
    app.SetTodayWeek();
    EXPECT_EQ(AppData::Context().nowWeek_, -1);
    EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_NOW_LOGIN_DAY),
              AppData::NewSaveData()->ints[AppData::SAVEI_NOW_LOGIN_DAY]);
    EXPECT_EQ(AppData::Context().appliTimeHour_, 0);
}

TEST_F(ClockTest, TodayWeekReadsTheDeviceZoneWhateverThePlayersZone) {
    AppData& app = GameAt(kSaturdayLastSecondTokyo);
    // The player's zone would give 14 o'clock. The expected 23:59:59 shows that the weekday and
    // the login date follow the device's zone instead.
    app.SetSysString(AppData::SYSSAVES_TIME_ZONE, String(u"UTC"));
    app.SetTodayWeek();
    const auto& c = AppData::Context();
    EXPECT_EQ(c.nowWeek_, 6);
    EXPECT_TRUE(AppData::TodayIsSaturday());
    EXPECT_EQ(c.appliTimeHour_, 23);
    EXPECT_EQ(c.appliTimeMinute_, 59);
    EXPECT_EQ(c.appliTimeSecond_, 59);
    EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_NOW_LOGIN_YEAR), 2024);
    EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_NOW_LOGIN_MONTH), 3);
    EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_NOW_LOGIN_DAY), 30);
    EXPECT_EQ(c.appliTimeMonth_, 3);
    EXPECT_EQ(c.appliTimeDay_, 30);
    // Tomorrow is stored along with today: 30 March is followed by 31 March, still the same month.
    EXPECT_EQ(c.appliTimeNextMonth_, 3);
    EXPECT_EQ(c.appliTimeNextDay_, 31);
}

TEST_F(ClockTest, TomorrowCrossesTheMonthEnd) {
    AppData& app = GameAt(1711854000000);  // 2024-03-31 12:00 in Tokyo
    // Adding one to the day would give 32 March; the next day has to come from the calendar, which
    // rolls over to 1 April.
    app.SetTodayWeek();
    EXPECT_EQ(AppData::Context().appliTimeNextMonth_, 4);
    EXPECT_EQ(AppData::Context().appliTimeNextDay_, 1);
    EXPECT_EQ(AppData::Context().nowWeek_, AppData::WEEK_SUNDAY);
}

// The calendar is kept from call to call: each call reads its own instant,
// whatever the one before moved it to.
TEST_F(ClockTest, TodayWeekFollowsTheClockFromCallToCall) {
    AppData& app = GameAt(kSaturdayLastSecondTokyo);
    app.SetTodayWeek();
    // Moves the device clock alone by one second, across midnight: Saturday the 30th becomes
    // Sunday the 31st, and tomorrow becomes 1 April.
    SetNow(kSaturdayLastSecondTokyo + 1000);
    app.SetTodayWeek();
    const auto& c = AppData::Context();
    EXPECT_EQ(c.nowWeek_, AppData::WEEK_SUNDAY);
    EXPECT_EQ(c.appliTimeHour_, 0);
    EXPECT_EQ(c.appliTimeDay_, 31);
    EXPECT_EQ(c.appliTimeNextMonth_, 4);
    EXPECT_EQ(c.appliTimeNextDay_, 1);
}

// The real-time step; the creation points' wait counts the seconds it
// regenerates.
class RealTimeTest : public ClockTest {
  protected:
    // Hides the base version and adds what regeneration needs: points at 0 of 20, so there is room
    // to regenerate, and a known wait to measure against.
    AppData& GameAt(int64_t ms) {
        AppData& app = ClockTest::GameAt(ms);
        app.SetMakePLimit(20);
        app.SetMakePNow(0);
        game::trip::Trip::SetHealWaitTime(kWait);
        return app;
    }
    // The seconds regenerated so far, seen as what has been taken off the wait. The tests stay far
    // below the 100 seconds, so the wait does not run out and start again.
    static int32_t Healed() { return kWait - game::trip::Trip::GetHealWaitTime(); }
    static constexpr int32_t kWait = 100;
    void Clock(int64_t h, int64_t m, int64_t s) {
        auto& c = AppData::Context();
        c.appliTimeHour_ = h;
        c.appliTimeMinute_ = m;
        c.appliTimeSecond_ = s;
    }
    std::array<int64_t, 3> Clock() const {
        const auto& c = AppData::Context();
        return {c.appliTimeHour_, c.appliTimeMinute_, c.appliTimeSecond_};
    }
};

TEST_F(RealTimeTest, StepsAdvanceTheWallClockOneSecondAndRegenerateWholeSeconds) {
    struct Case {
        int64_t after;
        std::array<int64_t, 3> clock;
        int32_t healed;
    };
    // After 3500 ms the clock moves by one second only, although three seconds are regenerated.
    // After 999 ms nothing moves.
    const Case cases[] = {
        {999, {10, 0, 0}, 0},
        {1000, {10, 0, 1}, 1},
        {3500, {10, 0, 1}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        AppData& app = GameAt(5000000);
        Clock(10, 0, 0);
        app.RealTimeProcess();  // sets the base
        SetNow(now_ + c.after);
        app.RealTimeProcess();
        EXPECT_EQ(Clock(), c.clock);
        EXPECT_EQ(Healed(), c.healed);
        // The base moves up to the present only when a step was made. After 999 ms it stays, so
        // the part of a second counts towards the next call.
        EXPECT_EQ(app.realTime_, c.after >= 1000 ? now_ : now_ - c.after);
    }
}

TEST_F(RealTimeTest, WithoutServerTimeTheClockStandsButRegenerationGoesOn) {
    AppData& app = GameAt(5000000);
    // The two halves of the step are independent: without a server time the displayed clock stands
    // at 10:00:00, while the 2000 ms still regenerate two seconds.
    app.serverUnixTime_ = AppData::TIME_GET_FAILED;
    Clock(10, 0, 0);
    app.RealTimeProcess();
    SetNow(now_ + 2000);
    app.RealTimeProcess();
    EXPECT_EQ(Clock(), (std::array<int64_t, 3>{10, 0, 0}));
    EXPECT_EQ(Healed(), 2);
}

TEST_F(RealTimeTest, MidnightWrapsTheHourAndKeepsTheDate) {
    AppData& app = GameAt(5000000);
    // Fills the month and day before the clock is set by hand, so there is a date to compare with
    // after midnight.
    app.SetTodayWeek();
    const auto month = AppData::Context().appliTimeMonth_;
    const auto day = AppData::Context().appliTimeDay_;
    // One second on, all three fields carry over to 0:00:00. The step does not touch the date.
    Clock(23, 59, 59);
    app.RealTimeProcess();
    SetNow(now_ + 1000);
    app.RealTimeProcess();
    EXPECT_EQ(Clock(), (std::array<int64_t, 3>{0, 0, 0}));
    EXPECT_EQ(AppData::Context().appliTimeMonth_, month);
    EXPECT_EQ(AppData::Context().appliTimeDay_, day);
}

TEST_F(RealTimeTest, AClockSetBackWaitsUntilItPassesTheOldValueOrAResume) {
    AppData& app = GameAt(5000000);
    Clock(10, 0, 0);
    app.RealTimeProcess();
    SetNow(now_ - 60000);
    // The base is 5000000 and the calls come at 4940000, 4960000 and 4980000, all before it, so no
    // second is counted and the base is not pulled back.
    for (int i = 0; i < 3; ++i) {
        app.RealTimeProcess();
        SetNow(now_ + 20000);
    }
    EXPECT_EQ(Healed(), 0);
    // One second past the old base counts as one second, not as the 61 since the clock was set
    // back.
    SetNow(5000000 + 1000);  // past the old value again
    app.RealTimeProcess();
    EXPECT_EQ(Healed(), 1);

    SetNow(now_ - 60000);
    // A resume takes the present as the new base and clears the flag. Without it the game would
    // wait again until the old value was passed; with it the next 1000 ms count at once.
    WorldState::Get().resumeNow_ = true;
    app.RealTimeProcess();  // restarts the base
    EXPECT_FALSE(WorldState::Get().resumeNow_);
    SetNow(now_ + 1000);
    app.RealTimeProcess();
    EXPECT_EQ(Healed(), 2);
}

TEST_F(RealTimeTest, TheStepLetsNoExceptionOut) {
    AppData& app = GameAt(5000000);
    // The first step runs with a working clock and sets the base, so the second one fails in the
    // reading of the time and nowhere earlier.
    app.RealTimeProcess();
    java::lang::JSystem::SetClockSource(
        []() -> int64_t { throw core::InvalidOperationException(String(u"no clock")); });
    EXPECT_NO_THROW(app.RealTimeProcess());
}

TEST_F(ClockTest, OccurrenceRatioByTimeOfDayAndRunningSales) {
    AppData& app = Game();
    // The game clock: week % 4 quarters of 21600 s, then time / 4.
    auto at = [&](int32_t seconds) {
        // Turns a time of day into the two slots. For 9:00, 32400 seconds are one whole quarter
        // with 10800 left, so the week is 1 and the time 43200. The assertion checks the
        // conversion against GetTime itself.
        app.SetSaveInt(AppData::SAVEI_WEEK, seconds / 21600);
        app.SetSaveInt(AppData::SAVEI_TIME, seconds % 21600 * 4);
        ASSERT_EQ(app.GetTime(), seconds);
    };
    const std::pair<int32_t, int32_t> cases[] = {
        {8 * 3600 + 59 * 60 + 59, 0},
        {9 * 3600, 70},
        {12 * 3600, 100},
        {15 * 3600 + 1800, 200},
        {16 * 3600, 40},
        {20 * 3600 + 1800, 0},
        {21 * 3600, 0},
    };
    // The cases sit on the borders: one second before nine the ratio is 0 and at nine it is 70,
    // and from half past eight in the evening it is 0 again.
    for (auto [t, ratio] : cases) {
        at(t);
        EXPECT_EQ(app.GetOccurrenceRatio(), ratio) << t;
    }
    // Both campaigns running: twice the ratio.
    at(9 * 3600);
    // With both fields set, the 70 for nine o'clock doubles to 140.
    WorldState::Get().sale_halfPrice_ = 1;
    WorldState::Get().sale_concour_ = 800;
    EXPECT_EQ(app.GetOccurrenceRatio(), 140);
}

TEST_F(ClockTest, IntervalYearCountAndWages) {
    AppData& app = Game();
    app.SetOccurrenceInterval(7);
    EXPECT_EQ(app.GetOccurrenceInterval(false), 7);
    // With true the answer is 50, whatever interval was set.
    EXPECT_EQ(app.GetOccurrenceInterval(true), 50);

    app.SetSaveInt(AppData::SAVEI_YEAR, 3);
    for (int32_t m = 0; m < 12; ++m) {
        app.SetSaveInt(AppData::SAVEI_MONTH, m);
        // The count goes up with month 3, counted from 0, and not in January: year 3 reads 3 up to
        // month 2 and 4 from then on.
        EXPECT_EQ(app.GetYearCount(), m <= 2 ? 3 : 4) << m;
    }

    // Only the clerks on the roster are paid.
    auto& clerks = game::save::HeldWorld::Get().clerk_;
    // The cost and the roster size are noted first, so the test measures only what it adds,
    // whoever is on the roster already.
    const int64_t before = app.GetRunningCostHuman();
    const size_t kept = clerks.size();
    for (int32_t i = 0; i < 3; ++i) {
        auto h = core::New<game::persons::Human>();
        // The middle one is marked as absent and must not be paid: two wages of 2000000000 remain,
        // and their sum does not fit 32 bits.
        h->exist_ = i != 1;
        h->salary_ = 2000000000;
        clerks.push_back(h);
    }
    EXPECT_EQ(app.GetRunningCostHuman() - before, 4000000000LL);  // no 32-bit wrap
    // The roster is shared by the whole game, so the added clerks are taken off again.
    clerks.resize(kept);
}

TEST_F(ClockTest, ServerTimeRepliesAreOneDecimalNumber) {
    // The server is reached through the host's web, which answers here.
    FormsHost headless;
    std::vector<std::string> asked;
    std::string reply;
    // The responder holds the reply and the list by reference, so each later change to the reply
    // sets the next answer and each request leaves its address for checking.
    headless.host.WebService().SetResponder(
        [&](const std::string& url, const std::vector<std::pair<std::string, std::string>>&) {
            asked.push_back(url);
            return std::vector<uint8_t>(reply.begin(), reply.end());
        });
    // A line end after the number is accepted, unlike the blanks among the refused replies below.
    reply = "1711810799\n";
    EXPECT_EQ(AppData::GetNowServerTime(), 1711810799);
    reply = "-5";
    EXPECT_EQ(AppData::GetNextServerTimeDay(), -5);
    ASSERT_EQ(asked.size(), 2u);
    // Only the beginning is compared, because a query follows the question mark.
    EXPECT_EQ(asked[0].rfind("get_time.php?", 0), 0u) << asked[0];
    EXPECT_EQ(asked[1].rfind("get_next_day.php?", 0), 0u) << asked[1];
    // The whole reply has to be one number. The long ones guard the overflow check:
    // 18446744073709551616 is 2 to the 64th and would wrap to 0, and the last, with its leading
    // zeros, would wrap to 1.
    for (std::string_view bad :
         {"", " ", "-", "12a", "1 2", "0x10", "+1", "99999999999999999999", "９",
          // Past 64 bits: a product that would wrap to a small number.
          "18446744073709551616", "36893488147419103232", "9223372036854775808",
          "-9223372036854775809", "000000000000000000000018446744073709551617"}) {
        reply = std::string(bad);
        EXPECT_THROW(AppData::GetNowServerTimeHour(), core::FormatException) << bad;
    }
    // Both ends of the 64-bit range are valid, so the overflow check must not refuse them; the
    // lowest value has no positive counterpart, so it cannot be read as a positive number and then
    // negated.
    reply = "9223372036854775807";
    EXPECT_EQ(AppData::GetNowServerTimeMinute(), INT64_MAX);
    reply = "-9223372036854775808";
    EXPECT_EQ(AppData::GetNowServerTimeSecond(), INT64_MIN);
    // No answer from the server: the request fails.
    headless.host.WebService().SetResponder(
        [](const std::string&,
           const std::vector<std::pair<std::string, std::string>>&) -> std::vector<uint8_t> {
            throw std::runtime_error("no route to the server");
        });
    // Whatever the host's web throws reaches the caller as an IOException, which sets a failed
    // request apart from the FormatException for an unreadable reply.
    EXPECT_THROW(AppData::GetNowServerTimeDay(), core::IOException);
}

}  // namespace
}  // namespace sweetshop::test
