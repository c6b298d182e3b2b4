/*
 * Computes calendar fields from a UTC instant plus the zone's offset, and sets a field by moving
 * that instant. Nothing is cached: Get derives each field afresh from local milliseconds, and Set
 * turns the wanted value into a difference from Get, applies it in local time and stores the
 * result back as UTC. Day numbers counted from 1970-01-01 link the milliseconds to year, month and
 * day.
 */
#include "framework/core/JCalendar.h"

#include <algorithm>

#include "framework/core/Exception.h"

namespace java::util {

using core::Ref;
using core::String;

namespace {

constexpr int64_t kDay = 86400000;
constexpr int64_t kHour = 3600000;

// Rounds down where C++ rounds toward zero, so times before 1970 fall on the right day: -1 ms is
// day -1 with 86399999 ms elapsed, not day 0.
constexpr int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
constexpr int64_t FloorMod(int64_t a, int64_t b) {
    return a - FloorDiv(a, b) * b;
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
constexpr int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    // Days since 1 March, from 0. The 153/5 slope reproduces the 31 and 30 day month lengths: 1
    // April gives (153 + 2) / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days, and 719468 days lie between 1 March of year 0 and 1970-01-01.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int64_t year;
    int32_t month;  // 1..12
    int32_t day;
};

constexpr Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365, so that the last day of the 400 years,
    // 146096, gives 145999 / 365 = 399 and not 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int32_t d = int32_t(doy - (153 * mp + 2) / 5 + 1);
    const int32_t m = int32_t(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2), m, d};
}

constexpr bool IsLeap(int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

constexpr int32_t DaysInMonth(int64_t y, int32_t m) {
    constexpr int32_t kLen[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kLen[m - 1];
}

static_assert(DaysFromCivil(1970, 1, 1) == 0);
// Ties the year limits 1 and 9999 used here to the millisecond limits of JDate.
static_assert(DaysFromCivil(1, 1, 1) * kDay == JDate::MIN_MILLIS);
static_assert(DaysFromCivil(10000, 1, 1) * kDay - 1 == JDate::MAX_MILLIS);

[[noreturn]] void ThrowField(int32_t field) {
    core::StringBuilder b;
    b.Append(u"Calendar field ").Append(field).Append(u" is not supported.");
    throw core::NotSupportedException(b.ToString());
}

[[noreturn]] void ThrowRange() {
    throw core::ArgumentOutOfRangeException(String(u"The date lies outside the years 1 to 9999."));
}

// Local milliseconds moved by whole months, the time of day kept and the day
// clamped to the length of the target month.
int64_t AddMonths(int64_t local, int64_t months) {
    const int64_t days = FloorDiv(local, kDay);
    const int64_t timeOfDay = local - days * kDay;
    const Civil c = CivilFromDays(days);
    // Bounded first so that huge steps cannot overflow below.
    if (months > 12 * 10000 || months < -12 * 10000)
        ThrowRange();
    // Months count from 0 so that division carries the year: January 2023 less one month is 24275,
    // giving year 2022 and month 12.
    const int64_t total = c.year * 12 + (c.month - 1) + months;
    const int64_t year = FloorDiv(total, 12);
    const int32_t month = int32_t(FloorMod(total, 12)) + 1;
    if (year < 1 || year > 9999)
        ThrowRange();
    // 31 January 2023 plus one month becomes 28 February.
    const int32_t day = std::min(c.day, DaysInMonth(year, month));
    return DaysFromCivil(year, month, day) * kDay + timeOfDay;
}

}  // namespace

JCalendar::JCalendar() : JCalendar(JTimeZone::GetDefault()) {}

JCalendar::JCalendar(Ref<JTimeZone> zone) : date_(core::New<JDate>()), timezone_(std::move(zone)) {}

Ref<JCalendar> JCalendar::GetInstance() {
    return core::New<JCalendar>();
}

Ref<JCalendar> JCalendar::GetInstance(Ref<JTimeZone> zone) {
    return core::New<JCalendar>(std::move(zone));
}

int32_t JCalendar::Get(int32_t field) const {
    const int64_t local = date_->GetTime() + timezone_->UtcOffset();
    const int64_t days = FloorDiv(local, kDay);
    const int64_t ms = local - days * kDay;
    switch (field) {
        case YEAR:
            return int32_t(CivilFromDays(days).year);
        case MONTH:
            return CivilFromDays(days).month - 1;
        case DATE:
            return CivilFromDays(days).day;
        case DAY_OF_YEAR:
            return int32_t(days - DaysFromCivil(CivilFromDays(days).year, 1, 1) + 1);
        // Day 0 gives 4 + 1 = THURSDAY; the floored remainder keeps earlier days within 1 to 7.
        case DAY_OF_WEEK:
            // 1970-01-01 was a Thursday.
            return int32_t(FloorMod(days + 4, 7)) + 1;
        case AM_PM:
            return ms / kHour > 11 ? PM : AM;
        case HOUR:
            return int32_t(ms / kHour % 12);
        case HOUR_OF_DAY:
            return int32_t(ms / kHour);
        case MINUTE:
            return int32_t(ms / 60000 % 60);
        case SECOND:
            return int32_t(ms / 1000 % 60);
        case MILLISECOND:
            return int32_t(ms % 1000);
        default:
            ThrowField(field);
    }
}

void JCalendar::Set(int32_t field, int32_t value) {
    // Get throws for an unknown field before anything moves. Values beyond a field's range carry
    // over: MONTH 12 set in March is a step of 10, to January of the next year.
    const int64_t d = int64_t(value) - Get(field);
    const int64_t offset = timezone_->UtcOffset();
    const int64_t local = date_->GetTime() + offset;
    int64_t moved = 0;
    switch (field) {
        case YEAR:
            moved = AddMonths(local, d * 12);
            break;
        case MONTH:
            moved = AddMonths(local, d);
            break;
        case DATE:
        case DAY_OF_YEAR:
        case DAY_OF_WEEK:
            moved = local + d * kDay;
            break;
        case AM_PM:
            moved = local + d * 12 * kHour;
            break;
        // Each field's difference is on its own scale: at 15:00 HOUR reads 3, so setting it to 5
        // gives 17:00.
        case HOUR:
        case HOUR_OF_DAY:
            moved = local + d * kHour;
            break;
        case MINUTE:
            moved = local + d * 60000;
            break;
        case SECOND:
            moved = local + d * 1000;
            break;
        case MILLISECOND:
            moved = local + d;
            break;
        default:
            ThrowField(field);
    }
    const int64_t instant = moved - offset;
    // Local time and instant are both checked, since the offset can push just one of them past a
    // limit. The date is written only afterwards.
    if (moved < JDate::MIN_MILLIS || moved > JDate::MAX_MILLIS || instant < JDate::MIN_MILLIS ||
        instant > JDate::MAX_MILLIS) {
        ThrowRange();
    }
    date_->SetTime(instant);
}

void JCalendar::Set(int32_t year, int32_t month, int32_t date) {
    // The day goes last because its length limit depends on year and month: DATE 31 set first on
    // 10 February 2023 would land on 3 March. Each step is stored on its own, so a throw from a
    // later one leaves the earlier ones in place.
    Set(YEAR, year);
    Set(MONTH, month);
    Set(DATE, date);
}

void JCalendar::Set(int32_t year, int32_t month, int32_t date, int32_t hourOfDay, int32_t minute) {
    Set(year, month, date);
    Set(HOUR_OF_DAY, hourOfDay);
    Set(MINUTE, minute);
}

void JCalendar::Set(int32_t year, int32_t month, int32_t date, int32_t hourOfDay, int32_t minute,
                    int32_t second) {
    Set(year, month, date, hourOfDay, minute);
    Set(SECOND, second);
}

// Carries and clamps as Set does, so steps do not always add up: 31 January 2023 plus one month
// twice gives 28 March, plus two months at once 31 March.
void JCalendar::Add(int32_t field, int32_t value) {
    Set(field, Get(field) + value);
}

void JCalendar::Clear() {
    // Local time 0 is the instant minus the offset: one hour ahead of UTC stores -3600000.
    date_->SetTime(-timezone_->UtcOffset());
}

void JCalendar::SetTime(Ref<JDate> date) {
    if (!date)
        core::ThrowNullReference();
    date_ = std::move(date);
}

// The instant stays put; only the fields read from it change.
void JCalendar::SetTimeZone(Ref<JTimeZone> value) {
    if (!value)
        core::ThrowNullReference();
    timezone_ = std::move(value);
}

bool JCalendar::After(const core::Object* when) const {
    // The cast gives null for a null argument as well as for another type, so both answer false.
    auto* other = dynamic_cast<const JCalendar*>(when);
    return other && other->GetTimeInMillis() < GetTimeInMillis();
}

bool JCalendar::Before(const core::Object* when) const {
    auto* other = dynamic_cast<const JCalendar*>(when);
    return other && GetTimeInMillis() < other->GetTimeInMillis();
}

bool JCalendar::Equals(const core::Object* obj) const {
    auto* other = dynamic_cast<const JCalendar*>(obj);
    return other && other->GetTimeInMillis() == GetTimeInMillis();
}

}  // namespace java::util
