#pragma once
// The clock the game trusts for real-world time.
//
// Until the server's time is known this is the device clock. Once the server
// service sets it, the plug-in's clock keeps it on the phone; elsewhere a
// counter thread advances it by the elapsed device time, at most one second
// per step, so that moving the device clock or suspending the process moves it
// by no more than that. After a resume a server-time thread fetches the time
// again, waiting 5, 15, 30 and then 60 seconds between tries.

#include <cstdint>
#include <functional>

namespace tovel::vanta::util {

class ClockTime {
  public:
    ClockTime() = delete;

    // Offers the time to the plug-in's clock; when it does not take it, the own
    // counter is set (and made, with its thread, when there is none).
    static void SetTime(int64_t time, int32_t precision);
    // Milliseconds since 1970-01-01 UTC.
    static int64_t GetTime();
    // Starts the server-time thread unless one runs, the clock was never set,
    // or there is no counter.
    static void UpdateServerTime();
    // Stops the counter and waits for its thread; the clock stays "set".
    static void Destroy();
    // Stops and waits for the counter's and the server time's threads, as at
    // quitting: they read the host's clock, which goes after.
    static void StopThreads();

    static bool IsSetTime();
    static bool IsServerTimeUpdating();

    // Seams for tests and hosts: the device clock (default
    // JSystem::CurrentTimeMillis) and the server-time thread's wait between
    // tries (default a real wait that Reset cuts short).
    // (null puts the default back).
    static void SetDeviceClock(int64_t (*clock)());
    static void SetServerWait(std::function<void(int64_t millis)> wait);
    // Stops and joins every thread of the clock, forgets that it was set and
    // puts the default seams back.
    static void Reset();

    class ClockTimeCounter;
};

}  // namespace tovel::vanta::util
