/*
 * Checks the state a Graphics keeps between draws: render and blend modes, colours, clip, origin,
 * depth, matrices and GL brackets. A test sets that state through the drawing calls and reads it
 * back through getters, a few exposed fields or the render passes built from it. The Rig is set up
 * before a Graphics is constructed, and ResetRender usually follows to give a known start. Matrix
 * tests rebuild the expected matrix with the Matrix calls and compare bytes, so the order of those
 * calls matters too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "framework/core/Exception.h"
#include "framework/render/Image.h"
#include "framework/render/MeshManager.h"
#include "tests/framework/render/RenderRig.h"

namespace {

using rendertest::Rig;
using tovel::vanta::graphics::Matrix;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::Image;
using G = Graphics;

// Setting a mode may change what is stored. Under add, ratios that sum to 256 lose one from the
// destination, so 128/128 is kept as 128/127; subtract leaves 128/128 alone. The replace flag is
// set by 255/0 under add or replace, while replace with 200/0 leaves it clear.
TEST(GraphicsState, StoredRenderModes) {
    Rig rig;
    Graphics g;
    struct Case {
        int op, src, dst, storedDst;
        bool replace;
    };
    const Case cases[] = {{G::OP_ADD, 128, 128, 127, false}, {G::OP_ADD, 100, 156, 155, false},
                          {G::OP_SUB, 128, 128, 128, false}, {G::OP_ADD, 255, 0, 0, true},
                          {G::OP_REPL, 255, 0, 0, true},     {G::OP_REPL, 200, 0, 0, false}};
    for (const Case& c : cases) {
        g.SetRenderMode(c.op, c.src, c.dst);
        EXPECT_EQ(g.GetRenderModeDstRatio(), c.storedDst) << c.op << " " << c.src << "/" << c.dst;
        EXPECT_EQ(g.renderIsReplace_, c.replace) << c.op << " " << c.src << "/" << c.dst;
    }
    g.SetRenderMode(G::OP_ADD, 100);
    EXPECT_EQ(g.GetRenderModeDstRatio(), 155);
    EXPECT_THROW(g.SetBlendMode(4, 0), core::ArgumentException);
    EXPECT_THROW(g.SetBlendMode(-1, 0), core::ArgumentException);
    EXPECT_NO_THROW(g.SetBlendMode(3, 0));
}

// A mode is split into the passes that carry it out. Ratios that sum to 255 fit one alpha blend,
// so 128/127 needs a single pass with alpha 128. 200/100 does not: one pass scales the destination
// to 100 (alpha 255 - 100 = 155) and a second adds the source at 200. Subtract with 0/255 gives no
// pass, and replace with 128/0 puts the 128 into the colour ratio.
TEST(GraphicsState, RenderPassesOfTheModes) {
    Rig rig;
    auto opaTrans = core::New<Image>(8, 8);
    opaTrans->SetAlphaType(Image::ALPHATYPE_OPATRANS);
    Graphics display;                          // immediate
    auto picture1 = core::New<Image>(8, 8);    // outlives its Graphics
    Graphics target(picture1.get(), nullptr);  // batched
    // For an OPATRANS image a batched Graphics goes through the pass list twice, with order 1 and
    // then 2; an immediate one keeps the plain list, with order -1.
    struct Pass {
        int op, src, dst, color, alpha, order;
    };
    struct Case {
        const char* what;
        Graphics* g;
        int op, src, dst;
        Image* image;
        std::vector<Pass> passes;
    };
    const Case cases[] = {
        {"add 128/127",
         &target,
         G::OP_ADD,
         128,
         128,
         nullptr,
         {{G::OP_ADD, 128, 127, 255, 128, -1}}},
        {"add 200/100",
         &target,
         G::OP_ADD,
         200,
         100,
         nullptr,
         {{G::OP_ADD, 0, 100, 255, 155, -1}, {G::OP_ADD, 200, 255, 255, 200, -1}}},
        {"sub 0/255", &target, G::OP_SUB, 0, 255, nullptr, {}},
        {"repl 128/0", &target, G::OP_REPL, 128, 0, nullptr, {{-1, 255, 255, 128, 255, -1}}},
        {"opatrans batched",
         &target,
         G::OP_ADD,
         200,
         100,
         opaTrans.get(),
         {{G::OP_ADD, 0, 100, 255, 155, 1},
          {G::OP_ADD, 200, 255, 255, 200, 1},
          {G::OP_ADD, 0, 100, 255, 155, 2},
          {G::OP_ADD, 200, 255, 255, 200, 2}}},
        {"opatrans immediate",
         &display,
         G::OP_ADD,
         200,
         100,
         opaTrans.get(),
         {{G::OP_ADD, 0, 100, 255, 155, -1}, {G::OP_ADD, 200, 255, 255, 200, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.g->ResetRender();
        c.g->SetRenderMode(c.op, c.src, c.dst);
        const G::PassList list = c.g->GetRenderPass(c.image);
        // Must stop here on a mismatch, because the loop below indexes c.passes up to list.count.
        ASSERT_EQ(list.count, int(c.passes.size()));
        for (int i = 0; i < list.count; ++i) {
            const G::RenderPass& p = list.passes[i];
            const Pass& e = c.passes[size_t(i)];
            EXPECT_EQ(p.RenderOperator, e.op);
            EXPECT_EQ(p.RenderSrcRatio, e.src);
            EXPECT_EQ(p.RenderDstRatio, e.dst);
            EXPECT_EQ(p.colorRatio_, e.color);
            EXPECT_EQ(p.alphaRatio_, e.alpha);
            EXPECT_EQ(p.opaqueTransOrder_, e.order);
        }
    }
}

// A shape's own colour is mixed with the blend colour by the blend colour's alpha. Red at 128 /
// 255 = 0.502 turns pure blue into 0.502 red and 1 - 0.502 = 0.498 blue.
TEST(GraphicsState, ShapeColoursOfTheBlendModes) {
    Rig rig;
    auto picture2 = core::New<Image>(8, 8);  // outlives its Graphics
    Graphics g(picture2.get(), nullptr);
    g.ResetRender();
    g.SetBlendMode(G::BLEND_COLOR, G::GetColorOfRGB(255, 0, 0, 128));
    const host::Color blue{0, 0, 1, 1};
    G::RenderPass& p = g.GetRenderPass(blue).passes[0];
    const host::Color c = p.BeginShape()[0];
    p.End();
    EXPECT_NEAR(c.r, 0.502f, 1e-3f);
    EXPECT_EQ(c.g, 0);
    EXPECT_NEAR(c.b, 0.498f, 1e-3f);
    G::RenderPass& image = g.GetRenderPass(nullptr, blue).passes[0];
    EXPECT_EQ(image.Begin()[0], blue);  // images keep their colours: the shader tints them
    image.End();

    // A destination pass drops the colour blend for its duration.
    g.SetRenderMode(G::OP_ADD, 200, 100);
    // 200/100 needs two passes, and the first one scales the destination. BeginShape switches the
    // blend off for it, so End has to follow or later shapes would lose their tint.
    G::RenderPass& dest = g.GetRenderPass().passes[0];
    dest.BeginShape();
    EXPECT_EQ(g.GetBlendMode(), G::BLEND_NONE);
    dest.End();
    EXPECT_EQ(g.GetBlendMode(), G::BLEND_COLOR);
    EXPECT_EQ(g.GetRenderModeSrcRatio(), 200);
}

// Integer channels are clamped: 300 becomes FF, -5 becomes 00, and an alpha left out is FF. Float
// channels are clamped and then truncated, so 0.5 * 255 = 127.5 gives 7F, not 80. ColorToRgb
// ignores the alpha it is given.
TEST(GraphicsState, ColoursAndAnchors) {
    EXPECT_EQ(uint32_t(G::GetColorOfRGB(300, -5, 128)), 0xFFFF0080u);
    EXPECT_EQ(uint32_t(G::GetColorOfRGB(0, 0, 0, 300)), 0xFF000000u);
    EXPECT_EQ(uint32_t(G::ColorToRgb({1, 0.5f, 0, 0})), 0xFFFF7F00u);
    EXPECT_EQ(G::ColorToArgb({1.2f, 0.5f, -1, 0.5f}), G::GetColorOfRGB(255, 127, 0, 127));
    const G::ARGB e = G::GetColorElements(G::GetColorOfRGB(1, 2, 3, 200));
    EXPECT_EQ(e.A, 200);
    EXPECT_EQ(e.B, 3);
    Rig rig;
    Graphics g;
    g.SetColor(G::GetColorOfRGB(255, 0, 0, 128));
    EXPECT_NEAR(g.GuiStyle().textColor.a, 0.502f, 1e-3f);

    // The anchor names the point of the 11 x 7 box that lands on (100, 50). Halves are whole
    // numbers: centred x is 100 - 5 = 95, bottom y is 50 - 7 = 43.
    const int32_t* p = G::GetAnchorPosition(100, 50, 11, 7, G::ANCHOR_CENTER | G::ANCHOR_BOTTOM);
    EXPECT_EQ(p[0], 95);
    EXPECT_EQ(p[1], 43);
    // With both horizontal flags set CENTER wins over RIGHT, and with no vertical flag y stays as
    // given.
    p = G::GetAnchorPosition(100, 50, 11, 7, G::ANCHOR_CENTER | G::ANCHOR_RIGHT);
    EXPECT_EQ(p[0], 95);
    EXPECT_EQ(p[1], 50);
    const float* f = G::GetAnchorPositionF(100, 50, 11, 7, G::ANCHOR_RIGHT | G::ANCHOR_MIDDLE);
    EXPECT_EQ(f[0], 89);
    EXPECT_EQ(f[1], 47);
}

TEST(GraphicsState, ClipRegionTruncation) {
    Rig rig;
    Graphics g;
    struct Case {
        float x, w;
        int left, right;
    };
    for (const Case& c : {Case{10.995f, 5, 11, 16}, Case{10.98f, 5, 10, 15}}) {
        g._setClip(c.x, 0, c.w, 5);
        EXPECT_EQ(g.clipRegion_.left, c.left) << c.x;
        EXPECT_EQ(g.clipRegion_.right, c.right) << c.x;
    }
    g.ResetRender();
    g.ClipRect(300, 0, 10, 10);  // wholly outside: empty, not negative
    EXPECT_EQ(g.GetClip()[2], 0);
    g.ResetRender();
    g.SetOrigin(-0.5f, 0);
    EXPECT_EQ(g.GetOriginX(), 0);
}

// Mesh depth counts down from 750000 by 100 for a unit of depth, so 1.5 gives 750000 - 150 =
// 749850. The scaled value loses its fraction first: -0.004 scales to -0.4 and counts as 0.
TEST(GraphicsState, DepthOfFollowingQuads) {
    Rig rig;
    auto picture3 = core::New<Image>(8, 8);  // outlives its Graphics
    Graphics g(picture3.get(), nullptr);
    g.ResetRender();
    auto* mm = g.GetMeshManager();
    const std::pair<float, float> cases[] = {{1.5f, 749850}, {-0.004f, 750000}, {0, 750000}};
    for (auto [d, expected] : cases) {
        g.SetDepth(d);
        EXPECT_EQ(mm->CurrentDepth, expected) << d;
    }
    g.PushDepthOffset(1);
    EXPECT_EQ(mm->CurrentDepth, 749900);
    g.PopDepthOffset();
    EXPECT_EQ(g.GetDepthOffset(), 0);
    EXPECT_EQ(mm->CurrentDepth, 749900);  // the mesh depth stays until the next SetDepth

    // The camera z is minus the number of whole 15000s in the depth, truncated towards zero, so
    // 14999 and -14999 both give 0.
    for (auto [depth, z] : {std::pair{14999, 0.0f}, {15000, -1.0f}, {-15000, 1.0f}, {-14999, 0.0f}})
        EXPECT_EQ(G::CameraDepthZ(depth), z) << depth;
}

// EndState brings clip, font, origin and matrix back to where BeginState found them, without a pop
// for each push. A depth offset pushed in between has to be popped by the caller.
TEST(GraphicsState, EndStateRestoresTheBracketedStacks) {
    Rig rig;
    Graphics g;
    g.ResetRender();
    g.BeginState();
    g.PushClip(10, 10, 20, 20);
    g.PushFont(24);
    g.PushOrigin(5, 5, false);
    g.PushDepthOffset(2);
    g.PushMatrix(&Matrix::TranslateTemporary(3, 3));
    EXPECT_EQ(g.CurrentFont().GetSize(), 24);
    g.EndState();
    EXPECT_EQ(g.GetClip()[2], 240);
    EXPECT_EQ(g.CurrentFont().GetSize(), tovel::vanta::ui::Font::SIZE_SMALL);
    EXPECT_EQ(g.GetOriginFX(), 0);
    EXPECT_EQ(g.LocalMatrixIndex(), -1);
    EXPECT_EQ(g.GetDepthOffset(), 2);  // not part of a state
    // Pops below the bottom clamp.
    g.PushMatrix(nullptr);
    g.PopMatrix();
    g.PopMatrix();
    g.PopMatrix();
    EXPECT_EQ(g.LocalMatrixIndex(), -1);
}

// BeginRenderMatrix takes the draw position by reference, moves it into the matrix and hands x
// back as 0, so a local scale works about that point. EndRenderMatrix has to follow to put the
// plain matrix back.
TEST(GraphicsState, LocalMatricesActAboutTheDrawPosition) {
    Rig rig;
    Graphics g;
    g.ResetRender();
    float x = 0, y = 0;
    g.PushMatrix(&Matrix::ScaleTemporary(2, 2));
    const Matrix world = g.GetMatrix();
    EXPECT_TRUE(g.BeginRenderMatrix(x, y));  // at (0, 0) the world matrix stays
    g.EndRenderMatrix();
    x = 5;
    y = 5;
    EXPECT_TRUE(g.BeginRenderMatrix(x, y));
    EXPECT_EQ(x, 0);
    float p[2];
    g.GetTransPoint(1, 0, p);
    EXPECT_EQ(p[0], 7);  // scaled about (5, 5), then placed there
    EXPECT_EQ(p[1], 5);
    g.EndRenderMatrix();
    g.GetTransPoint(1, 0, p);
    EXPECT_EQ(p[0], 2);
    g.PopMatrix();

    g.BeginLocalCoordination(10, 20);
    g.GetTransPoint(1, 1, p);
    EXPECT_EQ(p[0], 11);
    EXPECT_EQ(p[1], 21);
    g.EndLocalCoordination();
    EXPECT_FALSE(g.CheckLocalMatrix());
    g.EndLocalCoordination();  // none open: nothing
}

// The world matrix is the translation of the render rectangle, the scale and
// the origin's translation, as the matrix calls make it, bit for bit (signed
// zeros and infinities included); a NaN is refused as the calls refuse it.
TEST(GraphicsState, WorldMatrixAsTheMatrixCallsMakeIt) {
    Rig rig;
    struct Case {
        float scale;
        int32_t rx, ry;
        float ox, oy;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {{100, 0, 0, 0, 0},       {100, 3, -7, 12.5f, -0.25f},
                          {150, 10, 20, -3, 4},    {-50, 0, 4, 0, -0.0f},
                          {0.1f, -1, 0, 1e30f, 3}, {inf, 2, 2, 0, 1},
                          {-inf, 0, 0, -2, 0},     {0, 5, 5, 7, -7}};
    for (const Case& c : cases) {
        Graphics g;
        g.ResetRender();
        g.Scale(c.scale);
        g.SetRenderRect(c.rx, c.ry, 50, 50);
        g.SetOrigin(c.ox, c.oy);
        // The rectangle's corner is scaled, nudged by 0.01 and truncated. At 150 a corner of 10
        // gives 15.01 and then 15; at 100 a corner of -7 gives -6.99 and then -6.
        const int32_t tx = int32_t(c.scale * float(c.rx) / 100 + 0.01f);
        const int32_t ty = int32_t(c.scale * float(c.ry) / 100 + 0.01f);
        Matrix want;
        want.PreTranslate(float(tx), float(ty));
        want.PreScale(c.scale / 100, c.scale / 100, 0, 0);
        want.PreTranslate(c.ox, c.oy);
        const Matrix got = g.GetMatrix();
        // Bytes are compared because == would accept -0 for 0 and would never match a NaN, which
        // arithmetic on infinities can produce.
        EXPECT_EQ(std::memcmp(got.mtx_, want.mtx_, sizeof want.mtx_), 0)
            << c.scale << " " << c.rx << "," << c.ry << " " << c.ox << "," << c.oy;
        EXPECT_EQ(std::memcmp(g.GetScreenMatrix().mtx_, want.mtx_, sizeof want.mtx_), 0)
            << "screen " << c.scale << " " << c.ox << "," << c.oy;
    }
    Graphics g;
    g.ResetRender();
    g.SetOrigin(4, 5);
    EXPECT_THROW(g.SetOrigin(std::nanf(""), 1), core::ArgumentException);
    // After the refused call the matrix holds the scale of 1 and no origin: the earlier (4, 5) is
    // gone and no NaN has got in.
    Matrix want;
    want.PreScale(1, 1, 0, 0);
    const Matrix got = g.GetMatrix();
    EXPECT_EQ(std::memcmp(got.mtx_, want.mtx_, sizeof want.mtx_), 0);
}

// Setting the origin a Graphics already has works the matrices out again
// after any call that wrote them another way: each step leaves the origin,
// scale and rectangle as they were (or as a reset makes them).
TEST(GraphicsState, SameOriginAgainAfterTheMatricesWereWrittenOtherwise) {
    Rig rig;
    struct Case {
        const char* name;
        void (*step)(Graphics&);
    };
    const Case cases[] = {
        {"SetMatrix", [](Graphics& g) { g.SetMatrix(&Matrix::TranslateTemporary(9, -4)); }},
        {"render matrix left open",
         [](Graphics& g) {
             float x = 3, y = 2;
             g.BeginRenderMatrix(x, y);
         }},
        {"Screen", [](Graphics& g) { g.Screen(40, 30); }},
        {"local level dropped by a reset",
         [](Graphics& g) {
             g.PushMatrix(&Matrix::ScaleTemporary(2, 3));
             g.ResetRender();
         }},
    };
    for (const Case& c : cases) {
        Graphics g;
        g.ResetRender();
        c.step(g);
        // The origin is already (0, 0) here. A shortcut that compared the origin alone would
        // return at once and leave the matrices the step wrote in place.
        g.SetOrigin(0, 0);
        // Screen may move the rectangle, so its corner is read back instead of being taken as (0,
        // 0).
        const float* rect = g.GetRenderRect();  // the clip, here the render rectangle
        Matrix want;
        want.PreTranslate(float(int32_t(rect[0])), float(int32_t(rect[1])));
        want.PreScale(1, 1, 0, 0);
        want.PreTranslate(0, 0);
        EXPECT_EQ(std::memcmp(g.GetMatrix().mtx_, want.mtx_, sizeof want.mtx_), 0) << c.name;
        EXPECT_EQ(std::memcmp(g.GetScreenMatrix().mtx_, want.mtx_, sizeof want.mtx_), 0) << c.name;
    }
}

// The mesh corners are the screen matrix's points, turned to mesh y, bit for
// bit, under a matrix that mixes the axes.
TEST(GraphicsState, MeshCornersAreTheMappedPoints) {
    Rig rig;
    Graphics g;
    g.ResetRender();
    // A rotation together with an unequal scale makes both mapped coordinates depend on x and y,
    // so a swapped or dropped matrix term shows.
    g.PushMatrix(&Matrix::RotateTemporary(33, 4, 7));
    g.PushMatrix(&Matrix::ScaleTemporary(1.3f, 0.7f, 2, 3));
    const Matrix& m = g.GetScreenMatrix();
    const float H = g.MeshHeight();
    for (const bool transform : {true, false}) {
        host::Vec3 out[4];
        const float x = 3.1f, y = -2.7f, w = 17.3f, h = 9.9f;
        g.GetTransRectGL(x, y, w, h, out, transform);
        const float px[4] = {x, x + w, x + w, x}, py[4] = {y, y, y + h, y + h};
        for (int k = 0; k < 4; ++k) {
            float ex = px[k], ey = py[k];
            if (transform)
                m.MapPoints(ex, ey);
            EXPECT_EQ(out[k].x, ex) << k << transform;
            EXPECT_EQ(out[k].y, H - ey) << k << transform;
            EXPECT_EQ(out[k].z, 0);
        }
    }
    g.PopMatrix();
    g.PopMatrix();
}

// Brackets nest and are counted. A forced end closes the three open ones at once, yet two clip
// entries stay, and further ends with none open must not take them away; ResetRender clears them.
TEST(GraphicsState, ForcedEndInNestedBracketsKeepsOuterClipEntries) {
    Rig rig;
    Graphics g;
    g.ResetRender();
    g.BeginGLRender(true);
    g.BeginGLRender(false);
    g.BeginGLRender(true);
    EXPECT_EQ(g.GLRenderCount(), 3);
    g.EndGLRender(true);
    EXPECT_EQ(g.GLRenderCount(), 0);
    EXPECT_FALSE(g.IsGLRender());
    EXPECT_EQ(g.ClipEnableCount(), 2);
    g.EndGLRender(false);
    g.EndGLRender(false);
    EXPECT_EQ(g.ClipEnableCount(), 2);
    g.ResetRender();
    EXPECT_EQ(g.ClipEnableCount(), 0);

    auto picture4 = core::New<Image>(8, 8);  // outlives its Graphics
    Graphics image(picture4.get(), nullptr);
    image.ResetRender();
    image.BeginGLRender(true);
    EXPECT_EQ(image.ClipEnableCount(), 0);
    EXPECT_FALSE(image.IsClipEnable());

    // Selecting slot 3 grows the list to four slots, 0 to 3, but makes no manager for slot 1, so a
    // lookup by index can give null.
    g.SetCurrentMeshManager(3);
    EXPECT_EQ(g.MeshManagerSlots(), 4);
    EXPECT_EQ(g.GetMeshManager(1), nullptr);
    EXPECT_NE(g.GetMeshManager(3), nullptr);
}

}  // namespace
