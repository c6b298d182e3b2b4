// The menus: the shared frame that moves, decides and closes a menu, the
// cases of the window class's menu kinds, and the system menu window.

#include "framework/app/MyConfig.h"
#include "framework/core/Config.h"
#include "framework/render/Canvas.h"
#include "game/boot/FormManager.h"
#include "game/data/ShopObjects.h"
#include "game/making/MakingForm.h"
#include "game/making/MaterialLists.h"
#include "game/making/OwnedItems.h"
#include "game/making/ProductionAreas.h"
#include "game/making/RecipeBox.h"
#include "game/online/FriendData.h"
#include "game/online/FriendForm.h"
#include "game/online/MatchForm.h"
#include "game/online/OfflineNotice.h"
#include "game/online/RankForm.h"
#include "game/promotion/NewsBanner.h"
#include "game/screen/GameForm.h"
#include "game/screen/MedalRoutines.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/TripState.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/recipe/Lab.h"

namespace game::windows {

namespace {

using namespace update;
using namespace windows;
using tovel::vanta::ui::Canvas;
using W = WindowKinds;
using Form = core::Ref<tovel::vanta::form::FormBase>;

// Runs the menu windows, one update at a time. FrameMenu does the shared part: it moves select_,
// returns the decided {id, state} row or null, and pops the menu on back. The kind's own update
// then acts on the row, often through Replace, which opens the next window and closes the menus.
// Questions are kept in dialog_ and their result_ is read at a later update, where 0 is the first
// button. The system menu window has no rows and switches on select_ itself. RegisterMenuUpdates
// ties the functions to their kinds.
constexpr int32_t DIALOG_QUIT = 101;
constexpr int32_t SPEAKER_SHOP = 71;

boot::FormManager& Manager(SubForm& w) {
    return *(w.formMan_ ? w.formMan_ : boot::FormManager::GetInstance());
}

core::Ref<SubForm> Owned(int32_t kind) {
    return SubForm::MakeOwnedWindow(kind);
}

// "Replace the menu by w": w above the menu, the menu closed, and every
// menu window with it.
bool Replace(SubForm& menu, const Form& w) {
    // A null w is left out, but the menus close all the same.
    if (w)
        menu.Push(w);
    menu.Pop();
    App(menu).RemoveAllMenuForms();
    return true;
}

bool CloseAllMenus(SubForm& menu) {
    App(menu).RemoveAllMenuForms();
    return true;
}

bool CloseMenuAndAll(SubForm& menu) {
    menu.Pop();
    return CloseAllMenus(menu);
}

bool CloseAllMenusAndSelection(SubForm& menu) {
    screen::GameForm::InitAndroidMenuSelect();
    return CloseAllMenus(menu);
}

bool SideKeysKind(int32_t kind) {
    return kind == W::TYPE_MAIN_MENU || kind == W::TYPE_MAKING_MENU ||
           kind == W::TYPE_HOMEMAKE_MENU;
}

// The left and right keys work as back and decide on these menus and on a
// sub-menu directly above one of them.
bool SideKeys(SubForm& w) {
    if (SideKeysKind(w.type_))
        return true;
    boot::FormManager& manager = Manager(w);
    const int32_t index = manager.GetFormIndex(&w);
    // Index 0 has nothing under it and a negative index names no place in the stack, so both end
    // here before index - 1 is looked up.
    if (index < 1)
        return false;
    auto* below = dynamic_cast<SubForm*>(manager.GetForm(index - 1).get());
    // A form below that is no SubForm fails the cast and gives false, so its type is not read.
    return below && below->GetId() == state::AppData::FORMID_SUB && SideKeysKind(below->type_);
}

// The row must not be null, which callers test first. Index 1 holds the state given to AddMenu.
int32_t Id(const core::JArray<int32_t>& row) {
    return row[0];
}

// Opens the chosen sub-menu above the main menu and leaves the main menu in place; SideKeys looks
// for it there to give the sub-menu its left and right keys.
bool UpdateMainMenu(SubForm& w) {
    const core::JArray<int32_t> row = w.FrameMenu();
    if (!row.IsNull()) {
        int32_t kind = -1;
        switch (Id(row)) {
            case MENU_SYSTEM:
                kind = W::TYPE_SYSTEM_MENU;
                break;
            case MENU_INFO:
                kind = W::TYPE_INFO;
                break;
            case MENU_SUCRET:
                kind = W::TYPE_SUCRET_MENU;
                break;
            case MENU_MAILORDER:
                kind = W::TYPE_HOME_MENU;
                break;
            case MENU_CLERK:
                kind = W::TYPE_CLERK_MENU;
                break;
            case MENU_ACT:
                kind = W::TYPE_ACT_MENU;
                break;
            default:
                return CloseAllMenus(w);
        }
        // 25 is the step from row to row: with select_ 2 the sub-menu opens 51 below the main
        // menu's y.
        w.Push(core::New<SubForm>(kind, w.x_ + 81, w.y_ + w.select_ * 25 + 1));
        return true;
    }
    if (Back(w))
        CloseAllMenusAndSelection(w);
    return true;
}

bool UpdateSystemMenu(SubForm& w) {
    if (w.dialog_) {
        // The quit question; it promises no save, and the menu has its own
        // save row beside it.
        if (w.dialog_->result_ == 0) {
            Manager(w).RemoveAllForms();
            return true;
        }
        // Any other answer drops the question, and the menu goes on in the same update.
        w.dialog_ = nullptr;
    }
    const core::JArray<int32_t> row = w.FrameMenu();
    if (row.IsNull()) {
        if (Soft(w, SOFT_SITE, 0))
            Canvas::OpenBrowser(tovel::common::cfg::Config::URL_SITE);
        return true;
    }
    switch (Id(row)) {
        case MENU_SAVE:
            return Replace(w, core::New<SubForm>(W::TYPE_SAVE));
        case MENU_CONFIG:
            return Replace(w, core::New<SubForm>(W::TYPE_CONFIG));
        case MENU_TUTORIAL:
            return Replace(w, core::New<SubForm>(W::TYPE_MANUAL));
        case MENU_RANKING:
            // The screen is passed as a maker, so it is built only if OnlineScreen calls it.
            return Replace(w, online::OnlineScreen([] { return core::New<online::RankForm>(); }));
        case MENU_FRIEND:
            return Replace(w, online::OnlineScreen([] {
                               return online::MyFriend::GetInstance()->GetCurrentForm();
                           }));
        case MENU_MATCHING:
            return Replace(
                w, online::OnlineScreen([] {
                    return core::New<online::MatchForm>(online::MatchForm::TYPE_MATCHING);
                }));
        case MENU_EXIT:
            // The last argument starts the cursor on the second button, so a hasty confirm does
            // not quit.
            w.dialog_ = SubForm::MakeDialog(core::String(u"ゲームを終了します"),
                                            core::String(SubForm::BUTTONSTR_HAI_IIE), 1);
            w.Push(w.dialog_);
            return true;
        default:
            return CloseAllMenus(w);
    }
}

bool UpdateSucretMenu(SubForm& w) {
    const core::JArray<int32_t> row = w.FrameMenu();
    if (row.IsNull()) {
        // FrameMenu has already popped this menu on back; this also removes the other menu windows
        // and resets the selection. The left key pops inside FrameMenu without a test here, so it
        // goes back one level, while back leaves the menus altogether.
        if (Back(w))
            CloseAllMenusAndSelection(w);
        return true;
    }
    switch (Id(row)) {
        case MENU_DEVELOP: {
            // -1 means that nothing is reserved. Any other value names the place through
            // GetProductionName; the player is then asked to wait and the develop window is not
            // opened.
            const int32_t reserved = App(w).GetReserveProduction();
            if (reserved == -1) {
                w.Push(SubForm::MakeTalkForm(
                    core::String(u"産地の品質はいままで創作されたお菓子にも反映されますよ。")));
                return Replace(w, Owned(W::TYPE_DEVELOP));
            }
            return Replace(w,
                           SubForm::MakeTalkForm(boot::MyFormBase::LT(
                               core::String(u"現在<co=0066cc><0></co>からお取り寄せの準備中です。"
                                            u"来月までお待ちください。"),
                               making::GetProductionName(reserved))));
        }
        case MENU_MATERIAL_INFO:
            return Replace(w, Owned(W::TYPE_MATERIAL_INFO));
        case MENU_SUCRET_MAKE:
            // The limit itself counts as full: with 20 recipes and a limit of 20 the recipe window
            // opens, where room can be made, and no making starts.
            if (making::GetHaveRecipeAmount() < making::GetNowStockRecipeLimit()) {
                making::StartMaking();
                return CloseMenuAndAll(w);
            }
            w.Push(SubForm::MakeTalkForm(core::String(
                u"ﾚｼﾋﾟBOXがいっぱいです。<br><co=0000ff>BOXを拡張</co>するか、<co=0000ff>売却</"
                u"co>して<br>SP(ｼｭｶﾞｰﾎﾟｲﾝﾄ)を手に入れちゃいましょう!!")));
            return Replace(w, Owned(W::TYPE_RECIPE));
        default:
            return CloseMenuAndAll(w);
    }
}

bool UpdateActMenu(SubForm& w) {
    const core::JArray<int32_t> row = w.FrameMenu();
    if (row.IsNull()) {
        if (Back(w))
            CloseAllMenusAndSelection(w);
        return true;
    }
    switch (Id(row)) {
        case MENU_CONCOURS:
            return Replace(w, Owned(W::TYPE_CONCOURS));
        case MENU_SHOP:
            // The row is there only if SetupActMenu found the save value for it; this second test
            // asks whether anything is on sale now.
            if (making::CheckSellKind() > 0) {
                w.Push(SubForm::MakeTalkForm(
                    SPEAKER_SHOP, core::String(u"いらっしゃいませ。<br>本日は何をお求めですか。")));
                return Replace(w, Owned(W::TYPE_BUY));
            }
            return Replace(w, SubForm::MakeTalkForm(
                                  SPEAKER_SHOP,
                                  core::String(u"只今品切れ状態です。次回の入荷をお待ち下さい。")));
        case MENU_INVEST:
            // One plan at a time: while CheckInvestDoing reports a running one, a message takes
            // the place of the invest window.
            if (screen::CheckInvestDoing())
                return Replace(w, SubForm::MakeTalkForm(core::String(
                                      u"現在実行中の経営計画があります。そちらが終わるまで待ちまし"
                                      u"ょう。")));
            return Replace(w, Owned(W::TYPE_INVEST));
        case MENU_DENDOU:
            return Replace(w, Owned(W::TYPE_DENDOU));
        default:
            return CloseMenuAndAll(w);
    }
}

bool UpdateEquipMenu(SubForm& w) {
    const core::JArray<int32_t> row = w.FrameMenu();
    // Back does no more here than the pop inside FrameMenu; the other menu windows are not
    // removed.
    if (row.IsNull())
        return true;
    if (Id(row) == MENU_SHELF_INFO)
        return Replace(w, Owned(W::TYPE_SHELF_INFO));
    return CloseMenuAndAll(w);
}

bool UpdateInfoMenu(SubForm& w) {
    const core::JArray<int32_t> row = w.FrameMenu();
    if (row.IsNull()) {
        if (Back(w))
            CloseAllMenusAndSelection(w);
        return true;
    }
    switch (Id(row)) {
        case MENU_SUCRET_RECIPE:
            return Replace(w, Owned(W::TYPE_RECIPE));
        case MENU_CUSTOMER_DATA:
            return Replace(w, Owned(W::TYPE_CUSTOMER_DATA));
        case MENU_SHOP_INFO:
            return Replace(w, Owned(W::TYPE_SHOP_INFO));
        default:
            return CloseMenuAndAll(w);
    }
}

bool UpdateClerkMenu(SubForm& w) {
    const core::JArray<int32_t> row = w.FrameMenu();
    if (row.IsNull()) {
        if (Back(w))
            CloseAllMenusAndSelection(w);
        return true;
    }
    switch (Id(row)) {
        case MENU_CLERK_TRAINING:
            return Replace(w, Owned(W::TYPE_EDUCATE));
        case MENU_CLERK_DATA:
            return Replace(w, Owned(W::TYPE_CLERK));
        case MENU_ITEM_TO_CLERK:
            return Replace(w, Owned(W::TYPE_ITEM_USE_CLERK));
        default:
            return CloseMenuAndAll(w);
    }
}

// The message of a refused or done erase: above the menu, kept in dialog_,
// and the menu closes.
void EraseMessage(SubForm& w, const core::String& text) {
    w.dialog_ = SubForm::MakeDialog(text);
    w.Push(w.dialog_);
    w.Pop();
}

// Goes through the refusals first: a recipe on sale, the one in the lab slot and the contest entry
// are kept, each with its own message. The player has already said yes, so past these checks the
// recipe goes without another question.
void EraseRecipe(SubForm& w) {
    auto& recipe = SubForm::Shared().recipe;
    sweets::Sweets* info = recipe.infoSweets_.get();
    if (!info) {
        w.Pop();
        return;
    }
    auto& sweets = state::WorldState::Get().Part<sweets::WorldSweets>();
    const sweets::Sweets* strengthened = &game::windows::recipe::LabSlot();
    if (info->sellingNow_) {
        EraseMessage(w, core::String(u"陳列中の商品ﾚｼﾋﾟは消せません"));
        recipe.eraseSucretReturn_ = true;
        return;
    }
    if (strengthened && info->recipeId_ == strengthened->recipeId_) {
        EraseMessage(w, core::String(u"強化中の商品ﾚｼﾋﾟは消せません"));
        return;
    }
    if (sweets.concour_sweets && info->recipeId_ == sweets.concour_sweets->recipeId_) {
        EraseMessage(w, core::String(u"コンクールに応募中の<br>レシピは売却できません"));
        return;
    }
    // Erases by list number, so it has to run before that number is corrected below.
    making::EraseSelectRecipe(recipe.nowSelectRecipeNo_);
    info->ResetSweets();
    sweets::Sweets::infoNow_() = true;
    // Counted after the erase. If the last of five recipes, number 4, is erased, held is 4 and the
    // selection returns to 0.
    const int32_t held = making::GetHaveRecipeAmount();
    if (recipe.nowSelectRecipeNo_ >= held)
        recipe.nowSelectRecipeNo_ = 0;
    // With no recipe left this copies nothing: the emptied sweet stays.
    making::GetSelectRecipe(recipe.nowSelectRecipeNo_).CopySweets(*info);
    // Index of the last page at six recipes a page: 7 left give 1, 6 give 0. With none left, -1 /
    // 6 is 0 as well, since C++ rounds towards zero.
    SubForm::Shared().travel.pageMaxNow_ = (held - 1) / 6;
    EraseMessage(w, core::String(u"消去しました"));
    recipe.eraseSucretReturn_ = true;
}

// Every available shelf selling the recipe takes the sweet's name; run once
// the name panel has closed, so the new name is the one handed on.
void RenameShelves(const core::Ref<sweets::Sweets>& info) {
    state::WorldState& world = state::WorldState::Get();
    auto& sweets = world.Part<sweets::WorldSweets>();
    const int32_t id = info->recipeId_;
    // An id outside the list, an empty slot or a recipe not on sale ends here. The first two must
    // be ruled out before sellingNow_ is read.
    if (id < 0 || size_t(id) >= sweets.allRecipe_.size() || !sweets.allRecipe_[size_t(id)] ||
        !sweets.allRecipe_[size_t(id)]->sellingNow_)
        return;
    // The goods on a shelf carry their own name, so a rename does not reach them by itself.
    for (data::Shelf& shelf : world.Part<data::ShopObjects>().shelf_)
        if (shelf.available_ && shelf.goods_.recipeId_ == id)
            shelf.goods_.name_ = info->name_;
}

bool UpdateCommandMenu(SubForm& w) {
    auto& recipe = SubForm::Shared().recipe;
    if (w.dialog_) {
        const int32_t answer = w.dialog_->result_;
        // Cleared before EraseRecipe, which stores its message in the same field; clearing
        // afterwards would lose it.
        w.dialog_ = nullptr;
        if (answer != 0)
            w.Pop();
        else
            EraseRecipe(w);
        return true;
    }
    const core::JArray<int32_t> row = w.FrameMenu();
    if (row.IsNull() || !recipe.infoSweets_)
        return true;
    if (Id(row) == MENU_RENAME) {
        // The reference is copied and captured by value, so the callback still has this sweet
        // after the menu has popped, even if the shared slot then holds another one or none.
        core::Ref<sweets::Sweets> info = recipe.infoSweets_;
        info->InputName([info] { RenameShelves(info); });
        w.Pop();
    } else if (Id(row) == MENU_ERASE) {
        // Here the menu stays open, because its next update reads the answer from dialog_; the
        // rename branch pops at once.
        w.dialog_ =
            SubForm::MakeDialog(boot::MyFormBase::LT(core::String(u"<0>を<br>消去しますか？"),
                                                     recipe.infoSweets_->name_),
                                core::String(SubForm::BUTTONSTR_HAI_IIE));
        w.Push(w.dialog_);
    }
    return true;
}

bool UpdateHomeMenu(SubForm& w) {
    state::WorldState& world = state::WorldState::Get();
    // The hint comes once, since the flag is set right after it. The menu's normal update carries
    // on below in the same call.
    if (!world.GetFlag(state::Flag::FLAG_FIRST_MOVE_SELL_MENU)) {
        w.Push(SubForm::MakeTalkForm(
            core::String(u"これは行商の計画画面です。まずは販売場所を選んでみましょう。")));
        world.SetFlag(state::Flag::FLAG_FIRST_MOVE_SELL_MENU);
    }
    game::trip::Trip::SetShowMakePointTime(0);
    const core::JArray<int32_t> row = w.FrameMenu();
    if (row.IsNull()) {
        if (Back(w))
            CloseAllMenusAndSelection(w);
        return true;
    }
    // Two rows exclude each other: the order row opens its window while no trip runs, the log row
    // while one does. In the other case they just close the menus.
    const bool underWay = game::trip::Trip::TripUnderWay();
    switch (Id(row)) {
        case MENU_MOVE_ORDER:
            return underWay ? CloseMenuAndAll(w) : Replace(w, Owned(W::TYPE_MOVEORDER_SELECT));
        case MENU_MOVE_SALES_LOG:
            return underWay ? Replace(w, Owned(W::TYPE_MOVE_SALES_LOG)) : CloseMenuAndAll(w);
        case MENU_PAST_LOG:
            return Replace(w, Owned(W::TYPE_MOVE_SALES_PAST_LOG));
        case MENU_ITEM_COMPOSITION:
            return Replace(w, Owned(W::TYPE_ITEM_COMPOTISION_LIST));
        default:
            return CloseMenuAndAll(w);
    }
}

// Shared with the management windows' kind 16: the equipment and material
// rows open those windows, every other row closes the menus.
bool UpdateHomeMakeMenu(SubForm& w) {
    const core::JArray<int32_t> row = w.FrameMenu();
    if (!row.IsNull()) {
        switch (Id(row)) {
            case MENU_EQUIP:
                return Replace(w, core::New<SubForm>(W::TYPE_CONFIG));
            case MENU_MATERIAL:
                return Replace(w, core::New<SubForm>(W::TYPE_BUY));
            default:
                return CloseMenuAndAll(w);
        }
    }
    if (Back(w))
        w.Pop();
    return true;
}

// Works without menus_: select_ holds a button number from kSystemButtons, or 9 or 10. A close
// request and a confirmed quit come first, then the chosen button, then the soft keys and back.
bool UpdateSystemMenuWindow(SubForm& w) {
    auto& core = SubForm::Shared().core;
    const bool tapjoy = ::cfg::MyConfig::TAPJOY_ENABLE;
    // Cleared as soon as it is seen, so one request closes one window.
    if (core.closeMainSystem_) {
        core.closeMainSystem_ = false;
        w.Pop();
        return true;
    }
    // Handles yes alone; dialogId_ tells which question dialog_ holds. With any other answer the
    // update goes on.
    if (w.dialog_ && w.dialogId_ == DIALOG_QUIT && w.dialog_->result_ == 0) {
        // Dropped before the save, so that after a failed save the old yes is not read again at
        // the next update.
        w.dialog_ = nullptr;
        // The game ends only once its save is on disk; a failed save is
        // told and the game goes on.
        if (w.SaveOrTell())
            Manager(w).RemoveAllForms();
        return true;
    }
    w.frame_ = Next(w.frame_);
    if (Pulse(w, Canvas::KEY_SELECT)) {
        // Buttons that open a screen mostly pop this window after the push. The manual, 2, leaves
        // it open and breaks, so the key checks and the banner below still run in that update; the
        // site, 3, and the quit question, 8, leave it open and return.
        switch (w.select_) {
            case 0:
                making::SortSucretAll();
                w.Push(Owned(W::TYPE_SHOP_INFO));
                w.Pop();
                return true;
            case 1:
                w.Push(Owned(W::TYPE_CUSTOMER_DATA));
                w.Pop();
                return true;
            case 2:
                w.Push(core::New<SubForm>(W::TYPE_MANUAL));
                break;
            case 3:
                w.SaveOrTell();
                Canvas::OpenBrowser(tovel::common::cfg::Config::URL_SITE);
                return true;
            case 5:
                w.Push(Owned(W::TYPE_RECIPE));
                w.Pop();
                return true;
            case 6:
                // The friend screen goes through the version check, and both are made only if the
                // maker is called.
                w.Push(online::OnlineScreen([] {
                    return SubForm::CreateCheckVersion(
                        online::MyFriend::GetInstance()->GetCurrentForm());
                }));
                w.Pop();
                return true;
            case 7:
                w.Push(core::New<SubForm>(W::TYPE_CONFIG));
                w.Pop();
                return true;
            case 8:
                w.dialog_ =
                    SubForm::MakeDialog(core::String(u"データを保存して<br>ゲームを終了します"),
                                        core::String(SubForm::BUTTONSTR_HAI_IIE), 1);
                w.dialogId_ = DIALOG_QUIT;
                w.Push(w.dialog_);
                return true;
            case 9:
                w.Push(SubForm::CreateTapjoy());
                RedrawAll(w);
                w.Pop();
                return true;
            case 10:
                // Button 10 counts only with TAPJOY_ENABLE set; otherwise the update goes on to
                // the key checks.
                if (tapjoy) {
                    w.Push(SubForm::CreateTapjoy());
                    w.Pop();
                    return true;
                }
                break;
            default:
                break;
        }
    }
    if (Soft(w, SOFT_SAVE, 0)) {
        w.Push(core::New<SubForm>(W::TYPE_SAVE));
        return true;
    }
    if (Back(w))
        w.Pop();
    if (tapjoy && Soft(w, SOFT_BONUS, 0))
        w.Push(SubForm::CreateTapjoy());
    if (auto* banner = dynamic_cast<promotion::NewsBanner*>(w.newsBanner_.get()))
        banner->Update();
    return true;
}

}  // namespace

// Returns a row when one was decided, else null. Null covers idle updates, an empty menu, select_
// -1 and back alike, so a caller that treats back differently has to ask Back itself.
core::JArray<int32_t> SubForm::FrameMenu() {
    // Counts the opening frames up to 3 and stays there; a decision below jumps straight to 3.
    frame_ = frame_ + 1 < 3 ? frame_ + 1 : 3;
    RedrawAll(*this);
    const int32_t n = menus_.IsNull() ? 0 : menus_.size();
    if (n > 0) {
        // Adding n first keeps the modulo from going negative: from row 0 of 6 this gives 5 % 6 =
        // 5, the last row. The test on n also keeps zero out of the modulo.
        if (Repeat(*this, Canvas::KEY_UP))
            select_ = (select_ + n - 1) % n;
        if (Repeat(*this, Canvas::KEY_DOWN))
            select_ = (select_ + 1) % n;
    }
    const bool side = SideKeys(*this);
    if (Pulse(*this, Canvas::KEY_SELECT) || (side && Pulse(*this, Canvas::KEY_RIGHT))) {
        frame_ = 3;
        RedrawAll(*this);
        int32_t row = select_;
        // The main menu takes its row from the shared selection and not from select_, and accepts
        // 0 to 4. The sixth row that SetupMainMenu adds, MENU_SYSTEM, is not returned this way.
        if (type_ == TYPE_MAIN_MENU) {
            row = state::WorldState::Get().nowAndroidMenuSelect_;
            if (row < 0 || row > 4)
                return nullptr;
        }
        // Turns away -1, the starting value of several sub-menus, and numbers past the last row.
        return row >= 0 && row < n ? menus_[row] : core::JArray<int32_t>();
    }
    if (Back(*this) || (side && Pulse(*this, Canvas::KEY_LEFT))) {
        result_ = -1;
        Pop();
    }
    return nullptr;
}

// The update functions are local to this file, so a menu kind without an entry here gets none of
// them.
void RegisterMenuUpdates(KindRegistry& r) {
    r.Update(1, UpdateMainMenu, {W::TYPE_MAIN_MENU});
    r.Update(1, UpdateSystemMenu, {W::TYPE_SYSTEM_MENU});
    // The making menu has no update of its own: the making screen keeps the
    // window as its menu object and acts on it.
    r.Update(4, UpdateHomeMakeMenu, {W::TYPE_HOMEMAKE_MENU, W::TYPE_BUY_MENU});
    r.Update(7, UpdateSucretMenu, {W::TYPE_SUCRET_MENU});
    r.Update(7, UpdateActMenu, {W::TYPE_ACT_MENU});
    r.Update(7, UpdateEquipMenu, {W::TYPE_EQUIP_MENU});
    r.Update(7, UpdateInfoMenu, {W::TYPE_INFO});
    r.Update(7, UpdateClerkMenu, {W::TYPE_CLERK_MENU});
    r.Update(7, UpdateCommandMenu, {W::TYPE_COMMAND_MENU});
    r.Update(7, UpdateHomeMenu, {W::TYPE_HOME_MENU});
    r.Update(7, UpdateSystemMenuWindow, {W::TYPE_SYSTEM_MENU_WINDOW});
}

}  // namespace game::windows
