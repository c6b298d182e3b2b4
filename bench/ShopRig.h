// What the shop screen's benchmarks run on: an application that does
// nothing for the headless host, and a window sink that counts the
// windows the screen opens and drops them.

#pragma once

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

class DropWindows final : public game::main::ScreenWindows {
  public:
    void Open(game::main::GameForm&, const core::Ref<game::main::SubForm>&, int32_t,
              const core::String&) override {
        ++opened;
    }
    long opened = 0;
};

}  // namespace sweetshop::bench
