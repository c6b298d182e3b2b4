// The shelf and register commands: picking, the purchase decision against
// the customer's money and the sale, the register queue's places, service,
// payment and its books, and giving up without a register clerk.

#include "game/sweets/SweetMaterial.h"
#include "tests/game/floor/VisitFixture.h"

namespace sweetshop::test {
namespace {

// AtShelf stops before the purchase decision, AtCounter puts a customer in front of a serving
// clerk, and Queued adds one to the line. Queued leaves SAVEI_REGI_WAIT_COUNT alone, so a test
// that uses it sets the count itself to match the line.
class Visit : public VisitTest {
  protected:
    // Customer id at shelf 0's spot, about to decide: the goods please it
    // (7 pieces by looks, like point 7), no calories, money M.
    Human& AtShelf(int32_t id, int32_t price, int32_t money, int32_t amount = 10) {
        Shelf& s = Stock(0, amount, price);
        s.goods_.finalAppearance_ = 10;
        Human& h = Customer(id, 40, 170);
        h.InitGoHome();
        h.money_lv_ = 1;
        h.like_point = 7;
        h.boostMoney_ = money;
        h.nowShelfID_ = 0;
        h.nowShelfIDBefore_ = 0;
        // The two rows belong together: a purchase goes on to SCR_MOVE_REGI, while a refusal has
        // to drop both.
        h.AddScript(game::persons::SCR_PICK_SUCRET);
        h.AddScript(game::persons::SCR_MOVE_REGI, 151, 146, 150);
        return h;
    }
    // A customer at the front of the queue with pieces of price, served by
    // a register clerk.
    Human& AtCounter(int32_t id, int32_t pieces, int32_t price) {
        Human& h = Customer(id, 151, 146);
        h.purchaseAmount_ = pieces;
        h.purchaseSweets_ = price;
        h.pickShelfNowId_ = 0;
        h.haveSweetsMaterialId_.fill(127);
        h.regiWaitCount_ = 0;
        h.AddScript(game::persons::SCR_BUY);
        A().SetSaveInt(AppData::SAVEI_REGI_WAIT_COUNT, 1);
        W().existRegiClerk_ = true;
        Human& clerk = *pe::ClerkAt(0);
        clerk.exist_ = true;
        clerk.state_ = Human::STATE_REGI;
        return h;
    }
    static Human& Queued(int32_t id, int32_t place) {
        Human& h = Customer(id, 151.0f - 16 * place, 151);
        h.regiWaitCount_ = place;
        h.purchaseAmount_ = 1;
        h.waitRegiNowCount_ = 1;
        h.AddScript(game::persons::SCR_BUY);
        return h;
    }
};

TEST_F(Visit, PiecesLeaveEveryFiveCountsAndTheRowEndsAtNineteen) {
    Stock(0, 10, 300);
    Human& h = Customer(30, 40, 170);
    // A pickCount_ of 1 is what a purchase leaves behind, so this row starts after the decision,
    // with three pieces still to take. The last one leaves at 15, and the row runs on to 19.
    h.pickCount_ = 1;
    h.purchaseAmount_ = 3;
    h.pickShelfNowId_ = 0;
    h.AddScript(game::persons::SCR_PICK_SUCRET);
    std::vector<int32_t> leftAt;
    int32_t doneAt = -1;
    for (int32_t u = 0; u < 30 && doneAt == -1; ++u) {
        const int32_t count = h.pickCount_, goods = S(0).amountsOfGoods_;
        h.Script();
        if (S(0).amountsOfGoods_ != goods)
            leftAt.push_back(count);
        if (h.scriptLength_ == 0)
            doneAt = count;
    }
    EXPECT_EQ(leftAt, (std::vector<int32_t>{5, 10, 15}));
    EXPECT_EQ(doneAt, 19);
    EXPECT_EQ(h.sugorokuNo_, 3);
}

TEST_F(Visit, AShortPurseBuysOnePieceOnTwoDrawsInTenAndElseTurnsAway) {
    int32_t bought = 0;
    // The purse of 300 cannot pay for one piece at 2000, so the help draw r decides. Two of its
    // ten values sell a single piece anyway; the other eight send the customer on to shelf 1,
    // whose score of 5 meets the need of 3.
    for (int32_t r = 0; r < 10; ++r) {
        Human& h = AtShelf(30, 2000, 300);
        h.nowTurnShelfLikePoint_[1] = 5;  // the next shelf of this visit
        Stock(1, 5, 100);
        Draws({9, 9, 9, r}, 1);  // no aura, then the help draw
        h.Script();
        if (h.pickCount_ == 1) {
            ++bought;
            EXPECT_EQ(h.purchaseAmount_, 1);
            // The reserve drops at the decision itself, before a piece has left the shelf, so it
            // can run ahead of amountsOfGoods_.
            EXPECT_EQ(W().shelfReserve_[0], 9);
        } else {
            EXPECT_EQ(h.fukidashi_, FUKIDASHI_TAKASUGIRU) << r;
            EXPECT_EQ(h.nowShelfID_, 1);
            ASSERT_EQ(h.scriptLength_, 1);
            EXPECT_EQ(h.script_[0], (ScriptRow{SCR_MOVE_SHELF, 80, 170, 150}));
            EXPECT_EQ(W().shelfReserve_[0], 10);
        }
        h.ClearScript();
    }
    EXPECT_EQ(bought, 2);
}

TEST_F(Visit, AHalfPriceSweetOf1005CostsFiveHundredTenAtTheShelf) {
    W().sale_halfPrice_ = 100;
    // Half of 1005 is 502 in whole numbers, raised to the next ten: 510. A purse of 509 is refused
    // and 510 is enough, so having exactly the price counts.
    for (int32_t money : {509, 510}) {
        Human& h = AtShelf(30, 1005, money);
        h.nowTurnShelfLikePoint_.fill(-1);
        // No extra piece for the sale, no aura, no help.
        Draws({2, 9, 9, 9, 9}, 1);
        h.Script();
        if (money == 509) {
            EXPECT_EQ(h.fukidashi_, FUKIDASHI_TAKASUGIRU);
            EXPECT_EQ(h.pickCount_, 0);
        } else {
            EXPECT_EQ(h.pickCount_, 1);
            EXPECT_EQ(h.purchaseAmount_, 1);
            EXPECT_TRUE(h.haveSucretHalfPrice_);
        }
        h.ClearScript();
    }
}

TEST_F(Visit, LevelOneRegularsGetTheirFixedSatisfactionAndFriendsTheFriendOne) {
    struct Case {
        int32_t id, level, expected;  // -1: the friend rule, -2: the plain rule
    };
    for (const Case c : {Case{44, 1, 500}, Case{21, 1, 500}, Case{22, 1, 400}, Case{46, 1, 300},
                         Case{23, 1, 200}, Case{44, 2, -2}, Case{80, 1, -1}}) {
        Human& h = AtShelf(c.id, 100, 100000);
        h.money_lv_ = c.level;
        S(0).goods_.finalTaste_ = 900;
        Draws({9, 9, 9}, 1);
        h.Script();
        ASSERT_EQ(h.pickCount_, 1) << c.id;
        // For the two rule cases the expected value comes from the same methods, so this checks
        // which rule is chosen, not its result. Customer 44 loses its fixed value at level 2, and
        // 80 shows that a friend follows its own rule even at level 1.
        const int32_t want = c.expected == -1   ? h.GetFriendEatUpSatisfaction(S(0).goods_)
                             : c.expected == -2 ? h.GetEatUpSatisfaction(S(0).goods_)
                                                : c.expected;
        EXPECT_EQ(h.eatUpSatisfaction_, want) << c.id;
        h.ClearScript();
        h.exist_ = false;
    }
    // The goods do not matter to the fixed ones.
    Human& h = AtShelf(44, 100, 100000);
    S(0).goods_.finalTaste_ = 0;
    Draws({9, 9, 9}, 1);
    h.Script();
    EXPECT_EQ(h.eatUpSatisfaction_, 500);
}

// A price of 0 must not pass as affordable, even for a forced customer with 300. Nothing is
// reserved, and since both prepared rows are removed the customer does not join the queue, whose
// count stays 0.
TEST_F(Visit, AForcedCustomerAtAShelfPricedZeroBuysNothingAndGoesHome) {
    Human& h = AtShelf(30, 0, 300);
    h.enterForced_ = 9;
    Draws({9, 9, 9}, 1);
    h.Script();
    EXPECT_EQ(h.purchaseAmount_, 0);
    EXPECT_FALSE(h.pickSucretFlag_);
    EXPECT_TRUE(h.goHomeNow_);
    EXPECT_FALSE(HasRow(h, SCR_MOVE_REGI));
    EXPECT_FALSE(HasRow(h, SCR_PICK_SUCRET));
    EXPECT_EQ(W().shelfReserve_[0], 10);
    EXPECT_EQ(Int(AppData::SAVEI_REGI_WAIT_COUNT), 0);
}

TEST_F(Visit, ASoldOutShelfWithNothingElseSendsTheCustomerHomeAtOnce) {
    Stock(0, 0, 300);
    Human& h = Customer(30, 40, 170);
    h.InitGoHome();
    h.nowShelfID_ = h.nowShelfIDBefore_ = 0;
    h.AddScript(game::persons::SCR_MOVE_SHELF, 40, 170, 150);
    Draws({}, 0);
    h.Script();
    EXPECT_EQ(h.fukidashi_, FUKIDASHI_URIKIRE);
    // InitGoHome set the need to 3, so the draw raises it by one. With shelf 0 empty and no other
    // stocked here, a single update covers the balloon, the search and the first row home.
    EXPECT_EQ(h.buyNeedLikePoint_, 4);  // choosier on the 1-in-2 draw
    EXPECT_TRUE(h.goHomeNow_);
    EXPECT_EQ(h.script_[0], (ScriptRow{SCR_MOVE_ENTRANCE, 120, 170, 130}));
}

TEST_F(Visit, QueuePlacesFollowTheCountWhileWalking) {
    struct Case {
        int32_t queued, x, y;
    };
    // Place 0 is the pay spot at 151, 146. Later places stand at height 151, 16 apart: place 1 at
    // 151 - 16 = 135, place 3 at 103, place 7 at 39. Places 8 and 9 share that last spot, so x
    // stops there while regiWaitCount_ goes on counting.
    for (const Case c : {Case{0, 151, 146}, Case{1, 135, 151}, Case{3, 103, 151}, Case{7, 39, 151},
                         Case{8, 39, 151}, Case{9, 39, 151}}) {
        Human& h = Customer(30, 60, 160, 100000);
        h.ClearScript();
        h.AddScript(game::persons::SCR_MOVE_REGI, 151, 146, 100000);
        A().SetSaveInt(AppData::SAVEI_REGI_WAIT_COUNT, c.queued);
        W().existRegiClerk_ = false;
        RunUntil(
            h, [&] { return !HasRow(h, game::persons::SCR_MOVE_REGI); }, 100);
        EXPECT_EQ(h.x_, float(c.x)) << c.queued;
        EXPECT_EQ(h.y_, float(c.y)) << c.queued;
        EXPECT_EQ(h.regiWaitCount_, c.queued);
        EXPECT_EQ(Int(AppData::SAVEI_REGI_WAIT_COUNT), c.queued + 1);
        EXPECT_EQ(h.script_[0][0], SCR_BUY);
        EXPECT_EQ(h.direction_, Human::DIRECTION_UP);
    }
}

TEST_F(Visit, ServiceAndPaymentTimings) {
    struct Case {
        bool packItem;
        int32_t handOver, moneyPopUp, paidInUpdate;
    };
    // The item takes 14 off each mark: 18 becomes 4, 20 becomes 6 and 30 becomes 16. The pop-up
    // comes 2 counts after the clerk's pose, and the money is booked later still, so the 600 = 2 x
    // 300 is shown before GetNowMoney changes.
    for (const Case c : {Case{false, 18, 20, 30}, Case{true, 4, 6, 16}}) {
        SetOwnedItems(8, c.packItem ? 1 : 0);
        Human& h = AtCounter(30, 2, 300);
        h.regiBuyCount_ = 0;
        h.changeSucretToBoxNow_ = 0;
        h.sucretChangeEffect_.fill(0);
        Human& clerk = *pe::ClerkAt(0);
        clerk.drawRegiFrameFlag_ = false;
        int32_t popUpAt = -1, poseAt = -1, paidAt = -1;
        // The shop screen's money pop-up: the first free effect slot.
        auto& w = game::state::WorldState::Get();
        // With the slots emptied the pop-up has to land in slot 0; an effect left from the first
        // round would occupy it and popUpAt would be wrong.
        w.effect_.fill(game::state::WorldState::EFFECT_EMPTY);
        const int64_t money = A().GetNowMoney();
        for (int32_t u = 1; u <= 40 && paidAt == -1; ++u) {
            h.Script();
            if (popUpAt == -1 && w.effect_[0] != game::state::WorldState::EFFECT_EMPTY) {
                popUpAt = h.regiBuyCount_;
                EXPECT_EQ(w.effect_[0], 0);
                EXPECT_EQ(w.effectValue_[0], 600);
                EXPECT_EQ(w.effectFrame_[0], 30);
            }
            if (poseAt == -1 && clerk.drawRegiFrameFlag_)
                poseAt = h.regiBuyCount_;
            if (A().GetNowMoney() != money)
                paidAt = u;
        }
        EXPECT_EQ(poseAt, c.handOver);
        EXPECT_EQ(popUpAt, c.moneyPopUp);
        EXPECT_EQ(paidAt, c.paidInUpdate);
        // Payment starts the packing: a 1 here and the first slot waiting are the state from which
        // UpdateChangeSucretToBox works.
        EXPECT_EQ(h.changeSucretToBoxNow_, 1);
        EXPECT_EQ(h.sucretChangeEffect_[0], Human::SUCRET_CHANGE_WAIT);
        h.ClearScript();
    }
}

TEST_F(Visit, APaymentMovesTheMoneyAndEveryBookTogether) {
    Shelf& shelf = Stock(0, 10, 1005);
    W().sale_halfPrice_ = 100;
    Human& h = AtCounter(30, 3, 1005);
    h.haveSucretHalfPrice_ = true;
    h.purchaseSweetsName_ = h.haveSucretName_ = shelf.goods_.name_;
    h.purchaseSweetsID_ = shelf.GetMainMaterialID();
    h.purchaseSweetsTrend_ = 4;
    h.regiBuyCount_ = 100;  // already served
    Queued(31, 1);
    Queued(32, 2);
    A().SetSaveInt(AppData::SAVEI_REGI_WAIT_COUNT, 3);
    const int64_t money = A().GetNowMoney();
    const int32_t sold = Int(AppData::SAVEI_THIS_MONTH_SELL_AMOUNT);
    const int32_t sales = Int(AppData::SAVEI_THIS_MONTH_SALES_SUM);
    const int32_t total = shelf.goods_.totalSellMoney_;
    h.Script();
    // 3 x 1005 = 3015, halved to 1507 and raised to 1510.
    EXPECT_EQ(A().GetNowMoney() - money, 1510);
    // The discount is taken from the sum, not from each piece: three pieces at 510 would make 1530
    // instead of 1510. The same 1510 has to reach the purse, the month, the shelf, the goods and
    // the sales display.
    EXPECT_EQ(Int(AppData::SAVEI_THIS_MONTH_SALES_SUM) - sales, 1510);
    EXPECT_EQ(Int(AppData::SAVEI_THIS_MONTH_SELL_AMOUNT) - sold, 3);
    EXPECT_EQ(shelf.salesMonth_, 1510);
    EXPECT_EQ(shelf.salesMonthAmount_, 3);
    EXPECT_EQ(shelf.goods_.totalSellMoney_ - total, 1510);
    EXPECT_EQ(W().drawSalesInfoFlag_, 35);
    EXPECT_EQ(W().drawSalesPrice_, 1510);
    EXPECT_EQ(W().drawSalesAmount_, 3);
    EXPECT_EQ(W().drawSalesKind_, Shelf::GetShelfMaterialDrawID(h.purchaseSweetsID_));
    EXPECT_EQ(W().drawSalesTrend_, 4);
    EXPECT_EQ(Int(AppData::SAVEI_REGI_WAIT_COUNT), 2);
    ASSERT_EQ(h.scriptLength_, 1);
    EXPECT_EQ(h.script_[0][0], SCR_GO_HOME);
    // Those behind move up to the pay spot and the first place.
    EXPECT_EQ(P(31).regiWaitCount_, 0);
    EXPECT_EQ(P(31).script_[0], (ScriptRow{SCR_MOVE, 151, 146, 150}));
    EXPECT_EQ(P(32).regiWaitCount_, 1);
    EXPECT_EQ(P(32).script_[0], (ScriptRow{SCR_MOVE, 135, 151, 150}));
    // SCR_BUY stays behind the walk, so the customer still pays once it has moved up; without that
    // row it would leave the queue's order at its new place.
    EXPECT_EQ(P(32).script_[1][0], SCR_BUY);
}

TEST_F(Visit, EveryPieceGivesItsMaterialsExperience) {
    game::sweets::MaterialList::Create();
    int32_t id = 0;
    while (game::sweets::MaterialList::At(id)->genre_ == game::sweets::Material::GENRE_DISH)
        ++id;
    auto piece = game::sweets::MaterialList::At(id);
    const int32_t exp = piece->exp_;
    Human& h = AtCounter(30, 2, 100);
    h.haveSweetsMaterialId_[0] = id;
    // Slots 1 and 2 hold 127, meaning empty, so an empty slot must not end the run through the
    // materials. Two filled slots times two pieces give 2 x 2 = 4.
    h.haveSweetsMaterialId_[3] = id;
    h.regiBuyCount_ = 100;
    h.Script();
    EXPECT_EQ(piece->exp_ - exp, 4);  // two pieces, the material twice in each
}

TEST_F(Visit, WithoutARegisterClerkTheFrontGivesUpAfterTwoThousandUpdates) {
    Human& front = Queued(30, 0);
    front.waitRegiNowCount_ = 0;
    front.pickSucretFlag_ = true;
    front.sugorokuNo_ = 4;
    Queued(31, 1);
    Queued(32, 2);
    A().SetSaveInt(AppData::SAVEI_REGI_WAIT_COUNT, 3);
    W().existRegiClerk_ = false;
    const int32_t goods = Stock(0, 5, 100).amountsOfGoods_;
    const int32_t updates = RunUntil(front, [&] { return !HasRow(front, game::persons::SCR_BUY); });
    EXPECT_EQ(updates, 1999);  // the first update counts two
    EXPECT_EQ(front.script_[0][0], SCR_GO_HOME);
    EXPECT_EQ(front.purchaseAmount_, 0);
    EXPECT_FALSE(front.pickSucretFlag_);
    EXPECT_FALSE(front.eatInFlag_);
    EXPECT_EQ(front.sugorokuNo_, 0);
    EXPECT_EQ(Int(AppData::SAVEI_REGI_WAIT_COUNT), 2);
    // The line moves to the places of the counter's row, as given.
    EXPECT_EQ(P(31).regiWaitCount_, 0);
    // After giving up, the line goes to x 160 and 144 at height 146, not to the 151, 146 and 135,
    // 151 used after a payment; the spacing of 16 is the same.
    EXPECT_EQ(P(31).script_[0], (ScriptRow{SCR_MOVE, 160, 146, 150}));
    EXPECT_EQ(P(32).regiWaitCount_, 1);
    EXPECT_EQ(P(32).script_[0], (ScriptRow{SCR_MOVE, 144, 146, 150}));
    // The goods are gone.
    EXPECT_EQ(S(0).amountsOfGoods_, goods);
    EXPECT_EQ(W().shelfReserve_[0], goods);
}

TEST_F(Visit, TheEmptyCounterMovesTheQueueUpByOne) {
    Queued(31, 1);
    Queued(32, 9);
    A().SetSaveInt(AppData::SAVEI_REGI_WAIT_COUNT, 2);
    // Someone at the counter with pieces who has begun holds the queue.
    Human& front = Queued(30, 0);
    // Queued gives the front one piece and a wait count of 1, so this call must leave the line as
    // it is. With its pieces at 0 the same customer no longer holds the place, and the second call
    // takes the queue from 2 to 1.
    Human::CheckRegiWait0();
    EXPECT_EQ(P(31).regiWaitCount_, 1);
    front.purchaseAmount_ = 0;
    Human::CheckRegiWait0();
    EXPECT_EQ(Int(AppData::SAVEI_REGI_WAIT_COUNT), 1);
    EXPECT_EQ(P(31).regiWaitCount_, 0);
    EXPECT_EQ(P(31).script_[0], (ScriptRow{SCR_MOVE, 151, 146, 200}));
    EXPECT_EQ(P(31).regiWalk_, 8);
    // Place 9 becomes 8, which still lies past the last separate spot at 39.
    EXPECT_EQ(P(32).script_[0], (ScriptRow{SCR_MOVE, 39, 151, 200}));
    A().SetSaveInt(AppData::SAVEI_REGI_WAIT_COUNT, 0);
    // With nobody queued the count must stay at 0 and not go to -1.
    Human::CheckRegiWait0();
    EXPECT_EQ(Int(AppData::SAVEI_REGI_WAIT_COUNT), 0);
}

}  // namespace
}  // namespace sweetshop::test
