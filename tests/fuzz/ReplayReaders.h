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
    // Floats by their bits (a NaN compares unequal, its bits travel
    // unchanged), never the whole record: its padding is not part of it.
    auto same = [](const float* x, const float* y, size_t n) {
        return std::memcmp(x, y, n * sizeof(float)) == 0;
    };
    for (size_t i = 0; i < f.frames.size(); ++i) {
        const ActionReplay::Record& a = f.frames[i];
        const ActionReplay::Record& b = back.frames[i];
        ActionReplay::Record flagsA = a, flagsB = b;
        for (auto* r : {&flagsA, &flagsB}) {
            r->scrollDelta_[0] = r->scrollDelta_[1] = 0;
            r->position_[0] = r->position_[1] = r->position_[2] = 0;
            r->wheel_ = 0;
        }
        if (!same(a.scrollDelta_, b.scrollDelta_, 2) || !same(a.position_, b.position_, 3) ||
            !same(&a.wheel_, &b.wheel_, 1) || !(flagsA == flagsB))
            std::abort();
    }
}

}  // namespace fuzz
