#pragma once
// Sharing the game with others. The screenshot entry is withdrawn (the
// storage it needs cannot be reached): it only calls its handler back.

#include <functional>

#include "framework/core/String.h"

namespace tovel::vanta::native {

class SNSShareUtil {
  public:
    SNSShareUtil() = delete;

    using OnCaptureCompleted = std::function<void()>;

    // Logs that the entry is withdrawn, then runs method on the UI thread
    // 2,000 ms later (host clock) from a worker that waits for it.
    static void ShareScreenshot(const core::String& text, const core::String& url,
                                OnCaptureCompleted method);
};

}  // namespace tovel::vanta::native
