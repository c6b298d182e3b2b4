// The server service as the program connects it.

#include "framework/core/ConfigSettings.h"
#include "framework/platform/TovelPlugin.h"
#include "game/boot/GameSurfaceManager.h"
#include "game/main/BootForm.h"
#include "game/main/TitleLinks.h"
#include "game/online/FriendData.h"
#include "game/online/GameDataFriends.h"
#include "game/online/Migration.h"
#include "game/online/TovelService.h"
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

    InstallGameDataLinks();
    InstallFriendLinks();
}

}  // namespace game::online
