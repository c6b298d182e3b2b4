// Trip customers: the draws a customer is built with, the drop draw and its
// pity counters, the carried items and the place lists.
#include "game/trip/MoveSalesCustomer.h"

#include <algorithm>

#include "game/state/AppData.h"
#include "game/trip/TripState.h"
#include "game/trip/TripTableData.h"
#include "tests/game/trip/TablesFixture.h"

namespace sweetshop::test {
namespace {

using game::state::SaveI;
using game::trip::MoveLikeSweets;
using game::trip::MoveSalesCustomer;
using game::trip::Trip;
using Drop = std::array<int32_t, 2>;

// Controls the random source in two ways: Cycle sweeps whole ranges, while Script and Play hand
// out fixed draws from draws_ and note the bound of each request in bounds_. Checking those bounds
// pins the order and number of draws, not just the results.
class CustomerTest : public TablesTest {
  protected:
    // Every draw cycles through its whole range, so a few hundred calls
    // reach both ends.
    void Cycle() {
        // The counter is unsigned, so it wraps without undefined behaviour and the remainder stays
        // within 0 to n - 1.
        Draws([this](int32_t n) { return int32_t(turn_++ % uint32_t(n)); });
    }
    // Sets both counters through the save data, the same place the drop draw reads them from.
    void Pity(int32_t rare, int32_t uncommon) {
        app_->SetSaveInt(SaveI::SAVEI_COUNT_NOT_TRESURE_RARE, rare);
        app_->SetSaveInt(SaveI::SAVEI_COUNT_NOT_TRESURE_UNCOMMON, uncommon);
    }
    // Ordered rare, then uncommon, like the expected pairs in the drop cases.
    std::array<int32_t, 2> Counters() const {
        return {Trip::GetCountNotTresureRare(), Trip::GetCountNotTresureUncommon()};
    }
    // The draws of a table row, from now on.
    void Play(const std::vector<int32_t>& draws) {
        // The empty script installs the scripted source first. Bounds noted earlier, such as those
        // of a constructor, are then dropped, and the row's draws are queued last, so the checks
        // see just the calls after Play.
        Script({});
        bounds_.clear();
        draws_.assign(draws.begin(), draws.end());
    }
    uint32_t turn_ = 0;
};

TEST_F(CustomerTest, DrawnAmountsStayInTheirRanges) {
    // The draw is a plain function pointer, so the lambdas must not capture anything; fixed extra
    // arguments are written inside them.
    struct Case {
        const char* what;
        int32_t (*draw)(int32_t id);
        int32_t id, lo, hi;
    };
    // Customer 1 has a buying base of 73, so the limit is 73 plus a draw from 0 to 36, which gives
    // 73 to 109. Customer 0 has nothing to scale and stays at 0, yet its damage is still 1.
    const Case cases[] = {
        {"limit", [](int32_t id) { return MoveSalesCustomer::GetBuyLimit(id, 7); }, 1, 73, 109},
        {"limit", [](int32_t id) { return MoveSalesCustomer::GetBuyLimit(id, 0); }, 0, 0, 0},
        {"minimum", [](int32_t id) { return MoveSalesCustomer::GetBuyMinAmount(id, 3); }, 40, 1, 2},
        {"damage", MoveSalesCustomer::GetBuyDamage, 5, 5, 6},
        {"damage", MoveSalesCustomer::GetBuyDamage, 0, 1, 1},
        {"damage", MoveSalesCustomer::GetBuyDamage, 92, 259, 316},
    };
    for (const Case& c : cases) {
        // turn_ carries on from the case before. That does no harm, because 300 calls cover the
        // largest bound here, 37, several times from any starting point.
        Cycle();
        int32_t lo = INT32_MAX, hi = INT32_MIN;
        for (int i = 0; i < 300; ++i) {
            const int32_t v = c.draw(c.id);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        EXPECT_EQ(lo, c.lo) << c.what << " of " << c.id;
        EXPECT_EQ(hi, c.hi) << c.what << " of " << c.id;
    }
    // The draws' bounds: base / 2 + 1, also for base 0; 21 for the damage.
    Play({0, 0, 0});
    MoveSalesCustomer::GetBuyLimit(1, 0);
    MoveSalesCustomer::GetBuyLimit(0, 0);
    MoveSalesCustomer::GetBuyDamage(92);
    // Integer division gives 73 / 2 + 1 = 37. Base 0 still asks for one draw with bound 1, so
    // skipping that draw would shift every later value of a script.
    EXPECT_EQ(bounds_, (std::vector<int32_t>{37, 1, 21}));
}

TEST_F(CustomerTest, GainsAnswerOneWhereTheTableHoldsNone) {
    // Ids 0 and 97 lie outside the customers 1 to 96 and share the answer 1 with customers that
    // have no kutikomi gain. Charm has no such floor: customer 0 answers 0.
    for (int32_t id : {5, 56, 81, 0, 97})
        EXPECT_EQ(MoveSalesCustomer::GetUpKutikomi(id), 1) << id;
    EXPECT_EQ(MoveSalesCustomer::GetUpKutikomi(1), 65);
    EXPECT_EQ(MoveSalesCustomer::GetUpCharm(0), 0);
    EXPECT_EQ(MoveSalesCustomer::GetUpCharm(92), 25);
}

TEST_F(CustomerTest, ConstructionDrawsLimitMinimumThenMood) {
    // The draw 36 lifts the limit from 73 to 109, the draw 1 makes the minimum 2, and 7 is kept as
    // the mood without a second request.
    Script({36, 1, 7});
    const MoveSalesCustomer c(1);
    EXPECT_EQ(bounds_, (std::vector<int32_t>{37, 2, 18}));
    EXPECT_EQ(c.id_, 1);
    EXPECT_EQ(U8(c.name_), "石油王");
    EXPECT_EQ(c.money_, 13000);
    EXPECT_EQ(c.buyLimit_, 109);
    EXPECT_EQ(c.buyMinAmount_, 2);
    EXPECT_EQ(c.type_, MoveSalesCustomer::TYPE_FAMOUS);
    // The finals, sweet_ and tex_ come from the customer's row, while the three 99s and the genre
    // complete the profile. The constructor fills in the genre, and GetLikeSweets leaves it at 0.
    MoveLikeSweets want;
    want.finalAppearance_ = want.finalTaste_ = want.finalFlavor_ = 15000;
    want.sweet_ = 3;
    want.tex_ = 6;
    want.chocolate_ = want.fruit_ = want.temperature_ = 99;
    want.sucretKind_ = 7;
    EXPECT_EQ(c.likeSweets_, want);
    // The kept profile is the table's, without the genre.
    want.sucretKind_ = 0;
    EXPECT_EQ(MoveSalesCustomer::GetLikeSweets(1), want);
}

TEST_F(CustomerTest, RareMoodsAreRerolledIntoCommonOnes) {
    struct Case {
        std::vector<int32_t> draws;
        int32_t type;
    };
    // The first draw of 18 picks a mood, a draw of 5 decides whether a rare one stays, and a draw
    // of 6 picks the replacement from 12, 3, 4, 6, 14, 9. Mood 5 needs a 4 to stay, while 12, 16
    // and 17 stay from 3 on. So {5, 3, 0} becomes 12, and {5, 4} remains 5. Mood 12 is both a rare
    // mood and a possible replacement.
    const Case cases[] = {
        {{5, 3, 0}, 12},  {{5, 4}, 5},      {{8, 0, 1}, 3}, {{13, 1, 2}, 4}, {{11, 2, 3}, 6},
        {{11, 4}, 11},    {{12, 2, 4}, 14}, {{12, 3}, 12},  {{16, 0, 5}, 9}, {{16, 3}, 16},
        {{17, 2, 0}, 12}, {{17, 3}, 17},    {{1}, 1},       {{0}, 0},
    };
    for (const Case& c : cases) {
        // Three zeros are just enough for construction, since mood 0 asks for no reroll. Play then
        // starts a new script, and InitType runs a second time on its own.
        Script({0, 0, 0});
        MoveSalesCustomer m(0);
        Play(c.draws);
        m.InitType();
        EXPECT_EQ(m.type_, c.type) << c.draws[0];
        EXPECT_TRUE(draws_.empty()) << c.draws[0];
        std::vector<int32_t> bounds = {18, 5, 6};
        // A row with fewer draws must also have asked for fewer, so the expected bounds are cut to
        // its length: {5, 4} expects {18, 5}.
        bounds.resize(c.draws.size());
        EXPECT_EQ(bounds_, bounds) << c.draws[0];
    }
}

TEST_F(CustomerTest, DropDrawsMoveThePityCounters) {
    // The drop is a pair of rarity and item id, with -1 in both places for no drop. Customer 3
    // carries 26 at rarity 1, so an uncommon drop is {1, 26}.
    struct Case {
        const char* what;
        std::vector<int32_t> draws;
        Drop drop;
        std::array<int32_t, 2> counters;  // from R 10, U 20
    };
    // Customer 3 carries 25, 26, 27; adjust 5: rare up to 105, uncommon up to 245.
    const Case cases[] = {
        {"one in three", {0}, {-1, -1}, {12, 22}},
        {"rare", {1, 105}, {2, 27}, {0, 21}},
        {"uncommon", {2, 106, 245}, {1, 26}, {11, 0}},
        {"common", {1, 4999, 246, 8}, {0, 25}, {11, 21}},
        {"none", {1, 4999, 1199, 9}, {-1, -1}, {10, 20}},
    };
    // A first draw of 0 ends the attempt and adds 2 to both counters. Otherwise rare, uncommon and
    // common are tried in turn, and the values 105/106, 245/246 and 8/9 sit on either side of each
    // limit. A drop resets its own counter and adds 1 to the other, a common one adds 1 to both,
    // and missing all three changes nothing.
    for (const Case& c : cases) {
        Script({36, 0, 1});
        MoveSalesCustomer m(3);
        // Set again for each case, because the drop draw changes the saved counters and the
        // expected values start from 10 and 20.
        Pity(10, 20);
        Play(c.draws);
        EXPECT_EQ(m.GetNowDropItem(5), c.drop) << c.what;
        EXPECT_EQ(Counters(), c.counters) << c.what;
        const std::vector<int32_t> order = {3, 5000, 1200, 10};
        EXPECT_EQ(bounds_, std::vector<int32_t>(order.begin(), order.begin() + int(c.draws.size())))
            << c.what;
    }
}

TEST_F(CustomerTest, PendantStopsDropsAndFullPityAlwaysGivesTheRareItem) {
    Script({0, 0, 0});
    MoveSalesCustomer m(92);
    Pity(10, 20);
    // Item 35 in a slot ends the draw before the random source is asked, so neither bounds_ nor
    // the counters may change.
    Equip(0, 35);
    Play({});
    EXPECT_EQ(m.GetNowDropItem(128), (Drop{-1, -1}));
    EXPECT_TRUE(bounds_.empty());
    EXPECT_EQ(Counters(), (std::array<int32_t, 2>{10, 20}));

    Equip(0, -1);
    Pity(999, 0);
    game::windows::SubFormShared::Get().travel.itemDropBoost_ = 700;
    for (int32_t d : {0, 2500, 4999}) {
        // A rare drop sets its counter back to 0, so it must be refilled before each draw. The
        // script's 1 passes the one-in-three step, and 4999 is the highest value the rare draw can
        // give.
        Pity(999, 0);
        Script({1, d});
        EXPECT_EQ(m.GetNowDropItem(0), (Drop{2, 35})) << d;
    }
    // The counters stop at 999.
    Pity(998, 999);
    // A first draw of 0 adds 2 to both counters, so 998 would become 1000 without the cap.
    Script({0});
    m.GetNowDropItem(0);
    EXPECT_EQ(Counters(), (std::array<int32_t, 2>{999, 999}));
}

TEST_F(CustomerTest, CarriedItemsAndPlaces) {
    const auto nine = MoveSalesCustomer::GetHaveItem(9);
    EXPECT_EQ(nine, (std::array<int32_t, 3>{0, 0, 0}));
    // The game's shared array turned customer 9's answer into -1s; values do not.
    EXPECT_EQ(MoveSalesCustomer::GetHaveItem(0), (std::array<int32_t, 3>{-1, -1, -1}));
    EXPECT_EQ(nine, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(MoveSalesCustomer::GetHaveItem(1), (std::array<int32_t, 3>{39, 0, 34}));

    // Turns the place's array, which is indexed by customer id, into the list of ids with a
    // nonzero entry. Place 11 lies past the last place and yields an empty list.
    const auto marked = [](int32_t place) {
        std::vector<int32_t> ids;
        const auto all = MoveSalesCustomer::GetPlaceCustomerAll(place);
        for (size_t c = 0; c < all.size(); ++c)
            if (all[c] != 0)
                ids.push_back(int32_t(c));
        return ids;
    };
    EXPECT_EQ(marked(9), (std::vector<int32_t>{1, 3, 81, 82, 83, 84, 85, 86, 87, 88}));
    EXPECT_TRUE(marked(11).empty());
    // One flag for each of the five kutikomi levels: customer 3 turns up at place 9 on the third
    // and fourth.
    EXPECT_EQ(MoveSalesCustomer::GetAppearKutikomiLevel(9, 3),
              (std::array<bool, 5>{false, false, true, true, false}));
    EXPECT_EQ(MoveSalesCustomer::GetAppearKutikomiLevel(10, 91),
              (std::array<bool, 5>{false, false, false, false, true}));
    // List order is kept: earlier entries weigh more in the customer choice.
    const auto mall3 = MoveSalesCustomer::GetPlaceList(3, 3);
    EXPECT_EQ(std::vector<int32_t>(mall3.begin(), mall3.end()),
              (std::vector<int32_t>{9, 28, 29, 30, 32, 33, 34, 35}));
}

TEST_F(CustomerTest, NamesCaptionsAndMoods) {
    EXPECT_EQ(U8(MoveSalesCustomer::GetName(91)), "ｽﾍﾟｰｽﾄｳﾞｪﾙくんX");
    EXPECT_EQ(U8(MoveSalesCustomer::GetCaption(1)), "ﾎﾟｹｯﾄから札束があふれている");
    EXPECT_EQ(U8(MoveSalesCustomer::GetCaption(86)), "見つかっちゃいましたか");
    EXPECT_EQ(U8(MoveSalesCustomer::GetCaption(96)), "地球でｹﾞｰﾑ会社に就職中");
    EXPECT_EQ(U8(MoveSalesCustomer::GetTypeName(13)), "ｶﾘｽﾏ");
    EXPECT_EQ(U8(MoveSalesCustomer::GetTypeName(17)), "厳かな");
    EXPECT_EQ(U8(MoveSalesCustomer::GetTypeName(0)), "");
    // Every customer has a profile line.
    for (int32_t id = 1; id <= 96; ++id)
        EXPECT_GT(MoveSalesCustomer::GetCaption(id).Length(), 5) << id;
}

TEST_F(CustomerTest, GeneratedTablesHoldEveryCustomerAndTheGivenRows) {
    using game::trip::tables::kCustomers;
    using game::trip::tables::kPlaceLists;
    // Has 97 entries so that a customer id is its own index; entry 0 stays unused.
    std::array<bool, 97> listed{};
    for (const auto& place : kPlaceLists)
        for (const auto& list : place) {
            EXPECT_FALSE(list.empty());
            for (int32_t c : list) {
                // Must be an ASSERT: it leaves the test before an id outside 1 to 96 could be used
                // as an index into listed.
                ASSERT_TRUE(c >= 1 && c <= 96) << c;
                listed[size_t(c)] = true;
            }
        }
    for (int32_t id = 1; id <= 96; ++id)
        EXPECT_TRUE(listed[size_t(id)]) << id;

    struct Row {
        int32_t id;
        const char* name;
        std::array<int32_t, 11> values;  // purse, genre, finals, classes, buy, damage, gains
        std::array<int32_t, 3> items;
    };
    const Row rows[] = {
        {1, "石油王", {13000, 7, 15000, 15000, 15000, 3, 6, 73, 178, 65, 22}, {39, 0, 34}},
        {45, "大学生", {4800, 2, 500, 500, 800, 6, 6, 10, 27, 5, 1}, {0, 0, 3}},
        {96, "ﾕﾆﾊﾞｰ猿", {15000, 24, 19999, 9999, 9999, 3, 6, 66, 149, 15, 18}, {0, 0, 43}},
    };
    for (const Row& r : rows) {
        const auto& c = kCustomers[size_t(r.id)];
        EXPECT_EQ(U8(game::trip::tables::Text(c.name)), r.name);
        // The fields are listed in the same order as Row::values, and the two must be changed
        // together, since all of them are plain integers and the compiler cannot notice a swap.
        EXPECT_EQ(
            (std::array<int32_t, 11>{c.money, c.genre, c.appearance, c.taste, c.flavor, c.sweet,
                                     c.tex, c.buyBase, c.damageBase, c.kutikomi, c.charm}),
            r.values)
            << r.id;
        EXPECT_EQ(c.items, r.items) << r.id;
    }
}

}  // namespace
}  // namespace sweetshop::test
