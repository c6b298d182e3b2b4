#pragma once
// The game's start-up: every layer's hooks put in place before anything reads
// a record or an asset, the game state's screens, and the application object
// that owns the game state, as the host drives it.

#include <memory>

#include "framework/core/Object.h"
#include "game/boot/Main.h"
#include "host/api/Application.h"

namespace game::main {

class AppData;

// Installs every layer's hooks, the game's link tables and its screen
// factories (AppData::DefaultSetup). Called once before the application
// object is made; calling it again installs the same things again.
void InstallLayers();

// The shop frame's layers that the floor and the trips draw
// (ShopScreenLayers.cpp).
void InstallShopLayers();

// The application object that owns the game state: made in the creation
// step, before the boot form, and gone with the application.
class GameMain : public Main {
  public:
    GameMain();
    ~GameMain() override;
    AppData* State() const { return state_.get(); }

  protected:
    void OnCreate() override;

  private:
    core::Ref<AppData> state_;
};

// The game as a host drives it: the start-up installer, then the
// application object, whose steps it passes on.
class GameApplication final : public host::Application {
  public:
    GameApplication();
    ~GameApplication() override;
    GameMain& App() { return *main_; }

    void OnCreate(host::Host& host) override { Host().OnCreate(host); }
    void OnStart() override { Host().OnStart(); }
    void OnUpdate() override { Host().OnUpdate(); }
    void OnLateUpdate() override { Host().OnLateUpdate(); }
    void OnBeforeRender() override { Host().OnBeforeRender(); }
    void OnGui(host::GuiEventType event) override { Host().OnGui(event); }
    void OnFocus(bool focused) override { Host().OnFocus(focused); }
    void OnPause(bool paused) override { Host().OnPause(paused); }
    // The loader and its pool stop with the host: nothing outlives it.
    void OnQuit() override;
    bool OnCloseRequest() override { return Host().OnCloseRequest(); }
    int ExitStatus() const override { return main_->HostApplication().ExitStatus(); }

  private:
    host::Application& Host() { return main_->HostApplication(); }
    std::unique_ptr<GameMain> main_;
};

}  // namespace game::main
