// One headless frame of Japanese text drawn with FreeType glyphs: plain,
// outlined, in a balloon and in a GL bracket. Every text leaves ink inside
// the box its measurement gives (grown by the outline) and none outside.
// The frame is written to text_frame.png in the test's folder to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "framework/render/Canvas.h"
#include "framework/text/Balloon.h"
#include "framework/text/TextDrawing.h"
#include "framework/text/TextLayout.h"
#include "tests/framework/render/RenderRig.h"

namespace {

using core::String;
using tovel::vanta::ui::Balloon;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Font;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::TextDrawing;
using tovel::vanta::ui::TextLayout;
using G = Graphics;

struct Box {
    float l, t, r, b;
};

TEST(TextFrame, FreeTypeInkStaysInsideTheMeasuredBoxes) {
    rendertest::Rig rig;
    Font::ResetForTest();
    TextLayout::ResetForTest();
    TextDrawing::ResetForTest();
    Balloon::ResetForTest();
    TextDrawing::Install();
    const String text(u"漢字かなｶﾀｶﾅLatin");
    std::vector<Box> boxes;
    rig.ClearScreen(0);
    Graphics* g = Canvas::GetInstance()->BeginPaint();
    ASSERT_NE(g, nullptr);
    const float w = g->CurrentFont().StringWidthF(text);
    const float h = float(g->CurrentFont().GetHeight());
    ASSERT_GT(w, 60);
    g->SetColor(G::WHITE);
    g->DrawString(text, 10, 10);
    boxes.push_back({10, 10, 10 + w, 10 + h});
    g->DrawStringBold(text, 10, 50, G::RED);
    const float o = G::GetOutlineWidth();
    boxes.push_back({10 - o, 50 - o, 10 + w + o, 50 + h + o});
    Balloon balloon(text, G::WHITE);
    balloon.SetShadow(false, 0);
    balloon.Draw(*g, 120, 150);
    const auto& geo = balloon.LastGeometry();
    // The balloon is drawn about its tail point, its text at its top + 4.
    const float bx = 120 + geo.left + float(geo.textWidth - geo.bodyWidth) * -0.5f;
    const float by = 150 + geo.top + 4;
    boxes.push_back({bx, by, bx + float(geo.textWidth) + 1, by + 9});
    g->BeginGLRender(true);
    g->DrawString(text, 10, 220);
    g->EndGLRender(false);
    boxes.push_back({10, 220, 10 + w, 220 + h});
    Canvas::GetInstance()->EndPaint();
    rig.host.SaveFramePng(rig.dir.path() + "/text_frame.png");
    if (const char* out = std::getenv("SWEETSHOP_TEXT_FRAME"))
        rig.host.SaveFramePng(out);

    auto inside = [&](int x, int y, const Box& b, float grow) {
        return float(x) >= b.l - grow && float(x) < b.r + grow && float(y) >= b.t - grow &&
               float(y) < b.b + grow;
    };
    std::vector<int> ink(boxes.size(), 0);
    int stray = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 240; ++x) {
            if (rig.Rgb(x, y) == 0)
                continue;
            bool in = false;
            for (size_t i = 0; i < boxes.size(); ++i) {
                if (inside(x, y, boxes[i], 2)) {
                    ++ink[i];
                    in = true;
                }
            }
            stray += !in;
        }
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_GT(ink[i], 40) << "text " << i;
    EXPECT_EQ(stray, 0);
    TextLayout::ResetForTest();
    TextDrawing::ResetForTest();
    Font::ResetForTest();
}

}  // namespace
