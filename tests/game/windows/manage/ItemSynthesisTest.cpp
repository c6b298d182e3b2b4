// Item synthesis: the candidates following every synthesis, empty recipe
// slots, stepping and the page the list returns to, and the 99 limit.
#include <gtest/gtest.h>

#include "game/trip/MoveItem.h"
#include "tests/game/windows/manage/ItemWindowsFixture.h"

namespace sweetshop::test {
namespace {

using game::trip::MoveItem;

// Drives the synthesis list and the recipe window above it by keys, against the global item
// counts. The first Decide opens the recipe of the selected candidate and the second tries to make
// it. Both windows share equipSelect_, an index into the candidates, so the list is fetched again
// once a synthesis has changed the counts.
class ItemSynthesisTest : public ItemWindowsTest {
  protected:
    static std::vector<int32_t> Candidates() {
        std::vector<int32_t> out;
        for (int32_t id : MoveItem::GetCompositionEstimateList())
            if (id >= 0)
                out.push_back(id);
        return out;
    }
    SubForm* OpenList() { return Open(game::windows::manage::MakeItemCompositionForm()); }
};

TEST_F(ItemSynthesisTest, UsingUpAnIngredientRebuildsTheCandidates) {
    // Product 1 is 5 of item 0, its other slots empty (-1, 0).
    const auto recipe = MoveItem::GetComposition(1);
    // A recipe is a flat run of item id and amount pairs, so entries 2 and 3 are the second slot.
    ASSERT_EQ(recipe[0], 0);
    ASSERT_EQ(recipe[2], -1);
    ASSERT_EQ(recipe[3], 0);
    Own(0, 5);
    const auto before = Candidates();
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(before[0], 1);
    OpenList();
    Decide();
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_ITEM_COMPOTISION_INFO);
    EXPECT_EQ(M().compInfoItemId_, 1);
    // A copy, not a reference, so the counts from before the synthesis stay available for
    // comparing.
    const auto ownedBefore = W().haveEquipItemAll_;
    Decide();
    EXPECT_EQ(Owned(0), 0);
    EXPECT_EQ(Owned(1), ownedBefore[1] + 1);
    for (size_t id = 2; id < ownedBefore.size(); ++id)
        EXPECT_EQ(W().haveEquipItemAll_[id], ownedBefore[id]) << id;  // empty slots took nothing
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_EVENT);
    EXPECT_NE(TopText().find("を合成しました！"), std::string::npos);
    Top()->Pop();
    Step();
    const auto after = Candidates();
    EXPECT_NE(after, before);
    ASSERT_FALSE(after.empty());
    // The selection was made in the old list and must still be a valid index in the rebuilt one.
    EXPECT_GE(T().equipSelect_, 0);
    EXPECT_LT(T().equipSelect_, int32_t(after.size()));
}

TEST_F(ItemSynthesisTest, AnUncoveredRecipeDoesNothing) {
    Own(0, 4);  // product 1 needs 5
    OpenList();
    Decide();
    // Four pieces are enough to list and open the recipe, yet this press takes nothing and opens
    // no window.
    Decide();
    EXPECT_EQ(Owned(0), 4);
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_ITEM_COMPOTISION_INFO);
}

TEST_F(ItemSynthesisTest, RightFromTheLastWrapsAndTheListReturnsToPageZero) {
    for (int32_t id = 0; id < 20; ++id)
        Own(id, 1);
    const auto list = Candidates();
    ASSERT_GT(list.size(), 6u);
    SubForm* w = OpenList();
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(w->page_, 1);
    T().equipSelect_ = int32_t(list.size()) - 1;
    Decide();
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_ITEM_COMPOTISION_INFO);
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(T().equipSelect_, 0);
    EXPECT_EQ(M().compInfoItemId_, list[0]);
    Step({Canvas::KEY_LEFT});
    EXPECT_EQ(T().equipSelect_, int32_t(list.size()) - 1);
    // Brings the selection from the last candidate round to 0 before going back; the list was last
    // seen on page 1 and has to show page 0.
    Step({Canvas::KEY_RIGHT});
    Back();
    Step();
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_ITEM_COMPOTISION_LIST);
    EXPECT_EQ(w->page_, 0);
}

TEST_F(ItemSynthesisTest, AtNinetyNineTheLimitTalkAndNoChange) {
    // Ten covers the recipe's 5, so only the full stock of item 1 can stop the synthesis.
    Own(0, 10);
    Own(1, 99);
    OpenList();
    Decide();
    Decide();
    EXPECT_EQ(Owned(0), 10);
    EXPECT_EQ(Owned(1), 99);
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_TALK);
    EXPECT_NE(TopText().find("所持数限界に達しています!!"), std::string::npos);
}

TEST_F(ItemSynthesisTest, ReachingNinetyNineTellsOncePerGame) {
    auto limitTalks = [this] {
        int n = 0;
        for (const auto& a : Above(WindowKinds::TYPE_ITEM_COMPOTISION_INFO))
            n += a.find("99") != std::string::npos || a.find("限界") != std::string::npos;
        return n;
    };
    Own(0, 10);
    Own(1, 98);
    OpenList();
    Decide();
    Decide();
    Step();
    EXPECT_EQ(Owned(1), 99);
    EXPECT_TRUE(W().GetFlag(Flag::FLAG_EQUIP_AMOUNT_LIMIT));
    EXPECT_EQ(limitTalks(), 1);
    while (TopKind() != WindowKinds::TYPE_ITEM_COMPOTISION_INFO && TopKind() != -1) {
        Top()->Pop();
        Step();
    }
    // Back to 98 so that the product reaches 99 a second time, now with the flag already set. The
    // recipe window is still open, so one Decide is enough.
    Own(1, 98);
    Own(0, 5);
    Decide();
    Step();
    EXPECT_EQ(Owned(1), 99);
    EXPECT_EQ(limitTalks(), 0);
    EXPECT_FALSE(SubForm::Shared().core.showEquipAmountLimit_);
}

}  // namespace
}  // namespace sweetshop::test
