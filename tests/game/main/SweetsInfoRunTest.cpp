// The sweets information windows in the running game: the shelf selection
// opens the shelf's window and browses the shelves; a recipe window browses
// the box; each page drawn.

#include <gtest/gtest.h>

#include "game/data/ShopObjects.h"
#include "game/making/RecipeBox.h"
#include "game/sweets/Sweets.h"
#include "game/windows/recipe/SweetsInfo.h"
#include "tests/game/main/ManageRun.h"
#include "tests/game/sweets/RecipeBuilder.h"

namespace sweetshop::test {
namespace {

using game::sweets::Sweets;

// Drives the information windows with key presses in a new game started on the headless host, then
// checks the result through shared state. One test enters by the shop's shelf selection and steps
// through the shelves; the other opens a recipe window directly and steps through the recipes.
// Both read the sweets on show from the shared SubForm state, so a window has to be open before
// the name is asked for. Down turns pages, left and right change the item, and right shift returns
// to the shop.
class SweetsInfoRun : public ManageRun {
  protected:
    static std::string Shown() { return SubForm::Shared().recipe.infoSweets_->name_.ToUtf8(); }
    static SubForm* Top() {
        auto* m = Manager();
        // Null when there is no manager or the top form is not a SubForm, so callers check the
        // window's kind first.
        return m ? dynamic_cast<SubForm*>(m->GetTopForm().get()) : nullptr;
    }
};

TEST_F(SweetsInfoRun, TheShelfSelectionOpensTheShelfsWindowAndBrowsesTheShelves) {
    GameRun run(assets, data.path);
    NewGameAtShop(run);
    auto& shelves = game::data::ShopObjects::Get().shelf_;
    // Every shelf gets its own name, even the empty ones, so the name shown tells which shelf the
    // window is on.
    for (size_t i = 0; i < shelves.size(); ++i)
        shelves[i].goods_.name_ = core::String::FromUtf8("shelf" + std::to_string(i));
    WorldState& world = WorldState::Get();
    // The selection mode on the shelf that stands at a new game.
    int32_t standing = 0;
    // The bound stops the search when no shelf is available; standing is then 7 and the assertion
    // ends the test before it is used as an index.
    while (standing < 7 && !shelves[size_t(standing)].available_)
        ++standing;
    ASSERT_LT(standing, 7);
    world.selectChelfFlag_ = true;
    world.selectShelf_ = standing;
    Press(run, K::Return, 6);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_SUCRET_INFO_GAMEFORM) << Stack();
    const int32_t first = world.selectShelf_;
    ASSERT_TRUE(shelves[size_t(first)].available_);
    EXPECT_EQ(Shown(), "shelf" + std::to_string(first));
    run.host->Run(10);
    run.SavePng("info_shelf_page0.png");
    Press(run, K::DownArrow, 6);
    EXPECT_EQ(Top()->scrollValue_, 1);
    run.SavePng("info_shelf_page1.png");
    Press(run, K::DownArrow, 6);
    EXPECT_EQ(Top()->scrollValue_, 2);
    run.SavePng("info_shelf_page2.png");
    // Round the seven shelves, the empty ones showing their notice.
    std::vector<int32_t> visited;
    for (int i = 0; i < 7; ++i) {
        Press(run, K::RightArrow, 6);
        visited.push_back(world.selectShelf_);
        EXPECT_EQ(Shown(), "shelf" + std::to_string(world.selectShelf_));
        if (!shelves[size_t(world.selectShelf_)].available_ && i < 6)
            run.SavePng("info_shelf_empty.png");
    }
    EXPECT_EQ(visited.back(), first);
    // Seven steps wrap past the last shelf and end where they began: from shelf 2 the visits are
    // 3, 4, 5, 6, 0, 1, 2.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(visited[size_t(i)], (first + 1 + i) % 7);
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_SUCRET_INFO_GAMEFORM);
    Press(run, K::RightShift, 6);
    EXPECT_EQ(run.TopId(), AppData::FORMID_GAME) << Stack();
}

TEST_F(SweetsInfoRun, ARecipeWindowBrowsesTheBox) {
    GameRun run(assets, data.path);
    NewGameAtShop(run);
    // The latest recipe added comes first in the box, so adding c, b, a makes a index 0 and b
    // index 1.
    for (const char* name : {"c", "b", "a"}) {
        RecipeBuilder r;
        r.Name(name).Pieces({3, 0}).Finals(120, 300, 80).Pop({20, 30, 40, 50, 60, 70});
        game::making::AddNewRecipe(r, true);
    }
    const int32_t count = game::making::GetHaveRecipeAmount();
    ASSERT_GE(count, 3);
    SubForm::Shared().manage.selected_ = 0;
    auto* shop = dynamic_cast<game::screen::GameForm*>(run.State().frmGame_.get());
    ASSERT_NE(shop, nullptr);
    const auto kind = WindowKinds::TYPE_SUCRET_INFO;
    shop->OpenWindow(game::windows::recipe::MakeSucretInfoWindow(core::String(u"ダミー"),
                                                                 game::making::GetSelectRecipe(0)),
                     kind, core::String(u"ダミー"));
    run.host->Run(10);
    ASSERT_EQ(TopKind(), kind) << Stack();
    EXPECT_EQ(Shown(), "a");
    run.SavePng("info_recipe_page0.png");
    Press(run, K::DownArrow, 6);
    run.SavePng("info_recipe_page1.png");
    Press(run, K::DownArrow, 6);
    run.SavePng("info_recipe_page2.png");
    Press(run, K::RightArrow, 6);
    EXPECT_EQ(Shown(), "b");
    // The first press goes back from index 1 to 0, the second wraps to the last recipe: with three
    // recipes, 1, 0, 2.
    Press(run, K::LeftArrow, 6);
    Press(run, K::LeftArrow, 6);
    EXPECT_EQ(Shown(), game::making::GetSelectRecipe(count - 1).name_.ToUtf8());
    Press(run, K::RightShift, 6);
    EXPECT_EQ(run.TopId(), AppData::FORMID_GAME) << Stack();
    // The browsing position outlives the window: it still names the last recipe after the close.
    EXPECT_EQ(SubForm::Shared().recipe.recipeZureAmount, count - 1);
}

}  // namespace
}  // namespace sweetshop::test
