// A trip planned and sent out through the real start-up on the headless
// host: the shop's sub-menu entry, the order screen with its first-visit
// talk, the place window paged through its customers, the time and plan
// windows, the equipment row without and with items, the recipe list and
// the set-sweet window for each sweet, the depart button, the advice and
// "はい"; the trip starts and the truck leaves. Each screen's frame is kept
// with SWEETSHOP_KEEP_PNG.

#include <gtest/gtest.h>

#include <string>

#include "game/making/OwnedItems.h"
#include "game/making/RecipeBox.h"
#include "game/save/SaveParts.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/TripState.h"
#include "game/windows/travel/TripPlanWindows.h"
#include "tests/game/main/ManageRun.h"
#include "tests/game/sweets/RecipeBuilder.h"

namespace sweetshop::test {
namespace {

using game::save::HeldWorld;
using game::trip::Trip;
using W = game::windows::WindowKinds;

class TripPlanningRun : public ManageRun {
  protected:
    // The windows' frame drawn, then kept under its name.
    static void Shot(GameRun& run, const std::string& name) {
        run.host->Run(3);
        run.SavePng(name + ".png");
    }
    static void Decide(GameRun& run) { Press(run, K::Return, 6); }

    Assets assets;
    Folder data;
};

TEST_F(TripPlanningRun, APlayerPlansATripAndSendsItOut) {
    GameRun run(assets, data.path);
    NewGameAtShop(run);
    // Two more recipes of the player's own, and the truck.
    for (const char* name : {"いちごケーキ", "ミルクプリン"}) {
        RecipeBuilder r;
        r.Name(name).Pieces({0}).Finals(40, 40, 40);
        game::making::AddNewRecipe(r, false);
    }
    ASSERT_GE(game::making::GetHaveRecipeAmount(), 3);
    game::making::AddHaveItem(67);

    SubMenu(run, 2, 0);  // "行商に出発"
    ASSERT_TRUE(TalksUntil(run, W::TYPE_MOVEORDER_SELECT)) << Stack();
    Shot(run, "trip_order");
    ASSERT_EQ(TopKind(), W::TYPE_MOVEORDER_SELECT);
    SubForm* order = TopWindow();

    // The place: its talk once, then the window paged through its customers.
    Decide(run);
    ASSERT_TRUE(TalksUntil(run, W::TYPE_SELECT_PLACE)) << Stack();
    Shot(run, "trip_place");
    Press(run, K::DownArrow);
    EXPECT_EQ(SubForm::Shared().core.scrollPageNow_, 1);
    Shot(run, "trip_place_customer");
    Press(run, K::UpArrow);
    Decide(run);
    run.host->Run(4);
    EXPECT_EQ(TopKind(), W::TYPE_MOVEORDER_SELECT) << Stack();
    EXPECT_EQ(HeldWorld::Get().thisPlaceId_, 0);

    // The time and the plan.
    Press(run, K::DownArrow);
    Decide(run);
    ASSERT_TRUE(TalksUntil(run, W::TYPE_SELECT_TIME)) << Stack();
    Shot(run, "trip_time");
    Decide(run);
    EXPECT_EQ(HeldWorld::Get().thisPlanTime_, 30);
    Press(run, K::DownArrow);
    Decide(run);
    ASSERT_TRUE(TalksUntil(run, W::TYPE_SELECT_PLAN)) << Stack();
    Shot(run, "trip_plan");
    Decide(run);
    EXPECT_EQ(HeldWorld::Get().planNow_[0], 0);

    // Equipment: none owned gives the notice; then with items, the list.
    Press(run, K::DownArrow);
    ASSERT_EQ(order->select_, 3);
    Decide(run);
    ASSERT_TRUE(TalksUntil(run, W::TYPE_DIALOG)) << Stack();
    Shot(run, "trip_no_equipment");
    EXPECT_FALSE(WindowOnStack(W::TYPE_SELECT_EQUIP));
    Decide(run);
    run.host->Run(4);
    ASSERT_EQ(TopKind(), W::TYPE_MOVEORDER_SELECT) << Stack();
    for (int32_t id : {0, 3, 5})
        Trip::AddNewMoveItem(id, 4);
    Decide(run);
    ASSERT_TRUE(TalksUntil(run, W::TYPE_SELECT_EQUIP)) << Stack();
    Shot(run, "trip_equipment");
    Press(run, K::Return, 6);
    run.host->Run(4);
    EXPECT_EQ(HeldWorld::Get().equipItemNow_[0], 0);

    // A new game takes its first recipe three times: each slot is emptied in
    // the trip-sweet window, then set from the recipe list through the
    // set-sweet window.
    Press(run, K::DownArrow);
    for (int32_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        SubForm::Shared().recipe.moveSellSweetsSelect_ = k;
        if (game::windows::travel::SweetSet(k)) {
            Decide(run);
            ASSERT_TRUE(TalksUntil(run, W::TYPE_MOVE_SUCRET_INFO)) << Stack();
            if (k == 0)
                Shot(run, "trip_sweet");
            Press(run, K::LeftShift, 6);  // "外す"
            run.host->Run(4);
            ASSERT_EQ(TopKind(), W::TYPE_MOVEORDER_SELECT) << Stack();
            EXPECT_FALSE(game::windows::travel::SweetSet(k));
        }
        Decide(run);
        ASSERT_TRUE(TalksUntil(run, W::TYPE_RECIPE_MOVESALE_SET)) << Stack();
        for (int32_t i = 0; i < k; ++i)
            Press(run, K::DownArrow);
        if (k == 0)
            Shot(run, "trip_recipes");
        Decide(run);
        ASSERT_TRUE(TalksUntil(run, W::TYPE_SUCRET_MOVESALE_INFO_SET)) << Stack();
        if (k == 0)
            Shot(run, "trip_set_sweet");
        Decide(run);
        run.host->Run(6);
        ASSERT_EQ(TopKind(), W::TYPE_MOVEORDER_SELECT) << Stack();
        EXPECT_TRUE(game::windows::travel::SweetSet(k));
    }
    EXPECT_EQ(WorldState::Get().moveSucret1_recipeId, 0);
    EXPECT_EQ(WorldState::Get().moveSucret3_recipeId, 2);
    Shot(run, "trip_order_planned");

    // Depart: the advice, then the question; "はい" sends the trip out.
    Press(run, K::DownArrow);
    ASSERT_EQ(order->select_, 5);
    Decide(run);
    ASSERT_TRUE(run.RunUntil([] { return TopKind() == W::TYPE_TALK; }, 20));
    Shot(run, "trip_advice");
    ASSERT_TRUE(TalksUntil(run, W::TYPE_DIALOG)) << Stack();
    Shot(run, "trip_depart_question");
    AnswerDialog(run, 0);
    ASSERT_TRUE(run.RunUntil([] { return !WindowOnStack(W::TYPE_MOVEORDER_SELECT); }, 60))
        << Stack();
    // The shop's own word on the trip may follow.
    for (int i = 0; i < 20 && TopKind() == W::TYPE_TALK; ++i)
        Press(run, K::Return, 6);
    EXPECT_EQ(run.TopId(), AppData::FORMID_GAME) << Stack();
    ASSERT_FALSE(HeldWorld::Get().allMoveSellOccurenece_.empty());
    EXPECT_GT(Trip::GetMoveSalesEndTime(), AppData::GetNowTime());
    run.host->Run(40);
    EXPECT_GT(WorldState::Get().trackX, 10) << "the truck has left";
    Shot(run, "trip_truck_leaving");
    EXPECT_FALSE(Trip::CheckMoveSaleAvail());
}

}  // namespace
}  // namespace sweetshop::test
