// The desktop host's test application in a window, for a person to look at and listen
// to (Space plays the tone). Takes the same options as the game, the input replay's
// among them.

#include "host/desktop/FrontEnd.h"
#include "tests/host/desktop/demo/DemoApp.h"

int main(int argc, char** argv) {
    return host::desktop::RunFrontEnd(argc, argv, [](const host::desktop::LaunchOptions& o) {
        return std::make_unique<host::desktop::testing::DemoApp>(o);
    });
}
