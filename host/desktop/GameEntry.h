#pragma once
// The game's side of the `sweetshop` program: the game's boot library defines
// MakeGame and names itself with
//   set_property(GLOBAL PROPERTY SWEETSHOP_GAME_ENTRY <its library>)
// so that the program (host/desktop/sweetshop/SweetshopMain.cpp) is built; until then
// there is no such program, and desktop_demo shows the test application.

#include <memory>

#include "host/api/Application.h"
#include "host/desktop/FrontEnd.h"

namespace host::desktop {

// The game's application, made once the data folder is ready.
std::unique_ptr<Application> MakeGame(const LaunchOptions& options);

}  // namespace host::desktop
