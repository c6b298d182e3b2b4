/*
 * Keeps one shared hook set, made on first use; Reset leaves resetWindowState empty.
 */
#include "game/save/SaveHooks.h"

namespace game::save {

SaveHooks& SaveHooks::Get() {
    static SaveHooks hooks;
    return hooks;
}

void SaveHooks::Reset() {
    Get() = SaveHooks{};
}

}  // namespace game::save
