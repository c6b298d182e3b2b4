#pragma once
// What a load needs from the windows above the save: their shared fields put
// back to the defaults before the steps fill some, so that a grant the last
// game's window left pending is not the loaded game's. The start-up installs
// it (windows::InstallSaveHooks) and refuses to start without it; a load run
// without it fails, naming it, and leaves the running game as it was.

#include <functional>

namespace game::save {

struct SaveHooks {
    std::function<void()> resetWindowState;

    static SaveHooks& Get();
    static void Reset();
};

}  // namespace game::save
