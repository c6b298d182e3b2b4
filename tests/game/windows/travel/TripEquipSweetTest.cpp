// The equipment window and the trip sweets' windows over the order screen.
#include <gtest/gtest.h>

#include "game/windows/manage/ItemWindows.h"
#include "tests/game/windows/travel/TripPlanFixture.h"

namespace sweetshop::test {
namespace {

using W = game::windows::WindowKinds;

// Opens the equipment window and the trip sweets' windows from the order screen, then checks the
// plan, recipe ids and cursor state they leave. TripEquipTest goes in through row 3 and
// TripSweetTest through row 4; their helpers return null when another window is on top, so callers
// assert the pointer before using it. The windows pass the highlighted entry, the slot and the
// browsed recipe through SubForm::Shared(), and some tests write there directly instead of
// pressing keys. Owned items, recipes and filled slots are set up before the order screen opens,
// because opening checks them.
class TripEquipTest : public TripPlanTest {
  protected:
    TripEquipTest() {
        Box(3);
        // Seven kinds owned: ids 2, 4, .. 14.
        for (int32_t k = 0; k < 7; ++k)
            WorldState::Get().haveEquipItemAll_[size_t(2 + 2 * k)] = 1 + k;
    }
    // The equipment window for slot `slot` of the order screen.
    SubForm* OpenEquip(int32_t slot) {
        OpenOrder();
        ToRow(3);
        for (int32_t i = 0; i < slot; ++i)
            Step({Canvas::KEY_RIGHT});
        Decide();
        Step();
        return TopKind() == W::TYPE_SELECT_EQUIP ? Top() : nullptr;
    }
};

TEST_F(TripEquipTest, SevenKindsMakeTwoPagesAndTheSlotsItemIsShownFirst) {
    SubForm* w = OpenEquip(0);
    ASSERT_NE(w, nullptr);
    auto& t = Shared().travel;
    EXPECT_EQ(t.pageMaxNow_, 1);
    EXPECT_EQ(t.scrollMax_, 1);
    EXPECT_EQ(w->page_, 0);
    EXPECT_EQ(t.equipSelect_, 0);
    Back();
    Steps(2);
    // Entry k holds id 2 + 2k and a page holds six entries, so id 8 is entry 3 on page 0 and id 14
    // is entry 6 on page 1.
    for (const auto& [id, page, entry] : {std::tuple{8, 0, 3}, std::tuple{14, 1, 6}}) {
        SCOPED_TRACE(id);
        Plan().equipItemNow_[0] = id;
        w = OpenEquip(0);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->page_, page);
        EXPECT_EQ(t.equipSelect_, entry);
        EXPECT_EQ(t.equipFocusId_, 0);
        manager->RemoveAllForms();
        Steps(2);
    }
}

TEST(TripEquipFocus, TheEighthItemOpensOnTheSecondPage) {
    // equipFocusId_ 7: page 1 with entry 7 highlighted.
    auto& t = SubForm::Shared().travel;
    t.equipFocusId_ = 7;
    SubForm w(W::TYPE_SELECT_EQUIP);
    game::windows::travel::steps::SetupEquip(w);
    EXPECT_EQ(w.page_, 1);
    EXPECT_EQ(t.equipSelect_, 7);
    // SetupEquip uses the focus up and leaves 0, so a focus must be written again before each call
    // that needs one.
    EXPECT_EQ(t.equipFocusId_, 0);
    // A focus of -1 must still give page 0, not a page before the first.
    t.equipFocusId_ = -1;
    game::windows::travel::steps::SetupEquip(w);
    EXPECT_EQ(w.page_, 0);
}

TEST_F(TripEquipTest, PagingLeavesTheHighlightedEntryToBeEquipped) {
    Plan().equipItemNow_[0] = 14;  // entry 6, on page 1
    // Slot 1 is empty, so the window opens on page 0 even though slot 0 holds an item from page 1.
    SubForm* w = OpenEquip(1);
    ASSERT_NE(w, nullptr);
    Shared().travel.equipSelect_ = 5;  // id 12
    Step({Canvas::KEY_LEFT});
    EXPECT_EQ(w->page_, 1);  // from page 0, wrapping
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(w->page_, 0);
    // Paging changed page_ and left equipSelect_ at 5, so the decision equips id 2 + 2 * 5 = 12
    // whichever page is shown.
    Decide();
    Steps(3);
    EXPECT_EQ(TopKind(), W::TYPE_MOVEORDER_SELECT);
    EXPECT_EQ(Plan().equipItemNow_[1], 12);
}

TEST_F(TripEquipTest, AnEquippedItemIsRefusedTheSlotOfItsOwnToo) {
    Plan().equipItemNow_[0] = 6;  // entry 2
    SubForm* w = OpenEquip(0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Shared().travel.equipSelect_, 2);
    // The highlight already stands on the slot's own item, id 6 at entry 2, so deciding at once
    // asks for the item that is there.
    Decide();
    Step();
    EXPECT_EQ(TopKind(), W::TYPE_DIALOG);
    EXPECT_EQ(TopText(), "そのアイテムは装備されています");
    Decide();
    Steps(3);
    EXPECT_EQ(TopKind(), W::TYPE_SELECT_EQUIP);
    EXPECT_EQ(Plan().equipItemNow_[0], 6);
}

class TripSweetTest : public TripPlanTest {
  protected:
    // The recipe list for sweet slot `slot`.
    SubForm* OpenList(int32_t slot) {
        OpenOrder();
        ToRow(4);
        // Writing the shared slot cursor picks the slot without key presses, wherever an earlier
        // step left it.
        Shared().recipe.moveSellSweetsSelect_ = slot;
        Decide();
        Step();
        return TopKind() == W::TYPE_RECIPE_MOVESALE_SET ? Top() : nullptr;
    }
    // The list's cursor moved to list index i.
    void Pick(SubForm& list, int32_t i) {
        // Six recipes fill a page: index 7 becomes page 1, entry 1.
        list.page_ = i / 6;
        list.select_ = i % 6;
        Decide();
        Step();
    }
};

TEST_F(TripSweetTest, ARecipeTakenOnceCannotFillAnotherSlot) {
    Box(4);
    SubForm* list = OpenList(0);
    ASSERT_NE(list, nullptr);
    Pick(*list, 2);
    ASSERT_EQ(TopKind(), W::TYPE_SUCRET_MOVESALE_INFO_SET);
    Decide();
    Steps(4);
    EXPECT_EQ(TopKind(), W::TYPE_MOVEORDER_SELECT);  // both closed
    // A filled slot is recorded twice, as a recipe id in WorldState and as a list index in the
    // shared recipe state. Both are 2 here.
    EXPECT_EQ(WorldState::Get().moveSucret1_recipeId, 2);
    EXPECT_EQ(Shared().recipe.nowMoveSucret_1, 2);
    EXPECT_TRUE(game::windows::travel::SweetSet(0));

    list = OpenList(1);
    ASSERT_NE(list, nullptr);
    Pick(*list, 2);
    EXPECT_EQ(TopKind(), W::TYPE_TALK);
    EXPECT_EQ(TopText(), "そのお菓子は設定されています。他のお菓子を設定しましょう。");
    // Browsing onto it in the set-sweet window is refused as well.
    for (int i = 0; i < 6 && TopKind() == W::TYPE_TALK; ++i) {
        // Each pass turns one page of the talk. The limit of six makes a talk that never closes
        // fail the test instead of hanging it.
        Decide();
        Steps(3);
    }
    // Recipe 1 is free, so its window opens; RIGHT then moves to recipe 2, which slot 0 holds, and
    // the check has to be made again at the decision.
    Pick(*list, 1);
    ASSERT_EQ(TopKind(), W::TYPE_SUCRET_MOVESALE_INFO_SET);
    Step({Canvas::KEY_RIGHT});
    Decide();
    Step();
    EXPECT_EQ(TopKind(), W::TYPE_TALK);
    EXPECT_FALSE(game::windows::travel::SweetSet(1));
}

TEST_F(TripSweetTest, BrowsingTwiceThenBackMovesTheListAcrossItsPage) {
    Box(8);
    SubForm* list = OpenList(0);
    ASSERT_NE(list, nullptr);
    // Index 5 is the last entry of page 0, so the first RIGHT already leaves the page the list was
    // showing.
    Pick(*list, 5);
    ASSERT_EQ(TopKind(), W::TYPE_SUCRET_MOVESALE_INFO_SET);
    Step({Canvas::KEY_RIGHT});
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(Shared().recipe.nowSelectRecipeNo_, 7);
    EXPECT_EQ(Shared().recipe.infoSweets_->name_.ToUtf8(), "r7");
    Back();
    Steps(2);
    EXPECT_EQ(TopKind(), W::TYPE_RECIPE_MOVESALE_SET);
    // Index 7 is 7 / 6 = page 1 and 7 % 6 = entry 1.
    EXPECT_EQ(list->page_, 1);
    EXPECT_EQ(list->select_, 1);
}

TEST_F(TripSweetTest, ASingleRecipeShowsItselfUnderLeftAndRight) {
    Box(1);
    SubForm* list = OpenList(0);
    ASSERT_NE(list, nullptr);
    Pick(*list, 0);
    ASSERT_EQ(TopKind(), W::TYPE_SUCRET_MOVESALE_INFO_SET);
    // With one recipe both the next and the previous index wrap to 0.
    for (int32_t key : {Canvas::KEY_RIGHT, Canvas::KEY_LEFT}) {
        Step({key});
        EXPECT_EQ(Shared().recipe.nowSelectRecipeNo_, 0);
        EXPECT_EQ(Shared().recipe.infoSweets_->name_.ToUtf8(), "r0");
    }
}

TEST_F(TripSweetTest, TheTripSweetWindowRemovesTheSweet) {
    Box(3);
    PutSweet(1);
    OpenOrder();
    ToRow(4);
    Step({Canvas::KEY_RIGHT});  // sweet 1
    // Deciding on a filled slot opens the sweet's own window, not the recipe list that an empty
    // slot gives.
    Decide();
    Step();
    ASSERT_EQ(TopKind(), W::TYPE_MOVE_SUCRET_INFO);
    Step();  // its update sets the soft keys
    EXPECT_EQ(Shown(0).ToUtf8(), "外す");
    Soft(u"外す");
    Steps(2);
    EXPECT_EQ(TopKind(), W::TYPE_MOVEORDER_SELECT);
    EXPECT_FALSE(game::windows::travel::SweetSet(1));
    // Slot numbers start at 0 and these members at 1, so slot 1 is moveSucret2_recipeId and
    // nowMoveSucret_2. Both must return to -1.
    EXPECT_EQ(WorldState::Get().moveSucret2_recipeId, -1);
    EXPECT_EQ(Shared().recipe.nowMoveSucret_2, -1);
}

}  // namespace
}  // namespace sweetshop::test
