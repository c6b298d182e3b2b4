// Shapes drawn on the headless host, each case batched and immediate.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "framework/core/FastMath.h"
#include "framework/render/Image.h"
#include "framework/render/MeshManager.h"
#include "host/soft/Raster.h"
#include "tests/framework/render/RenderRig.h"

namespace {

using rendertest::Rig;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using G = Graphics;

constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF;

// One painting of the screen through Canvas, the drawing inside a GL bracket
// when batched.
void Paint(Rig& rig, bool batched, const std::function<void(Graphics&)>& draw,
           uint32_t background = 0) {
    rig.ClearScreen(background);
    Canvas* canvas = Canvas::GetInstance();
    Graphics* g = canvas->BeginPaint();
    // A failed ASSERT leaves only this helper, so the calling test still goes on to its probes.
    ASSERT_NE(g, nullptr);
    if (batched)
        g->BeginGLRender(true);
    draw(*g);
    if (batched)
        g->EndGLRender(false);
    canvas->EndPaint();
}

// Compares the three low bytes one at a time and ignores the top one. The tolerance absorbs
// rounding in blended colours; unblended ones are compared exactly elsewhere.
bool Near(uint32_t a, uint32_t b, int tolerance = 2) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > tolerance)
            return false;
    return true;
}

// Runs each test once immediate and once batched against the same expectations, so the two drawing
// paths cannot drift apart unnoticed.
class Both : public ::testing::TestWithParam<bool> {
  protected:
    Rig rig;
};

TEST_P(Both, RectangleOutlines) {
    Paint(rig, GetParam(), [](Graphics& g) {
        g.SetColor(G::WHITE);
        // DrawRect2 keeps the outline within the given size, so 10 units cover 0 .. 9; DrawRect
        // reaches one pixel further on the right and at the bottom.
        g.DrawRect2(0, 0, 10, 10);
        g.DrawRect(20, 0, 10, 10);
    });
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(rig.Rgb(i, 0), kWhite) << i;
        EXPECT_EQ(rig.Rgb(i, 9), kWhite) << i;
        EXPECT_EQ(rig.Rgb(0, i), kWhite) << i;
        EXPECT_EQ(rig.Rgb(9, i), kWhite) << i;
    }
    EXPECT_EQ(rig.Rgb(10, 0), 0u);
    EXPECT_EQ(rig.Rgb(0, 10), 0u);
    // A black centre proves that only the outline was drawn, not a filled rectangle.
    EXPECT_EQ(rig.Rgb(5, 5), 0u);
    EXPECT_EQ(rig.Rgb(30, 10), kWhite);  // DrawRect covers 0 .. 10
    EXPECT_EQ(rig.Rgb(31, 10), 0u);
    EXPECT_EQ(rig.Rgb(25, 5), 0u);
}

TEST_P(Both, LinesOfWidthOneAndThree) {
    Paint(rig, GetParam(), [](Graphics& g) {
        g.SetColor(G::WHITE);
        g.DrawLine(20, 5, 30, 5, 1);    // rightward: 20 .. 30
        g.DrawLine(30, 8, 20, 8, 1);    // leftward: the rectangle (30, 8, -9, 1)
        g.DrawLine(50, 20, 50, 30, 1);  // downward: 20 .. 30
        g.DrawLine(60, 30, 60, 20, 1);  // upward: (60, 30, 1, -9)
        g.DrawLine(0, 40, 10, 40, 3);   // one unit below the line, two above
    });
    for (int x = 20; x <= 30; ++x)
        EXPECT_EQ(rig.Rgb(x, 5), kWhite) << x;
    EXPECT_EQ(rig.Rgb(19, 5), 0u);
    EXPECT_EQ(rig.Rgb(31, 5), 0u);
    // A negative extent counts back from the start without including it: 30 - 9 = 21, so 21 .. 29
    // are lit and both end points stay dark. The same holds for the upward line.
    for (int x = 21; x <= 29; ++x)
        EXPECT_EQ(rig.Rgb(x, 8), kWhite) << x;
    EXPECT_EQ(rig.Rgb(20, 8), 0u);
    EXPECT_EQ(rig.Rgb(30, 8), 0u);
    for (int y = 20; y <= 30; ++y)
        EXPECT_EQ(rig.Rgb(50, y), kWhite) << y;
    for (int y = 21; y <= 29; ++y)
        EXPECT_EQ(rig.Rgb(60, y), kWhite) << y;
    EXPECT_EQ(rig.Rgb(60, 20), 0u);
    EXPECT_EQ(rig.Rgb(60, 30), 0u);
    for (int y : {38, 39, 40})
        EXPECT_EQ(rig.Rgb(5, y), kWhite) << y;
    EXPECT_EQ(rig.Rgb(5, 37), 0u);
    EXPECT_EQ(rig.Rgb(5, 41), 0u);
    EXPECT_EQ(rig.Rgb(9, 40), kWhite);
    // The wide line stops before its end point, unlike the rightward line of width one, which
    // includes it.
    EXPECT_EQ(rig.Rgb(10, 40), 0u);
}

TEST_P(Both, RectangleClipThroughTheStencil) {
    Paint(rig, GetParam(), [](Graphics& g) {
        // The opening spans 5 .. 14 across and 50 .. 59 down. The red fill overlaps it on every
        // side, so each dark probe is a pixel that the clip held back.
        g.ClipRect(5, 50, 10, 10, true);
        g.FillRect(0, 45, 30, 30, G::RED);
        g.PopClip();
        g.FillRect(100, 45, 5, 5, G::BLUE);  // the clip is back to the screen
    });
    EXPECT_EQ(rig.Rgb(5, 50), kRed);
    EXPECT_EQ(rig.Rgb(14, 59), kRed);
    EXPECT_EQ(rig.Rgb(4, 50), 0u);
    EXPECT_EQ(rig.Rgb(15, 55), 0u);
    EXPECT_EQ(rig.Rgb(10, 60), 0u);
    EXPECT_EQ(rig.Rgb(102, 47), kBlue);
}

TEST_P(Both, FigureClipOpeningAndMask) {
    Paint(rig, GetParam(), [](Graphics& g) {
        // What is drawn between Begin and End shapes the clip, and the fill after End is limited
        // by it. Here the triangle is an opening: red appears only inside it.
        g.SetFigureClipBegin(true);
        g.FillTriangle(100, 100, 120, 100, 100, 120);
        g.SetFigureClipEnd();
        g.FillRect(90, 90, 40, 40, G::RED);
        // Without this the triangle would still limit the second half, whose blue probe lies well
        // outside it.
        g.ClearFigureClip();

        g.SetFigureClipBegin(false);
        // This turns the figure round: the rectangle becomes a hole, and the fill shows everywhere
        // but there.
        g.SetFigureClipMode(false);
        g.FillRect(20, 150, 10, 10);
        g.SetFigureClipEnd();
        g.FillRect(10, 140, 30, 30, G::BLUE);
        g.ClearFigureClip();
    });
    EXPECT_EQ(rig.Rgb(102, 102), kRed);
    // The slanted edge runs along x + y = 220, and 118 + 118 = 236 lies past it, though still
    // within the red rectangle.
    EXPECT_EQ(rig.Rgb(118, 118), 0u);  // outside the triangle
    EXPECT_EQ(rig.Rgb(95, 95), 0u);
    EXPECT_EQ(rig.Rgb(12, 142), kBlue);
    EXPECT_EQ(rig.Rgb(25, 155), 0u);  // the mask's hole
}

TEST_P(Both, RenderOperatorsAndBlendModesOnShapes) {
    Paint(
        rig, GetParam(),
        [](Graphics& g) {
            // Every sum starts from the grey background 0x80. Adding 0x40 to red gives 0xC0, and
            // subtracting 0x40 from each channel gives 0x40.
            g.PushRenderMode(G::OP_ADD, 255, 255);
            g.FillRect(0, 0, 10, 10, G::GetColorOfRGB(0x40, 0, 0));
            g.PopRenderMode();
            g.PushRenderMode(G::OP_SUB, 255, 255);
            g.FillRect(10, 0, 10, 10, G::GetColorOfRGB(0x40, 0x40, 0x40));
            g.PopRenderMode();
            // The two numbers weight the source and what is already there: 255 * 128 / 255 + 128 *
            // 127 / 255 is about 191, which is 0xBF.
            g.PushRenderMode(G::OP_ADD, 128, 127);
            g.FillRect(20, 0, 10, 10, G::WHITE);
            g.PopRenderMode();
            // The blend colour's alpha sets how far the shape's own colour moves towards it: half
            // red and half blue give about 0x800080.
            g.PushBlendMode(G::BLEND_COLOR, G::GetColorOfRGB(255, 0, 0, 128));
            g.FillRect(30, 0, 10, 10, G::BLUE);
            g.PopBlendMode();
            g.PushBlendMode(G::BLEND_LIGHT, G::GetColorOfRGB(255, 255, 0, 255));
            g.FillRect(40, 0, 10, 10, G::WHITE);
            g.PopBlendMode();
            // A later quad wins over an earlier one.
            g.FillRect(60, 0, 10, 10, G::RED);
            // The two fills share 65 .. 69, so the probe at 67 tells which one lies on top.
            g.FillRect(65, 0, 10, 10, G::BLUE);
        },
        0x808080);
    EXPECT_TRUE(Near(rig.Rgb(5, 5), 0xC08080)) << std::hex << rig.Rgb(5, 5);
    EXPECT_TRUE(Near(rig.Rgb(15, 5), 0x404040)) << std::hex << rig.Rgb(15, 5);
    EXPECT_TRUE(Near(rig.Rgb(25, 5), 0xBFBFBF)) << std::hex << rig.Rgb(25, 5);
    EXPECT_TRUE(Near(rig.Rgb(35, 5), 0x800080)) << std::hex << rig.Rgb(35, 5);
    EXPECT_EQ(rig.Rgb(45, 5), 0xFFFF00u);
    EXPECT_EQ(rig.Rgb(62, 5), kRed);
    EXPECT_EQ(rig.Rgb(67, 5), kBlue);
    EXPECT_EQ(rig.Rgb(72, 5), kBlue);
}

TEST_P(Both, ArcsAndRoundRects) {
    Paint(rig, GetParam(), [](Graphics& g) {
        // Angles start at the right and grow counterclockwise. The box's centre is (20, 20), so
        // (30, 10) is in the quarter while (10, 10) and (30, 30) are in its neighbours.
        g.FillArc(0, 0, 40, 40, 0, 90, G::WHITE);  // the upper right quarter
        g.FillRoundRect(50, 0, 40, 20, 5, G::RED);
        g.SetColor(G::BLUE);
        // A ring two units wide: its left rim touches x = 100 and its centre (125, 25) stays
        // empty.
        g.DrawArc(100, 0, 50, 50, 0, 360, 2);
    });
    EXPECT_EQ(rig.Rgb(30, 10), kWhite);
    EXPECT_EQ(rig.Rgb(10, 10), 0u);
    EXPECT_EQ(rig.Rgb(30, 30), 0u);
    EXPECT_EQ(rig.Rgb(70, 10), kRed);
    EXPECT_EQ(rig.Rgb(50, 0), 0u);  // the rounded corner
    EXPECT_EQ(rig.Rgb(100, 25), kBlue);
    EXPECT_EQ(rig.Rgb(125, 25), 0u);
}

// The generator names each run after its mode, so a failure report says at once which path broke.
INSTANTIATE_TEST_SUITE_P(Modes, Both, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Batched" : "Immediate"; });

TEST(BatchedOnly, DepthLayerOneCoversLayerZero) {
    Rig rig;
    Paint(rig, true, [](Graphics& g) {
        g.FillRect(200, 200, 1, 1, G::WHITE);  // writes the clip, which restarts the recording
        // The higher layer is drawn first on purpose. In drawing order red would cover 5 .. 9, so
        // blue at x = 7 can come only from the depth.
        g.GetMeshManager()->SetDepthLayer(1);
        g.FillRect(0, 0, 10, 10, G::BLUE);
        g.GetMeshManager()->SetDepthLayer(0);
        g.FillRect(5, 0, 10, 10, G::RED);
    });
    EXPECT_EQ(rig.Rgb(2, 5), kBlue);
    EXPECT_EQ(rig.Rgb(7, 5), kBlue);
    EXPECT_EQ(rig.Rgb(12, 5), kRed);
}

TEST(BatchedOnly, QueuedTextsLieOverTheFlushedMeshes) {
    Rig rig;
    const host::Font* face = nullptr;
    int size = 0;
    Paint(rig, true, [&](Graphics& g) {
        g.SetColor(G::WHITE);
        g.DrawString(core::String(u"MMMM"), 0, 0);
        // The string is held back rather than drawn at once, which is why the rectangle drawn
        // after it ends up beneath.
        EXPECT_EQ(g.QueuedTextCount(), 1);
        // The face and size are taken while the Graphics is in use, so that the reference below is
        // rendered with the same font.
        face = g.CurrentFont().Asset();
        size = g.CurrentFont().GetHeight();
        g.FillRect(0, 0, 100, 40, G::BLUE);
    });
    // The default font is 12 px, whose stems the rasteriser anti-aliases:
    // the label must carry the engine's own coverage over the blue, not a
    // fainter copy of it.
    EXPECT_EQ(size, 12);
    const host::Image ref =
        rig.host.GetText().RenderText(face, size, host::FontStyle::Normal, "MMMM", 0xFFFFFFFF);
    // Blue has no red, so the red channel of white text over it equals the text's coverage. It can
    // therefore be counted with the same threshold as the reference's alpha.
    int refInk = 0, ink = 0;
    for (uint32_t px : ref.pixels)
        refInk += (px >> 24) >= 128;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            ink += ((rig.Rgb(x, y) >> 16) & 255) >= 128;
    // Guards against two empty pictures agreeing with each other.
    EXPECT_GT(refInk, 20);
    EXPECT_NEAR(ink, refInk, 2);
    EXPECT_EQ(rig.Rgb(90, 30), kBlue);
}

TEST(BatchedOnly, FlushCountsOneDrawPerMaterialAndLayer) {
    Rig rig;
    Paint(rig, true, [&](Graphics& g) {
        // Reset inside the painting, so that draws made while it was being opened are not counted.
        rig.host.Renderer().ResetDrawCallCount();
        for (int i = 0; i < 50; ++i)
            g.FillRect(float(i), 0, 3, 3, G::RED);
        // The half-clear colour calls for a second material. A draw for each rectangle would make
        // at least 100, far above the limit.
        for (int i = 0; i < 50; ++i)
            g.FillRect(float(i), 10, 3, 3, G::GetColorOfRGB(0, 0, 255, 128));
    });
    // The clip quads and clears, then one draw per material.
    EXPECT_LE(rig.host.Renderer().DrawCallCount(), 8);
}

// A flush tells the host only of the last draw before each depth clear that its
// depths go unread: shapes of two materials in two depth layers, the half-clear
// ones tested against the depths of opaque ones drawn before them, give the
// pixels of a host making every depth test and write.
TEST(BatchedOnly, UnreadDepthsAreOnlyThoseClearedBeforeAnyDrawReadsThem) {
    Rig rig;
    auto frame = [&] {
        Paint(rig, true, [](Graphics& g) {
            // The seed is set anew for each frame, so both frames draw the same shapes. The
            // unsigned arithmetic wraps, which is well defined.
            uint32_t s = 7;
            auto next = [&s](int n) {
                s = s * 1103515245u + 12345u;
                // The upper bits are used because the low bits of such a generator repeat after a
                // short period.
                return int((s >> 16) % uint32_t(n));
            };
            for (int layer = 0; layer < 2; ++layer) {
                g.GetMeshManager()->SetDepthLayer(layer);
                for (int i = 0; i < 120; ++i) {
                    const float x = float(next(50)), y = float(next(50));
                    if (next(2)) {
                        g.FillRect(x, y, 8, 8, G::GetColorOfRGB(next(256), 90, 200, 128));
                    } else {
                        g.SetColor(G::GetColorOfRGB(255, next(256), 40));
                        // The two calls of next may be evaluated in either order. Both frames run
                        // this same code, so the comparison holds whichever order is used.
                        g.FillTriangle(x, y, x + 10, y + float(next(6)), x + float(next(6)),
                                       y + 10);
                    }
                }
            }
        });
        const auto& px = rig.host.Renderer().Screen().surface().pixels;
        // Returns a copy, since the second frame paints over the same screen.
        return std::vector<uint32_t>(px.begin(), px.end());
    };
    // The frame with every test made comes first and serves as the reference; the switch is left
    // on true at the end.
    host::soft::AllowTestShortcuts(false);
    const auto everyTest = frame();
    host::soft::AllowTestShortcuts(true);
    EXPECT_EQ(frame(), everyTest);
}

TEST(Arcs, StepAnglesOnTheRecordedVertices) {
    std::vector<float> a;
    Graphics::ArcAngles(0, 360, 8, a);
    ASSERT_GE(a.size(), 3u);
    EXPECT_EQ(a[0], 0);
    // After the start, the angles are multiples of the step, but the first multiple is left out: 0
    // goes to 16, not 8, and 330 goes to 344, not 336. That makes 45 angles: the start and the 44
    // multiples from 16 to 360.
    EXPECT_EQ(a[1], 16);
    EXPECT_EQ(a[2], 24);
    EXPECT_EQ(a.back(), 360);
    EXPECT_EQ(a.size(), 45u);
    Graphics::ArcAngles(330, 390, 8, a);
    EXPECT_EQ(a, (std::vector<float>{330, 344, 352, 360, 368, 376, 384, 390}));
    Graphics::ArcAngles(10, 10, 8, a);
    EXPECT_EQ(a.size(), 1u);  // a zero sweep: the first vertex, no step

    Rig rig;
    auto image = core::New<tovel::vanta::ui::Image>(64, 64);
    Graphics g(image.get(), nullptr);
    g.ResetRender();
    // Recording has to be started by hand, because this Graphics is built on an image and not
    // handed out by Canvas.
    g.GetMeshManager()->BeginMesh();
    g.FillArc(0, 0, 20, 20, -30, 60);
    auto& mm = *g.GetMeshManager();
    // One material means one entry, so the first one must hold the fan.
    ASSERT_EQ(mm.SortedMeshList().size(), 1u);
    const auto& grp = mm.SortedMeshList()[0].second->layers[0]->Current();
    ASSERT_EQ(grp.vertexCount, 9);  // the centre, then the first angle and seven steps
    const host::Vec3 c = grp.verticies[0];
    std::vector<float> got;
    for (int v = 1; v < grp.vertexCount; ++v) {
        // Mesh y is up, so the angle reads directly.
        float deg = std::atan2(grp.verticies[size_t(v)].y - c.y, grp.verticies[size_t(v)].x - c.x) *
                    180 / 3.14159265f;
        // atan2 answers within -180 .. 180, so -30 becomes 330. The expected list is thus the one
        // for 330 .. 390 above, with angles from 360 on folded back.
        if (deg < 0)
            deg += 360;
        got.push_back(std::round(deg));
    }
    EXPECT_EQ(got, (std::vector<float>{330, 344, 352, 0, 8, 16, 24, 30}));
    // Eight rim points around one centre make seven triangles.
    EXPECT_EQ(grp.indexCount, 7 * 3);
}

TEST(Arcs, ZeroWidthArcIsAHairlineOnlyWhenImmediate) {
    Rig rig;
    for (bool batched : {false, true}) {
        Paint(rig, batched, [](Graphics& g) {
            g.SetColor(G::WHITE);
            g.DrawArc(10, 10, 50, 50, 0, 360, 0);
        });
        int lit = 0;
        for (int y = 0; y < 70; ++y)
            for (int x = 0; x < 70; ++x)
                lit += rig.Rgb(x, y) != 0;
        // A batched arc of no width leaves no pixel, while the immediate one still draws a line.
        // The circle is about 157 pixels round, so the bound of 50 is loose and does not depend on
        // how the line is rasterised.
        if (batched)
            EXPECT_EQ(lit, 0);
        else
            EXPECT_GT(lit, 50);
    }
}

}  // namespace
