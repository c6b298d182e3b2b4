#pragma once
// Links that stand for parts of the game not built yet. Each holds a waiting
// answer, the neutral one the part gives offline, and names the issue that
// builds it; that issue deletes its rows.

#include <span>

namespace game::main {

struct WaitingLink {
    const char* link;   // "Table.field", as the link list names it
    const char* issue;  // the short name of the issue that builds it
    void (*install)();  // puts the waiting answer in place
};

std::span<const WaitingLink> WaitingLinks();
// Installs every waiting answer: the start-up, after its own installs.
void InstallWaiting();

}  // namespace game::main
