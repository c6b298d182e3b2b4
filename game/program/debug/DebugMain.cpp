// The developer build of the program: the same game with the game's debug
// switch on (the developer menu on key 0, the overlays). The program a
// player is given is `sweetshop`, where the switch stays off.

#include "framework/app/MyConfig.h"
#include "host/desktop/GameEntry.h"

int main(int argc, char** argv) {
    cfg::MyConfig::DEBUG = true;
    return host::desktop::RunFrontEnd(argc, argv, &host::desktop::MakeGame);
}
