#pragma once
// What the running game stands in for while the issues that build it are
// open: links that hold the neutral answer their part gives offline, and
// window kinds that show the waiting notice. Each row names the short name
// of the issue that builds it; that issue deletes its rows when it lands.

#include <cstdint>
#include <span>
#include <string_view>

namespace game::main {

// ---- links
struct WaitingLink {
    const char* link;   // "Table.field", as the link list names it
    const char* issue;  // the short name of the issue that builds it
    void (*install)();  // puts the waiting answer in place
};

std::span<const WaitingLink> WaitingLinks();
// Installs every waiting answer: the start-up, after its own installs.
void InstallWaiting();
// Only the shop screen's waiting calls, for suites that run the screen
// without the start-up.
void InstallWaitingCalls();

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
