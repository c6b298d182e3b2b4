// The recipe lists' factories, set-up and keys.

#include "game/windows/recipe/RecipeLists.h"

#include <algorithm>

#include "framework/core/StringUtil.h"
#include "framework/render/CanvasInput.h"
#include "framework/text/TextLayout.h"
#include "game/boot/MyFormBase.h"
#include "game/data/Shelf.h"
#include "game/data/ShopObjects.h"
#include "game/making/OwnedItems.h"
#include "game/making/RecipeBox.h"
#include "game/online/MatchForm.h"
#include "game/online/OfflineNotice.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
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

using state::AppData;
using state::Flag;
using state::WorldState;
using sweets::Sweets;
using sweets::WorldSweets;
using tovel::vanta::ui::CanvasInput;
using windows::WindowKinds;
using W = WindowKinds;

namespace {

// Builds the recipe list windows and runs their set-up and key handling. Factories make a window
// of a given kind, and RegisterRecipeListKinds ties each kind to its handlers. An update usually
// deals first with a close request or an answered dialog, then applies a pending cursor shift,
// then reads the keys. Questions are asynchronous: a dialog is pushed and kept in dialog_, and a
// later update reads its result. The last page, the chosen position and the pending flags live in
// SubForm::Shared(), so they are common to all these windows.
constexpr int32_t kLabHost = 130;
// Each enlargement adds six places according to the text shown, so 14 of them add 84.
constexpr int32_t kEnlargeMax = 14;

String Lt(std::u16string_view s) {
    return boot::MyFormBase::LT(String::Static(s.data(), int32_t(s.size())));
}

int32_t& PageMaxNow() {
    return SubForm::Shared().travel.pageMaxNow_;
}

// Common start of the factories. The text is split at tabs into pages and the first is laid out;
// without text the split is skipped, and the size test keeps textAry_[0] from being read on an
// empty array.
Ref<SubForm> Window(int32_t kind, const String& text) {
    auto w = core::New<SubForm>(kind);
    w->Recipe();
    static const String tab(u"\t");
    if (!String::IsNullOrEmpty(text))
        w->textAry_ = tovel::vanta::util::StringUtil::Split(text, tab);
    w->textIdx_ = 0;
    w->textLay_ = SubForm::CreateTextLayout(172, 60, 3000, state::tables::ColorOfRGB(7, 7, 7), 4,
                                            w->textAry_.size() > 0 ? w->textAry_[0] : String());
    return w;
}

// Index in the whole recipe list: with six rows, row 2 of page 3 is 2 + 18 = 20.
int32_t Position(const SubForm& w) {
    return w.select_ + kListRows * w.page_;
}

// The cursor's recipe; null on an empty row.
Sweets* AtCursor(const SubForm& w) {
    const int32_t at = Position(w);
    // The cursor may stand on any row, also past the end of a short last page. With 8 recipes, row
    // 4 of page 1 is position 10 and has nothing under it.
    if (at < 0 || at >= making::GetHaveRecipeAmount())
        return nullptr;
    Sweets& s = making::GetSelectRecipe(at);
    return s.recipeAvailable_ ? &s : nullptr;
}

// An empty lab slot (no recipe, or no pieces) holds nothing.
bool InLab(const Sweets& s) {
    const Sweets& lab = LabSlot();
    return lab.recipeId_ >= 0 && lab.haveMaterial_.Size() > 1 && lab.recipeId_ == s.recipeId_;
}

// True for the recipe entered in the contest. There may be no entry at all, and a negative id
// counts as none.
bool Entered(const Sweets& s) {
    const auto& entry = WorldSweets::Get().concour_sweets;
    return entry && entry->recipeId_ >= 0 && entry->recipeId_ == s.recipeId_;
}

void Talk(SubForm& w, std::u16string_view text) {
    w.Push(SubForm::MakeTalkForm(Lt(text)));
}

// The answer is not known on return. The dialog stays in dialog_ for a later update, so a caller
// with a special question must also set the shared flag that says what was asked.
void Ask(SubForm& w, const String& question) {
    w.dialog_ = SubForm::MakeDialog(question, Lt(SubForm::BUTTONSTR_HAI_IIE));
    w.Push(w.dialog_);
}

// Leaves its dialog in dialog_ as Ask does, so its result too is read by the next update, where 0
// closes the list.
void Refuse(SubForm& w, std::u16string_view text) {
    w.dialog_ = SubForm::MakeDialog(Lt(text));
    w.Push(w.dialog_);
}

// Pages form a ring: one past the last goes to 0, and -1 goes to the last.
void WrapPage(SubForm& w) {
    if (w.page_ > PageMaxNow())
        w.page_ = 0;
    if (w.page_ < 0)
        w.page_ = PageMaxNow();
}

// Pages and cursor; kind 37 puts the cursor on row 0 on a page change.
void Move(SubForm& w) {
    const bool left = update::Repeat(w, CanvasInput::KEY_LEFT);
    const bool right = update::Repeat(w, CanvasInput::KEY_RIGHT);
    // Left and right together cancel out, but still count as a page change for the cursor reset
    // below.
    if (left)
        --w.page_;
    if (right)
        ++w.page_;
    if ((left || right) && w.type_ == W::TYPE_RECIPE_SET)
        w.select_ = 0;
    WrapPage(w);
    // Up and down stay on the page and wrap over all its rows, empty ones included, so callers
    // must expect AtCursor to return null.
    if (update::Repeat(w, CanvasInput::KEY_UP))
        w.select_ = w.select_ <= 0 ? kListRows - 1 : w.select_ - 1;
    if (update::Repeat(w, CanvasInput::KEY_DOWN))
        w.select_ = w.select_ >= kListRows - 1 ? 0 : w.select_ + 1;
}

// A returned dialog answered with its first button closes the list.
bool ClosedByDialog(SubForm& w) {
    if (!w.dialog_)
        return false;
    const int32_t answer = w.dialog_->result_;
    // Cleared whatever the answer was, so that one dialog is handled only once.
    w.dialog_ = nullptr;
    if (answer != 0)
        return false;
    w.Pop();
    return true;
}

bool TakeClose(SubForm& w) {
    auto& pop = SubForm::Shared().manage.tempPop_;
    if (!pop)
        return false;
    // The request is shared between windows and is used up here, before the pop; left set, it
    // would close the next list that checks it.
    pop = 0;
    w.Pop();
    return true;
}

// The detail window of the cursor's recipe, from the position stored first.
Sweets* Chosen(SubForm& w) {
    Sweets* s = AtCursor(w);
    // On an empty row selected_ keeps its former value.
    if (s)
        SubForm::Shared().manage.selected_ = Position(w);
    return s;
}

// ---- kind 17

void Sell(SubForm& w) {
    // Looks the recipe up again when the answer arrives. A recipe on a shelf, in the lab or in the
    // contest is refused, in that order, before anything changes.
    Sweets* s = AtCursor(w);
    if (!s)
        return;
    if (s->sellingNow_)
        return Refuse(w, u"陳列中の商品ﾚｼﾋﾟは消せません");
    if (InLab(*s))
        return Refuse(w, u"強化中の商品ﾚｼﾋﾟは消せません");
    if (Entered(*s))
        return Refuse(w, u"ｺﾝｸｰﾙに応募中の<br>商品ﾚｼﾋﾟは消せません");
    // The points must be read before the erase, since s refers to the entry that is about to go
    // and must not be used after it.
    update::App(w).AddRecyclePoint(s->GetRecyclePoint());
    making::EraseSelectRecipe(Position(w));
    // The list may have lost a page. If the last page drops from 2 to 1 while page_ is 2, WrapPage
    // sends the list back to page 0.
    PageMaxNow() = PageMax(making::GetHaveRecipeAmount());
    w.select_ = 0;
    WrapPage(w);
    WorldState& world = WorldState::Get();
    if (!world.GetFlag(Flag::FLAG_FIRST_RECIPE_SELL)) {
        Talk(w,
             u"このｼｭｶﾞｰﾎﾟｲﾝﾄを貯めると<co=0066cc>ﾊﾟﾃｨくじ</co>を引くことができますよ。\tレシ"
             u"ピの種類によっては特定の曜日に２倍のSPが手に入ることもあるんです!!");
        world.SetFlag(Flag::FLAG_FIRST_RECIPE_SELL);
    }
}

// Both refusals come before the payment, so a refused request costs nothing. The count passes at
// 13, becomes 14, and is refused from then on.
void Enlarge(SubForm& w) {
    AppData& app = update::App(w);
    WorldState& world = WorldState::Get();
    const int32_t cost = AppData::TicketRate(2);
    if (world.expandRecipeMaxAmount_ >= kEnlargeMax)
        return Talk(w, u"なんと…最大まで拡張されています");
    if (app.GetPlatinumMedal() < cost)
        return Talk(w, u"<co=0066cc>ﾌﾟﾚﾐｱﾁｹｯﾄ</co>が足りないようです…");
    app.SubPlatinumMedal(cost, 0);
    ++world.expandRecipeMaxAmount_;
    w.Push(SubForm::MakeSpecialMiniMakeHealForm(Lt(u"ﾚｼﾋﾟ最大数UP"),
                                                Lt(u"所持レシピ最大数が<br>６個増えました")));
}

// Finds out from the shared flags which question was answered: sale, enlargement, or neither.
// Returns true only if the box was closed, in which case the caller must stop.
bool BoxAnswer(SubForm& w) {
    if (!w.dialog_)
        return false;
    auto& manage = SubForm::Shared().manage;
    const int32_t answer = w.dialog_->result_;
    // Must come before Sell, which may put a new refusal dialog into dialog_; clearing it
    // afterwards would lose that one.
    w.dialog_ = nullptr;
    if (manage.eraseNow_) {
        // Reset for a no as well, or the next dialog would be taken for a sale.
        manage.eraseNow_ = false;
        if (answer == 0)
            Sell(w);
        return false;
    }
    if (manage.expandTicketMax_) {
        manage.expandTicketMax_ = 0;
        if (answer == 0)
            Enlarge(w);
        return false;
    }
    if (answer == 0) {
        w.Pop();
        return true;
    }
    return false;
}

bool UpdateBox(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    // The erase label is offered only with a recipe under the cursor. It is set before the keys
    // are read, so a cursor move shows in the label on the next update.
    const bool onRecipe = AtCursor(w) != nullptr;
    w.SetSoftLabel(update::Label(onRecipe ? windows::SOFT_ERASE : windows::SOFT_NONE),
                   update::Label(windows::SOFT_MODORU), String(), String());
    // Comes before the shift and the moves, so a sale hits the recipe that the question named.
    if (BoxAnswer(w))
        return true;
    ApplyRecipeShift(w);
    if (update::Held(w, CanvasInput::KEY_POUND)) {
        SubForm::Shared().manage.expandTicketMax_ = 1;
        String text = Lt(u"ﾌﾟﾚﾐｱﾁｹｯﾄを２枚消費して<br>ﾚｼﾋﾟ最大数を６個増やします");
        // The Japanese text states two tickets outright; for other languages the figure is put in
        // by ReplaceRate. Its 2 and the one given to TicketRate in Enlarge must change together.
        if (!boot::MyFormBase::Jp())
            text = AppData::ReplaceRate(text, 2);
        Ask(w, text);
        return true;
    }
    Move(w);
    if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
        if (Sweets* s = Chosen(w))
            w.Push(MakeSucretInfoWindow(String(u"ダミー"), *s));
        return true;
    }
    if (update::Back(w)) {
        w.Pop();
        return true;
    }
    // Looked up afresh, because a sale or a move earlier in this update may have changed what lies
    // under the cursor.
    if (Sweets* s = AtCursor(w); s && update::Soft(w, windows::SOFT_ERASE, 0)) {
        String text = Lt(u"<0>を<br>売却すると<co=0000FF><1>SP</co>になります");
        // The name is passed through Literal because the text around it is markup; the price
        // consists of digits and needs no such step.
        text = text.Replace(String(u"<0>"), tovel::vanta::ui::TextLayout::Literal(s->name_))
                   .Replace(String(u"<1>"), String::FromUtf8(std::to_string(s->GetRecyclePoint())));
        SubForm::Shared().manage.eraseNow_ = true;
        Ask(w, text);
    }
    return true;
}

// ---- kind 37

bool SetupShelfChoice(SubForm& w) {
    w.select_ = 0;
    auto& shared = SubForm::Shared();
    PageMaxNow() = PageMax(making::GetHaveRecipeAmount());
    shared.recipe.nowSelectRecipeNo_ = shared.manage.selected_;
    // Clamped because the stored number is used directly as an array index.
    const int32_t slot =
        std::clamp(WorldState::Get().selectShelf_, 0, data::ShopObjects::SHELVES - 1);
    const data::Shelf& shelf = data::ShopObjects::Get().shelf_[size_t(slot)];
    if (shelf.goods_.recipeId_ == making::kShelfNoRecipe) {
        shared.recipe.nowSetShelf_ = 1;
        shared.recipe.nowSetShelfCost_ = shelf.expenseMedal_;
        shared.recipe.nowSetShelfId_ = slot;
    }
    return true;
}

// Of the ways out of this list, only the Back key undoes a pending shelf purchase; closing by
// request or by dialog leaves the shelf and the medals as they are.
bool UpdateShelfChoice(SubForm& w) {
    if (TakeClose(w))
        return true;
    w.frame_ = update::Next(w.frame_);
    if (ClosedByDialog(w))
        return true;
    ApplyRecipeShift(w);
    Move(w);
    if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
        Sweets* s = AtCursor(w);
        if (!s)
            return true;
        if (s->sellingNow_)
            Talk(w, u"この商品はすでに店頭に並んでいます。他の商品を選びましょう。");
        else if (InLab(*s))
            Talk(w, u"強化中のお菓子は陳列できません。");
        else if (Chosen(w))
            w.Push(MakeSetSucretInfoWindow(String(u"ダミー"), *s));
        return true;
    }
    if (update::Back(w)) {
        auto& recipe = SubForm::Shared().recipe;
        // Returns the medals and takes the shelf away again. The three fields are then cleared so
        // that the same shelf cannot be paid back twice.
        if (recipe.nowSetShelf_) {
            update::App(w).AddMedal(recipe.nowSetShelfCost_);
            const int32_t slot =
                std::clamp(recipe.nowSetShelfId_, 0, data::ShopObjects::SHELVES - 1);
            data::ShopObjects::Get().shelf_[size_t(slot)].available_ = false;
            recipe.nowSetShelf_ = 0;
            recipe.nowSetShelfCost_ = 0;
            recipe.nowSetShelfId_ = 0;
        }
        w.Pop();
        return true;
    }
    if (update::Soft(w, windows::SOFT_CHANGE, 0)) {
        // DrawAllSucretWindow reads this value to choose between names with grades and the sweet,
        // texture and colour columns.
        int32_t& view = w.Manage().recipePage_;
        view = view == 0 ? 1 : 0;
    }
    return true;
}

// ---- kinds 99 and 110

bool SetupList(SubForm& w) {
    w.select_ = 0;
    PageMaxNow() = PageMax(making::GetHaveRecipeAmount());
    return true;
}

// Returning visitors get one short greeting. On the first visit two talks are stacked, the host's
// pushed second so that it comes up before the assistant's, and the flag then rules out a repeat.
bool SetupLab(SubForm& w) {
    SetupList(w);
    WorldState& world = WorldState::Get();
    if (world.GetFlag(Flag::FLAG_LABO_FIRST)) {
        w.Push(SubForm::MakeTalkForm(
            kLabHost, Lt(u"レシピラボへようこそ。<br>強化したいレシピを選んでね。")));
        return true;
    }
    // Pushed from the set-up, the last one shows first.
    w.Push(SubForm::MakeTalkForm(
        Lt(u"レアメタル…ですか。<br>ここは私にお任せ下さい!!高校の時はレアメタル採集部に入っていま"
           u"した。\t最初の挑戦ではあまり人気のない商品レシピから試して慣れてみると良さそうですよ"
           u"。")));
    w.Push(SubForm::MakeTalkForm(
        kLabHost,
        Lt(u"あ、初めてのご利用ですね!!<br>お待ちしておりました。\tこちらはレシピロボという最新鋭の"
           u"設備を置くモダンでエコなグルメ研究所でございます。\tお店のレシピを賭けて<co=0066cc>"
           u"更なる強化</co>に挑戦頂けますが、失敗すると<co=ff0000>レシピが消滅</co>してしまう危険"
           u"なチャレンジです。\tなお成功には一定数の大変貴重なレアメタルが必要です。")));
    world.SetFlag(Flag::FLAG_LABO_FIRST);
    return true;
}

// Serves the lab and the recommendation choice, which differ in the detail window they open. Only
// the lab list obeys the shared close request.
bool UpdatePick(SubForm& w) {
    if (w.type_ == W::TYPE_RECIPE_LABO && TakeClose(w))
        return true;
    w.frame_ = update::Next(w.frame_);
    if (ClosedByDialog(w))
        return true;
    ApplyRecipeShift(w);
    Move(w);
    if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
        if (Sweets* s = Chosen(w))
            w.Push(w.type_ == W::TYPE_RECIPE_LABO
                       ? MakeRecipeLaboSucretInfoWindow(String(u"ダミー"), *s)
                       : MakeSelectOsusumeMyshopDetailWindow(String(u"ダミー"), *s));
        return true;
    }
    if (update::Back(w))
        w.Pop();
    return true;
}

// ---- kind 109

bool UpdateMenu(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
        if (w.select_ == 0) {
            // The matching form is handed over as a function that creates it, not as a finished
            // form.
            w.Push(online::OnlineScreen(
                [] { return core::New<online::MatchForm>(online::MatchForm::TYPE_MATCHING); }));
        } else if (w.select_ == 1) {
            w.Push(MakeSetSucretOsusumeInfoWindow(String(u""), *WorldSweets::Get().myselfSweets));
        }
        return true;
    }
    if (update::Back(w))
        w.Pop();
    return true;
}

void DrawList(SubForm& w, tovel::vanta::ui::Graphics* g) {
    DrawAllSucretWindow(w, Paint(g));
}

}  // namespace

// Works off the shared shift one row at a time until it is 0, so it takes effect once. With six
// rows, row 4 of page 0 and a shift of 3 goes to row 5, then row 0 of page 1, then row 1. From row
// 0 of page 0, a shift of -1 lands on the last row of the last page.
void ApplyRecipeShift(SubForm& w) {
    int32_t& zure = SubForm::Shared().recipe.recipeZureAmount;
    const int32_t pageMax = PageMaxNow();
    for (; zure > 0; --zure) {
        if (++w.select_ > kListRows - 1) {
            w.select_ = 0;
            w.page_ = w.page_ >= pageMax ? 0 : w.page_ + 1;
        }
    }
    for (; zure < 0; ++zure) {
        if (--w.select_ < 0) {
            w.select_ = kListRows - 1;
            w.page_ = w.page_ <= 0 ? pageMax : w.page_ - 1;
        }
    }
    // Needed even without a shift, as the last page may have become smaller in the meantime.
    WrapPage(w);
}

// True means refused, with the explanation already pushed, so the caller only has to stop. Recipes
// that are not a friend's pass without looking at the limit.
bool NotAvailFriendRecipe(SubForm& w, const Sweets& sw) {
    if (!sw.CheckFriendSweets() || screen::GameForm::CheckSetFriendSetable())
        return false;
    Talk(w,
         u"一度に並べられるフレンドのお菓子レシピの上限に達しております。\tﾀｰﾛｳ商会で<br>｢ﾌﾚﾝﾄﾞ"
         u"菓子許可証｣があれば、入手してみると良さそうです。");
    return true;
}

Ref<SubForm> MakeRecipeForm() {
    return Window(W::TYPE_RECIPE, String());
}

Ref<SubForm> MakeSelectRecipeForm() {
    return Window(W::TYPE_RECIPE_SET, String());
}

Ref<SubForm> MakeRecipeLaboForm(const String& text) {
    auto w = Window(W::TYPE_RECIPE_LABO, text);
    w->humanCharaIndex_ = -1;
    return w;
}

Ref<SubForm> MakeSelectOsusumeMenuForm() {
    auto w = Window(W::TYPE_SELECT_OSUSUME_MENU, String());
    // No panel is chosen at first. No set-up is registered here for this kind, so the value lasts
    // until the first drawing.
    w->select_ = -1;
    return w;
}

Ref<SubForm> MakeSelectOsusumeMyShopForm() {
    return Window(W::TYPE_SELECT_OSUSUME_MYSHOP, String());
}

// Must name the same kinds as MakeListByKind: one listed only here would pass this test and then
// get a null window.
bool IsListKind(int32_t kind) {
    switch (kind) {
        case W::TYPE_RECIPE:
        case W::TYPE_RECIPE_SET:
        case W::TYPE_RECIPE_LABO:
        case W::TYPE_SELECT_OSUSUME_MENU:
        case W::TYPE_SELECT_OSUSUME_MYSHOP:
        case W::TYPE_SET_DISH:
            return true;
        default:
            return false;
    }
}

Ref<SubForm> MakeListByKind(int32_t kind) {
    switch (kind) {
        case W::TYPE_RECIPE:
            return MakeRecipeForm();
        case W::TYPE_RECIPE_SET:
            return MakeSelectRecipeForm();
        case W::TYPE_RECIPE_LABO:
            return MakeRecipeLaboForm(String());
        case W::TYPE_SELECT_OSUSUME_MENU:
            return MakeSelectOsusumeMenuForm();
        case W::TYPE_SELECT_OSUSUME_MYSHOP:
            return MakeSelectOsusumeMyShopForm();
        case W::TYPE_SET_DISH:
            return MakeSetDishWindow(String(u"ダミー"));
        default:
            return nullptr;
    }
}

// SetupList alone serves the box and the recommendation choice, while the shelf choice and the lab
// have their own set-up. Four kinds share DrawList; the menu's drawing is added by the call at the
// end.
void RegisterRecipeListKinds(windows::KindRegistry& r) {
    r.Setup(W::OWNER_RECIPE, &SetupList, {W::TYPE_RECIPE, W::TYPE_SELECT_OSUSUME_MYSHOP});
    r.Setup(W::OWNER_RECIPE, &SetupShelfChoice, {W::TYPE_RECIPE_SET});
    r.Setup(W::OWNER_RECIPE, &SetupLab, {W::TYPE_RECIPE_LABO});
    r.Update(5, &UpdateBox, {W::TYPE_RECIPE});
    r.Update(5, &UpdateShelfChoice, {W::TYPE_RECIPE_SET});
    r.Update(5, &UpdatePick, {W::TYPE_RECIPE_LABO, W::TYPE_SELECT_OSUSUME_MYSHOP});
    r.Update(1, &UpdateMenu, {W::TYPE_SELECT_OSUSUME_MENU});
    r.Draw(
        4, &DrawList,
        {W::TYPE_RECIPE, W::TYPE_RECIPE_SET, W::TYPE_RECIPE_LABO, W::TYPE_SELECT_OSUSUME_MYSHOP});
    RegisterOsusumeMenuDraw(r);
}

}  // namespace game::windows::recipe

namespace game::screen {

// Goods left on a shelf that is no longer available do not count.
int32_t GameForm::GetAllShelfFriendAmount() {
    int32_t n = 0;
    for (const data::Shelf& shelf : data::ShopObjects::Get().shelf_)
        if (shelf.available_ && shelf.goods_.CheckFriendSweets())
            ++n;
    return n;
}

// Asks whether one more friend recipe fits, hence the strict comparison: with two permits, one on
// display leaves room and two do not. Without a permit the answer is no.
bool GameForm::CheckSetFriendSetable() {
    return GetAllShelfFriendAmount() < making::GetKindItem(windows::recipe::kFriendPermitItem);
}

}  // namespace game::screen
