// What a person holds, drawn at a hand position (50, 100): pieces picked and
// hopping, boxed into bags with and without the boxing item, the tray of
// one eating in, a clerk's basket, and a genre without a bag.
#include "game/data/Shelf.h"
#include "game/making/OwnedItems.h"
#include "tests/game/floor/DrawFixture.h"

namespace sweetshop::test {
namespace {

class CarriedGoodsTest : public DrawTest {
  protected:
    CarriedGoodsTest() {
        Customer(h);
        h.pickSucretFlag_ = true;
        h.purchaseAmount_ = 3;
        piece = game::data::Shelf::GetShelfMaterialDrawID(h.purchaseSweetsID_);
    }
    std::vector<Drawn> Goods() {
        return Record([&](const game::state::Paint& g) { h.DrawSucretBox(g, 50, 100); });
    }
    // (x, y) of every piece and bag, in drawing order.
    std::vector<std::pair<int, int>> Places(char sheet) {
        std::vector<std::pair<int, int>> out;
        for (const Drawn& d : Goods())
            if (d.sheet == sheet)
                out.emplace_back(d.x, d.y);
        return out;
    }
    using Places_ = std::vector<std::pair<int, int>>;
    Human h;
    int piece = 0;
};

TEST_F(CarriedGoodsTest, PiecesAppearEveryFiveStepsAndHop) {
    // Facing down: piece i rests at y 100 - 16 - 6 i + 1, hopping by boxJump2_.
    h.pickCount_ = 0;
    EXPECT_EQ(Places('B'), (Places_{{46, 90}}));
    h.pickCount_ = 5;
    EXPECT_EQ(Places('B'), (Places_{{46, 81}, {46, 84}}));
    h.pickCount_ = 10;
    EXPECT_EQ(Places('B'), (Places_{{46, 85}, {46, 75}, {46, 78}}));
    std::vector<int> hop;
    for (h.pickCount_ = 0; h.pickCount_ < 9; ++h.pickCount_)
        hop.push_back(Places('B')[0].second);
    EXPECT_EQ(hop, (std::vector<int>{90, 87, 85, 83, 82, 81, 82, 83, 84}));
    EXPECT_EQ(Goods()[0].frame, piece);
}

TEST_F(CarriedGoodsTest, WithoutTheBoxingItemAPieceBecomesABagEveryThreeSteps) {
    h.pickCount_ = 19;
    struct Case {
        int t;
        size_t bags;
        int firstX;  // where the first bag or piece stands
    };
    for (const Case& c :
         {Case{10, 0, 50}, Case{11, 1, 50}, Case{15, 1, 50}, Case{16, 2, 50}, Case{18, 2, 50},
          Case{19, 3, 50}, Case{28, 3, 49}, Case{30, 3, 47}, Case{31, 3, 46}, Case{32, 3, 46}}) {
        SCOPED_TRACE(c.t);
        h.changeSucretToBoxNow_ = c.t;
        const auto all = Goods();
        const auto bags = Of(all, 'b');
        EXPECT_EQ(bags.size(), c.bags);
        EXPECT_EQ(Of(all, 'B').size(), 3 - c.bags);
        EXPECT_EQ(all[0].x, c.firstX);
    }
    // At rest the bags stand 6 pixels apart.
    h.changeSucretToBoxNow_ = 31;
    EXPECT_EQ(Places('b'), (Places_{{46, 84}, {46, 78}, {46, 72}}));
}

TEST_F(CarriedGoodsTest, WithTheBoxingItemOnePieceAFrameAndAQuickGlideBack) {
    game::making::AddHaveItem(8);
    h.pickCount_ = 19;
    struct Case {
        int t;
        size_t bags;
        int lastX, lastY;  // the third piece, in hand or bagged
    };
    for (const Case& c : {Case{11, 0, 50, 69}, Case{12, 0, 49, 70}, Case{13, 0, 48, 71},
                          Case{14, 1, 47, 72}, Case{15, 2, 46, 73}, Case{16, 3, 46, 72}}) {
        SCOPED_TRACE(c.t);
        h.changeSucretToBoxNow_ = c.t;
        const auto all = Goods();
        EXPECT_EQ(Of(all, 'b').size(), c.bags);
        EXPECT_EQ(all.back().x, c.lastX);
        EXPECT_EQ(all.back().y, c.lastY);
    }
}

TEST_F(CarriedGoodsTest, BagsByGenreAndAGenreWithoutOneIsSkipped) {
    h.goHomeNow_ = true;
    h.pickCount_ = 19;
    h.changeSucretToBoxNow_ = 0;
    for (auto [genre, bag] : {std::pair{0, 0}, {1, 2}, {2, 1}}) {
        h.pickSucretGenre_ = genre;
        const auto bags = Of(Goods(), 'b');
        ASSERT_EQ(bags.size(), 3u);
        EXPECT_EQ(bags[0].image, bag);
    }
    h.pickSucretGenre_ = 3;
    EXPECT_TRUE(Goods().empty());
    EXPECT_EQ(Faults::Get().count, 1);
    EXPECT_EQ(Faults::Get().loggedCount, 1);

    // On the floor the figure is still drawn, and the decorations after it.
    Customer(h, 75);
    h.pickSucretFlag_ = true;
    h.purchaseAmount_ = 2;
    h.goHomeNow_ = true;
    h.pickSucretGenre_ = 3;
    const auto all = Draw(h, 100, 132, 0);
    EXPECT_TRUE(Has(all, 'H', 2));
    EXPECT_TRUE(Has(all, 'C', 264));
    EXPECT_TRUE(Of(all, 'b').empty());
    EXPECT_EQ(Faults::Get().loggedCount, 1);
}

TEST_F(CarriedGoodsTest, EatingInWalkingLeftDrawsTrayPlateAndPieceWithoutOffsets) {
    h.goHomeNow_ = true;
    h.eatInFlag_ = true;
    h.nowEatTableID_ = 1;
    h.state_ = Human::STATE_MOVE;
    h.direction_ = Human::DIRECTION_LEFT;
    h.purchaseAmount_ = 1;
    EXPECT_EQ(Goods(),
              (std::vector<Drawn>{
                  {'C', 94, 1, 1, 46, 86}, {'C', 95, 0, 1, 44, 87}, {'B', 0, piece, 2, 46, 85}}));
    // Facing right with a coffee: the cup on its saucer and the tray's front.
    h.direction_ = Human::DIRECTION_RIGHT;
    h.eatInDrinkFlag_ = true;
    h.drinkKind_ = Human::DRINK_COFFEE;
    EXPECT_EQ(Goods(), (std::vector<Drawn>{{'C', 94, 1, 1, 45, 86},
                                           {'C', 95, 0, 1, 46, 85},
                                           {'B', 0, piece, 2, 48, 83},
                                           {'C', 97, 2, 1, 54, 86},
                                           {'C', 97, 0, 1, 55, 84},
                                           {'C', 87, 1, 1, 45, 87}}));
    // Sitting down no more tray walk, only the front.
    h.state_ = Human::STATE_EAT;
    EXPECT_EQ(Goods(), (std::vector<Drawn>{{'C', 87, 1, 1, 45, 87}}));
}

TEST_F(CarriedGoodsTest, AClerksPiecesFillFourColumnsInRowsFivePixelsApart) {
    Clerk(h);
    h.carryNow_ = true;
    h.purchaseAmount_ = 6;
    h.sucretKind_ = 3;
    h.direction_ = Human::DIRECTION_LEFT;
    EXPECT_EQ(Places('B'), (Places_{{43, 83}, {49, 83}, {44, 86}, {50, 86}, {43, 78}, {49, 78}}));
    for (const Drawn& d : Of(Goods(), 'B'))
        EXPECT_EQ(d.frame, 3);
    EXPECT_EQ(others,
              (std::vector<std::string>{"line 45 91 55 91 #8f571f", "line 45 92 56 92 #ffff8c"}));

    // The first two rare: a sparkle before each, the rare tint by the frame.
    h.haveRareAmount = 2;
    h.frame_ = 3;  // (3 / 3) mod 4 = 1: +26
    const auto all = Goods();
    EXPECT_EQ(Of(all, 'C', 116).size(), 2u);
    EXPECT_EQ(all[0].anim, 116);
    EXPECT_EQ(all[1].frame, 29);
    EXPECT_EQ(Of(all, 'B').back().frame, 3);
}

TEST_F(CarriedGoodsTest, BasketBehindAndInFrontOfARestockingClerk) {
    Clerk(h);
    h.pickSucretFlag_ = false;
    h.haveChargeKago_ = true;
    h.direction_ = Human::DIRECTION_RIGHT;
    EXPECT_EQ(Goods(), (std::vector<Drawn>{{'C', 86, 1, 1, 43, 86}, {'C', 87, 1, 1, 43, 87}}));
    h.state_ = Human::STATE_CHARGE_FRONT_RIGHT;
    h.iamRegiNow_ = 1;  // at the register only the front is drawn
    EXPECT_EQ(Goods(), (std::vector<Drawn>{{'C', 87, 1, 1, 43, 85}}));
}

TEST_F(CarriedGoodsTest, BoxingSparklesRiseOnePieceAtATime) {
    h.sucretChangeEffect_[0] = 0;
    h.sucretChangeEffect_[1] = 2;  // (2 / 2) mod 3 = 1: frame 0
    h.sucretChangeEffect_[2] = 5;  // 2: frame 1
    h.pickSucretFlag_ = false;
    EXPECT_EQ(Goods(), (std::vector<Drawn>{{'E', 2, 0, 1, 47, 70}, {'E', 2, 1, 1, 47, 64}}));
    h.goHomeNow_ = true;
    EXPECT_TRUE(Goods().empty());
}

}  // namespace
}  // namespace sweetshop::test
