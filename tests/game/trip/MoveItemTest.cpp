// Trip items: levels from the owned count and the values they scale, the
// table's rows, and the equipment slot an item is put into.
#include "game/trip/MoveItem.h"

#include "game/data/TalkString.h"
#include "game/trip/TripTableData.h"
#include "tests/game/trip/TablesFixture.h"

namespace sweetshop::test {
namespace {

using game::trip::MoveItem;
using Values = std::array<int32_t, 3>;

// Gathers the item checks that share one helper. The tests run on the base fixture's fresh world,
// so equipment slots start out at -1 for a test that writes them.
class ItemTest : public TablesTest {
  protected:
    // Sets the owned count before Update because Update is what turns the count into scaled
    // values; assigning amount_ alone leaves the base values. The answer is ordered stamina,
    // charm, kutikomi.
    static Values Levelled(int32_t id, int32_t owned) {
        MoveItem item(id);
        item.amount_ = owned;
        item.Update();
        return {item.stamina_, item.charm_, item.kutikomi_};
    }
};

TEST_F(ItemTest, OwnedCountGivesTheLevel) {
    // The pairs sit on both sides of a step: 17 owned is still level 9, while 18 is 10. A negative
    // count answers level 1 as 0 does, and 99 reaches level 25, which 5000 does not exceed.
    const std::pair<int32_t, int32_t> cases[] = {{-5, 1},  {0, 1},   {1, 1},    {2, 2},
                                                 {17, 9},  {18, 10}, {19, 10},  {20, 11},
                                                 {98, 24}, {99, 25}, {5000, 25}};
    for (auto [owned, level] : cases)
        EXPECT_EQ(MoveItem::CulcItemLvFromHave(owned), level) << owned;
}

TEST_F(ItemTest, LevelScalesValuesInDoublePrecision) {
    struct Case {
        int32_t id, owned;
        Values want;
    };
    // Positive bases are multiplied: item 35 at 18 owned doubles from 500 to 1000. Negative ones
    // shrink at half that pace: item 40 at 2 owned gives -250 + trunc(0.1 x 250 x 0.5) = -238. The
    // product is truncated in double, so 2.3 x 100 falls just below 230 and becomes 229. Float or
    // exact arithmetic would shift these results by one.
    const Case cases[] = {
        {4, 0, {100, 0, 0}},          {4, 1, {100, 0, 0}},
        {4, 2, {110, 0, 0}},          {35, 18, {1000, 1000, 1000}},
        {35, 99, {1500, 1500, 1500}}, {24, 18, {-50, -25, -25}},
        {24, 99, {0, 0, 0}},          {40, 2, {-238, -95, -95}},
        {4, 38, {229, 0, 0}},    // 2.3 x 100 in double
        {4, 20, {204, 0, 0}},    // 2.05 x 100
        {20, 4, {-10, -5, -5}},  // -10 + trunc(0.2 x 10 x 0.5) in double (exact: -9)
    };
    for (const Case& c : cases)
        EXPECT_EQ(Levelled(c.id, c.owned), c.want) << c.id << " owning " << c.owned;
    // Until Update the base values stand.
    MoveItem item(4);
    item.amount_ = 99;
    EXPECT_EQ(item.stamina_, 100);
    EXPECT_EQ(item.DefStamina_, 100);
}

TEST_F(ItemTest, ProgressTowardTheNextLevel) {
    MoveItem item(0);
    // The second number is the distance to the next step, so 5 owned with 1 needed puts that step
    // at 6. Owning 0 or 1 both aim at 2. At 99 no level follows, the target becomes 999999999 and
    // the percentage stays 0.
    const std::array<int32_t, 3> cases[] = {// owned, more needed, percent
                                            {25, 2, 9},
                                            {99, 999999999 - 99, 0},
                                            {5, 1, 33},
                                            {1, 1, 0},
                                            {0, 2, 0}};
    for (const auto& c : cases) {
        item.amount_ = c[0];
        EXPECT_EQ(item.CheckNextLevelAmount(), c[1]) << c[0];
        EXPECT_EQ(item.GetNextLevelExpPercent(), c[2]) << c[0];
    }
}

TEST_F(ItemTest, RewardRarities) {
    // The pairs fit n / 3 + 1 held between 1 and 5: 3 gives 2, 12 gives 5 and 300 stays at 5. For
    // -5 the formula would fall to 0, so the lower bound matters too.
    const std::pair<int32_t, int32_t> medals[] = {{0, 1},  {1, 1},   {2, 1},  {3, 2},
                                                  {12, 5}, {300, 5}, {-2, 1}, {-5, 1}};
    for (auto [n, rare] : medals)
        EXPECT_EQ(MoveItem::GetMedalRewardRare(n), rare) << n;
    EXPECT_EQ(MoveItem::GetEventRewardRare(17), 1);
    // A weight can be negative, so code that adds weights up must not take them as unsigned or
    // clamp them at 0.
    EXPECT_EQ(MoveItem::GetWeight(40), -16);
    EXPECT_EQ(MoveItem::GetWeight(0), 1);
    EXPECT_EQ(MoveItem::GetRare(35), 7);
    EXPECT_EQ(MoveItem::GetRare(36), 7);
}

TEST_F(ItemTest, RowsAsTheTableGivesThem) {
    // Base values and increases have one entry for each of stamina, charm and kutikomi, but reduce
    // is a single number that must hold for all three.
    struct Row {
        int32_t id;
        const char* name;
        int32_t weight, rare;
        Values base;
        std::array<double, 3> up;
        double reduce;
        const char* caption;
    };
    const Row rows[] = {
        {0, "ｷｬﾝﾃﾞｨｰ", 1, 1, {10, 0, 0}, {0, 0, 0}, 0, "出発時の<co=0066cc>体力</co>が少し増える"},
        {24, "超指導全書", 10, 5, {-100, -50, -50}, {0.5, 0.5, 0.5}, 0, "全ﾊﾟﾗﾒｰﾀの増加値 +50%"},
        {35, "ﾒﾚ子ﾍﾟﾝﾀﾞﾝﾄ", 12, 7, {500, 500, 500}, {0, 0, 0}, 0, "宝箱がもらえなくなるが…!?"},
        {40, "超巨大荷台", -16, 5, {-250, -100, -100}, {0, 0, 0}, 0, "持ち帰れる宝箱が超増える"},
        {43, "ﾕﾆﾊﾞｰｻﾙﾊﾞｯﾁ", 12, 5, {70, 20, 20}, {0, 0, 0}, 0.25, "全ﾊﾟﾗﾒｰﾀ増加・減少値 -25%"},
        {44, "牛乳", 2, 2, {5, 0, 0}, {0.2, 0, 0}, 0, "<co=0066cc>体力</co>増加ｲﾍﾞﾝﾄの効果が +20%"},
        // The colour tag stays open, as the game shows it.
        {25, "ﾚｱﾒﾀﾙの粉", 2, 3, {10, 10, 10}, {0, 0, 0}, 0, "客層変化の際に<co=0066cc>体力小回復"},
    };
    for (const Row& r : rows) {
        // Built without Update, so the row's own numbers are compared and no level has scaled
        // them.
        const MoveItem item(r.id);
        EXPECT_EQ(U8(item.name_), r.name) << r.id;
        EXPECT_EQ(U8(MoveItem::GetCaption(r.id)), r.caption) << r.id;
        EXPECT_EQ(MoveItem::GetWeight(r.id), r.weight) << r.id;
        EXPECT_EQ(MoveItem::GetRare(r.id), r.rare) << r.id;
        EXPECT_EQ((Values{item.DefStamina_, item.DefCharm_, item.DefKutikomi_}), r.base) << r.id;
        EXPECT_EQ(
            (std::array<double, 3>{item.staminaUpMag_, item.charmUpMag_, item.kutikomiUpMag_}),
            r.up)
            << r.id;
        EXPECT_EQ((std::array<double, 3>{item.staminaReduceMag_, item.charmReduceMag_,
                                         item.kutikomiReduceMag_}),
                  (std::array<double, 3>{r.reduce, r.reduce, r.reduce}))
            << r.id;
    }
}

TEST_F(ItemTest, CookieGainsATrailingBlankOutsideJapanese) {
    // The kept texts are rebuilt after each language change, and once at the start so that texts
    // left by an earlier test cannot decide the result. The last rebuild puts the Japanese texts
    // back for the tests that follow.
    game::data::TalkString::RebuildStaticsForTest();
    EXPECT_EQ(U8(MoveItem::GetName(1)), "ｸｯｷｰ");
    English();
    game::data::TalkString::RebuildStaticsForTest();
    EXPECT_EQ(U8(MoveItem::GetName(1)), "ｸｯｷｰ ");
    EXPECT_EQ(U8(MoveItem::GetName(0)), "ｷｬﾝﾃﾞｨｰ");
    SetEnglish(false);
    game::data::TalkString::RebuildStaticsForTest();
}

TEST_F(ItemTest, EquipTargetSlotWritesTheSavedSlot) {
    // Slots run from 0 to 4. The calls with 5 and -1 must leave the array alone, so item 9 appears
    // nowhere in it and the untouched slots keep -1.
    MoveItem(31).EquipTargetSlot(4);
    MoveItem(7).EquipTargetSlot(0);
    MoveItem(9).EquipTargetSlot(5);
    MoveItem(9).EquipTargetSlot(-1);
    EXPECT_EQ(game::save::HeldWorld::Get().equipItemNow_,
              (std::array<int32_t, 5>{7, -1, -1, -1, 31}));
}

TEST_F(ItemTest, FrameCounterWraps) {
    MoveItem item(3);
    item.Update();
    EXPECT_EQ(item.frame_, 1);
    // The counter goes back to 0 instead of reaching 2147483647, so a later increment can never
    // overflow the signed value.
    item.frame_ = 2147483646;
    item.Update();
    EXPECT_EQ(item.frame_, 0);
}

}  // namespace
}  // namespace sweetshop::test
