// The server service as the program connects it.

#include "framework/core/ConfigSettings.h"
#include "framework/platform/TovelPlugin.h"
#include "game/boot/GameSurfaceManager.h"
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

    state::StateLinks& state = state::StateLinks::Get();
    state.serviceIsInit = [] { return TovelBase::GetInstance()->IsInit(); };
    state.serviceWrite = [] { return TovelBase::GetInstance()->Write(); };
    boot::SurfaceManager::GetLinks().serviceIsInit = [] {
        return TovelBase::GetInstance()->IsInit();
    };
}

}  // namespace game::online
