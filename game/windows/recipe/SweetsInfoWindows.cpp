// The information windows' factories and keys.

#include <algorithm>

#include "framework/core/StringUtil.h"
#include "framework/render/CanvasInput.h"
#include "framework/text/TextLayout.h"
#include "game/boot/MyFormBase.h"
#include "game/data/Shelf.h"
#include "game/data/ShopObjects.h"
#include "game/making/MakingForm.h"
#include "game/making/RecipeBox.h"
#include "game/state/AppData.h"
#include "game/state/MakingState.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/WindowTables.h"
#include "game/windows/recipe/Lab.h"
#include "game/windows/recipe/SweetsInfo.h"

namespace game::windows::recipe {

using state::WorldState;
using sweets::Sweets;
using sweets::WorldSweets;
using tovel::vanta::ui::CanvasInput;
using windows::WindowKinds;
using W = WindowKinds;

namespace {

// Creates the sweet on first use, so callers get a reference and need no null check. The slot
// keeps ownership; the reference is good while the slot holds that object.
Sweets& Held(Ref<Sweets>& slot) {
    if (!slot)
        slot = core::New<Sweets>();
    return *slot;
}

// One shared copy serves the windows in this file, so opening a second info window replaces what
// the first one shows.
Sweets& InfoSweets() {
    return Held(SubForm::Shared().recipe.infoSweets_);
}

String Lt(std::u16string_view s) {
    return boot::MyFormBase::LT(String::Static(s.data(), int32_t(s.size())));
}

// Steps 1, 3 and 4 of every factory.
Ref<SubForm> Window(int32_t kind, const String& text) {
    auto w = core::New<SubForm>(kind);
    w->select_ = 0;
    w->Recipe();
    // Shared by the windows, so it is put back to 1 here for the newly opened one.
    SubForm::Shared().recipe.comboPageAmount_ = 1;
    w->scrollValue_ = 0;
    static const String tab(u"\t");
    // Tabs separate the pages of a text: "a\tb" gives two entries, textIdx_ 0 points at "a" and
    // the layout below starts with it. Null or empty text leaves textAry_ empty, and the layout
    // then gets a default String instead of an out-of-range element.
    if (!String::IsNullOrEmpty(text))
        w->textAry_ = tovel::vanta::util::StringUtil::Split(text, tab);
    w->textIdx_ = 0;
    w->textLay_ = SubForm::CreateTextLayout(172, 60, 3000, state::tables::ColorOfRGB(7, 7, 7), 4,
                                            w->textAry_.size() > 0 ? w->textAry_[0] : String());
    return w;
}

// Step 2 of a recipe window: the window's own copy of the sweet on show.
Ref<SubForm> Stored(int32_t kind, const String& text, const Sweets& sweets) {
    Sweets& info = InfoSweets();
    // UpdateInfo reads this flag to tell a window with a sweet, which browses, from a text-only
    // one, which asks for confirmation.
    Sweets::infoNow_() = true;
    // The shared copy may be the one given (a window opened over another).
    // Emptied as a new sweet: a reset would also clear the final values of
    // the sweet being made.
    if (&sweets != &info) {
        // The reset must stay inside the identity check: when the caller passes the shared copy
        // itself, emptying it would destroy the source before CopySweets ran.
        info.ResetToNew();
        sweets.CopySweets(info);
    }
    return Window(kind, text);
}

// Swaps the sweet on show without building a new window. It has the same identity check as Stored,
// for the same reason, and leaves scrollValue_ to the caller because it has no window at hand.
void Reload(const Sweets& from) {
    Sweets& info = InfoSweets();
    if (&from == &info)
        return;
    info.ResetToNew();
    from.CopySweets(info);
    SubForm::Shared().recipe.comboPageAmount_ = 1;
    Sweets::infoNow_() = true;
}

auto& Shelves() {
    return data::ShopObjects::Get().shelf_;
}

// Pulls selectShelf_ into range before it is used as an index: -1 becomes 0, and a value past the
// end becomes the last shelf.
int32_t ShelfSlot() {
    return std::clamp(WorldState::Get().selectShelf_, 0, data::ShopObjects::SHELVES - 1);
}

// Decides what select does on the shelf window: an available shelf leads to the recipe setting, an
// unavailable one to the shelf change.
bool ShelfStands() {
    return Shelves()[size_t(ShelfSlot())].available_;
}

void Talk(SubForm& w, std::u16string_view text) {
    w.Push(SubForm::MakeTalkForm(Lt(text)));
}

// The dialog is kept in dialog_ as well as pushed, because Answer reads its result_ on a later
// update. Result 0 is the first button, which Answer takes as yes.
void Ask(SubForm& w, const String& question) {
    w.dialog_ = SubForm::MakeDialog(question, Lt(SubForm::BUTTONSTR_HAI_IIE));
    w.Push(w.dialog_);
}

bool Pulse(SubForm& w, int32_t key) {
    return update::Pulse(w, key);
}
bool Repeat(SubForm& w, int32_t key) {
    return update::Repeat(w, key);
}

// Up and down turn the three info pages, 0 to 2, with wrap-around at both ends.
void PageKeys(SubForm& w) {
    w.scrollValue_ = NextInfoPage(w.scrollValue_, Repeat(w, CanvasInput::KEY_DOWN),
                                  Repeat(w, CanvasInput::KEY_UP));
}

// Step 4: an answered dialog; true when the window closed.
bool Answer(SubForm& w) {
    if (!w.dialog_)
        return false;
    // The result is taken and the dialog dropped before anything acts on it, so one answer is
    // handled once even when the window stays open.
    const int32_t answer = w.dialog_->result_;
    w.dialog_ = nullptr;
    auto& shared = SubForm::Shared();
    if (w.type_ == W::TYPE_SUCRET_INFO_CONCOUR && answer == 0) {
        EnterContest(w);
        w.Pop();
        return true;
    }
    // While a contest runs, an answer that did not enter the sweet has no further effect: false
    // lets the update carry on and the window stays.
    if (w.type_ == W::TYPE_SUCRET_MOVESALE_INFO_SET || WorldState::Get().contestNow_)
        return false;
    // eraseNow_ tells which question was asked. Unset, it was the finish confirmation: 0 finishes
    // the sweet and closes this window, another answer removes the menu forms and returns false.
    if (!shared.manage.eraseNow_) {
        if (answer != 0) {
            update::App(w).RemoveAllMenuForms();
            return false;
        }
        FinishSweet(w);
        w.Pop();
        return true;
    }
    // Either answer ends the sale question: left set, the next window's
    // finish confirmation would be taken for a sale.
    shared.manage.eraseNow_ = false;
    // Yes sells and closes. No returns false, so the window stays open on the same recipe.
    if (answer == 0) {
        SellRecipe(w);
        w.Pop();
        return true;
    }
    return false;
}

// True when the update ends here.
bool ContestKeys(SubForm& w) {
    auto& world = WorldSweets::Get();
    auto& shared = SubForm::Shared();
    // A friend's sweet can be looked at but not entered: select does nothing for it, while the
    // browse keys below still work.
    const bool friendSweet = InfoSweets().CheckFriendSweets();
    if (Pulse(w, CanvasInput::KEY_SELECT) && !friendSweet) {
        const Sweets& entry = *world.concour_sweets;
        const Sweets& lab = LabSlot();
        // An empty lab slot (no recipe, or no pieces) refuses nothing.
        const bool inLab =
            lab.recipeId_ >= 0 && lab.haveMaterial_.Size() > 1 && entry.recipeId_ == lab.recipeId_;
        // Compares recipe ids, not contents. With lab recipe 5 holding two materials, an entry
        // made from recipe 5 is refused; once InitKyoukaSweets has set the lab id to -1, the same
        // entry goes through to the question.
        if (inLab) {
            Talk(w, u"レシピラボで強化中の商品ﾚｼﾋﾟはコンテストに出せません");
        } else {
            if (entry.haveOrder_ > 0)
                Talk(w,
                     u"勲章がついているお菓子は目新しさが失われ、独創性が下がってしまうみたいです"
                     u"。");
            // The answer arrives on a later update, where Answer calls EnterContest for result 0.
            Ask(w, boot::MyFormBase::LT(String(u"この<0>で挑戦しますか？"), Lt(u"商品ﾚｼﾋﾟ")));
        }
        // Ends the update after a refusal too, so the same press reaches neither the browse keys
        // nor the soft keys.
        return true;
    }
    const bool right = Repeat(w, CanvasInput::KEY_RIGHT), left = Repeat(w, CanvasInput::KEY_LEFT);
    if (!right && !left)
        return false;
    // A reference into the shared state, so the browsed position is written back and the next key
    // press continues from it.
    int32_t& id = shared.recipe.nowAllRecipeSelectId;
    id = Browse(id, making::GetHaveRecipeAmount(), right, left);
    // Browse returns 0 even for an empty list, so the position is not proof of a recipe. The
    // bounds and the null entry are checked before the dereference below.
    if (id < 0 || size_t(id) >= world.allRecipe_.size() || !world.allRecipe_[size_t(id)])
        return false;
    const Sweets& recipe = *world.allRecipe_[size_t(id)];
    Sweets& entry = *world.concour_sweets;
    // The contest entry is rebuilt first and the shared copy is then filled from it, so the sweet
    // on show and the one that would be entered agree.
    entry.ResetToNew();
    recipe.CopySweets(entry);
    Reload(entry);
    // Has to follow Reload, which empties the shared copy before filling it and would wipe a price
    // set earlier.
    InfoSweets().sellPrice_ = recipe.sellPrice_;
    return false;
}

void BrowseKeys(SubForm& w) {
    const bool right = Repeat(w, CanvasInput::KEY_RIGHT), left = Repeat(w, CanvasInput::KEY_LEFT);
    if (!right && !left)
        return;
    // The shelf window steps through shelves instead of recipes. Restarting frame_ makes its
    // animation begin anew for the goods of the next shelf.
    if (w.type_ == W::TYPE_SUCRET_INFO_GAMEFORM) {
        int32_t& shelf = WorldState::Get().selectShelf_;
        // Starts from the clamped slot, so a stale selectShelf_ is corrected by the first key
        // press, and the result is valid as an index for the goods below.
        shelf = Browse(ShelfSlot(), data::ShopObjects::SHELVES, right, left);
        w.frame_ = 0;
        Reload(Shelves()[size_t(shelf)].goods_);
        return;
    }
    // RenameFinished looks up the book's recipe by this same number, so it must move together with
    // the sweet on show.
    int32_t& no = SubForm::Shared().recipe.nowSelectRecipeNo_;
    no = Browse(no, making::GetHaveRecipeAmount(), right, left);
    Reload(making::GetSelectRecipe(no));
    // The page is kept while browsing, so the same page of neighbouring recipes can be compared;
    // the cap holds it to the last page, 2.
    w.scrollValue_ = std::min(w.scrollValue_, 2);
}

// Step 15.
void SoftKeys(SubForm& w) {
    if (w.type_ == W::TYPE_SUCRET_INFO_GAMEFORM && update::Soft(w, windows::SOFT_SHELF, 0)) {
        w.Push(SubForm::MakeOwnedWindow(W::TYPE_SHELF_INFO));
        w.Pop();
        return;
    }
    if (w.type_ != W::TYPE_MOVE_SUCRET_INFO && update::Soft(w, windows::SOFT_ERASE, 0)) {
        const Sweets& s = InfoSweets();
        String text = Lt(u"<0>を<br>売却すると<co=0000FF><1>SP</co>になります");
        // The name is put into a text that carries markup such as <br> and <co=...>, so it goes
        // through Literal first.
        text = text.Replace(String(u"<0>"), tovel::vanta::ui::TextLayout::Literal(s.name_))
                   .Replace(String(u"<1>"), String::FromUtf8(std::to_string(s.GetRecyclePoint())));
        Ask(w, text);
        // Marks the pending dialog as the sale question. Without it Answer would take a yes for
        // the finish confirmation and call FinishSweet.
        SubForm::Shared().manage.eraseNow_ = true;
        return;
    }
    // Leaving also undoes the choice that opened the window: the contest entry is reset, or the
    // lab slot is marked empty.
    if (update::Back(w)) {
        if (w.type_ == W::TYPE_SUCRET_INFO_CONCOUR)
            SubForm::InitConcourSweets();
        else if (w.type_ == W::TYPE_SUCRET_INFO_RECIPE_LABO)
            InitKyoukaSweets();
        w.Pop();
    }
}

// Kinds 23, 36, 47, 100 and 111 (67 and 70 share it with their own steps).
bool UpdateInfo(SubForm& w) {
    auto& shared = SubForm::Shared();
    // A one-shot request to close, cleared as it is taken so that the next info window does not
    // close at once as well.
    if (shared.recipe.eraseSucretReturn_) {
        shared.recipe.eraseSucretReturn_ = false;
        w.Pop();
        return true;
    }
    // Here the flag is read but not cleared, so it remains set for the code that runs after this
    // window has closed.
    if (w.type_ == W::TYPE_SUCRET_INFO_RECIPE_LABO && shared.manage.tempPop_) {
        w.Pop();
        return true;
    }
    w.frame_ = update::Next(w.frame_);
    // The answer comes before the keys, so a window that it closes takes no more input in this
    // update.
    if (Answer(w))
        return true;
    PageKeys(w);
    const bool stored = Sweets::infoNow_();
    // The stored test comes first, so a text-only window does not look at a sweet left over from
    // an earlier one.
    const bool friendSweet = stored && InfoSweets().CheckFriendSweets();
    switch (w.type_) {
        case W::TYPE_SUCRET_INFO_RECIPE_LABO:
            if (Repeat(w, CanvasInput::KEY_SELECT)) {
                HandToLab(w);
                return true;
            }
            break;
        case W::TYPE_SUCRET_INFO_GAMEFORM:
            if (Repeat(w, CanvasInput::KEY_SELECT)) {
                const bool stands = ShelfStands();
                if (stands) {
                    // The menu position as a list index with six rows to a page: row 2 of page 1
                    // gives 2 + 6 * 1 = 8.
                    shared.manage.selected_ = w.select_ + 6 * w.page_;
                    w.Push(SubForm::MakeOwnedWindow(W::TYPE_RECIPE_SET));
                } else {
                    w.Push(SubForm::MakeOwnedWindow(W::TYPE_SHELF_CHANGE));
                }
                w.Pop();
                return true;
            }
            break;
        // Unlike the two cases above, this one does not end the update: after RecommendSweet the
        // browse and soft keys are still read.
        case W::TYPE_SELECT_OSUSUME_MYSHOP_DETAIL:
            if (Repeat(w, CanvasInput::KEY_SELECT) && !friendSweet)
                RecommendSweet(w);
            break;
        case W::TYPE_SUCRET_INFO:
            // Renaming needs a sweet on show and the first page; on pages 1 and 2 select does
            // nothing for this kind.
            if (stored && w.scrollValue_ == 0 && Pulse(w, CanvasInput::KEY_SELECT))
                RenameRecipe(w);
            break;
        default:
            break;
    }
    if (w.type_ == W::TYPE_SUCRET_INFO_CONCOUR && stored) {
        if (ContestKeys(w))
            return true;
    } else if (stored) {
        BrowseKeys(w);
    } else if (Pulse(w, CanvasInput::KEY_SELECT)) {
        // Reached by text-only windows. For the clerk category select closes the window and pushes
        // an empty talk; otherwise it asks for confirmation, and Answer finishes the sweet on yes.
        if (state::MakingState::Get().selectCategory_ == making::MakingForm::CATEGORY_CLERK) {
            w.Pop();
            w.Push(SubForm::MakeTalkForm(String(u"")));
        } else {
            Ask(w, Lt(u"このお菓子でよろしいですか？"));
        }
        return true;
    }
    SoftKeys(w);
    return true;
}

// Kind 42.
bool UpdateSet(SubForm& w) {
    // This kind turns pages but does not browse: select hands the sweet on show to PlaceRecipe,
    // and left and right are not read.
    w.frame_ = update::Next(w.frame_);
    PageKeys(w);
    if (Repeat(w, CanvasInput::KEY_SELECT)) {
        PlaceRecipe(w);
        return true;
    }
    if (update::Back(w))
        w.Pop();
    return true;
}

// Kind 117.
bool UpdateOsusume(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    if (Repeat(w, CanvasInput::KEY_SELECT)) {
        // The selection window is pushed without closing this one, so this window is still there
        // beneath it.
        w.Push(SubForm::MakeOwnedWindow(W::TYPE_SELECT_OSUSUME_MYSHOP));
        return true;
    }
    if (update::Back(w))
        w.Pop();
    return true;
}

// Kinds 23, 36, 100 and 111 start on their first row (the shared reset
// has emptied the menu).
bool SetupInfo(SubForm& w) {
    w.select_ = 0;
    return true;
}

void DrawStep(SubForm& w, tovel::vanta::ui::Graphics* g) {
    DrawSucretInfo(w, g);
}

}  // namespace

// The id -1 is what marks the lab slot empty; the other fields keep their values. Code that reads
// the slot must therefore test recipeId_ before trusting the rest.
void InitKyoukaSweets() {
    LabSlot().recipeId_ = -1;
}

}  // namespace game::windows::recipe

namespace game::windows {

void SubForm::InitKyoukaSweets() {
    recipe::InitKyoukaSweets();
}

}  // namespace game::windows

namespace game::windows::recipe {

// Pages run 0, 1, 2 and wrap: up from 0 gives 2, down from 2 gives 0. With both keys the two steps
// cancel out, from 0 to 2 and back to 0.
int32_t NextInfoPage(int32_t page, bool down, bool up) {
    if (up)
        page = page - 1 < 0 ? 2 : page - 1;
    if (down)
        page = page + 1 > 2 ? 0 : page + 1;
    return page;
}

// Steps with wrap-around through count entries: for 5 entries right from 4 gives 0 and left from 0
// gives 4. A stale position is pulled back too: 9 with left becomes 8 and is clamped to 4.
int32_t Browse(int32_t position, int32_t count, bool right, bool left) {
    // Has to come before the clamp, whose upper bound would be -1 for an empty list; std::clamp is
    // undefined when the bounds cross.
    if (count < 1)
        return 0;
    if (right)
        position = position + 1 >= count ? 0 : position + 1;
    if (left)
        position = position - 1 < 0 ? count - 1 : position - 1;
    return std::clamp(position, 0, count - 1);
}

Ref<SubForm> MakeSucretInfoWindow(const String& text) {
    // No sweet goes with this window. The flag is cleared because an earlier window may have left
    // it set, and select would then browse or rename instead of asking for confirmation.
    Sweets::infoNow_() = false;
    auto& shared = SubForm::Shared();
    shared.recipe.nowSelectRecipeNo_ = 0;
    shared.core.recipeNow_ = false;
    return Window(W::TYPE_SUCRET_INFO, text);
}

Ref<SubForm> MakeSucretInfoWindow(const String& text, const Sweets& sweets) {
    auto& shared = SubForm::Shared();
    // Browsing and renaming both start from the list row the player chose, which the opening menu
    // left in selected_.
    shared.recipe.nowSelectRecipeNo_ = shared.manage.selected_;
    shared.core.recipeNow_ = true;
    return Stored(W::TYPE_SUCRET_INFO, text, sweets);
}

Ref<SubForm> MakeRecipeLaboSucretInfoWindow(const String& text, const Sweets& sweets) {
    auto& shared = SubForm::Shared();
    shared.recipe.nowSelectRecipeNo_ = shared.manage.selected_;
    shared.core.recipeNow_ = true;
    return Stored(W::TYPE_SUCRET_INFO_RECIPE_LABO, text, sweets);
}

Ref<SubForm> MakeSelectOsusumeMyshopDetailWindow(const String& text, const Sweets& sweets) {
    auto& shared = SubForm::Shared();
    shared.recipe.nowSelectRecipeNo_ = shared.manage.selected_;
    shared.core.recipeNow_ = true;
    return Stored(W::TYPE_SELECT_OSUSUME_MYSHOP_DETAIL, text, sweets);
}

Ref<SubForm> MakeSetSucretInfoWindow(const String& text, const Sweets& sweets) {
    auto& shared = SubForm::Shared();
    shared.recipe.nowSelectRecipeNo_ = shared.manage.selected_;
    return Stored(W::TYPE_SUCRET_INFO_SET, text, sweets);
}

Ref<SubForm> MakeSetSucretOsusumeInfoWindow(const String& text, const Sweets& sweets) {
    auto& shared = SubForm::Shared();
    shared.recipe.nowSelectRecipeNo_ = shared.manage.selected_;
    return Stored(W::TYPE_SUCRET_OSUSUME_INFO, text, sweets);
}

Ref<SubForm> MakeSucretInfoWindowGameForm(const String& text, const Sweets& sweets) {
    // This window browses by selectShelf_, so the recipe number is put back to the start instead
    // of taken from selected_.
    SubForm::Shared().recipe.nowSelectRecipeNo_ = 0;
    return Stored(W::TYPE_SUCRET_INFO_GAMEFORM, text, sweets);
}

Ref<SubForm> MakeConcourSucretInfo(const String& text, const Sweets& sweets, int32_t selectId) {
    auto& shared = SubForm::Shared();
    shared.recipe.nowSelectRecipeNo_ = 0;
    // Gives ContestKeys the position its left and right keys step from; it should be the position
    // of the sweet passed in.
    shared.recipe.nowAllRecipeSelectId = selectId;
    return Stored(W::TYPE_SUCRET_INFO_CONCOUR, text, sweets);
}

bool IsInfoKind(int32_t kind) {
    switch (kind) {
        case W::TYPE_SUCRET_INFO:
        case W::TYPE_SUCRET_INFO_GAMEFORM:
        case W::TYPE_SUCRET_INFO_SET:
        case W::TYPE_SUCRET_INFO_CONCOUR:
        case W::TYPE_SUCRET_INFO_RECIPE_LABO:
        case W::TYPE_SELECT_OSUSUME_MYSHOP_DETAIL:
        case W::TYPE_SUCRET_OSUSUME_INFO:
            return true;
        default:
            return false;
    }
}

// Builds a window from its kind alone, taking the sweet from shared state: the selected shelf, the
// chosen recipe, or one of the world's sweets. That state must be set before the call. A kind
// outside this family gives nullptr, which the caller has to handle.
Ref<SubForm> MakeByKind(int32_t kind) {
    const String none;
    auto& shared = SubForm::Shared();
    const int32_t chosen = shared.manage.selected_;
    switch (kind) {
        case W::TYPE_SUCRET_INFO:
            return MakeSucretInfoWindow(none);
        case W::TYPE_SUCRET_INFO_GAMEFORM:
            return MakeSucretInfoWindowGameForm(none, Shelves()[size_t(ShelfSlot())].goods_);
        case W::TYPE_SUCRET_INFO_SET:
            return MakeSetSucretInfoWindow(none, making::GetSelectRecipe(chosen));
        case W::TYPE_SUCRET_INFO_RECIPE_LABO:
            return MakeRecipeLaboSucretInfoWindow(none, making::GetSelectRecipe(chosen));
        case W::TYPE_SELECT_OSUSUME_MYSHOP_DETAIL:
            return MakeSelectOsusumeMyshopDetailWindow(none, making::GetSelectRecipe(chosen));
        case W::TYPE_SUCRET_OSUSUME_INFO:
            return MakeSetSucretOsusumeInfoWindow(none, *WorldSweets::Get().myselfSweets);
        case W::TYPE_SUCRET_INFO_CONCOUR:
            return MakeConcourSucretInfo(none, *WorldSweets::Get().concour_sweets, chosen);
        default:
            return nullptr;
    }
}

void RegisterSweetsInfoKinds(windows::KindRegistry& r) {
    // The contest, set and recommendation kinds get no set-up step here, so they keep the select_
    // of 0 that Window gave them.
    r.Setup(W::OWNER_RECIPE, &SetupInfo,
            {W::TYPE_SUCRET_INFO, W::TYPE_SUCRET_INFO_GAMEFORM, W::TYPE_SUCRET_INFO_RECIPE_LABO,
             W::TYPE_SELECT_OSUSUME_MYSHOP_DETAIL});
    // Five kinds share one update step and are told apart by type_ inside it; a kind added here
    // also needs its select case checked there.
    r.Update(7, &UpdateInfo,
             {W::TYPE_SUCRET_INFO, W::TYPE_SUCRET_INFO_GAMEFORM, W::TYPE_SUCRET_INFO_CONCOUR,
              W::TYPE_SUCRET_INFO_RECIPE_LABO, W::TYPE_SELECT_OSUSUME_MYSHOP_DETAIL});
    r.Update(7, &UpdateSet, {W::TYPE_SUCRET_INFO_SET});
    r.Update(7, &UpdateOsusume, {W::TYPE_SUCRET_OSUSUME_INFO});
    // The seven kinds drawn here are the same seven that IsInfoKind accepts, so the two lists
    // should change together.
    r.Draw(6, &DrawStep,
           {W::TYPE_SUCRET_INFO, W::TYPE_SUCRET_INFO_GAMEFORM, W::TYPE_SUCRET_INFO_SET,
            W::TYPE_SUCRET_INFO_CONCOUR, W::TYPE_SUCRET_INFO_RECIPE_LABO,
            W::TYPE_SELECT_OSUSUME_MYSHOP_DETAIL, W::TYPE_SUCRET_OSUSUME_INFO});
}

}  // namespace game::windows::recipe
