// What the shop screen's benchmarks run on: an application that does
// nothing for the headless host, and a window sink that counts the
// windows the screen opens and drops them, and a finished customer sent
// off the floor.

#pragma once

#include "game/floor/Human.h"
#include "game/screen/GameForm.h"
#include "game/screen/ScreenWindows.h"
#include "host/api/Application.h"

namespace sweetshop::bench {

struct Idle : host::Application {
    void OnCreate(host::Host&) override {}
    void OnStart() override {}
    void OnUpdate() override {}
    void OnLateUpdate() override {}
    void OnBeforeRender() override {}
    void OnGui(host::GuiEventType) override {}
};

class DropWindows final : public game::screen::ScreenWindows {
  public:
    void Open(game::screen::GameForm&, const core::Ref<game::windows::SubForm>&, int32_t,
              const core::String&) override {
        ++opened;
    }
    long opened = 0;
};

// A customer whose visit has ended taken off the floor at once, so that a
// long run keeps reusing the pool's places.
inline void SendHome(game::floor::Human& h) {
    h.InitGoHome();
    h.exist_ = false;
    h.ClearScript();
    h.enterShopNow_ = false;
    h.haveAmount_ = h.purchaseAmount_ = 0;
    h.pickSucretFlag_ = h.dashNow_ = false;
    h.fukidashi_ = h.fukidashiFrame_ = h.fukidashiWait_ = -1;
}

}  // namespace sweetshop::bench
