// The plate window: its opening position, the carousel in the making
// screen's pair, the spending timeline, the placement and the refill offer.

#include <gtest/gtest.h>

#include "game/state/MakingState.h"
#include "game/state/RecordSlots.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/TripState.h"
#include "game/windows/recipe/DishChoice.h"
#include "game/windows/recipe/RecipeLists.h"
#include "tests/game/HeardSounds.h"
#include "tests/game/windows/recipe/RecipeFixture.h"

namespace sweetshop::test {
namespace {

namespace recipe = game::windows::recipe;
using game::state::MakingState;
using game::sweets::Material;
using game::trip::Trip;
using W = WindowKinds;

// The plate ids in the order the tests' list holds them, so an index here is a position in the
// window's list: 55 sits at 7 and 89 at 9, the last.
constexpr int32_t kSorted[10] = {3, 19, 90, 12, 15, 74, 91, 55, 77, 89};

// Each test starts with ten plates and 30 of 30 making points, enough for the dearest plate used
// here at 25. A test calls Plates and Remember first and opens the window afterwards, because the
// opening position comes from the list and the remembered id.
class DishWindowTest : public RecipeTest {
  protected:
    DishWindowTest() {
        Plates(10);
        Trip::SetMakePointLimit(30);
        Trip::SetMakePointNow(30);
    }
    // The first n plates of the sorted table.
    static void Plates(int n) {
        // The shared list is emptied and refilled with new materials, so a second call replaces
        // the plates and does not add to them.
        auto& list = game::sweets::WorldSweets::Get().availDish_;
        list.clear();
        for (int i = 0; i < n; ++i)
            list.push_back(core::New<Material>(kSorted[i]));
    }
    static void Remember(int32_t id) {
        Data().SetSaveInt(game::state::SAVEI_BEFORE_SELECT_DISH, id);
    }
    // The cursor plus the scroll offset gives the list index: cursor 4 and offset 3 is index 7,
    // plate 55. This holds only while the list is a leading part of kSorted, as Plates leaves it.
    static int32_t ShownId() {
        const MakingState& s = MakingState::Get();
        return kSorted[s.select_ + s.listDishNow_];
    }
    SubForm* Window() { return Open(recipe::MakeSetDishWindow(core::String(u"ダミー"))); }
    HeardSounds heard{*app_};
    RecordingPainter g;
};

TEST_F(DishWindowTest, ItOpensOnTheRememberedPlateWhereTheRightKeyReachesIt) {
    struct Case {
        int available;
        // Plate 55 is at index 7. With ten plates or with eight it is reached as 4 + 3; with six
        // it is not in the list, and the window falls back to the first plate.
        int32_t select, list;
    } cases[] = {{10, 4, 3}, {6, 0, 0}, {8, 4, 3}};
    for (const Case& c : cases) {
        Plates(c.available);
        Remember(55);
        Window();
        const MakingState& s = MakingState::Get();
        EXPECT_EQ(s.select_, c.select) << c.available;
        EXPECT_EQ(s.listDishNow_, c.list);
        // The right key from there never reads past the list.
        for (int i = 0; i < 12; ++i) {
            // Twelve presses are more than the longest list holds, so each case runs over the end
            // at least once and comes round again. The state is held by reference, so the checks
            // see every step.
            Step({Canvas::KEY_RIGHT});
            ASSERT_LT(s.select_ + s.listDishNow_, c.available);
            ASSERT_LE(s.select_, 4);
        }
        manager->RemoveAllForms();
        Frame();
    }
}

TEST_F(DishWindowTest, TheCarouselWrapsBothWays) {
    // The right key moves the cursor up to 4 and from there the offset; the left key moves the
    // cursor down to 0 and then the offset. Ten plates therefore end at {4, 5}, index 9, and three
    // plates at {2, 0}. One plate wraps onto itself.
    struct Case {
        int count;
        recipe::DishPair from;
        bool right;
        recipe::DishPair to;
    } cases[] = {
        {10, {4, 5}, true, {0, 0}}, {10, {0, 0}, false, {4, 5}}, {10, {3, 0}, true, {4, 0}},
        {10, {4, 2}, true, {4, 3}}, {10, {0, 3}, false, {0, 2}}, {3, {2, 0}, true, {0, 0}},
        {3, {0, 0}, false, {2, 0}}, {1, {0, 0}, true, {0, 0}},   {1, {0, 0}, false, {0, 0}},
    };
    for (const Case& c : cases) {
        const recipe::DishPair p =
            c.right ? recipe::DishRight(c.from, c.count) : recipe::DishLeft(c.from, c.count);
        EXPECT_EQ(p.select, c.to.select) << c.count << " " << c.from.select << "," << c.from.list;
        EXPECT_EQ(p.list, c.to.list);
    }
}

TEST_F(DishWindowTest, OnePlateHasNoNumberingNorArrows) {
    Plates(1);
    SubForm* w = Window();
    g.calls.clear();
    recipe::DrawSetDish(*w, g);
    EXPECT_TRUE(Texts(g, "お皿を選びましょう "));
    EXPECT_FALSE(Texts(g, "1/1"));
    EXPECT_FALSE(Has(Sprites(g), 'c', 16));
    // The same window is drawn again after the list has grown, so the numbering has to follow the
    // list at drawing time and not the count at opening.
    Plates(2);
    g.calls.clear();
    recipe::DrawSetDish(*w, g);
    EXPECT_TRUE(Texts(g, "1/2"));
}

TEST_F(DishWindowTest, TheSpendingTakesItsUpdatesThenPlacesThePlate) {
    struct Case {
        int32_t id, points, updates;
        // The counter starts at the number of updates and runs down. Three points go at 14, 11 and
        // 8, three updates apart; ten points go from 25 down to 7, two apart. For plate 89 the
        // list is left empty, and only the first spending and the number of spendings are checked.
        std::vector<int32_t> spentAt;  // values of v
        bool large;
    } cases[] = {
        {3, 3, 14, {14, 11, 8}, false},
        {15, 10, 25, {25, 23, 21, 19, 17, 15, 13, 11, 9, 7}, false},
        {89, 25, 30, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The result is dropped on purpose: sounds from before this case must not enter the count
        // taken after the placement.
        heard.Plays();
        saves.clear();
        Plates(10);  // the placement rebuilds the lists for the plate's size
        Remember(c.id);
        Trip::SetMakePointNow(30);
        SubForm* w = Window();
        ASSERT_EQ(ShownId(), c.id);
        Decide();
        // A reference to the live counter, so the loop can read its value just before each update
        // changes it.
        int32_t& v = Shared().recipe.reduceMakePointFrame_;
        ASSERT_EQ(v, c.updates);
        std::vector<int32_t> spent;
        int n = 0;
        // The longest case takes 30 updates, so the bound of 40 ends the loop if the window should
        // never close.
        while (w->CheckUsable() && n < 40) {
            const int32_t before = Trip::GetMakePointNow(), at = v;
            Step(n == 0 ? std::initializer_list<int32_t>{Canvas::KEY_LEFT}
                        : std::initializer_list<int32_t>{});  // ignored while spending
            if (Trip::GetMakePointNow() < before)
                spent.push_back(at);
            ++n;
        }
        EXPECT_EQ(n, c.updates);
        EXPECT_EQ(Trip::GetMakePointNow(), 30 - c.points);
        if (!c.spentAt.empty())
            EXPECT_EQ(spent, c.spentAt);
        else
            EXPECT_EQ(spent.front(), 30);
        // As many falls as points, together with the total checked above, means that each fall
        // took exactly one point.
        EXPECT_EQ(spent.size(), size_t(c.points));
        const MakingState& s = MakingState::Get();
        EXPECT_EQ(s.selectCategory_, 1);
        EXPECT_EQ(s.nowTurn_, 1);
        EXPECT_EQ(s.costMax_, Material(c.id).cost_);
        // The left key pressed during the first update did not change the choice: the placed plate
        // is the one decided on.
        EXPECT_EQ(Shared().manage.nowSelectThisId_, c.id);
        const std::vector<int32_t> played = heard.Plays();
        // Sound 2 is heard once for the large plate and not at all for the others.
        EXPECT_EQ(std::count(played.begin(), played.end(), 2), c.large ? 1 : 0);
        EXPECT_EQ(saves, (std::vector<std::string>{"save"}));
        EXPECT_TRUE(WorldState::Get().GetFlag(game::state::Flag::FLAG_MAKING_SUSPEND));
        manager->RemoveAllForms();
        Frame();
    }
}

TEST_F(DishWindowTest, TheKitRaisesTheBudgetAndAFailedSaveStillClosesOnce) {
    Data().SetSaveInt(game::state::SAVEI_FLAG_DISH_EXPAND, 1);
    Remember(3);
    // The full store makes the save at the placement fail.
    store_->full = true;
    SubForm* w = Window();
    Decide();
    // Plate 3 costs three points and takes fourteen updates, so the window closes on the last of
    // these.
    for (int i = 0; i < 14; ++i)
        Step();
    EXPECT_FALSE(w->CheckUsable());
    EXPECT_EQ(MakingState::Get().costMax_, 4);
    EXPECT_EQ(Trip::GetMakePointNow(), 27);  // spent once only
    EXPECT_EQ(TopKind(), W::TYPE_DIALOG);    // the save's failure told
}

TEST_F(DishWindowTest, TheRefillOfferAnsweredNoOrYesWithAndWithoutTickets) {
    Remember(89);  // 25 points
    struct Case {
        bool yes;
        int32_t tickets;
        // A refill needs both a yes and a ticket. A yes without tickets ends like a no, back in
        // the plate window.
        bool refilled;
    } cases[] = {{false, 5, false}, {true, 0, false}, {true, 5, true}};
    for (const Case& c : cases) {
        Trip::SetMakePointNow(4);
        // Taking away the whole balance before adding makes the ticket count exact, whatever the
        // case before left behind.
        Data().SubPlatinumMedal(Data().GetPlatinumMedal(), 0);
        Data().AddPlatinumMedal(c.tickets, 0);
        SubForm* w = Window();
        Decide();
        ASSERT_EQ(TopKind(), W::TYPE_DIALOG);
        EXPECT_EQ(TopText(),
                  "<co=ff0000>創作ﾎﾟｲﾝﾄが足りません。</co><br>ﾌﾟﾚﾐｱﾁｹｯﾄ1枚で全回復します");
        // The dialog opens with yes chosen, so only a no needs the right key first.
        if (!c.yes)
            Step({Canvas::KEY_RIGHT});
        Decide();
        // One more frame lets the plate window take up the answer of the dialog that has closed
        // above it.
        Step();
        EXPECT_EQ(Data().GetPlatinumMedal(), c.refilled ? c.tickets - 1 : c.tickets) << c.yes;
        EXPECT_EQ(TopKind(), c.refilled ? W::TYPE_SPECIAL_MINI_MAKE_HEAL : W::TYPE_SET_DISH);
        // None of the three answers starts the spending, not even the refill: the plate has to be
        // decided on again.
        EXPECT_EQ(Shared().recipe.reduceMakePointFrame_, 0);
        EXPECT_FALSE(Shared().core.nowHealMakePointDialog_);
        (void)w;
        manager->RemoveAllForms();
        Frame();
    }
}

}  // namespace
}  // namespace sweetshop::test
