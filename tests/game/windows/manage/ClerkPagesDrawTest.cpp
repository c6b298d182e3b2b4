// The finishing clerk's page (kind 57) and the role window (kind 21) drawn
// on the headless host from the project's art (kept as pictures with
// SWEETSHOP_KEEP_PNG=folder): the portrait, the hand-over button and its
// touch, the page arrows, the skill-boost mark's blink, the role choice.
#include <gtest/gtest.h>

#include "game/making/OwnedItems.h"
#include "game/persons/Roster.h"
#include "game/save/SaveParts.h"
#include "game/state/WorldState.h"
#include "game/windows/manage/ClerkWindows.h"
#include "tests/game/windows/DrawRig.h"

namespace sweetshop::test {
namespace {

using game::persons::Human;
using game::state::WorldState;

// A window stands (300 - 240) / 2 - 12 lower on the rig's view, 300 high.
constexpr int kDown = 18;

class ClerkPagesDrawTest : public DrawRig {
  protected:
    ClerkPagesDrawTest() {
        game::persons::CreateAllClerkData();
        auto& held = game::save::HeldWorld::Get();
        held.haveItem_.clear();
        held.ItemsChanged();
        game::windows::manage::InstallClerkWindowKinds();
        WorldState::Get().clerkManage_ = {2, 5, 9, -1, -1, -1};
        SubForm::Shared().manage.clerkSelectNow_ = 1;
        Human* five = game::persons::ClerkAt(4);
        five->role_ = Human::ROLE_CHARGE_AND_REGI;
        five->salary_ = 12345;
        Screen(game::state::AppData::FORMID_MAKING);
    }
    static uint32_t Hex(int r, int g, int b) { return uint32_t(r << 16 | g << 8 | b); }
};

TEST_F(ClerkPagesDrawTest, FinishingClerkPageWithItsButtonArrowsAndBoostMark) {
    SubForm* w = Open(game::windows::manage::MakeMakingClerkForm());
    SavePng("making_clerk_page.png");
    // The portrait's frame shows around its clipped backdrop.
    EXPECT_EQ(Count(30, 84 + kDown, 80, 1, Hex(199, 152, 79)), 80);
    // The hand-over button, a touch on the same rectangle.
    EXPECT_GT(Count(134, 145 + kDown, 64, 13, Hex(249, 145, 156)), 400);
    const auto cmd = keeping.Of(GameView::ID_DLGCMD);
    ASSERT_EQ(cmd.size(), 1u);
    EXPECT_EQ((std::array<int32_t, 4>{cmd[0][1], cmd[0][2], cmd[0][3], cmd[0][4]}),
              (std::array<int32_t, 4>{134, 145 + kDown, 64, 13}));
    EXPECT_EQ(keeping.Of(GameView::ID_DLGPAGE).size(), 2u);

    // The skill caption's mark blinks every 16 frames for the item's owner.
    auto markAt = [&](int32_t frame) {
        w->frame_ = frame - 1;  // the update counts it on
        Run(1);
        return Region(40, 183 + kDown, 20, 14);
    };
    const std::string bare = markAt(32);
    game::making::AddHaveItem(36);
    const std::string marked = markAt(32);
    SavePng("making_clerk_page_boost.png");
    EXPECT_NE(marked, bare);
    EXPECT_EQ(markAt(48), bare) << "off for the next 16 frames";
    EXPECT_EQ(markAt(64), marked);

    // One clerk: no arrows.
    WorldState::Get().clerkManage_ = {5, -1, -1, -1, -1, -1};
    Run(1);
    EXPECT_TRUE(keeping.Of(GameView::ID_DLGPAGE).empty());
}

TEST_F(ClerkPagesDrawTest, RoleWindowHighlightsTheChoice) {
    Open(game::windows::manage::MakeChangeRoleForm(core::String(u"役割"), 0));
    SavePng("role_window_kitchen.png");
    const uint32_t lit = Hex(249, 145, 156);
    EXPECT_GT(Count(67, 135 + kDown, 30, 17, lit), 100);
    EXPECT_EQ(Count(147, 135 + kDown, 30, 17, lit), 0);
    SubForm::Shared().manage.charaRoleChangeSelect_ = 1;
    Run(1);
    SavePng("role_window_hall.png");
    EXPECT_EQ(Count(67, 135 + kDown, 30, 17, lit), 0);
    EXPECT_GT(Count(147, 135 + kDown, 30, 17, lit), 100);
}

}  // namespace
}  // namespace sweetshop::test
