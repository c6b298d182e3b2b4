// The lab's recipe list and the recommendation windows in the running game:
// the lab's first-visit talks over its list, a recipe handed to its detail
// window; the recommendation menu's first-draw talk, its right panel to the
// recommended sweet and on to the list of recipes to recommend; each frame
// written.

#include <gtest/gtest.h>

#include "game/making/RecipeBox.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "tests/game/main/ManageRun.h"

namespace sweetshop::test {
namespace {

using game::state::Flag;
using K = host::KeyCode;

class RecipeListsRun : public ManageRun {};

TEST_F(RecipeListsRun, TheLabListGreetsOnceAndHandsARecipeToItsDetailWindow) {
    GameRun run(assets, data.path);
    NewGameAtShop(run);
    ASSERT_FALSE(WorldState::Get().GetFlag(Flag::FLAG_LABO_FIRST));
    OpenOnShop(run, WindowKinds::TYPE_RECIPE_LABO);
    run.host->Run(10);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_TALK) << Stack();
    EXPECT_EQ(TopWindow()->humanCharaIndex_, 130);
    run.SavePng("run_lab_first_talk.png");
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_RECIPE_LABO, 80)) << Stack();
    EXPECT_TRUE(WorldState::Get().GetFlag(Flag::FLAG_LABO_FIRST));
    run.host->Run(6);
    run.SavePng("run_lab_list.png");
    Press(run, K::Return, 6);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_SUCRET_INFO_RECIPE_LABO) << Stack();
    EXPECT_EQ(SubForm::Shared().recipe.infoSweets_->name_.view(),
              game::making::GetSelectRecipe(0).name_.view());
    BackToShop(run);
    // The second visit: the one greeting.
    OpenOnShop(run, WindowKinds::TYPE_RECIPE_LABO);
    run.host->Run(10);
    EXPECT_EQ(TopWindow()->textAry_[0].ToUtf8(),
              "レシピラボへようこそ。<br>強化したいレシピを選んでね。");
}

TEST_F(RecipeListsRun, TheRecommendationMenuLeadsToTheSweetAndTheRecipesToRecommend) {
    GameRun run(assets, data.path);
    NewGameAtShop(run);
    OpenOnShop(run, WindowKinds::TYPE_SELECT_OSUSUME_MENU);
    run.host->Run(6);
    // The first drawing pushed its talk, once.
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_TALK) << Stack();
    EXPECT_EQ(TopWindow()->textAry_.size(), 3);
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_SELECT_OSUSUME_MENU, 80)) << Stack();
    run.host->Run(10);
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_SELECT_OSUSUME_MENU) << Stack();
    run.SavePng("run_recommend_menu.png");
    // The right panel's tap chooses it and decides.
    ASSERT_TRUE(TapArea(run, game::boot::GameView::ID_DLGCMD, SubForm::VALUE_SELECT | 1));
    run.host->Run(6);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_SUCRET_OSUSUME_INFO) << Stack();
    Press(run, K::Return, 6);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_SELECT_OSUSUME_MYSHOP) << Stack();
    run.host->Run(6);
    run.SavePng("run_recommend_choice.png");
    Press(run, K::Return, 6);
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_SELECT_OSUSUME_MYSHOP_DETAIL) << Stack();
    BackToShop(run);
}

}  // namespace
}  // namespace sweetshop::test
