// What the shop screen's benchmarks run on: an application that does
// nothing for the headless host, the game's form manager whose windows are
// closed as soon as the screen opens them, and a finished customer sent off
// the floor.

#pragma once

#include "game/boot/FormManager.h"
#include "game/persons/Human.h"
#include "game/screen/GameForm.h"
#include "host/api/Application.h"
#include "tests/host/headless/IdleApp.h"

namespace sweetshop::bench {

using Idle = host::headless::testing::IdleApp;

// The screen stays off the stack, so every form on it is a window the
// screen opened; each is closed as a player answering it at once would.
class CloseWindows {
  public:
    bool AnyOpen() const { return manager_->GetFormsNum() > 0; }
    // After a step: every window it opened closed and finished.
    void CloseOpened() {
        if (!AnyOpen())
            return;
        manager_->RemoveAllForms();
        manager_->ExecuteInitAndFinish();
    }

  private:
    core::Ref<game::boot::FormManager> manager_ = core::New<game::boot::FormManager>();
};

// A customer whose visit has ended taken off the floor at once, so that a
// long run keeps reusing the pool's places.
inline void SendHome(game::persons::Human& h) {
    h.InitGoHome();
    h.exist_ = false;
    h.ClearScript();
    h.enterShopNow_ = false;
    h.haveAmount_ = h.purchaseAmount_ = 0;
    h.pickSucretFlag_ = h.dashNow_ = false;
    h.fukidashi_ = h.fukidashiFrame_ = h.fukidashiWait_ = -1;
}

}  // namespace sweetshop::bench
