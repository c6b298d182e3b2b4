// Entering and choosing shelves: the opening hours of the scoring, the
// forced customer's shelf, a visit whose candidates are used up, the next
// shelf, and the formulas for pieces, calories and the aura.

#include "tests/game/floor/VisitFixture.h"

namespace sweetshop::test {
namespace {

using Shopping = VisitTest;

TEST_F(Shopping, OutsideNineToNineScoringGivesNothingAndAForcedCustomerTakesAnyShelf) {
    Stock(2, 5, 300);
    Stock(5, 5, 300);
    // 8:59 and 21:00 lie just outside the hours, so 21:00 itself already counts as closed for the
    // scoring. The empty bounds show that no draw is made then; a forced customer has to find its
    // shelf without scores.
    for (int32_t hh : {8, 21}) {
        shop::At(A(), 4, hh, hh == 8 ? 59 : 0);
        Human& h = Customer(30, 100, 180);
        h.InitGoHome();
        h.enterShopNow_ = false;
        h.ClearScript();
        Draws({});
        EXPECT_EQ(h.SeekShelfLike(), -1);
        EXPECT_EQ(h.SeekShelfLike(true), -1);
        EXPECT_TRUE(bounds.empty());

        h.DoShoppingAll();
        EXPECT_FALSE(HasRow(h, SCR_MOVE_SHELF)) << "an ordinary customer walks past";

        // Shelves 3 and 4 are not in use, so the search stops at 5; shelf 2 is stocked too but
        // lies below the start.
        Draws({3});  // from shelf 3 up to the first in use
        h.DoShoppingAll(true);
        EXPECT_TRUE(h.enterShopNow_);
        EXPECT_EQ(h.nowShelfID_, 5);
        ASSERT_TRUE(HasRow(h, SCR_MOVE_SHELF));
        EXPECT_EQ(Rows(h).back(), (ScriptRow{SCR_MOVE_SHELF, 80, 146, 150}));
    }
}

TEST_F(Shopping, AForcedCustomerWithNoShelfAtAllWalksOn) {
    for (auto& s : ShopObjects::Get().shelf_)
        s.available_ = false;
    shop::At(A(), 4, 10);
    Draws({}, 0);
    fl::ComeShop(30, true, true);
    Human& h = P(30);
    EXPECT_TRUE(h.exist_);
    EXPECT_FALSE(h.enterShopNow_);
    ASSERT_EQ(h.scriptLength_, 1);
    EXPECT_EQ(h.script_[0][0], SCR_MOVE);
}

// SeekShelfLike does more than return -1 here: it also sends the customer home. Shelf 0, the one
// with stock, is already listed in nowSeekShelfID_ and is not offered twice. The SCR_WAIT row must
// go, because the way home has to start at rows[0].
TEST_F(Shopping, ACustomerWhoseCandidatesAreAllUsedGoesHomeFromTheShelf) {
    Stock(0, 5, 300);
    Human& h = Customer(30, 40, 170);
    h.InitGoHome();
    h.nowShelfID_ = 0;
    h.nowSeekShelfID_[0] = 0;
    h.AddScript(game::persons::SCR_WAIT, 5);
    Draws({}, 0);
    EXPECT_EQ(h.SeekShelfLike(), -1);
    EXPECT_TRUE(h.goHomeNow_);
    // One way home: the second route replaced the first.
    const auto rows = Rows(h);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (ScriptRow{SCR_MOVE_ENTRANCE, 120, 170, 130}));
    EXPECT_EQ(rows[1], (ScriptRow{SCR_MOVE, 120, 180, 130}));
}

TEST_F(Shopping, TheFirstShelfIsAmongThoseScoringAboveTheNeed) {
    Stock(1, 5, 300);
    Stock(4, 5, 300);
    Human& h = Customer(30, 100, 185);
    h.InitGoHome();
    Draws({}, 0);
    const int32_t first = h.SeekShelfLike();
    EXPECT_TRUE(first == 1 || first == 4) << first;
    EXPECT_EQ(h.nowSeekShelfID_[0], first);
    // Both were scored for this visit; the next shelf is the other one
    // when it scores at least the need.
    const int32_t other = first == 1 ? 4 : 1;
    // Scores are set by hand: the shelf just chosen is struck out with -1, and the other one and
    // shelf 6 tie at 5. The lower id wins the tie, and since 1 and 4 are both below 6, the
    // expected shelf is the other one.
    h.nowTurnShelfLikePoint_[size_t(first)] = -1;
    h.nowTurnShelfLikePoint_[size_t(other)] = 5;
    h.nowTurnShelfLikePoint_[6] = 5;
    EXPECT_EQ(h.SeekShelfThisTurn(), std::min(other, 6));
    EXPECT_EQ(h.nowTurnShelfLikePoint_[size_t(std::min(other, 6))], -1);
    // Shelf 6 is left with 5, below the raised need of 6, so nothing remains to visit.
    h.buyNeedLikePoint_ = 6;
    EXPECT_EQ(h.SeekShelfThisTurn(), -1);
}

TEST_F(Shopping, PiecesByAppearance) {
    Human& h = P(30);
    h.money_lv_ = 1;
    struct Case {
        int32_t likeAppearance, target, order;
        int32_t pieces;
        std::vector<int32_t> drawn;
    };
    // The target is measured against the base: at twice the base, 100 against 50, seven pieces,
    // one below that six, and at the base itself three. 41 leaves it to a draw with bound 2, and
    // 24, under half, gives none without a draw. An order halves the base to 25, so 50 already
    // earns seven.
    const Case cases[] = {
        // A base above 30000 counts as 30000.
        {99998, 60000, 0, 7, {}},
        {99998, 59999, 0, 6, {}},
        // Base 50.
        {98, 100, 0, 7, {}},
        {98, 99, 0, 6, {}},
        {98, 80, 0, 5, {}},
        {98, 66, 0, 4, {}},
        {98, 50, 0, 3, {}},
        {98, 41, 0, 1, {2}},
        {98, 30, 0, 0, {1}},  // drawn, and always 0
        {98, 24, 0, 0, {}},
        // Made to order: base 25.
        {98, 50, 1, 7, {}},
    };
    for (const Case& c : cases) {
        h.likeSweets_.finalAppearance_ = c.likeAppearance;
        Draws({}, 1);
        EXPECT_EQ(h.CheckPurchaseAmount(c.target, c.order), c.pieces) << c.target;
        EXPECT_EQ(bounds, c.drawn) << c.target;
    }
}

TEST_F(Shopping, CalorieLimitAndCap) {
    struct Limit {
        int32_t id, level, limit;
    };
    for (const Limit c :
         {Limit{21, 1, 700}, Limit{43, 1, 920}, Limit{44, 2, 900}, Limit{66, 1, 920},
          Limit{67, 1, 1200}, Limit{70, 1, 1700}, Limit{80, 3, 503}}) {
        P(c.id).money_lv_ = c.level;
        EXPECT_EQ(P(c.id).GetCaloryLimit(c.id), c.limit) << c.id;
    }
    Human& h = P(21);
    h.money_lv_ = 1;
    struct Cap {
        int32_t calory, cap;
    };
    // Customer 21 at level 1 has a limit of 700, and the cap is the whole number of pieces that
    // fit: 700 / 350 = 2, 700 / 100 = 7. A piece of 701 is over the limit and still allowed once,
    // and 0 calories give 1 without a division by zero.
    for (const Cap c : {Cap{0, 1}, Cap{701, 1}, Cap{700, 1}, Cap{350, 2}, Cap{100, 7}})
        EXPECT_EQ(h.GetBuyAmountFromCalory(c.calory), c.cap) << c.calory;
}

TEST_F(Shopping, AuraBoostFromFlavour) {
    struct Case {
        int32_t flavor, boost;
    };
    // The rows sit on both sides of the steps at 95000, 10000 and 1000. 999 giving 199 and 4
    // giving 0 both match a fifth of the flavour in whole numbers.
    for (const Case c : {Case{95000, 550}, Case{94999, 520}, Case{10000, 440}, Case{9999, 420},
                         Case{1000, 220}, Case{999, 199}, Case{4, 0}})
        EXPECT_EQ(Human::CulcFlavorAuraBoost(c.flavor), c.boost) << c.flavor;
}

TEST_F(Shopping, TheSnackBalloonOnlyInTheSnackHourAndOnlyForUnforcedCustomers) {
    Stock(0, 5, 300);
    struct Case {
        int32_t hh, mm;
        bool forced;
        int32_t balloon;
    };
    // 14:59 and 16:00 sit just outside the hour on both sides; the last row repeats 15:30, so
    // being forced is what removes the balloon.
    for (const Case c : {Case{15, 30, false, game::persons::FUKIDASHI_OYATSU},
                         Case{14, 59, false, -1}, Case{16, 0, false, -1}, Case{15, 30, true, -1}}) {
        shop::At(A(), 4, c.hh, c.mm);
        Human& h = Customer(30, 100, 240);
        h.InitGoHome();
        h.fukidashi_ = -1;
        Draws({}, 1);  // every draw 1 where the bound allows
        h.DoShoppingAll(c.forced);
        EXPECT_TRUE(h.enterShopNow_);
        EXPECT_EQ(h.fukidashi_, c.balloon) << c.hh << ":" << c.mm;
        if (c.balloon != -1) {
            EXPECT_EQ(h.fukidashiFrame_, 30);
            EXPECT_EQ(h.fukidashiWait_, 16);
        }
    }
}

TEST_F(Shopping, EnteringCountsTheVisitAndWalksToTheDoor) {
    Stock(3, 5, 300);
    shop::At(A(), 4, 11);
    Human& h = Customer(30, 200, 240);
    h.InitGoHome();
    h.comeAmountCount_ = -3;
    Draws({}, 0);
    h.DoShoppingAll();
    EXPECT_EQ(Int(AppData::SAVEI_ALL_VISITOR), 1);
    EXPECT_EQ(Int(AppData::SAVEI_THIS_MONTH_COME_AMOUNT), 1);
    EXPECT_EQ(h.comeAmountSum_, 1);
    EXPECT_EQ(h.comeAmountCount_, 0);
    EXPECT_EQ(h.showFriendMark_, 40);
    // v is 225 for a dashing customer and 150 otherwise. The way in through the door runs 20 below
    // it, and the last row, to the shelf, uses it in full.
    const int32_t v = h.dashNow_ ? 225 : 150;
    const auto rows = Rows(h);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (ScriptRow{SCR_MOVE, 150, 243, v - 20}));
    EXPECT_EQ(rows[1], (ScriptRow{SCR_MOVE, 120, 230, v - 20}));
    EXPECT_EQ(rows[2], (ScriptRow{SCR_MOVE_ENTRANCE, 112, 185, v - 20}));
    EXPECT_EQ(rows[3], (ScriptRow{SCR_MOVE, 112, 170, v - 20}));
    EXPECT_EQ(rows[4], (ScriptRow{SCR_MOVE_SHELF, 200, 170, v}));
}

}  // namespace
}  // namespace sweetshop::test
