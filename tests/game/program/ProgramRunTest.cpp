// The `sweetshop` program itself, started as a player or a script starts it:
// how each early end is told (one line on stderr) and with which status.

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/host/headless/TempDir.h"

namespace sweetshop::test {
namespace {

struct Ran {
    int status = -1;
    std::string out, err;
};

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The program with args, in a clean environment without a display (env
// sets variables of its own, NAME=VALUE ...).
Ran Start(const host::headless::testing::TempDir& dir, const std::string& args,
          const std::string& env = "") {
    const std::string out = dir / "out.txt", err = dir / "err.txt";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + env +
                                " " + std::string(SWEETSHOP_PROGRAM) + " " + args + " >" + out +
                                " 2>" + err + " </dev/null";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read(out), Read(err)};
}

std::string Assets() {
    return std::string("--assets ") + SWEETSHOP_ASSETS_DIR;
}

// The lines of stderr.
int Lines(const std::string& s) {
    int n = 0;
    std::istringstream in(s);
    for (std::string line; std::getline(in, line);)
        ++n;
    return n;
}

TEST(ProgramRun, EachBadInputIsOneLineAndStatusTwo) {
    host::headless::testing::TempDir dir;
    std::ofstream(dir / "bad.txt") << "wait form 1\ntap 10\n";
    std::ofstream(dir / "file") << "x";
    const std::string data = dir / "data";
    std::filesystem::create_directories(dir / "no_assets/Fonts");
    struct Case {
        std::string args, says, env = "";
    };
    const std::vector<Case> cases = {
        {"--headless --assets " + (dir / "none"),
         "--assets " + (dir / "none") + ": no such folder"},
        {"--assets " + (dir / "none"), "--assets " + (dir / "none") + ": no such folder"},
        {Assets() + " --headless --data " + (dir / "file") + "/profile", "--data "},
        {Assets() + " --headless --screen 10x10", "--screen wants WxH, each from 16 to 4096"},
        {Assets(), "no display"},
        {Assets() + " --headless --script " + (dir / "bad.txt"),
         (dir / "bad.txt") + ":2: tap wants X Y in pixels"},
        {Assets() + " --headless --script " + (dir / "none.txt"), "--script "},
        {Assets() + " --bench", "go with --headless"},
        // A folder that is there but holds no game assets, and a file.
        {"--headless --assets " + (dir / "no_assets"),
         "--assets " + (dir / "no_assets") + ": no game assets in it"},
        {"--assets " + (dir / "no_assets"), "--assets " + (dir / "no_assets") + ": no game assets",
         "SDL_VIDEODRIVER=offscreen"},
        {"--headless --assets " + (dir / "file"), "--assets " + (dir / "file") + ": not a folder"},
        // A display named but not there: said, not run where nobody sees it.
        {Assets(), "no display to open a window on (DISPLAY=:93 cannot be reached)", "DISPLAY=:93"},
        // What the game refuses comes before the window.
        {Assets() + " --screen 480x600", "--screen 480x600: the game draws screens 240",
         "SDL_VIDEODRIVER=offscreen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string args =
            c.args.find("--data") == std::string::npos ? c.args + " --data " + data : c.args;
        const Ran r = Start(dir, args, c.env);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_EQ(Lines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(data)) << "the data folder was made";
    }
}

// The window, ended by SIGTERM at the title, quits with status 0; the sound
// library's probes (ALSA finding no card where there is none) print nothing
// of their own: stderr holds only the game's lines.
TEST(ProgramRun, AWindowEndedBySigtermQuitsQuietly) {
    host::headless::testing::TempDir dir;
    const Ran r =
        Start(dir, "--data " + (dir / "data") + " " + Assets(),
              "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa timeout --preserve-status -s TERM 4");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("ALSA lib"), std::string::npos) << r.err;
    EXPECT_LE(Lines(r.err), 2)
        << r.err;  // "no sound: ..." where there is no card, the offline line
    EXPECT_TRUE(std::filesystem::exists(dir / "data/records")) << "the game started";
}

// A benchmark of a script runs the whole script and prints its figures; a
// script that --frames cuts short says so and fails.
TEST(ProgramRun, ABenchmarkRunsItsScriptAndACutScriptSaysWhy) {
    host::headless::testing::TempDir dir;
    std::ofstream(dir / "title.txt") << "wait form 1\nwait 400\nexpect form 1\n";
    const std::string base = Assets() + " --headless --fixed-clock --data " + (dir / "data") +
                             " --script " + (dir / "title.txt");
    const Ran bench = Start(dir, base + " --bench");
    EXPECT_EQ(bench.status, 0) << bench.err;
    EXPECT_NE(bench.out.find("bench: "), std::string::npos) << bench.out;
    const int frames = std::atoi(bench.out.substr(bench.out.find("bench: ") + 7).c_str());
    EXPECT_GT(frames, 400) << bench.out;

    const Ran cut = Start(dir, base + " --frames 50");
    EXPECT_EQ(cut.status, 1);
    EXPECT_NE(cut.err.find("--frames 50 ended the run before the script did"), std::string::npos)
        << cut.err;
}

// --seed reaches the game's random sequences: the same seed gives the same
// morning, another seed another one (the fixed clock alone would give one).
TEST(ProgramRun, TheSeedOptionSeedsTheGame) {
    host::headless::testing::TempDir dir;
    std::ofstream(dir / "morning.txt") << "wait form 1\nwait 80\nname テスト菓子店\ntap 120 205\n"
                                          "wait form 2\nback until form 2\nanswer any\n"
                                          "wait world hour == 11 5000 closing\nshot floor\n";
    auto morning = [&](int run, int seed) {
        const std::string shots = dir / ("shots" + std::to_string(run));
        std::filesystem::create_directories(shots);
        const Ran r = Start(dir,
                            Assets() + " --headless --fixed-clock --seed " + std::to_string(seed) +
                                " --data " + (dir / ("data" + std::to_string(run))) + " --script " +
                                (dir / "morning.txt"),
                            "SWEETSHOP_SHOTS=" + shots);
        EXPECT_EQ(r.status, 0) << r.err;
        return Read(shots + "/floor.png");
    };
    const std::string first = morning(0, 1);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(morning(1, 1), first);
    EXPECT_NE(morning(2, 2), first);
}

// The resident size (kB) of a process now, 0 once it is gone.
long ResidentKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

// The program with args, its resident size read every 50 ms: the first
// reading from `settle` seconds or a quarter of the run on (a loaded machine
// stretches the start-up), but no later than half of a short run, and the last
// before it ended. False when it failed.
bool ResidentGrowth(const std::vector<std::string>& args, double settle, long& first, long& last) {
    std::vector<std::string> all = {SWEETSHOP_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Where transparent huge pages are always on, one more heap page reads as
        // 2 MB more resident: measure in small pages (kept across exec).
        ::prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        ::execv(argv[0], argv.data());
        std::_Exit(127);
    }
    if (pid < 0)
        return false;
    std::vector<std::pair<double, long>> readings;
    const auto begin = std::chrono::steady_clock::now();
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        const long now = ResidentKb(pid);
        if (now > 0)
            readings.emplace_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(),
                now);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    first = last = 0;
    if (!readings.empty()) {
        const double total = readings.back().first;
        const double from = std::min(std::max(settle, total / 4), total / 2);
        for (const auto& [at, kb] : readings)
            if (at >= from && first == 0)
                first = kb;
        last = readings.back().second;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && first > 0;
}

// A benchmark measures the game, not itself: its figures take no more room
// as the frames go on. The release soak (SWEETSHOP_SOAK_YEAR=1) runs 200,000
// title frames and a year of play.
TEST(ProgramRun, ABenchmarkKeepsItsMemoryFlat) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer keeps freed blocks aside (its quarantine), so the resident
    // size measures it, not the game: the everyday build runs this.
    GTEST_SKIP() << "resident size under the address sanitizer";
#endif
    host::headless::testing::TempDir dir;
    const bool soak = std::getenv("SWEETSHOP_SOAK_YEAR") != nullptr;
    long first = 0, last = 0;
    ASSERT_TRUE(
        ResidentGrowth({"--assets", SWEETSHOP_ASSETS_DIR, "--headless", "--fixed-clock", "--bench",
                        "--data", dir / "title", "--frames", soak ? "200000" : "40000"},
                       4, first, last));
    // 8 bytes a frame kept would be 320 kB here, 1.6 MB in the soak.
    EXPECT_LT(last - first, soak ? 1024 : 256) << first << " kB, then " << last << " kB";
    if (!soak)
        return;
    std::ofstream(dir / "year.txt") << "wait form 1\nwait 80\nname テスト菓子店\ntap 120 205\n"
                                       "wait form 2\nanswer any\nclock advance 1 year\n";
    ASSERT_TRUE(ResidentGrowth({"--assets", SWEETSHOP_ASSETS_DIR, "--headless", "--fixed-clock",
                                "--bench", "--data", dir / "year", "--script", dir / "year.txt"},
                               1.5, first, last));
    EXPECT_LT(last - first, 1024) << first << " kB, then " << last << " kB";
}

}  // namespace
}  // namespace sweetshop::test
