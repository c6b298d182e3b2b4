/*
 * Runs the desktop program's entry point in-process with made-up command lines and checks its exit
 * status, its output and the files it leaves. Launch turns a list of strings into argv and
 * supplies a factory that builds a TestApp from the parsed options. The tests cover a headless
 * screenshot, the benchmark line, rejected options and a windowed start that cannot succeed. The
 * fixture sets SDL_VIDEODRIVER for the whole process before each test, so the windowed test, which
 * changes it, saves and restores the variables it clears.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "host/desktop/FrontEnd.h"
#include "host/headless/AtomicFile.h"
#include "host/headless/HeadlessHost.h"
#include "host/soft/Png.h"
#include "tests/host/desktop/TestApp.h"
#include "tests/host/headless/TempDir.h"

namespace host::desktop {
namespace {

// Puts the program name in front as argv[0]. The pointers in argv point into args, so args must
// not change once they are taken. seedSeen is written only if the front end gets as far as calling
// the factory.
int Launch(std::vector<std::string> args, uint64_t* seedSeen = nullptr) {
    args.insert(args.begin(), "sweetshop");
    std::vector<const char*> argv;
    for (const auto& a : args) {
        argv.push_back(a.c_str());
    }
    return RunFrontEnd(int(argv.size()), argv.data(), [&](const LaunchOptions& o) {
        // 0 reports that no seed was given, while the app itself then runs with 1.
        if (seedSeen) {
            *seedSeen = o.seed.value_or(0);
        }
        return std::make_unique<testing::TestApp>(o.seed.value_or(1));
    });
}

// A picture that doesn't decode gives an empty vector, so callers must check the size before
// comparing two results: two failures would compare equal.
std::vector<uint32_t> PngPixels(const std::string& path) {
    const auto img = soft::DecodePng(headless::ReadFileBytes(path));
    return img ? img->pixels : std::vector<uint32_t>{};
}

// The headless verbs run without SDL video: the driver named here does not exist.
struct FrontEndTest : ::testing::Test {
    void SetUp() override { ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1); }
    headless::testing::TempDir dir;
};

TEST_F(FrontEndTest, HeadlessScreenshotMatchesTheHeadlessHost) {
    uint64_t seed = 0;
    ASSERT_EQ(Launch({"--headless", "--frames", "100", "--screenshot", dir / "out.png", "--seed",
                      "5", "--fixed-clock"},
                     &seed),
              0);
    EXPECT_EQ(seed, 5u);

    // The same run made directly, with the same seed and number of frames as on the command line
    // above. Its data folder is its own, so nothing saved by the first run can affect it.
    testing::TestApp app(5);
    headless::HeadlessOptions o;
    o.dataPath = dir / "data";
    std::filesystem::create_directory(o.dataPath);
    o.platform = Platform::DesktopPlayer;
    headless::HeadlessHost h(app, o);
    h.Run(100);
    h.SaveFramePng(dir / "direct.png");
    const auto a = PngPixels(dir / "out.png"), b = PngPixels(dir / "direct.png");
    // Rules out two empty results before the comparison, and fixes the default screen at 240 by
    // 300.
    ASSERT_EQ(a.size(), 240u * 300u);
    EXPECT_EQ(a, b);
}

TEST_F(FrontEndTest, BenchPrintsItsLine) {
    ::testing::internal::CaptureStdout();
    const int status = Launch({"--headless", "--bench", "--frames", "20"});
    // The capture ends before the first check, because a failure message also goes to stdout and
    // would be swallowed.
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("bench: 20 frames"), std::string::npos) << out;
    EXPECT_NE(out.find("ms median"), std::string::npos) << out;
    EXPECT_NE(out.find("95th percentile"), std::string::npos) << out;
}

// Each wrong option, in kind, range or place, is one line naming it, and
// status 2; nothing is made in the data folder it names.
TEST_F(FrontEndTest, BadInputIsOneLineNamingItAndStatusTwo) {
    const std::string data = dir / "profile";
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // Each row pairs the arguments with a piece of the message they must cause. The last one asks
    // for a data folder below a regular file, which can't be created. The "file" entry is written
    // after the table is built but before the first launch.
    const std::vector<Case> cases = {
        {{"--frames"}, "--frames needs a value"},
        {{"--headless", "--frames", "x"}, "--frames wants a whole number"},
        {{"--screen", "240"}, "--screen wants WxH, each from 16 to 4096"},
        {{"--screen", "10x10"}, "--screen wants WxH, each from 16 to 4096"},
        {{"--screen", "240x5000"}, "--screen wants WxH, each from 16 to 4096"},
        {{"--scale", "0"}, "--scale wants"},
        {{"--scale", "huge"}, "--scale wants"},
        {{"--frames", "10"}, "go with --headless"},
        {{"--whatever"}, "unknown option --whatever"},
        {{"--seed", "-1", "--headless"}, "--seed wants"},
        {{"--data", ""}, "--data wants a path"},
        {{"--headless", "--assets", dir / "none"},
         "--assets " + (dir / "none") + ": no such folder"},
        {{"--headless", "--assets", dir / "file"}, ": not a folder"},
        {{"--headless", "--script", dir / "none.txt"}, "--script " + (dir / "none.txt") + ":"},
        {{"--headless", "--data", dir / "file" + "/sub"}, "--data " + (dir / "file") + "/sub:"},
    };
    std::ofstream(dir / "file") << "x";
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        if (std::find(args.begin(), args.end(), "--data") == args.end()) {
            // The data folder goes in front because the lone --frames must stay last: anything
            // appended would be read as its value.
            args.insert(args.begin(), {"--data", data});
        }
        SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Launch(args), 2);
        const std::string err = ::testing::internal::GetCapturedStderr();
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // the prefix.
        EXPECT_EQ(err.rfind("sweetshop: ", 0), 0u) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_FALSE(std::filesystem::exists(data));
    }
    LaunchOptions o;
    std::string error;
    // The counterpart of the bad sizes: 16 and 4096 are the ends of the range and both are
    // accepted.
    const char* good[] = {"p", "--screen", "16x4096", "--scale", "fit", "--headless"};
    ASSERT_TRUE(ParseCommandLine(6, good, o, error)) << error;
    EXPECT_EQ(o.width, 16);
    EXPECT_EQ(o.height, 4096);
    EXPECT_EQ(o.scale.mode, ScaleSetting::Mode::Fit);
}

// A window wants a display: without one the program says so and stops, and
// a window that will not open is a failure, not a run nobody sees.
TEST_F(FrontEndTest, WindowedStartWithoutADisplayStopsAndSaysWhy) {
    // The temporary vector and the path string live until the end of the full expression, so argv
    // stays valid for the whole RunFrontEnd call.
    const auto launch = [&] {
        return RunFrontEnd(
            3, std::vector<const char*>{"sweetshop", "--data", (dir / "profile").c_str()}.data(),
            [](const LaunchOptions&) { return std::make_unique<testing::TestApp>(); });
    };
    struct Env {
        const char* name;
        // Empty when the variable was not set, so it can be removed again rather than set to "".
        std::optional<std::string> value;
    };
    std::vector<Env> saved;
    for (const char* n : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* v = std::getenv(n);
        // The value is copied before unsetenv, which may invalidate the pointer getenv returned.
        saved.push_back({n, v ? std::optional<std::string>(v) : std::nullopt});
        ::unsetenv(n);
    }
    ::testing::internal::CaptureStderr();
    // With all three variables gone the start is refused as bad usage, status 2, before the data
    // folder is made.
    EXPECT_EQ(launch(), 2);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no display"), std::string::npos) << err;
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(dir / "profile"));

    ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    ::testing::internal::CaptureStderr();
    // Naming a video driver gets past the display check, so now it is opening the window that
    // fails, and that is status 1.
    EXPECT_EQ(launch(), 1);
    err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot open a window"), std::string::npos) << err;
    // The environment is shared by the whole process, so later tests would otherwise run without
    // these variables.
    for (const Env& e : saved) {
        if (e.value) {
            ::setenv(e.name, e.value->c_str(), 1);
        } else {
            ::unsetenv(e.name);
        }
    }
    ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
}

}  // namespace
}  // namespace host::desktop
