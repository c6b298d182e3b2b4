/*
 * Checks how millisecond durations turn into Japanese or translated text, how they split into
 * units, and how calendar dates and an adjustable game clock behave. The time offset, time zone,
 * hooks and clock source are shared static state, so the fixture pins the clock before each test
 * and puts everything back afterwards. A test may therefore change them freely without affecting
 * the next one. Worded texts come out in Japanese until a test installs the English hooks.
 */
#include <gtest/gtest.h>

#include "framework/core/ClockTime.h"
#include "framework/core/Hooks.h"
#include "framework/core/JSystem.h"
#include "framework/core/TimeUtil.h"

namespace {

using core::String;
using core::Utf8;
using tovel::vanta::util::Calendar;
using tovel::vanta::util::ClockTime;
using tovel::vanta::util::TimeElements;
using tovel::vanta::util::TimeUtil;

class TimeUtilTest : public ::testing::Test {
  protected:
    // The clock source delivers nanoseconds, hence the factor of a million; the product, about
    // 1.6e18, still fits in int64_t.
    void SetUp() override {
        // 2021-06-15 12:00 UTC, so that "now" never decides a result by luck.
        java::lang::JSystem::SetClockSource([] { return int64_t(1623758400000) * 1000000; });
    }
    void TearDown() override {
        TimeUtil::Reset();
        ClockTime::Reset();
        core::Hooks::Reset();
        java::lang::JSystem::ResetClockSource();
    }
    static void English() {
        core::Hooks::Get().japanese = [] { return false; };
        // The keys are whole templates, and と marks a unit that follows another one. A text
        // without an entry comes back unchanged, so a missing template shows up as Japanese in the
        // result.
        core::Hooks::Get().translateText = [](const String& text, bool) {
            const std::pair<const char*, const char*> table[] = {
                {"<0>日", "<0>d"},    {"<0>時間", "<0>h"},    {"<0>分", "<0>m"},
                {"<0>秒", "<0>s"},    {"と<0>時間", " <0>h"}, {"と<0>分", " <0>m"},
                {"と<0>秒", " <0>s"},
            };
            for (const auto& [ja, en] : table) {
                if (text == Utf8(ja))
                    return Utf8(en);
            }
            return text;
        };
    }
};

TEST_F(TimeUtilTest, DigitalTexts) {
    // The flags force the hour or minute field for short times; without them leading zero units
    // are dropped, so 65000 gives 1:05. Negative times count as zero.
    const struct {
        int64_t time;
        bool hour, minute;
        const char* text;
    } cases[] = {
        {0, false, false, "00"},
        {5000, false, false, "05"},
        {65000, false, false, "1:05"},
        {5000, false, true, "0:05"},
        {5000, true, false, "0:00:05"},
        {3723000, false, false, "1:02:03"},
        {90061000, false, false, "1d 01:01:01"},
        {-5000, true, true, "0:00:00"},
        {-1, false, false, "00"},
        {86399999, false, false, "23:59:59"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeUtil::GetTimeDigital(c.time, c.hour, c.minute).ToUtf8(), c.text) << c.time;
    }
    EXPECT_EQ(TimeUtil::GetTimeText(65000, true), u"00:01:05");
    EXPECT_EQ(TimeUtil::GetTimeText(90061000, true), u"1d 01:01:01");
    EXPECT_EQ(TimeUtil::GetTimeText(-3, true), u"00:00:00");
}

TEST_F(TimeUtilTest, WordedTexts) {
    // At most two units appear and the rest is cut, not rounded: 90061000 is 1 day, 1 hour, 1
    // minute and 1 second, but the text stops after the hour.
    const std::pair<int64_t, const char*> cases[] = {
        {90061000, "1日と1時間"}, {86400000, "1日"},   {3600000, "1時間"}, {3660000, "1時間と1分"},
        {59000, "59秒"},          {61000, "1分と1秒"}, {0, "0秒"},         {-100, "0秒"},
    };
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(TimeUtil::GetTimeText(time).ToUtf8(), text) << time;
    }
    English();
    EXPECT_EQ(TimeUtil::GetTimeText(90061000).ToUtf8(), "1d 1h");
}

TEST_F(TimeUtilTest, UnitTextsRoundTheLastUnitUp) {
    // unitMax limits the units, counted from the largest non-zero one, and a remainder raises the
    // last: 1 h 1 m 1 s in two units becomes 1 h 2 m. Milliseconds do not count, so 59500 stays at
    // 59 seconds, and a limit of 0 acts like 1.
    const struct {
        int64_t time;
        bool useDay;
        int unitMax;
        bool fig;
        const char* text;
    } cases[] = {
        {3570000, true, 1, false, "1時間"},  // 59 m 30 s carries into the hour
        {3661000, true, 3, true, "1時間01分01秒"},
        {3661000, true, 2, true, "1時間02分"},
        {3661000, true, 2, false, "1時間2分"},
        {90000000, false, 1, false, "25時間"},
        {90000000, true, 1, false, "2日"},
        {90000000, true, 2, false, "1日1時間"},
        {0, true, 2, false, "0秒"},
        {59500, true, 1, false, "59秒"},
        {61000, true, 0, false, "2分"},
        {86399000, true, 2, false, "1日"},  // 23 h 59 m 59 s: the minutes carry twice
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeUtil::GetTimeTextUnit(c.time, c.useDay, c.unitMax, c.fig, u'0').ToUtf8(),
                  c.text)
            << c.time << " max " << c.unitMax;
    }
}

TEST_F(TimeUtilTest, UnitTextsOutsideJapanese) {
    English();
    // The double spaces come from the template's own leading space plus the padding character.
    EXPECT_EQ(TimeUtil::GetTimeTextUnit(3661000, true, 3, true, u' ').ToUtf8(), "1h  1m  1s");
}

TEST_F(TimeUtilTest, TimeElementsSplitAndCarry) {
    TimeElements e(90061001);
    EXPECT_EQ(e.Days(), 1);
    EXPECT_EQ(e.Hour(), 1);
    EXPECT_EQ(e.Minute(), 1);
    EXPECT_EQ(e.Second(), 1);
    EXPECT_EQ(e.Milisecond(), 1);
    EXPECT_EQ(e.GetTime(), 90061001);
    // One day plus 25 hours carries into 2 days and 1 hour.
    e.SetHour(25);
    EXPECT_EQ(e.Days(), 2);
    EXPECT_EQ(e.Hour(), 1);

    TimeElements negative(-1500);
    // The split truncates toward zero, so both parts are negative and add up to -1500 again.
    EXPECT_EQ(negative.Second(), -1);
    EXPECT_EQ(negative.Milisecond(), -500);
    EXPECT_EQ(negative.GetTime(), -1500);
    EXPECT_EQ(TimeUtil::GetTimeElements(3723004).Minute(), 2);
}

TEST_F(TimeUtilTest, CalendarValues) {
    EXPECT_EQ(TimeUtil::GetCalendarTime(2000, 1, 1, 0, 0, 0, 0), 946652400000);

    Calendar c(2021, 2, 29, 0, 0, 0, 0);
    EXPECT_EQ(c.Year(), 2021);
    EXPECT_EQ(c.Month(), 3);
    EXPECT_EQ(c.Day(), 1);
    EXPECT_EQ(c.DeyOfWeek(), 1);  // Monday
    // Setting a weekday moves forward: from Monday 1 March to Sunday the 7th, not back to 28
    // February.
    c.SetDeyOfWeek(0);
    EXPECT_EQ(c.Day(), 7);
    EXPECT_EQ(c.DeyOfWeek(), 0);
    c.SetDeyOfWeek(0);  // already Sunday: stays
    EXPECT_EQ(c.Day(), 7);

    c.SetMonth(13);
    EXPECT_EQ(c.Year(), 2022);
    EXPECT_EQ(c.Month(), 1);
    EXPECT_EQ(c.Day(), 7);

    Calendar t = TimeUtil::GetCalendar(0);
    EXPECT_EQ(t.Year(), 1970);
    EXPECT_EQ(t.Hour(), 9);  // the phone's zone off the phone is Tokyo
    // Taken as it stands, -5 would fall at 08:59 in Tokyo, so hour 9 means the negative time is
    // not used as given.
    EXPECT_EQ(TimeUtil::GetCalendar(-5).Hour(), 9);
    EXPECT_EQ(Calendar(2000, 1, 1, 0, 0, 0, 0).GetTime(), 946652400000);
}

TEST_F(TimeUtilTest, GameClockAddsTheOffsetAndKeepsItsZone) {
    EXPECT_EQ(TimeUtil::GetTimeMillis(), 1623758400000);
    TimeUtil::SetTimeOffset(86400000);
    EXPECT_EQ(TimeUtil::GetTimeMillis(), 1623758400000 + 86400000);
    EXPECT_EQ(TimeUtil::GetCalendar().Day(), 16);

    auto zone = TimeUtil::TimeZone();
    EXPECT_EQ(TimeUtil::TimeZone().get(), zone.get());
    TimeUtil::SetTimeZone(java::util::JTimeZone::GetTimeZone(u"UTC"));
    // Midnight UTC is 32400000 ms, nine hours, later than the Tokyo midnight of the same date.
    EXPECT_EQ(TimeUtil::GetCalendarTime(2000, 1, 1, 0, 0, 0, 0), 946684800000);
    EXPECT_GE(TimeUtil::GetTimeMillisF(), 0.0f);
}

}  // namespace
