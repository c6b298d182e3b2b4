/*
 * Forwards to the production kinds' registration and keeps no state itself.
 */
#include "game/making/Install.h"

#include "game/making/ProductionWindowKinds.h"

namespace game::making {

void Install() {
    RegisterProductionKinds();
}

}  // namespace game::making
