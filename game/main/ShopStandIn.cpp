/*
 * Makes the shop screen through the factory in AppData's default set-up, or a plain ShopStandIn
 * when none is set, whose Draw paints the shop from back to front.
 */
#include "game/main/ShopStandIn.h"

#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"

namespace game::main {

ShopStandIn::ShopStandIn() : boot::MyFormBase(state::AppData::FORMID_GAME) {}

core::Ref<tovel::vanta::form::FormBase> NewShopScreen() {
    if (const auto& make = state::AppData::DefaultSetup().gameForm)
        return make();
    return core::New<ShopStandIn>();
}

bool ShopStandIn::Init() {
    boot::MyFormBase::Init();
    state::WorldState::Get().titleNow_ = false;
    SetSoftLabel(core::String(u""), core::String(u""), core::String(), core::String());
    return true;
}

void ShopStandIn::Draw(Graphics* g) {
    boot::MyFormBase::Draw(g);
    // The form's own game state is used when it has one, else the shared instance.
    state::AppData& app = *(apdat_ ? apdat_ : state::AppData::GetInstance());
    const state::Paint& p = g;
    app.DrawShopInnerBack(p);
    app.DrawShopBack(p);
    app.DrawShopBackGenkan(p);
    // Without save data the status bar is left out and just the shop is drawn.
    if (app.HasSaveData()) {
        app.DrawSeason(p);
        app.DrawMoney(p);
    }
}

}  // namespace game::main
