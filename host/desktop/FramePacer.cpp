#include "host/desktop/FramePacer.h"

#include <thread>

namespace host::desktop {

FramePacer::FramePacer()
    : FramePacer(
          [] {
              return std::chrono::duration_cast<Nanos>(
                  std::chrono::steady_clock::now().time_since_epoch());
          },
          [](Nanos d) { std::this_thread::sleep_for(d); }) {}

FramePacer::FramePacer(NowFn now, SleepFn sleep) : now_(std::move(now)), sleep_(std::move(sleep)) {}

void FramePacer::Wait() {
    Nanos now = now_();
    if (!started_) {
        started_ = true;
        last_ = now;
        return;
    }
    const Nanos deadline = last_ + Nanos(1000000000LL / fps_);
    if (now >= deadline) {
        last_ = now;  // late: no burst of frames to make up for it
        return;
    }
    // A sleep may end early; sleep again for the rest rather than spin.
    while (now < deadline) {
        sleep_(deadline - now);
        now = now_();
    }
    last_ = deadline;
}

}  // namespace host::desktop
