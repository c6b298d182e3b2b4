#pragma once
// What the game state needs of a subsystem built after it: the surface
// manager's set-up, a hook with a plain default. The start-up installs it;
// a test's host without a screen leaves it out, and tests call
// StateLinks::Reset afterwards.

#include <cstdint>
#include <functional>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::ui {
class Graphics;
}
namespace tovel::vanta::form {
class FormBase;
}

namespace game::state {

struct StateLinks {
    using Graphics = tovel::vanta::ui::Graphics;

    // SurfaceManager::Setup at start-up. Default: nothing (a test's host may
    // have no screen for the surfaces).
    std::function<void()> surfaceSetup;

    // The installed hooks; replace a hook, never clear one.
    // Inline: the floor's objects ask for it every tick.
    static StateLinks& Get() {
        static StateLinks links = Defaults();
        return links;
    }
    // Puts every default back.
    static void Reset();

  private:
    static StateLinks Defaults();
};

}  // namespace game::state
