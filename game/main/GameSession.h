#pragma once
// A game's session: the class-wide holders of a game's state, in one list.
// A new game and a load begin a session, and the title's return ends the one
// that ran, so that the next game starts as the first one of the process
// did. What the process keeps (the boot's resource sets, the host's
// services, the fonts, the wiring the start-up installs, the random
// sources) stays; End lets that go too, for a start-up after it in the same
// process. docs/game-state-holders.md lists every holder of the game folders
// and why the rest need no reset.

namespace game::main {

struct GameSession {
    // A new game or a load is about to set the world up: what a game before
    // it in this process left is let go first.
    static void Begin();
    // Back at the title: the game that ran, if one did, is let go.
    static void Leave();
    // Everything, the process's part too, and the link tables back at their
    // defaults; the next start-up installs them again. Holders made on first
    // use (the world, the game context with its random sources, the
    // library's state, the banner) are dropped rather than remade: each is
    // seeded from the clock of the run that first asks for it, as in a fresh
    // process.
    // Nothing calls it: the program starts once a process; tests start again.
    static void End();

  private:
    // The game's part, the one list the three calls above share.
    static void ResetGame();
};

}  // namespace game::main
