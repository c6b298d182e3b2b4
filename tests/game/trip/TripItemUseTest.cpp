// Using trip items on materials and clerks, and combining them: the effect
// tables, the cap rule and the synthesis step.
#include "game/sweets/SweetMaterial.h"
#include "game/trip/MoveItem.h"
#include "game/trip/TripTableData.h"
#include "tests/game/trip/TablesFixture.h"

namespace sweetshop::test {
namespace {

using game::trip::MoveItem;
using Effect = std::array<int32_t, 10>;

// Checks the effects on materials and the synthesis of items, which both depend on owned counts or
// earlier boosts. Owned hands out a reference into the world state, so a test can set a stock and
// read what a synthesis left of it.
class ItemUseTest : public TablesTest {
  protected:
    // The list marks unused places with -1. Dropping them lets the tests compare just the ids, in
    // the order the list gives them.
    static std::vector<int32_t> Offered() {
        std::vector<int32_t> ids;
        for (int32_t id : MoveItem::GetCompositionEstimateList())
            if (id != -1)
                ids.push_back(id);
        return ids;
    }
};

TEST_F(ItemUseTest, CaloriesCapGrowsWithTheMaterialLevel) {
    // The cap moves in steps of 3: level 19 still has -3 and level 20 already -6. The steps are
    // not evenly spaced, for 150 still has the -15 of level 99.
    const std::pair<int32_t, int32_t> cases[] = {{0, -3},    {19, -3},   {20, -6},
                                                 {45, -9},   {79, -12},  {99, -15},
                                                 {150, -15}, {200, -18}, {299, -18}};
    for (auto [lv, cap] : cases)
        EXPECT_EQ(MoveItem::GetUseItemEffect_Material(0, lv)[9], cap) << lv;
    // The ten values are pairs of amount and cap for sweet, tex, temperature, price and calories.
    // Index 9 is therefore the calories cap, and both numbers of that pair are negative because
    // the item lowers calories.
    EXPECT_EQ(MoveItem::GetUseItemEffect_Material(35, 45),
              (Effect{3, 8, 3, 8, 5, 15, 100, 500, -10, -600}));
    EXPECT_EQ(MoveItem::GetUseItemExp_Material(35), 2000);
    EXPECT_EQ(MoveItem::GetUseItemEffect_Clerk(36),
              (std::array<int32_t, 6>{0, 500, 10, 500, 5, 500}));
    EXPECT_EQ(MoveItem::GetUseItemEffect_Clerk(40),
              (std::array<int32_t, 6>{2, 250, 2, 1000, 2, 250}));
}

TEST_F(ItemUseTest, CapRuleStopsTheBoostAtItsCap) {
    struct Case {
        int32_t amount, cap, boost, n, change;
    };
    // The change is amount x n, cut to the room between the boost so far and the cap. With amount
    // 10, cap 500 and boost 480, five items would give 50 but just 20 fit. Negative amounts mirror
    // this: 25 times -10 stops at -200, and at boost -2 with cap -3 a single point remains.
    const Case cases[] = {
        {1, 15, 0, 3, 3},         {1, 15, 14, 3, 1},  {1, 15, 15, 3, 0},   {3, 8, 7, 1, 1},
        {10, 500, 480, 5, 20},    {-1, -3, 0, 2, -2}, {-1, -3, -2, 5, -1}, {-1, -3, -3, 1, 0},
        {-10, -200, 0, 25, -200}, {0, 500, 0, 9, 0},  {1, 0, 0, 4, 0},  // a cap of 0 lets nothing
                                                                        // in
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoveItem::GetUseItemChange(c.amount, c.cap, c.boost, c.n), c.change)
            << c.amount << "/" << c.cap << " at " << c.boost << " x" << c.n;

    // Five of item 0 twice on a level-45 material (calories cap -9).
    game::sweets::Material m;
    m.lv_ = 45;
    m.calory_ = 100;
    // The first five lower calories by 5, from 100 to 95. The second five find 4 left before the
    // cap of -9, so the value ends at 91 and not at 90. The boost total is kept on the material
    // itself, which is why the limit spans separate uses.
    MoveItem::UseItemOnMaterial(m, 0, 5);
    EXPECT_EQ(m.calory_, 95);
    MoveItem::UseItemOnMaterial(m, 0, 5);
    EXPECT_EQ(m.calory_, 91);
    EXPECT_EQ(m.item_boost_calory, -9);
    // Item 35: every parameter, each up to its own cap.
    game::sweets::Material rich;
    rich.item_boost_sweet = 6;
    // The sweet boost starts at 6 with a cap of 8, so 2 of the 3 points go in. The other
    // parameters take their full amounts, since one full cap does not hold back the rest.
    MoveItem::UseItemOnMaterial(rich, 35, 1);
    EXPECT_EQ((std::array<int32_t, 5>{rich.sweet_, rich.tex_, rich.temperature_, rich.price_,
                                      rich.calory_}),
              (std::array<int32_t, 5>{2, 3, 5, 100, -10}));
}

TEST_F(ItemUseTest, OfferListAndMakeability) {
    // Owning one ingredient is enough to be offered. Products 2 and 20 appear although they cannot
    // be made yet, while product 1 needs exactly the five of item 0 that are there.
    Owned(0) = 5;
    EXPECT_EQ(Offered(), (std::vector<int32_t>{1, 2, 20}));
    EXPECT_EQ(MoveItem::GetCompositionEstimateListAmount(), 3);
    EXPECT_TRUE(MoveItem::CheckCompositable(1));
    EXPECT_FALSE(MoveItem::CheckCompositable(2));
    EXPECT_FALSE(MoveItem::CheckCompositable(20));

    Owned(0) = 0;
    // Product 27 takes 30 of item 26. With 29 it is offered but refused, and the refusal must
    // leave the stock at 29.
    Owned(26) = 29;
    const auto offered = Offered();
    EXPECT_NE(std::find(offered.begin(), offered.end(), 27), offered.end());
    EXPECT_FALSE(MoveItem::CheckCompositable(27));
    EXPECT_EQ(MoveItem::Synthesize(27).result, MoveItem::Synthesis::NotMakeable);
    EXPECT_EQ(Owned(26), 29);

    // One more than needed, so the 1 left afterwards shows that exactly 30 were taken and not the
    // whole stock.
    Owned(26) = 31;
    const auto made = MoveItem::Synthesize(27);
    EXPECT_EQ(made.result, MoveItem::Synthesis::Made);
    EXPECT_EQ(U8(made.message), "ﾚｱﾒﾀﾙの塊<br>を合成しました！");
    EXPECT_EQ(Owned(27), 1);
    EXPECT_EQ(Owned(26), 1);
    // Items only customers leave are never offered, whatever is owned.
    Owned(4) = 99;
    const auto now = Offered();
    for (int32_t never : {0, 5, 10, 15, 30, 35, 36, 41})
        EXPECT_EQ(std::find(now.begin(), now.end(), never), now.end()) << never;
}

TEST_F(ItemUseTest, SynthesisAtTheLimitConsumesNothing) {
    // The ingredients for product 2 are all there, so the limit of 99 is the one reason to refuse.
    // It has to be checked before anything is taken.
    Owned(2) = 99;
    Owned(1) = 10;
    Owned(0) = 5;
    const auto r = MoveItem::Synthesize(2);
    EXPECT_EQ(r.result, MoveItem::Synthesis::AtLimit);
    EXPECT_EQ(U8(r.message), "<co=0066cc>ﾁｮｺﾚｰﾄ</co>は所持数限界に達しています!!");
    EXPECT_EQ((std::array<int32_t, 3>{Owned(0), Owned(1), Owned(2)}),
              (std::array<int32_t, 3>{5, 10, 99}));
    // At 98 one more still fits. The recipe takes exactly 5 of item 0 and 10 of item 1, which
    // empties both stocks.
    Owned(2) = 98;
    EXPECT_EQ(MoveItem::Synthesize(2).result, MoveItem::Synthesis::Made);
    EXPECT_EQ((std::array<int32_t, 3>{Owned(0), Owned(1), Owned(2)}),
              (std::array<int32_t, 3>{0, 0, 99}));
}

TEST_F(ItemUseTest, ProductsBeyondTheItems) {
    struct Case {
        int32_t id, kind;
        const char* name;
        int32_t rare;
    };
    // The ids test the ends of the groups: medals from 61 to 69, other rewards from 70 to 97. Kind
    // 0 is also the answer for 59, 60 and 98, which have no name, so it does not prove that a
    // product exists. Items answer rarity 0 here, while the rewards have 1 to 6.
    const Case cases[] = {
        {1, 0, "ｸｯｷｰ", 0},
        {58, 0, "脚光の秘宝", 0},
        {59, 0, "", 0},
        {60, 0, "", 0},
        {61, 1, "満足ﾒﾀﾞﾙ 5枚", 1},
        {69, 1, "満足ﾒﾀﾞﾙ 500枚", 6},
        {70, 2, "創作ｽﾀﾐﾅ 1P回復", 1},
        {79, 2, "創作ｽﾀﾐﾅ 10P回復", 6},
        {80, 2, "棚 見た目ﾎﾞｰﾅｽ", 1},
        {85, 2, "棚 見た目ﾎﾞｰﾅｽ", 5},
        {86, 2, "棚おいしさﾎﾞｰﾅｽ", 1},
        {97, 2, "棚香りﾎﾞｰﾅｽ", 5},
        {98, 0, "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MoveItem::CheckCompItemKind(c.id), c.kind) << c.id;
        EXPECT_EQ(U8(MoveItem::GetCompName(c.id)), c.name) << c.id;
        EXPECT_EQ(MoveItem::GetRareComp(c.id), c.rare) << c.id;
    }
}

TEST_F(ItemUseTest, RecipesNameRealItems) {
    using game::trip::tables::kRecipes;
    // Slots hold up to three pairs of item and amount, hence the step of 2. An unused pair must be
    // exactly -1 and 0; a real item with amount 0 would be an ingredient that costs nothing.
    for (size_t p = 0; p < kRecipes.size(); ++p)
        for (size_t k = 0; k < 6; k += 2) {
            const int32_t item = kRecipes[p].slots[k], amount = kRecipes[p].slots[k + 1];
            EXPECT_TRUE((item == -1 && amount == 0) || (item >= 0 && item <= 62 && amount >= 1))
                << p;
        }
    EXPECT_EQ(MoveItem::GetComposition(1), (std::array<int32_t, 6>{0, 5, -1, 0, -1, 0}));
    EXPECT_EQ(MoveItem::GetComposition(27), (std::array<int32_t, 6>{26, 30, -1, 0, -1, 0}));
    EXPECT_EQ(MoveItem::GetComposition(53), (std::array<int32_t, 6>{52, 15, 41, 30, 42, 5}));
}

}  // namespace
}  // namespace sweetshop::test
