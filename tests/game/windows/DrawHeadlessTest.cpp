// The window class's own windows one after another over a test screen on
// the headless host: each drawn from the project's stand-in art, written as
// a picture (kept with SWEETSHOP_KEEP_PNG=folder), and tapped through the
// host's input script on an area it registered.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/text/TextLayout.h"
#include "tests/game/windows/DrawRig.h"

namespace sweetshop::test {
namespace {

using Area = KeepingView::Area;

class DrawHeadlessTest : public DrawRig {
  protected:
    DrawHeadlessTest() {
        // The shop screen stands in as a striped backdrop.
        auto shop = core::New<ViewForm>(AppData::FORMID_GAME);
        shop->draw = [](Graphics* g) {
            for (int32_t y = 0; y < 300; y += 20) {
                g->SetColor(y % 40 ? 0xFFB3E5FC : 0xFFE1F5FE);
                g->FillRect(0, float(y), 240, 20);
            }
        };
        screen = Start(shop);
        app->frmGame_ = core::Ref<tovel::vanta::form::FormBase>(screen);
        app->manualTexts_ =
            core::JArray<core::String>{core::String(u"一枚目の説明です。"),
                                       core::String(u"二枚目の説明です。"), core::String(u"")};
    }
    ~DrawHeadlessTest() override { app->frmGame_ = nullptr; }
    // Taps the middle of an area and runs until the touch went through.
    void TapOn(const Area& a) { Tap(float(a[1] + a[3] / 2), float(a[2] + a[4] / 2)); }
    // Takes off the stack a window the taps leave open (or that failed to close).
    void Close(SubForm* w) {
        for (int32_t i = 0; i < manager->GetFormsNum(); ++i)
            if (manager->GetForm(i).get() == w) {
                w->Pop();
                Run(2);
                return;
            }
    }
    // What the update chain does with the taps: the window leaves the stack.
    bool Closed(SubForm* w) {
        Run(3);
        for (int32_t i = 0; i < manager->GetFormsNum(); ++i)
            if (manager->GetForm(i).get() == w)
                return false;
        return true;
    }
    bool Sent(const std::string& key) {
        const auto keys = Keys();
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }
    ViewForm* screen = nullptr;
};

TEST_F(DrawHeadlessTest, TheCoreWindowsOneAfterAnother) {
    // A talk of three pages: each tap on its one area is a select key.
    SubForm* talk = Open(SubForm::MakeTalkForm(
        core::String(u"一ページ目です。\t二ページ目です。\t三ページ目です。")));
    talk->textLay_->Flush();
    Run(1);
    SavePng("e2e_talk.png");
    // Straight over the shop its taps are blocked for 500 ms on the host clock.
    ASSERT_NE(talk->touchInvalidTime_, 0);
    Keys();
    TapOn({GameView::ID_DLGCMD, 0, 0, 240, 300, 0});
    EXPECT_FALSE(Sent("+" + std::to_string(GameView::KEYID_SELECT)));
    rig.host->GetClock().SleepMillis(500);
    for (int32_t page = 0; page < 3; ++page) {
        const auto areas = keeping.Of(GameView::ID_DLGCMD);
        ASSERT_EQ(areas.size(), 1u) << page;
        Keys();
        TapOn(areas[0]);
        EXPECT_TRUE(Sent("+" + std::to_string(GameView::KEYID_SELECT))) << page;
    }
    EXPECT_TRUE(Closed(talk));
    Close(talk);

    // A yes/no dialog answered "いいえ".
    SubForm* dialog = Open(SubForm::MakeDialog(core::String(u"お店を開けますか？"),
                                               core::String(SubForm::BUTTONSTR_HAI_IIE)));
    SavePng("e2e_dialog.png");
    auto buttons = keeping.Of(GameView::ID_DLGCMD);
    ASSERT_EQ(buttons.size(), 2u);
    TapOn(buttons[1]);
    EXPECT_EQ(dialog->select_, 1);
    EXPECT_TRUE(Closed(dialog));
    Close(dialog);

    // The settings: the BGM row's plus chooses the row.
    SubForm* config = Open(SubForm::TYPE_CONFIG);
    SavePng("e2e_settings.png");
    const auto plus = keeping.Of(GameView::ID_PLUS);
    ASSERT_EQ(plus.size(), 2u);
    TapOn({plus[0][0], plus[0][1], plus[0][2], 40, plus[0][4], 0});
    EXPECT_EQ(config->select_, 1);
    Close(config);

    // The manual: the right arrow pages; its last page is about the game.
    SubForm* manual = Open(SubForm::TYPE_MANUAL);
    SavePng("e2e_manual.png");
    const auto arrows = keeping.Of(GameView::ID_DLGPAGE);
    ASSERT_EQ(arrows.size(), 2u);
    Keys();
    TapOn(arrows[1]);
    EXPECT_TRUE(Sent("+" + std::to_string(GameView::KEYID_RIGHT)));
    manual->page_ = 2;
    manual->frame2_ = 30;
    Run(1);
    SavePng("e2e_manual_last.png");
    Close(manual);

    // The news with its announcement above it.
    SubForm* news = Open(SubForm::MakeNewsForm(
        core::String(u"今月の話題です。<br>新しいお菓子が人気です。<br>来月もお楽しみに。"),
        core::String(u"今月の話題")));
    SavePng("e2e_news_announcement.png");
    auto* announcement = dynamic_cast<SubForm*>(manager->GetTopForm().get());
    ASSERT_NE(announcement, nullptr);
    ASSERT_EQ(announcement->type_, SubForm::TYPE_DIALOG);
    Keys();
    TapOn(keeping.Of(GameView::ID_DLGCMD).at(0));
    EXPECT_TRUE(Sent("+" + std::to_string(GameView::KEYID_SELECT)));
    EXPECT_TRUE(Closed(announcement));
    Close(announcement);
    news->textLay_->Flush();
    Run(1);
    SavePng("e2e_news.png");
    const auto pages = keeping.Of(GameView::ID_DLGPAGE);
    ASSERT_EQ(pages.size(), 2u);
    Keys();
    TapOn(pages[1]);
    EXPECT_TRUE(Sent("+" + std::to_string(GameView::KEYID_RIGHT)));
    Close(news);

    // An event, once its text is in.
    SubForm* event = Open(SubForm::MakeEventForm(core::String(u"お客さんが<br>増えました！"), 100));
    event->frame_ = 40;
    Run(1);
    SavePng("e2e_event.png");
    Keys();
    TapOn(keeping.Of(GameView::ID_DLGCMD).at(0));
    EXPECT_TRUE(Sent("+" + std::to_string(GameView::KEYID_SELECT)));
    EXPECT_TRUE(Closed(event));
    Close(event);

    // A notice window, fully in.
    SubForm* notice = Open(SubForm::MakeSpecialMiniWindowForm(
        core::String(u"お知らせ"), core::String(u"産地の力が上がりました")));
    notice->frame_ = 30;
    Run(1);
    SavePng("e2e_notice.png");
    Keys();
    TapOn(keeping.Of(GameView::ID_PLUS).at(0));
    EXPECT_FALSE(Keys().empty());
    Close(notice);

    // The system menu window: "設定" chosen.
    SubForm* system = Open(SubForm::MakeSystemMenuWindowForm());
    SavePng("e2e_system_window.png");
    const auto cells = keeping.Of(GameView::ID_DLGCMD);
    ASSERT_EQ(cells.size(), 8u);
    TapOn(cells[6]);
    EXPECT_EQ(system->select_, 7);
    EXPECT_TRUE(Closed(system));
    Close(system);

    // The main menu's bar with a side list opened from its first cell.
    SubForm* menu = Open(SubForm::TYPE_MAIN_MENU);
    auto side = core::New<SubForm>(SubForm::TYPE_SUCRET_MENU);
    side->submenuParent_ = menu;
    side->submenuIndex_ = 0;
    Open(side);
    side->frame_ = 3;
    side->select_ = 0;
    Run(1);
    SavePng("e2e_menus.png");
    const auto rows = keeping.Of(GameView::ID_SUBMENU);
    ASSERT_EQ(int32_t(rows.size()), side->menus_.size());
    ASSERT_GE(rows.size(), 2u);
    TapOn(rows[1]);
    EXPECT_EQ(side->select_, 1);
    Close(side.get());
    Close(menu);
}

}  // namespace
}  // namespace sweetshop::test
