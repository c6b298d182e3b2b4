// Eating in and leaving: the meal's length and pause, levelling up, the
// coffee, packing at the counter, the satisfaction ladder, the table or the
// way home, and the reset for the next visit.

#include "game/data/Character.h"
#include "tests/game/floor/VisitFixture.h"

namespace sweetshop::test {
namespace {

class Eating : public VisitTest {
  protected:
    // Customer 30 at table 1 with pieces to eat, each worth per.
    Human& AtTable(int32_t pieces, int32_t per, int32_t satisfaction = 0) {
        Human& h = Customer(30, 81, 200);
        // InitGoHome clears the visit's fields, the pieces and the satisfaction per piece among
        // them, so it has to come before they are set. satisfaction_ survives it and is set by
        // hand, or a reused customer would carry over the last meal.
        h.InitGoHome();
        h.money_lv_ = 5;
        h.purchaseAmount_ = pieces;
        h.eatUpSatisfaction_ = per;
        h.satisfaction_ = satisfaction;
        h.lvUP_ = false;
        h.eatReserveFlag_ = true;
        h.nowEatTableID_ = 1;
        W().eatTableAvailable[1] = 30;
        h.state_ = Human::STATE_MOVE;
        h.AddScript(game::persons::SCR_EAT);
        return h;
    }
    // Updates until the meal's row is done; the eatTime_ of each piece.
    int32_t Meal(Human& h, std::vector<int32_t>& eatenAt) {
        int32_t updates = 0;
        while (h.scriptLength_ >= 1 && h.script_[0][0] == game::persons::SCR_EAT &&
               updates < 1000) {
            // Both values are read before the update, so eatTime_ is the count at which the update
            // began. It runs down: with two pieces the first is gone at the higher number.
            const int32_t pieces = h.purchaseAmount_, t = h.eatTime_;
            h.Script();
            if (h.purchaseAmount_ < pieces)
                eatenAt.push_back(t);
            ++updates;
        }
        return updates;
    }
    // The smallest taste that the production area's boost makes into made.
    static int32_t Making(int32_t made) {
        // The quotient is cut to a whole number, then raised until the boosted value reaches made.
        // With a boost above 1 some results cannot be hit: at 1.5, a made of 2 starts from 1,
        // which gives 1, and the next taste, 2, gives 3. The expectation reports such a case
        // instead of letting a test use the wrong step of the ladder.
        const double mag = fl::ProductMag();
        int32_t t = int32_t(made / mag);
        while (int64_t(mag * double(t)) < made)
            ++t;
        EXPECT_EQ(int64_t(mag * double(t)), made);
        return t;
    }
    // The ladder's answer after the kind rule: a sweet of another kind than
    // the customer likes is divided by the level's divisor (4 below level 8).
    static int32_t Kind(const Human& h, int32_t s, int32_t divisor) {
        // Whether the kind is liked comes from the character's data, so the expectations hold
        // either way. The cut at 50 comes after the division: 250 / 5 = 50 stays, 100 / 5 = 20
        // becomes 0.
        const bool liked =
            game::data::Character::GetCharaLikeType(h.id_) == Shelf::GetShelfMaterialDrawID(0);
        const int32_t v = liked ? s : s / divisor;
        return v < 50 ? 0 : v;
    }
};

TEST_F(Eating, OnePieceLastsFiftyFramesAndThePauseAndIsEatenAtThirtyOne) {
    Human& h = AtTable(1, 100);
    Draws({}, 0);
    std::vector<int32_t> eatenAt;
    EXPECT_EQ(Meal(h, eatenAt), 50 + 70);
    EXPECT_EQ(eatenAt, std::vector<int32_t>{31});
    EXPECT_EQ(h.satisfaction_, 100);
    EXPECT_FALSE(h.lvUP_);
    EXPECT_FALSE(h.eatReserveFlag_);
    // Then home from the table, which is free again.
    EXPECT_EQ(W().eatTableAvailable[1], -1);
    EXPECT_EQ(h.nowEatTableID_, 127);
    EXPECT_EQ(h.script_[0], (ScriptRow{SCR_MOVE, 105, 206, 130}));
}

// The pause follows the result: a level gained at 900 + 120 = 1020 takes 100, no satisfaction 30,
// and satisfaction without a level 70. The total is still 1020 afterwards, so setting lvUP_ does
// not yet spend it.
TEST_F(Eating, ThePauseByWhatTheMealGave) {
    struct Case {
        int32_t satisfaction, per;
        int32_t pause, balloonWait;
        bool levelUp;
    };
    for (const Case c :
         {Case{900, 120, 100, 25, true}, Case{0, 0, 30, 0, false}, Case{0, 120, 70, 0, false}}) {
        Human& h = AtTable(1, c.per, c.satisfaction);
        Draws({}, 0);
        int32_t seenWait = -1;
        int32_t updates = 0;
        while (HasRow(h, game::persons::SCR_EAT) && updates < 1000) {
            const int32_t before = h.eatTime_;
            h.Script();
            // The wait is sampled after the update that began at count 2. seenWait starts at -1,
            // so a meal that never reached that count would fail rather than pass with 0.
            if (before == 2)
                seenWait = h.fukidashiWait_;
            ++updates;
        }
        EXPECT_EQ(updates, 50 + c.pause) << c.per;
        EXPECT_EQ(seenWait, c.balloonWait);
        EXPECT_EQ(h.lvUP_, c.levelUp);
        EXPECT_EQ(h.satisfaction_, c.satisfaction + c.per);
        h.ClearScript();
    }
}

TEST_F(Eating, TwoPiecesAndACoffeeLastTwentyMoreForTheCup) {
    Human& h = AtTable(2, 100);
    h.eatInDrinkFlag_ = true;
    h.drinkKind_ = Human::DRINK_COFFEE;
    Draws({}, 1);  // the good bean on every draw
    std::vector<int32_t> eatenAt;
    // The base of 50 covers one item, and the other two add 20 each, giving 90 before the pause of
    // 70. The pieces go at 71 and 51, and the 31 that a single piece had is left to the cup.
    EXPECT_EQ(Meal(h, eatenAt), 20 * 2 + 50 + 70);
    EXPECT_EQ(eatenAt, (std::vector<int32_t>{71, 51}));
    EXPECT_TRUE(h.eatInDrinkFinishFlag_);
    EXPECT_EQ(h.satisfaction_, 200 + 200);
}

TEST_F(Eating, PackingTakesThreeFramesAPieceAndTwentyThreeOrOneAndThirteenWithTheItem) {
    struct Case {
        int32_t pieces;
        bool item;
        int32_t frames, packed;
    };
    // Without the item 12 pieces take 12 x 3 + 23 = 59 frames and one takes 3 + 23 = 26; with it
    // 12 pieces take 12 + 13 = 25. Thirteen pieces also end at 59 with 12 left in purchaseAmount_,
    // which matches the twelve slots of sucretChangeEffect_.
    for (const Case c : {Case{12, false, 59, 12}, Case{12, true, 25, 12}, Case{13, false, 59, 12},
                         Case{1, false, 26, 1}}) {
        SetOwnedItems(8, c.item ? 1 : 0);
        Human& h = Customer(30, 151, 146);
        h.InitGoHome();
        h.purchaseAmount_ = c.pieces;
        h.pickSucretFlag_ = true;
        h.changeSucretToBoxNow_ = 1;
        h.sucretChangeEffect_[0] = Human::SUCRET_CHANGE_WAIT;
        int32_t frames = 0;
        bool putDown = false, takenBack = false;
        while (!h.goHomeNow_ && frames < 200) {
            h.UpdateChangeSucretToBox();
            ++frames;
            // putDown is kept once seen, while takenBack is worked out anew in each round.
            // pickSucretFlag_ starts out true, so it counts only after the sweets were put down,
            // and it has to be true in the last update.
            putDown = putDown || h.putSucretRegiFlag_;
            takenBack = putDown && h.pickSucretFlag_;
        }
        EXPECT_EQ(frames, c.frames) << c.pieces << " item " << c.item;
        EXPECT_EQ(h.purchaseAmount_, c.packed);
        EXPECT_TRUE(putDown);
        EXPECT_TRUE(takenBack);
        EXPECT_EQ(h.changeSucretToBoxNow_, 0);
    }
}

TEST_F(Eating, SatisfactionLadder) {
    Human& h = P(30);
    h.money_lv_ = 10;  // reference = liked taste x 20 / 10
    auto& like = h.likeSweets_;
    like.finalTaste_ = 100;
    like.finalAppearance_ = like.finalFlavor_ = 0;
    like.tex_ = like.sweet_ = 3;
    game::sweets::Sweets g;
    g.tex_ = g.sweet_ = 3;
    struct Case {
        int32_t taste, base;
    };
    // The reference is 100 x 20 / 10 = 200. Twice that earns the full 400, one and a half times
    // 250, the reference itself 100, and one below it nothing. Making turns each edge into the raw
    // taste, since the boost is applied before the ladder.
    for (const Case c : {Case{400, 400}, Case{399, 360}, Case{300, 250}, Case{221, 130},
                         Case{200, 100}, Case{199, 0}}) {
        g.finalTaste_ = Making(c.taste);
        EXPECT_EQ(h.GetEatUpSatisfaction(g), Kind(h, c.base, 5)) << c.taste;
    }
    // Looks and flavour short of the liked ones cost a twentieth each.
    g.finalTaste_ = Making(400);
    like.finalAppearance_ = 400;
    like.finalFlavor_ = 200;
    EXPECT_EQ(h.GetEatUpSatisfaction(g), Kind(h, 400 - 20 - 10, 5));
    // Texture and sweetness more than 3 away divide by 1.8 each.
    like.finalAppearance_ = like.finalFlavor_ = 0;
    g.tex_ = 7;
    // Texture is 7 against 3, so 4 apart, while sweetness still matches, which leaves one division
    // by 1.8: 400 becomes 222. For a kind not liked 80 becomes 44, and the cut at 50 applies again
    // and makes it 0.
    EXPECT_EQ(h.GetEatUpSatisfaction(g),
              int32_t(Kind(h, 400, 5) / 1.8) < 50 ? 0 : int32_t(Kind(h, 400, 5) / 1.8));
}

TEST_F(Eating, AFriendOfLevelTenScoresFourHundredOnATasteOfFourHundred) {
    Human& h = P(80);
    h.money_lv_ = 10;  // a = 2 x 10 x 10 = 200
    h.likeSweets_.tex_ = h.likeSweets_.sweet_ = 3;
    game::sweets::Sweets g;
    g.finalTaste_ = Making(400);
    g.finalAppearance_ = g.finalFlavor_ = 200;
    g.tex_ = g.sweet_ = 3;
    EXPECT_EQ(h.GetFriendEatUpSatisfaction(g), Kind(h, 400, 5));
    g.finalTaste_ = Making(399);
    EXPECT_EQ(h.GetFriendEatUpSatisfaction(g), Kind(h, 360, 5));
}

TEST_F(Eating, AfterPayingATableIsTakenOrTheSweetsGoHome) {
    Human& h = Customer(30, 151, 146);
    h.InitGoHome();
    h.eatInFlag_ = true;
    W().eatTableAvailable = {-1, -1, -1, -1};
    Draws({1}, 0);  // tables 2, 3, 1, 0 in that order
    h.GoHomeFromRegi();
    EXPECT_EQ(h.nowEatTableID_, 2);
    EXPECT_EQ(W().eatTableAvailable[2], 30);
    EXPECT_TRUE(h.eatReserveFlag_);
    EXPECT_EQ(Rows(h).back(), (ScriptRow{SCR_GO_TABLE_AND_EAT, 159, 200, 150}));

    // Every table taken: the sweets go home, and no table is written.
    Human& late = Customer(31, 151, 146);
    late.InitGoHome();
    late.eatInFlag_ = true;
    W().eatTableAvailable = {40, 41, 42, 43};
    Draws({0, 1, 5}, 0);
    late.GoHomeFromRegi();
    EXPECT_FALSE(late.eatInFlag_);
    EXPECT_EQ(late.nowEatTableID_, 127);
    EXPECT_FALSE(HasRow(late, SCR_GO_TABLE_AND_EAT));
    EXPECT_EQ(late.fukidashi_, FUKIDASHI_OMIYAGE);
    const auto rows = Rows(late);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (ScriptRow{SCR_MOVE_ENTRANCE, 128, 170, 130}));
    EXPECT_EQ(rows[2][2], (5 + 16) / 2 + 223);
    // The table id is 127 here, meaning none. GoHomeFromTable must not use it as an index into the
    // four tables, nor free a table that another customer holds.
    late.GoHomeFromTable(late.nowEatTableID_);
    EXPECT_EQ(W().eatTableAvailable, (std::array<int32_t, 4>{40, 41, 42, 43}));
}

TEST_F(Eating, InitGoHomeResetsTheVisit) {
    Human& h = Customer(30, 300, 240);
    h.dashNow_ = h.goHomeNow_ = h.pickSucretFlag_ = h.eatReserveFlag_ = h.eatInFlag_ = true;
    h.eatInDrinkFlag_ = h.eatInDrinkFinishFlag_ = h.haveSucretHalfPrice_ = h.lvUPThisTurn_ = true;
    h.fireNowYellow_ = h.fireNowBlue_ = h.fireNowRed_ = h.fireNowRainbow_ = h.fireNowJumbo_ = true;
    h.pickCount_ = h.nowUseOvenId_ = h.purchaseSweetsID_ = h.waitUrikire_ = 7;
    h.nowSeekShelfID_.fill(3);
    h.nowTurnShelfLikePoint_.fill(3);
    h.sucretChangeEffect_.fill(4);
    h.beforeNowShelfID_ = h.purchaseAmount_ = h.changeSucretToBoxNow_ = h.eatReaction_ = 2;
    h.frame_ = h.haveAmount_ = h.drinkKind_ = h.eatUpSatisfaction_ = h.nowEatUpSatisfaction_ = 1;
    h.buyNeedLikePoint_ = 9;
    h.haveSucretName_ = core::String(u"けーき");
    h.haveUmbrella_ = 2;
    h.enterForced_ = 9;
    h.waitRegiNowCount_ = 44;
    h.satisfaction_ = 321;  // not part of the visit
    h.InitGoHome();
    EXPECT_FALSE(h.dashNow_ || h.goHomeNow_ || h.pickSucretFlag_ || h.eatReserveFlag_ ||
                 h.eatInFlag_ || h.eatInDrinkFlag_ || h.eatInDrinkFinishFlag_ ||
                 h.haveSucretHalfPrice_ || h.lvUPThisTurn_);
    EXPECT_FALSE(h.fireNowYellow_ || h.fireNowBlue_ || h.fireNowRed_ || h.fireNowRainbow_ ||
                 h.fireNowJumbo_);
    EXPECT_EQ(h.pickCount_ + h.nowUseOvenId_ + h.purchaseSweetsID_ + h.waitUrikire_, 0);
    EXPECT_EQ(h.nowSeekShelfID_, (std::array<int32_t, 7>{-1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(h.nowTurnShelfLikePoint_, (std::array<int32_t, 7>{-1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(h.sucretChangeEffect_, (std::array<int32_t, 12>{}));
    // 0 is a real shelf, so a cleared previous shelf is 9999, just as the cleared lists hold -1.
    EXPECT_EQ(h.beforeNowShelfID_, 9999);
    EXPECT_EQ(h.purchaseAmount_ + h.changeSucretToBoxNow_ + h.eatReaction_ + h.frame_ +
                  h.haveAmount_ + h.drinkKind_ + h.eatUpSatisfaction_ + h.nowEatUpSatisfaction_,
              0);
    EXPECT_EQ(h.buyNeedLikePoint_, 3);
    EXPECT_TRUE(h.haveSucretName_.IsEmpty());
    EXPECT_EQ(h.haveUmbrella_, 0);
    EXPECT_EQ(h.enterForced_, 0);
    EXPECT_EQ(h.waitRegiNowCount_, 0);
    EXPECT_EQ(h.satisfaction_, 321);

    // A friend marked for removal is removed on the way out.
    Human& f = Customer(80, 300, 240);
    // The -1 marks the friend for removal, and InitGoHome carries it out: the limit returns to 0
    // and satisfaction_ is cleared, which the ordinary customer above keeps.
    f.comeAmountLimit_ = f.comeAmountCount_ = -1;
    f.satisfaction_ = 50;
    f.InitGoHome();
    EXPECT_FALSE(f.exist_);
    EXPECT_EQ(f.comeAmountLimit_, 0);
    EXPECT_EQ(f.satisfaction_, 0);
}

}  // namespace
}  // namespace sweetshop::test
