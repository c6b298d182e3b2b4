// Items on clerks: the preview and each landing item under its limits, the
// batch's frames, confirming (items taken, list rebuilt), the clerk keys
// and the picker.
#include "game/making/OwnedItems.h"
#include "game/trip/MoveItem.h"
#include "game/windows/manage/ItemWindows.h"
#include "tests/game/windows/manage/StaffFixture.h"

namespace sweetshop::test {
namespace {

namespace ci = game::windows::manage::clerkitem;
using game::trip::MoveItem;
using tovel::vanta::ui::Canvas;

TEST(ClerkItemRules, PreviewUnderTheLimit) {
    struct Case {
        int32_t gain, limit, boost, amount, preview;
    };
    // The preview is gain times amount, held to the room left under the limit. Two raised by three
    // items would be 6, but 80 - 75 leaves 5. At the limit, or with a limit of 0, it is 0.
    for (const Case& c : {Case{2, 80, 75, 3, 5}, Case{2, 80, 75, 2, 4}, Case{2, 80, 80, 3, 0},
                          Case{5, 0, 0, 3, 0}, Case{10, 10000, 0, 99, 990}})
        EXPECT_EQ(ci::Preview(c.gain, c.limit, c.boost, c.amount), c.preview)
            << c.gain << "/" << c.limit << " boost " << c.boost << " x" << c.amount;
}

TEST(ClerkItemRules, EachItemUpToItsLimitAndTheStatUncapped) {
    Human h;
    h.makingSpeed_ = 300;
    h.item_boost_make = 75;
    // The effect comes as pairs of gain and limit, here making speed 2 up to 80, nothing for the
    // second stat, and charge 3 up to 4.
    const std::array<int32_t, 6> eff = {2, 80, 0, 0, 3, 4};
    std::vector<int32_t> gains;
    for (int i = 0; i < 3; ++i)
        gains.push_back(ci::ApplyOne(h, eff)[0]);
    // The boost goes 75, 77, 79, 80, so the third item adds only 1. The three gains add up to 5,
    // which takes making speed from 300 to 305.
    EXPECT_EQ(gains, (std::vector<int32_t>{2, 2, 1}));
    EXPECT_EQ(h.item_boost_make, 80);
    EXPECT_EQ(h.makingSpeed_, 305);
    EXPECT_EQ(h.charge_, 4);  // 3, then 1 up to the limit of 4, then 0
    EXPECT_EQ(h.item_boost_charge, 4);

    Human top;
    top.speed_ = 9995;
    const auto added = ci::ApplyOne(top, {0, 0, 10, 50, 0, 0});
    EXPECT_EQ(added[1], 10);
    EXPECT_EQ(top.speed_, 10005);  // items are not capped at 9999
}

TEST(ClerkItemRules, BatchEndFrame) {
    EXPECT_EQ(ci::EndFrame(1), 60);
    // Two items take 72 frames, and so do 99: the length does not grow further with the amount.
    EXPECT_EQ(ci::EndFrame(2), 72);
    EXPECT_EQ(ci::EndFrame(99), 72);
}

class ClerkItemTest : public StaffTest {
  protected:
    ClerkItemTest() {
        W().SetFlag(game::state::Flag::FLAG_FIRST_ITEM_TO_CLERK);
        W().haveEquipItemAll_.fill(0);
        // The first ids raising making speed with room under their limit.
        for (int32_t id = 0; id < 63 && raising_.size() < 2; ++id) {
            const auto e = MoveItem::GetUseItemEffect_Clerk(id);
            // The limit has to exceed two items' worth of gain, so a single item lands in full.
            // Fewer than two ids may be found, so the tests check raising_ before they index it.
            if (e[0] > 0 && e[1] > 2 * e[0])
                raising_.push_back(id);
        }
    }
    void Own(int32_t id, int32_t n) {
        W().haveEquipItemAll_[size_t(id)] = n;
        // The windows show a separate list built from the owned counts, so it has to be rebuilt
        // after each change.
        game::windows::manage::SortShowMoveItem();
    }
    SubForm* OpenFor(int32_t slot) {
        return Open(game::windows::manage::MakeItemUseClerkForm(String(), slot));
    }
    // Opens the amount panel, sets the amount and starts; the frame of
    // each making-speed landing until the wait, and the wait's frame.
    std::pair<std::vector<int32_t>, int32_t> Use(int32_t amount) {
        Decide();
        // The first press opens the panel and the second starts the animation. The amount is set
        // in between, while the panel is open.
        M().nowUseItemAmount_ = amount;
        Decide();
        std::vector<int32_t> landed;
        int32_t before = Clerk(0).makingSpeed_;
        for (int i = 0; i < 200 && !M().useItemKeyWait_; ++i) {
            Step();
            // A landing shows as a change of making speed from one frame to the next, so an item
            // that adds nothing at its limit is not recorded.
            if (Clerk(0).makingSpeed_ != before)
                landed.push_back(M().useItemEffectFrame_);
            before = Clerk(0).makingSpeed_;
        }
        // A frame of -1 tells the caller that the wait for a key was never reached within 200
        // frames.
        return {landed, M().useItemKeyWait_ ? M().useItemEffectFrame_ : -1};
    }
    std::vector<int32_t> raising_;
};

TEST_F(ClerkItemTest, OneItemLandsAtTwentySevenAndTheBatchEndsAtSixty) {
    ASSERT_FALSE(raising_.empty());
    Own(raising_[0], 3);
    OpenFor(0);
    const auto [landed, done] = Use(1);
    EXPECT_EQ(landed, std::vector<int32_t>{27});
    EXPECT_EQ(done, 60);
    EXPECT_EQ(Labels(*Top()), "||");
    Decide();
    // The item is taken when the wait is confirmed and not when it lands: 3 - 1 leaves 2. The same
    // press rewinds the animation and brings the back label in again.
    EXPECT_EQ(W().haveEquipItemAll_[size_t(raising_[0])], 2);
    EXPECT_EQ(M().useItemEffectFrame_, 0);
    EXPECT_EQ(Labels(*Top()), "|戻る|");
}

TEST_F(ClerkItemTest, NinetyNineItemsLastLandingAtSixtyDoneAtSeventyTwo) {
    ASSERT_FALSE(raising_.empty());
    const auto eff = MoveItem::GetUseItemEffect_Clerk(raising_[0]);
    // Without an earlier boost the whole limit is open, so the expected total depends on the item
    // alone.
    Clerk(0).item_boost_make = 0;
    Own(raising_[0], 99);
    OpenFor(0);
    Decide();
    M().nowUseItemAmount_ = 99;
    Decide();
    int32_t last = -1;
    int32_t boost = 0;
    for (int i = 0; i < 200 && !M().useItemKeyWait_; ++i) {
        Step();
        // Entry 98 belongs to the last of the 99 items. The first frame on which it is set is 60,
        // twelve frames before the batch ends.
        if (M().itemExpUp_[98] && last < 0)
            last = M().useItemEffectFrame_;
        boost = Clerk(0).item_boost_make;
    }
    EXPECT_EQ(last, 60);
    EXPECT_EQ(M().useItemEffectFrame_, 72);
    // The batch raises the stat by 99 times the gain or up to the limit, whichever is less, and
    // the shown sum must match what was really added.
    EXPECT_EQ(boost, std::min(eff[1], 99 * eff[0]));
    EXPECT_EQ(M().itemUpMakeTempSum_, boost);
}

TEST_F(ClerkItemTest, TheLastItemOfAKindRebuildsTheList) {
    ASSERT_EQ(raising_.size(), 2u);
    Own(raising_[0], 1);
    Own(raising_[1], 1);
    OpenFor(0);
    // Uses up the second kind. The list shrinks to one entry, so a selection left at 1 would point
    // past its end; it goes back to 0.
    SubForm::Shared().travel.equipSelect_ = 1;
    Use(1);
    Decide();
    EXPECT_EQ(game::windows::manage::ShownItems().count, 1);
    EXPECT_EQ(game::windows::manage::ShownItems().entries[0].id, raising_[0]);
    EXPECT_EQ(SubForm::Shared().travel.equipSelect_, 0);
    Use(1);
    Decide();
    EXPECT_EQ(game::windows::manage::ShownItems().count, 0);
    Decide();  // an empty list opens no panel
    EXPECT_FALSE(M().itemAmountSelect_);
}

TEST_F(ClerkItemTest, KeysEightAndNineCycleTheClerksOnlyWhileIdle) {
    ASSERT_FALSE(raising_.empty());
    Own(raising_[0], 5);
    OpenFor(0);
    // Three clerks are hired, so key 8 wraps from slot 0 back to slot 2, and key 9 steps forward
    // and wraps to 0.
    Step({Canvas::KEY_8});
    EXPECT_EQ(M().itemUseClerkNo_, 2);
    Step({Canvas::KEY_9});
    EXPECT_EQ(M().itemUseClerkNo_, 0);
    Step({Canvas::KEY_9});
    EXPECT_EQ(M().itemUseClerkNo_, 1);
    Decide();
    Decide();  // the animation runs
    // While the animation runs both keys are ignored, so the landing items cannot end up on a
    // different clerk.
    Step({Canvas::KEY_9});
    Step({Canvas::KEY_8});
    EXPECT_EQ(M().itemUseClerkNo_, 1);
}

TEST_F(ClerkItemTest, AmountStaysWithinTheOwnedCountAndBackClosesThePanelFirst) {
    ASSERT_FALSE(raising_.empty());
    Own(raising_[0], 2);
    OpenFor(0);
    Decide();
    ASSERT_TRUE(M().itemAmountSelect_);
    // The amount cannot go below one, and three presses to the right stop at the two items owned.
    Step({Canvas::KEY_LEFT});
    EXPECT_EQ(M().nowUseItemAmount_, 1);
    for (int i = 0; i < 3; ++i)
        Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(M().nowUseItemAmount_, 2);
    // The first back press closes just the panel and puts the amount back to 1; the second one
    // closes the window.
    Back();
    EXPECT_FALSE(M().itemAmountSelect_);
    EXPECT_EQ(M().nowUseItemAmount_, 1);
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_ITEM_USE_CLERK);
    Back();
    EXPECT_NE(TopKind(), WindowKinds::TYPE_ITEM_USE_CLERK);
}

TEST_F(ClerkItemTest, PickerOpensTheItemWindowForAHiredSlot) {
    Open(game::windows::manage::MakeClerkUseItemListForm());
    Step({Canvas::KEY_UP});
    // The selection goes to slot 2, the last one with a clerk, and not to the empty slot 5.
    EXPECT_EQ(M().clerkSelectNow_, 2);
    Decide();
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_ITEM_USE_CLERK);
    EXPECT_EQ(M().itemUseClerkNo_, 2);
}

TEST_F(ClerkItemTest, WithoutAClerkTheItemWindowClosesAtOnce) {
    W().clerkManage_.fill(-1);
    OpenFor(0);
    // The item window needs a clerk to work on and closes in its first frame without one, whereas
    // the picker stays open and ignores the press.
    Step();
    EXPECT_NE(TopKind(), WindowKinds::TYPE_ITEM_USE_CLERK);
    Open(game::windows::manage::MakeClerkUseItemListForm());
    Decide();  // nobody to pick
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_CLERK_USE_ITEM_LIST);
}

}  // namespace
}  // namespace sweetshop::test
