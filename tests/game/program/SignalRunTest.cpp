// The game in a window (SDL's offscreen driver), played for a while and
// ended by SIGTERM as a logout ends it: it saves as the close question
// answered yes does, quits with status 0, and the next start resumes there.
// Full screen, set at the title, stays on through the shop's layout.

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "game/boot/FormManager.h"
#include "game/program/WorldValues.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/GameEntry.h"
#include "tests/host/headless/TempDir.h"

namespace sweetshop::test {
namespace {

using Values = std::map<std::string, int64_t>;

// What a saved game holds and a load gives back; the shop's clock and takings.
constexpr const char* kSaved[] = {"year", "month", "week", "hour", "money", "sales"};

Values Read() {
    Values v;
    for (const char* name : kSaved)
        v[name] = game::program::FindWorldValue(name)->read(0);
    return v;
}

void Write(const std::string& path, const Values& v) {
    std::ofstream out(path);
    for (const auto& [name, value] : v)
        out << name << " " << value << "\n";
}

Values Load(const std::string& path) {
    Values v;
    std::ifstream in(path);
    std::string name;
    int64_t value = 0;
    while (in >> name >> value)
        v[name] = value;
    return v;
}

int Program(const std::string& args, const std::string& err) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                std::string(SWEETSHOP_PROGRAM) + " --assets " +
                                SWEETSHOP_ASSETS_DIR + " " + args + " >/dev/null 2>" + err;
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

int32_t TopForm() {
    auto* manager = game::boot::FormManager::GetInstance();
    const auto top = manager ? manager->GetTopForm() : nullptr;
    return top ? top->GetId() : -1;
}

// The window's part, in a child process of its own: the saved shop continued
// from the title (its talks paged with Return), played for a few seconds of
// its real clock, then SIGTERM. Writes what the game held at the shop's start
// and at its end, and exits with the host's status (9: a step timed out).
[[noreturn]] void PlayInAWindow(const std::string& data, const std::string& out) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::alarm(240);
    host::desktop::InstallTerminationSignals();
    host::desktop::LaunchOptions o;
    o.assetsPath = SWEETSHOP_ASSETS_DIR;
    std::unique_ptr<host::Application> app = host::desktop::MakeGame(o);
    host::desktop::DesktopOptions d;
    d.dataPath = data;
    d.assetsPath = o.assetsPath;
    d.scale = {host::desktop::ScaleSetting::Mode::Fixed, 1};
    d.log = [](const std::string&) {};
    std::string error;
    std::unique_ptr<host::desktop::DesktopHost> host =
        host::desktop::DesktopHost::Open(*app, d, error);
    if (!host)
        std::_Exit(8);
    const Uint32 window = SDL_GetWindowID(host->Window());
    const auto push = [window](Uint32 type, int x, int y, SDL_Keycode key, Uint16 mod = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_KEYDOWN || type == SDL_KEYUP) {
            e.key.windowID = window;
            e.key.keysym.sym = key;
            e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
            e.key.keysym.mod = mod;
        } else {
            e.button.windowID = window;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    };
    const auto frames = [&](int n) {
        for (int i = 0; i < n && !host->Quit(); ++i)
            host->RunFrames(1);
    };
    const auto until = [&](auto done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            frames(1);
        }
        if (!done())
            std::_Exit(9);
    };
    const auto key = [&](SDL_Keycode k) {
        push(SDL_KEYDOWN, 0, 0, k);
        frames(2);
        push(SDL_KEYUP, 0, 0, k);
        frames(8);
    };
    // The start's app lineup, where it shows, closed with its last row.
    const auto lineup = [&] {
        if (TopForm() != 904)
            return;
        key(SDLK_UP);
        key(SDLK_RETURN);
    };
    until([&] {
        lineup();
        return TopForm() == 1;
    });
    frames(80);
    // Full screen, as the player sets it: the shop's layout (which sets the
    // phone's status-bar flag) leaves it so.
    push(SDL_KEYDOWN, 0, 0, SDLK_RETURN, KMOD_LALT);
    push(SDL_KEYUP, 0, 0, SDLK_RETURN, KMOD_LALT);
    frames(2);
    const bool fullscreenAtTitle = host->WindowFullscreen();
    // The title's entry (continue) at screen pixel (120, 205), wherever the
    // full-screen window shows it.
    const host::desktop::PictureRect pic = host->CurrentPicture();
    const int x = pic.x + (2 * 120 + 1) * pic.width / (2 * 240);
    const int y = pic.y + (2 * 205 + 1) * pic.height / (2 * 300);
    push(SDL_MOUSEBUTTONDOWN, x, y, 0);
    frames(2);
    push(SDL_MOUSEBUTTONUP, x, y, 0);
    // The talks that greet a continued game, each paged with select.
    int settled = 0;
    until([&] {
        lineup();
        settled = TopForm() == 2 ? settled + 1 : 0;
        if (TopForm() == 4)
            key(SDLK_RETURN);
        return settled >= 30;
    });
    // Played until the shop's clock has moved on an hour (its real clock,
    // some seconds), and a little more.
    const Values start = Read();
    Write(out + ".start", start);
    until([&] { return Read().at("hour") != start.at("hour"); });
    frames(20);
    std::ofstream(out + ".fullscreen") << fullscreenAtTitle << host->WindowFullscreen();
    ::kill(::getpid(), SIGTERM);
    const int status = host->Run();
    Write(out, Read());
    std::_Exit(status);
}

TEST(SignalRun, SigtermToTheWindowSavesAndTheNextStartResumesThere) {
    host::headless::testing::TempDir dir;
    const std::string data = dir / "data";
    std::ofstream(dir / "new.txt") << "wait form 1\nwait 80\nname テスト菓子店\ntap 120 205\n"
                                      "wait form 2\nwait 20\nanswer yes\nkey back\n";
    ASSERT_EQ(Program("--headless --fixed-clock --data " + data + " --script " + (dir / "new.txt"),
                      dir / "new.err"),
              0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        PlayInAWindow(data, dir / "quit.txt");
    int raw = 0;
    ASSERT_EQ(::waitpid(child, &raw, 0), child);
    ASSERT_TRUE(WIFEXITED(raw)) << "ended by signal " << WTERMSIG(raw);
    EXPECT_EQ(WEXITSTATUS(raw), 0) << "status 0 after the signal (8: no window, 9: timed out)";
    const Values start = Load(dir / "quit.txt.start"), quit = Load(dir / "quit.txt");
    ASSERT_EQ(quit.size(), std::size(kSaved));
    ASSERT_NE(start, quit) << "the play changed nothing the save holds: the test shows nothing";
    std::string fullscreen;
    std::ifstream(dir / "quit.txt.fullscreen") >> fullscreen;
    EXPECT_EQ(fullscreen, "11") << "Alt+Enter at the title, still full screen in the shop";

    // The next start, from the title, holds what the window's game held.
    std::ostringstream check;
    check << "wait form 1\nwait 80\ntap 120 205\nwait form 4\n";
    for (const auto& [name, value] : quit)
        check << "expect world " << name << " == " << value << "\n";
    std::ofstream(dir / "check.txt") << check.str();
    EXPECT_EQ(
        Program("--headless --fixed-clock --data " + data + " --script " + (dir / "check.txt"),
                dir / "check.err"),
        0)
        << std::ifstream(dir / "check.err").rdbuf();
}

}  // namespace
}  // namespace sweetshop::test
