#pragma once
// The management windows' run on the headless host: a new game at the shop
// screen, its sub-menu entries chosen as the bottom bar leaves them, host
// keys and taps, and the talks between the windows answered.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/input/Touch.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/persons/Roster.h"
#include "game/screen/GameForm.h"
#include "game/state/GameContext.h"
#include "game/state/WorldState.h"
#include "game/windows/SubForm.h"
#include "tests/game/main/GameRun.h"
#include "tests/game/main/RunWindows.h"

namespace sweetshop::test {

class ManageRun : public ::testing::Test {
  public:
    using Flag = game::state::Flag;
    using SubForm = game::windows::SubForm;
    using WindowKinds = game::windows::WindowKinds;
    using WorldState = game::state::WorldState;
    using K = host::KeyCode;

  protected:
    static void Press(GameRun& run, K key, int frames = 4) {
        const int f = run.host->FrameCount();
        run.host->Script().KeyDown(f + 1, key);
        run.host->Script().KeyUp(f + 2, key);
        run.host->Run(frames);
    }
    // A key held down for frames (the repeat of the window keys fires).
    static void Hold(GameRun& run, K key, int frames) {
        const int f = run.host->FrameCount();
        run.host->Script().KeyDown(f + 1, key);
        run.host->Script().KeyUp(f + 1 + frames, key);
        run.host->Run(frames + 2);
    }
    // The dialog on top answered with its button n (0 the first).
    static void AnswerDialog(GameRun& run, int n) {
        for (int i = 0; i < n; ++i)
            Press(run, K::RightArrow, 4);
        Press(run, K::Return, 6);
    }
    // Each window's first text on the stack, bottom first.
    static std::vector<std::string> StackTexts() {
        std::vector<std::string> out;
        auto* m = Manager();
        for (int32_t i = 0; m && i < m->GetFormsNum(); ++i)
            if (auto* w = dynamic_cast<SubForm*>(m->GetForm(i).get()))
                out.push_back(w->textAry_.size() > 0 ? w->textAry_[0].ToUtf8()
                              : w->text_.IsNull()    ? std::string()
                                                     : w->text_.ToUtf8());
        return out;
    }
    // The server's weekday: one of the weekly bonus kind's day, or not.
    static void Weekday(int32_t bonusKind, bool on) {
        for (int32_t week = 0; week < 7; ++week) {
            game::state::GameContext::Current().nowWeek_ = week;
            if (AppData::WeeklyBonusNow(bonusKind) == on)
                return;
        }
    }
    // The window kinds on the stack, bottom first, for failure messages.
    static std::string Stack() {
        std::string out;
        auto* m = Manager();
        for (int32_t i = 0; m && i < m->GetFormsNum(); ++i) {
            auto* w = dynamic_cast<SubForm*>(m->GetForm(i).get());
            out +=
                (w ? std::to_string(w->type_) : "form" + std::to_string(m->GetForm(i)->GetId())) +
                " ";
        }
        return out;
    }
    // Return on every talk until a window of kind is on top.
    static bool TalksUntil(GameRun& run, int32_t kind, int limit = 40) {
        for (int i = 0; i < limit && TopKind() != kind; ++i) {
            if (TopKind() == WindowKinds::TYPE_TALK)
                Press(run, K::Return, 6);
            else
                run.host->Run(2);
        }
        return TopKind() == kind;
    }
    static int32_t Hired() { return game::persons::GetEmployeeClerkAmount(); }
    // A tap on the middle of the area the last draw registered with this id
    // (and value; the last such area with -1); false when there is none.
    static bool TapArea(GameRun& run, int32_t id, int32_t value = -1) {
        auto* view = game::boot::GameView::GetInstance();
        const tovel::vanta::ui::TouchComponent* hit = nullptr;
        for (int32_t i = 0; view && i < view->GetComponentLength(); ++i) {
            const auto* c = view->GetComponent(i);
            if (c->id == id && (value == -1 || c->value == value))
                hit = c;
        }
        if (!hit)
            return false;
        // The host counts y from the bottom.
        const float x = float(hit->x) + float(hit->width) / 2;
        const float y =
            float(run.host->GetScreen().Height()) - float(hit->y) - float(hit->height) / 2;
        run.host->Script().Tap(run.host->FrameCount() + 1, x, y);
        run.host->Run(4);
        return true;
    }
    // A new game on the shop screen with nothing above it.
    static void NewGameAtShop(GameRun& run) {
        ASSERT_TRUE(
            run.RunPastNickname([&] { return run.TopId() == AppData::FORMID_TITLE; }, 3000));
        run.host->Run(100);
        run.host->Phone().AnswerFep({true, "テスト堂"});
        Press(run, K::Return);
        ASSERT_TRUE(run.RunUntil([&] { return OnStack(AppData::FORMID_GAME); }));
        ASSERT_TRUE(run.RunUntil(
            [&] {
                if (run.TopId() != AppData::FORMID_GAME && run.host->FrameCount() % 10 == 0)
                    Press(run, K::Return);
                return run.TopId() == AppData::FORMID_GAME;
            },
            2000));
    }
    // The sub-menu's entry on page p, as the bottom bar leaves it chosen,
    // confirmed by the select key.
    static void SubMenu(GameRun& run, int32_t page, int32_t entry) {
        ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_GAME; }, 200));
        WorldState& w = WorldState::Get();
        w.mainMenuOn_ = true;
        w.nowAndroidMenuSelect_ = page;
        w.subMenuSelect_ = entry;
        Press(run, K::Return, 6);
    }

    // A window opened on the shop screen as its own code opens one.
    static void OpenOnShop(GameRun& run, int32_t kind) {
        auto* shop = dynamic_cast<game::screen::GameForm*>(run.State().frmGame_.get());
        ASSERT_NE(shop, nullptr);
        shop->OpenWindow(SubForm::MakeOwnedWindow(kind), kind, core::String());
        run.host->Run(2);
    }
    // The system menu by the right soft key, then its entry by a tap.
    static void SystemMenu(GameRun& run, int32_t entry) {
        ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_GAME; }, 200));
        Press(run, K::RightShift, 6);
        ASSERT_EQ(TopKind(), WindowKinds::TYPE_SYSTEM_MENU_WINDOW) << Stack();
        run.host->Run(2);
        ASSERT_TRUE(TapArea(run, game::boot::GameView::ID_DLGCMD, SubForm::VALUE_SELECT + entry));
    }
    // Talks read and everything else closed until the shop is on top.
    static void BackToShop(GameRun& run) {
        for (int i = 0; i < 60 && run.TopId() != AppData::FORMID_GAME; ++i)
            Press(run, TopKind() == WindowKinds::TYPE_TALK ? K::Return : K::RightShift, 6);
        ASSERT_EQ(run.TopId(), AppData::FORMID_GAME) << Stack();
    }

    // The shop's clock set to hour:minute of the given month (a day of
    // four six-hour weeks, the time counted in quarter seconds).
    static void SetClock(AppData& app, int32_t month, int32_t hour, int32_t minute) {
        const int32_t seconds = hour * 3600 + minute * 60;
        app.SetSaveInt(game::state::SAVEI_MONTH, month);
        app.SetSaveInt(game::state::SAVEI_WEEK, seconds / 21600);
        app.SetSaveInt(game::state::SAVEI_TIME, seconds % 21600 * 4);
    }
    // Runs the shop, answering whatever it opens with select, until a
    // window of kind is on top.
    static bool ShopUntil(GameRun& run, int32_t kind, int frames = 6000) {
        return run.RunUntil(
            [&] {
                if (TopKind() == kind)
                    return true;
                if (run.TopId() != AppData::FORMID_GAME && run.host->FrameCount() % 8 == 0)
                    Press(run, K::Return, 1);
                return false;
            },
            frames);
    }

    Assets assets;
    Folder data;
};

}  // namespace sweetshop::test
