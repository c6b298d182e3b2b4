#pragma once
// Game forms over a game state: the game's form manager with recording
// framework hooks and a fixed guard clock, a game view that records every
// area registered, and records of what the forms ask of the linear filter
// and the sound player.

#include <string>
#include <vector>

#include "framework/app/AppHooks.h"
#include "framework/app/Dialog.h"
#include "framework/app/PluginLink.h"
#include "framework/core/HostContext.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/boot/SubFormBase.h"
#include "game/boot/TouchEffect.h"
#include "game/online/FriendData.h"
#include "game/state/WorldState.h"
#include "tests/framework/app/FormTestSupport.h"
#include "tests/game/state/StateFixture.h"
#include "tests/host/headless/IdleApp.h"

namespace sweetshop::test {

using game::boot::FormManager;
using game::boot::GameView;
using game::boot::MyFormBase;
using game::boot::SubFormBase;
using tovel::vanta::ui::TouchOption;

// Every area as "id value flag margins" ("-" for no option).
class RecordingView : public GameView {
  public:
    TouchComponent* _addTouch(Graphics*, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
                              int32_t value, TouchOption* option) override {
        std::string line = std::to_string(id) + " " + std::to_string(value) + " ";
        if (!option) {
            line += "-";
        } else {
            line += std::to_string(option->flag);
            for (size_t i = 0; i < option->margin.size(); ++i)
                line += (i ? "," : " ") + std::to_string(option->margin[i]);
        }
        areas.push_back(line);
        rects.push_back({x, y, w, h});
        return nullptr;
    }
    std::vector<std::string> areas;
    std::vector<std::array<int32_t, 4>> rects;
};

class TestForm : public MyFormBase {
  public:
    explicit TestForm(int32_t id) : MyFormBase(id) {}
};

class AnsweringPlugin : public tovel::vanta::ui::PluginLink {
  public:
    int32_t ShowDialog(int32_t type, const String& title, const String& msg,
                       const String&) override {
        asked.push_back(std::to_string(type) + " " + title.ToUtf8() + " " + msg.ToUtf8());
        if (!answers.empty()) {
            const int32_t next = answers.front();
            answers.erase(answers.begin());
            return next;
        }
        return answer;
    }
    int32_t answer = tovel::vanta::ui::Dialog::BUTTON_YES;
    std::vector<int32_t> answers;  // taken first, one a question
    std::vector<std::string> asked;
};

// A headless host in place of the state tests' host while the forms live:
// surfaces and Canvas ask for the screen.
struct FormsHost : host::headless::testing::IdleHost {
    core::HostContext::Scope scope{&host};
};

class FormsTest : public StateTest {
  protected:
    FormsTest() {
        game::state::WorldState::Reset();
        SubFormBase::reduceEffectBoost_ = false;
        tovel::vanta::form::FormHooks::Install(&hooks);
        hooks.manager = manager.get();
        view.SetHeight(300);  // the design height
        GameView::SetInstance(&view);
        manager->SetClock([this] { return now; });
        tovel::vanta::ui::AppHooks::Get().plugin = [this]() -> tovel::vanta::ui::PluginLink& {
            return plugin;
        };
        Game();
    }
    ~FormsTest() override {
        manager->RemoveAllForms();
        manager = nullptr;
        GameView::SetInstance(nullptr);
        tovel::vanta::form::FormHooks::Install(nullptr);
        game::boot::TouchEffectManager::ForgetProcess();
        game::online::MyFriend::ForgetProcess();
        game::state::WorldState::Reset();
        tovel::common::cfg::Config::PRINT = print_;
    }
    static game::state::WorldState& World() { return game::state::WorldState::Get(); }
    core::Ref<TestForm> Form(int32_t id) { return core::New<TestForm>(id); }
    core::Ref<SubFormBase> Window(int32_t type, int32_t speaker = 0) {
        auto w = core::New<SubFormBase>(type);
        w->humanCharaIndex_ = speaker;
        return w;
    }
    // Pushes on top and runs a frame, so the form is initialised.
    template <class F>
    F* Put(const core::Ref<F>& form) {
        manager->Push(form);
        Frame();
        return form.get();
    }
    void Frame() {
        manager->Execute();
        manager->OnDraw();
    }

    FormsHost headless;
    formtest::Journal journal;
    formtest::FakeHooks hooks{journal};
    core::Ref<FormManager> manager = core::New<FormManager>();
    RecordingView view;
    AnsweringPlugin plugin;
    int64_t now = 123456;
    bool print_ = tovel::common::cfg::Config::PRINT;
};

}  // namespace sweetshop::test
