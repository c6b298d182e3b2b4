#pragma once
// Calendar fields of an instant in a fixed-offset zone, with the calendar's
// own field numbers (months from 0, Sunday is 1) and lenient setting.

#include <cstdint>

#include "framework/core/JDate.h"
#include "framework/core/JTimeZone.h"
#include "framework/core/Object.h"

namespace java::util {

class JCalendar : public core::Object {
  public:
    static constexpr int32_t YEAR = 1;
    static constexpr int32_t MONTH = 2;
    static constexpr int32_t DATE = 5;
    static constexpr int32_t DAY_OF_MONTH = 5;
    static constexpr int32_t DAY_OF_YEAR = 6;
    static constexpr int32_t DAY_OF_WEEK = 7;
    static constexpr int32_t AM_PM = 9;
    static constexpr int32_t HOUR = 10;
    static constexpr int32_t HOUR_OF_DAY = 11;
    static constexpr int32_t MINUTE = 12;
    static constexpr int32_t SECOND = 13;
    static constexpr int32_t MILLISECOND = 14;

    static constexpr int32_t SUNDAY = 1;
    static constexpr int32_t MONDAY = 2;
    static constexpr int32_t TUESDAY = 3;
    static constexpr int32_t WEDNESDAY = 4;
    static constexpr int32_t THURSDAY = 5;
    static constexpr int32_t FRIDAY = 6;
    static constexpr int32_t SATURDAY = 7;

    static constexpr int32_t JANUARY = 0;
    static constexpr int32_t FEBRUARY = 1;
    static constexpr int32_t MARCH = 2;
    static constexpr int32_t APRIL = 3;
    static constexpr int32_t MAY = 4;
    static constexpr int32_t JUNE = 5;
    static constexpr int32_t JULY = 6;
    static constexpr int32_t AUGUST = 7;
    static constexpr int32_t SEPTEMBER = 8;
    static constexpr int32_t OCTOBER = 9;
    static constexpr int32_t NOVEMBER = 10;
    static constexpr int32_t DECEMBER = 11;

    static constexpr int32_t AM = 0;
    static constexpr int32_t PM = 1;

    // Now, in the device's default zone (two questions to the phone).
    JCalendar();
    // Now, in `zone` (shared).
    explicit JCalendar(core::Ref<JTimeZone> zone);

    static core::Ref<JCalendar> GetInstance();
    static core::Ref<JCalendar> GetInstance(core::Ref<JTimeZone> zone);

    // The field of the local time; NotSupportedException for other numbers.
    int32_t Get(int32_t field) const;
    // Moves the instant by (value - Get (field)) units of the field; a month or
    // year step clamps the day to the target month. NotSupportedException for
    // other fields and ArgumentOutOfRangeException outside years 1 to 9999,
    // both leaving the instant as it was.
    void Set(int32_t field, int32_t value);
    void Set(int32_t year, int32_t month, int32_t date);
    void Set(int32_t year, int32_t month, int32_t date, int32_t hourOfDay, int32_t minute);
    void Set(int32_t year, int32_t month, int32_t date, int32_t hourOfDay, int32_t minute,
             int32_t second);
    void Add(int32_t field, int32_t value);
    // Back to 1 January 1970 00:00:00.000 in the calendar's zone, as Java's does.
    void Clear();

    // A copy of the instant.
    core::Ref<JDate> GetTime() const { return date_->Clone(); }
    // Adopts `date` itself: later moves of this calendar move that object.
    void SetTime(core::Ref<JDate> date);
    int64_t GetTimeInMillis() const { return date_->GetTime(); }
    void SetTimeInMillis(int64_t millis) { date_->SetTime(millis); }

    // A new zone of the held zone's id.
    core::Ref<JTimeZone> GetTimeZone() const { return timezone_->Clone(); }
    void SetTimeZone(core::Ref<JTimeZone> value);

    // Other calendars by instant, whatever their zones; false for anything else.
    bool After(const core::Object* when) const;
    bool Before(const core::Object* when) const;
    bool Equals(const core::Object* obj) const override;

  private:
    core::Ref<JDate> date_;
    core::Ref<JTimeZone> timezone_;
};

}  // namespace java::util
