// Cameras: render order, targets, the orthographic mapping, delayed destruction, blur.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/soft/FreeTypeText.h"
#include "host/soft/SoftCameras.h"

namespace host::soft {
namespace {

// Time stands still unless a test sets t or something sleeps, so deadlines can be hit exactly.
class StepClock : public Clock {
  public:
    int64_t NowMillis() const override { return int64_t(t * 1000); }
    double SecondsSinceStart() const override { return t; }
    void SleepMillis(int64_t ms) override { t += double(ms) / 1000; }
    double t = 0;
};

class CameraList : public ::testing::Test {
  protected:
    // The orthographic size is half the view's height: 8 gives 16 units, and the 32 by 16 screen
    // makes that 32 across. Centred on (16, 8), the view spans 0 to 32 and 0 to 16, one unit per
    // pixel with y up.
    CameraList() : gfx(32, 16, text), cams(gfx, clock) {
        Camera& main = cams.Main();
        main.SetOrthographicSize(8);
        main.SetPosition({16, 8, -10});
    }
    // Draws into the current target with the current matrices, so tests call it from a post-render
    // callback, once the camera has set both. Texture v grows upwards with y.
    void Quad(float x0, float y0, float x1, float y1, Color c, const Texture* tex = nullptr) {
        Material m;
        m.mainTexture = tex;
        const Vertex v[4] = {
            {x0, y0, 0, 0, 0, c}, {x1, y0, 0, 1, 0, c}, {x1, y1, 0, 1, 1, c}, {x0, y1, 0, 0, 1, c}};
        gfx.DrawPrimitives(PrimitiveType::Quads, v, m);
    }
    // The order of these members matters: the renderer is built on the text, and the cameras on
    // the renderer and the clock.
    FreeTypeText text;
    SoftRenderer gfx;
    StepClock clock;
    SoftCameras cams;
};

TEST_F(CameraList, OffscreenCamerasRenderFirstAndFeedTheScreen) {
    std::vector<std::string> order;
    auto rt = gfx.CreateRenderTexture(8, 8, 24, TextureFormat::ARGB32);
    // The 8 by 8 target is later drawn over 8 by 8 screen pixels, so point sampling gives exact
    // colours to compare.
    rt->SetFilter(FilterMode::Point);
    Camera& off = cams.Create();
    off.SetTarget(rt);
    // Lower depths render first, so the target is filled before the main camera samples it.
    off.SetDepth(-5);
    off.SetOrthographicSize(4);
    off.SetPosition({4, 4, -10});
    off.SetClear(CameraClear::SolidColor, {0, 0, 1, 1});
    off.SetPostRender([&](Camera& c) {
        order.push_back("offscreen");
        EXPECT_EQ(gfx.RenderTarget(), rt.get());
        EXPECT_EQ(c.PixelWidth(), 8);
        Quad(0, 4, 8, 8, {1, 0, 0, 1});  // the target's top half
    });
    cams.Main().SetClear(CameraClear::SolidColor, {0, 0, 0, 1});
    cams.Main().SetPostRender([&](Camera&) {
        order.push_back("main");
        EXPECT_EQ(gfx.RenderTarget(), nullptr);
        Quad(2, 2, 10, 10, {1, 1, 1, 1}, rt.get());  // world units are screen pixels
    });
    cams.RenderAll();
    EXPECT_EQ(order, (std::vector<std::string>{"offscreen", "main"}));
    EXPECT_EQ(cams.Count(), 2);
    const auto px = [&](int x, int y) { return gfx.Screen().GetPixel(x, y); };
    // The quad starts at (2, 2), so screen row 8 shows target row 6, in the red half, and row 3
    // shows row 1, still the blue clear. Column 10 is the first one past the quad's right edge.
    EXPECT_EQ(px(5, 8), (Color{1, 0, 0, 1}));  // upper half of the target, upper on screen
    EXPECT_EQ(px(5, 3), (Color{0, 0, 1, 1}));
    EXPECT_EQ(px(1, 1), (Color{0, 0, 0, 1}));
    EXPECT_EQ(px(10, 5), (Color{0, 0, 0, 1}));
}

// Equal depths keep the order of creation, also after a depth changes and
// from one frame to the next.
TEST_F(CameraList, EqualDepthsRenderInCreationOrder) {
    std::string order;
    cams.Main().SetPostRender([&](Camera&) { order += 'M'; });
    const char names[] = "abcde";
    // These pointers are used after further cameras are created, so a camera has to keep its
    // address while the list grows.
    std::vector<Camera*> made;
    for (int i = 0; i < 5; ++i) {
        Camera& c = cams.Create();
        // b and d get -2 and go before the main camera; a, c and e get 0 and follow it.
        c.SetDepth(i % 2 == 0 ? 0 : -2);
        c.SetPostRender([&, i](Camera&) { order += names[i]; });
        made.push_back(&c);
    }
    cams.RenderAll();
    EXPECT_EQ(order, "bdMace");
    order.clear();
    // Now d and e share -2 while a, b and c share 0. b returns to its place between a and c
    // instead of joining the end, because creation order decides and not the time of the change.
    made[1]->SetDepth(0);
    made[4]->SetDepth(-2);
    cams.RenderAll();
    EXPECT_EQ(order, "deMabc");
    order.clear();
    cams.RenderAll();
    EXPECT_EQ(order, "deMabc");
}

TEST_F(CameraList, RenderNowRestoresTheTargetAndDisabledCamerasSkip) {
    auto rt = gfx.CreateRenderTexture(4, 4, 0, TextureFormat::ARGB32);
    Camera& off = cams.Create();
    off.SetTarget(rt);
    off.SetClear(CameraClear::SolidColor, {0, 1, 0, 1});
    int calls = 0;
    off.SetPostRender([&](Camera&) { ++calls; });
    auto other = gfx.CreateRenderTexture(4, 4, 0, TextureFormat::ARGB32);
    // A target other than the camera's own is bound first, so that a missing restore would show.
    gfx.SetRenderTarget(other.get());
    off.RenderNow();
    EXPECT_EQ(gfx.RenderTarget(), other.get());
    EXPECT_EQ(rt->GetPixel(1, 1), (Color{0, 1, 0, 1}));
    off.SetEnabled(false);
    cams.RenderAll();
    // The one call comes from RenderNow; the disabled camera added none in RenderAll.
    EXPECT_EQ(calls, 1);
    // A camera without a clear keeps what was there.
    off.SetEnabled(true);
    off.SetClear(CameraClear::None, {});
    // The earlier clear left this pixel green, so red survives only if the next render does not
    // clear.
    rt->SetPixel(0, 0, {1, 0, 0, 1});
    off.RenderNow();
    EXPECT_EQ(rt->GetPixel(0, 0), (Color{1, 0, 0, 1}));
}

TEST_F(CameraList, DelayedDestructionWaitsForTheClock) {
    Camera& c = cams.Create();
    int destroyed = 0;
    c.SetOnDestroy([&] { ++destroyed; });
    // Requested at time 0, so it falls due at 5: the camera is still counted at 4.9 and gone at
    // exactly 5.0. The reference c must not be used after that.
    cams.DestroyAfter(c, 5);
    cams.RenderAll();
    clock.t = 4.9;
    cams.RenderAll();
    EXPECT_EQ(cams.Count(), 2);
    clock.t = 5.0;
    cams.RenderAll();
    EXPECT_EQ(cams.Count(), 1);
    EXPECT_EQ(destroyed, 1);
    cams.Destroy(cams.Main());  // the main camera stays
    EXPECT_EQ(cams.Count(), 1);
    Camera& d = cams.Create();
    d.SetOnDestroy([&] { ++destroyed; });
    // Without a delay the callback has run by the time the call returns, with no frame rendered in
    // between.
    cams.Destroy(d);
    EXPECT_EQ(destroyed, 2);
}

TEST_F(CameraList, BlurSpreadsAndKeepsTheAverage) {
    auto rt = gfx.CreateRenderTexture(16, 16, 0, TextureFormat::ARGB32);
    Camera& off = cams.Create();
    off.SetTarget(rt);
    off.SetOrthographicSize(8);
    off.SetPosition({8, 8, -10});
    off.SetClear(CameraClear::SolidColor, {0, 0, 0, 1});
    off.SetPostRender([&](Camera&) { Quad(4, 4, 12, 12, {1, 1, 1, 1}); });
    off.RenderNow();
    // The square covers pixels 4 to 11, so column 3 is the first dark one beside it and serves as
    // the probe for spreading light.
    EXPECT_EQ(rt->GetPixel(4, 4).r, 1.0f);
    EXPECT_EQ(rt->GetPixel(3, 8).r, 0.0f);
    off.SetBlur(true, 2, 0.5f);
    // Rendering again clears and redraws the sharp square, so the blur starts from the same
    // picture as above.
    off.RenderNow();
    const float inside = rt->GetPixel(8, 8).r, edge = rt->GetPixel(3, 8).r;
    EXPECT_GT(edge, 0.05f);
    EXPECT_LT(edge, inside);
    EXPECT_GT(inside, 0.3f);
    float sum = 0;
    for (const Color& c : rt->GetPixels()) {
        sum += c.r;
    }
    // The sharp square holds 8 by 8 pixels of full red, 64 in all; the margin allows 52 to 76
    // after blurring.
    EXPECT_NEAR(sum, 64.0f, 12.0f);  // blurring moves light around, it makes little
}

}  // namespace
}  // namespace host::soft
