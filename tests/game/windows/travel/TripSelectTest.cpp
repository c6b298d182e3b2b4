// The place, time and plan windows over the order screen, and the place's
// customer pages.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/trip/MoveSalesCustomer.h"
#include "game/trip/MoveSellOccurence.h"
#include "tests/game/windows/travel/TripPlanFixture.h"

namespace sweetshop::test {
namespace {

using game::trip::MoveSalesCustomer;
using game::trip::MoveSellOccurence;
using W = game::windows::WindowKinds;

// Checks the windows for choosing a trip's place, time and plan, and the customer pages of a
// place. The first tests feed numbers to the functions for entries, grid moves and end times; the
// next ones open a window from the order screen, move or touch a choice and decide. A valid
// decision writes HeldWorld and returns to the order screen, while a locked one leaves the window
// open and the plan unchanged. The customer tests call SetNowAppearCustomer and
// DrawAppearCustomerInfo directly, using the discovery records in WorldState and a
// RecordingPainter to see what is hidden.
TEST(TripSelectRules, PlaceEntriesPlanGridAndEndTime) {
    // Up to nine places the next one is previewed; the last one never is.
    for (const auto& [unlocked, last] : {std::pair{1, 1}, {9, 9}, {10, 9}, {11, 10}})
        EXPECT_EQ(game::windows::travel::PlaceLastEntry(unlocked), last) << unlocked;
    struct Key {
        int32_t plan, key, after;
    };
    // Eight plans stand in two columns. LEFT and RIGHT both switch column within a row, so 4 and 5
    // swap; UP and DOWN move by 2 and wrap, so 0 goes up to 6 and 7 goes down to 1.
    for (const Key& k :
         {Key{1, Canvas::KEY_RIGHT, 0}, Key{0, Canvas::KEY_DOWN, 2}, Key{0, Canvas::KEY_UP, 6},
          Key{7, Canvas::KEY_DOWN, 1}, Key{4, Canvas::KEY_LEFT, 5}, Key{5, Canvas::KEY_LEFT, 4},
          Key{6, Canvas::KEY_RIGHT, 7}, Key{3, Canvas::KEY_UP, 1}})
        EXPECT_EQ(game::windows::travel::PlanAfterKey(k.plan, k.key), k.after)
            << k.plan << " " << k.key;
    // The arguments are hour, minute, length, then today's month and day and tomorrow's. 23:50
    // plus 30 minutes passes midnight, so the result is 0:20 on tomorrow's date.
    const auto end = game::windows::travel::PlanEndTime(23, 50, 30, 12, 31, 1, 1);
    EXPECT_EQ(end.hour, 0);
    EXPECT_EQ(end.minute, 20);
    EXPECT_EQ(end.month, 1);
    EXPECT_EQ(end.day, 1);
    // 9:05 plus 60 minutes stays within the day, so today's date is kept and tomorrow's is
    // ignored.
    const auto same = game::windows::travel::PlanEndTime(9, 5, 60, 4, 2, 4, 3);
    EXPECT_EQ(same.hour, 10);
    EXPECT_EQ(same.day, 2);
}

TEST_F(TripPlanTest, ClockTextsPadTheHourWithASpaceAndTheMinuteWithZero) {
    const auto end = game::windows::travel::PlanEndTime(23, 50, 30, 12, 31, 1, 1);
    // The markers stand for month, day, hour and minute. Hour 0 is padded to two characters, which
    // is why two spaces come before 0:20.
    EXPECT_EQ(game::windows::travel::ClockText(u"終了予定 <0>月<1>日 <2>:<3>", end).ToUtf8(),
              "終了予定 1月1日  0:20");
    EXPECT_EQ(game::windows::travel::ClockText(
                  u"<2>:<3>", game::windows::travel::PlanEndTime(8, 3, 0, 1, 1, 1, 2))
                  .ToUtf8(),
              " 8:03");
}

TEST_F(TripPlanTest, PlaceWindowAtTripLevelOneWithItsPreview) {
    Box(3);
    OpenOrder();
    Decide();
    Step();
    ASSERT_EQ(TopKind(), W::TYPE_SELECT_PLACE);
    auto& t = Shared().travel;
    // One place is unlocked, so the entries are place 0 and the preview of place 1, and RIGHT
    // wraps between them.
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(t.thisPlaceIdSelect_, 1);  // the preview
    Decide();
    Step();
    EXPECT_EQ(TopKind(), W::TYPE_SELECT_PLACE);  // cannot be chosen
    EXPECT_EQ(Plan().thisPlaceId_, 0);
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(t.thisPlaceIdSelect_, 0);
    // Paging to a customer gates the decision until the details come back.
    Step({Canvas::KEY_DOWN});
    // Page 0 holds the details and the customers start at page 1.
    ASSERT_EQ(Shared().core.scrollPageNow_, 1);
    Decide();
    Step();
    EXPECT_EQ(TopKind(), W::TYPE_SELECT_PLACE);
    // LEFT wraps from place 0 to the preview, and the change of place returns both the page and
    // the scroll position to 0.
    Step({Canvas::KEY_LEFT});  // another place: the details again
    EXPECT_EQ(Shared().core.scrollPageNow_, 0);
    EXPECT_EQ(Top()->scrollValue_, 0);
    Step({Canvas::KEY_RIGHT});
    Decide();
    Steps(3);
    // Place 0 was the plan from the start, so it is the closed window that shows the decision was
    // accepted.
    EXPECT_EQ(TopKind(), W::TYPE_MOVEORDER_SELECT);
    EXPECT_EQ(Plan().thisPlaceId_, 0);
}

TEST_F(TripPlanTest, PlaceChosenAmongTheUnlockedOnes) {
    Box(3);
    Data().SetMoveLevel(8);  // level 9: places 0 to 3
    OpenOrder();
    Decide();
    Step();
    // Three steps reach place 3, the last unlocked one; a fourth would reach the preview of place
    // 4.
    for (int i = 0; i < 3; ++i)
        Step({Canvas::KEY_RIGHT});
    Decide();
    Steps(3);
    EXPECT_EQ(Plan().thisPlaceId_, 3);
}

TEST_F(TripPlanTest, ALockedTimeRefusesEvenTwoTaps) {
    Box(3);
    OpenOrder();
    Step({Canvas::KEY_DOWN});
    Decide();
    Step();
    ASSERT_EQ(TopKind(), W::TYPE_SELECT_TIME);
    Top()->SetTouchValue(SubForm::VALUE_SELECT_TIME, 1);  // 1 hour, learnt at level 2
    // Both decisions come before a frame is stepped, so the lock has to hold for the second as
    // well as the first.
    Decide();
    Decide();
    Step();
    EXPECT_EQ(TopKind(), W::TYPE_SELECT_TIME);
    EXPECT_EQ(Plan().thisPlanTime_, 30);
    // Choice 0 is the 30 minutes known from the start, and the same window accepts it after the
    // refusal.
    Top()->SetTouchValue(SubForm::VALUE_SELECT_TIME, 0);
    Decide();
    Steps(3);
    EXPECT_EQ(TopKind(), W::TYPE_MOVEORDER_SELECT);
    EXPECT_EQ(Plan().thisPlanTime_, 30);
}

TEST_F(TripPlanTest, APlanDecisionWritesOnlyTheFirstElement) {
    Box(3);
    Data().SetMoveLevel(9);  // level 10: plans 0 to 2
    OpenOrder();
    ToRow(2);
    Decide();
    Step();
    ASSERT_EQ(TopKind(), W::TYPE_SELECT_PLAN);
    // DOWN moves by a whole row of two, from plan 0 to plan 2, the last one unlocked here.
    Step({Canvas::KEY_DOWN});  // plan 2
    EXPECT_EQ(Shared().travel.planSelect_, 2);
    Decide();
    Steps(3);
    EXPECT_EQ(Plan().planNow_, (std::array<int32_t, 7>{2, -1, -1, -1, -1, -1, -1}));
    // A locked plan cannot be decided.
    Decide();
    Step();
    // The window has reopened on the stored plan 2, so one RIGHT reaches the locked plan 3. From
    // plan 0 it would have reached plan 1, which is open.
    Step({Canvas::KEY_RIGHT});  // plan 3
    Decide();
    Step();
    EXPECT_EQ(TopKind(), W::TYPE_SELECT_PLAN);
    EXPECT_EQ(Plan().planNow_[0], 2);
}

// The row windows open after their one-time talks.
TEST_F(TripPlanTest, ARowTalkComesFirstOnceThenTheWindow) {
    Box(3);
    WorldState::Get().SetFlag(Flag::FLAG_TUT_SELECT_MOVE_TIME, false);
    OpenOrder();
    Step({Canvas::KEY_DOWN});
    Decide();
    Step();
    EXPECT_EQ(TopKind(), W::TYPE_TALK);
    // The time window is already on the stack with the talk over it, so closing the talk uncovers
    // it.
    EXPECT_EQ(Stack(),
              (std::vector<int32_t>{W::TYPE_MOVEORDER_SELECT, W::TYPE_SELECT_TIME, W::TYPE_TALK}));
    // The flag is set while the talk is still open, so the talk counts as read once it has been
    // shown.
    EXPECT_TRUE(WorldState::Get().GetFlag(Flag::FLAG_TUT_SELECT_MOVE_TIME));
}

// Every place lists the lowest ids of its customers, twenty at most, and
// the shared page is pulled back within them.
TEST_F(TripPlanTest, APlaceListsAtMostItsTwentyLowestCustomers) {
    auto& t = Shared().travel;
    for (int32_t p = 0; p < 11; ++p) {
        SCOPED_TRACE(p);
        const auto all = MoveSalesCustomer::GetPlaceCustomerAll(p);
        std::vector<int32_t> ids;
        // The table is indexed by customer id and a non-zero entry means the customer comes to
        // this place. Walking upwards and stopping at 20 keeps the lowest ids.
        for (int32_t j = 0; j < int32_t(all.size()); ++j)
            if (all[size_t(j)] != 0 && ids.size() < 20)
                ids.push_back(j);
        t.thisPlaceIdSelect_ = p;
        // Page 40 is past the end of every list, since a list has 20 customers at most. It must
        // come back to the last customer's page, which equals the count because page 0 is the
        // details.
        Shared().core.scrollPageNow_ = 40;
        game::windows::travel::SetNowAppearCustomer();
        EXPECT_EQ(t.scrollMax_, int32_t(ids.size()));
        EXPECT_EQ(Shared().core.scrollPageNow_, int32_t(ids.size()));
        // Places past the end of the list must be -1, so that customers of the place before do not
        // remain.
        for (size_t n = 0; n < 20; ++n)
            EXPECT_EQ(t.nowPlaceAppearCustomer_[n], n < ids.size() ? ids[n] : -1);
    }
}

class CustomerPanelTest : public TripPlanTest {
  protected:
    CustomerPanelTest() {
        auto& c = GameContext::Current();
        // The sets include the sprites the tests look for: 221 in resCom_ and 52 in resEffect_.
        c.resCom_ = Set(0, {6, 58, 218, 221, 233, 361}, 402);
        c.resEffect_ = Set(2, {4, 10, 52, 76}, 100);
    }
    // Records whether treasure `rank`, 0 to 2, of a customer has been found. The list grows as
    // needed: customer 1 in an empty list makes two rows of three, all unfound.
    static void Found(int32_t chara, int32_t rank, bool found) {
        auto& items = WorldState::Get().moveSellDiscoverItem_;
        if (items.size() <= size_t(chara))
            items.resize(size_t(chara) + 1, std::vector<bool>(3, false));
        // A row that was there before may be shorter than three, and writing rank 2 would then run
        // past its end.
        items[size_t(chara)].resize(3, false);
        items[size_t(chara)][size_t(rank)] = found;
    }
    static int Hidden(const RecordingPainter& g) {
        int n = 0;
        for (const auto& c : g.calls)
            n += c.rfind("text ？？？？", 0) == 0;
        return n;
    }
};

TEST_F(CustomerPanelTest, AMetCustomerHidesOnlyTheUndiscoveredTreasure) {
    const int32_t chara = 1;
    WorldState::Get().moveSellDiscoverCustomer_[chara] = true;
    Found(chara, 0, true);
    Found(chara, 1, false);
    Found(chara, 2, true);
    RecordingPainter g;
    game::windows::travel::DrawAppearCustomerInfo(g, 0, chara);
    EXPECT_EQ(Hidden(g), 1);
    EXPECT_TRUE(Texts(g, MoveSalesCustomer::GetName(chara).ToUtf8()));
    const auto found = Only(Sprites(g), 'c', 221);
    // One mark for each treasure found, ranks 0 and 2.
    EXPECT_EQ(found.size(), 2u);
    // Unmet: the name is hidden too, and every treasure.
    WorldState::Get().moveSellDiscoverCustomer_[chara] = false;
    // Rank 1 is already unfound, so clearing ranks 0 and 2 leaves no treasure found.
    Found(chara, 0, false);
    Found(chara, 2, false);
    // A painter keeps its calls, so a new one is needed to count this drawing alone.
    RecordingPainter unmet;
    game::windows::travel::DrawAppearCustomerInfo(unmet, 0, chara);
    EXPECT_EQ(Hidden(unmet), 4);  // the name and the three treasures
    EXPECT_FALSE(Texts(unmet, MoveSalesCustomer::GetName(chara).ToUtf8()));
}

TEST_F(CustomerPanelTest, ADiscoveredTreasureOfNoGenreShowsOnlyItsMark) {
    // The tables give every customer three treasures; id 0, outside them,
    // has none.
    int32_t chara = -1, rank = -1;
    // Looks for the first treasure without a genre; once chara is set, both loop conditions end
    // the search.
    for (int32_t c = 0; c < 97 && chara == -1; ++c)
        for (int32_t r = 0; r < 3 && chara == -1; ++r)
            if (game::windows::travel::CustomerTreasure(c, r).genre == -1)
                chara = c, rank = r;
    // Stops here if there is none, because chara and rank would stay -1 and be used as indices
    // below.
    ASSERT_NE(chara, -1) << "every treasure has a genre";
    WorldState::Get().moveSellDiscoverCustomer_[size_t(chara)] = true;
    // Only the treasure without a genre is found, so the other two rows must be the hidden ones
    // counted at the end.
    for (int32_t r = 0; r < 3; ++r)
        Found(chara, r, r == rank);
    RecordingPainter g;
    game::windows::travel::DrawAppearCustomerInfo(g, 0, chara);
    const int32_t rowY[] = {114, 131, 148}, markY[] = {116, 134, 152};
    const auto all = Sprites(g);
    // Exactly one mark, at the height of this treasure's row: rank 1, for example, puts it at y
    // 134.
    EXPECT_EQ(Only(all, 'c', 221), (std::vector<Sprite>{{'c', 221, 0, 170, markY[rank]}}));
    // No sprite 52 may stand in the row of this treasure; the other rows are not restricted.
    for (const Sprite& s : Only(all, 'e', 52))
        EXPECT_NE(s.y, rowY[rank]);
    EXPECT_EQ(Hidden(g), 2);
}

}  // namespace
}  // namespace sweetshop::test
