#include "game/main/GameSession.h"

#include "framework/render/Image.h"
#include "framework/resource/ResourceManager.h"

#include "game/boot/FormManager.h"
#include "game/boot/GamePad.h"
#include "game/boot/GameSurfaceManager.h"
#include "game/boot/GameView.h"
#include "game/boot/HttpForm.h"
#include "game/boot/LanguageForm.h"
#include "game/boot/Main.h"
#include "game/data/GatyaItem.h"
#include "game/main/BootForm.h"
#include "game/making/MakingForm.h"
#include "game/online/FriendData.h"
#include "game/online/LoginForm.h"
#include "game/online/Migration.h"
#include "game/online/NewsForm.h"
#include "game/online/RankingForm.h"
#include "game/online/TovelService.h"
#include "game/promotion/GameBanner.h"
#include "game/promotion/InstallManager.h"
#include "game/promotion/Lineup.h"
#include "game/promotion/Tapjoy.h"
#include "game/save/GameSave.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/WorldState.h"
#include "game/util/Lib.h"
#include "game/windows/SubFormShared.h"
#include "game/windows/manage/ShopWindows.h"

namespace game::main {

namespace {
bool running = false;

// The shop and making screens keep their own fields from game to game: a
// game that begins after another gets screens as fresh as the boot's.
void RemakeScreens() {
    state::AppData* app = state::AppData::Published();
    if (!app)
        return;
    if (app->frmGame_)
        app->frmGame_ = screen::GameForm::Create();
    if (app->frmMaking_)
        app->frmMaking_ = making::MakingForm::Create();
}
}  // namespace

void GameSession::ResetGame() {
    // First: its reset asks for the game context, whose game part follows.
    windows::SubFormShared::ResetToDefaults();
    state::WorldState::Reset();
    state::GameContext::Current().ResetGame();
    if (state::AppData* app = state::AppData::Published())
        app->ResetGame();
    data::GatyaItem::ResetCampaign();
    save::GameSave::ForgetGame();
}

void GameSession::Begin() {
    if (running) {
        ResetGame();
        RemakeScreens();
    }
    running = true;
    // Pictures wait for their first draw only until a game begins: the
    // title shows sooner, and the game's frames decode none.
    tovel::vanta::ui::ResourceManager::SetPicturesDeferred(false);
    tovel::vanta::ui::Image::RealizeAll();
}

void GameSession::Leave() {
    if (running) {
        ResetGame();
        RemakeScreens();
    }
    running = false;
}

void GameSession::End() {
    ResetGame();
    running = false;
    tovel::vanta::ui::ResourceManager::SetPicturesDeferred(true);
    // Let go rather than remade: the next use makes them.
    state::WorldState::Swap(nullptr);
    state::GameContext::Drop();
    util::BasicLib<false>::ForgetProcess();
    util::BasicLib<true>::ForgetProcess();
    promotion::GameBanner::ForgetProcess();
    promotion::MyInstall::ForgetProcess();
    promotion::MyTapjoy::ForgetProcess();
    // The lineup is made by the services' start, and read back from its
    // preferences there.
    tovel::vanta::lineup::LineupManager::ResetForTest();
    save::GameSave::ForgetProcess();
    state::AppData::DefaultSetup() = {};
    // The services' and the online forms' own.
    online::TovelService::ForgetProcess();
    online::NewsForm::ForgetProcess();
    online::MyFriend::ForgetProcess();
    online::ui::Migration::ForgetProcess();
    online::LoginForm::ForgetProcess();
    online::RankingForm::ForgetProcess();
    boot::LanguageForm::ForgetProcess();
    boot::ConnectForm::ForgetProcess();
    // The surfaces and the view are set up once per start-up.
    boot::SurfaceManager::ForgetProcess();
    boot::GameView::ForgetProcess();
    boot::GamePad::ForgetProcess();
    boot::FormManager::Reset();
    BootForm::ForgetClassLoad();
    // The wiring, which the start-up installs.
    boot::Main::ResetJingle();
}

}  // namespace game::main
