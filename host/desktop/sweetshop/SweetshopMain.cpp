// The game on the desktop host: the front end over the game's application.

#include "host/desktop/GameEntry.h"

int main(int argc, char** argv) {
    return host::desktop::RunFrontEnd(argc, argv, &host::desktop::MakeGame);
}
