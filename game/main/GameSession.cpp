#include "game/main/GameSession.h"

#include "game/boot/FormLinks.h"
#include "game/boot/GameView.h"
#include "game/boot/Main.h"
#include "game/boot/SurfaceManager.h"
#include "game/main/BootForm.h"
#include "game/online/NewsForm.h"
#include "game/online/TovelService.h"
#include "game/promotion/GameBanner.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/StateLinks.h"
#include "game/state/WorldState.h"
#include "game/util/Lib.h"
#include "game/windows/SubFormShared.h"
#include "game/windows/WindowLinks.h"

namespace game::main {

void GameSession::End() {
    // The game's own state.
    WorldState::Reset();
    GameContext::Drop();
    SubFormShared::ResetToDefaults();
    util::BasicLib<false>::ResetForTest();
    util::BasicLib<true>::ResetForTest();
    promotion::GameBanner::ResetForTest();
    AppData::DefaultSetup() = {};
    online::TovelService::ResetForTest();
    online::NewsForm::ResetForTest();
    // The surfaces and the view are set up once per start-up.
    SurfaceManager::ResetForTest();
    GameView::ResetForTest();
    // The wiring, which the start-up installs.
    StateLinks::Reset();
    FormLinks::Reset();
    MainLinks::Reset();
    Main::ResetJingle();
    WindowLinks::Reset();
    util::LibLinks::Reset();
    BootLinks::Reset();
}

}  // namespace game::main
