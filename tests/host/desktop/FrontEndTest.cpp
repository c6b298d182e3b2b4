#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "host/desktop/FrontEnd.h"
#include "host/headless/AtomicFile.h"
#include "host/headless/HeadlessHost.h"
#include "host/soft/Png.h"
#include "tests/host/desktop/TestApp.h"
#include "tests/host/headless/TempDir.h"

namespace host::desktop {
namespace {

int Launch(std::vector<std::string> args, uint64_t* seedSeen = nullptr) {
    args.insert(args.begin(), "sweetshop");
    std::vector<const char*> argv;
    for (const auto& a : args) {
        argv.push_back(a.c_str());
    }
    return RunFrontEnd(int(argv.size()), argv.data(), [&](const LaunchOptions& o) {
        if (seedSeen) {
            *seedSeen = o.seed.value_or(0);
        }
        return std::make_unique<testing::TestApp>(o.seed.value_or(1));
    });
}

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

    testing::TestApp app(5);
    headless::HeadlessOptions o;
    o.dataPath = dir / "data";
    std::filesystem::create_directory(o.dataPath);
    o.platform = Platform::DesktopPlayer;
    headless::HeadlessHost h(app, o);
    h.Run(100);
    h.SaveFramePng(dir / "direct.png");
    const auto a = PngPixels(dir / "out.png"), b = PngPixels(dir / "direct.png");
    ASSERT_EQ(a.size(), 240u * 300u);
    EXPECT_EQ(a, b);
}

TEST_F(FrontEndTest, BenchPrintsItsLine) {
    ::testing::internal::CaptureStdout();
    const int status = Launch({"--headless", "--bench", "--frames", "20"});
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("bench: 20 frames"), std::string::npos) << out;
    EXPECT_NE(out.find("ms median"), std::string::npos) << out;
    EXPECT_NE(out.find("95th percentile"), std::string::npos) << out;
}

TEST_F(FrontEndTest, BadCommandLinesExitWithTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},
        {"--headless", "--frames", "x"},
        {"--screen", "240"},
        {"--screen", "0x300"},
        {"--scale", "0"},
        {"--scale", "huge"},
        {"--frames", "10"},
        {"--whatever"},
        {"--seed", "-1", "--headless"},
        {"--data", ""},
    };
    for (const auto& args : bad) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Launch(args), 2) << args[0];
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("usage:"), std::string::npos);
    }
    LaunchOptions o;
    std::string error;
    const char* good[] = {"p", "--screen", "480x600", "--scale", "fit", "--headless"};
    ASSERT_TRUE(ParseCommandLine(6, good, o, error)) << error;
    EXPECT_EQ(o.width, 480);
    EXPECT_EQ(o.scale.mode, ScaleSetting::Mode::Fit);
}

// Without a display the windowed start says so and runs headless (here until the
// application quits by itself).
TEST_F(FrontEndTest, WindowedStartFallsBackWithoutADisplay) {
    ::testing::internal::CaptureStderr();
    const int status = RunFrontEnd(
        3, std::vector<const char*>{"sweetshop", "--data", (dir / "profile").c_str()}.data(),
        [](const LaunchOptions&) {
            auto app = std::make_unique<testing::TestApp>();
            auto* raw = app.get();
            raw->onUpdate = [raw](int frame) {
                if (frame == 3) {
                    raw->host->RequestQuit();
                }
            };
            return app;
        });
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0);
    EXPECT_NE(err.find("cannot open a window"), std::string::npos) << err;
}

}  // namespace
}  // namespace host::desktop
