// The merchant's shop: each ware class bought with exactly enough and with
// one short, the refill and ticket confirmations, the remodel service,
// recipe wares, the sale booking with its messages, and the list's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/making/OwnedItems.h"
#include "game/sweets/ItemData.h"
#include "game/trip/TripState.h"
#include "tests/game/windows/manage/ItemWindowsFixture.h"

namespace sweetshop::test {
namespace {

namespace mc = game::windows::manage::merchant;
using game::sweets::ItemData;
using Class = mc::WareClass;

// Buys wares through the merchant's shop form and checks the balance, the stock and the windows
// that open as a result. The shop tests first set stock and balances with the fixture's helpers,
// then open the form, and BuyWare picks a ware by its place in the available list. Above(TYPE_BUY)
// gives the windows over the shop from the bottom up, so the last entry is the one the player sees
// first. The rule tests call the merchant functions directly, without any window.
constexpr char kThanks[] = "ありがとうございました。<br>他にも何か購入しますか。";

class MerchantShopTest : public ItemWindowsTest {
  protected:
    // Runs even when a test stops at a failed assertion, so the English setting of the price test
    // can't reach the tests after it.
    ~MerchantShopTest() override { SetEnglish(false); }
    static void Stock(int32_t id, int32_t n) { W().shop_item_stock[size_t(id)] = n; }
    // Takes off the present balance before adding, so the result is exactly n whatever a purchase
    // left. Both amounts are narrowed to 32 bits and have to fit.
    static void Money(int64_t n) {
        App().SubMoney(int32_t(App().GetNowMoney()));
        App().AddMoney(int32_t(n));
    }
    static void Medals(int32_t n) {
        App().SubMedal(App().GetMedal());
        App().AddMedal(n);
    }
    static void Tickets(int32_t n) {
        App().SubPlatinumMedal(App().GetPlatinumMedal(), 0);
        App().AddPlatinumMedal(n, 0);
    }
    SubForm* OpenShop() { return Open(game::windows::manage::MakeBuyForm()); }
    // Chooses ware id in the list and presses the decide key.
    void BuyWare(int32_t id) {
        // The position in this list becomes the form's selection. A ware that is not on offer
        // would give the list's size, one past the last row, so its stock must be set before this
        // is called.
        const auto list = game::making::GetAvailShopAmountList();
        const auto at = std::find(list.begin(), list.end(), id) - list.begin();
        Top()->select_ = int32_t(at);
        Decide();
    }
    // Relies on the yes answer being the one already chosen when the dialog opens.
    void Yes() { Decide(); }
};

TEST(MerchantRules, ClassesByIdAndTheirStyle) {
    // 74 and 75 stand on either side of the change from money to medals, and 66 is a ticket ware
    // although 11 and 69 cost money.
    const struct {
        int32_t id;
        Class kind;
    } rows[] = {{0, Class::Ticket}, {1, Class::Remodel}, {2, Class::Money},
                {11, Class::Money}, {66, Class::Ticket}, {69, Class::Money},
                {74, Class::Money}, {75, Class::Medal},  {94, Class::Medal}};
    for (const auto& r : rows)
        EXPECT_EQ(mc::ClassOf(r.id), r.kind) << r.id;
    // Maps a recipe ware to the index of the material it unlocks; -1 means the ware unlocks none.
    // Ware 11 and material 2 are bought for real in the recipe test further down.
    EXPECT_EQ(mc::RecipeMaterial(11), 2);
    EXPECT_EQ(mc::RecipeMaterial(18), 40);
    EXPECT_EQ(mc::RecipeMaterial(32), 54);
    EXPECT_EQ(mc::RecipeMaterial(35), 39);
    EXPECT_EQ(mc::RecipeMaterial(36), -1);
}

TEST_F(MerchantShopTest, EachClassWithExactlyEnoughAndOneShort) {
    const int32_t medalWare = ItemData::ITEM_EQUIP_ITEM_1;
    const struct {
        int32_t id;
        std::function<void(int64_t)> hold;
        std::function<int64_t()> held;
        // The medal ware is refused in the same words as the money wares, so the text does not
        // tell which currency was short.
        const char* refusal;
    } rows[] = {
        {2, Money, [] { return App().GetNowMoney(); }, "お金が足りません…"},
        {70, Money, [] { return App().GetNowMoney(); }, "お金が足りません…"},
        {medalWare, [](int64_t n) { Medals(int32_t(n)); }, [] { return int64_t(App().GetMedal()); },
         "お金が足りません…"},
    };
    for (const auto& r : rows) {
        const int32_t price = mc::PriceOf(r.id);
        ASSERT_GT(price, 0) << r.id;
        // Two pieces leave one after the purchase, so the list does not run empty and the shop has
        // no reason to close.
        Stock(r.id, 2);
        r.hold(price - 1);
        EXPECT_FALSE(mc::Affordable(r.id));
        OpenShop();
        BuyWare(r.id);
        EXPECT_EQ(TopKind(), WindowKinds::TYPE_DIALOG) << r.id;
        EXPECT_EQ(TopText(), r.refusal);
        // A refusal must leave both the balance and the stock as they were.
        EXPECT_EQ(r.held(), price - 1);
        EXPECT_EQ(W().shop_item_stock[size_t(r.id)], 2);
        manager->RemoveAllForms();
        Frame();

        // Second half of the row: the same ware with the one missing unit added. The balance has
        // to end at exactly zero.
        r.hold(price);
        EXPECT_TRUE(mc::Affordable(r.id));
        OpenShop();
        BuyWare(r.id);
        EXPECT_EQ(r.held(), 0) << r.id;
        EXPECT_EQ(W().shop_item_stock[size_t(r.id)], 1);
        manager->RemoveAllForms();
        Frame();
        // Takes the ware off the list again, so the next row starts with only its own ware added.
        Stock(r.id, 0);
    }
}

TEST_F(MerchantShopTest, TicketWareAsksThenSpendsAndBooks) {
    const int32_t id = ItemData::ITEM_EXTEND_LIMIT;
    const int32_t price = mc::PriceOf(id);
    Stock(id, 1);
    Stock(2, 1);  // something left after it
    Tickets(price - 1);
    OpenShop();
    BuyWare(id);
    EXPECT_EQ(TopText(), "ﾌﾟﾚﾐｱﾁｹｯﾄが足りません…");
    manager->RemoveAllForms();
    Frame();

    Tickets(price);
    // Read before the purchase, because the check below is on the rise of 1000 and not on a fixed
    // limit.
    const int32_t limit = App().GetParamLimit();
    OpenShop();
    BuyWare(id);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG);
    EXPECT_NE(TopText().find(std::to_string(price) + "枚で"), std::string::npos);
    EXPECT_EQ(App().GetPlatinumMedal(), price);  // nothing spent before the answer
    Yes();
    // The answer is given on the dialog; one more frame runs before the purchase and its windows
    // are checked.
    Step();
    EXPECT_EQ(App().GetPlatinumMedal(), 0);
    EXPECT_EQ(App().GetParamLimit(), limit + 1000);
    EXPECT_EQ(W().shop_item_stock[size_t(id)], 0);
    EXPECT_EQ(game::making::GetKindItem(id), 1);
    const auto above = Above(WindowKinds::TYPE_BUY);
    ASSERT_EQ(above.size(), 2u);
    // rfind with position 0 can only match at the start, so this tests that the entry begins with
    // the window kind's number.
    EXPECT_EQ(above[1].rfind(std::to_string(WindowKinds::TYPE_EVENT), 0), 0u);  // shown first
    EXPECT_NE(above[0].find(kThanks), std::string::npos);
}

TEST_F(MerchantShopTest, TicketPricesTenfoldOutsideJapanese) {
    const int32_t id = ItemData::ITEM_EXTEND_LIMIT;
    // Has to be read before the language is switched, since PriceOf answers for the current
    // language.
    const int32_t jp = mc::PriceOf(id);
    SetEnglish(true);
    EXPECT_EQ(mc::PriceOf(id), 10 * jp);
    EXPECT_EQ(mc::PriceOf(0), 10);
    Stock(id, 1);
    Tickets(10 * jp);
    OpenShop();
    BuyWare(id);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG);
    // The tenfold price must be the same in the kept cost, in the question and in the amount
    // spent. Multiplying again at any of these points would show here or as a balance other than
    // zero.
    EXPECT_EQ(M().tempTicketCost, 10 * jp);
    EXPECT_NE(TopText().find(std::to_string(10 * jp) + "枚で"), std::string::npos);
    Yes();
    Step();
    EXPECT_EQ(App().GetPlatinumMedal(), 0);
}

TEST_F(MerchantShopTest, RefillWithFullPointsSpendsNothing) {
    Stock(0, 1);
    Tickets(5);
    // Points equal to the limit count as full. The shop then answers with a talk window instead of
    // a question, so there is nothing to confirm and nothing to pay.
    App().SetMakePLimit(10);
    App().SetMakePNow(10);
    OpenShop();
    BuyWare(0);
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_TALK);
    EXPECT_EQ(TopText(), "創作ﾎﾟｲﾝﾄは満タンです。");
    EXPECT_EQ(App().GetPlatinumMedal(), 5);
    EXPECT_EQ(W().shop_item_stock[0], 1);
}

TEST_F(MerchantShopTest, RefillAskedSpendsOneRateAndKeepsItsStock) {
    Stock(0, 1);
    Tickets(5);
    App().SetMakePLimit(10);
    // With 3 of 10 points there is room to refill, so the question comes up this time.
    App().SetMakePNow(3);
    OpenShop();
    BuyWare(0);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG);
    Yes();
    Step();
    EXPECT_EQ(App().GetPlatinumMedal(), 5 - AppData::TicketRate(1));
    // The refill stays on sale after use, unlike the limit ware above, whose stock drops to zero.
    EXPECT_EQ(W().shop_item_stock[0], 1);
    const auto above = Above(WindowKinds::TYPE_BUY);
    ASSERT_EQ(above.size(), 2u);
    EXPECT_EQ(above[1].rfind(std::to_string(WindowKinds::TYPE_SPECIAL_MINI_MAKE_HEAL), 0), 0u);
}

TEST_F(MerchantShopTest, RemodelWithAndWithoutAReservation) {
    Stock(1, 1);
    // A single reserved part is enough to refuse the remodel; -1 in a slot means nothing is
    // reserved there.
    App().SetSaveInt(AppData::SAVEI_RESERVE_INTERIOR_GENKAN, 3);
    OpenShop();
    BuyWare(1);
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_TALK);
    EXPECT_NE(TopText().find("現在改装の準備中です!!"), std::string::npos);
    EXPECT_FALSE(W().nowReformMode_);
    EXPECT_EQ(Stack().size(), 2u);  // the shop stays under the talk
    manager->RemoveAllForms();
    Frame();

    App().SetSaveInt(AppData::SAVEI_RESERVE_INTERIOR_GENKAN, -1);
    // Together with the entrance slot above, this clears eight reservation slots, so none of them
    // can cause the refusal again.
    for (auto slot :
         {AppData::SAVEI_RESERVE_INTERIOR_HISASHI, AppData::SAVEI_RESERVE_INTERIOR_HASHIRA,
          AppData::SAVEI_RESERVE_INTERIOR_INNER_SHOP, AppData::SAVEI_RESERVE_INTERIOR_YANE,
          AppData::SAVEI_RESERVE_INTERIOR_SHUTTER, AppData::SAVEI_RESERVE_INTERIOR_KADAN,
          AppData::SAVEI_RESERVE_INTERIOR_TABLE})
        App().SetSaveInt(slot, -1);
    App().SetReserveNow(1);
    App().SetSaveInt(AppData::SAVEI_INTERIOR_GENKAN, 4);
    OpenShop();
    BuyWare(1);
    EXPECT_TRUE(W().nowReformMode_);
    EXPECT_EQ(W().reformSelect_, -1);
    EXPECT_EQ(M().tempReserveSelectGenkan_, 4);  // the part now built
    // Once the remodel is accepted the shop is gone from the stack and only the talk remains,
    // whereas the refusal left the shop open beneath it.
    EXPECT_EQ(Stack(), std::vector<int32_t>{WindowKinds::TYPE_TALK});
    EXPECT_NE(TopText().find("森野工務店"), std::string::npos);
    EXPECT_EQ(W().shop_item_stock[1], 1);  // never used up
}

TEST_F(MerchantShopTest, SellingTheLastPieceWhileScrolled) {
    // Ware 36 is the last of eight and has a single piece, so buying it shortens the list while it
    // is scrolled to its end.
    std::vector<int32_t> wares = {2, 3, 5, 7, 8, 9, 10, 36};
    for (int32_t id : wares)
        Stock(id, id == 36 ? 1 : 3);
    Money(100000000);
    SubForm* w = OpenShop();
    for (int i = 0; i < 7; ++i)
        Step({Canvas::KEY_DOWN});
    ASSERT_EQ(w->select_, 7);
    // Entry 7 at scroll 2 means six rows are visible, 2 to 7.
    EXPECT_EQ(w->scrollValue_, 2);
    Decide();
    EXPECT_EQ(W().shop_item_stock[36], 0);
    // Seven wares in six rows can be scrolled by one at most, so the old value of 2 has to come
    // down. The selection goes back to the first ware.
    EXPECT_EQ(w->scrollValue_, 1);
    EXPECT_EQ(w->select_, 0);
    EXPECT_EQ(SubForm::Shared().travel.scrollMax_, 6);
}

TEST_F(MerchantShopTest, SellingTheLastWareShowsItsMessagesThenCloses) {
    Stock(6, 0);
    Stock(5, 1);
    Money(100000000);
    OpenShop();
    BuyWare(5);
    const auto above = Above(WindowKinds::TYPE_BUY);
    ASSERT_EQ(above.size(), 2u);
    EXPECT_NE(above[1].find("最大数が増えました"), std::string::npos);
    EXPECT_NE(above[0].find(kThanks), std::string::npos);
    // Closes the two messages one at a time, with a frame after each. Only then is the empty shop
    // on top again, and the further step below lets it replace itself with the closing talk.
    for (int i = 0; i < 2; ++i) {
        Top()->Pop();
        Step();
    }
    Step();
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_TALK);
    EXPECT_NE(TopText().find("商品が無くなってしまいました"), std::string::npos);
    EXPECT_EQ(Stack(), std::vector<int32_t>{WindowKinds::TYPE_TALK});
}

TEST_F(MerchantShopTest, RareSetThanksThenWarns) {
    Stock(43, 1);
    Stock(2, 1);
    Money(100000000);
    OpenShop();
    BuyWare(43);
    const auto above = Above(WindowKinds::TYPE_BUY);
    ASSERT_EQ(above.size(), 2u);
    // The order is the reverse of the other purchases: the thanks lie on top and the warning waits
    // beneath them.
    EXPECT_NE(above[1].find(kThanks), std::string::npos);  // shown first
    EXPECT_NE(above[0].find("激レア品"), std::string::npos);
}

TEST_F(MerchantShopTest, LimitRaiseAddsOneToLimitAndPoints) {
    Stock(37, 1);
    Stock(2, 1);
    Money(100000000);
    App().SetMakePLimit(10);
    App().SetMakePNow(4);
    OpenShop();
    BuyWare(37);
    // The limit goes from 10 to 11 and the present points from 4 to 5, so the raise does not
    // refill them.
    EXPECT_EQ(game::trip::Trip::GetMakePointLimit(), 11);
    EXPECT_EQ(game::trip::Trip::GetMakePointNow(), 5);
    EXPECT_NE(Above(WindowKinds::TYPE_BUY).back().find("１ﾎﾟｲﾝﾄ上がりました"), std::string::npos);
}

TEST_F(MerchantShopTest, RecipeWareMakesItsMaterialAvailable) {
    Stock(11, 1);
    Stock(2, 1);
    Money(100000000);
    // Makes sure the material is not available beforehand; otherwise the check after the purchase
    // would prove nothing.
    EXPECT_FALSE(W().availList_[2]);
    OpenShop();
    BuyWare(11);
    EXPECT_TRUE(W().availList_[2]);
    EXPECT_EQ(W().shop_item_stock[11], 0);
    const auto above = Above(WindowKinds::TYPE_BUY);
    ASSERT_EQ(above.size(), 2u);
    EXPECT_EQ(above[1].rfind(std::to_string(WindowKinds::TYPE_GET_NEW_MATERIAL), 0), 0u);
    EXPECT_NE(above[0].find(kThanks), std::string::npos);
}

TEST_F(MerchantShopTest, EachClassGreyedByItsOwnCurrency) {
    const int32_t medalWare = ItemData::ITEM_EQUIP_ITEM_1;
    Money(100000000);
    Medals(0);
    EXPECT_FALSE(mc::Affordable(medalWare));  // money does not pay for medal wares
    Money(0);
    Medals(100000);
    EXPECT_TRUE(mc::Affordable(medalWare));
    EXPECT_FALSE(mc::Affordable(70));
    Tickets(0);
    EXPECT_FALSE(mc::Affordable(ItemData::ITEM_EXTEND_LIMIT));
    // The remodel service can be taken with money and tickets both at zero.
    EXPECT_TRUE(mc::Affordable(1));
}

}  // namespace
}  // namespace sweetshop::test
