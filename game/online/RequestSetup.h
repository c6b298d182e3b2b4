#pragma once

namespace game::online {

// Connects the coin log of the saves and the language screen's pack
// requests to the service.
void InstallServiceRequests();

}  // namespace game::online
