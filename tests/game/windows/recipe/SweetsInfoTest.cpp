// The information windows under scripted keys: pages, browsing, the shelf
// window, the contest window, the shift the list below reads, friends'
// sweets, the marks, the sweet being made; and the line under each kind.

#include <gtest/gtest.h>
#include "framework/ui/FepPanel.h"

#include "game/data/ShopObjects.h"
#include "game/making/MakingForm.h"
#include "game/making/RecipeBox.h"
#include "game/state/MakingState.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/recipe/SweetsInfo.h"
#include "tests/game/windows/recipe/RecipeFixture.h"

namespace sweetshop::test {
namespace {

namespace recipe = game::windows::recipe;
using W = WindowKinds;

// Drives the information windows of a sweet by keys and checks the sweet shown, the page, the
// window that follows a command and the text and marks drawn. A test fills the box, opens a window
// as a list would, with the selected position set first, and then sends keys. The windows share
// their state through the shown sweet, the shift left for the list and the pending sale, while the
// contest entry and the shelves are global too. Several checks therefore read that state after the
// window has closed.
class SweetsInfoTest : public RecipeTest {
  protected:
    // n recipes in the box, "r0" first.
    void Box(int n) {
        // The newest recipe takes position 0, so the names are added backwards to make "r0" the
        // first.
        for (int i = n - 1; i >= 0; --i) {
            RecipeBuilder r;
            r.Name(("r" + std::to_string(i)).c_str()).Pieces({0}).Finals(10, 10, 10);
            game::making::AddNewRecipe(r, false);
        }
    }
    // A recipe window on the box's recipe at position, opened from a list.
    SubForm* OpenRecipe(int32_t kind, int32_t position) {
        // A list leaves the chosen position here before it opens the window, and browsing starts
        // from it. Setting the sweet alone would make the arrows and the shift count from a stale
        // position.
        Shared().manage.selected_ = position;
        const Sweets& s = game::making::GetSelectRecipe(position);
        switch (kind) {
            case W::TYPE_SUCRET_INFO_RECIPE_LABO:
                return Open(recipe::MakeRecipeLaboSucretInfoWindow(core::String(), s));
            case W::TYPE_SELECT_OSUSUME_MYSHOP_DETAIL:
                return Open(recipe::MakeSelectOsusumeMyshopDetailWindow(core::String(), s));
            case W::TYPE_SUCRET_INFO_SET:
                return Open(recipe::MakeSetSucretInfoWindow(core::String(), s));
            case W::TYPE_SUCRET_OSUSUME_INFO:
                return Open(recipe::MakeSetSucretOsusumeInfoWindow(core::String(), s));
            case W::TYPE_SUCRET_INFO_CONCOUR:
                return Open(recipe::MakeConcourSucretInfo(core::String(), s, position));
            default:
                return Open(recipe::MakeSucretInfoWindow(core::String(), s));
        }
    }
    // The name in the shared state, which follows the arrows, not the sweet the window was opened
    // with.
    static std::string Shown() { return Shared().recipe.infoSweets_->name_.ToUtf8(); }
    void Draw(SubForm& w) {
        g.calls.clear();
        recipe::DrawSucretInfo(w, g);
    }

    // Text entries the phone was asked for (the rename's name panel).
    size_t NamePanels() { return headless.host.Phone().TextAsks().size(); }
    RecordingPainter g;
};

TEST_F(SweetsInfoTest, PagesRunInARingAndEveryWindowOpensOnTheFirst) {
    Box(2);
    SubForm* w = OpenRecipe(W::TYPE_SUCRET_INFO, 0);
    std::vector<int32_t> pages;
    for (int32_t key :
         {Canvas::KEY_DOWN, Canvas::KEY_DOWN, Canvas::KEY_DOWN, Canvas::KEY_UP, Canvas::KEY_UP}) {
        Step({key});
        pages.push_back(w->scrollValue_);
    }
    // Three pages in a ring from page 0: down gives 1, 2 and back to 0, then up gives 2 and 1.
    EXPECT_EQ(pages, (std::vector<int32_t>{1, 2, 0, 2, 1}));
    Step({Canvas::KEY_DOWN});
    // The window is closed on its last page on purpose of the next check: a newly opened one must
    // begin at 0 and not inherit the 2.
    ASSERT_EQ(w->scrollValue_, 2);
    Back();
    EXPECT_EQ(OpenRecipe(W::TYPE_SUCRET_INFO, 1)->scrollValue_, 0);
    Back();
    // Kind 117 has no pages; 42 has.
    SubForm* osusume = OpenRecipe(W::TYPE_SUCRET_OSUSUME_INFO, 0);
    Step({Canvas::KEY_DOWN});
    EXPECT_EQ(osusume->scrollValue_, 0);
    Back();
    SubForm* set = OpenRecipe(W::TYPE_SUCRET_INFO_SET, 0);
    Step({Canvas::KEY_UP});
    EXPECT_EQ(set->scrollValue_, 2);
}

TEST_F(SweetsInfoTest, BrowsingWrapsAndTheListBelowLearnsTheShift) {
    // The shift is the final position less the first, not the number of key presses. In a box of
    // five, left from 0 ends on "r4" with +4, and right from 4 ends on "r0" with -4. A single
    // recipe wraps onto itself with 0.
    struct Case {
        int box, from;
        std::vector<int32_t> keys;
        std::string shown;
        int32_t shift;
    } cases[] = {
        {5, 0, {Canvas::KEY_RIGHT, Canvas::KEY_RIGHT, Canvas::KEY_RIGHT}, "r3", 3},
        {5, 0, {Canvas::KEY_LEFT}, "r4", 4},
        {5, 4, {Canvas::KEY_RIGHT}, "r0", -4},
        {1, 0, {Canvas::KEY_RIGHT}, "r0", 0},
        {1, 0, {Canvas::KEY_LEFT}, "r0", 0},
    };
    for (const Case& c : cases) {
        game::sweets::WorldSweets::Get().allRecipe_.clear();
        game::state::WorldState::Get().Part<game::sweets::WorldSweets>();
        for (int32_t k = game::making::GetHaveRecipeAmount(); k > 0; --k)
            game::making::EraseSelectRecipe(0);
        Box(c.box);
        // The same table runs over three kinds, since they browse the box alike.
        for (int32_t kind : {W::TYPE_SUCRET_INFO, W::TYPE_SUCRET_INFO_RECIPE_LABO,
                             W::TYPE_SELECT_OSUSUME_MYSHOP_DETAIL}) {
            OpenRecipe(kind, c.from);
            for (int32_t key : c.keys)
                Step({key});
            EXPECT_EQ(Shown(), c.shown) << kind << " from " << c.from;
            Back();
            // Read after the window is closed, which is when the list below would pick it up.
            EXPECT_EQ(Shared().recipe.recipeZureAmount, c.shift) << kind << " from " << c.from;
        }
    }
}

TEST_F(SweetsInfoTest, TheShelfWindowBrowsesTheSevenShelvesAndSendsAnEmptyOneToSetUp) {
    auto& shelves = game::data::ShopObjects::Get().shelf_;
    for (size_t i = 0; i < shelves.size(); ++i) {
        // Shelf 3 alone is not set up; the names carry the index so the shown text tells the
        // shelf.
        shelves[i].available_ = i != 3;
        shelves[i].goods_.name_ = core::String::FromUtf8("goods" + std::to_string(i));
    }
    auto& world = game::state::WorldState::Get();
    // Starting on the last of the seven shelves tests the wrap with one key: right goes from 6 to
    // 0 and left back to 6.
    world.selectShelf_ = 6;
    SubForm* w = Open(recipe::MakeByKind(W::TYPE_SUCRET_INFO_GAMEFORM));
    EXPECT_EQ(Shown(), "goods6");
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(world.selectShelf_, 0);
    EXPECT_EQ(Shown(), "goods0");
    Step({Canvas::KEY_LEFT});
    EXPECT_EQ(world.selectShelf_, 6);
    // From 6 through 5 and 4 to 3: browsing stops at a shelf that is not set up instead of
    // skipping it.
    for (int i = 0; i < 3; ++i)
        Step({Canvas::KEY_LEFT});
    ASSERT_EQ(world.selectShelf_, 3);
    Draw(*w);
    EXPECT_TRUE(Texts(g, "棚が設置されていません"));
    EXPECT_FALSE(Has(Sprites(g), 'c', 100));  // no panel, only the notice
    // Deciding on the missing shelf leads to the shelf change window, where one can be set up.
    Decide();
    EXPECT_EQ(TopKind(), W::TYPE_SHELF_CHANGE);
}

TEST_F(SweetsInfoTest, TheContestWindowChangesTheEntryAtOnceAndBackClearsIt) {
    Box(3);
    auto& world = game::sweets::WorldSweets::Get();
    // The entry is a copy of the box's recipe, kept apart from it. Browsing overwrites this copy
    // at each arrow, before anything is confirmed.
    game::making::GetSelectRecipe(0).CopySweets(*world.concour_sweets);
    Shared().manage.selected_ = 0;
    Open(recipe::MakeConcourSucretInfo(core::String(), *world.concour_sweets, 0));
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(world.concour_sweets->name_.ToUtf8(), "r1");
    EXPECT_EQ(Shown(), "r1");
    // From "r1" left to "r0", then left again past the front to "r2".
    Step({Canvas::KEY_LEFT});
    Step({Canvas::KEY_LEFT});
    EXPECT_EQ(world.concour_sweets->name_.ToUtf8(), "r2");
    // The question; "いいえ" keeps the window and closes the menus below.
    Decide();
    ASSERT_EQ(TopKind(), W::TYPE_DIALOG);
    Step({Canvas::KEY_RIGHT});
    Decide();
    EXPECT_EQ(TopKind(), W::TYPE_SUCRET_INFO_CONCOUR);
    EXPECT_FALSE(WorldState::Get().GetFlag(game::state::Flag::CONCOUR_REGIST));
    Back();
    // Backing out gives up the entry, so its id returns to -1. The shift is still left for the
    // list: from 0 to 2.
    EXPECT_EQ(world.concour_sweets->recipeId_, -1);
    EXPECT_EQ(Shared().recipe.recipeZureAmount, 2);
    // "はい" enters.
    game::making::GetSelectRecipe(0).CopySweets(*world.concour_sweets);
    Open(recipe::MakeConcourSucretInfo(core::String(), *world.concour_sweets, 0));
    // The first press brings the question up, the second answers it with yes.
    Decide();
    Decide();
    EXPECT_TRUE(WorldState::Get().GetFlag(game::state::Flag::CONCOUR_REGIST));
    EXPECT_NE(TopKind(), W::TYPE_SUCRET_INFO_CONCOUR);
}

TEST_F(SweetsInfoTest, FriendsSweetsAreRefusedForContestsAndRecommendationsAndCredited) {
    RecipeBuilder f;
    f.Name("f").Pieces({0}).Friend("ともだち", "友の店");
    // The friend's name and shop are handed over separately; the recipe must then count as a
    // friend's, also after being copied into the entry.
    game::making::AddNewRecipe(f, false, true, f.Get().friendName_, f.Get().friendShopName_);
    auto& world = game::sweets::WorldSweets::Get();
    game::making::GetSelectRecipe(0).CopySweets(*world.concour_sweets);
    ASSERT_TRUE(world.concour_sweets->CheckFriendSweets());
    for (int32_t kind : {W::TYPE_SUCRET_INFO_CONCOUR, W::TYPE_SELECT_OSUSUME_MYSHOP_DETAIL}) {
        SubForm* w =
            kind == W::TYPE_SUCRET_INFO_CONCOUR
                ? Open(recipe::MakeConcourSucretInfo(core::String(), *world.concour_sweets, 0))
                : OpenRecipe(kind, 0);
        // No question and no talk may follow: the window stays on top, and the line at the bottom
        // gives the reason.
        Decide();
        EXPECT_EQ(TopKind(), kind);
        Draw(*w);
        EXPECT_TRUE(Texts(g, "ﾌﾚﾝﾄﾞの商品ﾚｼﾋﾟは"));
        Back();
    }
    // The refused press must not have changed the recommended sweet or the contest flag.
    EXPECT_NE(world.myselfSweets->name_, core::String(u"f"));  // not recommended
    EXPECT_FALSE(WorldState::Get().GetFlag(game::state::Flag::CONCOUR_REGIST));
    SubForm* w = OpenRecipe(W::TYPE_SUCRET_INFO, 0);
    Draw(*w);
    EXPECT_TRUE(Texts(g, "<co=005AFF>友の店</co> の <co=005AFF>ともだち</co> 作"));
    // A friend's recipe shows its maker and offers no renaming.
    EXPECT_FALSE(Texts(g, "名前を変える"));
    EXPECT_TRUE(Has(Sprites(g), 'c', 264));
}

TEST_F(SweetsInfoTest, TheBonusAndTheNewMarkBlinkOnlyWhereTheyBelong) {
    RecipeBuilder plain, bonus;
    plain.Name("p").Pieces({0});
    // Of the four bonus values only the last is set; the digits 3 and 0 drawn on one line read
    // back as 30.
    bonus.Name("b").Pieces({0}).Bonus(0, 0, 0, 30);
    game::making::AddNewRecipe(plain, false);
    game::making::AddNewRecipe(bonus, false);
    SubForm* w = OpenRecipe(W::TYPE_SUCRET_INFO, 0);  // "b"
    // The marks blink, so the frame is set to a phase in which they are drawn. Otherwise a missing
    // mark could be the blink and not the rule.
    w->frame_ = 0;
    Draw(*w);
    EXPECT_EQ(Number(Sprites(g), 297, 187), 30);
    EXPECT_TRUE(Has(Sprites(g), 'c', 193));
    // The new mark belongs to the first page, so turning to the second must remove it at the same
    // frame.
    w->scrollValue_ = 1;
    Draw(*w);
    EXPECT_FALSE(Has(Sprites(g), 'c', 193));
    Back();
    w = OpenRecipe(W::TYPE_SUCRET_INFO, 1);  // "p"
    w->frame_ = 0;
    Draw(*w);
    EXPECT_FALSE(Has(Sprites(g), 'c', 297));
    // An old recipe shows no new mark.
    Shared().recipe.infoSweets_->month_ela = Sweets::MONTH_ELA_MAX;
    Draw(*w);
    EXPECT_FALSE(Has(Sprites(g), 'c', 193));
}

TEST_F(SweetsInfoTest, TheSweetBeingMadeAsksToFinishOrInTheClerkStepClosesWithATalk) {
    auto& making = game::state::MakingState::Get();
    // The category of the making screen decides what the button does: with the main one it asks to
    // finish, with the clerk one it closes the window and leaves a talk.
    making.selectCategory_ = game::making::MakingForm::CATEGORY_MAIN;
    SubForm* w = Open(recipe::MakeSucretInfoWindow(core::String(u"ダミー")));
    // A window made without a sweet shows the one being made and switches this flag off; the base
    // fixture had set it.
    EXPECT_FALSE(Sweets::infoNow_());
    Draw(*w);
    EXPECT_TRUE(Texts(g, "これで完成する"));
    EXPECT_TRUE(Texts(g, "--"));
    Decide();
    ASSERT_EQ(TopKind(), W::TYPE_DIALOG);
    // The yes closes the information window before the finish checks run, so their refusal is the
    // only form left.
    Decide();
    // Nothing on the plate: the finish checks' first refusal.
    EXPECT_EQ(Stack(), (std::vector<int32_t>{W::TYPE_TALK}));
    EXPECT_EQ(TopText(), "何も置かれていませんよ？");
    manager->RemoveAllForms();
    making.selectCategory_ = game::making::MakingForm::CATEGORY_CLERK;
    Open(recipe::MakeSucretInfoWindow(core::String(u"ダミー")));
    Decide();
    EXPECT_EQ(TopKind(), W::TYPE_TALK);
    EXPECT_EQ(TopText(), "");
    EXPECT_EQ(Stack(), (std::vector<int32_t>{W::TYPE_TALK}));
}

TEST_F(SweetsInfoTest, KindsWithoutBrowsingHaveDeadArrowsAndTheirOwnCommands) {
    Box(3);
    struct Case {
        int32_t kind;
        const char* talk;
    } cases[] = {{W::TYPE_SUCRET_INFO_SET, "r1を並べる準備が整いました。"},
                 {W::TYPE_SUCRET_INFO_RECIPE_LABO, "いいレシピですね、"},
                 // No friend id yet: nothing to send, the choice kept.
                 {W::TYPE_SELECT_OSUSUME_MYSHOP_DETAIL, "通信に失敗しました。"}};
    // Every case opens position 1, so "r1" in a result proves that the chosen recipe was used and
    // not the first one.
    for (const Case& c : cases) {
        OpenRecipe(c.kind, 1);
        if (c.kind == W::TYPE_SUCRET_INFO_SET) {
            Step({Canvas::KEY_RIGHT});
            Step({Canvas::KEY_LEFT});
            EXPECT_EQ(Shown(), "r1");
        }
        Decide();
        EXPECT_EQ(TopKind(), W::TYPE_TALK) << c.kind;
        if (c.kind == W::TYPE_SELECT_OSUSUME_MYSHOP_DETAIL) {
            // Compares the beginning only: a search from the end limited to position 0 gives 0
            // exactly when the text starts with the phrase.
            EXPECT_EQ(TopText().rfind(c.talk, 0), 0u) << TopText();
            // The recommendation is stored even though sending it failed, and no thread state is
            // left on the talk.
            EXPECT_EQ(game::sweets::WorldSweets::Get().myselfSweets->name_, core::String(u"r1"));
            EXPECT_EQ(Top()->threadState_.load(), SubForm::THSTATE_NONE);
        }
        manager->RemoveAllForms();
        Frame();
    }
    OpenRecipe(W::TYPE_SUCRET_OSUSUME_INFO, 1);
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(Shown(), "r1");
    // Here the button changes the recommended sweet, so it leads to the list to choose from.
    Decide();
    EXPECT_EQ(TopKind(), W::TYPE_SELECT_OSUSUME_MYSHOP);
    // Rename on page 0 only.
    manager->RemoveAllForms();
    Frame();
    OpenRecipe(W::TYPE_SUCRET_INFO, 0);
    // On page 1 the button must not ask for a name; going back to page 0 makes the same press a
    // rename.
    Step({Canvas::KEY_DOWN});
    Decide();
    EXPECT_EQ(NamePanels(), 0u);
    Step({Canvas::KEY_UP});
    headless.host.Phone().AnswerFep({false, ""});
    Decide();
    // The name panel needs its own updates to finish. The bound of four ends the loop even if the
    // panel stays open.
    for (int i = 0; i < 4 && tovel::vanta::panel::FepPanel::Current(); ++i)
        tovel::vanta::panel::FepPanel::Current()->Update();
    EXPECT_EQ(NamePanels(), 1u);
}

TEST_F(SweetsInfoTest, TheSaleQuestionIsAnsweredOnce) {
    Box(2);
    // Position 0 is about to be sold, and an entry with that id would have it refused.
    game::sweets::WorldSweets::Get().concour_sweets->recipeId_ = -1;
    OpenRecipe(W::TYPE_SUCRET_INFO, 0);
    Soft(u"売却");
    ASSERT_EQ(TopKind(), W::TYPE_DIALOG);
    // Marks the open question as a sale. It must go back to false on either answer, because the
    // finish question is confirmed with the same key and would otherwise erase a recipe.
    EXPECT_TRUE(Shared().manage.eraseNow_);
    Step({Canvas::KEY_RIGHT});
    Decide();  // "いいえ": the window stays
    EXPECT_EQ(TopKind(), W::TYPE_SUCRET_INFO);
    EXPECT_FALSE(Shared().manage.eraseNow_);
    Soft(u"売却");
    Decide();  // "はい"
    EXPECT_EQ(game::making::GetHaveRecipeAmount(), 1);
    // A finish confirmation afterwards is not taken for a sale.
    EXPECT_FALSE(Shared().manage.eraseNow_);
    manager->RemoveAllForms();
    Open(recipe::MakeSucretInfoWindow(core::String(u"ダミー")));
    Decide();
    // The yes to the finish question: the count stays at 1, and the talk is the one about the
    // empty plate.
    Decide();
    EXPECT_EQ(game::making::GetHaveRecipeAmount(), 1);
    EXPECT_EQ(TopText(), "何も置かれていませんよ？");
}

TEST_F(SweetsInfoTest, TheLineUnderEachKind) {
    Box(1);
    // A width of 0 means a line without a button, and a pointer of 0 means that none is drawn, as
    // for refused friend's sweets and for the sales and profit pages.
    struct Case {
        int32_t kind, page;
        bool friendSweet;
        const char* text;
        int boxX, boxW, pointerX;
        bool arrows;
    } cases[] = {
        {W::TYPE_SUCRET_INFO_SET, 0, false, "この商品ﾚｼﾋﾟを陳列する", 54, 132, 191, false},
        {W::TYPE_SUCRET_INFO_CONCOUR, 0, false, "この商品ﾚｼﾋﾟで挑戦する", 47, 142, 194, true},
        {W::TYPE_SUCRET_INFO_CONCOUR, 0, true, "ﾌﾚﾝﾄﾞの商品ﾚｼﾋﾟは使用できません", 0, 0, 0, true},
        {W::TYPE_SUCRET_INFO_RECIPE_LABO, 0, false, "この商品ﾚｼﾋﾟを強化する", 47, 142, 194, true},
        {W::TYPE_SELECT_OSUSUME_MYSHOP_DETAIL, 0, false, "ｵｽｽﾒお菓子に設定", 60, 120, 184, true},
        {W::TYPE_SELECT_OSUSUME_MYSHOP_DETAIL, 0, true, "ﾌﾚﾝﾄﾞの商品ﾚｼﾋﾟは設定できません", 0, 0, 0,
         true},
        {W::TYPE_SUCRET_OSUSUME_INFO, 0, false, "ｵｽｽﾒお菓子を変更する", 47, 142, 194, false},
        {W::TYPE_SUCRET_INFO, 0, false, "名前を変える", 77, 82, 164, true},
        {W::TYPE_SUCRET_INFO, 1, false, "売上", 0, 0, 0, true},
        {W::TYPE_SUCRET_INFO, 2, false, "利益", 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        Sweets& s = game::making::GetSelectRecipe(0);
        s.friendSweets_ = c.friendSweet;
        // The flag is written first and copied along, so the contest entry agrees with the box
        // about whose sweet it is. It is set in each case, which also clears the friend of the
        // case before.
        s.CopySweets(*game::sweets::WorldSweets::Get().concour_sweets);
        SubForm* w = OpenRecipe(c.kind, 0);
        // The page is set directly, because some of these kinds don't turn pages by key.
        w->scrollValue_ = c.page;
        w->frame_ = 0;
        Draw(*w);
        const std::string what = std::to_string(c.kind) + "/" + std::to_string(c.page);
        EXPECT_TRUE(Texts(g, c.text)) << what;
        // The start of the recorded call for the button, such as "fill 54 201 132 15": all buttons
        // share the top 201 and the height 15. What follows in the call is left out of the
        // comparison.
        const std::string box =
            "fill " + std::to_string(c.boxX) + " 201 " + std::to_string(c.boxW) + " 15";
        bool boxed = false;
        for (const auto& call : g.calls)
            boxed = boxed || call.rfind(box, 0) == 0;
        EXPECT_EQ(boxed, c.boxW > 0) << what;
        const auto pointers = Only(Sprites(g), 'c', 6);
        EXPECT_EQ(pointers.size(), c.pointerX > 0 ? 1u : 0u) << what;
        if (!pointers.empty()) {
            EXPECT_EQ(pointers[0].x, c.pointerX) << what;
        }
        // The layout function is asked with the same kind, page and friend flag, so it has to
        // agree with the pointer that was really drawn.
        const recipe::BottomLine line = recipe::BottomLineOf(c.kind, c.page, c.friendSweet);
        EXPECT_EQ(line.pointerX, c.pointerX) << what;
        manager->RemoveAllForms();
        Frame();
    }
    // The shelf window: its own button, whatever the page.
    game::data::ShopObjects::Get().shelf_[0].available_ = true;
    game::state::WorldState::Get().selectShelf_ = 0;
    SubForm* shelf = Open(recipe::MakeByKind(W::TYPE_SUCRET_INFO_GAMEFORM));
    Draw(*shelf);
    EXPECT_TRUE(Texts(g, "商品ﾚｼﾋﾟの入れ替え"));
    EXPECT_EQ(Only(Sprites(g), 'c', 6).at(0).x, 180);
}

}  // namespace
}  // namespace sweetshop::test
