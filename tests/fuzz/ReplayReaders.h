#pragma once
// The body of the replay-file fuzz target, shared with the test that replays
// its committed seeds in every build.
//
// Input: the bytes of one replay file. The reader either refuses it with an
// I/O error (the end-of-stream error among them) or gives frames and bare
// save-file names that write back and read again to the same values; a
// crash, a foreign exception or an unsafe name is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "framework/core/Exception.h"
#include "framework/debug/ActionReplay.h"

namespace fuzz {

inline void RunReplayFile(const uint8_t* data, size_t size) {
    using tovel::vanta::ui::ActionReplay;
    ActionReplay::File f;
    try {
        f = ActionReplay::Parse(std::span<const uint8_t>(data, size));
    } catch (const core::IOException&) {
        return;
    }
    for (const auto& s : f.files)
        if (!ActionReplay::SafeName(s.name))
            std::abort();
    if (f.oldFormat)
        return;
    const ActionReplay::File back = ActionReplay::Parse(ActionReplay::Write(f.frames, f.files));
    if (back.frames.size() != f.frames.size() || back.files != f.files)
        std::abort();
    for (size_t i = 0; i < f.frames.size(); ++i) {
        ActionReplay::Record a = f.frames[i], b = back.frames[i];
        // NaN payloads compare unequal; their bits travel unchanged.
        if (std::memcmp(&a, &b, sizeof a) != 0 && !(a == b))
            std::abort();
    }
}

}  // namespace fuzz
