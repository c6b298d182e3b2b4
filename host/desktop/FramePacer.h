#pragma once
// Paces frames to the target rate on a monotonic clock: sleeps to each deadline and,
// after a stall, starts afresh from now (the form manager does its own catch-up).

#include <chrono>
#include <functional>

namespace host::desktop {

class FramePacer {
  public:
    using Nanos = std::chrono::nanoseconds;
    using NowFn = std::function<Nanos()>;
    using SleepFn = std::function<void(Nanos)>;

    FramePacer();                          // the steady clock and a real sleep
    FramePacer(NowFn now, SleepFn sleep);  // injected (tests)

    void SetRate(int fps) { fps_ = fps > 0 ? fps : 30; }  // read at the next wait
    int Rate() const { return fps_; }
    // Blocks until the next frame may start; the first call returns at once.
    void Wait();

  private:
    NowFn now_;
    SleepFn sleep_;
    int fps_ = 30;
    bool started_ = false;
    Nanos last_{0};  // when the previous frame was released
};

}  // namespace host::desktop
