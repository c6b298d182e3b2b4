// Availability of materials from owned set items and opened materials, the
// four making lists, the plate order, the grouped owned list and the sorts.
#include "game/making/MaterialLists.h"

#include <algorithm>

#include "game/data/ShopObjects.h"
#include "game/making/OwnedItems.h"
#include "tests/game/making/MakingFixture.h"

namespace sweetshop::test {
namespace {

using game::sweets::Material;
namespace mk = game::making;

// Checks which materials count as available and how the making lists group, filter and order them.
// The cases set flags in the world's availList_ or add owned set items, run a rebuild or sort from
// game::making, and compare the resulting ids. Raising a flag changes no list by itself, so the
// rebuild has to follow it. The lists refer to shared master pieces, so a case that edits a piece
// edits what later calls read.
class MaterialListsTest : public MakingTest {
  protected:
    static void Open(std::initializer_list<int32_t> ids) {
        for (int32_t id : ids)
            W().availList_[size_t(id)] = true;
    }
    // The first master id of a genre and size.
    static int32_t FirstOf(int32_t genre, int32_t size) {
        // Ids are tried in ascending order, so the lowest match wins. With no match the result is
        // -1, which a caller must rule out before passing it to Open, where the cast to size_t
        // would turn it into a huge index.
        for (int32_t id = 0; id < Material::MATERIAL_MASTER; ++id)
            if (Material::GetGenre(id) == genre && Material::GetSize(id) == size)
                return id;
        return -1;
    }
};

TEST_F(MaterialListsTest, BasesFollowTheirSetItems) {
    // The opened flags and the items are put in place first; the used items are taken away between
    // two availability checks. The field bases is what must be left after the second check.
    struct Case {
        const char* name;
        std::vector<int32_t> opened, items, used;
        std::vector<int32_t> bases;
    };
    // Items 42 and 43 are the sets of bases 1 and 21. With 42 owned twice and used once, one set
    // remains and base 1 stays; owned once and used once, base 1 shuts again. Base 0 is expected
    // in each row.
    const std::vector<Case> cases = {
        {"nothing owned", {}, {}, {}, {0}},
        {"base 2 opened", {2}, {}, {}, {0, 2}},
        {"an opened base needs its set", {1, 21}, {}, {}, {0}},
        {"a set opens its base", {}, {42, 43}, {}, {0, 1, 21}},
        {"two sets, one used", {}, {42, 42}, {42}, {0, 1}},
        {"the last set used up", {}, {42}, {42}, {0}},
        // Bases with no set item stay shut even with item 0 counted.
        {"no-set bases", {13, 18}, {}, {}, {0}},
    };
    for (const Case& c : cases) {
        W().availList_.fill(false);
        Held().haveItem_.clear();
        // The list was emptied directly and not through SubHaveItem, so the counts kept beside it
        // have to be told.
        Held().ItemsChanged();
        for (int32_t id : c.opened)
            W().availList_[size_t(id)] = true;
        for (int32_t id : c.items)
            mk::AddHaveItem(id);
        // This first check opens the bases of the owned sets. Without it the used-up case would
        // not show that the second check also closes a base that was open.
        mk::CheckAvailableSucret();
        for (int32_t id : c.used)
            mk::SubHaveItem(id);
        mk::CheckAvailableSucret();
        EXPECT_EQ(Ids(S().availMain_), c.bases) << c.name;
        EXPECT_TRUE(mk::CheckMaterialHave(0)) << c.name;
    }
}

TEST_F(MaterialListsTest, ListsHoldTheMasterPiecesThemselves) {
    Open({3, 8, 4});
    mk::CheckAvailableSucret();
    ASSERT_EQ(Ids(S().availDeco_), (std::vector<int32_t>{8}));
    EXPECT_EQ(Ids(S().availSauce_), (std::vector<int32_t>{4}));
    EXPECT_EQ(Ids(S().availDish_), (std::vector<int32_t>{3}));
    // The writes go through the list's element and are read back through MaterialList::At, which
    // proves that the list shares the piece and holds no copy.
    S().availDeco_[0]->SetUsed(true);
    S().availDeco_[0]->lv_ = 7;
    EXPECT_TRUE(game::sweets::MaterialList::At(8)->used_);
    EXPECT_EQ(game::sweets::MaterialList::At(8)->lv_, 7);
    mk::CheckAvailableSucretList();
    // Plates lead the owned list, so plate 3 is at index 0. Comparing pointers checks identity,
    // not equal contents.
    EXPECT_EQ(S().materialList_[0].get(), game::sweets::MaterialList::At(3).get());
}

TEST_F(MaterialListsTest, PlateSizeKeepsLargeSyrupsAndPlatesForLargePlates) {
    // The master has no large syrup: one piece is made large in this world.
    const int32_t syrup = 4;
    game::sweets::MaterialList::At(syrup)->size_ = Material::SIZE_LARGE;
    const int32_t plate = FirstOf(Material::GENRE_DISH, Material::SIZE_LARGE);
    const int32_t topping = FirstOf(Material::GENRE_DECO, Material::SIZE_LARGE);
    const int32_t base = FirstOf(Material::GENRE_MAIN, Material::SIZE_LARGE);
    const int32_t smallSyrup = FirstOf(Material::GENRE_SAUCE, Material::SIZE_SMALL);  // 68
    // A missing piece gives -1, so the case stops here before Open uses the ids as indexes.
    ASSERT_TRUE(syrup >= 0 && plate >= 0 && topping >= 0 && base >= 0 && smallSyrup >= 0);
    Open({syrup, plate, topping, base, smallSyrup});
    auto has = [](const mk::PieceList& list, int32_t id) {
        return std::any_of(list.begin(), list.end(), [id](const auto& m) { return m->id_ == id; });
    };
    for (int32_t size : {1, 2, 3}) {
        // Sizes 1 and 2 must drop the large syrup and the large plate, and size 3 must bring them
        // back, so the lists are rebuilt from the flags and not narrowed further on each call.
        mk::CheckAvailableSucret_Dish(size);
        const bool large = size == 3;
        EXPECT_EQ(has(S().availSauce_, syrup), large) << size;
        EXPECT_EQ(has(S().availDish_, plate), large) << size;
        // Large toppings and bases stay for all three plate sizes, as does a small syrup: the
        // plate's size filters just the large syrups and large plates.
        EXPECT_TRUE(has(S().availDeco_, topping)) << size;
        EXPECT_TRUE(has(S().availMain_, base)) << size;
        EXPECT_TRUE(has(S().availSauce_, smallSyrup)) << size;
    }
}

TEST_F(MaterialListsTest, PlatesSortByCreationPointsKeepingIdOrder) {
    Open({90, 12, 19, 3});
    mk::SortSucretAll();
    // By id 12 would come before 90, so this order can only come from the sort key. SortSucretAll
    // is the sole call after Open, so it must also bring the opened plates into the list.
    EXPECT_EQ(Ids(S().availDish_), (std::vector<int32_t>{3, 19, 90, 12}));
}

TEST_F(MaterialListsTest, OwnedListGroupsPlatesBasesToppingsSyrups) {
    Open({4, 8, 3, 0, 2, 91, 9, 7});
    mk::CheckAvailableSucretList();
    // Inside each group the ids ascend: plates 3 and 91, bases 0 and 2, toppings 8 and 9, syrups 4
    // and 7. The order in which they were opened plays no part.
    EXPECT_EQ(Ids(S().materialList_), (std::vector<int32_t>{3, 91, 0, 2, 8, 9, 4, 7}));
    mk::CheckAvailableSucretListWithoutDish();
    EXPECT_EQ(Ids(S().materialList_), (std::vector<int32_t>{0, 2, 8, 9, 4, 7}));
    // The amount is 8 although materialList_ was just rebuilt with six pieces, so it does not
    // depend on what that list last held.
    EXPECT_EQ(mk::GetHaveMaterialAmount(), 8);
    EXPECT_EQ(mk::GetHaveMaterialWithoutDishAmount(), 6);
}

TEST_F(MaterialListsTest, AddAvailMaterialMarksItNew) {
    mk::AddAvailMaterial(40);
    EXPECT_TRUE(W().availList_[40]);
    EXPECT_TRUE(W().newList_[40]);
    EXPECT_TRUE(W().newTempFlagMaterial_[40]);
    mk::AllMaterialNewToFalse();
    // The lasting mark in newList_ survives AllMaterialNewToFalse.
    EXPECT_TRUE(W().newList_[40]);
    // An id beyond the flags throws and is not written past their end.
    EXPECT_THROW(mk::AddAvailMaterial(162), std::out_of_range);
}

TEST_F(MaterialListsTest, SortMaterialReordersOnlyTheTurnLists) {
    // SortMaterial works in place, so the list is refilled before each sort to start from the same
    // order.
    auto fill = [] {
        S().availDecoTurn_.clear();
        for (int32_t id : {8, 9, 10, 11, 14, 16})
            S().availDecoTurn_.push_back(game::sweets::MaterialList::At(id));
    };
    struct Key {
        int32_t sortId;
        int32_t (*key)(const Material&);
        bool descending;
    };
    // Sort ids 2 and 3 use the same field in opposite directions.
    const Key keys[] = {
        {0, [](const Material& m) { return m.calory_; }, false},
        {1, [](const Material& m) { return m.price_; }, false},
        {2, [](const Material& m) { return m.wayou_; }, true},
        {3, [](const Material& m) { return m.wayou_; }, false},
        {4, [](const Material& m) { return m.temperature_; }, true},
    };
    for (const Key& k : keys) {
        fill();
        auto expected = S().availDecoTurn_;
        // Descending order swaps the operands and does not reverse the result, so pieces with
        // equal keys keep the order in which fill put them. An unstable sort in SortMaterial could
        // fail here on ties.
        std::stable_sort(expected.begin(), expected.end(), [&](const auto& a, const auto& b) {
            return k.descending ? k.key(*b) < k.key(*a) : k.key(*a) < k.key(*b);
        });
        mk::SortMaterial(k.sortId);
        EXPECT_EQ(Ids(S().availDecoTurn_), Ids(expected)) << k.sortId;
    }
    fill();
    const auto before = Ids(S().availDecoTurn_);
    // An id with no sort key must leave the order as it was.
    mk::SortMaterial(5);
    EXPECT_EQ(Ids(S().availDecoTurn_), before);
    // The making lists are not touched.
    Open({9, 8});
    mk::CheckAvailableSucret();
    mk::SortMaterial(0);
    EXPECT_EQ(Ids(S().availDeco_), (std::vector<int32_t>{8, 9}));
}

TEST_F(MaterialListsTest, FoodCostSumsShelvesInUse) {
    auto& shelves = game::data::ShopObjects::Get().shelf_;
    // The shelves belong to a shared object, so all are shut first and the sum does not depend on
    // what was open before.
    for (auto& s : shelves)
        s.available_ = false;
    shelves[0].available_ = shelves[3].available_ = true;
    shelves[0].goods_.foodCost_ = 80;
    shelves[3].goods_.foodCost_ = 45;
    // Shelf 1 has a cost but is not in use, so it is left out: 80 + 45 = 125.
    shelves[1].goods_.foodCost_ = 1000;
    EXPECT_EQ(mk::GetAllFoodCost(), 125);
}

}  // namespace
}  // namespace sweetshop::test
