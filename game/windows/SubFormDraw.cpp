// The draw chain: where a window is placed, the guard around its drawing,
// the touch block after a talk comes up, the busy overlay, which windows
// behind the top one stay visible, the kind's case and what every window
// draws after it (the creation-point gauge and the medal counters).

#include <algorithm>

#include "framework/core/Config.h"
#include "framework/core/JSystem.h"
#include "framework/render/Graphics.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/boot/HttpForm.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/trip/TripState.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubForm.h"
#include "game/windows/WindowDrawSettings.h"

namespace game::windows {

using tovel::vanta::ui::Graphics;

namespace {

// Kinds whose common part leaves out the gauge and the medal counters.
bool SkipsCounters(int32_t kind) {
    // The list holds back only the common part's main counter block; the medal and ticket draws
    // that depend on the world state ignore it.
    switch (kind) {
        case 13:
        case 20:
        case 22:
        case 29:
        case 41:
        case 44:
        case 57:
        case 65:
        case 72:
        case 77:
        case 98:
        case 112:
        case 113:
        case 114:
        case 115:
            return true;
        default:
            return false;
    }
}

// Sharpening on and the origin at the window for the chain; origin (0, 0)
// and sharpening off again however the chain ends.
class PlacedDrawing {
  public:
    PlacedDrawing(Graphics* g, int32_t x, int32_t y) : g_(g) {
        // A null Graphics makes both ends do nothing, so the chain can still run its checks
        // without a canvas.
        if (!g_)
            return;
        g_->SetSharpnessEnable(true, 1, 48, 48);
        g_->SetOrigin(float(x), float(y));
    }
    ~PlacedDrawing() {
        if (!g_)
            return;
        g_->SetOrigin(0, 0);
        g_->SetSharpnessEnable(false);
    }
    // A copy would reset the origin and sharpening a second time, possibly while the chain is
    // still drawing.
    PlacedDrawing(const PlacedDrawing&) = delete;
    PlacedDrawing& operator=(const PlacedDrawing&) = delete;

  private:
    Graphics* g_;
};

}  // namespace

// Joins the fixed share text around the host, path and game id constants. The <0> marker stays in
// the result, as the friend id is not filled in here.
core::String WindowDrawSettings::ShareTemplate() {
    core::StringBuilder sb;
    sb.Append(core::String(u"「まどろみ♪製菓工房」<br>https://"));
    sb.Append(core::String(kShareHost));
    sb.Append(core::String(kSharePath));
    sb.Append(core::String(u"?gid="));
    sb.Append(core::String(kShareGameId));
    sb.Append(
        core::String(u"&r=share<br>まどろみ製菓工房でスイーツを作っているよ。<br>"
                     u"一緒につくりませんか。<br>フレンドID: <0><br>#クイルメア"));
    return sb.ToString();
}

void SubForm::Draw(Graphics* g) {
    boot::MyFormBase::Draw(g);
    if (type_ == TYPE_MAIN_MENU || submenuParent_)
        UpdateMenuLayout();

    // Placement works on copies, so the offsets below start afresh from x_ and y_ on each draw and
    // do not add up from frame to frame.
    int32_t x = x_, y = y_;
    state::AppData* app = state::AppData::GetInstance();
    boot::FormManager* manager = formMan_ ? formMan_ : boot::FormManager::GetInstance();
    core::Ref<tovel::vanta::form::FormBase> bottom;
    if (manager && manager->GetFormsNum() > 0)
        bottom = manager->GetForm(0);
    // The kind's table offset counts only when the game form is at the bottom of the stack. type_
    // indexes the table directly, so it must be a valid kind number.
    if (bottom && app && app->frmGame_ && bottom.get() == app->frmGame_.get())
        y += windows::configData_[size_t(type_)].offsetY;
    boot::GameView* view = boot::GameView::GetInstance();
    const int32_t W = view ? view->GetGameWidth() : 240;
    const int32_t H = view ? view->GetGameHeight() : 240;
    // The layout is based on 240 by 240, and one larger side is enough to enter. Without a view
    // both sides fall back to 240 and nothing is shifted.
    if (W > 240 || H > 240) {
        if (bottom && bottom->GetId() == state::AppData::FORMID_GAME &&
            WindowKinds::IsMenu(type_)) {
            y -= 9;
        } else {
            // Centres the window, lifted by 12 for kinds other than the config window: a 320 by
            // 320 view adds 40 to x and 28 to y.
            x += (W - 240) / 2;
            if (type_ != TYPE_CONFIG) {
                y += (H - 240) / 2 - 12;
            } else {
                y += (H - 240) / 2;
                // If the centred config window would reach the bottom edge, its own y and the
                // table offset are dropped. With H 260 and y 20, centring gives 30, and 30 + 237
                // passes 260, so y becomes 10.
                if (y + 237 >= H)
                    y = (H - 240) / 2;
            }
        }
    }
    {
        // The inner block ends the placement before the busy overlay is drawn, so the overlay gets
        // origin (0, 0).
        PlacedDrawing placed(g, x, y);
        _draw(g);
    }
    // The form manager stamps the block on the same clock.
    if (touchInvalidTime_ != 0 && view &&
        java::lang::JSystem::CurrentTimeMillis() <= touchInvalidTime_ + 499)
        view->ClearTouchComponent();
    // Any state but none shows the overlay, finished and failed ones included, until threadState_
    // is set back.
    if (threadState_.load() != THSTATE_NONE)
        boot::ConnectForm::DrawConnect(g);
}

void SubForm::_draw(Graphics* g) {
    if (untilActiveHide_ || wait_ > 0)
        return;
    // A menu passes whatever lies above it. Another window below the top is drawn only when the
    // top one is a menu or has the same kind: a talk under a talk stays visible, a talk under a
    // dialog does not.
    if (!WindowKinds::IsMenu(type_) && !state::AppData::IsTopForm(this)) {
        boot::FormManager* manager = formMan_ ? formMan_ : boot::FormManager::GetInstance();
        auto top = manager ? manager->GetTopForm() : nullptr;
        auto* window = top && top->GetId() == state::AppData::FORMID_SUB
                           ? dynamic_cast<boot::SubFormBase*>(top.get())
                           : nullptr;
        if (!window || !(WindowKinds::IsMenu(window->type_) || window->type_ == type_))
            return;
    }
    // Without a Graphics there is nothing to draw on (a form manager with
    // no painting bracket).
    if (!g)
        return;
    const KindOps& ops = KindRegistry::Get().Of(type_);
    // A pre-step returning false ends the whole chain, so the counters below are skipped too.
    if (ops.preDraw && !ops.preDraw(*this, g))
        return;
    if (ops.draw)
        ops.draw(*this, g);

    state::WorldState& world = state::WorldState::Get();
    const bool salesLog = Shared().travel.salesLogNow_;
    if ((type_ == TYPE_TALK || type_ == TYPE_DIALOG) && world.drawRealTimeData_ && !salesLog)
        game::trip::Trip::DrawMakePoint(g, 4, 3, false);
    if (type_ == TYPE_SET_DISH) {
        boot::GameView* view = boot::GameView::GetInstance();
        const int32_t H = view ? view->GetGameHeight() : 300;
        // On lower screens the gauge moves up by half the missing height, but no further than -23:
        // H 260 gives -10, while H 200 would give -40 and is held at -23.
        if (H >= 280)
            game::trip::Trip::DrawMakePoint(g, 4, 3, false);
        else
            game::trip::Trip::DrawMakePoint(g, 4, std::max((H - 280) / 2, -23), true);
    }
    // The counters from here on are placed on the screen, not relative to the window, so this must
    // follow the kind's drawing.
    g->SetOrigin(0, 0);
    if (world.continueMakePoint > 0) {
        game::trip::Trip::SetShowMakePointTime(1);
        DrawMedalInfo(g, 0, 0);
    }
    if (!SkipsCounters(type_) && !salesLog) {
        game::trip::Trip::SetShowMakePointTime(1);
        game::trip::Trip::DrawMakePoint(g, 4, 3, false);
        DrawMedalInfo(g, 0, 0);
    }
    if (world.useTicketToHealMakePoint_) {
        game::trip::Trip::DrawMakePoint(g, 4, 3, false);
        DrawMedalInfo(g, 0, 0);
    }
    if (tovel::common::cfg::Config::DEBUG && world.debugFPS_) {
        boot::FormManager* manager = formMan_ ? formMan_ : boot::FormManager::GetInstance();
        // The debug figures are left out while the manager is capturing; having no manager counts
        // as not capturing.
        if (!manager || !manager->IsCapturing()) {
            if (state::AppData* app = state::AppData::GetInstance()) {
                app->DebugDraw(g);
                app->DrawMemory(g, 220, 10);
            }
        }
    }
}

}  // namespace game::windows
