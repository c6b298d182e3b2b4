/*
 * Checks the calendar, date, time zone and locale classes against instants and fields worked out
 * beforehand, together with the off-phone platform bridge that supplies zone offsets and defaults.
 * Most calendar tests place a calendar at a fixed instant in a named zone with At, change it, and
 * compare the broken-down fields that Read collects. Others go the other way, setting fields and
 * checking the resulting millisecond count. The hooks, the default locale and the clock source are
 * shared by the whole process, so the fixture restores them after each test.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/core/Hooks.h"
#include "framework/core/JCalendar.h"
#include "framework/core/JLocale.h"
#include "framework/core/JSystem.h"
#include "framework/core/JavaPlugin.h"
#include "framework/core/ZoneOffsetTable.h"

namespace {

using core::New;
using core::Ref;
using core::String;
using java::native::JavaPlugin;
using java::util::JCalendar;
using java::util::JDate;
using java::util::JLocale;
using java::util::JTimeZone;

class CalendarTest : public ::testing::Test {
  protected:
    // Some tests install a fixed clock or an emulated language. Left in place, these would change
    // what new dates and the default locale answer in later tests.
    void TearDown() override {
        core::Hooks::Reset();
        JLocale::ResetDefault();
        java::lang::JSystem::ResetClockSource();
    }

    // The instant is set after construction, so the result does not depend on the time at which
    // the test runs. The zone changes only how the fields read, not the instant: 0 in Asia/Tokyo
    // is still the epoch but shows 9 o'clock.
    static Ref<JCalendar> At(const char16_t* zone, int64_t millis) {
        auto cal = JCalendar::GetInstance(New<JTimeZone>(String(std::u16string_view(zone))));
        cal->SetTimeInMillis(millis);
        return cal;
    }
};

// The month is kept as the calendar returns it, counted from 0, so January 2021 is written {2021,
// 0, ...}. Seconds and milliseconds are left out; tests that care about them read them separately.
struct Fields {
    int year, month, date, hour, minute;
};

Fields Read(const JCalendar& c) {
    return {c.Get(JCalendar::YEAR), c.Get(JCalendar::MONTH), c.Get(JCalendar::DATE),
            c.Get(JCalendar::HOUR_OF_DAY), c.Get(JCalendar::MINUTE)};
}

bool operator==(const Fields& a, const Fields& b) {
    return a.year == b.year && a.month == b.month && a.date == b.date && a.hour == b.hour &&
           a.minute == b.minute;
}

// Used by gtest in failure messages. One is added to the month so that the text reads as an
// ordinary date: {2021, 0, 31, 10, 0} prints as 2021-1-31 10:0.
std::ostream& operator<<(std::ostream& os, const Fields& f) {
    return os << f.year << "-" << f.month + 1 << "-" << f.date << " " << f.hour << ":" << f.minute;
}

TEST_F(CalendarTest, GoldenInstantsInThreeZones) {
    // Tokyo is nine hours ahead, so the epoch falls at 9:00 on the same day, Thursday 1 January
    // 1970. At that hour HOUR and HOUR_OF_DAY agree; they part only in the afternoon.
    auto tokyo = At(u"Asia/Tokyo", 0);
    EXPECT_EQ(tokyo->Get(JCalendar::YEAR), 1970);
    EXPECT_EQ(tokyo->Get(JCalendar::MONTH), JCalendar::JANUARY);
    EXPECT_EQ(tokyo->Get(JCalendar::DATE), 1);
    EXPECT_EQ(tokyo->Get(JCalendar::DAY_OF_YEAR), 1);
    EXPECT_EQ(tokyo->Get(JCalendar::DAY_OF_WEEK), JCalendar::THURSDAY);
    EXPECT_EQ(tokyo->Get(JCalendar::HOUR_OF_DAY), 9);
    EXPECT_EQ(tokyo->Get(JCalendar::HOUR), 9);
    EXPECT_EQ(tokyo->Get(JCalendar::AM_PM), JCalendar::AM);

    // No daylight saving: 1 July 2020 12:00 UTC reads 7 in New York, not 8.
    auto newYork = At(u"America/New_York", 1593604800000);
    EXPECT_EQ(Read(*newYork), (Fields{2020, JCalendar::JULY, 1, 7, 0}));
    EXPECT_EQ(newYork->Get(JCalendar::DAY_OF_WEEK), JCalendar::WEDNESDAY);

    // An offset that is not a whole number of hours: 19800000 ms is 5 h 30 min, which must reach
    // the minute field as well as the hour.
    auto kolkata = At(u"Asia/Kolkata", 0);
    EXPECT_EQ(Read(*kolkata), (Fields{1970, 0, 1, 5, 30}));

    // Before the epoch the fields still count forwards.
    auto utc = At(u"UTC", -1);
    // One millisecond before the epoch is 23:59:59.999 on the previous day. The division into days
    // must round down, not towards zero, or the instant would land on 1 January with negative time
    // fields. 1969 has no leap day, hence day 365.
    EXPECT_EQ(Read(*utc), (Fields{1969, JCalendar::DECEMBER, 31, 23, 59}));
    EXPECT_EQ(utc->Get(JCalendar::SECOND), 59);
    EXPECT_EQ(utc->Get(JCalendar::MILLISECOND), 999);
    EXPECT_EQ(utc->Get(JCalendar::DAY_OF_YEAR), 365);
}

TEST_F(CalendarTest, SetFromFieldsGivesTheLocalInstant) {
    auto cal = At(u"Asia/Tokyo", 1234567891234);
    // The six-argument Set does not touch the milliseconds. The starting instant ends in 234 ms,
    // so without the separate MILLISECOND set below the result would be 946652400234.
    cal->Set(2000, JCalendar::JANUARY, 1, 0, 0, 0);
    cal->Set(JCalendar::MILLISECOND, 0);
    // Midnight in UTC on 1 January 2000 is 946684800000; Tokyo reaches its midnight nine hours, or
    // 32400000 ms, earlier.
    EXPECT_EQ(cal->GetTimeInMillis(), 946652400000);
}

// One change to one field. When add is true the value is an amount handed to Add, otherwise it is
// the new field value handed to Set, which may lie outside the field's normal range.
struct LenientCase {
    Fields start;
    bool add;
    int field, value;
    Fields expected;
};

TEST_F(CalendarTest, LenientSetsMoveByTheFieldsUnit) {
    // Out-of-range values carry into the larger unit. Month 12 set in 2021 becomes January 2022,
    // and month -1 becomes December 2020. Day 0 of March is the last day of February, and day 32
    // of January is 1 February. Clamping is different: 31 January moved to February stops at 28,
    // or at 29 in 2020, and does not run on into March.
    const LenientCase cases[] = {
        // Month steps clamp the day to the target month.
        {{2021, 0, 31, 10, 0}, false, JCalendar::MONTH, JCalendar::FEBRUARY, {2021, 1, 28, 10, 0}},
        {{2020, 0, 31, 10, 0}, false, JCalendar::MONTH, JCalendar::FEBRUARY, {2020, 1, 29, 10, 0}},
        {{2020, 1, 29, 10, 0}, false, JCalendar::YEAR, 2021, {2021, 1, 28, 10, 0}},
        {{2021, 0, 15, 10, 0}, false, JCalendar::MONTH, 12, {2022, 0, 15, 10, 0}},
        {{2021, 0, 15, 10, 0}, false, JCalendar::MONTH, -1, {2020, 11, 15, 10, 0}},
        // Day 0 and 32 spill into the neighbouring months.
        {{2021, 2, 15, 10, 0}, false, JCalendar::DATE, 0, {2021, 1, 28, 10, 0}},
        {{2021, 0, 15, 10, 0}, false, JCalendar::DATE, 32, {2021, 1, 1, 10, 0}},
        {{2020, 11, 31, 10, 0}, true, JCalendar::DATE, 1, {2021, 0, 1, 10, 0}},
        {{2021, 4, 20, 10, 30}, false, JCalendar::DAY_OF_YEAR, 1, {2021, 0, 1, 10, 30}},
        // 2021-03-03 is a Wednesday: its week runs from Sunday 28 February.
        {{2021, 2, 3, 10, 0},
         false,
         JCalendar::DAY_OF_WEEK,
         JCalendar::SUNDAY,
         {2021, 1, 28, 10, 0}},
        {{2021, 2, 3, 10, 0},
         false,
         JCalendar::DAY_OF_WEEK,
         JCalendar::SATURDAY,
         {2021, 2, 6, 10, 0}},
        {{2021, 0, 15, 23, 0}, false, JCalendar::HOUR_OF_DAY, 24, {2021, 0, 16, 0, 0}},
        // HOUR keeps the half of the day; AM_PM moves by twelve hours.
        {{2021, 0, 15, 15, 0}, false, JCalendar::HOUR, 2, {2021, 0, 15, 14, 0}},
        {{2021, 0, 15, 9, 0}, false, JCalendar::AM_PM, JCalendar::PM, {2021, 0, 15, 21, 0}},
        {{2021, 0, 15, 23, 59}, true, JCalendar::MINUTE, 2, {2021, 0, 16, 0, 1}},
    };
    for (const auto& c : cases) {
        // A new calendar for each case keeps one row's change from leaking into the next. The
        // seconds are set to 0, so a minute or hour step cannot be blurred by a leftover part.
        auto cal = At(u"Asia/Tokyo", 0);
        cal->Set(c.start.year, c.start.month, c.start.date, c.start.hour, c.start.minute, 0);
        if (c.add) {
            cal->Add(c.field, c.value);
        } else {
            cal->Set(c.field, c.value);
        }
        EXPECT_EQ(Read(*cal), c.expected)
            << "from " << c.start << " field " << c.field << " value " << c.value;
    }
}

// A rejected call must have no partial effect. The instant is therefore compared once, after all
// the throwing calls, and a change made by one of them before it threw would show there.
TEST_F(CalendarTest, FailedSetsLeaveTheInstant) {
    auto cal = At(u"Asia/Tokyo", 1600000000000);
    // Field numbers the calendar does not support are refused both when read and when written.
    EXPECT_THROW(cal->Get(3), core::NotSupportedException);
    EXPECT_THROW(cal->Set(8, 1), core::NotSupportedException);
    EXPECT_THROW(cal->Get(15), core::NotSupportedException);
    // Accepted years run from 1 to 9999: 0 and 10000 throw, while 9999 is taken further down.
    EXPECT_THROW(cal->Set(JCalendar::YEAR, 10000), core::ArgumentOutOfRangeException);
    EXPECT_THROW(cal->Set(JCalendar::YEAR, 0), core::ArgumentOutOfRangeException);
    // The amount is the largest 32-bit integer. As days it is millions of years, so the sum has to
    // be range-checked in a wider type and not wrap round to a valid date.
    EXPECT_THROW(cal->Add(JCalendar::DATE, 2147483647), core::ArgumentOutOfRangeException);
    EXPECT_EQ(cal->GetTimeInMillis(), 1600000000000);
    cal->Set(JCalendar::YEAR, 9999);
    EXPECT_EQ(cal->Get(JCalendar::YEAR), 9999);
}

TEST_F(CalendarTest, ComparisonsUseTheInstantOnly) {
    auto tokyo = At(u"Asia/Tokyo", 5000);
    auto london = At(u"Europe/London", 5000);
    // Both calendars hold instant 5000 and differ only in zone, so they are equal and neither
    // comes before or after the other, although their clocks read nine hours apart.
    EXPECT_TRUE(tokyo->Equals(london.get()));
    EXPECT_FALSE(tokyo->After(london.get()));
    EXPECT_FALSE(tokyo->Before(london.get()));
    auto later = At(u"UTC", 6000);
    EXPECT_TRUE(later->After(tokyo.get()));
    EXPECT_TRUE(tokyo->Before(later.get()));
    // A date is not a calendar, however early.
    auto early = New<JDate>(0);
    // After answers false for an argument of another type. By instant alone 6000 would be later
    // than 0, so this shows that the type is tested before the time.
    EXPECT_FALSE(later->After(early.get()));
    EXPECT_FALSE(later->Equals(nullptr));
}

TEST_F(CalendarTest, SetTimeSharesTheDateAndGettersCopy) {
    auto date = New<JDate>(1000);
    auto cal = At(u"Asia/Tokyo", 0);
    // The calendar keeps the very object it is given. Changes therefore pass both ways: adding an
    // hour moves the caller's date from 1000 to 3601000, and setting the date to 42 moves the
    // calendar.
    cal->SetTime(date);
    cal->Add(JCalendar::HOUR_OF_DAY, 1);
    EXPECT_EQ(date->GetTime(), 1000 + 3600000);
    date->SetTime(42);
    EXPECT_EQ(cal->GetTimeInMillis(), 42);

    // GetTime hands out a separate date, unlike SetTime, which shares the one passed in. Changing
    // the copy to 7 leaves the calendar at 42.
    auto copy = cal->GetTime();
    copy->SetTime(7);
    EXPECT_EQ(cal->GetTimeInMillis(), 42);
    auto zone = cal->GetTimeZone();
    EXPECT_EQ(zone->GetID(), u"Asia/Tokyo");
    EXPECT_EQ(zone->UtcOffset(), 32400000);
}

TEST_F(CalendarTest, DatesCompareByMillisecond) {
    EXPECT_EQ(New<JDate>(-1)->GetTime(), -1);
    EXPECT_TRUE(New<JDate>(1500)->Equals(New<JDate>(1500).get()));
    // Exactly one day apart: the same time of day is not enough for equality.
    EXPECT_FALSE(New<JDate>(0)->Equals(New<JDate>(86400000).get()));
    // MAX_MILLIS is the last accepted value, so one more must throw at construction.
    EXPECT_THROW(New<JDate>(JDate::MAX_MILLIS + 1), core::ArgumentOutOfRangeException);
    // The source counts in nanoseconds while dates count in milliseconds, so 1234567 times 1000000
    // reads back as 1234567. The factor is made 64-bit first because the product does not fit in
    // 32 bits.
    java::lang::JSystem::SetClockSource([] { return int64_t(1234567) * 1000000; });
    EXPECT_EQ(New<JDate>()->GetTime(), 1234567);
    // A calendar made without arguments takes its time from the same replaceable clock as a
    // default date.
    EXPECT_EQ(JCalendar::GetInstance()->GetTimeInMillis(), 1234567);
}

TEST_F(CalendarTest, ZonesFromIds) {
    // GetTimeZone reports an id it cannot use by returning a null reference, whereas the
    // constructor throws. Callers of GetTimeZone must check the result before using it.
    EXPECT_TRUE(JTimeZone::GetTimeZone(u"").IsNull());
    EXPECT_TRUE(JTimeZone::GetTimeZone(String()).IsNull());
    EXPECT_THROW(JTimeZone(String(u"")), core::ArgumentException);
    // An id that is merely unknown still yields a zone, with offset 0. It cannot be told from UTC
    // by its offset.
    auto unknown = JTimeZone::GetTimeZone(u"Mars/Olympus_Mons");
    ASSERT_FALSE(unknown.IsNull());
    EXPECT_EQ(unknown->UtcOffset(), 0);
    auto def = JTimeZone::GetDefault();
    EXPECT_EQ(def->ToString(), u"Asia/Tokyo");
    EXPECT_EQ(def->UtcOffset(), 32400000);
    EXPECT_EQ(def->GetTimeZoneInfo().baseUtcOffset, 32400000);
    EXPECT_EQ(JCalendar().GetTimeZone()->GetID(), u"Asia/Tokyo");
}

TEST_F(CalendarTest, OffPhoneBridgeAnswers) {
    // One fixed offset per id, in milliseconds, negative west of Greenwich and with no summer
    // time. Odd minutes have to survive: Asia/Kathmandu is 20700000, or 5 h 45 min, and
    // Asia/Riyadh87 is 11220000, or 3 h 7 min.
    const std::pair<const char16_t*, int32_t> rows[] = {
        {u"Etc/GMT+12", -43200000},
        {u"Pacific/Marquesas", -34200000},
        {u"America/Los_Angeles", -28800000},
        {u"America/New_York", -18000000},
        {u"America/Caracas", -16200000},
        {u"America/St_Johns", -12600000},
        {u"America/Santiago", -10800000},
        {u"UTC", 0},
        {u"Europe/London", 0},
        {u"Asia/Riyadh87", 11220000},
        {u"Asia/Tehran", 12600000},
        {u"Asia/Kabul", 16200000},
        {u"Asia/Kolkata", 19800000},
        {u"Asia/Kathmandu", 20700000},
        {u"Asia/Rangoon", 23400000},
        {u"Asia/Shanghai", 28800000},
        {u"Australia/Eucla", 31500000},
        {u"Asia/Tokyo", 32400000},
        {u"Asia/Pyongyang", 32400000},
        {u"Australia/Adelaide", 34200000},
        {u"Australia/Lord_Howe", 37800000},
        {u"Pacific/Norfolk", 41400000},
        {u"Pacific/Chatham", 45900000},
        {u"Pacific/Kiritimati", 50400000},
        // Short ids and System V names are listed as well.
        {u"JST", 32400000},
        {u"PST", -28800000},
        {u"SystemV/EST5", -18000000},
        {u"Japan", 32400000},
    };
    for (const auto& [id, offset] : rows) {
        EXPECT_EQ(JavaPlugin::GetUtcOffset(String(std::u16string_view(id))), offset)
            << String(std::u16string_view(id)).ToUtf8();
    }
    EXPECT_EQ(JavaPlugin::GetUtcOffset(u"asia/tokyo"), 0);  // exact ids only
    // An unlisted id gives 0, the same answer as UTC, so the offset alone does not tell whether
    // the id was found.
    EXPECT_EQ(JavaPlugin::GetUtcOffset(u"Nowhere/At_All"), 0);
    EXPECT_TRUE(JavaPlugin::IsInit());
    EXPECT_EQ(JavaPlugin::GetDefaultTimeZone(), u"Asia/Tokyo");
    auto locale = JavaPlugin::GetDefaultLocale();
    EXPECT_EQ(locale[0], u"ja");
    EXPECT_EQ(locale[1], u"JP");
    EXPECT_EQ(JavaPlugin::FreeMemory(), 0);
    EXPECT_EQ(JavaPlugin::TotalMemory(), 0);
}

TEST_F(CalendarTest, ZoneTableIsOrderedWholeMinutesAndUnique) {
    using java::native::kZoneOffsetCount;
    using java::native::kZoneOffsets;
    // An ASSERT and not an EXPECT, because the checks below index the first and last entries and
    // need a table that has them.
    ASSERT_GT(kZoneOffsetCount, 600);
    EXPECT_EQ(kZoneOffsets[0].id, u"Etc/GMT+12");
    EXPECT_EQ(kZoneOffsets[kZoneOffsetCount - 1].id, u"Pacific/Kiritimati");
    std::set<std::u16string_view> ids;
    // The entries ascend by offset, and equal neighbours are allowed because many zones share one.
    // The bounds are those of the first and last rows, -12 h and +14 h. Anyone adding a zone has
    // to place it by its offset, not by its name.
    for (int32_t i = 0; i < kZoneOffsetCount; ++i) {
        const auto& z = kZoneOffsets[i];
        EXPECT_EQ(z.offset % 60000, 0);
        EXPECT_GE(z.offset, -43200000);
        EXPECT_LE(z.offset, 50400000);
        if (i > 0) {
            EXPECT_LE(kZoneOffsets[i - 1].offset, z.offset);
        }
        // insert reports false in second when the id is already in the set, so a repeated id fails
        // here even if its two rows lie far apart.
        EXPECT_TRUE(ids.insert(z.id).second);
        // Every listed zone can be made.
        EXPECT_FALSE(
            JTimeZone::GetTimeZone(String::Static(z.id.data(), int32_t(z.id.size()))).IsNull());
    }
}

TEST_F(CalendarTest, DefaultLocale) {
    auto def = JLocale::GetDefault();
    EXPECT_EQ(def->GetLanguage(), u"ja");
    EXPECT_EQ(def->GetCountry(), u"JP");
    EXPECT_EQ(def->ToString(), u"ja-JP");
    // The same object comes back, not an equal one: the default is built once and then kept.
    EXPECT_EQ(JLocale::GetDefault().get(), def.get());

    // The codes are the parts between hyphens. Of zh-TW-x only the first two count, giving zh and
    // TW, while fr alone has no country part.
    const std::pair<const char16_t*, std::pair<const char16_t*, const char16_t*>> emulated[] = {
        {u"en-US", {u"en", u"US"}},
        {u"zh-TW-x", {u"zh", u"TW"}},
        {u"fr", {u"fr", u""}},
    };
    for (const auto& [pref, codes] : emulated) {
        // The default is worked out on first use and then kept, so it must be dropped before the
        // preference changes. Without this the second round would still see en and US.
        JLocale::ResetDefault();
        core::Hooks::Get().setPrefString(u"LANGUAGE_EMULATION", String(std::u16string_view(pref)));
        auto l = JLocale::GetDefault();
        EXPECT_EQ(l->GetLanguage(), String(std::u16string_view(codes.first)));
        EXPECT_EQ(l->GetCountry(), String(std::u16string_view(codes.second)));
    }
    // Kept for the process: a later change of the preference does nothing.
    core::Hooks::Get().setPrefString(u"LANGUAGE_EMULATION", u"de-DE");
    EXPECT_EQ(JLocale::GetDefault()->GetLanguage(), u"fr");
}

TEST_F(CalendarTest, LocalesCompareByCodes) {
    auto ja = New<JLocale>(u"ja");
    EXPECT_EQ(ja->ToString(), u"ja");
    // The country belongs to the comparison: ja on its own equals JAPANESE but not JAPAN, which is
    // ja with JP.
    EXPECT_TRUE(ja->Equals(JLocale::JAPANESE.get()));
    EXPECT_FALSE(ja->Equals(JLocale::JAPAN.get()));
    // The operators on references compare the codes, not the addresses, so a newly made ja-JP
    // equals the constant. Letter case counts, as JA with jp does not match.
    EXPECT_TRUE(JLocale::JAPAN == New<JLocale>(u"ja", u"JP"));
    EXPECT_FALSE(JLocale::JAPAN != New<JLocale>(u"ja", u"JP"));
    EXPECT_FALSE(JLocale::JAPAN == New<JLocale>(u"JA", u"jp"));
    // Null references are valid operands: two nulls are equal, and a null differs from any real
    // locale.
    EXPECT_TRUE(Ref<JLocale>() == Ref<JLocale>());
    EXPECT_FALSE(Ref<JLocale>() == JLocale::US);
    EXPECT_TRUE(JLocale::PRC == JLocale::CHINA);
    EXPECT_EQ(JLocale::ROOT->ToString(), u"");
    EXPECT_EQ(JLocale::UK->ToString(), u"en-GB");
}

}  // namespace

namespace {

TEST_F(CalendarTest, ClearGoesBackToTheEpochInTheCalendarsOwnZone) {
    for (const char16_t* zone : {u"Asia/Tokyo", u"UTC", u"America/New_York"}) {
        SCOPED_TRACE(String(std::u16string_view(zone)).ToUtf8());
        // The instant is 2 January 2024, 03:04:05.123 UTC. Year, hour, minute, second and
        // millisecond differ from their cleared values in all three zones, so a field that Clear
        // missed would be noticed.
        auto cal = At(zone, 1704164645123LL);
        cal->Clear();
        EXPECT_EQ(Read(*cal), (Fields{1970, JCalendar::JANUARY, 1, 0, 0}));
        EXPECT_EQ(cal->Get(JCalendar::SECOND), 0);
        EXPECT_EQ(cal->Get(JCalendar::MILLISECOND), 0);
    }
    auto tokyo = At(u"Asia/Tokyo", 5);
    tokyo->Clear();
    // Cleared means midnight local time, not instant 0. Midnight on 1 January 1970 came nine hours
    // before the epoch in Tokyo, which gives -32400000.
    EXPECT_EQ(tokyo->GetTimeInMillis(), -9 * 3600 * 1000LL);
}

}  // namespace
