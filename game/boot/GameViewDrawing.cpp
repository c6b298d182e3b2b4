// The shared drawing's touch registrations, answered by the game view: page
// and side arrows register their sprite frame's bounds (the view draws its
// own arrow for the page-arrow ids), scroll bars their strip with the list's
// figures as the option's arguments.

#include "framework/input/Touch.h"
#include "game/boot/GameView.h"
#include "game/boot/TouchEffect.h"
#include "game/state/DrawingSets.h"
#include "game/state/Painter.h"

namespace game::boot {

void GameView::AddSetTouch(Graphics* g, const SetTouch& t) {
    auto* com = state::drawing::Common();
    state::drawing::Seb* seb = state::drawing::SebOf(com, t.seb);
    if (!seb || t.frame < 0 || t.frame >= seb->GetMaxFrame())
        return;
    const bool viewArrow =
        t.id == ID_DLGPAGE || t.id == ID_ARROW || t.id == ID_ARROWPRESS || t.id == ID_DLGPAGE2;
    if (g && !viewArrow)
        state::drawing::DrawSet(*state::Paint(g), com, float(t.x), float(t.y), t.seb, t.frame);
    TouchOption* option = nullptr;
    if (t.hasMargins)
        option =
            TouchOption::Create()->Margin(t.marginLeft, t.marginRight, t.marginTop, t.marginBottom);
    AddTouch(g, t.id, t.x, t.y, seb, t.frame, t.value, option);
}

namespace {

// A pooled option keeps its figures' storage, so a steady frame allocates nothing.
GameView::TouchOption* ScrollOption(const GameView::ListScroll& t) {
    GameView::TouchOption* opt = GameView::TouchOption::Create();
    opt->args.assign({t.num, t.showMax, t.selectValueType});
    return opt;
}

}  // namespace

void GameView::AddListScroll(Graphics* g, const ListScroll& t) {
    AddTouch(g, ID_VSCROLLBAR, t.x, t.y, t.w, t.h, t.value, ScrollOption(t));
}

void GameView::AddScaledListScroll(double scale, Graphics* g, const ListScroll& t) {
    AddScaledScrollTouch(scale, g, ID_VSCROLLBAR, t.x, t.y, t.w, t.h, t.value, ScrollOption(t));
}

}  // namespace game::boot
