#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace host::headless {

// Runs each frame routine once, keeping those that answer true. Routines a
// routine adds start next frame, after the ones still running. `spare` is
// the host's second list, handed back empty: the two trade places each
// frame, so a steady set of routines allocates nothing.
inline void RunFrameRoutines(std::vector<std::function<bool()>>& routines,
                             std::vector<std::function<bool()>>& spare) {
    std::vector<std::function<bool()>>& running = spare;
    running.clear();
    running.swap(routines);
    size_t kept = 0;
    for (size_t i = 0; i < running.size(); ++i)
        if (running[i]()) {
            // Swapped, not moved over: the ended ones go only after all ran.
            std::swap(running[kept], running[i]);
            ++kept;
        }
    running.erase(running.begin() + std::ptrdiff_t(kept), running.end());
    for (auto& r : routines)
        running.push_back(std::move(r));
    routines.clear();
    routines.swap(running);
}

}  // namespace host::headless
