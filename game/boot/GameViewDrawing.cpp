// The shared drawing's touch registrations, answered by the game view: page
// and side arrows register their sprite frame's bounds, scroll bars their
// strip with the list's figures as the option's arguments.

#include "framework/input/Touch.h"
#include "game/boot/GameView.h"
#include "game/state/DrawingSets.h"
#include "game/state/Painter.h"
#include "game/state/StateLinks.h"

namespace game::main {

namespace {

using Links = StateLinks;

void AddSprite(GameView::Graphics* g, const Links::SpriteTouch& t) {
    auto* com = drawing::Common();
    drawing::Seb* seb = drawing::SebOf(com, t.seb);
    if (!seb || t.frame < 0 || t.frame >= seb->GetMaxFrame())
        return;
    if (g)
        drawing::DrawSet(*Paint(g), com, float(t.x), float(t.y), t.seb, t.frame);
    GameView::TouchOption* option = nullptr;
    if (t.hasMargins)
        option = GameView::TouchOption::Create()->Margin(t.marginLeft, t.marginRight, t.marginTop,
                                                         t.marginBottom);
    const auto& b = seb->GetBoundingRect(t.frame);
    GameView::GetInstance()->AddTouch(g, t.id, t.x + b[0], t.y + b[1], b[2], b[3], t.value, option);
}

void AddScroll(GameView::Graphics* g, const Links::ScrollTouch& t) {
    GameView::GetInstance()->AddTouch(
        g, GameView::ID_VSCROLLBAR, t.x, t.y, t.w, t.h, t.value,
        GameView::TouchOption::Create({t.num, t.showMax, t.selectValueType}));
}

}  // namespace

void GameView::InstallDrawingLinks() {
    auto& links = StateLinks::Get();
    links.addSpriteTouch = AddSprite;
    links.addScrollTouch = AddScroll;
    // The scale only matters to the view's own drawing of the thumb.
    links.addScaledScrollTouch = [](double, Graphics* g, const Links::ScrollTouch& t) {
        AddScroll(g, t);
    };
    links.gameHeight = [] { return GameView::GetInstance()->GetGameHeight(); };
}

}  // namespace game::main
