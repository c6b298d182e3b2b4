// The trip order screen: its layout rules as tables, its cursor and soft
// keys, the row windows with their one-time talks, the refusals and the
// departure.
#include <gtest/gtest.h>

#include "game/state/StateTables.h"
#include "game/trip/TripState.h"
#include "tests/game/windows/travel/TripPlanFixture.h"

namespace sweetshop::test {
namespace {

using game::trip::Trip;
using W = game::windows::WindowKinds;

// Checks the order screen from its layout arithmetic up to a started trip. The rule tests call
// functions with plain numbers; the TripPlanTest cases prepare a plan, open the screen, send keys
// and read back the window stack, HeldWorld and WorldState. Row 3 holds the equipment slots, row 4
// the sweets and row 5 the depart button, which one UP from row 0 reaches. A departure passes the
// refusals in a fixed order, then the advice talk, then a yes or no question, and the trip is
// written and saved after a yes. Soft key labels are set by drawing, so tests draw before reading
// them.
TEST(TripOrderRules, SlotPlacesAndTheCursorCoupling) {
    // Three slots (trip level 1) stand where the three sweets do.
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(game::windows::travel::SlotX(3, i), 141 + 25 * i);
        EXPECT_EQ(game::windows::travel::SlotCursorX(3, i), 139 + 25 * i);
        EXPECT_EQ(game::windows::travel::SweetUnderEquip(3, i), i);
        EXPECT_EQ(game::windows::travel::EquipUnderSweet(3, i), i);
    }
    // Five slots stand over three sweets, so the outer two share a sweet with their neighbours:
    // slots 0 and 1 lead to sweet 0, slots 3 and 4 to sweet 2.
    const int32_t sweetUnder5[] = {0, 0, 1, 2, 2};
    for (int32_t e = 0; e < 5; ++e)
        EXPECT_EQ(game::windows::travel::SweetUnderEquip(5, e), sweetUnder5[e]) << e;
    // With four slots only the right end doubles up: slots 2 and 3 both lead to sweet 2.
    const int32_t sweetUnder4[] = {0, 1, 2, 2};
    for (int32_t e = 0; e < 4; ++e)
        EXPECT_EQ(game::windows::travel::SweetUnderEquip(4, e), sweetUnder4[e]) << e;
    // Going back up lands on the inner slots 1 to 3, and SweetUnderEquip(5, s + 1) gives s again,
    // so moving up and down does not drift sideways.
    for (int32_t s = 0; s < 3; ++s)
        EXPECT_EQ(game::windows::travel::EquipUnderSweet(5, s), s + 1);
    EXPECT_EQ(game::windows::travel::SlotX(5, 4), 212);
    EXPECT_EQ(game::windows::travel::SlotX(4, 3), 204);
}

TEST(TripOrderRules, OverweightShowsTheHeadroomCappedInRedAndBlinks) {
    // The shortfall is shown as a positive number and stops at 50, and digits changes from 120 to
    // 192 to mark it.
    const auto over = game::windows::travel::CargoHeadroom(10, 80);  // 70 over the cargo
    EXPECT_EQ(over.value, 50);
    EXPECT_EQ(over.digits, 192);
    const auto room = game::windows::travel::CargoHeadroom(30, 12);
    EXPECT_EQ(room.value, 18);
    EXPECT_EQ(room.digits, 120);
    // The mark is on for 14 frames and off for 14: frames 0 to 13 show it, 14 to 27 hide it, and
    // 28 starts over.
    for (const auto& [frame, shown] :
         {std::pair{0, true}, {13, true}, {14, false}, {27, false}, {28, true}})
        EXPECT_EQ(game::windows::travel::OverweightMarkShown(10, 80, frame), shown) << frame;
    // A load equal to the cargo limit is not overweight, so no frame shows the mark.
    EXPECT_FALSE(game::windows::travel::OverweightMarkShown(80, 80, 0));
}

TEST_F(TripPlanTest, RowTextsOfTimeAndPlace) {
    EXPECT_EQ(game::windows::travel::TimeText(30).ToUtf8(), "30分");
    EXPECT_EQ(game::windows::travel::TimeText(60).ToUtf8(), "1時間");
    EXPECT_EQ(game::windows::travel::TimeText(480).ToUtf8(), "8時間");
    // -1 is a time not yet chosen and gives an empty text, not "-1分".
    EXPECT_EQ(game::windows::travel::TimeText(-1).ToUtf8(), "");
    EXPECT_EQ(game::windows::travel::PlaceText(10).ToUtf8(), "宇宙ｽﾃｰｼｮﾝ");
    // The row has its own half-width text for place 10, different from the one in the name table,
    // so one cannot stand in for the other.
    EXPECT_NE(game::trip::MoveSellOccurence::GetPlaceName(10).ToUtf8(), "宇宙ｽﾃｰｼｮﾝ");
}

TEST_F(TripPlanTest, StaminaAdviceByItsRatio) {
    struct Row {
        int32_t level, place, minutes, ratio;
        const char* starts;
    };
    // The ratio is s / d with the fraction dropped: 5000 / 40 is 125, 7000 / 80 is 87 and 5000 /
    // 80 is 62. Each ratio selects a band of advice, and 31 and 0 share the lowest one.
    const Row rows[] = {
        {0, 0, 30, 125, "十分な体力"},   // s 5000, d 40
        {2, 1, 30, 87, "体力も十分"},    // 7000 / 80
        {0, 1, 30, 62, "運が良ければ"},  // 5000 / 80
        {0, 2, 30, 41, "この計画ではかなり"},   {0, 3, 30, 31, "この計画では体力的に"},
        {0, -1, 30, 0, "この計画では体力的に"},  // no factor: no division by zero
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.ratio);
        Data().SetMoveLevel(r.level);
        Plan().thisPlaceId_ = r.place;
        Plan().thisPlanTime_ = r.minutes;
        EXPECT_EQ(game::windows::travel::MoveSellAdviceRatio(), r.ratio);
        // rfind with position 0 can match only at the start of the text, so this compares the
        // opening words and leaves the rest free.
        EXPECT_EQ(game::windows::travel::GetMoveSellAdvice().ToUtf8().rfind(r.starts, 0), 0u);
    }
}

TEST_F(TripPlanTest, TripLengthInMinutesOrUnderTheSwitchInSeconds) {
    Plan().thisPlanTime_ = 480;
    EXPECT_EQ(game::windows::travel::TripSeconds(), 480 * 60);
    // The switch makes each planned minute last one second, so 480 minutes become 480 seconds
    // instead of 28800.
    WorldState::Get().event_minute_to_second = true;
    EXPECT_EQ(game::windows::travel::TripSeconds(), 480);
    // The time is still 480 here; the missing first plan alone brings the length to 0.
    Plan().planNow_[0] = -1;  // no plan: no time
    EXPECT_EQ(game::windows::travel::TripSeconds(), 0);
    // TripPlanTest's constructor does not reset this switch, so the test puts it back itself.
    WorldState::Get().event_minute_to_second = false;
}

TEST_F(TripPlanTest, CursorWrapsOverRowsAndTheThreeSlots) {
    Box(3);
    SubForm* w = OpenOrder();
    Step({Canvas::KEY_UP});
    EXPECT_EQ(w->select_, 5);
    Step({Canvas::KEY_DOWN});
    EXPECT_EQ(w->select_, 0);
    ToRow(3);
    auto& t = Shared().travel;
    // At trip level 1 there are three slots, so the third RIGHT wraps from 2 to 0.
    for (int32_t want : {1, 2, 0}) {
        Step({Canvas::KEY_RIGHT});
        EXPECT_EQ(t.equipItemSelect_, want);
    }
    Step({Canvas::KEY_LEFT});
    EXPECT_EQ(t.equipItemSelect_, 2);
    // Moving along the equipment row carries the sweet cursor with it. With three slots the two
    // indices are equal.
    EXPECT_EQ(Shared().recipe.moveSellSweetsSelect_, 2);
    Step({Canvas::KEY_DOWN});
    // The coupling also works from the sweet row: RIGHT wraps the sweet cursor from 2 to 0 and
    // takes the equipment cursor along.
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(Shared().recipe.moveSellSweetsSelect_, 0);
    EXPECT_EQ(t.equipItemSelect_, 0);
}

// The soft keys are decided while drawing: the order screen drawn as the
// program draws it each frame.
void DrawOwnPass(SubForm* w) {
    // What is painted is thrown away; the call is made for the soft key labels it sets.
    RecordingPainter g;
    game::windows::travel::DrawMoveOrderSelect(*w, g, true);
}

TEST_F(TripPlanTest, RemoveIsOfferedOnlyOnAFilledSlotAndEmptiesIt) {
    Box(3);
    // The item must be owned, or opening the order screen would take it out of the slot again.
    WorldState::Get().haveEquipItemAll_[4] = 2;
    Plan().equipItemNow_[1] = 4;
    PutSweet(0);
    SubForm* w = OpenOrder();
    ToRow(3);
    DrawOwnPass(w);
    EXPECT_EQ(Shown(0).ToUtf8(), "");  // slot 0 is empty
    Step({Canvas::KEY_RIGHT});
    DrawOwnPass(w);
    EXPECT_EQ(Shown(0).ToUtf8(), "外す");
    Soft(u"外す");
    EXPECT_EQ(Plan().equipItemNow_[1], -1);
    // The label follows the slot at the next drawing, so it is read after another pass and not
    // straight after the key.
    DrawOwnPass(w);
    EXPECT_EQ(Shown(0).ToUtf8(), "");
    // The sweet under the cursor.
    Step({Canvas::KEY_DOWN});
    // The sweet cursor followed the equipment cursor to 1, so one LEFT brings it to the filled
    // sweet 0.
    Step({Canvas::KEY_LEFT});  // sweet 0
    DrawOwnPass(w);
    EXPECT_EQ(Shown(0).ToUtf8(), "外す");
    Soft(u"外す");
    EXPECT_FALSE(game::windows::travel::SweetSet(0));
    EXPECT_EQ(WorldState::Get().moveSucret1_recipeId, -1);
    EXPECT_EQ(Shared().recipe.nowMoveSucret_1, -1);
    DrawOwnPass(w);
    EXPECT_EQ(Shown(0).ToUtf8(), "");
    // Over another window the order screen offers nothing.
    SubForm place(W::TYPE_SELECT_PLACE);
    place.select_ = 3;
    EXPECT_FALSE(game::windows::travel::OffersRemove(place));
}

TEST_F(TripPlanTest, NoItemShowsTheRowTalkThenTheNoticeNeverTheList) {
    Box(3);
    // The fixture marks the row talks as read; clearing this flag brings one of them back.
    WorldState::Get().SetFlag(Flag::FLAG_TUT_SELECT_MOVE_EQUIP, false);
    OpenOrder();
    ToRow(3);
    Decide();
    Step();
    EXPECT_EQ(TopKind(), W::TYPE_TALK);
    EXPECT_EQ(TopText().rfind("ここでは装備ｱｲﾃﾑを選びます", 0), 0u);
    for (int i = 0; i < 6 && TopKind() == W::TYPE_TALK; ++i) {
        // The talk may have several pages, so it is turned until it closes, with six passes as the
        // limit.
        Decide();
        Steps(3);
    }
    EXPECT_EQ(TopKind(), W::TYPE_DIALOG);
    EXPECT_EQ(TopText(), "装備できるアイテムを<br>持っていません");
    // The flag is up while the notice is open and must fall when it closes.
    EXPECT_TRUE(Shared().travel.drawMoveSaleWindow_noitem_);
    Decide();
    Steps(3);
    EXPECT_EQ(TopKind(), W::TYPE_MOVEORDER_SELECT);
    EXPECT_FALSE(Shared().travel.drawMoveSaleWindow_noitem_);
    // A second time there is no talk, and still no list.
    Decide();
    Step();
    EXPECT_EQ(TopKind(), W::TYPE_DIALOG);
}

TEST_F(TripPlanTest, DepartureRefusalsComeInOrder) {
    Box(3);
    OpenOrder();
    Step({Canvas::KEY_UP});  // the depart button
    // Presses the depart button, reads the refusal and closes it. A window other than a dialog
    // gives an empty text, which fails the caller's comparison. The cursor stays on the button, so
    // the helper can be called again at once.
    auto refusal = [&] {
        Decide();
        Step();
        const std::string text = TopKind() == W::TYPE_DIALOG ? TopText() : "";
        EXPECT_TRUE(Shared().travel.drawMoveSaleWindow_);
        Decide();
        Steps(3);
        EXPECT_EQ(TopKind(), W::TYPE_MOVEORDER_SELECT);
        return text;
    };
    // Place, time and plan are all missing at first and then filled in one by one, so each text
    // shows which check comes next.
    Plan().thisPlaceId_ = -1;
    Plan().thisPlanTime_ = -1;
    Plan().planNow_[0] = -1;
    EXPECT_EQ(refusal(), "販売場所を<br>設定してください");
    Plan().thisPlaceId_ = 0;
    EXPECT_EQ(refusal(), "営業時間を<br>設定してください");
    Plan().thisPlanTime_ = 30;
    EXPECT_EQ(refusal(), "戦略ﾌﾟﾗﾝを設定してください");
    Plan().planNow_[0] = 0;
    // Two sweets are one short of the three that a departure needs.
    PutSweet(0);
    PutSweet(1);
    EXPECT_EQ(refusal(), "商品は３つセットしてください");
    // A refused departure has not started a trip, so a new one is still available.
    EXPECT_TRUE(Trip::CheckMoveSaleAvail());
}

TEST_F(TripPlanTest, DepartureAsksAfterTheAdviceThenStartsTheTrip) {
    Box(3);
    for (int32_t k = 0; k < 3; ++k)
        PutSweet(k);
    WorldState::Get().event_minute_to_second = true;
    Plan().thisPlanTime_ = 480;
    OpenOrder();
    Step({Canvas::KEY_UP});
    Decide();
    Step();
    EXPECT_EQ(TopKind(), W::TYPE_TALK);
    // 480 minutes at place 0: s 5000, d 640, so the lowest band.
    EXPECT_EQ(TopText(), game::windows::travel::GetMoveSellAdvice().ToUtf8());
    // 5000 / 640 is 7, far below the 31 that already gets this text. The advice only warns: the
    // question still follows.
    EXPECT_EQ(TopText().rfind("この計画では体力的に", 0), 0u) << TopText();
    for (int i = 0; i < 6 && TopKind() == W::TYPE_TALK; ++i) {
        Decide();
        Steps(3);
    }
    ASSERT_EQ(TopKind(), W::TYPE_DIALOG);
    EXPECT_EQ(TopText(), "移動販売を開始しますか？");
    // Read before the decision, because the end time counts from the moment of departure.
    const int64_t now = Data().GetAppliTime();
    Decide();  // はい
    Steps(4);
    EXPECT_EQ(Stack(), std::vector<int32_t>{});
    // With the switch on, 480 minutes add 480 seconds.
    EXPECT_EQ(Trip::GetMoveSalesEndTime(), now + 480);
    const auto& timeline = Plan().allMoveSellOccurenece_;
    ASSERT_FALSE(timeline.empty());
    EXPECT_EQ(timeline.front()->sellTime_, 480);
    EXPECT_TRUE(WorldState::Get().showMoveSellInfo_);
    EXPECT_EQ(WorldState::Get().nowMoveStartFrame_, 1);
    EXPECT_EQ(WorldState::Get().trackX, 10);
    // A departure saves exactly once.
    EXPECT_EQ(saves, std::vector<std::string>{"save"});
    // While this trip is under way a second one is not available.
    EXPECT_FALSE(Trip::CheckMoveSaleAvail());
    WorldState::Get().event_minute_to_second = false;
}

TEST_F(TripPlanTest, NoAnswerLeavesThePlanAsItWas) {
    Box(3);
    for (int32_t k = 0; k < 3; ++k)
        PutSweet(k);
    OpenOrder();
    Step({Canvas::KEY_UP});
    Decide();
    Step();
    for (int i = 0; i < 6 && TopKind() == W::TYPE_TALK; ++i) {
        Decide();
        Steps(3);
    }
    ASSERT_EQ(TopKind(), W::TYPE_DIALOG);
    // The question opens on はい, so one RIGHT is needed to reach いいえ.
    Step({Canvas::KEY_RIGHT});  // いいえ
    Decide();
    Steps(3);
    EXPECT_EQ(TopKind(), W::TYPE_MOVEORDER_SELECT);
    // The timeline is made and the game saved after a yes, so both must still be empty here.
    EXPECT_TRUE(Plan().allMoveSellOccurenece_.empty());
    EXPECT_TRUE(saves.empty());
}

// The trip sweets follow their recipes each time the screen opens, and
// record where in the list they came from.
TEST_F(TripPlanTest, OpeningCopiesTheRecipesAgainAndDropsUnownedItems) {
    Box(3);
    PutSweet(1);
    // PutSweet had set this index to 1; clearing it shows that opening finds it again from the
    // recipe id.
    Shared().recipe.nowMoveSucret_2 = -1;
    // Renamed after PutSweet made its copy, so the trip sweet still has the old name until the
    // screen opens.
    game::making::GetSelectRecipe(1).name_ = core::String(u"改名");
    WorldState::Get().moveSucret3_recipeId = 40;  // no such recipe
    // A material makes slot 2 look filled, so the check below shows that opening empties it when
    // its recipe cannot be found.
    game::sweets::WorldSweets::Get().moveSaleSweets_[2]->AddMaterial(0);
    Plan().equipItemNow_[0] = 7;  // not owned
    OpenOrder();
    auto& sweets = game::sweets::WorldSweets::Get().moveSaleSweets_;
    EXPECT_EQ(sweets[1]->name_.ToUtf8(), "改名");
    EXPECT_EQ(Shared().recipe.nowMoveSucret_2, 1);
    EXPECT_FALSE(game::windows::travel::SweetSet(2));
    EXPECT_EQ(WorldState::Get().moveSucret3_recipeId, -1);
    EXPECT_EQ(Plan().equipItemNow_[0], -1);
    // With the unowned item dropped, nothing is added to the default stamina.
    EXPECT_EQ(WorldState::Get().moveEquipItemStaminaSum_, Trip::GetNowDefaultHp());
}

TEST_F(TripPlanTest, ANewPlanIsPlaceZeroHalfAnHourAndTheFirstPlan) {
    // A separate object is needed: the fixture writes these same fields into HeldWorld::Get(),
    // which would hide the constructor's own values.
    const HeldWorld fresh;
    EXPECT_EQ(fresh.thisPlaceId_, 0);
    EXPECT_EQ(fresh.thisPlanTime_, 30);
    EXPECT_EQ(fresh.planNow_, (std::array<int32_t, 7>{0, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(fresh.equipItemNow_, (std::array<int32_t, 5>{-1, -1, -1, -1, -1}));
}

}  // namespace
}  // namespace sweetshop::test

namespace sweetshop::test {
namespace {

// The mail-order result is an empty panel: the select key only says so.
TEST_F(TripPlanTest, TheMailOrderResultAlwaysAnnouncesThePrize) {
    const int64_t money = Data().GetNowMoney();
    Open(game::windows::travel::MakeMailOrderResultForm());
    Decide();
    Step();
    EXPECT_EQ(TopKind(), game::windows::WindowKinds::TYPE_TALK);
    EXPECT_EQ(TopText(), "賞金ゲット！");
    // The talk is alone on the stack, so the result panel has closed by now.
    EXPECT_EQ(Stack(), std::vector<int32_t>{game::windows::WindowKinds::TYPE_TALK});
    // The talk announces a prize, but the money does not change.
    EXPECT_EQ(Data().GetNowMoney(), money);
}

}  // namespace
}  // namespace sweetshop::test
