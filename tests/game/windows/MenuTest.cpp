// The menus: the shared frame, the sub-menus of the main menu, the system
// menu and its quit question, the sweets, recipe command and trip menus,
// and the system menu window's buttons.

#include "framework/app/MyConfig.h"
#include "framework/core/Config.h"
#include "framework/ui/FepPanel.h"
#include "game/data/ShopObjects.h"
#include "game/making/MakingForm.h"
#include "game/online/TovelService.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "tests/game/promotion/OfferWallDouble.h"
#include "tests/game/windows/HeldHandOffs.h"
#include "tests/game/windows/UpdateFixture.h"

namespace sweetshop::test {
namespace {

using W = WindowKinds;
using K = Canvas;
using game::sweets::Sweets;

// Changes process-wide settings for the length of each case and puts them back afterwards, so a
// menu case can't leak its web address or offer wall switch into the next. Workers started by a
// window are held, which keeps every server window in its waiting state while the case looks at
// it.
class MenuTest : public UpdateTest {
  protected:
    // The initializers of tapjoy_ and site_ run before this body, so both already hold the old
    // values when the settings are overwritten here.
    MenuTest() {
        cfg::MyConfig::TAPJOY_ENABLE = false;
        tovel::common::cfg::Config::URL_SITE = String(u"https://site.example/");
    }
    // The settings go back here, in the body, while the members that remember them still exist.
    ~MenuTest() override {
        cfg::MyConfig::TAPJOY_ENABLE = tapjoy_;
        tovel::common::cfg::Config::URL_SITE = site_;
        // A version check's worker may have made the game's service.
        held.Release();
        // Release has to come first: a worker blocked in HeldHandOffs::Wait returns only once
        // done_ is set. The service is forgotten after the workers were told to stop. The
        // destructor of held repeats the release later, which is harmless because it only sets the
        // same flag again.
        java::lang::JThread::StopAll();
        game::online::TovelService::ForgetProcess();
    }
    // The addresses the phone was asked to open, as the phone got them.
    std::vector<std::string> Opened() {
        // The log is never cleared here, so the list grows over a case and callers compare its
        // size before and after a step.
        std::vector<std::string> out;
        for (const std::string& e : headless.host.Phone().Log())
            if (e.rfind("url:", 0) == 0)
                out.push_back(e.substr(4));
        return out;
    }
    SubForm* Menu(int32_t kind, int32_t x = 0, int32_t y = 0) {
        return Open(core::New<SubForm>(kind, x, y));
    }
    static game::sweets::WorldSweets& Recipes() {
        return World().Part<game::sweets::WorldSweets>();
    }
    bool tapjoy_ = cfg::MyConfig::TAPJOY_ENABLE;
    String site_ = tovel::common::cfg::Config::URL_SITE;
    // The host's web never reaches a server here, and the worker's word of
    // it is held: a server window stays open, waiting.
    HeldHandOffs held;
};

// The menu has six rows, 0 to 5, and -1 stands for no chosen row. Down from -1 gives 0, but up
// from -1 gives -1 - 1 + 6 = 4, not the last row.
TEST_F(MenuTest, CursorWrapsBothWaysAndFromNoRow) {
    SubForm* main = Menu(W::TYPE_MAIN_MENU);
    ASSERT_EQ(main->menus_.size(), 6);
    main->select_ = 5;
    Step({K::KEY_DOWN});
    EXPECT_EQ(main->select_, 0);
    Step({K::KEY_UP});
    EXPECT_EQ(main->select_, 5);
    main->select_ = -1;
    Step({K::KEY_UP});
    EXPECT_EQ(main->select_, 4);  // n - 2
    main->select_ = -1;
    Step({K::KEY_DOWN});
    EXPECT_EQ(main->select_, 0);
    EXPECT_EQ(main->frame_, 3);  // the opening stays at its last frame
}

// The side keys depend on the form below the sub-menu, so the same keys are tried over the main
// menu, where left closes and right moves on to the neighbouring window, and over the game form,
// where they do nothing.
TEST_F(MenuTest, SideKeysWorkOnlyOverTheMainMakingAndHomeMakingMenus) {
    Menu(W::TYPE_MAIN_MENU);
    SubForm* info = Menu(W::TYPE_INFO);
    Step({K::KEY_LEFT});
    EXPECT_EQ(info->result_, -1);
    EXPECT_FALSE(info->CheckUsable());
    Step();

    // The first info window has closed and the main menu is still below, so this one opens over it
    // as well.
    SubForm* again = Menu(W::TYPE_INFO);
    again->select_ = 0;
    Step({K::KEY_RIGHT});
    EXPECT_EQ(TopKind(), W::TYPE_RECIPE);
    EXPECT_FALSE(again->CheckUsable());
    manager->RemoveAllForms();
    Step();

    // The game form is put below in place of a menu, and the sweets menu must then stay on top
    // through both keys.
    Put(Form(AppData::FORMID_GAME));
    SubForm* sweets = Menu(W::TYPE_SUCRET_MENU);
    sweets->select_ = 1;
    Step({K::KEY_RIGHT});
    Step({K::KEY_LEFT});
    EXPECT_TRUE(sweets->CheckUsable());
    EXPECT_EQ(Top(), sweets);
}

// Row 5 is left out: the table covers the five rows that open a sub-menu.
TEST_F(MenuTest, MainMenuOpensEachSubMenuBesideItsRow) {
    const int32_t kinds[] = {W::TYPE_SUCRET_MENU, W::TYPE_ACT_MENU, W::TYPE_HOME_MENU,
                             W::TYPE_CLERK_MENU, W::TYPE_INFO};
    World().SetFlag(game::state::Flag::FLAG_FIRST_MOVE_SELL_MENU);  // no explanation talk
    for (int32_t row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        SubForm* main = Menu(W::TYPE_MAIN_MENU, 10, 40);
        main->select_ = row;
        // The cursor and the world's chosen entry are both set, as a touch on a row would do. The
        // cursor alone is not enough, since with the entry at -1 the menu opens nothing.
        World().nowAndroidMenuSelect_ = row;
        Decide();
        SubForm* sub = Top();
        ASSERT_NE(sub, main);
        EXPECT_EQ(sub->type_, kinds[row]);
        EXPECT_EQ(sub->x_, 91);
        // Only y follows the row. With the menu at y 40, row 0 puts the sub-menu at 41 and row 4
        // at 40 + 100 + 1 = 141, while x is 91 for all of them.
        EXPECT_EQ(sub->y_, 40 + row * 25 + 1);
        EXPECT_TRUE(main->CheckUsable());
        manager->RemoveAllForms();
        Step();
    }
}

// A decide key with no chosen entry must be ignored and leave the menu usable on top, without
// opening a window for some default row.
TEST_F(MenuTest, MainMenuWithoutAChosenEntryOpensNothing) {
    SubForm* main = Menu(W::TYPE_MAIN_MENU);
    World().nowAndroidMenuSelect_ = -1;
    Decide();
    // One more frame, so that a window opened late would be on top by the time of the check.
    Step();
    EXPECT_EQ(Top(), main);
}

TEST_F(MenuTest, QuitQuestionStartsOnNoAndYesEndsWithoutSaving) {
    SubForm* menu = Menu(W::TYPE_SYSTEM_MENU);
    menu->select_ = 6;  // "ゲーム終了"
    Decide();
    SubForm* question = Top();
    ASSERT_EQ(question->type_, W::TYPE_DIALOG);
    EXPECT_EQ(question->text_.ToUtf8(), "ゲームを終了します");
    EXPECT_EQ(question->select_, 1);
    Step();
    // The question starts on 1, so deciding without moving the cursor answers no.
    Decide();  // "いいえ"
    Step();
    EXPECT_EQ(Top(), menu);
    // The menu has let go of its answered question, and the second half of the case asks it again
    // from the same menu.
    EXPECT_FALSE(menu->dialog_);

    menu->select_ = 6;
    Decide();
    Step();
    Step({K::KEY_LEFT});
    Decide();  // "はい"
    Step();
    EXPECT_EQ(Usable(), 0);
    // This quit leaves no save behind, unlike the quit button of the system menu window, which
    // saves before it ends the game.
    EXPECT_TRUE(saves.empty());
}

TEST_F(MenuTest, SweetsMakingWithAFullRecipeBoxShowsTheTalkAndTheList) {
    using game::making::MakingForm;
    AppData& app = *AppData::GetInstance();
    // A mode other than MODE_CREATE is set beforehand, so the check after the refusal can tell
    // that making was never entered.
    MakingForm::ChangeMakingMode(MakingForm::MODE_DENDOU);
    // The box holds as many recipes as it has room for.
    auto& box = Recipes().allRecipe_;
    while (box.size() < size_t(game::state::WorldState::RECIPE_ALL))
        box.push_back(core::New<Sweets>());
    // Only available recipes fill the box. The blanks pushed above give it entries, and the first
    // MAX_RECIPE_AMOUNT of them are marked as real recipes here.
    for (int32_t i = 0; i < game::state::WorldState::MAX_RECIPE_AMOUNT; ++i)
        box[size_t(i)]->recipeAvailable_ = true;
    SubForm* menu = Menu(W::TYPE_SUCRET_MENU);
    menu->select_ = 0;
    Decide();
    EXPECT_NE(manager->GetCurrentForm(), app.frmMaking_);
    EXPECT_EQ(MakingForm::GetNowMode(), MakingForm::MODE_DENDOU);
    EXPECT_FALSE(menu->CheckUsable());
    Step();
    // The stack is listed from the bottom up: the recipe list opens with the talk over it, and the
    // text read next is the talk's.
    EXPECT_EQ(Stack(), (std::vector<int32_t>{W::TYPE_RECIPE, W::TYPE_TALK}));
    EXPECT_EQ(TopText(),
              "ﾚｼﾋﾟBOXがいっぱいです。<br><co=0000ff>BOXを拡張</co>するか、<co=0000ff>売却</"
              "co>して<br>SP(ｼｭｶﾞｰﾎﾟｲﾝﾄ)を手に入れちゃいましょう!!");

    manager->RemoveAllForms();
    Step();
    // The recipes stay as they are and only the limit grows, so one expansion is enough to let the
    // same box through.
    World().expandRecipeMaxAmount_ = 1;
    SubForm* roomy = Menu(W::TYPE_SUCRET_MENU);
    roomy->select_ = 0;
    Decide();
    EXPECT_FALSE(roomy->CheckUsable());
    EXPECT_EQ(MakingForm::GetNowMode(), MakingForm::MODE_CREATE);
    // The making screen took over: it asks for the time first.
    EXPECT_GE(manager->GetFormIndex(app.frmMaking_.get()), 0) << "the making screen runs";
    EXPECT_EQ(TopKind(), W::TYPE_GET_SERVER_TIME);
}

// Sets up three recipes named a, b and c with ids 0 to 2, and a separate info object that carries
// id 2. The command menu therefore works on c, and the tests can tell a change to the info object
// from a change to the box.
class RecipeCommandTest : public MenuTest {
  protected:
    RecipeCommandTest() {
        info = core::New<Sweets>();
        info->recipeId_ = 2;
        info->name_ = String(u"古い名前");
        Shared().recipe.infoSweets_ = info;
        for (int i = 0; i < 3; ++i) {
            auto r = core::New<Sweets>();
            r->recipeId_ = i;
            r->recipeAvailable_ = true;
            // Builds a one-letter name from the index: 0 gives "a", 2 gives "c".
            r->name_ = String(std::u16string(1, char16_t(u'a' + i)));
            Recipes().allRecipe_.push_back(r);
        }
    }
    // The names of the recipes the box still holds, in order.
    std::string Held() {
        // Entries that are not available are skipped, so the result is the same whether erasing
        // removes an entry or only blanks it.
        std::string out;
        for (const auto& r : Recipes().allRecipe_)
            if (r->recipeAvailable_)
                out += r->name_.ToUtf8();
        return out;
    }
    // The erase question answered "はい".
    void EraseYes(SubForm* menu) {
        // Row 1 is the erase command. Its question starts on yes, unlike the quit question, so
        // deciding without moving the cursor confirms it.
        menu->select_ = 1;
        Decide();
        // A failed ASSERT leaves only this helper; the calling case goes on with its own checks.
        ASSERT_EQ(TopKind(), W::TYPE_DIALOG);
        Step();
        Decide();
        Step();
    }
    core::Ref<Sweets> info;
};

TEST_F(RecipeCommandTest, ARecipeOnAShelfIsNotErased) {
    info->sellingNow_ = true;
    SubForm* menu = Menu(W::TYPE_COMMAND_MENU);
    EraseYes(menu);
    EXPECT_EQ(Held(), "abc");
    EXPECT_EQ(TopText(), "陳列中の商品ﾚｼﾋﾟは消せません");
    EXPECT_FALSE(menu->CheckUsable());
    // The flag is set on a refusal too, when nothing was erased.
    EXPECT_TRUE(Shared().recipe.eraseSucretReturn_);
}

// The selection points at the erased entry, 2, which no longer exists once two recipes are left.
// It goes back to 0, and the info object must follow it, or it would still describe the erased
// recipe.
TEST_F(RecipeCommandTest, ErasingTheLastRecipeSelectsTheFirst) {
    Shared().recipe.nowSelectRecipeNo_ = 2;
    SubForm* menu = Menu(W::TYPE_COMMAND_MENU);
    EraseYes(menu);
    EXPECT_EQ(Held(), "ab");
    EXPECT_EQ(Shared().recipe.nowSelectRecipeNo_, 0);
    EXPECT_EQ(info->recipeId_, 0);  // recipe 0 copied in
    EXPECT_EQ(TopText(), "消去しました");
}

TEST_F(RecipeCommandTest, RenamingARecipeOnSaleRenamesEveryShelfSellingIt) {
    Recipes().allRecipe_[2]->sellingNow_ = true;
    auto& shelves = World().Part<game::data::ShopObjects>().shelf_;
    for (int i : {1, 3, 4}) {
        shelves[size_t(i)].available_ = true;
        // Shelves 1 and 4 sell recipe 2 and shelf 3 sells recipe 1. All three carry the same old
        // name, so a rename that matched by name instead of id would wrongly change shelf 3.
        shelves[size_t(i)].goods_.recipeId_ = i == 3 ? 1 : 2;
        shelves[size_t(i)].goods_.name_ = String(u"古い名前");
    }
    // The phone's text entry, answered when the entry is polled.
    headless.host.Phone().AnswerFep({true, "新しい名前"});
    SubForm* menu = Menu(W::TYPE_COMMAND_MENU);
    menu->select_ = 0;
    Decide();
    // The menu closes as soon as the text entry opens, so the new name has to be applied without
    // it.
    EXPECT_FALSE(menu->CheckUsable());
    // The entry is polled by hand, at most four times, so one that never finishes fails the checks
    // below instead of hanging the case.
    for (int i = 0; i < 4 && tovel::vanta::panel::FepPanel::Current(); ++i)
        tovel::vanta::panel::FepPanel::Current()->Update();
    EXPECT_EQ(headless.host.Phone().TextAsks().size(), 1u);
    const std::string renamed = "新しい名前\b";  // with the edit mark
    EXPECT_EQ(info->name_.ToUtf8(), renamed);
    EXPECT_EQ(shelves[1].goods_.name_.ToUtf8(), renamed);
    EXPECT_EQ(shelves[4].goods_.name_.ToUtf8(), renamed);
    EXPECT_EQ(shelves[3].goods_.name_.ToUtf8(), "古い名前");
}

// The explanation is remembered outside the window, so removing all forms does not bring it back:
// the second trip menu has nothing over it.
TEST_F(MenuTest, TripMenuExplainsItselfOnce) {
    Menu(W::TYPE_HOME_MENU);
    EXPECT_EQ(TopText(), "これは行商の計画画面です。まずは販売場所を選んでみましょう。");
    manager->RemoveAllForms();
    Step();
    SubForm* again = Menu(W::TYPE_HOME_MENU);
    Step();
    EXPECT_EQ(Top(), again);
}

class SystemWindowTest : public MenuTest {
  protected:
    SubForm* Window90() { return Open(SubForm::MakeSystemMenuWindowForm()); }
};

TEST_F(SystemWindowTest, EachButton) {
    // What one button must do: whether the system window stays usable, which kind ends on top,
    // what is saved and how many addresses are opened.
    struct Button {
        int32_t select;
        bool stays;
        int32_t top;
        std::vector<std::string> saved;
        int browsed = 0;
    };
    const Button buttons[] = {
        {0, false, W::TYPE_SHOP_INFO, {}, 0},
        {1, false, W::TYPE_CUSTOMER_DATA, {}, 0},
        {2, true, W::TYPE_MANUAL, {}, 0},
        {3, true, W::TYPE_SYSTEM_MENU_WINDOW, {"save"}, 1},
        {4, true, W::TYPE_SYSTEM_MENU_WINDOW, {}, 0},
        {5, false, W::TYPE_RECIPE, {}, 0},
        {6, false, W::TYPE_CHECK_VERSION, {}, 0},
        {7, false, W::TYPE_CONFIG, {}, 0},
        {8, true, W::TYPE_DIALOG, {}, 0},
        {9, false, W::TYPE_TAP_JOY, {}, 0},
        {10, true, W::TYPE_SYSTEM_MENU_WINDOW, {}, 0},  // the offer wall is off
    };
    // The shop information sorts the sweets first, which always offers
    // material 0.
    game::sweets::MaterialList::Create();
    // The offer wall stays open while its client has not answered.
    OfferWallOnDouble wall;
    wall.Connected();
    int sorts = 0;
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.select);
        // Cleared before each button so that a true value afterwards can only come from that
        // button's own sort. Adding the bool up over the loop must give 1.
        World().availList_[0] = false;
        saves.clear();
        const size_t opened = Opened().size();
        SubForm* w = Window90();
        w->select_ = b.select;
        Decide();
        EXPECT_EQ(w->CheckUsable(), b.stays);
        EXPECT_EQ(TopKind(), b.top);
        EXPECT_EQ(saves, b.saved);
        const std::vector<std::string> now = Opened();
        // An ASSERT, because now.back() below needs at least one entry.
        ASSERT_EQ(now.size(), opened + size_t(b.browsed));
        if (b.browsed) {
            // Only the start of the address is fixed; what follows the query name is not compared.
            EXPECT_EQ(now.back().rfind("https://site.example/?_lh=", 0), 0u) << now.back();
        }
        sorts += World().availList_[0];
        manager->RemoveAllForms();
        Step();
    }
    EXPECT_EQ(sorts, 1);
}

TEST_F(SystemWindowTest, QuitEndsTheGameOnlyOnceItsSaveIsDone) {
    for (bool fail : {true, false}) {
        SCOPED_TRACE(fail ? "failing save" : "save");
        // A full store makes the save fail. That round comes first, and its forms are removed so
        // the second starts from an empty stack.
        store_->full = fail;
        saves.clear();
        // Cleared with saves in each round, since the checks below expect exactly one entry.
        usableAtSave.clear();
        SubForm* w = Window90();
        w->select_ = 8;
        Decide();
        ASSERT_EQ(TopKind(), W::TYPE_DIALOG);
        EXPECT_EQ(Top()->select_, 1);
        Step();
        Step({K::KEY_LEFT});
        Decide();  // "はい"
        Step();
        EXPECT_EQ(saves, std::vector<std::string>{"save"});
        EXPECT_EQ(usableAtSave, std::vector<int32_t>{1});  // nothing had ended yet
        if (fail) {
            // A failed save must not end the game: the window stays and the failure is shown over
            // it.
            EXPECT_TRUE(w->CheckUsable());
            EXPECT_EQ(TopText(), "セーブに失敗しました");
            manager->RemoveAllForms();
            Step();
        } else {
            EXPECT_EQ(Usable(), 0);
        }
    }
}

TEST_F(SystemWindowTest, ClosesAfterItsSaveWindow) {
    SubForm* w = Window90();
    Soft(u"セーブ");
    ASSERT_EQ(TopKind(), W::TYPE_SAVE);
    const core::Ref<SubForm> save(Top());  // kept: it closes while the case reads it
    Steps(3);
    // The save has to be finished before the key is pressed, otherwise the decide would test a
    // window still at work.
    ASSERT_EQ(save->saveState_, 2);
    Decide();  // the save window closes, and the system window on its next update
    EXPECT_FALSE(save->CheckUsable());
    EXPECT_FALSE(w->CheckUsable());
    // The request to close is used up by the window that obeyed it, and does not stay set for a
    // system window opened later.
    EXPECT_FALSE(Shared().core.closeMainSystem_);
}

}  // namespace
}  // namespace sweetshop::test
