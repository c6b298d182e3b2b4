/*
 * Wall time comes from system_clock and elapsed time from steady_clock, so changing the system
 * date moves NowMillis but not SecondsSinceStart, which counts from construction.
 */
#include "host/headless/Clocks.h"

#include <thread>

namespace host::headless {

int64_t RealClock::NowMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double RealClock::SecondsSinceStart() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void RealClock::SleepMillis(int64_t ms) {
    if (ms > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

}  // namespace host::headless
