// The surface manager's geometry: the measuring tool's rectangles and
// handles, the automatic safe-area switch, and the bezel-less safe area.

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/app/PluginLink.h"
#include "framework/render/Graphics.h"
#include "tests/framework/input/TouchRig.h"

namespace {

using namespace touchtest;
using SM = SurfaceManagerBase;
using Rect4 = std::array<int32_t, 4>;

// The two corners are kept in the order given, neither sorted nor rounded, so a case can start
// from either end of the diagonal.
SM::PaintRect Pts(float x0, float y0, float x1, float y1) {
    return {{{x0, y0}, {x1, y1}}};
}

TEST(MeasuringTool, RectanglesAndHandlesOfPointPairs) {
    struct Case {
        SM::PaintRect points;
        Rect4 rect;
    };
    // The third row shows the rounding: 9.95 counts as 10 and 4.95 as 5, but 20.89 is more than
    // 0.1 short of 21 and drops to 20, so the width is 20 - 10 = 10 and the height 7 - 5 = 2.
    const Case cases[] = {
        {Pts(10, 10, 30, 30), {10, 10, 20, 20}},
        {Pts(30, 30, 10, 10), {10, 10, 20, 20}},         // either corner first
        {Pts(9.95f, 4.95f, 20.89f, 7), {10, 5, 10, 2}},  // within 0.1 of a unit counts as it
        {Pts(5, 5, 5, 5), {5, 5, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SM::GetPaintRect(c.points), c.rect);
    // Handles run from the top left through top right and bottom right to bottom left. The left
    // and top ones sit one unit outside the rectangle (10 - 1 = 9), the right and bottom ones on
    // its far edge (30). The tests below use these indices.
    const auto h = SM::GetPaintHandlePoint(Pts(10, 10, 30, 30));
    const float want[4][2] = {{9, 9}, {30, 9}, {30, 30}, {9, 30}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(h[k].x, want[k][0]) << k;
        EXPECT_EQ(h[k].y, want[k][1]) << k;
    }
}

TEST(MeasuringTool, NearestHandleWithinSixUnitsLaterWinsTies) {
    ProbeManager m;
    // Rectangle 0 has handles at (9,9), (30,9), (30,30) and (9,30), and rectangle 1 has its first
    // at (29,29). The point (29.5, 29.5) is half a unit from both (30,30) and (29,29) on each
    // axis, so it is a tie and the later rectangle takes it.
    m.PaintRects() = {Pts(10, 10, 30, 30), Pts(30, 30, 50, 50)};
    struct Case {
        float x, y;
        bool found;
        int32_t rect, handle;
    };
    const Case cases[] = {
        {9, 9, true, 0, 0},         {31, 10, true, 0, 1},
        {13, 31, true, 0, 3},       {9, 16, false, -1, -1},  // 7 units away
        {29.5f, 29.5f, true, 1, 0},  // 0's handle 2 and 1's handle 0 both near: the closer
        {30, 30, true, 0, 2},
    };
    for (const Case& c : cases) {
        // Both start at 0, a valid index, so the row that misses proves that a failed search
        // writes -1 to them.
        int32_t r = 0, h = 0;
        EXPECT_EQ(m.GetSelectPaintPoint(c.x, c.y, r, h), c.found) << c.x << "," << c.y;
        EXPECT_EQ(r, c.rect) << c.x << "," << c.y;
        EXPECT_EQ(h, c.handle) << c.x << "," << c.y;
    }
}

TEST(MeasuringTool, DraggingTheBottomLeftHandle) {
    ProbeManager m;
    m.PaintRects() = {Pts(10, 10, 30, 30)};
    // The first flag is set only on the step that begins a press, the third on the press and on
    // each drag step after it.
    m.MeasureStep(true, false, true, 9, 30, 9, 30);  // onto handle 3
    EXPECT_EQ(m.CurrentPaintRect(), 0);
    // The handle's corner follows the pointer while the opposite corner (30, 10) stays: the left
    // edge goes from 10 to 5 and the bottom from 30 to 40, giving 25 by 30.
    m.MeasureStep(false, false, true, 5, 40, 5, 40);
    EXPECT_EQ(SM::GetPaintRect(m.PaintRects()[0]), (Rect4{5, 10, 25, 30}));
    // Away from every handle a press starts a rectangle; the right button removes it.
    m.MeasureStep(false, false, false, 0, 0, 0, 0);
    m.MeasureStep(true, false, true, 100, 100, 100, 100);
    ASSERT_EQ(m.PaintRects().size(), 2u);
    // Dragging above the starting point makes y 90 the top, with the start at y 100 as the bottom,
    // so the height is 10.
    m.MeasureStep(false, false, true, 120, 90, 120, 90);
    EXPECT_EQ(SM::GetPaintRect(m.PaintRects()[1]), (Rect4{100, 90, 20, 10}));
    m.MeasureStep(false, true, false, 0, 0, 0, 0);
    EXPECT_EQ(m.PaintRects().size(), 1u);
    EXPECT_EQ(m.CurrentPaintRect(), -1);
}

TEST(SafeArea, TheBottomSwitchInPortraitAndLandscape) {
    struct Case {
        int32_t type;
        bool portrait, landscape;
    };
    // The last row uses a number outside the four named values, which counts as on in both
    // orientations.
    const Case cases[] = {{SM::SAFEAREA_B_NONE, false, false},
                          {SM::SAFEAREA_B_PORTRAIT, true, false},
                          {SM::SAFEAREA_B_LANDSCAPE, false, true},
                          {SM::SAFEAREA_B_ALL, true, true},
                          {7, true, true}};
    for (const bool wide : {false, true}) {
        // Orientation comes from the screen size alone. A Rig also resets Config when built and
        // when destroyed, so no switch value carries over to the next round.
        Rig rig(host::Platform::Android, wide ? 300 : 240, wide ? 240 : 300);
        for (const Case& c : cases) {
            Config::SAFEAREA_TYPE_BOTTOM = c.type;
            EXPECT_EQ(SM::IsDrawAutoSafeArea(), wide ? c.landscape : c.portrait)
                << c.type << (wide ? " landscape" : " portrait");
        }
    }
}

// Stands in for the device's plugin. The expectations below take the safe area's entries 0, 2 and
// 3 as the left, right and bottom insets, and the housing value picks the side that gets one: 1
// the left, 3 the right.
class Bezelless : public PluginLink {
  public:
    bool IsBezelless() override { return true; }
    int32_t GetSensorHousing() override { return housing; }
    std::array<int32_t, 4> GetSafeArea(bool) override { return {44, 0, 20, 21}; }
    int32_t housing = 1;
};

TEST(SafeArea, BezellessInsetsReachOnlyASurfaceAtTheBottom) {
    for (const bool wide : {false, true}) {
        Rig rig(host::Platform::Android, wide ? 300 : 240, wide ? 240 : 300);
        Bezelless phone;
        // The hook hands out the local object by reference, so a later change to its housing shows
        // at the next query without setting the hook again.
        AppHooks::Get().plugin = [&]() -> PluginLink& { return phone; };
        ProbeSurface& s = rig.AddSurface();
        s.SetScaleRatio(150);
        s.SetSize(wide ? 300 : 240, wide ? 240 : 300);
        // At scale 150 the left inset is (44 - 14) * 300 / 150 = 60 local units. The bottom one,
        // 21 * 300 / 150 = 42, applies in landscape only.
        auto p = s.GetBezellessSafeArea();
        EXPECT_EQ(p.Left, (44 - 14) * 300 / 150);
        EXPECT_EQ(p.Right, 0);
        EXPECT_EQ(p.Top, 0);
        EXPECT_EQ(p.Bottom, wide ? 21 * 300 / 150 : 0);
        phone.housing = 3;
        EXPECT_EQ(s.GetBezellessSafeArea().Right, (20 - 14) * 300 / 150);
        s.SetSize(100, 100);  // no longer down to the bottom
        EXPECT_FALSE(s.IsBezelless());
        EXPECT_EQ(s.GetBezellessSafeArea().Right, 0);
        EXPECT_EQ(s.GetSensorHousing(), 0);
    }
}

TEST(SurfaceGeometry, LocalUnitsTruncateTowardZeroUnderScaleAndOffset) {
    Rig rig;
    ProbeSurface& s = rig.AddSurface();
    s.SetLocation(10, 20);
    s.SetScaleRatio(200);
    // (15 - 10) * 100 / 200 is 2.5, cut to 2. Rounding down instead of toward zero would turn the
    // -0.5 of the next check into -1.
    EXPECT_EQ(s.ScreenTouchToLocal(15, 25), (std::array<int32_t, 2>{2, 2}));
    EXPECT_EQ(s.ScreenTouchToLocal(9, 19), (std::array<int32_t, 2>{0, 0}));  // -0.5 -> 0
    EXPECT_EQ(s.LocalTouchToScreen(3, 4), (std::array<int32_t, 2>{16, 28}));
    s.SetSize(240, 300);
    EXPECT_EQ(s.GetGameWidth(), 120);
    EXPECT_EQ(s.GetGameHeight(), 150);
}

}  // namespace

namespace {

// Window mode shrinks content laid out for a larger view, never enlarges it,
// and the surface offers more local units while it is shrunk.
TEST(SurfaceGeometry, WindowModeShrinksToFitAndOnDrawResetsIt) {
    touchtest::Rig rig;
    // Takes its readings inside Draw, because OnDraw has put the window state back by the time it
    // returns.
    class Windowed : public touchtest::ProbeSurface {
      public:
        void Draw(Graphics* g) override {
            // The height already fits, so the width decides: 240 / 480 gives a scale of 50, at
            // which the surface is 480 local units wide.
            BeginWindow(g, 480, 300);  // twice as wide as the surface's 240 units
            scaleInside = g->GetScale();
            widthInside = GetGameWidth();
            windowed = IsWindowMode();
            if (fail)
                throw std::runtime_error("draw failed");
        }
        float scaleInside = 0;
        int32_t widthInside = 0;
        bool windowed = false, fail = false;
    } s;
    s.SetSize(240, 300);
    Graphics g;
    s.OnDraw(&g);
    EXPECT_FLOAT_EQ(s.scaleInside, 50);
    EXPECT_EQ(s.widthInside, 480);
    EXPECT_TRUE(s.windowed);
    EXPECT_FALSE(s.IsWindowMode());
    EXPECT_EQ(s.GetDrawingGraphics(), nullptr);
    // Draw now throws after window mode has begun, so the reset has to happen on the way out of an
    // exception as well.
    s.fail = true;
    EXPECT_THROW(s.OnDraw(&g), std::runtime_error);
    EXPECT_FALSE(s.IsWindowMode());
    EXPECT_EQ(s.GetDrawingGraphics(), nullptr);
    Graphics h;
    s.BeginWindow(&h, 100, 100);  // smaller than the surface: left alone
    EXPECT_FALSE(s.IsWindowMode());
}

}  // namespace
