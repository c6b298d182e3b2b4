// Animations drawn through the framework's Graphics on the headless host,
// batched like a screen's frame, probed pixel by pixel and written as a PNG.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/render/Canvas.h"
#include "framework/text/SebGraphics.h"
#include "host/soft/Png.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/framework/text/SebFixture.h"

namespace sebtest {
namespace {

using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::SebGraphics;

class SebThroughGraphics : public SebTest {
  protected:
    rendertest::Rig rig;
};

TEST_F(SebThroughGraphics, AFrameOfShapeAnimations) {
    // Green with red added over its right half; blue taken off a white square.
    auto glow = Load(
        "frames 1\nlayer\nkey 0 tex=-2 w=20 h=20 color=ff00ff00\n"
        "layer\nkey 0 tex=-2 x=10 w=10 h=20 blend=2 color=ffff0000\n");
    auto cut = Load(
        "frames 1\nlayer\nkey 0 tex=-2 w=20 h=20 color=ffffffff\n"
        "layer\nkey 0 tex=-2 w=10 h=20 blend=3 color=ff0000ff\n");
    // A square anchored by its bottom-right corner, and a moving outline.
    auto mark = Load(
        "frames 2\nlayer\nkey 0 tex=-2 x=5 y=5 w=10 h=10 color=ffff00ff\n"
        "key 1 tex=-2 x=5 y=5 w=10 h=10 color=ffff00ff\n"
        "layer\nkey 0 tex=-3 x=-30 w=10 h=10 color=ffffffff\n"
        "key 1 tex=-3 x=-10 w=10 h=10 color=ffffffff\n");
    // A nine-piece box of filled rectangles, corners red, edges green, centre blue.
    const char* pieces[9] = {"x=0 y=0 w=8 h=8 color=ffff0000",  "x=8 y=0 w=4 h=8 color=ff00ff00",
                             "x=12 y=0 w=8 h=8 color=ffff0000", "x=0 y=8 w=8 h=4 color=ff00ff00",
                             "x=8 y=8 w=4 h=4 color=ff0000ff",  "x=12 y=8 w=8 h=4 color=ff00ff00",
                             "x=0 y=12 w=8 h=8 color=ffff0000", "x=8 y=12 w=4 h=8 color=ff00ff00",
                             "x=12 y=12 w=8 h=8 color=ffff0000"};
    std::string text = "frames 1\n";
    for (const char* p : pieces)
        text += std::string("layer\nkey 0 tex=-2 ") + p + "\n";
    auto box = Load(text);

    // The probes outside the shapes expect black, so leftovers on the screen would fail them.
    rig.ClearScreen();
    Canvas* canvas = Canvas::GetInstance();
    Graphics* g = canvas->BeginPaint();
    ASSERT_NE(g, nullptr);
    g->BeginGLRender(true);
    // Passes the animations' canvas calls on to the Graphics, so it is used between BeginGLRender
    // and EndGLRender. The pixels are probed after EndPaint has closed the frame.
    SebGraphics c(*g);
    glow->Draw(c, 20, 20, 0, -1);
    cut->Draw(c, 60, 20, 0, -1);
    mark->DrawAnchor(c, 100, 100, 0, 0, SebCanvas::ANCHOR_RIGHT | SebCanvas::ANCHOR_BOTTOM);
    mark->Draw(c, 150, 20, 10001, -1);
    // The 20 by 20 box is drawn at 60 by 40. The corners stay 8 by 8, so the middle is 60-16=44
    // wide and 40-16=24 high, filled by repeating the 4-pixel pieces 11 times across and 6 times
    // down.
    box->DrawRectLayer(c, 120, 150, 60, 40, 0, 0);
    g->EndGLRender(false);
    canvas->EndPaint();

    // Probes come in pairs on either side of an edge, because the far edge is exclusive: a
    // 10-pixel square ending at 100 has its last pixel at 99 and leaves 100 black.
    const struct {
        int x, y;
        uint32_t rgb;
        const char* what;
    } probes[] = {
        {25, 30, 0x00FF00, "green"},
        {35, 30, 0xFFFF00, "red added on green"},
        {65, 30, 0xFFFF00, "blue taken off white"},
        {75, 30, 0xFFFFFF, "white"},
        {99, 99, 0xFF00FF, "anchored square's bottom-right pixel"},
        {100, 100, 0x000000, "just outside it"},
        {90, 90, 0xFF00FF, "its top-left pixel"},
        {89, 89, 0x000000, "just outside that"},
        {140, 25, 0xFF00FF, "mirrored square, left of the axis"},
        {145, 25, 0x000000, "mirrored square ends before the axis"},
        {150, 25, 0xFFFFFF, "mirrored outline, right of the axis"},
        {152, 25, 0x000000, "inside the outline"},
        {121, 151, 0xFF0000, "box corner"},
        {150, 152, 0x00FF00, "box top edge, tiled"},
        {150, 170, 0x0000FF, "box centre, tiled"},
        {178, 188, 0xFF0000, "box far corner"},
        {181, 170, 0x000000, "outside the box"},
    };
    for (const auto& p : probes)
        EXPECT_EQ(rig.Rgb(p.x, p.y), p.rgb) << p.what << " at " << p.x << "," << p.y;

    const auto& s = rig.host.Renderer().Screen().surface();
    std::vector<uint8_t> png = host::soft::EncodePng(s.width, s.height, s.pixels);
    // The picture is there to be looked at and is overwritten on each run. Nothing checks the
    // stream, so a file that cannot be opened does not fail the test.
    std::ofstream(std::filesystem::temp_directory_path() / "seb_graphics_frame.png",
                  std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

}  // namespace
}  // namespace sebtest
