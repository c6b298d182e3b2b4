// The recipe box: adds and deletes with every holder renumbered, the
// selection, a random run over holders, and the monthly discovery and trend.
#include "game/making/RecipeBox.h"

#include <random>

#include "game/data/ShopObjects.h"
#include "game/making/OwnedItems.h"
#include "game/making/ProductionWindowKinds.h"
#include "game/windows/SubFormShared.h"
#include "tests/game/making/MakingFixture.h"

namespace sweetshop::test {
namespace {

using game::sweets::Sweets;
namespace mk = game::making;

class RecipeBoxTest : public MakingTest {
  protected:
    RecipeBoxTest() {
        // Holders start as none; the lab sweet and the contest entry hold
        // two pieces, so they count as holders.
        W().moveSucret1_recipeId = W().moveSucret2_recipeId = W().moveSucret3_recipeId = -1;
        for (Sweets* s : {&Lab(), &Entry()}) {
            s->haveMaterial_.AddNew().id_ = 3;
            s->haveMaterial_.AddNew().id_ = 0;
        }
        Lab().recipeId_ = -1;
        Entry().recipeId_ = 100;
        for (auto& shelf : Shelves()) {
            shelf.available_ = true;
            shelf.goods_.recipeId_ = 100;
        }
    }
    static Sweets& Lab() { return Held().tempKyoukaSweets; }
    static Sweets& Entry() { return *S().concour_sweets; }
    static std::array<game::data::Shelf, 7>& Shelves() {
        return game::data::ShopObjects::Get().shelf_;
    }
    // A recipe tagged by its price, so it can be told apart after moves.
    static void Add(int32_t tag) {
        Sweets s;
        s.defaultPrice_ = tag;
        mk::AddNewRecipe(s, false);
    }
    static std::vector<int32_t> Tags() {
        std::vector<int32_t> tags;
        for (int32_t i = 0; i < mk::GetHaveRecipeAmount(); ++i)
            tags.push_back(mk::GetSelectRecipe(i).defaultPrice_);
        return tags;
    }
};

TEST_F(RecipeBoxTest, AddsAndDeletesRenumberEveryHolder) {
    // B then A, so A is slot 0 and B slot 1; shelf 2 sells B.
    Add(2);
    Add(1);
    Shelves()[2].goods_.recipeId_ = 1;
    Add(9);  // X
    EXPECT_EQ(Tags(), (std::vector<int32_t>{9, 1, 2}));
    for (int32_t k = 0; k < 3; ++k)
        EXPECT_EQ(mk::GetSelectRecipe(k).recipeId_, k);
    EXPECT_EQ(Shelves()[2].goods_.recipeId_, 2);
    EXPECT_EQ(Shelves()[0].goods_.recipeId_, 100);
    EXPECT_EQ(W().moveSucret1_recipeId, -1);
    EXPECT_EQ(Entry().recipeId_, 100);  // none stays none, never 101
    EXPECT_EQ(Lab().recipeId_, -1);

    // Delete the middle one (A): its holders name none, B's move down.
    Shelves()[1].goods_.recipeId_ = 1;
    W().moveSucret2_recipeId = 1;
    Lab().recipeId_ = 1;
    Entry().recipeId_ = 1;
    W().moveSucret3_recipeId = 2;
    mk::EraseSelectRecipe(1);
    EXPECT_EQ(Tags(), (std::vector<int32_t>{9, 2}));
    EXPECT_EQ(mk::GetSelectRecipe(1).recipeId_, 1);
    EXPECT_EQ(Shelves()[1].goods_.recipeId_, 100);
    EXPECT_EQ(Shelves()[2].goods_.recipeId_, 1);  // moved, whether selling or not
    EXPECT_EQ(W().moveSucret2_recipeId, -1);
    EXPECT_EQ(W().moveSucret3_recipeId, 1);
    EXPECT_EQ(Lab().recipeId_, -1);
    EXPECT_EQ(Entry().recipeId_, 100);

    // Past the end: nothing deleted, the spare sweet selected.
    mk::EraseSelectRecipe(2);
    EXPECT_EQ(mk::GetHaveRecipeAmount(), 2);
    EXPECT_EQ(&mk::GetSelectRecipe(2), S().tempSweets2.get());
    EXPECT_EQ(&mk::GetSelectRecipe(-1), S().tempSweets2.get());
}

TEST_F(RecipeBoxTest, AFullBoxTakesNothing) {
    for (int32_t i = 0; i < 12; ++i)
        Add(i);
    EXPECT_EQ(mk::GetNowStockRecipeLimit(), 12);
    Shelves()[0].goods_.recipeId_ = 4;
    W().moveSucret1_recipeId = 11;
    const auto before = Tags();
    Add(99);
    EXPECT_EQ(Tags(), before);
    EXPECT_EQ(Shelves()[0].goods_.recipeId_, 4);
    EXPECT_EQ(W().moveSucret1_recipeId, 11);
    // All 96 slots held: deleting the last leaves no duplicate behind.
    W().expandRecipeMaxAmount_ = 14;
    for (int32_t i = 12; i < 96; ++i)
        Add(i);
    Add(1000);
    EXPECT_EQ(mk::GetHaveRecipeAmount(), 96);
    mk::EraseSelectRecipe(95);
    EXPECT_EQ(mk::GetHaveRecipeAmount(), 95);
    mk::EraseSelectRecipe(0);
    EXPECT_EQ(mk::GetHaveRecipeAmount(), 94);
    EXPECT_EQ(mk::GetSelectRecipe(0).recipeId_, 0);
}

TEST_F(RecipeBoxTest, AFriendsSweetStartsWithNoSales) {
    Sweets s;
    s.totalSellAmount_ = 5;
    s.bonusTaste_ = 3;
    s.sellingNow_ = true;
    mk::AddNewRecipe(s, false, true, String(u"友"), String(u"店"));
    const Sweets& r = mk::GetSelectRecipe(0);
    EXPECT_TRUE(r.recipeAvailable_);
    EXPECT_TRUE(r.friendSweets_);
    EXPECT_EQ(U8(r.friendShopName_), "店");
    EXPECT_EQ(r.totalSellAmount_, 0);
    EXPECT_EQ(r.bonusTaste_, 0);
    EXPECT_FALSE(r.sellingNow_);
}

// Random adds and deletes with random holders: after every step the held
// slots are contiguous, slot k carries id k, and every holder names the
// recipe it named before (followed by its tag) or its none value.
TEST_F(RecipeBoxTest, HoldersFollowTheirRecipesOverRandomRuns) {
    std::mt19937 rng(20261229);
    W().expandRecipeMaxAmount_ = 2;
    struct Ref {
        int32_t* id;
        int32_t none;
        int32_t tag;  // -1 when it names none
    };
    auto refs = [&] {
        std::vector<Ref> r;
        for (auto& shelf : Shelves())
            r.push_back({&shelf.goods_.recipeId_, 100, -1});
        for (int32_t* slot :
             {&W().moveSucret1_recipeId, &W().moveSucret2_recipeId, &W().moveSucret3_recipeId})
            r.push_back({slot, -1, -1});
        r.push_back({&Lab().recipeId_, -1, -1});
        r.push_back({&Entry().recipeId_, 100, -1});
        return r;
    };
    std::vector<Ref> holders = refs();
    int32_t nextTag = 0;
    const int kSteps = 10000;
    for (int step = 0; step < kSteps; ++step) {
        const int32_t n = mk::GetHaveRecipeAmount();
        // Re-point a few holders at random recipes or none.
        for (Ref& h : holders)
            if (rng() % 4 == 0) {
                if (n > 0 && rng() % 3 != 0) {
                    *h.id = int32_t(rng() % uint32_t(n));
                    h.tag = mk::GetSelectRecipe(*h.id).defaultPrice_;
                } else {
                    *h.id = h.none;
                    h.tag = -1;
                }
            }
        if (n == 0 || rng() % 2 == 0)
            Add(nextTag++);
        else {
            const int32_t gone = int32_t(rng() % uint32_t(n));
            const int32_t goneTag = mk::GetSelectRecipe(gone).defaultPrice_;
            mk::EraseSelectRecipe(gone);
            for (Ref& h : holders)
                if (h.tag == goneTag)
                    h.tag = -1;
        }
        const auto& slots = S().allRecipe_;
        const int32_t held = mk::GetHaveRecipeAmount();
        for (int32_t k = 0; k < 96; ++k) {
            ASSERT_EQ(slots[size_t(k)]->recipeAvailable_, k < held) << "step " << step;
            if (k < held) {
                ASSERT_EQ(slots[size_t(k)]->recipeId_, k) << "step " << step;
            }
        }
        for (const Ref& h : holders) {
            if (h.tag == -1) {
                ASSERT_EQ(*h.id, h.none) << "step " << step;
            } else {
                ASSERT_EQ(mk::GetSelectRecipe(*h.id).defaultPrice_, h.tag) << "step " << step;
            }
        }
    }
}

TEST_F(RecipeBoxTest, ADiscoveredBaseArrivesAtTheSixthStep) {
    W().newRecipeDiscover[21] = 7;  // found this month
    W().newRecipeDiscover[42] = 7;
    mk::AddHaveItem(13);  // base 21's recipe already owned
    for (int32_t step = 1; step <= 6; ++step) {
        const auto& found = mk::UpdateDiscoverNewRecipe();
        EXPECT_EQ(found[42], step == 6 ? 1 : 0) << step;
        EXPECT_EQ(found[21], 0) << step;
    }
    EXPECT_EQ(W().newRecipeDiscover[42], 1);
    EXPECT_EQ(mk::UpdateDiscoverNewRecipe()[42], 0);  // stays at 1, arrives once
    EXPECT_TRUE(mk::CheckMaterialDiscover(20));       // base 42's recipe
    EXPECT_TRUE(mk::CheckMaterialDiscover(13));
    EXPECT_FALSE(mk::CheckMaterialDiscover(12));
    EXPECT_FALSE(mk::CheckMaterialDiscover(11));
    EXPECT_FALSE(mk::CheckMaterialDiscover(36));
}

TEST_F(RecipeBoxTest, ADeliveryBringsTheRecipeATalkAndSets) {
    struct Case {
        int32_t base, recipe, set, stock;
    };
    // The first talk sets flag 57; the next is the shorter one.
    const Case cases[] = {{1, 12, 42, 3}, {42, 20, 50, 1}, {40, 18, 48, 3}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        mk::AddNewRecipeItem(c.base);
        EXPECT_EQ(mk::GetKindItem(c.recipe), 1) << c.base;
        EXPECT_EQ(mk::GetShopItemAmount(c.set), c.stock) << c.base;
        EXPECT_TRUE(W().newTempFlagShop_[size_t(c.set)]) << c.base;
        ASSERT_EQ(Opened().size(), i + 1);
        EXPECT_EQ(Opened()[i].kind, game::windows::WindowKinds::TYPE_TALK);
        EXPECT_NE(Opened()[i].text.find(i == 0 ? "の制作に成功" : "のレシピ発見に成功"),
                  std::string::npos)
            << c.base;
        EXPECT_TRUE(W().GetFlag(game::state::Flag::SHOP_ADD_RECIPE));
    }
    // A base with no recipe item brings nothing: no item 0, no talk, no stock.
    for (int32_t base : {13, 18, 20, 2, 3}) {
        mk::AddNewRecipeItem(base);
        EXPECT_EQ(mk::GetKindItem(0), 0) << base;
    }
    EXPECT_EQ(Opened().size(), 3u);
    EXPECT_EQ(mk::GetShopItemAmount(0), 0);
}

TEST_F(RecipeBoxTest, TrendRowsOfEachMonth) {
    struct Row {
        int32_t sweet, tex, color, temperature, kind;
    };
    const Row rows[12] = {{0, 3, 7, 10, 4}, {3, 6, 5, 10, 4}, {6, 3, 1, 10, 3}, {3, 0, 1, 10, 3},
                          {0, 3, 2, 5, 1},  {3, 6, 3, 3, 1},  {6, 3, 4, 1, 5},  {3, 0, 3, 1, 5},
                          {0, 3, 4, 1, 0},  {3, 6, 6, 10, 0}, {6, 3, 7, 14, 2}, {3, 0, 1, 18, 2}};
    for (int32_t m = 1; m <= 12; ++m) {
        Sweets t;
        t.taste_ = 40;
        mk::SetTrendSucret(m, t);
        const Row& r = rows[m - 1];
        EXPECT_EQ((std::array<int32_t, 7>{t.sweet_, t.tex_, t.imageColor_, t.temperature_,
                                          t.sucretKind_, t.fruit_, t.chocolate_}),
                  (std::array<int32_t, 7>{r.sweet, r.tex, r.color, r.temperature, r.kind, 1, 1}))
            << m;
        EXPECT_EQ(t.taste_, m == 4 ? 0 : 40) << m;
    }
    for (int32_t m : {0, 13}) {
        Sweets t;
        t.sweet_ = 99;
        mk::SetTrendSucret(m, t);
        EXPECT_EQ(t.sweet_, 99);
    }
    mk::SetTrendSucret(7);
    EXPECT_EQ(S().trendSweets_->sucretKind_, 5);
}

// The recipe windows rename a copy of the selected recipe; the name reaches
// the book's slot, and only that one.
TEST_F(RecipeBoxTest, ARenamedCopyRenamesTheSelectedRecipe) {
    Add(2);
    Add(1);
    mk::RegisterProductionKinds();
    game::windows::SubFormShared::Get().recipe.nowSelectRecipeNo_ = 1;
    Sweets copy;
    mk::GetSelectRecipe(1).CopySweets(copy);
    copy.RenameFinished(String(u"新名"));
    EXPECT_EQ(U8(mk::GetSelectRecipe(1).name_), "新名");
    EXPECT_NE(U8(mk::GetSelectRecipe(0).name_), "新名");
    copy.RenameFinished(String());  // cancelled: nothing changes
    EXPECT_EQ(U8(mk::GetSelectRecipe(1).name_), "新名");
}

}  // namespace
}  // namespace sweetshop::test
