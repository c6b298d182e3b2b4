#pragma once
// An instant: milliseconds since 1970-01-01 00:00:00 UTC, years 1 to 9999.

#include <cstdint>

#include "framework/core/Object.h"

namespace java::util {

class JDate : public core::Object {
  public:
    // The first and last millisecond of years 1 to 9999.
    static constexpr int64_t MIN_MILLIS = -62135596800000LL;
    static constexpr int64_t MAX_MILLIS = 253402300799999LL;

    // Now, from the device's UTC clock.
    JDate();
    explicit JDate(int64_t date);

    int64_t GetTime() const { return date_; }
    // ArgumentOutOfRangeException outside years 1 to 9999; the instant is then kept.
    void SetTime(int64_t time);
    core::Ref<JDate> Clone() const;

    // Another JDate on the same millisecond. The hash stays the identity hash.
    bool Equals(const core::Object* obj) const override;

  private:
    int64_t date_ = 0;
};

}  // namespace java::util
