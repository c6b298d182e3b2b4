// Item use on a material: the preview rules, the experience by batch, the
// effect's timeline, confirming on the real material, and the list after.
#include <gtest/gtest.h>

#include "game/trip/MoveItem.h"
#include "tests/game/windows/manage/ItemWindowsFixture.h"

namespace sweetshop::test {
namespace {

namespace iu = game::windows::manage::itemuse;
using game::trip::MoveItem;

constexpr int32_t kNoChangeItem = 59;  // experience 50, changes nothing
constexpr int32_t kAllFiveItem = 35;   // sweet, texture, temperature, price, calories
constexpr int32_t kPriceItem = 15;     // price +10 up to 20

class ItemUseTest : public ItemWindowsTest {
  protected:
    // Takes the first material of the genre, so the genre must not be empty.
    int32_t Deco() { return OfGenre(Material::GENRE_DECO).front(); }
};

TEST(ItemUseRules, PreviewByItemLimitBoostAndAmount) {
    const struct {
        // The change is d times the amount, cut to what is left between boost and limit. With d
        // -1, limit -3 and boost 0, ten items give -3 and not -10. A boost already beyond the
        // limit gives 0 and is not pulled back.
        int32_t d, limit, boost, amount, change;
    } rows[] = {
        {1, 2, 1, 1, 1},     {1, 2, 1, 5, 1},    {1, 2, 1, 99, 1},    // ceiling 2 from 1: +1 always
        {1, 2, 2, 1, 0},     {1, 2, 2, 50, 0},                        // at the ceiling: nothing
        {1, 5, 0, 3, 3},     {-1, -3, 0, 2, -2},                      // within the limits
        {-1, -3, 0, 10, -3}, {-1, -3, -3, 4, 0}, {-1, -3, -5, 4, 0},  // a floor
    };
    for (const auto& r : rows)
        EXPECT_EQ(iu::PreviewChange(r.d, r.limit, r.boost, r.amount), r.change)
            << r.d << " " << r.limit << " " << r.boost << " " << r.amount;
}

TEST(ItemUseRules, CaloriesNeverBelowTen) {
    const struct {
        // A drop is shortened so that the calories end at 10: from 15, a change of -10 becomes -5.
        // In the last row the boost has reached its limit and the change passes through as given;
        // PreviewChange returns 0 for such a boost.
        int32_t change, limit, boost, calories, bounded;
    } rows[] = {
        {-10, -30, 0, 15, -5},   // stops at 10
        {-3, -30, 0, 20, -3},    // far from 10: as previewed
        {-1, -30, 0, 10, 0},     // at 10: no change
        {-1, -30, 0, 8, 0},      // below 10: never raised
        {-5, -30, -30, 12, -5},  // boost at the floor: the preview rule already said
    };
    for (const auto& r : rows)
        EXPECT_EQ(iu::BoundCalory(r.change, r.limit, r.boost, r.calories), r.bounded)
            << r.change << " at " << r.calories;
}

TEST(ItemUseRules, ExperiencePerItemByBatchAndMaterialDay) {
    const struct {
        int32_t amount;
        bool day;
        // From a base of 25, a batch of 10 gives 1.2 times as much, 30 gives 1.5 times and 50
        // gives double, rounded down: 37.5 becomes 37. The material day adds a further 1.2 times,
        // so 50 becomes 60 and 25 becomes 30.
        int32_t each;
    } rows[] = {{50, true, 60}, {50, false, 50}, {30, false, 37}, {10, false, 30},
                {9, false, 25}, {9, true, 30},   {1, false, 25}};
    for (const auto& r : rows)
        EXPECT_EQ(iu::ItemExp(25, r.amount, r.day), r.each) << r.amount << " " << r.day;
}

TEST(ItemUseRules, KeyWaitFramesAndFallingPlaces) {
    // The arguments are the number of items and the number of kinds of change. Both lengthen the
    // wait.
    EXPECT_EQ(iu::KeyWaitFrame(1, 0), 60);
    EXPECT_EQ(iu::KeyWaitFrame(99, 5), 147);
    EXPECT_EQ(iu::KeyWaitFrame(2, 0), 72);
    EXPECT_EQ(iu::KeyWaitFrame(1, 2), 105);
    // Three items fall 33 apart; twenty fall in tens, the eleventh on the first.
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(iu::FallDrawY(10, i, 3), 15 - 33 * i);
    for (int32_t i = 0; i < 10; ++i)
        EXPECT_EQ(iu::FallDrawY(10, i, 20), 15 - 10 * i);
    EXPECT_EQ(iu::FallDrawY(10, 10, 20), iu::FallDrawY(10, 0, 20));
    // With twenty items the real spacing is 100 / 20 = 5, so the eleventh is 10 * 5 = 50 behind
    // the first, although it is drawn in the first one's place.
    EXPECT_EQ(iu::FallPosition(10, 10, 20), 15 - 50);  // crediting keeps the real spacing
}

TEST_F(ItemUseTest, OneItemWithoutChangesWaitsAtSixtyAndCreditsItsExperience) {
    Own(kNoChangeItem, 3);
    OpenUse(Deco());
    // The same 60 that KeyWaitFrame gives for one item and no changes.
    EXPECT_EQ(UseItems(1), 60);
    EXPECT_EQ(M().itemUpExpTempSum_, MoveItem::GetUseItemExp_Material(kNoChangeItem));
    // By the time the effect waits for a key, the credited experience has been moved over in full.
    EXPECT_EQ(M().itemUseRestUpExp_, 0);
    EXPECT_EQ(Owned(kNoChangeItem), 3);  // taken only on confirming
    EXPECT_EQ(Top()->GetRightSoftLabel().ToUtf8(), Top()->GetLeftSoftLabel().ToUtf8());
    Decide();
    EXPECT_EQ(Owned(kNoChangeItem), 2);
    EXPECT_EQ(M().useItemEffectFrame_, 0);
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_ITEM_USE);
}

TEST_F(ItemUseTest, NinetyNineItemsChangingAllFiveWaitAtOneFortySeven) {
    Own(kAllFiveItem, 99);
    const int32_t id = Deco();
    // Well above the floor of 10, so the calorie change is not cut away and all five kinds take
    // part.
    Piece(id)->calory_ = 500;
    OpenUse(id);
    EXPECT_EQ(UseItems(99), 147);
    for (int32_t k : M().nowUseItemChangeKind_)
        EXPECT_EQ(k, 1);
    EXPECT_TRUE(M().priceChanged_ && M().sweetChanged_ && M().texChanged_ && M().tempChanged_ &&
                M().caloryChanged_);
}

TEST_F(ItemUseTest, CreditsInItemOrderMoveASeventhPerFrameAndSumToTheShownTotal) {
    Own(kNoChangeItem, 3);
    OpenUse(Deco());
    Decide();
    // Set between the two presses: the first opens the amount step, the second starts the effect
    // with this amount.
    M().nowUseItemAmount_ = 3;
    Decide();
    const int32_t each = MoveItem::GetUseItemExp_Material(kNoChangeItem);
    std::vector<int32_t> creditedAt;
    int32_t lastCount = 0, firstRest = -1;
    for (int32_t f = 0; f < 200 && !M().useItemKeyWait_; ++f) {
        Step();
        int32_t count = 0;
        for (int32_t i = 0; i < 3; ++i)
            count += M().itemExpUp_[size_t(i)] ? 1 : 0;
        if (count > lastCount) {
            // When the count reaches n, item n - 1 must be among those credited, which fails if a
            // later item gets ahead of an earlier one.
            EXPECT_TRUE(M().itemExpUp_[size_t(count - 1)]) << "item " << count - 1 << " first";
            creditedAt.push_back(M().useItemEffectFrame_);
            // Keeps the rest as it was on the first credit, before any of it has been moved to the
            // total.
            if (firstRest < 0)
                firstRest = M().itemUseRestUpExp_;
            lastCount = count;
        }
    }
    ASSERT_EQ(creditedAt.size(), 3u);
    EXPECT_LT(creditedAt[0], creditedAt[1]);
    EXPECT_LT(creditedAt[1], creditedAt[2]);
    EXPECT_EQ(firstRest, each);
    EXPECT_EQ(M().itemUpExpTempSum_, 3 * each);
}

TEST_F(ItemUseTest, TransferTakesTheSeventhOfWhatWasLeftAtTheCredit) {
    Own(kNoChangeItem, 1);
    OpenUse(Deco());
    Decide();
    Decide();
    const int32_t each = MoveItem::GetUseItemExp_Material(kNoChangeItem);
    // Stops on the very frame of the credit, when nothing has been transferred yet.
    while (!M().itemExpUp_[0])
        Step();
    EXPECT_EQ(M().itemUseRestUpExp_, each);
    // Integer division: for 50 the step is 7, so one frame later 43 are left and the total shows
    // 7.
    EXPECT_EQ(M().tempNowUpPerFrame_, each / 7);
    Step();
    EXPECT_EQ(M().itemUseRestUpExp_, each - each / 7);
    EXPECT_EQ(M().itemUpExpTempSum_, each / 7);
}

TEST_F(ItemUseTest, LevelUpsLevelTheRealMaterialOnceAndTheDisplayFollows) {
    const int32_t id = Deco();
    auto real = Piece(id);
    real->exp_ = 0;
    int32_t draws = 0;
    // Counts the draws and returns a value that stays below the bound, including a bound of 1.
    AppData::Context().randomScript_ = [&draws](int32_t n) {
        ++draws;
        return n > 1 ? 1 : 0;
    };
    Own(kAllFiveItem, 30);
    real->calory_ = 400;
    const int32_t before = real->lv_;
    OpenUse(id);
    UseItems(30);
    // The real material has already gained its levels during the effect, before the confirming
    // press.
    const int32_t gained = real->lv_ - before;
    // Without a level gained, the comparison of draws below would hold as 0 = 0 and prove nothing.
    ASSERT_GT(gained, 0);
    EXPECT_EQ(M().itemUseNowLevelUpSum, gained);
    EXPECT_GT(M().itemUseDrawLevelUp, 0);  // the mark stays until confirming
    EXPECT_EQ(draws, 4 * gained);          // four draws per level of one material
    Decide();
    EXPECT_EQ(M().itemUseDrawLevelUp, 0);
    // The displayed copy must match the real material field by field. Had the copy drawn its own
    // level-ups, the draws would exceed four per level and the values could differ.
    const Material& shown = *M().tempDetailMaterial;
    EXPECT_EQ(shown.lv_, real->lv_);
    EXPECT_EQ(shown.exp_, real->exp_);
    EXPECT_EQ(shown.appearance_, real->appearance_);
    EXPECT_EQ(shown.taste_, real->taste_);
    EXPECT_EQ(shown.flavor_, real->flavor_);
    EXPECT_EQ(shown.price_, real->price_);
    EXPECT_EQ(shown.calory_, real->calory_);
    EXPECT_EQ(shown.sweet_, real->sweet_);
    EXPECT_EQ(shown.item_boost_price, real->item_boost_price);
    EXPECT_EQ(real->item_use_amount, 30);
}

TEST_F(ItemUseTest, UseCountRaisedByTheItemsUsedAndHeldAtNinetyNine) {
    const int32_t id = Deco();
    Piece(id)->item_use_amount = 95;
    Own(kNoChangeItem, 10);
    OpenUse(id);
    UseItems(3);
    Decide();
    EXPECT_EQ(Piece(id)->item_use_amount, 98);
    // 98 + 4 would be 102; the count is held at 99.
    UseItems(4);
    Decide();
    EXPECT_EQ(Piece(id)->item_use_amount, 99);
}

TEST_F(ItemUseTest, AtTheTopLevelAnItemChangingNothingIsNotTaken) {
    const int32_t id = Deco();
    Piece(id)->lv_ = Material::MAX_LV;
    Own(kNoChangeItem, 2);
    Own(kPriceItem, 2);
    OpenUse(id);
    Decide();  // the first entry: the price item (15 < 59)
    Decide();
    EXPECT_GT(M().useItemEffectFrame_, 0);
    RunToKeyWait();
    Decide();
    EXPECT_EQ(Owned(kPriceItem), 1);
    EXPECT_EQ(Piece(id)->lv_, Material::MAX_LV);

    // One price item is left, so it keeps the first place and this one is second.
    T().equipSelect_ = 1;  // the item that changes nothing
    Decide();
    ASSERT_TRUE(M().itemAmountSelect_);
    // At the top level the experience has no use, and this item changes no other value.
    EXPECT_FALSE(iu::UseDoesSomething());
    // The press is refused: no effect starts, the amount step stays open and no item is taken.
    Decide();
    EXPECT_EQ(M().useItemEffectFrame_, 0);
    EXPECT_TRUE(M().itemAmountSelect_);
    EXPECT_EQ(Owned(kNoChangeItem), 2);
}

TEST_F(ItemUseTest, BackAndAmounts) {
    Own(kNoChangeItem, 3);
    OpenUse(Deco());
    Decide();
    ASSERT_TRUE(M().itemAmountSelect_);
    // The amount is already at its lowest, 1, and does not wrap round to the largest.
    Step({Canvas::KEY_LEFT});
    EXPECT_EQ(M().nowUseItemAmount_, 1);
    // Five presses with three items owned stop at 3.
    for (int i = 0; i < 5; ++i)
        Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(M().nowUseItemAmount_, 3);
    Back();
    EXPECT_FALSE(M().itemAmountSelect_);
    EXPECT_EQ(M().nowUseItemAmount_, 1);
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_ITEM_USE);
    Decide();
    EXPECT_EQ(M().nowUseItemAmount_, 1);
    // The first press only leaves the amount step; the second closes the window.
    Back();
    Back();
    EXPECT_NE(TopKind(), WindowKinds::TYPE_ITEM_USE);
}

TEST_F(ItemUseTest, UsingUpTheLastEntryMovesTheSelectionAndLowersThePage) {
    // A page holds six entries, so the seventh is alone on the second page, whose index is 1.
    for (int32_t id = 0; id < 7; ++id)
        Own(id, 1);
    SubForm* w = OpenUse(Deco());
    ASSERT_EQ(game::windows::manage::ShownItems().count, 7);
    EXPECT_EQ(T().pageMaxNow_, 1);
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(w->page_, 1);
    T().equipSelect_ = 6;
    UseItems(1);
    Decide();
    EXPECT_EQ(game::windows::manage::ShownItems().count, 6);
    // Entry 6 is gone, so the selection moves to the new last entry, 5. The page follows on the
    // next step.
    EXPECT_EQ(T().equipSelect_, 5);
    Step();
    EXPECT_EQ(w->page_, 0);

    for (int32_t id = 0; id < 7; ++id)
        Own(id, 0);
    Own(3, 1);
    // The counts were changed directly, so the shown list has to be built again before selecting
    // from it.
    game::windows::manage::SortShowMoveItem();
    T().equipSelect_ = 0;
    UseItems(1);
    Decide();
    EXPECT_EQ(game::windows::manage::ShownItems().count, 0);
    EXPECT_EQ(T().equipSelect_, -1);
    Decide();  // an empty list opens no amount step
    EXPECT_FALSE(M().itemAmountSelect_);
}

TEST_F(ItemUseTest, BonusNoticeByAmount) {
    const struct {
        int32_t amount;
        // The notice starts at 10 items, the smallest batch that raises the experience per item.
        bool notice;
    } rows[] = {{9, false}, {10, true}, {30, true}, {50, true}};
    for (const auto& r : rows) {
        // Sets the stock again for each row, enough for the largest batch of 50.
        Own(kNoChangeItem, 60);
        OpenUse(Deco());
        Decide();
        M().nowUseItemAmount_ = r.amount;
        Decide();
        EXPECT_EQ(TopKind() == WindowKinds::TYPE_SPECIAL_MINI_USE_ITEM_BONUS, r.notice) << r.amount;
        manager->RemoveAllForms();
        Frame();
    }
}

}  // namespace
}  // namespace sweetshop::test
