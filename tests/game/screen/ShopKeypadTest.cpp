// The keypad on the shop floor: the night's quiet, the command highlight at
// double speed, the command window's toggle and "戻る", the select key on an
// empty shelf place, the cursor's range and the soft labels by state.

#include <string>
#include <vector>

#include "framework/render/Canvas.h"
#include "game/data/ShopObjects.h"
#include "game/making/OwnedItems.h"
#include "tests/game/screen/ScreenFixture.h"

namespace sweetshop::test {
namespace {

using game::data::ShopObjects;
using tovel::vanta::ui::Canvas;

class ShopKeypad : public ScreenTest {
  protected:
    ShopKeypad() {
        Canvas::GetInstance()->GetCurrentKeypad()->ClearKeyBuffer();
        game::making::AddHaveItem(38);  // the command window's item
        At(4, 12);
        SetInt(AppData::SAVEI_DRAW_SHUTTER_FRAME, 0);
        SetInt(AppData::SAVEI_PREPARE_PHASE_NOW, 0);
        for (auto& s : ShopObjects::Get().shelf_)
            s.available_ = false;
    }
    ~ShopKeypad() override { Canvas::GetInstance()->GetCurrentKeypad()->ClearKeyBuffer(); }
    // One update with key freshly down: `ticks` calls of the handling.
    void Press(int32_t key, int32_t ticks = 1) {
        Canvas* c = Canvas::GetInstance();
        c->KeyDown(key, true);
        c->GetCurrentKeypad()->DecideKeyState();
        for (int32_t t = 0; t < ticks; ++t)
            screen->MoveCursor2(t);
        c->KeyUp(key);
        c->GetCurrentKeypad()->DecideKeyState();
    }
    // "戻る" on the right soft key, pressed for one handling.
    void PressBack() {
        Canvas* c = Canvas::GetInstance();
        c->SetSoftLabel(1, core::String(u"戻る"));
        c->KeyClickImmediate(AppData::KEY_SOFT2);
        screen->MoveCursor2(0);
        c->GetCurrentKeypad()->ClearKeyBuffer();
    }
    WorldState& W() { return WorldState::Get(); }
};

TEST_F(ShopKeypad, NoKeyActsAtNightAndTheCursorShowsAtOnceInTheMorning) {
    for (int32_t hour : {0, 5}) {
        At(4, hour, 59, 59);
        screen->cursorHideWait_ = 12;
        Press(Canvas::KEY_SELECT);
        Press(Canvas::KEY_UP);
        EXPECT_FALSE(W().selectChelfFlag_) << hour;
        EXPECT_FALSE(W().bottom_command_show);
        EXPECT_EQ(screen->cursorHideWait_, 0);
    }
    At(4, 6);
    Press(Canvas::KEY_SELECT);
    EXPECT_TRUE(W().selectChelfFlag_) << "from 06:00 select turns shelf selection on";
}

TEST_F(ShopKeypad, AtDoubleSpeedLeftAndRightMoveTheHighlightOncePerUpdate) {
    W().bottom_command_show = true;
    W().command_select = 0;
    Press(Canvas::KEY_RIGHT, 2);
    EXPECT_EQ(W().command_select, 1);
    Press(Canvas::KEY_LEFT, 2);
    Press(Canvas::KEY_LEFT, 2);
    EXPECT_EQ(W().command_select, 3) << "wrapping from -1";
    Press(Canvas::KEY_RIGHT);
    EXPECT_EQ(W().command_select, 0) << "wrapping from 4";
}

TEST_F(ShopKeypad, UpAndDownToggleTheCommandWindowOnlyBeforeNineAndWithoutTheMonthlyFigure) {
    struct Case {
        int32_t hh, mm, ss, figure;
        bool toggles;
    };
    for (const Case& c :
         {Case{20, 59, 59, 0, true}, Case{21, 0, 0, 0, false}, Case{12, 0, 0, 3, false}}) {
        SCOPED_TRACE(std::to_string(c.hh) + ":" + std::to_string(c.mm));
        At(4, c.hh, c.mm, c.ss);
        W().bottom_command_show = false;
        screen->drawMonthlySalesFrame_ = c.figure;
        Press(Canvas::KEY_DOWN);
        EXPECT_EQ(W().bottom_command_show, c.toggles);
    }
    // Closing it hides the counters at once.
    At(4, 12);
    screen->drawMonthlySalesFrame_ = 0;
    W().bottom_command_show = true;
    A().SetMedalFrame(40);
    A().SetPlatinumMedalFrame(40);
    Press(Canvas::KEY_UP);
    EXPECT_FALSE(W().bottom_command_show);
    EXPECT_EQ(Int(AppData::SAVEI_SHOW_MEDAL_FRAME), 0);
    EXPECT_EQ(Int(AppData::SAVEI_SHOW_PLATINUM_MEDAL_FRAME), 0);
    // Without the command window's item the keys do nothing.
    game::making::SubHaveItem(38);
    Press(Canvas::KEY_UP);
    EXPECT_FALSE(W().bottom_command_show);
}

TEST_F(ShopKeypad, BackWhileTheMonthlyFigureShowsClearsTheCountersButLeavesTheWindowOpen) {
    W().bottom_command_show = true;
    screen->drawMonthlySalesFrame_ = 5;
    A().SetMedalFrame(40);
    A().SetPlatinumMedalFrame(40);
    PressBack();
    EXPECT_TRUE(W().bottom_command_show);
    EXPECT_EQ(Int(AppData::SAVEI_SHOW_MEDAL_FRAME), 0);
    EXPECT_EQ(Int(AppData::SAVEI_SHOW_PLATINUM_MEDAL_FRAME), 0);
    screen->drawMonthlySalesFrame_ = 0;
    PressBack();
    EXPECT_FALSE(W().bottom_command_show);
}

TEST_F(ShopKeypad, SelectActsOnTheFirstThatHolds) {
    // An empty place with every recipe already on a shelf: only the talk.
    W().selectChelfFlag_ = true;
    W().selectShelf_ = 3;
    Take();
    Press(Canvas::KEY_SELECT);
    EXPECT_EQ(Take(), std::vector<std::string>{
                          "window 0 "
                          "陳列できる商品ﾚｼﾋﾟがないようです。新しくお菓子を創作しましょう。"});
    // A placed shelf opens its sweet's information.
    ShopObjects::Get().shelf_[3].available_ = true;
    Press(Canvas::KEY_SELECT);
    EXPECT_EQ(Take(), std::vector<std::string>{"window 36 ダミー"});
    // With the command window open, select runs the highlighted command.
    W().selectChelfFlag_ = false;
    W().bottom_command_show = true;
    W().command_select = GameForm::COMMAND_COFFEE;
    A().AddMedal(5);
    const int32_t medals = A().GetMedal();
    Press(Canvas::KEY_SELECT);
    EXPECT_EQ(A().GetMedal(), medals - 5);
    EXPECT_EQ(A().GetCoffeeStockAmount(), 1);
    // The shutter moving stops it.
    SetInt(AppData::SAVEI_DRAW_SHUTTER_FRAME, 3);
    Press(Canvas::KEY_SELECT);
    EXPECT_EQ(A().GetCoffeeStockAmount(), 1);
    EXPECT_FALSE(GameForm::ModeChangeEnable());
}

TEST_F(ShopKeypad, ACursorPastTheShrunkenPlacesReturnsToTheFirst) {
    screen->shelfMax_ = 4;
    W().selectShelf_ = 5;
    screen->MoveCursor2(0);
    EXPECT_EQ(W().selectShelf_, 0);
    W().selectShelf_ = -1;
    screen->MoveCursor2(0);
    EXPECT_EQ(W().selectShelf_, 3);
}

TEST_F(ShopKeypad, TheSoftLabelsOfTheMainAndThePreparationStates) {
    struct Case {
        int32_t state;
        const char *left, *right, *third;
    };
    manager->Push(screen);  // soft keys show only on a manager
    for (const Case& c : {Case{GameForm::STATE_MAIN, "切替", "その他", "ﾎﾞｰﾅｽ"},
                          Case{GameForm::STATE_PREPARE, "セーブ", "メニュー", ""}}) {
        screen->SetStateSoftLabel(c.state);
        EXPECT_EQ(screen->GetLeftSoftLabel().ToUtf8(), c.left);
        EXPECT_EQ(screen->GetRightSoftLabel().ToUtf8(), c.right);
        EXPECT_EQ(screen->GetSoftLabel3().ToUtf8(), c.third);
    }
}

}  // namespace
}  // namespace sweetshop::test
