/*
 * Opens a DesktopHost around the test application and feeds it hand-built SDL events, so input
 * arrives through SDL's own queue. A test calls Open first, because the event helpers, At and
 * SurfacePixel go through the host it creates. The helpers only queue events; the host sees them
 * when it next drains the queue. Tests then read the application's recorded frames, the collected
 * log lines or the window surface.
 */
#pragma once
// Drives the desktop host under SDL's offscreen video and dummy audio drivers: no
// display or X server is needed, and pushed events stand for the user.

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "host/desktop/DesktopHost.h"
#include "tests/host/desktop/TestApp.h"
#include "tests/host/headless/TempDir.h"

namespace host::desktop::testing {

class SdlTest : public ::testing::Test {
  protected:
    // SDL reads these when video and audio start, so they must be set before Open; the last
    // argument replaces values already in the environment.
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // Opens the host on the test application, with a pacer on a fake clock.
    DesktopHost& Open(DesktopOptions o = {}) {
        o.dataPath = dir.path();
        o.log = [this](const std::string& l) { logs.push_back(l); };
        std::string error;
        host = DesktopHost::Open(app, o, error);
        if (!host) {
            ADD_FAILURE() << "cannot open the offscreen window: " << error;
            // ADD_FAILURE does not leave the function, and there is no host to return a reference
            // to.
            std::abort();
        }
        // Sleeping only adds to fakeNow: a 16 ms wait returns at once with the clock 16 ms further
        // on.
        host->SetPacer(
            FramePacer([this] { return fakeNow; }, [this](FramePacer::Nanos d) { fakeNow += d; }));
        return *host;
    }

    SDL_Window* Win() const { return host->Window(); }
    // The window position of the centre of screen pixel (col, row), top-left origin.
    SDL_Point At(int col, int row) const {
        const PictureRect p = host->CurrentPicture();
        const int sw = host->GetScreen().Width(), sh = host->GetScreen().Height();
        // Doubling keeps the half pixel in integers: with a 240-wide screen shown 480 wide, column
        // 10 gives 21 * 480 / 480 = 21, within its window columns 20 and 21.
        return {p.x + int((2LL * col + 1) * p.width / (2LL * sw)),
                p.y + int((2LL * row + 1) * p.height / (2LL * sh))};
    }

    void Button(bool down, SDL_Point at, uint8_t button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(Win());
        e.button.button = button;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = at.x;
        e.button.y = at.y;
        SDL_PushEvent(&e);
    }
    void Motion(SDL_Point at) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(Win());
        e.motion.x = at.x;
        e.motion.y = at.y;
        SDL_PushEvent(&e);
    }
    void Key(SDL_Keycode k, bool down, uint16_t mod = 0) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = SDL_GetWindowID(Win());
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = k;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(k);
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    void Tap(SDL_Keycode k) {
        Key(k, true);
        Key(k, false);
    }
    void Wheel(int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = SDL_GetWindowID(Win());
        e.wheel.y = y;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        SDL_PushEvent(&e);
    }
    void Window(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(Win());
        e.window.event = id;
        SDL_PushEvent(&e);
    }
    void Text(SDL_EventType type, const char* utf8) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_TEXTINPUT) {
            e.text.windowID = SDL_GetWindowID(Win());
            SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
        } else {
            e.edit.windowID = SDL_GetWindowID(Win());
            SDL_strlcpy(e.edit.text, utf8, sizeof e.edit.text);
            e.edit.start = 0;
            e.edit.length = 0;
        }
        SDL_PushEvent(&e);
    }
    // The window surface pixel at (x, y), as 0xRRGGBB.
    uint32_t SurfacePixel(int x, int y) const {
        SDL_Surface* s = SDL_GetWindowSurface(Win());
        // Rows lie pitch bytes apart, which may be more than width * 4. The read takes four bytes
        // per pixel; SDL_GetRGB then resolves the channel order.
        const uint32_t p = *reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch) + size_t(x) * 4);
        Uint8 r, g, b;
        SDL_GetRGB(p, s->format, &r, &g, &b);
        return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
    }

    headless::testing::TempDir dir;
    TestApp app;
    std::vector<std::string> logs;
    // Declared after dir, app and logs, so it is destroyed before them; its log callback writes to
    // logs.
    std::unique_ptr<DesktopHost> host;
    FramePacer::Nanos fakeNow{0};
};

}  // namespace host::desktop::testing
