// The staff windows drawn on the headless host from the stand-in art (kept
// as pictures with SWEETSHOP_KEEP_PNG=folder): titles, touch areas and the
// states the player sees.
#include <gtest/gtest.h>

#include "game/making/OwnedItems.h"
#include "game/persons/Human.h"
#include "game/save/SaveParts.h"
#include "game/state/WorldState.h"
#include "game/windows/manage/ItemWindows.h"
#include "game/windows/manage/StaffWindows.h"
#include "tests/game/windows/DrawRig.h"

namespace sweetshop::test {
namespace {

using game::persons::Human;
using game::state::WorldState;

// Opens each staff window over three hired clerks, forces it into a given state by writing its
// fields, and runs a frame so that the picture, the title and the touch areas follow. The touch
// areas are read back by their view id, and their number tells which choices the player has in
// that state. Some state is reached through the form and some through the shared manage block, so
// a case has to set both before the frame it checks. One case feeds in out-of-range ids and avatar
// parts and mainly requires that drawing gets through them.
class StaffDrawTest : public DrawRig {
  protected:
    // A hired clerk needs two entries: the person in held.clerk_ and the person's id in a roster
    // slot, where -1 means empty. Both are cleared first because they are shared by the whole run.
    StaffDrawTest() {
        game::windows::manage::InstallStaffWindowKinds();
        auto& held = game::save::HeldWorld::Get();
        held.clerk_.clear();
        held.haveItem_.clear();
        held.ItemsChanged();
        auto& roster = WorldState::Get().clerkManage_;
        roster.fill(-1);
        const int32_t ids[3] = {3, 7, 12};
        for (size_t i = 0; i < 3; ++i) {
            auto h = core::New<Human>();
            h->id_ = ids[i];
            h->flagClerk_ = h->exist_ = true;
            h->name_ = core::String(u"ﾃｽﾄ");
            h->head_ = h->bodyUpper_ = h->bodyLower_ = 1;
            h->makingSpeed_ = 120;
            h->speed_ = 1500;
            h->charge_ = 33;
            held.clerk_.push_back(h);
            roster[i] = ids[i];
        }
        app->AddMedal(20);
        Screen(900);
    }
    // Gives the manage state reached through this form. Fields such as clerkSelectNow_ are set
    // through Shared().manage instead.
    static auto& P(SubForm* w) { return w->Manage(); }
};

TEST_F(StaffDrawTest, EducationIdleTrainingAndBalloon) {
    SubForm* w = Open(game::windows::manage::MakeEducateForm());
    SavePng("educate_idle.png");
    EXPECT_EQ(w->drawTitle_.ToUtf8(), "店員教育 1/3");
    EXPECT_EQ(keeping.Of(GameView::ID_SLIST).size(), 5u);    // the course rows
    EXPECT_EQ(keeping.Of(GameView::ID_DLGPAGE).size(), 2u);  // the clerk arrows
    // The area has 240 * 300 = 72000 pixels, so this asks that more than a quarter of it is not
    // black. It catches a blank window without fixing the exact art.
    EXPECT_GT(NotColour(0, 0, 240, 300, 0x000000), 20000);

    // Writing the field puts the window straight into training. The frame that follows must drop
    // the course rows and the clerk arrows, so no other course or clerk can be tapped meanwhile.
    P(w).educateNow_ = 20;
    Run(1);
    SavePng("educate_training.png");
    EXPECT_TRUE(keeping.Of(GameView::ID_SLIST).empty());
    EXPECT_TRUE(keeping.Of(GameView::ID_DLGPAGE).empty());

    // Training is switched off before the balloon is set up, so the frame shows the result and not
    // the running course.
    P(w).educateNow_ = 0;
    P(w).educateUp_speed_ = 12;
    P(w).educateDrawUpStatus_ = 0;
    P(w).educateDrawFukidashi_ = 49;
    Run(1);
    SavePng("educate_balloon.png");
    EXPECT_EQ(keeping.Of(GameView::ID_DLGCMD).size(), 1u);  // anywhere closes it

    // With one clerk left there is nothing to page through, so the title loses its count.
    WorldState::Get().clerkManage_ = {7, -1, -1, -1, -1, -1};
    P(w).educateDrawFukidashi_ = 0;
    Run(1);
    EXPECT_EQ(w->drawTitle_.ToUtf8(), "店員教育");
}

TEST_F(StaffDrawTest, ClerkItemPickerAndItemWindowWithItsHelpOnce) {
    auto& world = WorldState::Get();
    world.haveEquipItemAll_.fill(0);
    world.haveEquipItemAll_[2] = 4;
    world.haveEquipItemAll_[7] = 1;
    // Called after the stock is changed and before the windows open, because the list of items to
    // show is built from these amounts.
    game::windows::manage::SortShowMoveItem();
    SubForm* picker = Open(game::windows::manage::MakeClerkUseItemListForm());
    SavePng("clerk_item_picker.png");
    EXPECT_EQ(picker->drawTitle_.ToUtf8(), "店員教育 1/2");
    EXPECT_EQ(keeping.Of(GameView::ID_LIST).size(), 3u);  // the hired clerks only

    // With the flag cleared, the first frame of choosing an amount must set it and put the help
    // talk on top. Once that talk is popped, the next frames show the amount arrows.
    world.SetFlag(game::state::Flag::FLAG_FIRST_ITEM_TO_CLERK, false);
    SubForm* w = Open(game::windows::manage::MakeItemUseClerkForm(core::String(), 1));
    SavePng("clerk_item_list.png");
    EXPECT_FALSE(keeping.Of(GameView::ID_SLIST).empty());
    auto& m = Shared().manage;
    m.itemAmountSelect_ = true;
    Run(1);
    EXPECT_TRUE(world.GetFlag(game::state::Flag::FLAG_FIRST_ITEM_TO_CLERK));
    auto* top = dynamic_cast<SubForm*>(manager->GetTopForm().get());
    // The cast gives null when the top form is not a SubForm, so the case stops here before type_
    // is read.
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->type_, WindowKinds::TYPE_TALK);
    top->Pop();
    Run(2);
    SavePng("clerk_item_amount.png");
    EXPECT_EQ(keeping.Of(GameView::ID_PREV).size(), 1u);
    EXPECT_EQ(keeping.Of(GameView::ID_NEXT).size(), 1u);
    m.itemAmountSelect_ = false;
    m.nowUseItemAmount_ = 4;
    m.useItemEffectFrame_ = 26;
    m.mowamowaOn_ = 6;
    m.itemUpSpeedTempSum_ = 3;
    Run(1);
    SavePng("clerk_item_falling.png");
    m.useItemKeyWait_ = true;
    Run(1);
    SavePng("clerk_item_done.png");
    EXPECT_EQ(keeping.Of(GameView::ID_DLGCMD).size(), 1u);
    (void)w;
}

TEST_F(StaffDrawTest, ClerkWindowPagesAndTheirTitles) {
    auto& world = WorldState::Get();
    world.SetFlag(game::state::Flag::FLAG_LOOK_CLERK_LIST);
    auto& m = Shared().manage;
    m.clerkSelectNow_ = 0;
    SubForm* w = Open(game::windows::manage::MakeClerkForm());
    SavePng("clerk_list.png");
    EXPECT_EQ(w->drawTitle_.ToUtf8(), "店員教育 1/2");
    EXPECT_EQ(keeping.Of(GameView::ID_KEYPRESS).size(), 1u);  // the search button

    P(w).charaStatusDrawFlag_ = true;
    m.clerkSelectNow_ = 1;
    Run(1);
    SavePng("clerk_data.png");
    EXPECT_EQ(w->drawTitle_.ToUtf8(), "店員情報 2/3");
    EXPECT_EQ(keeping.Of(GameView::ID_LIST).size(), 2u);  // the two choices
    EXPECT_EQ(keeping.Of(GameView::ID_DLGPAGE).size(), 2u);

    // Candidates 5, -7 (hired) and 9: two pages.
    auto& offered = world.availableClerkList_;
    // A positive entry is a candidate on offer and a negative one is not. Taking the absolute
    // value first keeps entries that are already negative from being turned into offers.
    for (auto& e : offered)
        e = -std::abs(e);
    auto& held = game::save::HeldWorld::Get();
    for (int32_t id : {5, 9}) {
        auto h = core::New<Human>();
        h->id_ = id;
        h->flagClerk_ = true;
        h->name_ = core::String(u"ｺｳﾎ");
        h->head_ = h->bodyUpper_ = h->bodyLower_ = 2;
        h->contract_ = 1200;
        held.clerk_.push_back(h);
        // Entry id - 1 belongs to person id, so candidate 9 sits at index 8.
        offered[size_t(id - 1)] = id;
    }
    offered[6] = -7;
    P(w).charaStatusDrawFlag_ = false;
    P(w).selectClerkFlag_ = true;
    // The first field is an index into the offer list and the second is the place among the
    // candidates. Index 0 is not on offer, so the window has to move on to index 4, where
    // candidate 5 stands.
    P(w).availableClerkSelect_ = P(w).availableClerkSelectNow_ = 0;
    Run(1);
    SavePng("clerk_candidate.png");
    EXPECT_EQ(w->drawTitle_.ToUtf8(), "店員の雇用 1/2");
    EXPECT_EQ(offered[size_t(P(w).availableClerkSelect_)], 5);
    EXPECT_EQ(keeping.Of(GameView::ID_DLGCMD).size(), 1u);  // the hire strip
    P(w).availableClerkSelect_ = 5;  // entries 6 to 8 are not free: 9 is shown
    P(w).availableClerkSelectNow_ = 1;
    Run(1);
    EXPECT_EQ(w->drawTitle_.ToUtf8(), "店員の雇用 2/2");
    EXPECT_EQ(offered[size_t(P(w).availableClerkSelect_)], 9);
    w->Pop();
    Run(1);

    // From the floor: the bare title and no arrows.
    SubForm* floor = Open(game::windows::manage::MakeClerkFormFromFloor(7));
    SavePng("clerk_data_from_floor.png");
    EXPECT_EQ(floor->drawTitle_.ToUtf8(), "店員情報");
    EXPECT_TRUE(keeping.Of(GameView::ID_DLGPAGE).empty());
    Shared().core.humanId_ = -1;
}

// Values a damaged record would bring (the loader refuses them): every
// page and picker draws without reading past a table.
TEST_F(StaffDrawTest, DamagedRosterAndAvatarDrawWithinTheTables) {
    auto& world = WorldState::Get();
    world.SetFlag(game::state::Flag::FLAG_LOOK_CLERK_LIST);
    // Holds an id of 0, an id of 21 and the same clerk twice. The loop below visits each of these
    // four slots on the data page.
    world.clerkManage_ = {3, 0, 21, 3, -1, -1};
    world.availableClerkList_[0] = 25;
    world.availableClerkList_[1] = -25;
    world.myself_head = world.myself_upper = world.myself_lower = 900;
    auto& m = Shared().manage;
    SubForm* w = Open(game::windows::manage::MakeClerkForm());
    for (int32_t slot = 0; slot < 4; ++slot) {
        m.clerkSelectNow_ = slot;
        P(w).charaStatusDrawFlag_ = true;
        Run(1);
    }
    P(w).charaStatusDrawFlag_ = false;
    P(w).selectClerkFlag_ = true;
    P(w).availableClerkSelect_ = 0;
    Run(1);
    w->Pop();
    Run(1);
    Open(game::windows::manage::MakeEducateForm());
    Open(game::windows::manage::MakeCharaMakeMenuForm());
    SavePng("damaged_chara_make_menu.png");
    Open(game::windows::manage::MakeCharaMakeUpperForm());
    EXPECT_GT(NotColour(0, 0, 240, 300, 0x000000), 20000);
}

TEST_F(StaffDrawTest, CharacterMakerMenuAndPickers) {
    auto& world = WorldState::Get();
    // A value of -1 means the part has not been chosen. The menu then offers the head row alone,
    // and once all three parts are set it offers four rows.
    world.myself_head = world.myself_upper = world.myself_lower = -1;
    Open(game::windows::manage::MakeCharaMakeMenuForm());
    SavePng("chara_make_menu_empty.png");
    EXPECT_EQ(keeping.Of(GameView::ID_SLIST).size(), 1u);  // only the head row
    SubForm* head = Open(game::windows::manage::MakeCharaMakeHeadForm());
    // Pages count from 0, so 3 is shown as 4/4. The list starts at person 21 with 14 to a page, so
    // this page starts at 21 + 3 * 14 = 63.
    head->page_ = 3;
    Run(1);
    SavePng("chara_make_head_last_page.png");
    EXPECT_EQ(head->drawTitle_.ToUtf8(), "顔を選択 4/4");
    EXPECT_EQ(keeping.Of(GameView::ID_SLIST).size(), 4u);  // persons 63 to 66
    EXPECT_EQ(keeping.Of(GameView::ID_DLGPAGE).size(), 2u);
    head->Pop();
    Run(1);
    world.myself_head = 30;
    world.myself_upper = 7;
    world.myself_lower = 2;
    SubForm* upper = Open(game::windows::manage::MakeCharaMakeUpperForm());
    SavePng("chara_make_upper.png");
    EXPECT_EQ(upper->drawTitle_.ToUtf8(), "体を選択 1/2");
    EXPECT_EQ(keeping.Of(GameView::ID_SLIST).size(), 14u);
    upper->Pop();
    // The menu opened at the start is still underneath, so popping the picker brings it back, now
    // drawn with the parts set above.
    Run(2);
    SavePng("chara_make_menu_full.png");
    EXPECT_EQ(keeping.Of(GameView::ID_SLIST).size(), 4u);
}

}  // namespace
}  // namespace sweetshop::test
