#pragma once
// The game clock (the server-synchronised clock plus an adjustable offset),
// the process-wide zone, local date-times built from fields, and the texts
// that show a duration ("1:05", "2時間と5分", "1d 01:01:01").

#include <cstdint>

#include "framework/core/JCalendar.h"
#include "framework/core/JTimeZone.h"
#include "framework/core/String.h"

namespace tovel::vanta::util {

// A duration split into days, hours, minutes, seconds and milliseconds. Every
// part of a negative duration is 0 or negative.
struct TimeElements {
    TimeElements() = default;
    explicit TimeElements(int64_t milis) { Set(milis); }

    void Set(int64_t milis);
    void Set(int32_t days, int32_t hour, int32_t minute, int32_t second, int32_t milisecond);
    // The total again; the three products are 32-bit, as they always were.
    int64_t GetTime() const;

    int32_t Days() const { return days_; }
    int32_t Hour() const { return hour_; }
    int32_t Minute() const { return minute_; }
    int32_t Second() const { return second_; }
    int32_t Milisecond() const { return milisecond_; }
    // Each setter replaces its part and splits the total again (Hour 25 carries
    // into the days).
    void SetDays(int32_t v) { Set(v, hour_, minute_, second_, milisecond_); }
    void SetHour(int32_t v) { Set(days_, v, minute_, second_, milisecond_); }
    void SetMinute(int32_t v) { Set(days_, hour_, v, second_, milisecond_); }
    void SetSecond(int32_t v) { Set(days_, hour_, minute_, v, milisecond_); }
    void SetMilisecond(int32_t v) { Set(days_, hour_, minute_, second_, v); }

  private:
    int16_t days_ = 0;
    int8_t hour_ = 0;
    int8_t minute_ = 0;
    int8_t second_ = 0;
    int16_t milisecond_ = 0;
};

// A local date-time split into fields: months from 1, the day of the week from
// 0 (Sunday). Values set out of range carry, normalised in the phone's zone.
struct Calendar {
    Calendar() = default;
    Calendar(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             int32_t milisecond) {
        Set(year, month, day, hour, minute, second, milisecond);
    }
    explicit Calendar(const java::util::JCalendar& cal);

    void Set(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             int32_t milisecond);

    int32_t Year() const { return year_; }
    int32_t Month() const { return month_; }
    int32_t Day() const { return day_; }
    int32_t Hour() const { return hour_; }
    int32_t Minute() const { return minute_; }
    int32_t Second() const { return second_; }
    int32_t Milisecond() const { return milisecond_; }
    int32_t DeyOfWeek() const { return deyOfWeek_; }
    void SetYear(int32_t v) { Set(v, month_, day_, hour_, minute_, second_, milisecond_); }
    void SetMonth(int32_t v) { Set(year_, v, day_, hour_, minute_, second_, milisecond_); }
    void SetDay(int32_t v) { Set(year_, month_, v, hour_, minute_, second_, milisecond_); }
    void SetHour(int32_t v) { Set(year_, month_, day_, v, minute_, second_, milisecond_); }
    void SetMinute(int32_t v) { Set(year_, month_, day_, hour_, v, second_, milisecond_); }
    void SetSecond(int32_t v) { Set(year_, month_, day_, hour_, minute_, v, milisecond_); }
    void SetMilisecond(int32_t v) { Set(year_, month_, day_, hour_, minute_, second_, v); }
    // Moves forward, 0 to 6 days, to that day of the week (0 ... 6).
    void SetDeyOfWeek(int32_t v);

    // The instant of these fields in TimeUtil's zone.
    int64_t GetTime() const;

  private:
    int16_t year_ = 0;
    int8_t month_ = 0;
    int8_t day_ = 0;
    int8_t hour_ = 0;
    int8_t minute_ = 0;
    int8_t second_ = 0;
    int16_t milisecond_ = 0;
    int8_t deyOfWeek_ = 0;
};

class TimeUtil {
  public:
    TimeUtil() = delete;

    // The process-wide zone: the phone's default from its first use on.
    static core::Ref<java::util::JTimeZone> TimeZone();
    static void SetTimeZone(core::Ref<java::util::JTimeZone> zone);
    // Milliseconds added to the clock (the editor's time skip).
    static int64_t TimeOffset();
    static void SetTimeOffset(int64_t offset);

    // ClockTime::GetTime () + TimeOffset.
    static int64_t GetTimeMillis();
    // Milliseconds since this was first called, from a steady stopwatch.
    static float GetTimeMillisF();

    // Durations are milliseconds; a negative one counts as 0.
    static core::String GetTimeText(int64_t time);
    // Worded ("1日と1時間", translated) or digital ("1d 01:01:01", "00:01:05").
    static core::String GetTimeText(int64_t time, bool digital);
    // "05", "1:05", "1:02:03", "1d 01:01:01"; `hour` and `minute` force those
    // fields to show.
    static core::String GetTimeDigital(int64_t time, bool hour, bool minute);
    // At most `unitMax` units, the last one rounded up ("1時間02分"). UI thread
    // only: it keeps its work arrays, and its unit texts are translated once.
    static core::String GetTimeTextUnit(int64_t time, bool useDay, int32_t unitMax, bool fig,
                                        char16_t fill);
    static TimeElements GetTimeElements(int64_t time);

    static Calendar GetCalendar();
    static Calendar GetCalendar(int64_t time);
    // The instant of a local date-time in TimeZone, set leniently field by field.
    static int64_t GetCalendarTime(int32_t year, int32_t month, int32_t day, int32_t hour,
                                   int32_t minute, int32_t second, int32_t ms);

    // Forgets the zone, the offset and the unit texts.
    static void Reset();
};

}  // namespace tovel::vanta::util
