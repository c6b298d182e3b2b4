/*
 * Builds the default hooks and puts them back on Reset.
 */
#include "game/state/StateLinks.h"

#include "framework/core/Exception.h"
#include "game/state/WorldState.h"

namespace game::state {

StateLinks StateLinks::Defaults() {
    StateLinks h;
    // An empty lambda, because calling an empty std::function would throw.
    h.surfaceSetup = [] {};
    return h;
}

void StateLinks::Reset() {
    Get() = Defaults();
}

}  // namespace game::state
