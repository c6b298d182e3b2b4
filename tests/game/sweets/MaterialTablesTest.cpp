// The material master: integrity of the tables and the documented values.

#include <set>

#include "game/sweets/MaterialRules.h"
#include "game/sweets/MaterialTables.h"
#include "game/sweets/MaterialTexts.h"
#include "tests/game/sweets/SweetsFixture.h"

namespace sweetshop::test {
namespace {

namespace m = game::data;

// Gathers the ids in row order without sorting. Comparing the result with 0..113 therefore checks
// three things at once: no id is missing, none is repeated, and a row's position equals its id.
// Code that indexes a table by id depends on the last one.
template <class Table>
std::vector<int> Ids(const Table& t) {
    std::vector<int> ids;
    for (const auto& row : t)
        ids.push_back(row.id);
    return ids;
}

// The first three checks establish that position equals id, and the later steps of this case index
// the look table that way. A row inserted out of order would make those steps compare the wrong
// pieces.
TEST(MaterialTables, EveryIdOnceAndTheTablesAgree) {
    std::vector<int> all(114);
    for (int i = 0; i < 114; ++i)
        all[size_t(i)] = i;
    EXPECT_EQ(Ids(game::sweets::kMaterialLook), all);
    EXPECT_EQ(Ids(game::sweets::kMaterialTaste), all);
    EXPECT_EQ(Ids(game::sweets::kMaterialParams), all);

    // The dish rows of the look table are exactly the dishes, with their sizes.
    std::set<int> dishRows, dishes;
    // Dish ids are collected from two sides, by genre in the look table and from the dish table
    // itself. Comparing the two sets reports a dish missing from either one.
    for (const auto& a : game::sweets::kMaterialLook)
        if (a.genre == Material::GENRE_DISH)
            dishRows.insert(a.id);
    for (const auto& d : game::sweets::kDishes) {
        dishes.insert(d.id);
        // Indexing by d.id relies on the look table being in id order. The size is held in both
        // tables, so a change to one has to be repeated in the other.
        EXPECT_EQ(game::sweets::kMaterialLook[size_t(d.id)].size, d.size) << d.id;
    }
    EXPECT_EQ(dishRows, dishes);
    EXPECT_EQ(dishes.size(), 10u);

    // Growth covers every id but the placeholders, once each; texts are empty
    // exactly for the placeholders.
    std::multiset<int> growth;
    // A multiset keeps repeated ids, so count(id) below would show 2 for a piece with two growth
    // rows, which a plain set would hide.
    for (const auto& g : game::sweets::kGrowthRates)
        growth.insert(g.id);
    int available = 0;
    for (int id = 0; id < 114; ++id) {
        // The flag drives three expectations: a placeholder has no growth row, an empty name and
        // an empty caption, while any other id has one row and both texts.
        const bool dummy = Material::CheckDammyData(id);
        EXPECT_EQ(growth.count(id), dummy ? 0u : 1u) << id;
        EXPECT_EQ(game::sweets::kMaterialTexts[size_t(id)].name.empty(), dummy) << id;
        EXPECT_EQ(game::sweets::kMaterialTexts[size_t(id)].caption.empty(), dummy) << id;
        available += Material::IsAvailableMaster(id);
    }
    // The loop looks up ids 0..113, so a growth row with an id outside them would show up only in
    // this total. With 105 rows for 114 ids, 9 placeholders remain.
    EXPECT_EQ(growth.size(), 105u);
    EXPECT_EQ(available, 11);
    // Ids outside the tables do not count as placeholders here, although looking up their texts
    // gives empty strings.
    for (int id : {-1, 114, 150, 161, 162})
        EXPECT_FALSE(Material::CheckDammyData(id)) << id;
}

TEST_F(SweetsTest, MasterValuesOfTheDocumentedPieces) {
    auto whip = core::New<Material>(17);
    EXPECT_EQ(whip->imgId_, 34);
    EXPECT_EQ(Material::GetImgId(17), 34);
    EXPECT_EQ(whip->colorW_, 1);
    // The six other colour flags are added up, so one expectation covers them all: a single stray
    // 1 makes the sum nonzero.
    EXPECT_EQ(whip->colorR_ + whip->colorG_ + whip->colorB_ + whip->colorY_ + whip->colorP_ +
                  whip->colorK_,
              0);
    EXPECT_EQ(whip->sauce_, Material::SAUCE_WHITE);
    EXPECT_EQ(whip->cream_, 2);
    EXPECT_EQ(whip->cost_, 1);
    EXPECT_TRUE(whip->available_);
    EXPECT_EQ(core::New<Material>(93)->tex_, 1);
    EXPECT_EQ(core::New<Material>(94)->tex_, 1);

    auto goya = core::New<Material>(106);
    EXPECT_TRUE(goya->CheckNothingColor());
    EXPECT_EQ(goya->wayou_, 0);

    auto bigDish = core::New<Material>(12);
    EXPECT_EQ(bigDish->cost_, 4);
    EXPECT_EQ(bigDish->size_, 3);

    auto tower = core::New<Material>(48);
    EXPECT_EQ(tower->caloryLimit_, 2415);
    EXPECT_EQ(tower->cost_, 0);
    // The limit starts at 2415. With level 3 and 1300 calories set by hand, the method returns
    // 2545, which is 130 more, so the result follows the piece's current fields and not just its
    // id.
    tower->lv_ = 3;
    tower->calory_ = 1300;
    EXPECT_EQ(tower->GetSucretCaloryLimit(48), 2545);
    EXPECT_EQ(core::New<Material>(3)->caloryLimit_, 15);

    // Colour names expand to several flags.
    auto konpeito = core::New<Material>(14);
    EXPECT_EQ(
        (std::array{konpeito->colorR_, konpeito->colorG_, konpeito->colorB_, konpeito->colorY_,
                    konpeito->colorP_, konpeito->colorK_, konpeito->colorW_}),
        (std::array{1, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(Material::GetImgColor(91), (std::array{1, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(Material::ColorFlags(13), (std::array<int32_t, 7>{}));

    // Food cost: a third of the price, rounded up to tens.
    const std::pair<int, int> foodCosts[] = {{0, 100}, {2, 120}, {8, 10}, {39, 1670}};
    for (auto [id, food] : foodCosts)
        EXPECT_EQ(core::New<Material>(id)->foodCost_, food) << id;
}

TEST_F(SweetsTest, PlaceholderPiecesAndOutOfRangeLookups) {
    // These ids can be constructed but have no table row. The new piece holds 0 for genre and
    // picture, while the static lookups further down answer -1 for the same ids, so the two must
    // not be mixed when testing for a missing piece.
    for (int id : {114, 120, 161}) {
        auto p = core::New<Material>(id);
        SCOPED_TRACE(id);
        EXPECT_TRUE(String::IsNullOrEmpty(p->name_));
        EXPECT_EQ(U8(p->caption_), "");
        EXPECT_EQ(p->genre_, 0);
        EXPECT_EQ(p->imgId_, 0);
        EXPECT_EQ(p->height_, 0);
        EXPECT_EQ(p->wayou_, -1);
        EXPECT_EQ(p->price_, 0);
        EXPECT_EQ(p->foodCost_, 0);
        EXPECT_EQ(p->caloryLimit_, 15);
        EXPECT_EQ(p->cost_, -1);
        EXPECT_EQ(p->sucretKind_, -1);
        EXPECT_TRUE(p->CheckNothingColor());
    }
    // Id 13 lies inside the tables but is a placeholder: its name is empty, yet it still has
    // picture 29.
    EXPECT_EQ(U8(Material::GetName(13)), "");
    EXPECT_EQ(Material::GetImgId(13), 29);
    EXPECT_EQ(U8(Material::GetName(44)), "ﾚｱﾁｰｽﾞｹｰｷ");
    EXPECT_EQ(U8(Material::GetSucretCaption(44)), "しっとりきめ細やかなｽﾎﾟﾝｼﾞｹｰｷ");
    EXPECT_EQ(U8(Material::GetSucretCaption(0)), "お菓子作りを始めよう♪");
    // Two different ids share this name, so a name cannot identify a piece.
    EXPECT_EQ(U8(Material::GetName(60)), "ﾌﾞﾙｰﾍﾞﾘｰ");
    EXPECT_EQ(U8(Material::GetName(68)), "ﾌﾞﾙｰﾍﾞﾘｰ");
    // One id below the tables and two above them. Picture, genre and style answer -1, whereas
    // cream and the colour flags answer 0, as they would for a real piece without them.
    for (int id : {-1, 114, 161}) {
        EXPECT_EQ(U8(Material::GetName(id)), "") << id;
        EXPECT_EQ(U8(Material::GetSucretCaption(id)), "") << id;
        EXPECT_EQ(Material::GetImgId(id), -1);
        EXPECT_EQ(Material::GetGenre(id), -1);
        EXPECT_EQ(Material::GetSucretWayou(id), -1);
        EXPECT_EQ(Material::GetSucretCream(id), 0);
        EXPECT_EQ(Material::GetImgColor(id), (std::array<int32_t, 7>{}));
    }
}

TEST_F(SweetsTest, ParametersDishesSetsAndHallOfFame) {
    EXPECT_EQ(Material::GetSucretParam(33), (std::array{0, 0, 0}));
    for (const auto& d : game::sweets::kDishes)
        EXPECT_EQ(Material::GetSucretParam(d.id), (std::array{0, 0, 0})) << d.id;
    EXPECT_EQ(Material::GetSucretParam(96), (std::array{500, 0, 0}));
    // An id past the tables gives three zeros, the same answer as a dish, so zeros alone do not
    // tell the two apart.
    EXPECT_EQ(Material::GetSucretParam(200), (std::array{0, 0, 0}));
    EXPECT_EQ(Material::GetCostFromDishId(0), 0);
    EXPECT_EQ(Material::GetSizeFromDishId(0), 0);
    EXPECT_EQ(Material::GetDishMakePoint(0), 0);
    EXPECT_EQ(Material::GetDishMakePoint(89), 25);
    EXPECT_EQ(Material::GetDishPrice(89), 0);
    EXPECT_EQ(Material::GetCouponIdFromMaterialId(2), 41);
    EXPECT_EQ(Material::GetCouponIdFromMaterialId(54), 62);
    // -1 marks a piece without a coupon.
    EXPECT_EQ(Material::GetCouponIdFromMaterialId(3), -1);

    // Owning a placeholder does not make it available: 13 is set as owned first and is still
    // refused. Piece 3 is asked before and after it is set, so the order of these lines matters.
    MaterialList::SetMaterialHave(13, true);
    EXPECT_FALSE(Material::GetSucretDendouAvailable(13));
    EXPECT_TRUE(Material::GetSucretDendouAvailable(1));
    EXPECT_FALSE(Material::GetSucretDendouAvailable(3));
    MaterialList::SetMaterialHave(3, true);
    EXPECT_TRUE(Material::GetSucretDendouAvailable(3));
    // Outside the ownership list: false, not a read past it.
    for (int id : {-1, 162, 4000})
        EXPECT_FALSE(Material::GetSucretDendouAvailable(id)) << id;
}

TEST_F(SweetsTest, SweetsKindAndTheWorldList) {
    // Indexed by id. Kinds run from 0 to 5 and -1 means none. The array stops at id 30, so the
    // loop must test id <= 30 before reading it; later ids are expected to have no kind.
    const int kinds[31] = {-1, 5,  5, -1, -1, 4, 2, -1, -1, -1, -1, -1, -1, 1, -1, -1,
                           -1, -1, 4, -1, 4,  2, 1, -1, -1, 0,  4,  -1, 4,  0, 3};
    for (int id = 0; id < 114; ++id)
        EXPECT_EQ(core::New<Material>(id)->sucretKind_, id <= 30 ? kinds[id] : -1) << id;

    MaterialList::Create();
    // The assertion ends the case on a wrong size, before the loop dereferences entries that may
    // not exist. The 162 entries are the 114 table ids followed by 48 ids without a row, and the
    // first index past them gives null.
    ASSERT_EQ(MaterialList::Size(), 162);
    for (int id = 0; id < 162; ++id)
        EXPECT_EQ(MaterialList::At(id)->id_, id);
    EXPECT_TRUE(MaterialList::At(162).IsNull());
}

}  // namespace
}  // namespace sweetshop::test
