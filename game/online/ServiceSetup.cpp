// The server service as the program connects it.

#include "framework/net/TovelBase.h"
#include "framework/platform/TovelPlugin.h"

namespace game::online {

using tovel::vanta::net::TovelBase;

void InstallServerService() {
    tovel::vanta::net::InstallServiceHooks();
    tovel::vanta::native::PluginHooks::Get().serverConnect = &TovelBase::SConnect;
}

}  // namespace game::online
