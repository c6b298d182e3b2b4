// The server service as the program connects it.

#include "framework/app/IApplication.h"
#include "framework/core/ConfigSettings.h"
#include "game/boot/SurfaceManager.h"
#include "game/main/BootForm.h"
#include "game/main/TitleLinks.h"
#include "game/online/GameDataFriends.h"
#include "game/online/RequestSetup.h"
#include "game/online/TovelService.h"
#include "game/save/SaveParts.h"
#include "game/state/GameStartLinks.h"
#include "game/state/StateLinks.h"
#include "game/windows/UpdateLinks.h"
#include "game/windows/WindowDrawLinks.h"

namespace game::online {

using tovel::vanta::net::TovelBase;

void InstallServerService() {
    tovel::vanta::net::InstallServiceHooks();

    main::BootLinks& boot = main::BootLinks::Get();
    // The hosts are settings; with none set the service starts offline.
    boot.serviceInit = [](int32_t version, const core::ByteArray& state, int32_t netLevel) {
        const auto& settings = tovel::common::cfg::BuildSettings();
        TovelService::GetInstance()->Init(version, settings.serviceHostDevelopment,
                                          settings.serviceHostPublic, state, netLevel);
    };
    boot.serviceStart = [] { TovelService::GetInstance()->Start(); };

    main::StateLinks& state = main::StateLinks::Get();
    state.serviceIsInit = [] { return TovelBase::GetInstance()->IsInit(); };
    state.serviceWrite = [] { return TovelBase::GetInstance()->Write(); };
    main::SurfaceManager::GetLinks().serviceIsInit = [] {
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
    main::GameStartLinks::Get().serviceNewGame = [](bool take) {
        TovelBase::GetInstance()->NewGame(take);
    };

    main::UpdateLinks& update = main::UpdateLinks::Get();
    update.isLogin = [] { return TovelBase::GetInstance()->IsLogin(); };
    update.connectLogin = [] { TovelBase::GetInstance()->ConnectLogin(true, false); };
    main::WindowDrawLinks::Get().friendId = [] {
        return TovelBase::GetInstance()->GetFriendIdInt();
    };
    InstallGameDataLinks();
    InstallServiceRequests();
}

}  // namespace game::online
