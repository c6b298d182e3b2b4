#pragma once
// Time as the host sees it: a wall clock, time since start and sleeping.

#include <cstdint>

namespace host {

// The host's clock; a headless host may run it on virtual time. Thread-safe.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual int64_t NowMillis() const = 0;         // wall clock, milliseconds since 1970
    virtual double SecondsSinceStart() const = 0;  // time since the host started, seconds
    virtual void SleepMillis(int64_t ms) = 0;  // blocks the caller (virtual clocks just advance)
    virtual bool Virtual() const { return false; }  // time moves only when the host moves it
};

}  // namespace host
