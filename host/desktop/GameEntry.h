#pragma once
// The game's side of the `sweetshop` program: the game's program library
// (game/program) defines MakeGame and names itself with
//   set_property(GLOBAL PROPERTY SWEETSHOP_GAME_ENTRY <its library>)
// so that the program (host/desktop/sweetshop/SweetshopMain.cpp) is built
// over it.

#include <memory>

#include "host/api/Application.h"
#include "host/desktop/FrontEnd.h"

namespace host::desktop {

// The game's application, made once the data folder is ready.
std::unique_ptr<Application> MakeGame(const LaunchOptions& options);

}  // namespace host::desktop
