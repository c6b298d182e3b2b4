// Screen capture on the headless host: the default table, cropping to a
// surface, cutting and padding, the restored states, the permission and the
// bound on failed shots.

#include "framework/platform/ScreenCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/app/FormManagerBase.h"
#include "framework/core/Config.h"
#include "framework/input/Surface.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/render/Image.h"
#include "host/soft/Png.h"
#include "tests/framework/app/AppRig.h"

namespace {

using apptest::Rig;
using core::JArray;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::form::FormManagerBase;
using tovel::vanta::ui::ScreenCapture;

// A decoded PNG file: size and rows top-down as 0xAARRGGBB.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;
    // Coordinates must lie inside the picture, as nothing is checked here. y counts from the top,
    // so At(0, 0) is the upper left pixel.
    uint32_t At(int x, int y) const { return argb[size_t(y * width + x)]; }
};

// Reads the whole file and decodes it into top-down ARGB. A file that does not decode records a
// failure naming the path and comes back as a 0 x 0 picture without pixels.
Picture Decode(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    Picture p;
    const std::optional<host::Image> img = host::soft::DecodePng(bytes);
    EXPECT_TRUE(img.has_value()) << path;
    if (!img)
        return p;
    p.width = img->width;
    p.height = img->height;
    const std::vector<uint32_t>& rows = img->pixels;  // bottom-up RGBA8
    p.argb.resize(rows.size());
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            // The decoder's rows run bottom-up, so they are flipped here: in a picture 300 high,
            // row 0 is read from stored row 299.
            const uint32_t rgba = rows[size_t((p.height - 1 - y) * p.width + x)];
            const uint32_t r = rgba & 0xFF, g = (rgba >> 8) & 0xFF, b = (rgba >> 16) & 0xFF,
                           a = rgba >> 24;
            // Red sits in the low byte of the decoded value and blue in the third, so the two
            // change places: opaque red 0xFF0000FF becomes 0xFFFF0000, the RED the tests compare
            // with.
            p.argb[size_t(y * p.width + x)] = a << 24 | r << 16 | g << 8 | b;
        }
    }
    return p;
}

// The app draws its top half red and its bottom half green.
class Capture : public ::testing::Test {
  protected:
    explicit Capture(int w = 240, int h = 300) : rig(Options(w, h)) {
        tovel::vanta::ui::Image::InstallHooks();
        ScreenCapture::InstallHooks();
        rig.app->draw = [this] {
            host::Graphics& g = rig.host->Renderer();
            host::GuiStyle red, green;
            red.background = {1, 0, 0, 1};
            green.background = {0, 1, 0, 1};
            // The size is read from the target in every frame, so the red and green halves meet in
            // the middle whatever size a test asked for.
            const float w = float(g.TargetWidth()), h = float(g.TargetHeight());
            g.DrawBox({0, 0, w, h / 2}, red);
            g.DrawBox({0, h / 2, w, h / 2}, green);
        };
        rig.host->Run(1);
    }
    static host::headless::HeadlessOptions Options(int w, int h) {
        host::headless::HeadlessOptions o;
        o.width = w;
        o.height = h;
        return o;
    }
    // Frames run until the capture ends; the worker keeps real time, so the
    // bound is a real one.
    bool Finish() {
        // A capture that hangs makes Finish return false after a minute instead of blocking the
        // test run. Frames have to run meanwhile, since the capture moves on with them.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (manager.IsCapturing() && std::chrono::steady_clock::now() < end)
            rig.host->Run(1);
        return !manager.IsCapturing();
    }

    // Off the phone a toast is a line of the engine log.
    bool Toasted(const std::string& text) {
        for (const std::string& line : rig.host->Phone().DebugLines()) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    // Declared before manager, so it is built first and destroyed after it.
    Rig rig;
    FormManagerBase manager;
    std::vector<std::string> files;
    bool called = false;
    // The callback writes into this fixture, which therefore has to outlive the capture. It adds
    // to files without clearing, so a test that captures twice collects the paths of both.
    FormManagerBase::OnCaptureCompleted Done() {
        return [this](const JArray<String>& paths) {
            called = true;
            for (const String& p : paths)
                files.push_back(p.ToUtf8());
        };
    }
};

constexpr uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLACK = 0xFF000000;

TEST_F(Capture, DefaultTableGivesThreeSizes) {
    // The file names expected below carry this number as 007.
    Config::PID = 7;
    manager.Capture2(nullptr, JArray<String>(), Done(), false, false);
    EXPECT_TRUE(manager.IsCapturing());
    EXPECT_TRUE(manager.IsPause());
    ASSERT_TRUE(Finish());
    // Capturing pauses the manager, and the end of the capture puts back the state from before.
    // The case of a manager already paused has its own test below.
    EXPECT_FALSE(manager.IsPause());  // it was running before
    ASSERT_TRUE(called);
    ASSERT_EQ(files.size(), 3u);
    const struct {
        const char* suffix;
        int w, h;
    } expected[] = {{"_zq007_i65.png", 1242, 2688},
                    {"_zq007_i55.png", 1242, 2208},
                    {"_zq007_iPro.png", 2048, 2732}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(files[i]);
        EXPECT_NE(files[i].find(expected[i].suffix), std::string::npos);
        // The date placeholder must have been filled in and not left standing in the name.
        EXPECT_EQ(files[i].find("{date}"), std::string::npos);
        const Picture p = Decode(files[i]);
        EXPECT_EQ(p.width, expected[i].w);
        EXPECT_EQ(p.height, expected[i].h);
        // The 240 x 300 shot is shorter than these aspects: black rows below it.
        const int shot = int(300.0 * expected[i].w / 240.0);  // its height when scaled
        // For the first size 300 * 1242 / 240 is 1552, so row 388 lies in the red half, row 1164
        // in the green one and row 2686 in the padding. At 2048 wide the shot fills 2560 of the
        // 2732 rows.
        EXPECT_EQ(p.At(p.width / 2, shot / 4), RED);
        EXPECT_EQ(p.At(p.width / 2, shot * 3 / 4), GREEN);
        EXPECT_EQ(p.At(p.width / 2, p.height - 2), BLACK);
    }
    // The temporary shots are gone.
    for (const auto& e : std::filesystem::directory_iterator(rig.dir.path() + "/data"))
        EXPECT_EQ(e.path().filename().string().find("temporary_screenshot"), std::string::npos);
}

TEST_F(Capture, CutToTheTargetsAspectOrCroppedToTheSurface) {
    struct View final : tovel::vanta::ui::SurfaceBase {
        void OnTouchEvent(tovel::vanta::ui::TouchEvent&) override {}
        void Draw(tovel::vanta::ui::Graphics*) override {}
        bool IsGameSurface() override { return true; }
        void RotateClear() override {}
    } view;
    view.SetLocation(10, 20);
    view.SetSize(100, 50);
    // 100:50 needs 120 of the 300 rows: only red is left.
    manager.Capture2(&view, JArray<String>{String(u" 100 : 50 , _wide "), String(u", _view")},
                     Done(), false, false);
    ASSERT_TRUE(Finish());
    ASSERT_EQ(files.size(), 2u);
    const Picture wide = Decode(files[0]);
    EXPECT_NE(files[0].find("_wide.png"), std::string::npos);
    EXPECT_EQ(wide.width, 100);
    EXPECT_EQ(wide.height, 50);
    // Row 45 of 50 comes from about row 108 of the shot, above the colour border at 150. A cut
    // from the middle, rows 90 to 210, would show green here, so this also proves that the cut
    // keeps the top.
    EXPECT_EQ(wide.At(50, 45), RED);
    const Picture cropped = Decode(files[1]);
    EXPECT_NE(files[1].find("_view.png"), std::string::npos);
    EXPECT_EQ(cropped.width, 100);
    // The crop is held to one row less than the 50 of the surface.
    EXPECT_EQ(cropped.height, 49);
    EXPECT_EQ(cropped.At(50, 10), RED);
}

TEST_F(Capture, PauseAndSavingAreKeptToWhatTheyWere) {
    // Paused before the capture, so the manager must still be paused after it.
    manager.SetPause(true);
    // The first flag, true here, sends the file to the temporary folder.
    manager.Capture2(nullptr, JArray<String>{String(u"200:300,_a")}, Done(), true, false);
    ASSERT_TRUE(Finish());
    EXPECT_TRUE(manager.IsPause());
    // Saved into the temporary capture folder.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(files[0].find("/tmp/capture/"), std::string::npos) << files[0];

    // A malformed size ends the capture with a toast; nothing is handed on.
    manager.SetPause(false);
    // The capture above has set it, so without this reset the check below would fail.
    called = false;
    // The size lacks its colon. The toast has to quote the faulty text, and the capture must still
    // let go of the pause.
    manager.Capture2(nullptr, JArray<String>{String(u"12x4,_bad")}, Done(), false, false);
    ASSERT_TRUE(Finish());
    EXPECT_FALSE(called);
    EXPECT_FALSE(manager.IsPause());
    EXPECT_TRUE(Toasted("capture size 12x4"));
}

TEST_F(Capture, ARefusedPermissionCallsNothing) {
    rig.plugin.permission = false;
    // Capture goes through the storage permission before any shot. The refusal is then delivered
    // by hand, as the system would do it.
    manager.Capture(nullptr, JArray<String>(), Done(), false, false);
    rig.app->OnNotPermit(tovel::vanta::ui::IApplication::GetPermissionName(
        tovel::vanta::ui::IApplication::Permissions::WRITE_EXTERNAL_STORAGE));
    // Enough frames for a capture started by mistake to show itself.
    rig.host->Run(30);
    EXPECT_FALSE(manager.IsCapturing());
    EXPECT_FALSE(called);
    // Granted, the same call captures.
    rig.plugin.permission = true;
    manager.Capture(nullptr, JArray<String>{String(u"120:150,_ok")}, Done(), false, false);
    ASSERT_TRUE(Finish());
    EXPECT_EQ(files.size(), 1u);
}

TEST_F(Capture, AShotFileThatNeverComesEndsTheCapture) {
    // The writer drops the shot, so the capture waits for a file that cannot appear.
    rig.host->Phone().SetScreenshotWriter([](const std::string&) {});
    manager.Capture2(nullptr, JArray<String>{String(u"100:100,_x")}, Done(), false, false);
    const int64_t start = java::lang::JSystem::CurrentTimeMillis();
    ASSERT_TRUE(Finish());
    // Only the lower bound is checked: the capture must not give up before its timeout. The upper
    // bound is the one in Finish.
    EXPECT_GE(java::lang::JSystem::CurrentTimeMillis() - start,
              ScreenCapture::SHOT_FILE_TIMEOUT_MS);
    EXPECT_FALSE(called);
    EXPECT_FALSE(manager.IsPause());
    // The toast says that the screenshot was not saved.
    EXPECT_TRUE(Toasted("スクリーンショットが保存されませんでした"));
}

// Same drawing on a 64 x 64 target, whose shots the capture does not accept.
class TinyCapture : public Capture {
  protected:
    TinyCapture() : Capture(64, 64) {}
};

TEST_F(TinyCapture, ShotsThatStayTinyEndTheCapture) {
    manager.Capture2(nullptr, JArray<String>{String(u"100:100,_x")}, Done(), false, false);
    // Read after the request, so that only the frames spent on the capture count.
    const int before = rig.host->FrameCount();
    ASSERT_TRUE(Finish());
    EXPECT_FALSE(called);
    EXPECT_FALSE(manager.IsPause());
    int shots = 0;
    // Only lines that begin with the prefix count, as rfind at position 0 looks nowhere else. The
    // comparison adds 0 or 1.
    for (const std::string& line : rig.host->Phone().Log())
        shots += line.rfind("screenshot:", 0) == 0;
    // The first shot is not a retry, hence the one more.
    EXPECT_EQ(shots, ScreenCapture::MAX_SHOT_RETRIES + 1);
    EXPECT_TRUE(Toasted("スクリーンショットを撮影できませんでした"));
    // The shots must be spread out, with more than ten frames for each on average, and not fired
    // in successive frames.
    EXPECT_GT(rig.host->FrameCount() - before, 10 * (ScreenCapture::MAX_SHOT_RETRIES + 1));
}

}  // namespace
