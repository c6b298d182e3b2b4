#pragma once
// What the game state needs of subsystems built after it: the surface
// manager. Each is a hook with a plain default; the owner installs its
// own at start-up, and tests install fakes and call StateLinks::Reset
// afterwards.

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
