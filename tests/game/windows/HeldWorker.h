#pragma once
// A window's worker held back: while this lives, a started worker waits for
// the frame driver's turns, which the cases' own frames never give, so the
// case writes the thread state itself. Its end lets the worker finish while
// the case's game state is still there.

#include "framework/core/JThread.h"
#include "game/windows/SubForm.h"

namespace sweetshop::test {

class HeldWorker {
  public:
    HeldWorker() { java::lang::JThread::SetLockstep(true); }
    ~HeldWorker() {
        if (window && window->th_)
            window->th_->Join();
        java::lang::JThread::SetLockstep(false);
    }
    HeldWorker(const HeldWorker&) = delete;
    HeldWorker& operator=(const HeldWorker&) = delete;

    // The window whose worker is let finish.
    core::Ref<game::windows::SubForm> window;
};

}  // namespace sweetshop::test
