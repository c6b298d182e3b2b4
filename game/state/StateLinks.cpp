#include "game/state/StateLinks.h"

#include "framework/core/Exception.h"
#include "game/state/WorldState.h"

namespace game::state {

StateLinks StateLinks::Defaults() {
    StateLinks h;
    h.soundIsPlaying = [](int32_t) { return false; };
    h.soundPlay = [](int32_t) {};
    h.soundStop = [](int32_t) {};
    h.surfaceSetup = [] {};
    h.loadGame = [](int32_t) { return 2; };
    h.resolvePrevious = [](bool) { return false; };
    h.loadMessage = [] { return core::String(u""); };
    h.setJingle = [](int32_t, int32_t) {};
    return h;
}

void StateLinks::Reset() {
    Get() = Defaults();
}

}  // namespace game::state
