#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "host/desktop/Picture.h"
#include "host/desktop/Presenter.h"

namespace host::desktop {
namespace {

using Mode = ScaleSetting::Mode;

struct WindowCase {
    int w, h;
};

class PictureResize : public ::testing::TestWithParam<std::tuple<WindowCase, Mode>> {};

// The picture keeps 4:5, stays centred, and a click at the centre of a screen pixel
// lands on exactly that pixel; the bars give no press.
TEST_P(PictureResize, KeepsShapeAndMapsClicksBack) {
    const auto [win, mode] = GetParam();
    const PictureRect pic = ComputePicture(win.w, win.h, 240, 300, {mode, 1});
    EXPECT_EQ(pic.width * 5, pic.height * 4);
    EXPECT_LE(pic.width, win.w);
    EXPECT_LE(pic.height, win.h);
    EXPECT_LE(std::abs(2 * pic.x + pic.width - win.w), 1);
    EXPECT_LE(std::abs(2 * pic.y + pic.height - win.h), 1);
    if (mode == Mode::Largest) {
        EXPECT_EQ(pic.width % 240, 0);
    }
    for (const auto& [col, row] : {std::pair{0, 0}, {239, 299}, {120, 150}}) {
        // The window pixel under the centre of the screen pixel, clicked at its own centre.
        const int px = pic.x + int((col + 0.5) * pic.width / 240);
        const int py = pic.y + int((row + 0.5) * pic.height / 300);
        const ScreenPoint p = SurfaceToScreen(pic, 240, 300, px + 0.5, py + 0.5);
        EXPECT_TRUE(p.inside);
        EXPECT_EQ(int(p.x), col);
        EXPECT_EQ(299 - int(p.y), row) << "y grows upward";
    }
    if (pic.x > 0) {
        EXPECT_FALSE(SurfaceToScreen(pic, 240, 300, pic.x - 0.5, win.h / 2.0).inside);
        EXPECT_FALSE(SurfaceToScreen(pic, 240, 300, pic.x + pic.width + 0.5, win.h / 2.0).inside);
    }
    if (pic.y > 0) {
        EXPECT_FALSE(SurfaceToScreen(pic, 240, 300, win.w / 2.0, pic.y - 0.5).inside);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PictureResize,
    ::testing::Combine(::testing::Values(WindowCase{240, 300}, WindowCase{1000, 700},
                                         WindowCase{700, 1000}, WindowCase{500, 500},
                                         WindowCase{2000, 1100}),
                       ::testing::Values(Mode::Largest, Mode::Fit)));

TEST(Picture, FixedScaleAndSmallWindows) {
    EXPECT_EQ(ComputePicture(1000, 1000, 240, 300, {Mode::Fixed, 2}),
              (PictureRect{260, 200, 480, 600}));
    // Larger than the window: centred and cut, never shrunk.
    EXPECT_EQ(ComputePicture(240, 300, 240, 300, {Mode::Fixed, 2}),
              (PictureRect{-120, -150, 480, 600}));
    // Too small even for one to one: shrunk to fit.
    EXPECT_EQ(ComputePicture(120, 300, 240, 300, {Mode::Largest, 1}),
              (PictureRect{0, 75, 120, 150}));
}

// The first window never exceeds the display's usable area: a fixed scale that
// does not fit is cut (and said), a screen taller than the display is shrunk.
TEST(Picture, TheWindowFitsTheDisplay) {
    struct Case {
        int sw, sh;
        ScaleSetting scale;
        int uw, uh;
        int ww, wh;
        ScaleSetting kept;
        std::string note;  // a part of it; empty: none
    };
    const std::vector<Case> cases = {
        {240,
         300,
         {Mode::Fixed, 16},
         1024,
         768,
         480,
         600,
         {Mode::Fixed, 2},
         "--scale 16 does not fit the display (1024x768): scale 2"},
        {240, 300, {Mode::Fixed, 2}, 1024, 768, 480, 600, {Mode::Fixed, 2}, ""},
        {240, 300, {Mode::Fixed, 3}, 1024, 900, 720, 900, {Mode::Fixed, 3}, ""},
        {240, 300, {Mode::Largest, 1}, 1024, 768, 480, 600, {Mode::Largest, 1}, ""},
        {240, 300, {Mode::Fit, 1}, 1920, 1080, 720, 900, {Mode::Fit, 1}, ""},
        {240,
         1000,
         {Mode::Fixed, 2},
         1024,
         768,
         184,
         768,
         {Mode::Fit, 1},
         "the screen 240x1000 does not fit"},
        {240,
         1000,
         {Mode::Largest, 1},
         1024,
         768,
         184,
         768,
         {Mode::Fit, 1},
         "does not fit the display (1024x768)"},
    };
    for (const Case& c : cases) {
        const WindowPlan p = PlanWindow(c.sw, c.sh, c.scale, c.uw, c.uh);
        SCOPED_TRACE(c.note);
        EXPECT_EQ(p.width, c.ww);
        EXPECT_EQ(p.height, c.wh);
        EXPECT_LE(p.width, c.uw);
        EXPECT_LE(p.height, c.uh);
        EXPECT_EQ(p.scale.mode, c.kept.mode);
        EXPECT_EQ(p.scale.factor, c.kept.factor);
        if (c.note.empty()) {
            EXPECT_EQ(p.note, "");
        } else {
            EXPECT_NE(p.note.find(c.note), std::string::npos) << p.note;
            EXPECT_EQ(p.note.find('\n'), std::string::npos);
        }
    }
}

TEST(Picture, DragOutsideIsClampedToTheEdge) {
    const PictureRect pic = ComputePicture(480, 600, 240, 300, {});
    const ScreenPoint left = SurfaceToScreen(pic, 240, 300, -50, 10);
    EXPECT_FALSE(left.inside);
    EXPECT_EQ(int(left.x), 0);
    const ScreenPoint below = SurfaceToScreen(pic, 240, 300, 100, 5000);
    EXPECT_EQ(int(below.y), 0);
}

struct PresentCase {
    const char* name;
    int ww, wh;
    ScaleSetting scale;
};

class PresentReadBack : public ::testing::TestWithParam<PresentCase> {};

// Every surface pixel is the frame's pixel that the input mapping names (rows flipped),
// and the bars are black, in a surface whose pitch is wider than its rows.
TEST_P(PresentReadBack, SurfaceMatchesTheInputMapping) {
    const PresentCase c = GetParam();
    const int sw = 24, sh = 30;
    std::vector<uint32_t> frame(size_t(sw * sh));
    std::mt19937 rng(7);
    for (uint32_t& p : frame) {
        p = rng();
    }
    const int pitch = c.ww * 4 + 12;
    std::vector<uint8_t> surface(size_t(pitch * c.wh), 0xab);
    SurfaceView view{surface.data(), pitch, c.ww, c.wh};
    const PictureRect pic = ComputePicture(c.ww, c.wh, sw, sh, c.scale);
    Presenter presenter;
    presenter.Present(frame.data(), sw, sh, pic, view);
    presenter.Present(frame.data(), sw, sh, pic, view);  // the cached tables agree
    for (int y = 0; y < c.wh; ++y) {
        for (int x = 0; x < c.ww; ++x) {
            uint32_t got;
            std::memcpy(&got, &surface[size_t(y * pitch + x * 4)], 4);
            const ScreenPoint p = SurfaceToScreen(pic, sw, sh, x + 0.5, y + 0.5);
            uint32_t want = 0;
            if (p.inside) {
                const uint32_t s = frame[size_t(int(p.y) * sw + int(p.x))];
                want = 0xff000000u | ((s & 0xff) << 16) | (s & 0xff00) | ((s >> 16) & 0xff);
            }
            ASSERT_EQ(got, want) << "at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scales, PresentReadBack,
    ::testing::Values(PresentCase{"one", 30, 40, {ScaleSetting::Mode::Fixed, 1}},
                      PresentCase{"three", 100, 95, {ScaleSetting::Mode::Fixed, 3}},
                      PresentCase{"fit", 77, 61, {ScaleSetting::Mode::Fit, 1}},
                      PresentCase{"cut", 40, 50, {ScaleSetting::Mode::Fixed, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace host::desktop
