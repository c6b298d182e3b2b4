// The shared drawing's touch registrations, answered by the game view: page
// and side arrows register their sprite frame's bounds (the view draws its
// own arrow for the page-arrow ids), scroll bars their strip with the list's
// figures as the option's arguments.

#include "framework/input/Touch.h"
#include "game/boot/FormLinks.h"
#include "game/boot/GameSurfaceManager.h"
#include "game/boot/GameView.h"
#include "game/boot/TouchEffect.h"
#include "game/state/DrawingSets.h"
#include "game/state/Painter.h"
#include "game/state/StateLinks.h"

namespace game::boot {

namespace {

using Links = state::StateLinks;

void AddSprite(GameView::Graphics* g, const Links::SpriteTouch& t) {
    auto* com = state::drawing::Common();
    state::drawing::Seb* seb = state::drawing::SebOf(com, t.seb);
    if (!seb || t.frame < 0 || t.frame >= seb->GetMaxFrame())
        return;
    const bool viewArrow = t.id == GameView::ID_DLGPAGE || t.id == GameView::ID_ARROW ||
                           t.id == GameView::ID_ARROWPRESS || t.id == GameView::ID_DLGPAGE2;
    if (g && !viewArrow)
        state::drawing::DrawSet(*state::Paint(g), com, float(t.x), float(t.y), t.seb, t.frame);
    GameView::TouchOption* option = nullptr;
    if (t.hasMargins)
        option = GameView::TouchOption::Create()->Margin(t.marginLeft, t.marginRight, t.marginTop,
                                                         t.marginBottom);
    GameView::AddTouch(g, t.id, t.x, t.y, seb, t.frame, t.value, option);
}

// A pooled option keeps its figures' storage, so a steady frame allocates nothing.
GameView::TouchOption* ScrollOption(const Links::ScrollTouch& t) {
    GameView::TouchOption* opt = GameView::TouchOption::Create();
    opt->args.assign({t.num, t.showMax, t.selectValueType});
    return opt;
}

void AddScroll(GameView::Graphics* g, const Links::ScrollTouch& t) {
    GameView::AddTouch(g, GameView::ID_VSCROLLBAR, t.x, t.y, t.w, t.h, t.value, ScrollOption(t));
}

}  // namespace

void GameView::InstallDrawingLinks() {
    auto& links = state::StateLinks::Get();
    links.addSpriteTouch = AddSprite;
    links.addScrollTouch = AddScroll;
    links.addScaledScrollTouch = [](double scale, Graphics* g, const Links::ScrollTouch& t) {
        GameView::AddScaledScrollTouch(scale, g, GameView::ID_VSCROLLBAR, t.x, t.y, t.w, t.h,
                                       t.value, ScrollOption(t));
    };
    links.gameHeight = [] { return GameView::GetInstance()->GetGameHeight(); };
    links.surfaceSetup = [] { SurfaceManager::Setup(); };
    FormLinks::Get().removeTapEffects = [](tovel::vanta::ui::SurfaceBase* surface) {
        TouchEffectManager::GetInstance()->RemoveSurface(surface);
    };
}

}  // namespace game::boot
