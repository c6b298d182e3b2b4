#pragma once
// An Android-style poster of tasks for the UI thread: at once, at a clock
// time or after a delay. Timed posts are watched by one background thread
// that exists only while some are pending; a due task is queued for the UI
// thread, never run on the handler thread.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <vector>

#include "framework/core/JThread.h"
#include "framework/core/Object.h"

namespace tovel::vanta::ui {

class Handler {
  public:
    using Procedure = std::function<void()>;
    static constexpr int64_t NONE = std::numeric_limits<int64_t>::max();

    struct PostData {
        Procedure start;
        int64_t uptimeMillis = NONE;  // due at this clock time, or NONE
        int64_t delayMillis = NONE;   // due this long after beginTime, or NONE
        int64_t beginTime = 0;        // the clock when it was posted
    };

    Handler() = default;
    // Stops the handler thread; pending timed posts are dropped.
    ~Handler();
    Handler(const Handler&) = delete;
    Handler& operator=(const Handler&) = delete;

    // Queues start for the current application's UI thread; true.
    static bool Post(const Procedure& start);
    bool PostAtTime(const Procedure& start, int64_t uptimeMillis);
    bool PostDelayed(const Procedure& start, int64_t delayMillis);

    // Timed posts not yet handed to the UI thread.
    int32_t PendingCount();

  private:
    bool Add(PostData data);
    void Run();

    std::mutex lock_;
    std::condition_variable wake_;
    std::vector<PostData> postQueue_;
    core::Ref<java::lang::JThread> thread_;
    // The last thread started, joined before the next one and on destruction.
    core::Ref<java::lang::JThread> last_;
    bool stopping_ = false;
};

}  // namespace tovel::vanta::ui
