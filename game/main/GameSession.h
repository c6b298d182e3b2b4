#pragma once
// A game's session: every class-wide holder of a game's state, let go in one
// call, so that a game run after another in the same process starts as the
// first one did. Holders made on first use (the world, the game context with
// its random sources, the library's state, the banner) are dropped rather
// than remade: each is seeded from the clock of the run that first asks for
// it, as in a fresh process. docs/game-state-holders.md lists every holder
// of the game folders and why the rest need no reset.

namespace game::main {

struct GameSession {
    // Lets go of the session's holders and puts the link tables back at
    // their defaults; the next start-up installs them again.
    static void End();
};

}  // namespace game::main
