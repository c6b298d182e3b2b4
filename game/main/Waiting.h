#pragma once
// What the running game stands in for while the issues that build it are
// open: each row names the issue's short name, and that issue deletes its
// rows when it lands.

#include <cstdint>
#include <span>
#include <string_view>

namespace game::main {

// ---- window kinds whose own steps are not built: they show the waiting
// notice (game/windows/WaitingWindow.h)
struct WaitingKindRow {
    int32_t kind;
    std::string_view issue;
};
std::span<const WaitingKindRow> WaitingKindRows();
// Into the kind registry, after every real registration of the start-up;
// a row whose kind has steps of its own stops the start-up.
void InstallWaitingKinds();

}  // namespace game::main
