#pragma once
// The game's start-up: every layer's hooks put in place before anything reads
// a record or an asset, the game state's screens, and the application object
// that owns the game state, as the host drives it.

#include <memory>

#include "framework/core/Object.h"
#include "game/boot/Main.h"
#include "host/api/Application.h"

namespace game::state {

class AppData;

}  // namespace game::state

namespace game::main {
// Installs every layer's hooks, the game's link tables and its screen
// factories (AppData::DefaultSetup). Called once before the application
// object is made; calling it again installs the same things again.
void InstallLayers();

// The application object that owns the game state: made in the creation
// step, before the boot form, and gone with the application.
class GameMain : public boot::Main {
  public:
    GameMain();
    ~GameMain() override;
    state::AppData* State() const { return state_.get(); }

  protected:
    void OnCreate() override;

  private:
    core::Ref<state::AppData> state_;
};

// The game as a host drives it: the start-up installer, then the
// application object, whose steps it passes on.
class GameApplication final : public host::Application {
  public:
    // Refuses to start, naming each unset link on stderr, when the start-up
    // left any link of the list (LinkList.h) unset.
    GameApplication();
    ~GameApplication() override;
    GameMain& App() { return *main_; }
    bool Refused() const { return refused_; }

    void OnCreate(host::Host& host) override;
    void OnStart() override {
        if (!refused_)
            Host().OnStart();
    }
    void OnUpdate() override {
        if (!refused_)
            Host().OnUpdate();
    }
    void OnLateUpdate() override {
        if (!refused_)
            Host().OnLateUpdate();
    }
    void OnBeforeRender() override {
        if (!refused_)
            Host().OnBeforeRender();
    }
    void OnGui(host::GuiEventType event) override {
        if (!refused_)
            Host().OnGui(event);
    }
    void OnFocus(bool focused) override {
        if (!refused_)
            Host().OnFocus(focused);
    }
    void OnPause(bool paused) override {
        if (!refused_)
            Host().OnPause(paused);
    }
    // The loader and its pool stop with the host: nothing outlives it.
    void OnQuit() override;
    bool OnCloseRequest() override { return refused_ || Host().OnCloseRequest(); }
    bool OnTerminateRequest() override { return !refused_ && Host().OnTerminateRequest(); }
    int ExitStatus() const override { return refused_ ? 3 : main_->HostApplication().ExitStatus(); }

  private:
    host::Application& Host() { return main_->HostApplication(); }
    std::unique_ptr<GameMain> main_;
    bool refused_ = false;
};

}  // namespace game::main
