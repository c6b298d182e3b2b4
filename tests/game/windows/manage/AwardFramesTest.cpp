// The award windows drawn on the headless host from the project's stand-in
// art: the entry window's button and arrows, the result window's steps and
// its whole-screen button from frame 220. Frames are written as pictures
// (kept with SWEETSHOP_KEEP_PNG=folder).
#include "game/boot/GameView.h"
#include "game/windows/manage/Awards.h"
#include "tests/game/windows/DrawRig.h"

namespace sweetshop::test {
namespace {

namespace am = game::windows::manage;

// Draws the award windows and checks which images were painted, with every award reset to never
// entered so that a case sets just the results it needs. The results sit in a context shared by
// the whole game state, hence the filling here. Commands counts how often the command button's
// image was drawn, which tells whether a window offers its button.
class AwardFramesTest : public DrawRig {
  protected:
    AwardFramesTest() {
        am::RegisterAwardKinds();
        auto& ctx = AppData::Context();
        ctx.allAwardResult_.fill(am::AWARD_NOT_ENTERED);
        ctx.allAwardResultScore_.fill(0);
        Screen(AppData::FORMID_GAME);
    }
    size_t Commands() { return keeping.Of(GameView::ID_DLGCMD).size(); }
};

TEST_F(AwardFramesTest, EntryWindowOffersItsButtonUntilAllFourAreWon) {
    AppData::Context().allAwardResult_[1] = 1;
    AppData::Context().allAwardResultScore_[4] = 0;
    SubForm* w = Open(am::MakeShopRankingInvitationForm());
    SavePng("award_entry_clerks.png");
    ASSERT_EQ(Commands(), 1u);
    EXPECT_EQ(keeping.Of(GameView::ID_DLGCMD)[0][3], 240);
    EXPECT_EQ(keeping.Of(GameView::ID_DLGCMD)[0][4], 30);
    EXPECT_EQ(keeping.Of(GameView::ID_DLGPAGE).size(), 2u);
    // Ids run through three categories per level, so 1, 4, 7 and 10 are the four clerk levels.
    // With the last three won too, the selected category has nothing left to enter and the button
    // is no longer drawn.
    for (int32_t id : {4, 7, 10})
        AppData::Context().allAwardResult_[size_t(id)] = 1;
    Run(2);
    SavePng("award_entry_all_won.png");
    EXPECT_EQ(Commands(), 0u);
    w->Pop();
    Run(2);
}

TEST_F(AwardFramesTest, ResultWindowStepsAndItsButtonFrom220) {
    app->SetSaveInt(AppData::SAVEI_ENTRY_AWARD, 3);
    SubForm* w = Open(am::MakeShopRankingForm());
    struct Shot {
        int32_t frame;
        const char* name;
        size_t commands;
    } shots[] = {{30, "award_result_title.png", 0},          {100, "award_result_rolling.png", 0},
                 {125, "award_result_flash.png", 0},         {170, "award_result_rank.png", 0},
                 {219, "award_result_before_button.png", 0}, {225, "award_result_button.png", 1}};
    for (const Shot& s : shots) {
        // One less than the wanted frame, because Run(1) advances the counter before the picture
        // is taken. The frames in between are skipped, not played.
        w->frame_ = s.frame - 1;
        Run(1);
        SavePng(s.name);
        EXPECT_EQ(Commands(), s.commands) << s.frame;
    }
    w->Pop();
    Run(2);
}

TEST_F(AwardFramesTest, AwardRecordPageDrawsOverAnyScreen) {
    AppData::Context().allAwardResult_[2] = 1;
    AppData::Context().allAwardResult_[5] = 120;
    AppData::Context().allAwardResultScore_[5] = 150;
    auto form = core::New<ViewForm>(AppData::FORMID_GAME);
    // The record page is drawn straight from a form's draw callback, without an award window. The
    // white rectangle comes first, so that a pixel of another colour in the checked area must come
    // from the award drawing.
    form->draw = [](Graphics* g) {
        g->SetColor(255, 255, 255);
        g->FillRect(0, 0, 240, 300);
        am::DrawShopAwardInfo(g);
        am::DrawItemRankGaugeSitazi(g, 20, 220);
        am::DrawItemRankGauge(g, 20, 220, 3);
    };
    Start(form);
    SavePng("award_record.png");
    EXPECT_GT(NotColour(21, 81, 200, 110, 0xFFFFFF), 0);
}

}  // namespace
}  // namespace sweetshop::test
