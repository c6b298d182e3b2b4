#include "game/state/StateLinks.h"

#include "framework/core/Exception.h"
#include "game/state/WorldState.h"

namespace game::state {

StateLinks StateLinks::Defaults() {
    StateLinks h;
    h.surfaceSetup = [] {};
    h.serviceIsInit = [] { return false; };
    h.serviceWrite = [] { return core::ByteArray(0); };
    h.httpGet = [](const core::String&) -> core::ByteArray {
        throw core::IOException(core::String(u"no HTTP client"));
    };
    h.saveGame = [](bool) {
        throw core::InvalidOperationException(core::String(u"the game cannot be saved yet"));
    };
    h.loadGame = [](int32_t) { return 2; };
    h.resolvePrevious = [](bool) { return false; };
    h.loadMessage = [] { return core::String(u""); };
    return h;
}

void StateLinks::Reset() {
    Get() = Defaults();
}

}  // namespace game::state
