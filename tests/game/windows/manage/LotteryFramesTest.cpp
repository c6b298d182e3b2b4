// The lottery and the clear points on the headless host, driven by the
// host's input script: the menu as the shop's sub-menu opens it, the rare
// lottery's free first play to the end of its result, a paid second play
// and the end question; the clear-point window paged to its end. Frames
// are written as pictures (kept with SWEETSHOP_KEEP_PNG=folder).
#include "game/boot/GameView.h"
#include "game/state/WorldState.h"
#include "game/windows/manage/Awards.h"
#include "game/windows/manage/ClearPoints.h"
#include "game/windows/manage/Lottery.h"
#include "tests/game/windows/DrawRig.h"

namespace sweetshop::test {
namespace {

namespace am = game::windows::manage;
using game::state::Flag;
using game::state::WorldState;
using host::KeyCode;

class LotteryFramesTest : public DrawRig {
  protected:
    LotteryFramesTest() {
        am::InstallAwardWindowKinds();
        Screen(AppData::FORMID_GAME);
    }
    void Press(KeyCode key) {
        rig.host->Script().KeyPress(rig.host->FrameCount(), key);
        Run(4);
    }
    void TapOn(const KeepingView::Area& a) { Tap(float(a[1] + a[3] / 2), float(a[2] + a[4] / 2)); }
    SubForm* Top() { return dynamic_cast<SubForm*>(manager->GetTopForm().get()); }
    static auto& M() { return SubForm::Shared().manage; }
    // Taps the slot and runs until the reel may be stopped, then taps again
    // and runs to the end of the result.
    void Play(const char* spinning, const char* result) {
        TapOn(keeping.Of(GameView::ID_DLGCMD).back());
        ASSERT_FALSE(M().slotStop_);
        Run(30);
        if (spinning)
            SavePng(spinning);
        for (int i = 0; i < 60 && !M().slotStopAvailbale_; ++i)
            Run(1);
        TapOn(keeping.Of(GameView::ID_DLGCMD).back());
        ASSERT_TRUE(M().slotStop_);
        for (int i = 0; i < 400 && M().slotResultFrame_ < 40; ++i)
            Run(1);
        if (result)
            SavePng(result);
        // A prize window above the slot holds its result until it is closed.
        for (int i = 0; i < 300 && M().slotResultFrame_ < am::SLOT_RESULT_END; ++i) {
            if (Top() && Top()->type_ != SubForm::TYPE_GATYA)
                Press(KeyCode::Return);
            else
                Run(1);
        }
        Run(2);
        ASSERT_EQ(M().slotResultFrame_, am::SLOT_RESULT_END);
    }
};

TEST_F(LotteryFramesTest, RareLotteryFreeFirstPlayAPaidSecondAndTheEndQuestion) {
    AppData::SetRandomSeed(7);
    WorldState::Get().SetFlag(Flag::FLAG_FIRST_RARE_GATYA, false);
    WorldState::Get().SetFlag(Flag::FLAG_FIRST_RARE_GATYA_FREE, false);
    app->SubPlatinumMedal(app->GetPlatinumMedal(), 0);
    // As the shop's sub-menu opens it: the window class's bare window.
    Open(SubForm::MakeOwnedWindow(SubForm::TYPE_GATYA_MENU));
    SavePng("lottery_menu.png");
    const auto panels = keeping.Of(GameView::ID_DLGCMD);
    ASSERT_EQ(panels.size(), 2u);
    TapOn(panels[0]);  // the rare panel
    ASSERT_EQ(Top()->type_, SubForm::TYPE_TALK);
    for (int i = 0; i < 8 && Top()->type_ == SubForm::TYPE_TALK; ++i)
        Press(KeyCode::Return);
    // Held: the end question's answer closes and frees the window.
    const core::Ref<SubForm> slot(Top());
    ASSERT_EQ(slot->type_, SubForm::TYPE_GATYA);
    EXPECT_EQ(M().gatyaMode_, am::GATYA_MODE_RARE);
    SavePng("lottery_rare_free.png");

    Play("lottery_rare_spinning.png", "lottery_rare_result.png");
    EXPECT_TRUE(WorldState::Get().GetFlag(Flag::FLAG_FIRST_RARE_GATYA_FREE));
    EXPECT_EQ(store->GameSaves(), 1);

    app->AddPlatinumMedal(3, 0);
    Run(2);
    SavePng("lottery_rare_paid.png");
    Play(nullptr, nullptr);
    EXPECT_EQ(app->GetPlatinumMedal(), 0);
    EXPECT_EQ(store->GameSaves(), 2);

    Press(KeyCode::RightShift);  // the right soft key
    ASSERT_EQ(Top()->type_, SubForm::TYPE_DIALOG);
    SavePng("lottery_end_question.png");
    Press(KeyCode::LeftArrow);
    Press(KeyCode::Return);
    Run(2);
    EXPECT_FALSE(slot->CheckUsable());
}

TEST_F(LotteryFramesTest, AwardEntryAndResultAndClearPointsPushed) {
    app->SetSaveInt(AppData::SAVEI_MONTH, 9);
    SubForm* entry = Open(am::MakeShopRankingInvitationForm());
    SavePng("award_entry_month9.png");
    Press(KeyCode::Return);
    Press(KeyCode::Return);  // はい
    Run(2);
    EXPECT_FALSE(entry->CheckUsable());
    EXPECT_EQ(app->GetSaveInt(AppData::SAVEI_ENTRY_AWARD), 1);
    while (Top() && Top()->type_ == SubForm::TYPE_TALK)
        Press(KeyCode::Return);

    app->SetSaveInt(AppData::SAVEI_MONTH, 11);
    SubForm* result = Open(SubForm::MakeOwnedWindow(SubForm::TYPE_SHOP_RANKING));
    Run(230);
    SavePng("award_result_month11.png");
    Press(KeyCode::Return);
    EXPECT_FALSE(result->CheckUsable());
    EXPECT_EQ(app->GetSaveInt(AppData::SAVEI_ENTRY_AWARD), 0);
    SavePng("award_result_prize.png");
    while (Top() && Top()->type_ == SubForm::TYPE_EVENT)
        Press(KeyCode::Return);

    app->SetSaveInt(AppData::SAVEI_BEST_TOTAL_RANK, 8);
    SubForm* points = Open(am::MakeClearPointForm());
    Run(20);
    SavePng("clear_points_a.png");
    for (int i = 0; i < 6 && points->page_ == 0; ++i)
        Press(KeyCode::Return);
    Run(40);
    SavePng("clear_points_b.png");
    for (int i = 0; i < 8 && points->CheckUsable(); ++i)
        Press(KeyCode::Return);
    EXPECT_FALSE(points->CheckUsable());
}

}  // namespace
}  // namespace sweetshop::test
