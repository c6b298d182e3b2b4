// The equipment window (kind 63), the trip recipe list (66), the set-sweet
// window (67) and the trip-sweet window (70) over the order screen. A
// placed sweet records the recipe list index it came from in its slot's
// nowMoveSucret field, so a recipe fills one trip slot at most.

#include <algorithm>
#include <string>

#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/making/RecipeBox.h"
#include "game/state/AppData.h"
#include "game/state/StateTables.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/MoveItem.h"
#include "game/trip/TripState.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/WindowTables.h"
#include "game/windows/manage/ItemWindows.h"
#include "game/windows/manage/ItemWindowsShared.h"
#include "game/windows/manage/ShopWindows.h"
#include "game/windows/recipe/SweetsInfo.h"
#include "game/windows/travel/TripPlanWindows.h"

namespace game::windows::travel {

namespace {

using boot::GameView;
using boot::MyFormBase;
using state::AppData;
using sweets::Sweets;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
namespace parts = manage::parts;
namespace tables = state::tables;
using W = windows::WindowKinds;

constexpr int32_t SEB_LIST_MARK = 180;
constexpr int32_t kBlack = AppData::COLOR_TEXT_BLACK;
constexpr std::u16string_view kRecipeWord = u"商品ﾚｼﾋﾟ";
constexpr std::u16string_view kAlreadySet =
    u"そのお菓子は設定されています。他のお菓子を設定しましょう。";

String Lit(std::u16string_view s) {
    return String::Static(s.data(), int32_t(s.size()));
}

auto& T() {
    return SubForm::Shared().travel;
}

auto& R() {
    return SubForm::Shared().recipe;
}

// This is the same shared slot the recipe info windows use, which is why recipe::DrawSucretInfo
// can draw these windows unchanged.
Sweets& Info() {
    auto& slot = R().infoSweets_;
    if (!slot)
        slot = core::New<Sweets>();
    return *slot;
}

// There are three trip slots. The index is clamped, so 5 reaches slot 2 rather than memory past
// the array; the slot's pointer must already be set, as it is dereferenced without a check.
Sweets& TripSweet(int32_t slot) {
    return *sweets::WorldSweets::Get().moveSaleSweets_[size_t(std::clamp(slot, 0, 2))];
}

void Show(const Sweets& from) {
    Sweets& info = Info();
    // When the source is the shared copy itself there is nothing to copy, and the reset would
    // empty it. The flag and page amount below are still set in that case.
    if (&from != &info) {
        info.ResetToNew();
        from.CopySweets(info);
    }
    Sweets::infoNow_() = true;
    R().comboPageAmount_ = 1;
}

Ref<SubForm> InfoWindow(int32_t kind, const String& text, const Sweets& sweets) {
    Show(sweets);
    // The set-sweet window browses from this number and records it as the slot's list index, so
    // selected_ must be set before the window is made.
    R().nowSelectRecipeNo_ = SubForm::Shared().manage.selected_;
    auto w = core::New<SubForm>(kind);
    w->select_ = 0;
    w->scrollValue_ = 0;
    w->text_ = text;
    w->textLay_ = SubForm::CreateTextLayout(172, 60, 3000, tables::ColorOfRGB(7, 7, 7), 4, text);
    w->Recipe();
    return w;
}

// The slot other than `except` whose sweet came from list index i; -1 none.
int32_t SlotHolding(int32_t index, int32_t except) {
    // With slots from list indices 4, -1 and 7, index 7 gives slot 2, but -1 when slot 2 is the
    // exception. Index -1 marks an empty slot and is excluded, or two empty slots would look like
    // a duplicate.
    for (int32_t k = 0; k < 3; ++k)
        if (k != except && index != -1 && SlotListIndex(k) == index)
            return k;
    return -1;
}

int32_t RecipeCount() {
    return making::GetHaveRecipeAmount();
}

void InfoPageKeys(SubForm& w) {
    w.scrollValue_ = recipe::NextInfoPage(w.scrollValue_, update::Repeat(w, CanvasInput::KEY_DOWN),
                                          update::Repeat(w, CanvasInput::KEY_UP));
}

}  // namespace

Ref<SubForm> MakeSelectEquipForm() {
    // Sorting rebuilds the shown list, so it has to come before the count that the paging figures
    // are based on.
    manage::SortShowMoveItem();
    const int32_t n = manage::ShownItems().count;
    auto& t = T();
    // The last page counted from 0, six items to a page: 6 items give 0, 7 give 1, 13 give 2. The
    // test for an empty list keeps it at 0.
    t.pageMaxNow_ = n > 0 ? (n - 1) / 6 : 0;
    t.scrollMax_ = std::max(0, n - 6);
    SubForm::Shared().core.scrollPageNow_ = 0;
    t.equipSelect_ = 0;
    auto w = core::New<SubForm>(W::TYPE_SELECT_EQUIP);
    w->Travel();
    return w;
}

Ref<SubForm> MakeSelectMoveSaleRecipeForm() {
    const int32_t n = RecipeCount();
    // The equipment list and this one share the field, so each factory sets it anew for its own
    // list.
    T().pageMaxNow_ = n > 0 ? (n - 1) / 6 : 0;
    R().nowSelectRecipeNo_ = SubForm::Shared().manage.selected_;
    auto w = core::New<SubForm>(W::TYPE_RECIPE_MOVESALE_SET);
    w->Travel();
    return w;
}

Ref<SubForm> MakeSetMoveSaleSucretInfoWindow(const String& text, const Sweets& sweets) {
    return InfoWindow(W::TYPE_SUCRET_MOVESALE_INFO_SET, text, sweets);
}

Ref<SubForm> MakeMoveSucretInfoWindow(const String& text, const Sweets& sweets) {
    return InfoWindow(W::TYPE_MOVE_SUCRET_INFO, text, sweets);
}

namespace steps {

bool SetupEquip(SubForm& w) {
    auto& t = T();
    w.page_ = 0;
    // The focus is a place in the owned list, not an item id: 8 opens page 1 with item 8 selected.
    // Values of 0 or -1 stay on the first page with the selection at 0 from the factory. Clearing
    // it below makes it work for one opening.
    if (t.equipFocusId_ >= 1) {
        w.page_ = t.equipFocusId_ / 6;
        t.equipSelect_ = t.equipFocusId_;
        t.equipFocusId_ = 0;
    }
    return true;
}

bool UpdateEquip(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    auto& t = T();
    if (update::Back(w)) {
        w.Pop();
        return true;
    }
    if (t.pageMaxNow_ > 0) {
        if (update::Repeat(w, CanvasInput::KEY_LEFT))
            w.page_ = w.page_ <= 0 ? t.pageMaxNow_ : w.page_ - 1;
        if (update::Repeat(w, CanvasInput::KEY_RIGHT))
            w.page_ = w.page_ >= t.pageMaxNow_ ? 0 : w.page_ + 1;
    }
    if (!update::Pulse(w, CanvasInput::KEY_SELECT))
        return true;
    const auto& list = manage::ShownItems();
    // Guards the index below; an empty list has count 0, so select then does nothing.
    if (t.equipSelect_ < 0 || t.equipSelect_ >= list.count)
        return true;
    const int32_t id = list.entries[size_t(t.equipSelect_)].id;
    // An item already equipped is refused with a notice and the window stays open. The flag is the
    // one DrawMoveOrderSelect reads to light the depart button and hide its cursor.
    if (game::trip::Equip::CheckItemEquip(id)) {
        t.drawMoveSaleWindow_ = true;
        w.Push(SubForm::MakeDialog(MyFormBase::LT(Lit(u"そのアイテムは装備されています")),
                                   MyFormBase::LT(Lit(u"了解"))));
        return true;
    }
    // Goes into the slot that was under the cursor on the order screen, which is why
    // equipItemSelect_ must not change while this window is open.
    game::trip::MoveItem(id).EquipTargetSlot(t.equipItemSelect_);
    w.Pop();
    return true;
}

void DrawEquip(SubForm& w, Graphics* gr) {
    const Paint g(gr);
    // The order screen is painted first as a backdrop. Passing false keeps its touch areas and
    // first-visit talk out, so the input belongs to this window.
    DrawMoveOrderSelect(w, g, false);
    parts::DrawSelectEquipWindow(w, g, 0, false);
}

bool SetupRecipeList(SubForm& w) {
    w.select_ = 0;
    w.page_ = 0;
    return true;
}

bool UpdateRecipeList(SubForm& w) {
    auto& manage = SubForm::Shared().manage;
    // UpdateSetSweet sets this after placing a sweet, so the list closes as well and the player is
    // back on the order screen. It is cleared here so that the next list stays open.
    if (manage.tempPop_) {
        manage.tempPop_ = 0;
        w.Pop();
        return true;
    }
    w.frame_ = update::Next(w.frame_);
    const int32_t pageMax = T().pageMaxNow_;
    // The set-sweet window left the list's cursor this far behind.
    int32_t& shift = R().recipeZureAmount;
    // The steps are taken one by one so that rows carry into pages: 3 steps from row 4 of page 0,
    // with two pages, go to row 5, then row 0 of page 1, then row 1. Counting the shared value
    // down to 0 keeps the shift from being applied twice.
    for (; shift > 0; --shift) {
        if (++w.select_ > 5) {
            w.select_ = 0;
            w.page_ = w.page_ >= pageMax ? 0 : w.page_ + 1;
        }
    }
    // The same walk backwards: one step from row 0 of page 0 lands on row 5 of the last page. That
    // row may be blank; the select check below copes with it.
    for (; shift < 0; ++shift) {
        if (--w.select_ < 0) {
            w.select_ = 5;
            w.page_ = w.page_ <= 0 ? pageMax : w.page_ - 1;
        }
    }
    if (update::Repeat(w, CanvasInput::KEY_LEFT)) {
        w.page_ = w.page_ <= 0 ? pageMax : w.page_ - 1;
        w.select_ = 0;
    }
    if (update::Repeat(w, CanvasInput::KEY_RIGHT)) {
        w.page_ = w.page_ >= pageMax ? 0 : w.page_ + 1;
        w.select_ = 0;
    }
    // Up and down wrap within the page and run over its six rows, filled or not.
    if (update::Repeat(w, CanvasInput::KEY_UP))
        w.select_ = w.select_ <= 0 ? 5 : w.select_ - 1;
    if (update::Repeat(w, CanvasInput::KEY_DOWN))
        w.select_ = w.select_ >= 5 ? 0 : w.select_ + 1;
    const int32_t index = w.select_ + 6 * w.page_;
    // Row 3 of page 2 is index 15. On a short last page the cursor can stand on a blank row, so
    // the index is compared with the recipe count before anything opens.
    if (update::Pulse(w, CanvasInput::KEY_SELECT) && index < RecipeCount()) {
        // Must be set before the window is made, because InfoWindow takes its recipe number from
        // here.
        manage.selected_ = index;
        if (SlotHolding(index, -1) != -1)
            w.Push(SubForm::MakeTalkForm(MyFormBase::LT(Lit(kAlreadySet))));
        else
            w.Push(
                MakeSetMoveSaleSucretInfoWindow(String(u"ダミー"), making::GetSelectRecipe(index)));
        return true;
    }
    if (update::Back(w))
        w.Pop();
    return true;
}

void DrawRecipeList(SubForm& w, Graphics* gr) {
    const Paint g(gr);
    DrawMoveOrderSelect(w, g, false);
    const int32_t pageMax = T().pageMaxNow_;
    const int32_t page = std::clamp(w.page_, 0, pageMax);
    static manage::CachedText titleCache, countCache;
    // The key packs both numbers of the title, so a change in either one asks for a new text: page
    // 2 of pageMax 5 gives 2005. Page numbers are shown from 1, and a single page shows none.
    const String& title = titleCache.Get(page * 1000 + pageMax, [&] {
        if (pageMax == 0)
            return MyFormBase::LT(Lit(u"<0>一覧"), MyFormBase::LT(Lit(kRecipeWord)));
        return MyFormBase::LT(Lit(u"<0>一覧 <1>/<2>"),
                              MyFormBase::LT(Lit(kRecipeWord)) +
                                  String::FromUtf8("\t" + std::to_string(page + 1) + "\t" +
                                                   std::to_string(pageMax + 1)));
    });
    AppData::DrawWindow(g, 220, 180, 10, title);
    AppData::DrawBox(g, 18, 78, 220, 199);
    const int32_t n = RecipeCount(), limit = making::GetNowStockRecipeLimit();
    // The same packing for the stock line: 12 recipes with a limit of 30 give 12030. The 64-bit
    // type keeps the product from overflowing.
    const String& count = countCache.Get(int64_t(n) * 1000 + limit, [&] {
        return MyFormBase::LT(Lit(u"所持数 <0>/<1>個"),
                              String::FromUtf8(std::to_string(n) + "\t" + std::to_string(limit)));
    });
    parts::Text(g, count, 76, 63, Graphics::ANCHOR_CENTER, kBlack);
    for (int32_t r = 0; r < 6; ++r) {
        const int32_t i = page * 6 + r;
        if (i >= n)
            break;
        // Rows are 18 apart with a 16 high bar, so row 2 starts at 123. The touch area further
        // down uses the same y and has to move with it.
        const int32_t y = 87 + 18 * r;
        SubForm::FillRect(g, 24, y, 192, 16,
                          r == w.select_ ? tables::COLOR_SELECT_FILL
                          : i % 2        ? tables::ColorOfRGB(255, 245, 239)
                                         : tables::ColorOfRGB(255, 229, 213));
        // Marks a recipe that already fills a trip slot, by the same test that makes select refuse
        // it.
        if (SlotHolding(i, -1) != -1)
            parts::Sprite(g, parts::COM, 10, y + 1, SEB_LIST_MARK, 0);
        const Sweets& s = making::GetSelectRecipe(i);
        if (gr)
            s.DrawMiniIcon(gr, 28, y + 2);
        parts::Text(g, s.name_.IsNull() ? String(u"") : s.name_, 46, y + 2, Graphics::ANCHOR_LEFT,
                    kBlack);
        if (gr)
            GameView::AddTouch(gr, GameView::ID_LIST, 25, y, 190, 16, SubForm::VALUE_SELECT | r);
    }
    if (pageMax > 0)
        parts::PageArrows(g, w.frame_, 47);
}

bool UpdateSetSweet(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    InfoPageKeys(w);
    auto& r = R();
    if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
        // The slot being filled is left out of the duplicate check, so putting the same recipe
        // back into its own slot is accepted.
        const int32_t slot = std::clamp(r.moveSellSweetsSelect_, 0, 2);
        // Browsing may have reached a recipe another slot carries.
        if (SlotHolding(r.nowSelectRecipeNo_, slot) != -1) {
            w.Push(SubForm::MakeTalkForm(MyFormBase::LT(Lit(kAlreadySet))));
            return true;
        }
        // The slot gets a copy, with the recipe id and the list index recorded beside it.
        // SetupOrder finds the recipe again by the id, while SlotHolding compares list indices, so
        // the three must be written together.
        Info().CopySweets(TripSweet(slot));
        SlotRecipeId(slot) = Info().recipeId_;
        SlotListIndex(slot) = r.nowSelectRecipeNo_;
        // Asks the recipe list to close too on its next update.
        SubForm::Shared().manage.tempPop_ = 1;
        w.Pop();
        return true;
    }
    const bool right = update::Repeat(w, CanvasInput::KEY_RIGHT);
    const bool left = update::Repeat(w, CanvasInput::KEY_LEFT);
    if (right || left) {
        r.nowSelectRecipeNo_ = recipe::Browse(r.nowSelectRecipeNo_, RecipeCount(), right, left);
        // Refills the shared copy that select puts into the slot, so what is placed is what is on
        // show.
        Show(making::GetSelectRecipe(r.nowSelectRecipeNo_));
        // Show has just set comboPageAmount_ to 1, so the cap is 2, the last info page.
        w.scrollValue_ = std::min(w.scrollValue_, r.comboPageAmount_ + 1);
    }
    if (update::Back(w))
        w.Pop();
    return true;
}

void DrawSetSweet(SubForm& w, Graphics* gr) {
    const Paint g(gr);
    DrawMoveOrderSelect(w, g, false);
    recipe::DrawSucretInfo(w, g);
}

bool SetupTripSweet(SubForm& w) {
    w.select_ = 0;
    return true;
}

bool UpdateTripSweet(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    w.SetSoftLabel(update::Label(windows::SOFT_HAZUSU), update::Label(windows::SOFT_MODORU),
                   String(), String());
    // Removing clears the slot the order screen had selected and closes the window at once; no
    // question is asked.
    if (update::Soft(w, windows::SOFT_HAZUSU, 0)) {
        ClearTripSweet(std::clamp(R().moveSellSweetsSelect_, 0, 2));
        w.Pop();
        return true;
    }
    InfoPageKeys(w);
    // Select and back do the same here, since the window just shows the sweet; it neither browses
    // nor places.
    if (update::Pulse(w, CanvasInput::KEY_SELECT) || update::Back(w))
        w.Pop();
    return true;
}

void DrawTripSweet(SubForm& w, Graphics* gr) {
    const Paint g(gr);
    DrawMoveOrderSelect(w, g, false);
    recipe::DrawSucretInfo(w, g);
}

}  // namespace steps

}  // namespace game::windows::travel
