#pragma once
// The shop screen's part of the world state whose types sit above the game
// state: the shop scene's off-screen target. Made on first use and owned
// by the world, like the other parts.

#include "framework/core/Object.h"
#include "framework/render/Offscreen.h"
#include "game/state/WorldState.h"

namespace game::screen {

struct ScreenWorld {
    core::Ref<tovel::vanta::ui::Offscreen> offGameScreen_;

    static ScreenWorld& Get() { return state::WorldState::Get().Part<ScreenWorld>(); }
};

}  // namespace game::screen
