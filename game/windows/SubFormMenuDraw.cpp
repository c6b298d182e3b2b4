// Menus: the row height and a sub-menu's place beside its parent row, the
// bottom bar's touch cells, and the side list opening from the left with
// its colours, greyed entries and "new" badges.

#include "framework/input/Touch.h"
#include "framework/render/Graphics.h"
#include "game/boot/GamePad.h"
#include "game/boot/GameView.h"
#include "game/floor/Progress.h"
#include "game/making/OwnedItems.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/windows/SubForm.h"

namespace game::windows {

using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::TouchOption;

namespace {

constexpr int32_t SEB_MENU_ROW = 9, SEB_NEW = 148;
// DrawMenu indexes this table with its type, so the range check there has to change along with the
// number of entries.
constexpr int32_t kRowWidth[] = {82, 75, 42};

// DrawMenu starts the row box 12 pixels left of this x: an anchor of 12 puts the box at 0, and 48
// puts it at 36.
int32_t ListAnchor(int32_t kind) {
    switch (kind) {
        case WindowKinds::TYPE_SUCRET_MENU:
            return 12;
        case WindowKinds::TYPE_ACT_MENU:
            return 48;
        case WindowKinds::TYPE_INFO:
            return 179;
        case WindowKinds::TYPE_CLERK_MENU:
            return 144;
        case WindowKinds::TYPE_HOME_MENU:
            return 96;
        default:
            return 0;
    }
}

int32_t GameHeight() {
    boot::GameView* view = boot::GameView::GetInstance();
    return view ? view->GetGameHeight() : 300;
}

// Entries whose look follows what the shop screen offers: grey when there is
// nothing behind them.
bool Offers(int32_t menuId, bool& nothing) {
    // True means the id is one of these three and nothing has been written. On false the argument
    // is left untouched, so the caller has to initialise it.
    switch (menuId) {
        case windows::MENU_SHOP:
            nothing = making::CheckSellKind() == 0;
            return true;
        case windows::MENU_INVEST:
            nothing = floor::GetAvailableInvestAmount() < 1;
            return true;
        case windows::MENU_CONCOURS:
            nothing = floor::GetAvailableConcoursAmount() < 1;
            return true;
        default:
            return false;
    }
}

bool HasBadge(int32_t menuId) {
    const state::WorldState& w = state::WorldState::Get();
    switch (menuId) {
        case windows::MENU_INVEST:
            return w.CheckNewInvestExist();
        case windows::MENU_SHOP:
            return w.CheckNewShopExist() || w.CheckNewInteriorExist();
        case windows::MENU_CONCOURS:
            return w.CheckNewConcourExist();
        case windows::MENU_MATERIAL_INFO:
            return w.CheckNewMaterialExist();
        case windows::MENU_DEVELOP:
            return w.CheckNewProductionExist();
        case windows::MENU_CUSTOMER_DATA:
            return w.CheckNewKyakuExist();
        case windows::MENU_CLERK_DATA:
            return w.CheckNewClerkExist();
        default:
            return false;
    }
}

// What the keypad frame covers of the game view's bottom, in game pixels.
int32_t PadOverlap() {
    boot::GamePad* pad = boot::GamePad::GetInstance();
    boot::GameView* view = boot::GameView::GetInstance();
    if (!pad || !view || pad->mode_ != boot::GamePad::MODE_OVERLAP || view->GetScaleRatio() <= 0)
        return 0;
    // The pad's 44 units are scaled up by its own ratio, then down by the view's: ratios 3 and 2
    // give 66, and the extra 10 makes 76. The test above keeps a zero ratio out of the division.
    return int32_t(pad->GetScaleRatio() * 44 / view->GetScaleRatio() + 10);
}

}  // namespace

void SubForm::UpdateMenuLayout() {
    int32_t avail = GameHeight() - PadOverlap();
    if (SubForm* p = submenuParent_) {
        // The parent's row count decides here, not this menu's own. A parent at y 40 with 6 rows
        // needs 190, so 180 available pixels select the smaller height.
        const bool tight = avail < p->y_ + p->menus_.size() * 25;
        menuHeight_ = tight ? MENUHEIGHT_M : MENUHEIGHT_L;
        // Needs menuHeight_ from the line above and a parent whose y_ is already settled. The step
        // is one pixel less than the row height.
        y_ = p->y_ + (menuHeight_ - 1) * submenuIndex_;
        return;
    }
    menuHeight_ = avail < y_ + menus_.size() * 26 ? MENUHEIGHT_M : MENUHEIGHT_L;
}

void SubForm::DrawMenu(const state::Paint& g, int32_t type) {
    // The sum is taken in 64 bits so that it cannot overflow before the modulo. It runs ahead of
    // the type check, so the counter advances even when nothing is drawn.
    loop_ = int32_t((int64_t(loop_) + 1) % COUNTER_MOD);
    if (type < 0 || type > 2)
        return;
    const int32_t w = kRowWidth[type];
    const int32_t f = frame_;
    // The box opens over three frames: with w 75, frames 0 to 3 give widths 1, 25, 50 and 75.
    const int32_t dw = f * w <= 5 ? 1 : f * (w - 1) / 3 + 1;
    // Subtracting the current origin from each position cancels it, so the menu keeps its place
    // whatever origin the caller has set.
    const int32_t ox = g->GetOriginX(), oy = g->GetOriginY();
    const int32_t H = GameHeight();
    const int32_t n = menus_ ? menus_.size() : 0;

    // This type only registers touch cells and draws nothing. They lie edge to edge with no
    // margin, so neighbours don't compete: with H 300, cell 2 spans x 96 to 143 and y 246 to 298.
    if (type == 0) {
        for (int32_t i = 0; i < n; ++i)
            boot::GameView::AddTouch(g->GetGraphics(), boot::GameView::ID_MAINMENU, 48 * i - ox,
                                     H - 54 - oy, 48, 53, VALUE_MAIN_MENU_SELECT + i,
                                     TouchOption::Create()->Margin(0, 0, 0, 0));
        return;
    }

    auto* com = state::drawing::Common();
    const int32_t X = ListAnchor(type_) - ox;
    const int32_t tall = menuHeight_ != MENUHEIGHT_M ? 1 : 0;
    for (int32_t i = 0; i < n; ++i) {
        const auto& row = menus_[i];
        const int32_t menuId = row[0];
        const bool enabled = row[1] != 0;
        const bool selected = i == select_;
        // Rows stack upward from H - 56, so the last one stays put as the list grows: with H 300
        // and 4 rows the tops run 144, 169, 194, 219.
        const int32_t rowTop = H - 56 - 25 * (n - i) - oy;

        FillRect(g, X - 12, rowTop, dw, 28, state::tables::ColorOfRGB(90, 43, 32));
        // At frame 0 dw - 2 is -1, which FillRect skips, leaving just the one-pixel frame colour.
        FillRect(g, X - 11, rowTop + 2, dw - 2, 24, state::tables::ColorOfRGB(184, 126, 88));
        state::drawing::DrawSet(*g, com, float(X - 11), float(rowTop + 1), SEB_MENU_ROW,
                                (selected ? 1 : 0) + 2 * type);
        // The touch area takes the full w, not dw, so a row can be tapped while its box is still
        // opening.
        boot::GameView::AddTouch(
            g->GetGraphics(),
            type_ == TYPE_MAIN_MENU ? boot::GameView::ID_MAINMENU : boot::GameView::ID_SUBMENU,
            X - 12, rowTop, w, 25, VALUE_SELECT + i, TouchOption::Create()->Margin(20, 20, 5, 5));

        int32_t colour = enabled ? state::tables::ColorOfRGB(2, 10, 28)
                                 : state::tables::ColorOfRGB(104, 120, 131);
        if (selected)
            colour = state::tables::ColorOfRGB(255, 255, 255);
        // This runs last and overrides the colours above: a selected shop row with nothing to sell
        // is grey, not white.
        if (bool nothing = false; Offers(menuId, nothing))
            colour = nothing    ? state::tables::COLOR_TEXT_GRAY
                     : selected ? state::tables::ColorOfRGB(255, 255, 255)
                                : state::AppData::COLOR_TEXT_BLACK;
        g->SetColor(colour);
        // An id outside the table loses only its label; its box and touch area stay.
        if (menuId >= 0 && size_t(menuId) < windows::MENU_STR.size()) {
            const auto label = windows::MENU_STR[size_t(menuId)];
            g->DrawString(String::Static(label.data(), int32_t(label.size())), float(X + 25),
                          float(rowTop + 4 + tall + (selected ? 2 : 3)), Graphics::ANCHOR_CENTER);
        }
        if (HasBadge(menuId))
            state::drawing::DrawSetRunning(*g, com, float(X - 9), float(rowTop + 1 + tall),
                                           SEB_NEW);
    }
}

}  // namespace game::windows
