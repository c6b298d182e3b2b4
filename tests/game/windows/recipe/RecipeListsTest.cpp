// The recipe lists driven by keys and soft keys: paging and the cursor, the
// sale and its refusals, the enlargement, the shelf choice's refund, the
// cursor left by a detail window, the lab's greetings and the menu's talk.

#include <gtest/gtest.h>

#include "framework/lang/Language.h"
#include "game/data/ShopObjects.h"
#include "game/making/OwnedItems.h"
#include "game/making/RecipeBox.h"
#include "game/state/GameContext.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/recipe/Lab.h"
#include "game/windows/recipe/RecipeLists.h"
#include "game/windows/recipe/SweetsInfo.h"
#include "tests/game/windows/recipe/RecipeFixture.h"

namespace sweetshop::test {
namespace {

namespace recipe = game::windows::recipe;
using game::state::Flag;
using tovel::vanta::util::Language;
using W = WindowKinds;

// Drives the recipe list windows through keys and checks what they leave behind: the window stack,
// the page and row, the shared state, the points, medals and tickets, and the drawing. A test
// fills the box, opens a window by its kind, sends keys, and reads the result from the top window
// or from a fresh drawing on the recording painter. The box, the lab slot, the contest entry and
// the shelves are global, so a loop over cases has to undo what the case before it left. Windows
// are closed, and a frame run, before the next one opens.
class RecipeListsTest : public RecipeTest {
  protected:
    // Replaces the common and effect sets of the base fixture with ones holding the sprites these
    // lists draw. The two ids are -1 because 0 is a real position: an entry or a lab slot left at
    // 0 would make the sale of the first recipe a refusal.
    RecipeListsTest() {
        auto& c = GameContext::Current();
        c.resCom_ = Set(0, {6, 16, 100, 112, 117, 118, 120, 190, 237, 264, 470, 471, 472}, 480);
        c.resEffect_ = Set(2, {120}, 130);
        game::sweets::WorldSweets::Get().concour_sweets->recipeId_ = -1;
        game::windows::recipe::LabSlot().ResetToNew();
        game::windows::recipe::LabSlot().recipeId_ = -1;
    }
    // n recipes of four pieces, "r0" first.
    void Box(int n) {
        // Counts down because a new recipe goes to the front of the box: "r0" is added last and so
        // ends at position 0.
        for (int i = n - 1; i >= 0; --i) {
            RecipeBuilder r;
            r.Name(("r" + std::to_string(i)).c_str()).Pieces({0, 0, 0, 0}).Finals(10, 10, 10);
            game::making::AddNewRecipe(r, false);
        }
    }
    // The live recipe, not a copy, so a test can set its fields directly. Positions shift when a
    // recipe is added or sold, so a reference belongs to the moment it was taken.
    static Sweets& Recipe(int32_t position) {
        return *game::sweets::WorldSweets::Get().allRecipe_[size_t(position)];
    }
    SubForm* List(int32_t kind) { return Open(SubForm::MakeOwnedWindow(kind)); }
    // The recorded calls are cleared first, so the text and sprite checks see this drawing alone.
    void Draw(SubForm& w) {
        g.calls.clear();
        recipe::DrawAllSucretWindow(w, g);
    }
    // The index of the last page, counted from 0, kept in the shared travel state and not in the
    // window.
    static int32_t PageMax() { return Shared().travel.pageMaxNow_; }
    // A "はい" to the top dialog.
    void Yes() { Decide(); }
    // The question opens with the cursor on yes, so one step to the right is needed before
    // deciding.
    void No() {
        Step({Canvas::KEY_RIGHT});
        Decide();
    }
    RecordingPainter g;
};

TEST_F(RecipeListsTest, PagesFollowTheCountAndEmptyRowsDoNothing) {
    // A page has six rows: 6 recipes fill page 0, so the last index is 0, while 7 spill one recipe
    // onto page 1.
    struct Case {
        int count, pageMax;
        int lastPageRows;
    } cases[] = {{0, 0, 0}, {6, 0, 6}, {7, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // The box survives from case to case, so it is emptied from the front before the new count
        // is put in.
        while (game::making::GetHaveRecipeAmount() > 0)
            game::making::EraseSelectRecipe(0);
        Box(c.count);
        SubForm* w = List(W::TYPE_RECIPE);
        EXPECT_EQ(PageMax(), c.pageMax);
        // Left from page 0 wraps to the last page; with a single page it stays on 0.
        Step({Canvas::KEY_LEFT});  // to the last page
        EXPECT_EQ(w->page_, c.pageMax);
        Draw(*w);
        // A filled row draws sprite 100 three times and an empty row not at all: 18 for six
        // recipes, 3 for the lone seventh.
        EXPECT_EQ(int(Only(Sprites(g), 'c', 100).size()), 3 * c.lastPageRows);
        EXPECT_TRUE(Texts(g, "所持数 " + std::to_string(c.count) + "/12個"));
        // Row 5 of the last page is empty but for a full page.
        w->select_ = 5;
        // The row was written from outside, so the window gets a step to bring its soft key label
        // in line before the label is read.
        Step();
        const bool onRecipe = c.lastPageRows == 6;
        EXPECT_EQ(w->GetLeftSoftLabel().ToUtf8().empty(), !onRecipe);
        Decide();
        EXPECT_EQ(TopKind(), onRecipe ? W::TYPE_SUCRET_INFO : W::TYPE_RECIPE);
        manager->RemoveAllForms();
        Frame();
    }
}

TEST_F(RecipeListsTest, EachModeDrawsItsMarksFooterAndView) {
    Box(2);
    Recipe(0).sellingNow_ = true;
    Recipe(1).kyoukaAmount_ = 3;
    // The receiver is the source and the argument the target: recipe 1 is copied into the lab
    // slot. The id is then set separately to its position in the box.
    Recipe(1).CopySweets(game::windows::recipe::LabSlot());
    game::windows::recipe::LabSlot().recipeId_ = 1;
    Shared().recipe.nowMoveSucret_1 = 1;
    struct Case {
        int32_t kind, view;
        bool boxFooter, lab, displayMark, tripMark;
        const char* title;
    } cases[] = {
        {W::TYPE_RECIPE, 0, true, true, true, false, "ﾚｼﾋﾟBOX"},
        {W::TYPE_RECIPE_SET, 1, false, true, true, false, "商品ﾚｼﾋﾟ一覧"},
        {W::TYPE_RECIPE_LABO, 0, false, true, true, false, "強化ﾚｼﾋﾟを選択"},
        {W::TYPE_SELECT_OSUSUME_MYSHOP, 0, false, true, true, false, "当店のｵｽｽﾒお菓子選択"},
        {W::TYPE_SELECT_CONCOURS_SUCRET, 0, false, true, true, false, "商品ﾚｼﾋﾟ一覧"},
        {W::TYPE_RECIPE_MOVESALE_SET, 0, false, false, false, true, "商品ﾚｼﾋﾟ一覧"},
    };
    // The two recipes keep their states through the whole table, so differences between the
    // drawings come from the window kind and the view alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The window is drawn without being opened on the manager, so no keys or updates touch it
        // and the view can be set by hand.
        auto w = core::New<SubForm>(c.kind);
        w->Manage().recipePage_ = c.view;
        // Fixes the blink phase: the strengthening count shows on alternate spans, and at frame 0
        // it has to be visible.
        w->frame_ = 0;
        Draw(*w);
        const auto all = Sprites(g);
        EXPECT_TRUE(Texts(g, c.title));
        EXPECT_EQ(Has(all, 'c', 471), c.boxFooter);
        EXPECT_EQ(Texts(g, "売却時獲得"), c.boxFooter);
        EXPECT_EQ(Texts(g, "タッチで詳細情報"), !c.boxFooter);
        EXPECT_EQ(Texts(g, "ﾗﾎﾞ"), c.lab);
        // Recipe 0 is on display, recipe 1 chosen for the trip.
        const auto marks = Only(all, 'c', 472);
        // At most one mark is expected although both recipes qualify for one, because a list shows
        // either the display mark or the trip mark.
        EXPECT_EQ(marks.size(), c.displayMark || c.tripMark ? 1u : 0u);
        // Rows are 18 apart, so the height tells which recipe is marked: 88 is row 0, on display,
        // and 106 is row 1, chosen for the trip.
        if (!marks.empty()) {
            EXPECT_EQ(marks[0].y, c.tripMark ? 106 : 88);
        }
        // View 1: the column headers instead of the count and grades.
        EXPECT_EQ(Has(all, 'e', 120), c.view == 1);
        EXPECT_EQ(Has(all, 'c', 100), c.view == 0);
        EXPECT_EQ(Texts(g, "所持数 2/12個"), c.view == 0);
        // The strengthening count on alternate spans.
        EXPECT_TRUE(Has(all, 'c', 237));
    }
}

TEST_F(RecipeListsTest, ASaleRefusesStakedRecipesAndPaysCappedPointsWithTheTipOnce) {
    Box(7);
    auto& lab = game::windows::recipe::LabSlot();
    auto& entry = *game::sweets::WorldSweets::Get().concour_sweets;
    struct Case {
        std::function<void()> stake;
        const char* why;
    } refusals[] = {
        {[] { Recipe(0).sellingNow_ = true; }, "陳列中の商品ﾚｼﾋﾟは消せません"},
        {[&] {
             Recipe(0).CopySweets(lab);
             lab.recipeId_ = 0;
         },
         "強化中の商品ﾚｼﾋﾟは消せません"},
        {[&] { entry.recipeId_ = 0; }, "ｺﾝｸｰﾙに応募中の<br>商品ﾚｼﾋﾟは消せません"},
    };
    for (const Case& c : refusals) {
        // The stakes of the previous case are lifted before the new one is set, so the refusal
        // text can come from one cause only.
        Recipe(0).sellingNow_ = false;
        lab.recipeId_ = entry.recipeId_ = -1;
        c.stake();
        List(W::TYPE_RECIPE);
        Soft(u"売却");
        // The refusal comes after the yes: the soft key asks its question even for a recipe that
        // can't be sold.
        Yes();
        EXPECT_EQ(TopText(), c.why);
        Decide();  // acknowledging closes the box
        // The list goes away together with the refusal, which is why this loop needs no clearing
        // of windows between cases.
        EXPECT_EQ(Stack(), (std::vector<int32_t>{}));
        EXPECT_EQ(game::making::GetHaveRecipeAmount(), 7);
    }
    Recipe(0).sellingNow_ = false;
    lab.recipeId_ = entry.recipeId_ = -1;
    // Brings the points to 9980 whatever they were. The sale is worth 40, and 10020 is cut to the
    // cap of 9999.
    Data().AddRecyclePoint(9980 - Data().GetRecyclePoint());
    // The only recipe of the last page: back to the first page, row 0.
    SubForm* w = List(W::TYPE_RECIPE);
    Step({Canvas::KEY_LEFT});
    Soft(u"売却");
    // A no must leave the count alone and the list open, since the same soft key is used again
    // right after it.
    No();
    EXPECT_EQ(game::making::GetHaveRecipeAmount(), 7);
    Soft(u"売却");
    Yes();
    EXPECT_EQ(Data().GetRecyclePoint(), 9999);
    EXPECT_EQ(game::making::GetHaveRecipeAmount(), 6);
    EXPECT_EQ(TopKind(), W::TYPE_TALK);
    // The first sale brings a tip of two texts and sets a flag; the later sale finds the flag set
    // and shows none.
    EXPECT_EQ(Top()->textAry_.size(), 2);
    EXPECT_TRUE(WorldState::Get().GetFlag(Flag::FLAG_FIRST_RECIPE_SELL));
    // With the tip gone the list is on top again and its next step corrects the cursor: six
    // recipes fit on one page, so page 1 no longer exists.
    manager->Pop(Top());
    Step();
    EXPECT_EQ(w->page_, 0);
    EXPECT_EQ(w->select_, 0);
    EXPECT_EQ(PageMax(), 0);
    // Starting from zero points keeps the cap out of the way, so the plain price can be read.
    Data().AddRecyclePoint(-Data().GetRecyclePoint());
    Soft(u"売却");
    Yes();
    EXPECT_EQ(Data().GetRecyclePoint(), 40);  // four pieces
    EXPECT_EQ(TopKind(), W::TYPE_RECIPE);     // no second tip
}

TEST_F(RecipeListsTest, TheEnlargementCostsTwoTicketsStopsAtFourteenAndScalesAbroad) {
    auto& world = WorldState::Get();
    struct Case {
        // The number of enlargements already made and the tickets held: 13 still allows one more,
        // 14 is the maximum, and one ticket is short of the price of two.
        int32_t done, tickets;
        const char* talk;  // null: enlarged
    } cases[] = {{13, 5, nullptr},
                 {14, 5, "なんと…最大まで拡張されています"},
                 {3, 1, "<co=0066cc>ﾌﾟﾚﾐｱﾁｹｯﾄ</co>が足りないようです…"}};
    for (const Case& c : cases) {
        world.expandRecipeMaxAmount_ = c.done;
        // Taking away the whole balance first makes the ticket count exact, independent of the
        // case before.
        Data().SubPlatinumMedal(Data().GetPlatinumMedal(), 0);
        Data().AddPlatinumMedal(c.tickets, 0);
        List(W::TYPE_RECIPE);
        Hold({Canvas::KEY_POUND});
        ASSERT_EQ(TopKind(), W::TYPE_DIALOG);
        EXPECT_EQ(TopText(), "ﾌﾟﾚﾐｱﾁｹｯﾄを２枚消費して<br>ﾚｼﾋﾟ最大数を６個増やします");
        Yes();
        // Both refusals follow the yes, and neither takes a ticket nor counts an enlargement.
        if (c.talk) {
            EXPECT_EQ(TopText(), c.talk);
            EXPECT_EQ(Data().GetPlatinumMedal(), c.tickets);
            EXPECT_EQ(world.expandRecipeMaxAmount_, c.done);
        } else {
            EXPECT_EQ(TopKind(), W::TYPE_SPECIAL_MINI_MAKE_HEAL);
            EXPECT_EQ(Data().GetPlatinumMedal(), c.tickets - 2);
            // Twelve recipes to begin with and six for each of the fourteen enlargements: 12 + 14
            // * 6 = 96.
            EXPECT_EQ(game::making::GetNowStockRecipeLimit(), 96);
        }
        manager->RemoveAllForms();
        Frame();
    }
    // The language and its text table are global. They are put back at the end, or later tests
    // would look for their texts in English.
    const int32_t was = tovel::common::cfg::Config::LANGUAGE;
    Language::ResetForTest();
    tovel::common::cfg::Config::LANGUAGE = Language::ENGLISH;
    // A row pairs the original text with its translation, and the original is the key by which the
    // dialog text is found.
    Language::Row row(2);
    row[0] = String(u"ﾌﾟﾚﾐｱﾁｹｯﾄを２枚消費して<br>ﾚｼﾋﾟ最大数を６個増やします");
    row[1] = String(u"Spend 2 tickets for 6 more recipes");
    Language::Rows rows(1);
    rows[0] = row;
    Language::SetTextTable(rows);
    world.expandRecipeMaxAmount_ = 0;
    Data().SubPlatinumMedal(Data().GetPlatinumMedal(), 0);
    Data().AddPlatinumMedal(25, 0);
    List(W::TYPE_RECIPE);
    Hold({Canvas::KEY_POUND});
    // The table says 2, the dialog 20: abroad the price is ten times higher and the number inside
    // the translated text is changed to match. Of 25 tickets 5 remain.
    EXPECT_EQ(TopText(), "Spend 20 tickets for 6 more recipes");
    Yes();
    EXPECT_EQ(Data().GetPlatinumMedal(), 5);
    EXPECT_EQ(world.expandRecipeMaxAmount_, 1);
    Language::ResetForTest();
    tovel::common::cfg::Config::LANGUAGE = was;
}

TEST_F(RecipeListsTest, TheCursorFollowsADetailWindowRowByRowAcrossPages) {
    // One enlargement lifts the limit from 12 to 18; without it the thirteenth recipe would not
    // fit.
    WorldState::Get().expandRecipeMaxAmount_ = 1;
    Box(13);  // pages of 6, 6 and 1
    SubForm* w = List(W::TYPE_RECIPE);
    struct Case {
        // Six rows a page: page 0 row 3 plus 4 is position 7, so page 1 row 1, and position 11
        // plus 1 is page 2 row 0. A step of -1 from the very first row lands on row 5 of the last
        // page, because rows are counted here, not recipes.
        int32_t page, row, shift, page2, row2;
    } cases[] = {{0, 3, 4, 1, 1}, {0, 0, -1, 2, 5}, {1, 5, 1, 2, 0}};
    for (const Case& c : cases) {
        w->page_ = c.page;
        w->select_ = c.row;
        // Plays the part of a closed detail window. The list uses the shift up on its next step
        // and zeroes it, so later steps don't move the cursor again.
        Shared().recipe.recipeZureAmount = c.shift;
        Step();
        EXPECT_EQ(w->page_, c.page2) << c.shift;
        EXPECT_EQ(w->select_, c.row2);
        EXPECT_EQ(Shared().recipe.recipeZureAmount, 0);
    }
    // Through a real detail window: four steps right from row 3.
    w->page_ = 0;
    w->select_ = 3;
    Decide();
    ASSERT_EQ(TopKind(), W::TYPE_SUCRET_INFO);
    for (int i = 0; i < 4; ++i)
        Step({Canvas::KEY_RIGHT});
    Back();
    // Closing the detail window only leaves the shift behind; the list moves its cursor on the
    // step that follows.
    Step();
    EXPECT_EQ(w->page_, 1);
    EXPECT_EQ(w->select_, 1);
}

TEST_F(RecipeListsTest, BackingOutOfTheShelfChoiceRefundsAFreshShelfOnly) {
    Box(2);
    auto& shelf = game::data::ShopObjects::Get().shelf_[4];
    WorldState::Get().selectShelf_ = 4;
    // First backing out, then placing a recipe. The shelf is made fresh again for each pass, with
    // no recipe on it and 30 medals recorded as its cost.
    for (bool placed : {false, true}) {
        shelf.available_ = true;
        shelf.goods_.recipeId_ = game::making::kShelfNoRecipe;
        shelf.expenseMedal_ = 30;
        const int32_t medals = Data().GetMedal();
        List(W::TYPE_RECIPE_SET);
        // The mark is 1 while a shelf waits for its recipe and must be 0 after either way out.
        EXPECT_EQ(Shared().recipe.nowSetShelf_, 1);
        if (placed) {
            Decide();
            ASSERT_EQ(TopKind(), W::TYPE_SUCRET_INFO_SET);
            Decide();  // placed: only the talk is left
            EXPECT_EQ(Shared().recipe.nowSetShelf_, 0);
            EXPECT_EQ(Stack().back(), W::TYPE_TALK);
            EXPECT_EQ(shelf.goods_.name_.ToUtf8(), "r0");
        } else {
            // Backing out returns the 30 medals and takes the shelf away again, so no empty shelf
            // is left standing for free.
            Back();
            EXPECT_EQ(Data().GetMedal(), medals + 30);
            EXPECT_FALSE(shelf.available_);
        }
        EXPECT_EQ(Shared().recipe.nowSetShelf_, 0);
        if (placed) {
            EXPECT_TRUE(shelf.available_);
            EXPECT_EQ(Data().GetMedal(), medals);
        }
        manager->RemoveAllForms();
        Frame();
    }
}

TEST_F(RecipeListsTest, TheShelfChoiceRefusesRecipesOnDisplayOrInTheLab) {
    Box(2);
    Recipe(0).sellingNow_ = true;
    Recipe(1).CopySweets(game::windows::recipe::LabSlot());
    game::windows::recipe::LabSlot().recipeId_ = 1;
    SubForm* w = List(W::TYPE_RECIPE_SET);
    Decide();
    EXPECT_EQ(TopText(), "この商品はすでに店頭に並んでいます。他の商品を選びましょう。");
    // The talk has to be popped and a step run before the keys reach the list again.
    manager->Pop(Top());
    Step();
    w->select_ = 1;
    Decide();
    EXPECT_EQ(TopText(), "強化中のお菓子は陳列できません。");
    manager->Pop(Top());
    Step();
    // The change key switches the view; a page key puts the cursor on row 0.
    Soft(u"切替");
    EXPECT_EQ(w->Manage().recipePage_, 1);
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(w->select_, 0);
}

TEST_F(RecipeListsTest, TheLabGreetsTwiceOnTheFirstVisitHostFirstThenOnce) {
    Box(1);
    auto& world = WorldState::Get();
    world.SetFlag(Flag::FLAG_LABO_FIRST, false);
    List(W::TYPE_RECIPE_LABO);
    // The last form of the stack is on top, so of the two talks the one by character 130 is read
    // first. The flag is already set at opening, before either talk is closed.
    EXPECT_EQ(Stack(), (std::vector<int32_t>{W::TYPE_RECIPE_LABO, W::TYPE_TALK, W::TYPE_TALK}));
    EXPECT_EQ(Top()->humanCharaIndex_, 130);
    EXPECT_EQ(TopText(), "あ、初めてのご利用ですね!!<br>お待ちしておりました。");
    EXPECT_TRUE(world.GetFlag(Flag::FLAG_LABO_FIRST));
    manager->RemoveAllForms();
    Frame();
    List(W::TYPE_RECIPE_LABO);
    // The list and a single greeting, since the flag is now set.
    EXPECT_EQ(Stack().size(), 2u);
    EXPECT_EQ(TopText(), "レシピラボへようこそ。<br>強化したいレシピを選んでね。");
}

TEST_F(RecipeListsTest, TheRecommendationMenuTalksOnItsFirstDrawOnlyAndOpensTheSweet) {
    auto& world = WorldState::Get();
    world.SetFlag(Flag::FLAG_FIRST_OSUSUME_MENU, false);
    SubForm* w = List(W::TYPE_SELECT_OSUSUME_MENU);
    EXPECT_EQ(w->select_, -1);
    // The first drawing pushes the talk (the fixture has nothing to draw on).
    const auto preDraw = KindRegistry::Get().Of(W::TYPE_SELECT_OSUSUME_MENU).preDraw;
    ASSERT_TRUE(preDraw);
    EXPECT_TRUE(preDraw(*w, nullptr));
    Step();
    ASSERT_EQ(TopKind(), W::TYPE_TALK);
    EXPECT_EQ(Top()->textAry_.size(), 3);
    manager->Pop(Top());
    EXPECT_TRUE(preDraw(*w, nullptr));
    // Several steps give a second talk the time to appear if the repeated drawing had asked for
    // one.
    Steps(3);
    EXPECT_EQ(TopKind(), W::TYPE_SELECT_OSUSUME_MENU);
    Decide();  // nothing chosen
    EXPECT_EQ(TopKind(), W::TYPE_SELECT_OSUSUME_MENU);
    w->select_ = 1;
    Decide();
    EXPECT_EQ(TopKind(), W::TYPE_SUCRET_OSUSUME_INFO);
}

TEST_F(RecipeListsTest, AFriendsRecipeNeedsAPermitPerShelf) {
    Box(1);
    Recipe(0).friendSweets_ = true;
    SubForm* w = List(W::TYPE_RECIPE);
    EXPECT_TRUE(recipe::NotAvailFriendRecipe(*w, Recipe(0)));
    EXPECT_EQ(TopText(), "一度に並べられるフレンドのお菓子レシピの上限に達しております。");
    manager->Pop(Top());
    // One permit covers one shelf. While no shelf holds a friend's sweet the recipe passes; once
    // shelf 0 does, the permit is used up and the same recipe is refused again.
    game::making::AddHaveItem(recipe::kFriendPermitItem, 1);
    EXPECT_FALSE(recipe::NotAvailFriendRecipe(*w, Recipe(0)));
    auto& shelf = game::data::ShopObjects::Get().shelf_[0];
    shelf.available_ = true;
    Recipe(0).CopySweets(shelf.goods_);
    EXPECT_TRUE(recipe::NotAvailFriendRecipe(*w, Recipe(0)));
    // The player's own recipes pass even with the permit used up.
    Recipe(0).friendSweets_ = false;
    EXPECT_FALSE(recipe::NotAvailFriendRecipe(*w, Recipe(0)));
}

}  // namespace
}  // namespace sweetshop::test
