// The equipment's sums over the open slots, the drop boost, and the trip
// sweets' charm and word-of-mouth bonuses.

#include <gtest/gtest.h>

#include "game/sweets/WorldSweets.h"
#include "game/trip/MoveItem.h"
#include "tests/game/travel/TripFixture.h"

namespace sweetshop::test {
namespace {

// The expected values are added up here item by item from the item table, independently of the
// slots, and then compared with what Equip finds by walking the equipped slots.
class Equipment : public TripTest {
  protected:
    // The sums the items of `ids` give together: stamina, charm and word of
    // mouth at their owned amounts' levels, the weights and magnifications
    // as built.
    static std::array<int32_t, 4> ItemSums(const std::vector<int32_t>& ids) {
        std::array<int32_t, 4> sum{};
        // An id listed twice is added twice, which is what the row with item 20 in two slots
        // relies on.
        for (int32_t id : ids) {
            ItemValues at, base;
            game::trip::ItemValuesAt(id, Equip::GetEquipHaveAmount(id), at);
            game::trip::ItemBaseValues(id, base);
            sum[0] += at.stamina, sum[1] += at.charm, sum[2] += at.kutikomi, sum[3] += base.weight;
        }
        return sum;
    }
    // Gives the three upward magnifications first and then the three reductions, each in the order
    // stamina, charm, word of mouth. Mags() must list its getters in the same order, because the
    // two arrays are compared index by index.
    static std::array<double, 6> ItemMags(const std::vector<int32_t>& ids) {
        std::array<double, 6> sum{};
        for (int32_t id : ids) {
            ItemValues base;
            game::trip::ItemBaseValues(id, base);
            for (size_t i = 0; i < 3; ++i)
                sum[i] += base.upMag[i], sum[3 + i] += base.reduceMag[i];
        }
        return sum;
    }
    // Returns the world's own sweet, so a test's writes reach the bonus calculation directly. The
    // index is not checked; the tests use 0 to 2.
    static game::sweets::Sweets& Sweet(int32_t i) {
        return *game::sweets::WorldSweets::Get().moveSaleSweets_[size_t(i)];
    }
    static std::array<double, 6> Mags() {
        return {Equip::GetEquipStaminaUpMag(),   Equip::GetEquipCharmUpMag(),
                Equip::GetEquipKutikomiUpMag(),  Equip::GetEquipStaminaReduceMag(),
                Equip::GetEquipCharmReduceMag(), Equip::GetEquipKutikomiReduceMag()};
    }
    // The first four entries follow the order of ItemSums. The drop boost comes last because
    // ItemSums has no counterpart for it, and the rows state it as a number.
    static std::array<int32_t, 5> Sums() {
        return {Equip::GetEquipStamina(), Equip::GetEquipCharm(), Equip::GetEquipKutikomi(),
                Equip::GetEquipWeight(), Equip::GetEquipItemBoost()};
    }
};

TEST_F(Equipment, SumsOverTheOpenSlots) {
    struct Row {
        const char* name;
        int32_t level;
        std::array<int32_t, 5> slots;
        std::vector<int32_t> counted;  // the items of the open slots
        int32_t boost;
    };
    // At level 0 the first three slots count, at 12 the last two are still shut, and at 32 all
    // five count. The boosts can be split up: item 44 alone and item 20 both give 0, so the 40 in
    // the fifth row is item 15's, which leaves 200 of the 240 to item 19.
    const std::vector<Row> rows{
        {"all empty", 40, {-1, -1, -1, -1, -1}, {}, 0},
        {"three kinds", 0, {4, 5, 37, -1, -1}, {4, 5, 37}, 0},
        {"twice counts twice", 0, {20, 20, 41, -1, -1}, {20, 20, 41}, 0},
        {"shut slots count nothing", 12, {44, -1, -1, 20, 20}, {44}, 0},
        {"all five open", 32, {44, -1, -1, 20, 15}, {44, 20, 15}, 40},
        {"drop boost items 15 and 19", 0, {15, 19, -1, -1, -1}, {15, 19}, 240},
        {"an id outside the table", 0, {63, -7, 100, -1, -1}, {}, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        A().SetMoveLevel(r.level);
        Slots() = r.slots;
        const std::array<int32_t, 4> items = ItemSums(r.counted);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(Sums()[i], items[i]) << i;
        EXPECT_EQ(Sums()[4], r.boost);
        // The sums are doubles, so they are compared with a tolerance of a few units in the last
        // place and not bit by bit.
        for (size_t i = 0; i < 6; ++i)
            EXPECT_DOUBLE_EQ(Mags()[i], ItemMags(r.counted)[i]) << i;
        EXPECT_EQ(Equip::GetEquipTresure(), 0);
    }
    // The rows sum something: the items' own values are not all zero.
    EXPECT_NE(ItemSums({4, 5, 37}), (std::array<int32_t, 4>{}));
    EXPECT_NE(ItemMags({20, 41, 44}), (std::array<double, 6>{}));
}

TEST_F(Equipment, ValuesAtTheOwnedAmountAndMagnificationsWithout) {
    ItemValues one, seven;
    game::trip::ItemValuesAt(4, 1, one);
    game::trip::ItemValuesAt(4, 7, seven);
    ASSERT_NE(one.stamina, seven.stamina) << "the owned amount's level shows";
    Owned(4) = 7;
    // The same item in two slots counts at the full owned amount in both: the stamina is twice the
    // value at 7, not a value at 14. The weight does not grow with the amount, so it is just twice
    // the table's.
    Slots() = {4, 4, -1, -1, -1};
    EXPECT_EQ(Equip::GetEquipStamina(), 2 * seven.stamina);
    EXPECT_EQ(Equip::GetEquipWeight(), 2 * game::trip::MoveItem::GetWeight(4));
    EXPECT_EQ(Equip::GetEquipHaveAmount(4), 7);
    EXPECT_EQ(Equip::GetEquipHaveAmount(63), 0);
}

// The sums' fast reader of the item table gives what a built item holds.
TEST_F(Equipment, TableRowsAgreeWithBuiltItems) {
    for (int32_t id = 0; id < game::trip::MoveItem::ID_ITEM_ALL; ++id) {
        SCOPED_TRACE(id);
        const game::trip::MoveItem item(id);
        ItemValues base, built;
        game::trip::ItemBaseValues(id, base);
        // An amount of 1 must leave the weight and magnifications as in the table. Stamina is
        // compared only between the table row and the built item.
        game::trip::ItemValuesAt(id, 1, built);
        EXPECT_EQ(base.weight, game::trip::MoveItem::GetWeight(id));
        EXPECT_EQ(base.weight, built.weight);
        EXPECT_EQ(base.stamina, item.DefStamina_);
        EXPECT_EQ(base.upMag, built.upMag);
        EXPECT_EQ(base.reduceMag, built.reduceMag);
        // These two lines pin the index order of the arrays: 1 is charm and 2 is word of mouth.
        EXPECT_EQ(base.upMag[1], item.charmUpMag_);
        EXPECT_EQ(base.reduceMag[2], item.kutikomiReduceMag_);
    }
    ItemValues outside;
    // The weight starts at 5 so that the 0 afterwards proves that a bad id clears the caller's
    // struct and does not leave it untouched.
    outside.weight = 5;
    game::trip::ItemBaseValues(63, outside);
    EXPECT_EQ(outside.weight, 0);
}

TEST_F(Equipment, DropBoostCapped) {
    SubFormShared::Get().travel.itemDropBoost_ = 650;
    // 650 + 80 would be 730 and is cut to 700. The excess is not remembered: taking off 100 gives
    // 600, where an uncut sum would give 630.
    Equip::AddDropBoost(80);
    EXPECT_EQ(Equip::GetDropBoost(), 700);
    Equip::AddDropBoost(-100);
    EXPECT_EQ(Equip::GetDropBoost(), 600);
}

TEST_F(Equipment, TripSweetBonuses) {
    for (int32_t i = 0; i < 3; ++i) {
        Sweet(i).haveOrder_ = 1;
        Sweet(i).month_ela = 0;
    }
    // Ordered and new, all three: 30 before the other terms.
    EXPECT_EQ(Equip::GetBonusCharm(), 30);
    EXPECT_EQ(Equip::GetBonusKutikomi(), 30);
    // Sweet 2 loses its share by being neither new nor ordered, leaving 20 from the other two. The
    // sales of 549 and 49 add the remaining 10 between them.
    Sweet(0).totalSellAmount_ = 549;
    Sweet(1).totalSellAmount_ = 49;
    Sweet(2).month_ela = 3;
    Sweet(2).haveOrder_ = 0;
    EXPECT_EQ(Equip::GetBonusKutikomi(), 20 + 10);
    // Popularity counts only for a sweet with materials, at most 10 each.
    Sweet(0).popChild_man_ = 40;
    // Sweet 0 now has a popularity of 40 + 5 = 45 and sweet 1 has 1000, yet the charm stays at 20
    // until both have a material. Then 45 gives 1, and 1000 gives 11, cut to 10.
    Sweet(0).popElder_woman_ = 5;
    Sweet(1).popYoung_man_ = 1000;
    EXPECT_EQ(Equip::GetBonusCharm(), 20);
    Sweet(0).AddMaterial(0);
    Sweet(1).AddMaterial(0);
    EXPECT_EQ(Equip::GetBonusCharm(), 20 + 1 + 10);  // grades 1 and 11
}

}  // namespace
}  // namespace sweetshop::test
