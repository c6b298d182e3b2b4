#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace host::headless {

// Runs each frame routine once, keeping those that answer true. Routines a
// routine adds start next frame, after the ones still running.
inline void RunFrameRoutines(std::vector<std::function<bool()>>& routines) {
    std::vector<std::function<bool()>> running, kept;
    running.swap(routines);
    for (auto& r : running) {
        if (r()) {
            kept.push_back(std::move(r));
        }
    }
    for (auto& r : routines) {
        kept.push_back(std::move(r));
    }
    routines.swap(kept);
}

}  // namespace host::headless
