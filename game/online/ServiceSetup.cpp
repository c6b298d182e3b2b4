// The server service as the program connects it.

#include "framework/app/IApplication.h"
#include "framework/core/ConfigSettings.h"
#include "framework/platform/TovelPlugin.h"
#include "game/boot/GameSurfaceManager.h"
#include "game/main/BootForm.h"
#include "game/main/TitleLinks.h"
#include "game/online/FriendData.h"
#include "game/online/GameDataFriends.h"
#include "game/online/Migration.h"
#include "game/online/RequestSetup.h"
#include "game/online/TovelService.h"
#include "game/save/SaveParts.h"
#include "game/state/StateLinks.h"

namespace game::online {

using tovel::vanta::net::TovelBase;

void InstallServerService() {
    tovel::vanta::net::InstallServiceHooks();
    tovel::vanta::native::PluginHooks::Get().serverConnect = &TovelBase::SConnect;

    main::BootLinks& boot = main::BootLinks::Get();
    // The hosts are settings; with none set the service starts offline.
    boot.serviceInit = [](int32_t version, const core::ByteArray& state, int32_t netLevel) {
        const auto& settings = tovel::common::cfg::BuildSettings();
        TovelService::GetInstance()->Init(version, settings.serviceHostDevelopment,
                                          settings.serviceHostPublic, state, netLevel);
    };
    boot.serviceStart = [] { TovelService::GetInstance()->Start(); };

    state::StateLinks& state = state::StateLinks::Get();
    state.serviceIsInit = [] { return TovelBase::GetInstance()->IsInit(); };
    state.serviceWrite = [] { return TovelBase::GetInstance()->Write(); };
    boot::SurfaceManager::GetLinks().serviceIsInit = [] {
        return TovelBase::GetInstance()->IsInit();
    };
    main::TitleLinks::Get().startCount = [] { return TovelBase::GetInstance()->GetStartCount(); };

    save::SaveLinks& saves = save::SaveLinks::Get();
    saves.serviceWriteGame = [] { return TovelBase::GetInstance()->WriteGame(); };
    saves.serviceLoadGame = [](const core::ByteArray& data) {
        TovelBase::GetInstance()->LoadGame(data);
    };
    saves.startAsyncConnect = [] {
        if (tovel::vanta::ui::IApplication* app = tovel::vanta::ui::IApplication::GetCurrentApp())
            app->StartAsyncConnectThread();
    };

    InstallGameDataLinks();
    InstallFriendLinks();
    InstallServiceRequests();
}

}  // namespace game::online
