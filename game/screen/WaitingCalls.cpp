/*
 * Keeps the one shared call table, built on the first Get with its pointers null.
 */
#include "game/screen/WaitingCalls.h"

namespace game::main {

WaitingCalls& WaitingCalls::Get() {
    static WaitingCalls calls;
    return calls;
}

}  // namespace game::main
