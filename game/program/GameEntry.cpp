// The game behind the `sweetshop` program: the start-up and the application
// object, and on the headless host the script that is its input.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "game/boot/FormManager.h"
#include "game/main/BootForm.h"
#include "game/main/StartUp.h"
#include "game/program/Script.h"
#include "host/desktop/GameEntry.h"
#include "host/headless/HeadlessHost.h"

namespace game::program {

namespace {

int32_t TopFormId() {
    auto* manager = main::FormManager::GetInstance();
    const auto top = manager ? manager->GetTopForm() : nullptr;
    return top ? top->GetId() : -1;
}

void Say(const std::string& line) {
    std::fprintf(stderr, "sweetshop: %s\n", line.c_str());
}

class GameProgram final : public host::Application, public host::desktop::HeadlessDriven {
  public:
    explicit GameProgram(const host::desktop::LaunchOptions& o) {
        if (o.script.empty())
            return;
        std::vector<Script::Line> lines;
        std::string error;
        if (!Script::Load(o.script, lines, error)) {
            Say(error);
            badScript_ = true;
            return;
        }
        // Shots land in the working folder, or in $SWEETSHOP_SHOTS.
        const char* shots = std::getenv("SWEETSHOP_SHOTS");
        script_.emplace(std::move(lines), &TopFormId, shots && *shots ? shots : ".");
    }

    void AttachHeadless(host::headless::HeadlessHost& host) override {
        if (badScript_) {
            host.AddFrameRoutine([&host] {
                host.RequestQuit();
                return false;
            });
            return;
        }
        if (!script_)
            return;
        host.Phone().SetUnansweredHandler([this, &host](const std::string& line) {
            if (script_->AnswersAny()) {
                Say("script: no answer: " + line);
                return;
            }
            Say("script: " + line);
            unanswered_ = true;
            host.RequestQuit();
        });
        script_->Attach(host);
    }

    void OnCreate(host::Host& host) override { game_.OnCreate(host); }
    void OnStart() override { game_.OnStart(); }
    void OnUpdate() override { game_.OnUpdate(); }
    void OnLateUpdate() override { game_.OnLateUpdate(); }
    void OnBeforeRender() override { game_.OnBeforeRender(); }
    void OnGui(host::GuiEventType event) override { game_.OnGui(event); }
    void OnFocus(bool focused) override { game_.OnFocus(focused); }
    void OnPause(bool paused) override { game_.OnPause(paused); }
    void OnQuit() override {
        game_.OnQuit();
        if (game_.Refused())
            return;
        if (script_ && script_->Failed())
            Say("script: " + script_->Error());
        else if (script_ && !script_->Finished())
            Say("script: the game ended before the script did");
    }
    bool OnCloseRequest() override { return game_.OnCloseRequest(); }
    int ExitStatus() const override {
        if (badScript_)
            return 2;
        if (game_.Refused())
            return game_.ExitStatus();
        if (script_ && (script_->Failed() || !script_->Finished() || unanswered_))
            return 1;
        return game_.ExitStatus();
    }

  private:
    main::GameApplication game_;
    std::optional<Script> script_;
    bool badScript_ = false;
    bool unanswered_ = false;
};

}  // namespace

}  // namespace game::program

std::unique_ptr<host::Application> host::desktop::MakeGame(const LaunchOptions& options) {
    return std::make_unique<game::program::GameProgram>(options);
}
