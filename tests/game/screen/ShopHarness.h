#pragma once
// The shop-screen harness for tests and headless runs: state builders (a
// new game, month m at an hour, shelves in use with given sweets, a stored
// game in its preparation phase) and the test entry that makes a new game
// and makes the shop screen current. Once the title screen's new game
// hands over to the shop screen, a run can start from the title instead.

#include <cstdint>
#include <initializer_list>

#include "framework/app/FormManagerBase.h"
#include "game/data/ShopObjects.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"

namespace sweetshop::test::shop {

using game::screen::GameForm;
using game::state::AppData;
using game::state::WorldState;

// A new game over a fresh world, as the title starts one.
inline void NewGame(AppData& app) {
    WorldState::Reset();
    app.NewGame(core::String(u"てすと"));
}

// The clock at hh:mm:ss of month m (each week is six shown hours).
inline void At(AppData& app, int32_t m, int32_t hh, int32_t mm = 0, int32_t ss = 0) {
    app.SetSaveInt(AppData::SAVEI_MONTH, m);
    app.SetSaveInt(AppData::SAVEI_WEEK, hh / 6);
    app.SetSaveInt(AppData::SAVEI_TIME, ((hh % 6) * 3600 + mm * 60 + ss) * 4);
}

// Shelves 0, 1, ... in use, each holding a copy of its sweet.
inline void ShelvesInUse(std::initializer_list<const game::sweets::Sweets*> sweets) {
    auto& shelves = game::data::ShopObjects::Get().shelf_;
    size_t i = 0;
    for (const game::sweets::Sweets* s : sweets) {
        shelves[i].available_ = true;
        if (s)
            s->CopySweets(shelves[i].goods_);
        ++i;
    }
}

// A stored game that carries the preparation phase (save int 30 at 1).
inline void StoredPreparePhase(AppData& app, int32_t hh) {
    At(app, app.GetSaveInt(AppData::SAVEI_MONTH), hh);
    app.SetSaveInt(AppData::SAVEI_PREPARE_PHASE_NOW, 1);
}

// The test entry: a new game with the shop screen pushed as the current
// form of manager (it initialises in the manager's next frame). As a new
// game does, the state holds that screen, so what opens on "the" shop
// screen opens on this one.
inline core::Ref<GameForm> NewGameOnShopScreen(AppData& app,
                                               tovel::vanta::form::FormManagerBase& manager) {
    NewGame(app);
    auto screen = core::New<GameForm>();
    app.frmGame_ = screen;
    manager.Push(screen);
    return screen;
}

}  // namespace sweetshop::test::shop
