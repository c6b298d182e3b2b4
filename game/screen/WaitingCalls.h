#pragma once
// The shop screen's calls into parts of the game that are not written yet:
// the contests, the friends and the notification service. Each is set by
// the start-up; none has an answer of its own, so a part left out is found there, not in play.
// Plain function pointers: the tick and the frame call several of them every time.

#include <cstdint>

#include "framework/core/String.h"

namespace tovel::vanta::ui {
class Graphics;
}  // namespace tovel::vanta::ui

namespace game::making {
class MakingForm;
}  // namespace game::making

namespace game::main {

class GameForm;

struct WaitingCalls {
    using Graphics = tovel::vanta::ui::Graphics;


    // ---- the friends' hall-of-fame points (slot 1..10)
    int32_t (*friendDendouPoint)(int32_t slot) = nullptr;

    static WaitingCalls& Get();

    // Each field by name, and whether it is set: the start-up's check.
    template <class F>
    void Each(F&& f) const {
#define SWEETSHOP_WAITING(name) f(#name, name != nullptr)
        SWEETSHOP_WAITING(friendDendouPoint);
#undef SWEETSHOP_WAITING
    }
};

}  // namespace game::main
