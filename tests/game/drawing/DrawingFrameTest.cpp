// One headless frame of the shared drawing over the generated content sets:
// the shop walls, a paged window with its cream box, the blue and grey
// boxes, command buttons, both scroll bars, digits of every family, money,
// the season, a balloon and mini icons. The frame is written to
// drawing_frame.png in the test's folder (and to $SWEETSHOP_DRAWING_FRAME)
// to look at, and probed at the colours the routines fill with.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/render/Canvas.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/ResourceSettings.h"
#include "framework/text/Balloon.h"
#include "framework/text/TextDrawing.h"
#include "framework/text/TextLayout.h"
#include "game/boot/FormWindow.h"
#include "game/state/AppData.h"
#include "tests/framework/app/FormTestSupport.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/drawing/DrawingScene.h"

namespace sweetshop::test {
namespace {

using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;

TEST(DrawingFrame, EveryPieceFromTheGeneratedSets) {
    rendertest::Rig rig;
    DrawingScene scene;
    ASSERT_TRUE(scene.Load(SWEETSHOP_ASSETS_DIR));
    rig.ClearScreen(0x000000);
    Graphics* g = Canvas::GetInstance()->BeginPaint();
    ASSERT_NE(g, nullptr);
    scene.Draw(g);
    Canvas::GetInstance()->EndPaint();
    rig.host.SaveFramePng(rig.dir.path() + "/drawing_frame.png");
    if (const char* out = std::getenv("SWEETSHOP_DRAWING_FRAME"))
        rig.host.SaveFramePng(out);

    const auto& w = scene.window;
    using FW = game::boot::FormWindow;
    // The window: its dark outline, the title's lines, the cream box (between
    // the blue and grey boxes, clear of its corner pictures).
    EXPECT_EQ(rig.Rgb(120, w[FW::WNDRET_TOP] - 16 - 2), 0x4D3E38u);
    EXPECT_EQ(rig.Rgb(60, w[FW::WNDRET_TOP]), 0xBA8055u);
    EXPECT_EQ(rig.Rgb(60, w[FW::WNDRET_TOP] + 1), 0xAA7D65u);
    EXPECT_EQ(rig.Rgb(w[FW::WNDRET_BOX_LEFT] + 90, w[FW::WNDRET_BOX_BOTTOM] - 3), 0xFEF9EDu);
    // The blue and grey boxes' fills.
    EXPECT_EQ(rig.Rgb(scene.blueBox[0] + 10, scene.blueBox[1] + 10), 0xF9F9F7u);
    EXPECT_EQ(rig.Rgb(scene.grayBox[0] + 10, scene.grayBox[1] + 10), 0x969696u);
    // Both active commands get the pink row, which starts 4 pixels inside
    // the area a command returns; the grey one keeps its grey text on it.
    EXPECT_EQ(rig.Rgb(scene.selected[0] + 6, scene.selected[1] + 1), 0xF9919Cu);
    EXPECT_EQ(rig.Rgb(scene.selected[0] + 2, scene.selected[1] + 1), 0xFEF9EDu);
    EXPECT_EQ(rig.Rgb(scene.grey[0] + 6, scene.grey[1] + 1), 0xF9919Cu);
    int greyInk = 0, blackInk = 0;
    for (int y = scene.grey[1]; y < scene.grey[1] + scene.grey[3]; ++y)
        for (int x = scene.grey[0]; x < scene.grey[0] + scene.grey[2]; ++x) {
            greyInk += rig.Rgb(x, y) == 0x808080u;
            blackInk += rig.Rgb(x, y) == 0x000000u;
        }
    EXPECT_GE(greyInk, 5);
    EXPECT_EQ(blackInk, 0);
    // Both scroll bars: the blue track; the brown bar's track, and its bright
    // thumb at the bottom (value = maximum: 18 pixels ending at the track's end).
    EXPECT_EQ(rig.Rgb(scene.track[0] + 2, scene.track[1] + 20), 0x346DA3u);
    EXPECT_EQ(rig.Rgb(scene.bar[0] + 2, scene.bar[1] + 3), 0x733817u);
    EXPECT_EQ(rig.Rgb(scene.bar[0] + 2, scene.bar[1] + 50 - 18 + 3), 0x57DEFFu);
    EXPECT_EQ(rig.Rgb(scene.bar[0] + 2, scene.bar[1] + 50 - 19), 0x733817u);
    // Digits: ink of the black sheet in the number rows.
    int ink = 0;
    for (int y = scene.digitsTop; y < scene.digitsTop + 40; ++y)
        for (int x = 0; x < 240; ++x)
            ink += rig.Rgb(x, y) == 0x101010u;
    EXPECT_GT(ink, 40);
    // Winter in month 0: the season icon's fill between its label rows.
    EXPECT_EQ(rig.Rgb(12, 11), 0xC9E4FFu);
}

}  // namespace
}  // namespace sweetshop::test
