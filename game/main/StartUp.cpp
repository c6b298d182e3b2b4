#include "game/main/StartUp.h"
#include "framework/ui/ComponentHooks.h"
#include "game/promotion/Notify.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "framework/app/Dialog.h"
#include "framework/app/IApplication.h"
#include "framework/core/ClockTime.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/JSystem.h"
#include "framework/core/JThread.h"
#include "framework/core/Log.h"
#include "framework/debug/ActionReplay.h"
#include "framework/debug/Profiler.h"
#include "framework/forms/LibraryForms.h"
#include "framework/forms/SplashForms.h"
#include "framework/input/InputHooks.h"
#include "framework/lang/Language.h"
#include "framework/library/Razeduda.h"
#include "framework/net/Http.h"
#include "framework/platform/ApplicationManager.h"
#include "framework/platform/ScreenCapture.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/platform/Trophy.h"
#include "framework/render/Canvas.h"
#include "framework/resource/AssetReader.h"
#include "framework/resource/ImageAtlasManager.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/RecordStore.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/SoundPlayer.h"
#include "framework/resource/Storage.h"
#include "framework/resource/ThreadPool.h"
#include "framework/serial/StreamUtilCore.h"
#include "framework/text/Seb.h"
#include "framework/text/TextDrawing.h"
#include "framework/text/TextFormat.h"
#include "framework/text/TextLayout.h"
#include "framework/text/TextTable.h"
#include "framework/ui/Ads.h"
#include "framework/ui/MainPanel.h"
#include "game/boot/GameMainPanel.h"
#include "game/boot/GameView.h"
#include "game/boot/Main.h"
#include "game/contest/ContestWindows.h"
#include "game/floor/Customers.h"
#include "game/floor/FloorDraw.h"
#include "game/floor/FloorLists.h"
#include "game/halloffame/ChallengeWindow.h"
#include "game/main/LinkList.h"
#include "game/making/KitchenLine.h"
#include "game/making/MaterialLists.h"
#include "game/making/OwnedItems.h"
#include "game/making/ProductionAreas.h"
#include "game/making/ProductionWindowKinds.h"
#include "game/making/RecipeBox.h"
#include "game/online/AccountSetup.h"
#include "game/online/MatchForm.h"
#include "game/online/RankForm.h"
#include "game/online/SpForm.h"
#include "game/online/TovelService.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/save/SaveParts.h"
#include "game/screen/LabBoard.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/MoveItem.h"
#include "game/trip/MoveSellOccurence.h"
#include "game/trip/TripItemValues.h"
#include "game/trip/TripState.h"
#include "game/trip/TripTableData.h"
#include "game/windows/SubForm.h"
#include "game/windows/SubFormShared.h"
#include "game/windows/manage/Awards.h"
#include "game/windows/manage/ClerkWindows.h"
#include "game/windows/manage/ItemWindows.h"
#include "game/windows/manage/ShopWindows.h"
#include "game/windows/manage/StaffWindows.h"
#include "host/api/Host.h"

namespace game::main {

using core::Ref;

namespace {

void InstallFramework() {
    namespace util = ::tovel::vanta::util;
    namespace ui = ::tovel::vanta::ui;
    namespace form = ::tovel::vanta::form;
    namespace native = ::tovel::vanta::native;
    // The readers of records and assets come first: everything after reads.
    util::StreamUtilCore::InstallHooks();
    util::Storage::InstallHooks();
    util::RecordStore::InstallHooks();
    util::AssetReader::InstallHooks();
    util::JarInflater::InstallHooks();
    ui::ResourceManager::InstallHooks();
    ui::ImageAtlasManager::InstallHooks();
    util::TextTable::InstallHooks();
    util::SoundPlayer::InstallHooks();
    // Drawing (with the image codecs), then text over it, then input over
    // drawing's form hooks, then the components and library forms over input.
    ui::InstallRenderHooks();
    ui::TextDrawing::Install();
    ui::InstallTextFormatHooks();
    ui::InstallInputHooks();
    form::InstallLibraryForms();
    native::TovelPlugin::InstallHooks();
    native::InstallBridgeWrappers();
    ui::ApplicationManager::InstallHooks();
    // The application object's answers follow whichever object is current,
    // so they are in place before it is made.
    ui::IApplication::InstallHooks();
    ui::Seb::InstallHooks();
    ui::ScreenCapture::InstallHooks();
    R::Library::Razeduda::InstallHooks();
    ui::AppHooks::Get().getHttpsUrl = &tovel::vanta::net::Http::GetHttpsUrl;
    util::Profiler::InstallHooks();
    ui::ActionReplay::InstallHooks();
    // Last: the language wraps the text and resource seams set above.
    util::Language::InstallHooks();
    // The application object's and the language switch's calls into the
    // notification manager and the page-view tracker.
    tovel::vanta::component::InstallPromotionHooks();
}

// The splash form's trophies and other platforms' answers.
void InstallPlugInAnswers() {
    using tovel::vanta::form::SplashServices;
    using tovel::vanta::native::TovelPlugin;
    SplashServices& splash = SplashServices::Get();
    splash.trophySetData = &tovel::vanta::native::Trophy::SetData;
    splash.trophyInitialise = &tovel::vanta::native::Trophy::Initialise;
    splash.isEndArcadeSplash = &TovelPlugin::IsEndArcadeSplash;
    splash.iCloudCheckUpdateSync = &TovelPlugin::iCloudCheckUpdateSync;
}

void InstallGame() {
    online::InstallServerService();
    online::InstallWebAccount();
    // The production rules, also behind the new game's steps.
    making::RegisterProductionKinds();
    windows::manage::InstallAwardWindowKinds();
    windows::manage::InstallItemWindowKinds();
    windows::manage::InstallClerkWindowKinds();
    windows::manage::InstallShopWindowKinds();
    windows::manage::InstallStaffWindowKinds();
    halloffame::RegisterChallengeKinds();
    contest::InstallContestWindowKinds();
    floor::InstallFloor();
    windows::InstallSaveHooks();

    InstallPlugInAnswers();
}

}  // namespace

void InstallLayers() {
    InstallFramework();
    InstallGame();
}

}  // namespace game::main

namespace game::main {

GameMain::GameMain() = default;

GameMain::~GameMain() {
    if (IApplication::GetCurrentApp() == this)
        IApplication::Init(nullptr);
}

void GameMain::OnCreate() {
    state_ = state::AppData::Create(state::AppData::DefaultSetup());
    boot::Main::OnCreate();
}

GameApplication::GameApplication() {
    InstallLayers();
    const bool linked = ReportLinks(CheckLinks(), stderr);
    refused_ = !ReportKinds(CheckKinds(), stderr) || !linked;
    main_ = std::make_unique<GameMain>();
}

void GameApplication::OnCreate(host::Host& host) {
    if (refused_) {
        host.RequestQuit();
        return;
    }
    // On a virtual clock the run is a function of its frames: the workers
    // advance in step with them.
    java::lang::JThread::SetLockstep(host.GetClock().Virtual());
    Host().OnCreate(host);
    promotion::StartPushClient();
}

GameApplication::~GameApplication() {
    java::lang::JThread::SetLockstep(false);
}

void GameApplication::OnQuit() {
    if (refused_)
        return;
    // The workers are stopped on real time from here.
    java::lang::JThread::SetLockstep(false);
    promotion::QuitPushClient();
    Host().OnQuit();
    // A worker may be waiting for the UI thread (this one): it is served
    // until every worker has stopped. One still busy is waited for well past
    // the default grace: left running, it would outlive what it works on.
    std::atomic<bool> stopped{false};
    std::thread stopper([&stopped] {
        java::lang::JThread::StopAll(std::chrono::seconds(10));
        tovel::vanta::util::ThreadPool::Shutdown();
        tovel::vanta::util::ClockTime::StopThreads();
        stopped = true;
    });
    while (!stopped) {
        main_->ExecuteUIMethods();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    stopper.join();
    // The workers read the replay's mode: it ends once they have.
    tovel::vanta::ui::ActionReplay::Quit();
}

}  // namespace game::main
