// The commands behind the information windows: the finish checks, the sale
// and its refusals, the rename of a recipe on shelves, the contest entry,
// the lab hand-over and the placement on a shelf.

#include <gtest/gtest.h>
#include "framework/ui/FepPanel.h"

#include "game/contest/Concours.h"
#include "game/data/ShopObjects.h"
#include "game/making/OwnedItems.h"
#include "game/making/RecipeBox.h"
#include "game/save/SaveParts.h"
#include "game/state/GameContext.h"
#include "game/state/MakingState.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/recipe/RecipeLists.h"
#include "game/windows/recipe/SweetsInfo.h"
#include "tests/game/windows/recipe/RecipeFixture.h"

namespace sweetshop::test {
namespace {

namespace recipe = game::windows::recipe;
using game::state::Flag;
using W = WindowKinds;

// The commands are called directly on an open window instead of through keys. Box fills the recipe
// box, Show selects a position and opens the window on it, and the command then works on that
// selection. Recipes, shelf goods and the shown sweets are separate objects, so a test checks each
// one a command should reach.
class InfoCommandsTest : public RecipeTest {
  protected:
    // n recipes in the box, "r0" first, each of pieces pieces.
    void Box(int n, std::initializer_list<int32_t> pieces = {0}) {
        // The last recipe goes in first because a new one takes the front of the box: Box(3) adds
        // r2, r1, r0 and leaves them at positions 2, 1 and 0.
        for (int i = n - 1; i >= 0; --i) {
            RecipeBuilder r;
            r.Name(("r" + std::to_string(i)).c_str()).Pieces(pieces).Finals(10, 10, 10);
            game::making::AddNewRecipe(r, false);
        }
    }
    // A sweets window on the box's recipe at position.
    SubForm* Show(int32_t position) {
        // Both shared positions are set to the recipe the window shows, so the selection and the
        // window agree when a command reads them.
        Shared().recipe.nowSelectRecipeNo_ = position;
        Shared().manage.selected_ = position;
        return Open(
            recipe::MakeSucretInfoWindow(core::String(), game::making::GetSelectRecipe(position)));
    }
    // The position is looked up at each call. Once a recipe has been sold, the same position can
    // name the one that followed it.
    static Sweets& Recipe(int32_t position) {
        return *game::sweets::WorldSweets::Get().allRecipe_[size_t(position)];
    }
    // The sweets held for the information window, not the recipe in the box. It can be read only
    // after a window has filled the pointer.
    static Sweets& Info() { return *Shared().recipe.infoSweets_; }
    static game::data::Shelf& ShelfAt(int32_t slot) {
        return game::data::ShopObjects::Get().shelf_[size_t(slot)];
    }
};

TEST_F(InfoCommandsTest, TheFinishChecksRefuseAnEmptyPlateOrNoBaseAndElseAskForTheClerk) {
    auto& making = game::state::MakingState::Get();
    struct Case {
        // The number of pieces is judged before the base: none and one are refused with different
        // talks although the base is there. From two pieces on the base decides.
        int pieces;
        bool base;
        const char* talk;  // null: handed to the finishing clerk
    } cases[] = {{0, true, "何も置かれていませんよ？"},
                 {1, true, "何もないように見えます…お菓子を完成させてくださいね。"},
                 {2, false, "ﾒｲﾝのお菓子がありません。"},
                 {2, true, nullptr}};
    for (const Case& c : cases) {
        Sweets& s = Sweets::GetInstance();
        // The sweets being made are one shared instance, so the pieces of the case before have to
        // go first.
        s.ResetSweets();
        for (int i = 0; i < c.pieces; ++i)
            s.AddMaterial(0);
        making.mainSucretUse = c.base;
        // Lowered before each call, so a raised flag afterwards can only come from the check that
        // passed.
        making.resultNow_ = false;
        SubForm* w = Open(recipe::MakeSucretInfoWindow(core::String(u"ダミー")));
        recipe::FinishSweet(*w);
        if (c.talk) {
            EXPECT_EQ(TopKind(), W::TYPE_TALK) << c.pieces;
            EXPECT_EQ(TopText(), c.talk);
            EXPECT_FALSE(making.resultNow_);
        } else {
            EXPECT_EQ(TopKind(), W::TYPE_TALK_AND_CLERK);
            EXPECT_TRUE(making.resultNow_);
            // The clerk's question starts on its first answer.
            EXPECT_EQ(making.selectResult_, 0);
        }
        manager->RemoveAllForms();
    }
}

TEST_F(InfoCommandsTest, TheSaleRefusesARecipeOnDisplayInTheLabOrEntered) {
    Box(2, {0, 0});
    auto& world = game::sweets::WorldSweets::Get();
    // The slot that holds the recipe being strengthened. The sale recognises it by its recipe id,
    // and -1 matches no recipe in the box.
    Sweets* lab = &game::save::HeldWorld::Get().tempKyoukaSweets;
    struct Case {
        const char* why;
        std::function<void()> stake;
    } cases[] = {
        {"陳列中の商品ﾚｼﾋﾟは消せません", [] { Recipe(0).sellingNow_ = true; }},
        {"強化中の商品ﾚｼﾋﾟは消せません",
         [&] {
             Recipe(0).CopySweets(*lab);
             lab->recipeId_ = Recipe(0).recipeId_;
         }},
        {"コンクールに応募中の<br>レシピは売却できません",
         [&] { world.concour_sweets->recipeId_ = Recipe(0).recipeId_; }},
    };
    const int32_t points = Data().GetRecyclePoint();
    for (const Case& c : cases) {
        // All three obstacles are cleared before one is set, so each refusal has a single cause
        // and its message can be told from the others.
        Recipe(0).sellingNow_ = false;
        lab->recipeId_ = -1;
        world.concour_sweets->recipeId_ = -1;
        c.stake();
        recipe::SellRecipe(*Show(0));
        EXPECT_EQ(TopKind(), W::TYPE_DIALOG) << c.why;
        EXPECT_EQ(Top()->text_.ToUtf8(), c.why);
        EXPECT_EQ(game::making::GetHaveRecipeAmount(), 2);
        manager->RemoveAllForms();
    }
    // Compared after all three refusals: none of them paid anything out.
    EXPECT_EQ(Data().GetRecyclePoint(), points);
}

TEST_F(InfoCommandsTest, ASalePaysTenPerPieceUpToTheCapAndTipsOnce) {
    // Four pieces to each recipe, so one sale is worth 4 * 10 = 40 points.
    Box(3, {0, 0, 0, 0});
    // Without this an entered recipe with the same id would turn the sale into a refusal.
    game::sweets::WorldSweets::Get().concour_sweets->recipeId_ = -1;
    // Adding the difference sets the balance to exactly 100, and the sale then brings it to 140.
    Data().AddRecyclePoint(-Data().GetRecyclePoint() + 100);
    // The last recipe sold: the window falls back to the first.
    recipe::SellRecipe(*Show(2));
    EXPECT_EQ(Data().GetRecyclePoint(), 140);
    EXPECT_EQ(TopText(), "40SPで売却しました。");
    // The first sale ever adds two tips to the message and raises the flag; the second sale below
    // has the message alone.
    EXPECT_EQ(Top()->textAry_.size(), 3);
    EXPECT_TRUE(WorldState::Get().GetFlag(Flag::FLAG_FIRST_RECIPE_SELL));
    EXPECT_EQ(game::making::GetHaveRecipeAmount(), 2);
    // Position 2 no longer exists with two recipes left, so the selection goes back to 0 and the
    // window shows r0.
    EXPECT_EQ(Shared().recipe.nowSelectRecipeNo_, 0);
    EXPECT_EQ(Info().name_.ToUtf8(), "r0");
    manager->RemoveAllForms();
    // From 9990 a sale of 40 would reach 10030; the balance stops at 9999.
    Data().AddRecyclePoint(9990 - Data().GetRecyclePoint());
    recipe::SellRecipe(*Show(0));
    EXPECT_EQ(Data().GetRecyclePoint(), 9999);
    EXPECT_EQ(Top()->textAry_.size(), 1);
    // The recipe sold was the first, so r1 has moved up to position 0 and is shown without a
    // change of position.
    EXPECT_EQ(Info().name_.ToUtf8(), "r1");
}

TEST_F(InfoCommandsTest, ARenameReachesEveryShelfSellingTheRecipeOnceEntered) {
    Box(2);
    auto& phone = headless.host.Phone();
    // The answer must be waiting before the command opens the text panel. The panel finishes over
    // its own updates, so these are run until it is gone, four at the most.
    const auto rename = [&](const host::FepResult& answer) {
        phone.AnswerFep(answer);
        recipe::RenameRecipe(*Show(1));
        for (int i = 0; i < 4 && tovel::vanta::panel::FepPanel::Current(); ++i)
            tovel::vanta::panel::FepPanel::Current()->Update();
    };
    Recipe(1).sellingNow_ = true;
    // A shelf holds a copy of its recipe, so the new name has to be written to each copy. Shelves
    // 0 and 3 sell r1, and shelf 5 sells r0 and must keep its name.
    for (int32_t slot : {0, 3, 5}) {
        ShelfAt(slot).available_ = true;
        Recipe(slot == 5 ? 0 : 1).CopySweets(ShelfAt(slot).goods_);
    }
    // Cancelled: nothing changes.
    rename({false, ""});
    ASSERT_EQ(phone.TextAsks().size(), 1u);
    EXPECT_EQ(phone.TextAsks()[0].title, "名前");
    EXPECT_EQ(phone.TextAsks()[0].text, "r1");
    // The panel is opened with the present name and a length limit of 18.
    EXPECT_EQ(phone.TextAsks()[0].maxLength, 18);
    EXPECT_EQ(Recipe(1).name_.ToUtf8(), "r1");
    EXPECT_EQ(ShelfAt(0).goods_.name_.ToUtf8(), "r1");
    rename({true, "新しい名"});
    // The panel's own end mark may follow the name.
    EXPECT_EQ(ShelfAt(0).goods_.name_.ToUtf8().rfind("新しい名", 0), 0u);
    EXPECT_EQ(ShelfAt(3).goods_.name_.ToUtf8().rfind("新しい名", 0), 0u);
    EXPECT_EQ(ShelfAt(5).goods_.name_.ToUtf8(), "r0");
}

TEST_F(InfoCommandsTest, AnEntryTalksByTheClockHalvesTheFeeOnTuesdayAndSaves) {
    Box(1);
    auto& world = WorldState::Get();
    world.nowConcourId_ = 1;
    world.nowConcourLv_ = 2;
    const int32_t fee = game::contest::Concours::GetExpense(1, 2);
    // With a fee of 1 or less the halved fee would be 0, and the Tuesday case would show nothing
    // about the halving.
    ASSERT_GT(fee, 1);
    struct Case {
        // 50400 seconds are 14:00, and the first case is one second earlier. Until then the
        // contest is this afternoon; from 14:00 on it is next month's. The weekday bears on the
        // fee only, halved in whole numbers.
        int32_t seconds, week;
        const char* talk;
        int32_t cost;
    } cases[] = {
        {50399, AppData::WEEK_MONDAY,
         "コンクールの予約が完了しました!!いよいよ午後からコンクールに出発します。", fee},
        {50400, AppData::WEEK_TUESDAY,
         "このお菓子でコンクールに挑戦します。来月の14:00まで待ちましょう。", fee / 2},
    };
    for (const Case& c : cases) {
        Data().SetSaveInt(AppData::SAVEI_WEEK, 0);
        // The saved clock counts four to the second, so 14:00 is stored as 201600.
        Data().SetSaveInt(AppData::SAVEI_TIME, c.seconds * 4);
        GameContext::Current().nowWeek_ = c.week;
        // The entry has to raise both flags itself, so the marks left by the case before are taken
        // down.
        world.SetFlag(Flag::CONCOUR_REGIST, false);
        Shared().contest.returnNow_ = false;
        saves.clear();
        const int64_t money = Data().GetNowMoney();
        recipe::EnterContest(*Show(0));
        EXPECT_EQ(TopText(), c.talk);
        EXPECT_EQ(money - Data().GetNowMoney(), c.cost) << c.seconds;
        EXPECT_TRUE(world.GetFlag(Flag::CONCOUR_REGIST));
        EXPECT_TRUE(Shared().contest.returnNow_);
        EXPECT_EQ(saves, (std::vector<std::string>{"save"}));
        manager->RemoveAllForms();
    }
}

// A booked pair from a damaged save: no fee, the pop-up without a name
// (an empty argument leaves the placeholder), and the entry booked as asked.
TEST_F(InfoCommandsTest, AnEntryOutsideTheContestTablesCostsNothing) {
    Box(1);
    auto& world = WorldState::Get();
    struct Case {
        int32_t id, lv;
    };
    // The ids 0, 24 and -1 lie outside the contests; in the last pair the contest exists and only
    // its level 4 does not.
    for (const Case c : {Case{0, 1}, Case{24, 1}, Case{-1, 1}, Case{1, 4}}) {
        SCOPED_TRACE(testing::Message() << c.id << "/" << c.lv);
        world.nowConcourId_ = c.id;
        world.nowConcourLv_ = c.lv;
        world.SetFlag(Flag::CONCOUR_REGIST, false);
        const int64_t money = Data().GetNowMoney();
        recipe::EnterContest(*Show(0));
        EXPECT_EQ(Data().GetNowMoney(), money);
        auto& popups = Data().popupBuffer_;
        // The newest pop-up is read from the end of the buffer, which needs at least one entry.
        ASSERT_GT(popups.Size(), 0);
        // Contest 1 has a name even though its level is out of range, so only the other three
        // pairs keep the placeholder.
        const std::string name =
            c.id == 1 ? game::contest::Concours::GetName(1).ToUtf8() : std::string("<0>");
        EXPECT_EQ(popups.ElementAt(popups.Size() - 1)->text_.ToUtf8(),
                  "「" + name + "」に応募しました");
        EXPECT_TRUE(world.GetFlag(Flag::CONCOUR_REGIST));
        // The booked pair is kept as it was and not moved into the valid range.
        EXPECT_EQ(world.nowConcourId_, c.id);
        EXPECT_EQ(world.nowConcourLv_, c.lv);
        manager->RemoveAllForms();
    }
}

TEST_F(InfoCommandsTest, TheLabRefusesARecipeOnDisplayOrEntered) {
    Box(2);
    auto& world = game::sweets::WorldSweets::Get();
    // Recipe 0 is on display and recipe 1 is entered, one obstacle each, so the two talks cannot
    // be mixed up.
    Recipe(0).sellingNow_ = true;
    recipe::HandToLab(*Show(0));
    EXPECT_EQ(TopText(), "お店に陳列されている商品ﾚｼﾋﾟは強化できません。");
    manager->RemoveAllForms();
    world.concour_sweets->recipeId_ = Recipe(1).recipeId_;
    recipe::HandToLab(*Show(1));
    EXPECT_EQ(TopText(), "コンクールに応募中の商品ﾚｼﾋﾟは強化できません。");
    EXPECT_EQ(Stack().size(), 2u);
    manager->RemoveAllForms();
    world.concour_sweets->recipeId_ = -1;
    recipe::HandToLab(*Show(1));
    // With the entry withdrawn the same recipe is accepted, and the stack ends one window deeper
    // than after a refusal.
    EXPECT_EQ(Stack().size(), 3u);
}

TEST_F(InfoCommandsTest, APlacementStocksTheShelfTalksAndLeavesOnlyTheTalk) {
    Box(3);
    Recipe(1).haveMaterial_[0].id_ = 0;
    auto& world = WorldState::Get();
    world.selectShelf_ = 2;
    ShelfAt(2).available_ = true;
    // The shelf starts out selling r0 with five pieces and three in reserve. All of this belongs
    // to the old goods and has to go when r1 takes the shelf.
    Recipe(0).CopySweets(ShelfAt(2).goods_);
    Recipe(0).sellingNow_ = true;
    ShelfAt(2).amountsOfGoods_ = 5;
    world.shelfReserve_[2] = 3;
    Open(W::TYPE_TALK);  // a menu below the window
    recipe::PlaceRecipe(*Show(1));
    EXPECT_FALSE(Recipe(0).sellingNow_);
    EXPECT_TRUE(Recipe(1).sellingNow_);
    EXPECT_EQ(ShelfAt(2).goods_.name_.ToUtf8(), "r1");
    // Stock and reserve both start again from nothing, or r0's pieces would be sold as r1.
    EXPECT_EQ(ShelfAt(2).amountsOfGoods_, 0);
    EXPECT_EQ(world.shelfReserve_[2], 0);
    EXPECT_EQ(TopText(), "r1を並べる準備が整いました。");
    // The first placement has a talk of three parts and raises the flag. With the flag up, the
    // next placement gets a different talk.
    EXPECT_EQ(Top()->textAry_.size(), 3u);
    EXPECT_TRUE(world.GetFlag(Flag::FLAG_SET_SUCRET));
    // The fixture's first form stands for the shop screen.
    EXPECT_EQ(Stack().size(), 2u);
    manager->RemoveAllForms();
    // The chosen shelf is still the same one, so r2 now drives out r1, and r1 loses its selling
    // mark.
    recipe::PlaceRecipe(*Show(2));
    EXPECT_EQ(TopText(), "r2を並べる準備が整いました。人気が出るといいですね!!");
    EXPECT_FALSE(Recipe(1).sellingNow_);
}

// A friend's recipe goes on a shelf only while the permits cover one more
// friend's recipe on display: refused, the shelf keeps its goods.
TEST_F(InfoCommandsTest, AFriendsRecipeBeyondThePermitsIsRefusedWithItsTalk) {
    Box(2);
    Recipe(1).friendSweets_ = true;
    auto& world = WorldState::Get();
    world.selectShelf_ = 3;
    ShelfAt(3).available_ = true;
    Recipe(0).CopySweets(ShelfAt(3).goods_);
    recipe::PlaceRecipe(*Show(1));
    // The refusal comes before anything is written: the shelf still holds r0, and the friend's
    // recipe has no selling mark.
    EXPECT_EQ(ShelfAt(3).goods_.name_.ToUtf8(), "r0");
    EXPECT_FALSE(Recipe(1).sellingNow_);
    EXPECT_EQ(TopText(), "一度に並べられるフレンドのお菓子レシピの上限に達しております。");
    manager->RemoveAllForms();
    // One permit covers one friend's recipe, so the same placement now goes through.
    game::making::AddHaveItem(game::windows::recipe::kFriendPermitItem);
    recipe::PlaceRecipe(*Show(1));
    EXPECT_EQ(ShelfAt(3).goods_.name_.ToUtf8(), "r1");
}

// Another kind over the only shelf of the old kind takes the old kind's
// sweets off the conveyor; while a second shelf sells it they stay.
TEST_F(InfoCommandsTest, AnotherKindOverTheLastShelfOfAKindClearsItFromTheConveyor) {
    Box(2);
    Recipe(0).sucretKind_ = game::data::TempSucret::SUCRET_KIND_PDING;
    Recipe(1).sucretKind_ = game::data::TempSucret::SUCRET_KIND_PUFF;
    auto& conveyor = game::data::ShopObjects::Get().sucretOnConveyor;
    // Shelf 2 is refilled in both runs. In the second run shelf 4 goes on selling the old kind,
    // which is the only difference.
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second);
        // Every shelf is closed first, so that only those listed below count as selling the old
        // kind.
        for (int32_t i = 0; i < game::data::ShopObjects::SHELVES; ++i)
            ShelfAt(i).available_ = false;
        WorldState::Get().selectShelf_ = 2;
        for (int32_t slot : second ? std::vector<int32_t>{2, 4} : std::vector<int32_t>{2}) {
            ShelfAt(slot).available_ = true;
            Recipe(0).CopySweets(ShelfAt(slot).goods_);
        }
        // One sweet of each kind lies on the conveyor, so the kinds that remain show exactly which
        // was taken off.
        conveyor.clear();
        conveyor.emplace_back(0, 0, game::data::TempSucret::SUCRET_KIND_PDING, false);
        conveyor.emplace_back(0, 0, game::data::TempSucret::SUCRET_KIND_PUFF, false);
        recipe::PlaceRecipe(*Show(1));
        std::vector<int32_t> kinds;
        for (const auto& s : conveyor)
            kinds.push_back(s.sucretKind_);
        // The old kind is 3 and the new one 4; the new kind's sweet stays in either case.
        EXPECT_EQ(kinds, (second ? std::vector<int32_t>{3, 4} : std::vector<int32_t>{4}));
        manager->RemoveAllForms();
    }
}

// The first jelly recipe put out starts the jelly event's countdown at 50;
// a later one leaves the countdown as it runs.
TEST_F(InfoCommandsTest, TheFirstJellyOnAShelfStartsItsEvent) {
    Box(2, {2});
    // The main material is found by its genre, so the only piece, material 2, has to be marked as
    // the main one. The assertion below makes sure of it before the event is tested.
    for (int32_t i : {0, 1})
        Recipe(i).haveMaterial_[0].genre_ = game::sweets::Material::GENRE_MAIN;
    ASSERT_EQ(Recipe(0).GetMainMaterialId(), 2);
    auto& world = WorldState::Get();
    world.selectShelf_ = 1;
    ShelfAt(1).available_ = true;
    recipe::PlaceRecipe(*Show(0));
    EXPECT_EQ(world.GetDelay(game::state::Delay::DELAY_JELLY), 50);
    EXPECT_TRUE(world.GetFlag(Flag::FLAG_JELLY));
    // A value other than 50 tells a countdown left alone from one that was started again.
    world.SetDelay(game::state::Delay::DELAY_JELLY, 12);
    manager->RemoveAllForms();
    recipe::PlaceRecipe(*Show(1));
    EXPECT_EQ(world.GetDelay(game::state::Delay::DELAY_JELLY), 12);
}

}  // namespace
}  // namespace sweetshop::test
