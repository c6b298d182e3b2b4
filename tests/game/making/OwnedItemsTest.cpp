// Owned items with their count per id, the purchase rule of each ware
// class, the merchant's stock, the monthly set arrival and the item menu.
#include "game/making/OwnedItems.h"

#include <random>

#include "game/making/RecipeBox.h"
#include "game/sweets/ItemData.h"
#include "tests/game/making/MakingFixture.h"

namespace sweetshop::test {
namespace {

using game::sweets::ItemData;
namespace mk = game::making;

// Exercises buying, owning, stocking and using up items. Bought goods can end in two places:
// haveItem_, which has one entry per piece and a count per id beside it, and the world's
// haveEquipItemAll_, which holds a number per trip item. Purchases read and change the balances in
// the shared AppData, so the cases set these to known values first. The merchant's stock and the
// monthly arrival work on further world arrays, with the random draws supplied by Script.
class OwnedItemsTest : public MakingTest {
  protected:
    OwnedItemsTest() { W().haveEquipItemAll_.fill(0); }
    // The trip items owned, as (id, count).
    static std::vector<std::pair<int32_t, int32_t>> Trip() {
        // Ids with a count of zero are left out and the rest come in id order, so a test can
        // compare the result with a short literal list.
        std::vector<std::pair<int32_t, int32_t>> out;
        const auto& have = W().haveEquipItemAll_;
        for (int32_t id = 0; id < int32_t(have.size()); ++id)
            if (have[size_t(id)] != 0)
                out.emplace_back(id, have[size_t(id)]);
        return out;
    }
    static AppData& App() { return *AppData::GetInstance(); }
    // Money and medals are first brought to zero and then added, so the result is exact whatever
    // an earlier case left. Tickets are moved by the difference, which may be negative. The money
    // passes through int32_t and must fit it.
    static void Balances(int64_t money, int32_t medals, int32_t tickets) {
        AppData& a = App();
        a.SubMoney(int32_t(a.GetNowMoney()));
        a.AddMoney(int32_t(money));
        a.SubMedal(a.GetMedal());
        a.AddMedal(medals);
        a.AddPlatinumMedal(tickets - a.GetPlatinumMedal(), 0);
    }
};

TEST_F(OwnedItemsTest, PurchaseRuleByWareClass) {
    const int32_t tickets4 = AppData::TicketRate(ItemData::TicketItem(4));
    const int32_t equip = mk::GetPrice(75);
    const int32_t ware = mk::GetPrice(2);
    // With a price of zero the exact and the short rows would no longer differ, and the short ones
    // would ask for a balance of -1.
    ASSERT_GT(tickets4, 0);
    ASSERT_GT(equip, 0);
    ASSERT_GT(ware, 0);
    // There is no field for tickets afterwards because a purchase must leave them as they were,
    // even for a ticket ware.
    struct Case {
        const char* name;
        int32_t id;
        int64_t money;
        int32_t medals, tickets;
        bool ok;
        int64_t moneyAfter;
        int32_t medalsAfter, owned;
    };
    // Ids 0, 1 and 4 succeed without taking money or medals and without adding an owned item; 4
    // still needs its ticket rate on hand. Item 75 is paid in medals and item 2 in money. The
    // short rows lack one unit and must change nothing.
    const Case cases[] = {
        {"restore points, no tickets", 0, 5, 5, 0, true, 5, 5, 0},
        {"ticket ware, exact", 4, 5, 5, tickets4, true, 5, 5, 0},
        {"ticket ware, short", 4, 5, 5, tickets4 - 1, false, 5, 5, 0},
        {"remodel service", 1, 0, 0, 0, true, 0, 0, 0},
        {"equipment, exact", 75, 5, equip, 0, true, 5, 0, 0},
        {"equipment, short", 75, 5, equip - 1, 0, false, 5, equip - 1, 0},
        {"money ware, exact", 2, ware, 3, 0, true, 0, 3, 1},
        {"money ware, short", 2, ware - 1, 3, 0, false, ware - 1, 3, 0},
    };
    for (const Case& c : cases) {
        Held().haveItem_.clear();
        Held().ItemsChanged();
        W().haveEquipItemAll_.fill(0);
        Balances(c.money, c.medals, c.tickets);
        // The month's cost runs on from row to row, so the difference is what counts. It is read
        // after Balances to keep the setup out of it.
        const int32_t costBefore = App().GetThisMonthShopCost();
        EXPECT_EQ(mk::PurchaseItem(c.id), c.ok) << c.name;
        EXPECT_EQ(App().GetNowMoney(), c.moneyAfter) << c.name;
        EXPECT_EQ(App().GetMedal(), c.medalsAfter) << c.name;
        EXPECT_EQ(App().GetPlatinumMedal(), c.tickets) << c.name;  // never spent here
        EXPECT_EQ(mk::GetKindItem(c.id), c.owned) << c.name;
        const bool paidEquipment = c.ok && c.id == 75;
        const auto trip = Trip();
        // Paid equipment goes to the trip items with a count of 1, while its count among the owned
        // items stays 0.
        EXPECT_EQ(trip.size(), paidEquipment ? 1u : 0u) << c.name;
        if (paidEquipment) {
            EXPECT_EQ(trip[0], std::make_pair(ItemData::GetItemEquipKind(75), 1));
        }
        // Of these wares, the one paid in money is the one that adds its price to the month's shop
        // cost.
        EXPECT_EQ(App().GetThisMonthShopCost() - costBefore, c.ok && c.id == 2 ? ware : 0)
            << c.name;
    }
}

TEST_F(OwnedItemsTest, OwnedCountsAndRemovals) {
    EXPECT_EQ(mk::GetKindItem(4), 0);
    mk::AddHaveItem(4, 3);
    mk::AddHaveItem(9);
    EXPECT_EQ(mk::GetKindItem(4), 3);
    EXPECT_TRUE(mk::CheckHaveItem(9));
    // Item 7 is not owned, so nothing is removed and the three pieces of 4 and the one of 9
    // remain.
    mk::SubHaveItem(7);
    EXPECT_EQ(Held().haveItem_.size(), 4u);
    // One piece goes per call, not the whole id: the count falls from 3 to 2.
    mk::SubHaveItem(4);
    EXPECT_EQ(mk::GetKindItem(4), 2);
    // An id the game record could not hold again is refused.
    EXPECT_THROW(mk::AddHaveItem(500), core::IndexOutOfRangeException);
    EXPECT_EQ(mk::GetKindItem(500), 0);
    // The refused add left nothing behind: two pieces of 4 and one of 9.
    EXPECT_EQ(Held().haveItem_.size(), 3u);
    // The other layers ask through the state's hook once it is installed.
    W().haveEquipItemAll_[5] = 4;
    // Starting from 4, this takes 3, and the call without a number takes the last one.
    mk::EraseMoveItem(5, 3);
    mk::EraseMoveItem(5);
    EXPECT_EQ(W().haveEquipItemAll_[5], 0);
}

TEST_F(OwnedItemsTest, CountsMatchARecountOverRandomChanges) {
    // The fixed seed gives the same run each time, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int i = 0; i < 10000; ++i) {
        const int32_t id = int32_t(rng() % 95);
        // About a third of the steps remove, often an id that is not owned, and an add may be of
        // zero pieces. Both edge cases must leave the counts right.
        if (rng() % 3 == 0)
            mk::SubHaveItem(id);
        else
            mk::AddHaveItem(id, int32_t(rng() % 3));
        // A list changed behind the counts' back is counted afresh.
        if (i % 2500 == 0)
            Held().haveItem_.push_back(core::New<ItemData>(id));
    }
    // Ids are drawn below 95, so each one has a slot here.
    std::array<int32_t, 95> recount{};
    for (const auto& item : Held().haveItem_)
        ++recount[size_t(item->id_)];
    // ASSERT ends the test at the first wrong id and spares a long run of follow-on failures.
    for (int32_t id = 0; id < 95; ++id)
        ASSERT_EQ(mk::GetKindItem(id), recount[size_t(id)]) << id;
}

TEST_F(OwnedItemsTest, StockMarksNewOnlyFromZero) {
    // Going from 2 to 3 is a refill and raises no new mark, while item 3 goes from none to 2 and
    // does.
    W().shop_item_stock[45] = 2;
    mk::AddItemStock(45);
    EXPECT_FALSE(W().newTempFlagShop_[45]);
    EXPECT_EQ(mk::GetShopItemAmount(45), 3);
    mk::AddItemStock(3, 2);
    EXPECT_TRUE(W().newTempFlagShop_[3]);
    EXPECT_TRUE(W().swapAllNewFlag_);
    // Kinds are counted, not pieces: five pieces in stock make 2.
    EXPECT_EQ(mk::CheckSellKind(), 2);
    const auto list = mk::GetAvailShopAmountList();
    // The ids are packed at the front in ascending order and the unused rest is filled with -1.
    EXPECT_EQ(list[0], 3);
    EXPECT_EQ(list[1], 45);
    EXPECT_TRUE(std::all_of(list.begin() + 2, list.end(), [](int32_t v) { return v == -1; }));
    EXPECT_EQ(mk::GetName(45), ItemData(45).name_);
    EXPECT_EQ(U8(mk::GetItemExplain(2)), U8(ItemData(2).explain_));
}

TEST_F(OwnedItemsTest, MonthlyArrivalOffersArrivedSetsOnly) {
    // Nothing arrived: no candidate, no draw.
    Script({});
    EXPECT_EQ(mk::GetArrivalSetShop(), -1);
    // bounds_ holds the limits of the draws made; an empty one proves that no random number was
    // used up.
    EXPECT_TRUE(bounds_.empty());
    // Every discoverable base arrived: 14 candidates, never an excluded set.
    for (int32_t base = 0; base < 162; ++base)
        if (mk::RecipeItemOfBase(base) != 0)
            W().newRecipeDiscover[size_t(base)] = 1;
    const std::vector<int32_t> excluded{43, 47, 50, 53, 54, 55, 56, 57, 59, 65};
    std::vector<int32_t> offered;
    // The scripted draws 0 to 13 cover the whole candidate range, so each possible offer is looked
    // at once.
    for (int32_t d = 0; d < 14; ++d) {
        Script({d});
        offered.push_back(mk::GetArrivalSetShop());
    }
    // Fourteen draws, each with the limit 14, pin down the number of candidates.
    EXPECT_EQ(bounds_, std::vector<int32_t>(14, 14));
    for (int32_t set : offered)
        EXPECT_EQ(std::count(excluded.begin(), excluded.end(), set), 0) << set;
    // Draw 0 gives set 42, and the stock checks below rely on this when they script a 0.
    EXPECT_EQ(offered.front(), 42);
    // Five in stock: nothing that month; four: one more and a pop-up.
    W().shop_item_stock[42] = 5;
    Script({0});
    mk::ArriveShopNewSet();
    EXPECT_EQ(W().shop_item_stock[42], 5);
    W().shop_item_stock[42] = 4;
    Script({0});
    mk::ArriveShopNewSet();
    EXPECT_EQ(W().shop_item_stock[42], 5);
    EXPECT_TRUE(
        App().ExistPopup(String(u"<0>がｼｮｯﾌﾟに入荷").Replace(String(u"<0>"), mk::GetName(42))));
    // 99 in stock is no longer a candidate.
    W().shop_item_stock[42] = 99;
    Script({0});
    EXPECT_NE(mk::GetArrivalSetShop(), 42);
}

TEST_F(OwnedItemsTest, ItemMenuOpensOnce) {
    mk::EnableUseItemMenu();
    // The second call must find the flag set and do nothing: one window, and a count of 1, not 2,
    // for trip items 0, 5 and 10.
    mk::EnableUseItemMenu();
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0].kind, game::windows::WindowKinds::TYPE_TALK);
    EXPECT_EQ(Trip(), (std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {5, 1}, {10, 1}}));
    EXPECT_TRUE(App().ExistPopup(String(u"ﾒﾆｭｰ「ｱｲﾃﾑ」が使用可能")));
    EXPECT_TRUE(W().GetFlag(game::state::Flag::FLAG_USE_ITEM_AVAILABLE));
}

}  // namespace
}  // namespace sweetshop::test
