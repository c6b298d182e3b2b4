#pragma once
// What a window kind shows while its own steps are not built: the small
// notice window with "この機能は準備中です" and the kind's name. Select,
// back or a tap anywhere closes it, and the screen under it keeps running
// (its clock, its floor), since a kind that does nothing must not hold the
// game up.

#include <string_view>

#include "game/windows/KindRegistry.h"

namespace game::main {

inline constexpr std::u16string_view kWaitingText = u"この機能は準備中です";

// The notice's steps and links, as KindRegistry::Wait takes them.
const KindOps& WaitingNotice();

}  // namespace game::main
