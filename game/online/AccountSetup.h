#pragma once
// The web account and the web view as the program connects them.

namespace game::online {

// The application's resume reaches the account's refresh.
void InstallWebAccount();

}  // namespace game::online
