// The running shop's door wings and its shutter, drawn for the scene's door
// entry. The door's steps are the tick's (UpdateAutoDoor, ShopTick.cpp).

#include "game/screen/GameForm.h"
#include "game/screen/InteriorDraw.h"
#include "game/state/DrawingSets.h"

namespace game::screen {

namespace {
constexpr int32_t RESCOM_SEB_AUTO_DOOR = 242;
}  // namespace

void GameForm::DrawAutoDoor(const state::Paint& g) {
    const int32_t f = state::WorldState::Get().autoDoorOpenFrame_;
    auto* com = state::drawing::Common();
    state::drawing::DrawSet(*g, com, float(93 - f), 129, RESCOM_SEB_AUTO_DOOR, 0);
    state::drawing::DrawSet(*g, com, float(120 + f), 129, RESCOM_SEB_AUTO_DOOR, 0);
}

void GameForm::DrawShutter(const state::Paint& g) {
    state::AppData& app = *state::AppData::GetInstance();
    state::WorldState& w = state::WorldState::Get();
    const int32_t s = app.GetSaveInt(state::AppData::SAVEI_DRAW_SHUTTER_FRAME);
    if (app.NowShutterMoveTate()) {
        w.shutter_x = 18;
        w.shutter_y = s * 121 / 100 - 75;
    } else {
        w.shutter_x = s * 205 / 100 - 187;
        w.shutter_y = 47;
    }
    g->PushClip(18, 47, 204, 118);
    interior::DrawStyle(*g, float(w.shutter_x), float(w.shutter_y), interior::FURNITURE_SHUTTER,
                        app.GetInteriorShutter());
    g->PopClip();
}

}  // namespace game::screen
