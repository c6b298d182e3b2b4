#include "game/main/GameSession.h"

#include "game/boot/FormLinks.h"
#include "game/boot/GamePad.h"
#include "game/boot/GameSurfaceManager.h"
#include "game/boot/GameView.h"
#include "game/boot/HttpForm.h"
#include "game/boot/LanguageForm.h"
#include "game/boot/Main.h"
#include "game/data/GatyaItem.h"
#include "game/main/BootForm.h"
#include "game/main/TitleLinks.h"
#include "game/online/FriendData.h"
#include "game/online/LoginForm.h"
#include "game/online/Migration.h"
#include "game/online/NewsForm.h"
#include "game/online/RankingForm.h"
#include "game/online/TovelService.h"
#include "game/promotion/GameBanner.h"
#include "game/promotion/InstallManager.h"
#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/GameStartLinks.h"
#include "game/state/StateLinks.h"
#include "game/state/WorldState.h"
#include "game/util/Lib.h"
#include "game/windows/SubFormShared.h"
#include "game/windows/UpdateLinks.h"
#include "game/windows/WindowDrawLinks.h"
#include "game/windows/WindowLinks.h"
#include "game/windows/manage/ShopWindows.h"

namespace game::main {

void GameSession::End() {
    // The game's own state.
    // First: its reset asks for the game context, which goes after it.
    windows::SubFormShared::ResetToDefaults();
    // Let go rather than remade: the next use makes the world.
    state::WorldState::Swap(nullptr);
    state::GameContext::Drop();
    util::BasicLib<false>::ResetForTest();
    util::BasicLib<true>::ResetForTest();
    promotion::GameBanner::ResetForTest();
    promotion::MyInstall::ResetForTest();
    state::AppData::DefaultSetup() = {};
    data::GatyaItem::ResetCampaign();
    // The services' and the online forms' own.
    online::TovelService::ResetForTest();
    online::NewsForm::ResetForTest();
    online::MyFriend::ResetForTest();
    online::ui::Migration::ResetForTest();
    online::LoginForm::ResetForTest();
    online::RankingForm::ResetForTest();
    boot::LanguageForm::ResetForTest();
    boot::ConnectForm::ResetForTest();
    // The surfaces and the view are set up once per start-up.
    boot::SurfaceManager::ResetForTest();
    boot::GameView::ResetForTest();
    boot::GamePad::ResetForTest();
    // The wiring, which the start-up installs.
    state::StateLinks::Reset();
    boot::FormLinks::Reset();
    boot::MainLinks::Reset();
    boot::Main::ResetJingle();
    windows::WindowLinks::Reset();
    util::LibLinks::Reset();
    BootLinks::Reset();
    TitleLinks::Reset();
    state::GameStartLinks::Reset();
    windows::UpdateLinks::Reset();
    windows::WindowDrawLinks::Reset();
    windows::manage::ShopWindowLinks::Reset();
    save::SaveLinks::Reset();
}

}  // namespace game::main
