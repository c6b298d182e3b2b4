// The shelf windows: the removal question and the two-shelf rule, the
// buttons' toggle on an empty slot, the shelf limit with the shelf-count
// items, shelves bought with exactly enough medals, replacement, and a
// record with no buyable kind.
#include <gtest/gtest.h>

#include "framework/render/CanvasInput.h"
#include "game/data/ShopObjects.h"
#include "game/making/OwnedItems.h"
#include "game/state/WorldState.h"
#include "game/windows/manage/ShopWindows.h"
#include "tests/game/state/DrawingFixture.h"
#include "tests/game/windows/UpdateFixture.h"

namespace sweetshop::test {
namespace {

namespace am = game::windows::manage;
using game::data::ShopObjects;
using game::state::AppData;
using game::state::WorldState;
using tovel::vanta::ui::CanvasInput;

// Exercises the shelf information and shelf change windows against the shop's slots, the buyable
// kinds and the medals. The constructor empties this shared state, Stand puts shelves up, and
// selectShelf_ names the slot a window will work on, so it must be set before the window opens.
// Results are read back from ShopObjects' shelves, the medal count and the text on top. The limit
// rule is also checked directly, without a window.
class ShelfWindowsTest : public UpdateTest {
  protected:
    ShelfWindowsTest() {
        Game();
        am::RegisterShopWindowKinds();
        for (auto& s : ShopObjects::Get().shelf_)
            s.available_ = false;
        WorldState::Get().availShelfKind_.fill(false);
        Medals(0);
    }
    static AppData& App() { return *AppData::GetInstance(); }
    // Clears the balance before adding, so the count is exactly n.
    static void Medals(int32_t n) {
        App().SubMedal(App().GetMedal());
        App().AddMedal(n);
    }
    // Adds shelves to those already standing. The kind has to be set before
    // SetShelfStatusFromKind, which works from it.
    static void Stand(std::initializer_list<int32_t> slots) {
        for (int32_t s : slots) {
            auto& shelf = ShopObjects::Get().shelf_[size_t(s)];
            shelf.available_ = true;
            shelf.kind_ = 1;
            shelf.SetShelfStatusFromKind();
        }
    }
    // The removal asked on slot and answered yes.
    void RemoveSlot(int32_t slot) {
        WorldState::Get().selectShelf_ = slot;
        Open(WindowKinds::TYPE_SHELF_INFO);
        Soft(u"撤去");
        // A failed assertion here leaves only this helper, not the test that called it, so the
        // test goes on to its own checks.
        ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG);
        Decide();  // "はい"
        Steps(2);
    }
};

TEST_F(ShelfWindowsTest, TwoShelvesOneRemovedTheLastRefused) {
    Stand({0, 3});
    RemoveSlot(3);
    EXPECT_FALSE(ShopObjects::Get().shelf_[3].available_);
    EXPECT_EQ(am::ShelvesStanding(), 1);
    manager->RemoveAllForms();
    // The question is asked for the last shelf as well; the refusal comes only after it has been
    // answered with yes.
    RemoveSlot(0);
    EXPECT_TRUE(ShopObjects::Get().shelf_[0].available_) << "the last shelf stays";
    EXPECT_EQ(TopText(), "棚に商品を置かないとお客さんが来てくれませんよ。");
}

TEST_F(ShelfWindowsTest, EmptySlotOffersNoRemovalAndTheToggleKeepsItBlank) {
    Stand({0});
    WorldState::Get().selectShelf_ = 4;
    SubForm* w = Open(WindowKinds::TYPE_SHELF_INFO);
    EXPECT_EQ(Shown(0).ToUtf8(), "");
    // There are two buttons, so left from the first goes round to the second. Moving must not give
    // the blank removal button a label.
    Step({CanvasInput::KEY_LEFT});
    EXPECT_EQ(w->select_, 1);
    EXPECT_EQ(Shown(0).ToUtf8(), "");
    EXPECT_EQ(Shown(1).ToUtf8(), "戻る");
    Step({CanvasInput::KEY_LEFT, CanvasInput::KEY_RIGHT});
    EXPECT_EQ(w->select_, 1) << "both keys in one frame cancel out";
}

TEST_F(ShelfWindowsTest, ShelfLimitGrowsWithTheItemAndReplacingAlwaysMay) {
    // The rows fit a limit of two shelves plus one for each item held: 2 standing with 1 item is
    // allowed, 3 with 1 is not. When the slot already holds a shelf the limit does not apply, even
    // with seven standing.
    struct Case {
        int32_t standing, items;
        bool slotHolds, allowed;
    } cases[] = {{1, 0, false, true},  {2, 0, false, false}, {2, 1, false, true},
                 {3, 1, false, false}, {4, 2, false, false}, {2, 0, true, true},
                 {7, 0, true, true}};
    for (const Case& c : cases) {
        for (auto& s : ShopObjects::Get().shelf_)
            s.available_ = false;
        // Shelves are put up from slot 6 downwards, so slot 6 is taken in each case and slot 0 is
        // free in those that ask for an empty one.
        for (int32_t i = 0; i < c.standing; ++i)
            ShopObjects::Get().shelf_[size_t(6 - i)].available_ = true;
        // Uses up the items left from the previous case; without this the counts would add up and
        // raise the limit.
        while (game::making::GetKindItem(5) > 0)
            game::making::SubHaveItem(5);
        game::making::AddHaveItem(5, c.items);
        const int32_t slot = c.slotHolds ? 6 : 0;
        EXPECT_EQ(am::ShelfLimitAllows(slot), c.allowed)
            << c.standing << " standing, " << c.items << " items";
    }
}

TEST_F(ShelfWindowsTest, ExactMedalsBuyANewShelfAndLeaveZero) {
    Stand({0});
    WorldState::Get().availShelfKind_[2] = true;
    WorldState::Get().availShelfKind_[4] = true;
    const int32_t price = am::ShelfPrice(4);
    Medals(price);
    WorldState::Get().selectShelf_ = 5;
    SubForm* w = Open(WindowKinds::TYPE_SHELF_CHANGE);
    // The selection counts through the kinds on offer, here 2 and 4, so position 1 stands for kind
    // 4.
    Step({CanvasInput::KEY_RIGHT});
    EXPECT_EQ(w->select_, 1);
    Decide();
    EXPECT_EQ(App().GetMedal(), 0);
    const auto& shelf = ShopObjects::Get().shelf_[5];
    EXPECT_TRUE(shelf.available_);
    EXPECT_EQ(shelf.kind_, 4);
}

TEST_F(ShelfWindowsTest, OneMedalShortBuysNothing) {
    Stand({0});
    WorldState::Get().availShelfKind_[3] = true;
    // Kind 3 is the only one offered, so the window opens on it, and being one medal short is what
    // stops the purchase.
    Medals(am::ShelfPrice(3) - 1);
    WorldState::Get().selectShelf_ = 5;
    Open(WindowKinds::TYPE_SHELF_CHANGE);
    Decide();
    EXPECT_EQ(App().GetMedal(), am::ShelfPrice(3) - 1);
    EXPECT_FALSE(ShopObjects::Get().shelf_[5].available_);
}

TEST_F(ShelfWindowsTest, ReplacementKeepsTheGoodsAndEmptiesTheShelf) {
    Stand({0, 1});
    auto& shelf = ShopObjects::Get().shelf_[1];
    // Goods and reserve start above zero so that their clearing shows. The reference stays on slot
    // 1, whose shelf is changed in place.
    shelf.amountsOfGoods_ = 4;
    WorldState::Get().shelfReserve_[1] = 9;
    WorldState::Get().availShelfKind_[6] = true;
    Medals(am::ShelfPrice(6));
    WorldState::Get().selectShelf_ = 1;
    Open(WindowKinds::TYPE_SHELF_CHANGE);
    Decide();
    EXPECT_EQ(shelf.kind_, 6);
    EXPECT_EQ(shelf.amountsOfGoods_, 0);
    EXPECT_EQ(WorldState::Get().shelfReserve_[1], 0);
    EXPECT_EQ(TopText(), "棚を入れ替えました");
}

TEST_F(ShelfWindowsTest, NoBuyableKindOffersNothing) {
    WorldState::Get().availShelfKind_[0] = true;  // kind 0 is no shelf
    Stand({0});
    // With plenty of medals and only one shelf standing, neither the price nor the limit can
    // explain the refusal.
    Medals(2000);
    WorldState::Get().selectShelf_ = 2;
    SubForm* w = Open(WindowKinds::TYPE_SHELF_CHANGE);
    // Moving and deciding with nothing on offer must leave the slot and the medals alone.
    Step({CanvasInput::KEY_LEFT});
    Decide();
    EXPECT_FALSE(ShopObjects::Get().shelf_[2].available_);
    EXPECT_EQ(App().GetMedal(), 2000);
    // The window is drawn into a recorder and searched by text: the notice has to be there and the
    // choosing button must be missing.
    RecordingPainter g;
    am::DrawChangeShelf(*w, g);
    EXPECT_FALSE(g.Only("text これ以上追加できません").empty());
    EXPECT_TRUE(g.Only("text この棚にする").empty());
}

}  // namespace
}  // namespace sweetshop::test
