// Pixel tests of the software renderer: coverage, blending, depth, stencil, alpha test,
// sampling and read-back, probed pixel by pixel.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "host/soft/FreeTypeText.h"
#include "host/soft/Raster.h"
#include "host/soft/SoftRenderer.h"

namespace host::soft {
namespace {

constexpr float kTol = 1.5f / 255.0f;

class SoftRaster : public ::testing::Test {
  protected:
    SoftRaster() : gfx(16, 16, text) { Reset(); }

    void Reset(Color bg = {0, 0, 0, 1}) {
        gfx.SetRenderTarget(nullptr);
        gfx.Clear(ClearColor | ClearDepth | ClearStencil, bg, 1.0f, 0);
        gfx.LoadPixelMatrix();
    }
    static Material Plain(RenderState s = RenderState::Opaque()) {
        Material m;
        m.state = s;
        return m;
    }
    void Quad(float x0, float y0, float x1, float y1, const Material& m, Color c = {1, 1, 1, 1},
              float z = 0, Vec2 uv0 = {0, 0}, Vec2 uv1 = {1, 1}) {
        const Vertex v[4] = {{x0, y0, z, uv0.x, uv0.y, c},
                             {x1, y0, z, uv1.x, uv0.y, c},
                             {x1, y1, z, uv1.x, uv1.y, c},
                             {x0, y1, z, uv0.x, uv1.y, c}};
        gfx.DrawPrimitives(PrimitiveType::Quads, v, m);
    }
    void Tri(Vec2 a, Vec2 b, Vec2 c, const Material& m, Color col = {1, 1, 1, 1}) {
        const Vertex v[3] = {
            {a.x, a.y, 0, 0, 0, col}, {b.x, b.y, 0, 0, 0, col}, {c.x, c.y, 0, 0, 0, col}};
        gfx.DrawPrimitives(PrimitiveType::Triangles, v, m);
    }
    // A 16 x 16 point-sampled, clamped sprite: every holeEvery-th texel clear, the rest
    // opaque, colours stepping by step.
    std::shared_ptr<Texture> HoledSprite(size_t holeEvery, uint32_t step) {
        auto tex = gfx.CreateTexture(16, 16, TextureFormat::ARGB32);
        std::vector<uint32_t> texels(256);
        for (size_t i = 0; i < texels.size(); ++i) {
            texels[i] = (i % holeEvery == 0 ? 0u : 0xff000000u) | uint32_t(i * step & 0xffffffu);
        }
        tex->SetPixels32(0, 0, 16, 16, texels);
        tex->SetFilter(FilterMode::Point);
        tex->SetWrap(WrapMode::Clamp);
        return tex;
    }
    // The sprite alpha-blended at x, y, z as a 16-pixel quad, or as the triangle to
    // (16, y) and (x, 16); stored: a colour that varies (below one step) keeps every
    // depth write stored at once.
    void DrawSprite(const Texture& tex, float x, float y, float z, bool write, bool alphaTest,
                    bool triangle, bool stored) {
        Material m;
        m.state = RenderState::AlphaBlended();
        m.state.depthWrite = write;
        if (alphaTest) {
            m.state.alphaTest = CompareFunc::Greater;
            m.state.alphaRef = 0.5f;
        }
        m.mainTexture = &tex;
        const Color c{0.8f, 0.9f, 0.7f, 1}, c1{c.r, c.g + (stored ? 0.0001f : 0), c.b, c.a};
        if (triangle) {
            const Vertex v[3] = {{x, y, z, 0, 0, c}, {16, y, z, 1, 0, c1}, {x, 16, z, 0, 1, c}};
            gfx.DrawPrimitives(PrimitiveType::Triangles, v, m);
            return;
        }
        const Vertex v[4] = {{x, y, z, 0, 0, c},
                             {x + 16, y, z, 1, 0, c1},
                             {x + 16, y + 16, z, 1, 1, c},
                             {x, y + 16, z, 0, 1, c1}};
        gfx.DrawPrimitives(PrimitiveType::Quads, v, m);
    }
    Color Px(int x, int y) const { return gfx.Screen().GetPixel(x, y); }
    // Pixels whose red channel is above half.
    std::vector<std::pair<int, int>> Lit() const {
        std::vector<std::pair<int, int>> out;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                if (Px(x, y).r > 0.5f) {
                    out.emplace_back(x, y);
                }
            }
        }
        return out;
    }
    static void ExpectColor(Color got, Color want, const char* what) {
        EXPECT_NEAR(got.r, want.r, kTol) << what;
        EXPECT_NEAR(got.g, want.g, kTol) << what;
        EXPECT_NEAR(got.b, want.b, kTol) << what;
        EXPECT_NEAR(got.a, want.a, kTol) << what;
    }

    FreeTypeText text;
    SoftRenderer gfx;
};

TEST_F(SoftRaster, RectanglesOnPixelEdgesCoverExactlyTheirPixels) {
    // Quad path and the same rectangle as two triangles must agree.
    for (bool asTriangles : {false, true}) {
        Reset();
        if (asTriangles) {
            Tri({2, 3}, {6, 3}, {6, 7}, Plain(), {1, 0, 0, 1});
            Tri({2, 3}, {6, 7}, {2, 7}, Plain(), {1, 0, 0, 1});
        } else {
            Quad(2, 3, 6, 7, Plain(), {1, 0, 0, 1});
        }
        auto lit = Lit();
        ASSERT_EQ(lit.size(), 16u) << asTriangles;
        EXPECT_EQ(lit.front(), std::make_pair(2, 3));
        EXPECT_EQ(lit.back(), std::make_pair(5, 6));
    }
}

TEST_F(SoftRaster, WithoutRasterisingDrawsAreCountedAndLeaveTheSurface) {
    Quad(2, 2, 6, 6, Plain(), {1, 0, 0, 1});
    gfx.ResetDrawCallCount();
    gfx.SetRasterise(false);
    gfx.Clear(ClearColor, {0, 0, 1, 1}, 1.0f, 0);
    Quad(8, 8, 12, 12, Plain(), {1, 0, 0, 1});
    EXPECT_EQ(gfx.DrawCallCount(), 1);
    EXPECT_EQ(Lit().size(), 16u);  // the first square only, not cleared
    gfx.SetRasterise(true);
    Quad(8, 8, 12, 12, Plain(), {1, 0, 0, 1});
    EXPECT_EQ(Lit().size(), 32u);
}

TEST_F(SoftRaster, TopLeftRuleOnPixelCentres) {
    // Edges through pixel centres: the left and top (high y) edges take them.
    struct Case {
        float x0, y0, x1, y1;
        int cx0, cx1, cy0, cy1;  // covered columns and rows, inclusive
    } cases[] = {
        {0.5f, 0.5f, 2.5f, 2.5f, 0, 1, 1, 2},
        {3.5f, 4.5f, 4.5f, 5.5f, 3, 3, 5, 5},
        {1.0f, 1.5f, 3.0f, 3.5f, 1, 2, 2, 3},
        // Across the target's corner, where the pixel bounds round negative values.
        {-2.5f, -2.5f, 2.5f, 0.5f, 0, 1, 0, 0},
        {-0.5f, -1.5f, 1.0f, 0.75f, 0, 0, 0, 0},
        {-0.25f, -0.75f, 0.25f, 1.25f, -1, -1, 0, -1},
    };
    for (const Case& c : cases) {
        for (bool asTriangles : {false, true}) {
            Reset();
            if (asTriangles) {
                Tri({c.x0, c.y0}, {c.x1, c.y0}, {c.x1, c.y1}, Plain(), {1, 0, 0, 1});
                Tri({c.x0, c.y0}, {c.x1, c.y1}, {c.x0, c.y1}, Plain(), {1, 0, 0, 1});
            } else {
                Quad(c.x0, c.y0, c.x1, c.y1, Plain(), {1, 0, 0, 1});
            }
            std::vector<std::pair<int, int>> want;
            for (int y = c.cy0; y <= c.cy1; ++y) {
                for (int x = c.cx0; x <= c.cx1; ++x) {
                    want.emplace_back(x, y);
                }
            }
            EXPECT_EQ(Lit(), want) << c.x0 << "," << c.y0 << " triangles=" << asTriangles;
        }
    }
}

TEST_F(SoftRaster, SharedEdgesCoverEachPixelOnce) {
    // Additive quarter-intensity: a pixel drawn twice would read 0.5.
    RenderState add;
    add.blend = true;
    add.srcColor = add.dstColor = add.srcAlpha = add.dstAlpha = BlendFactor::One;
    add.depthTest = CompareFunc::Always;
    const Color q{0.25f, 0.25f, 0.25f, 0.25f};
    Reset({0, 0, 0, 0});
    // The diagonal runs through pixel centres.
    Tri({0, 0}, {8, 0}, {8, 8}, Plain(add), q);
    Tri({0, 0}, {8, 8}, {0, 8}, Plain(add), q);
    // A fan around a pixel centre, with slanted spokes.
    const Vec2 c{12.5f, 4.5f};
    const Vec2 ring[] = {{9, 1}, {16, 1}, {16, 8}, {11, 8}, {9, 5}};
    for (int i = 0; i < 5; ++i) {
        Tri(c, ring[i], ring[(i + 1) % 5], Plain(add), q);
    }
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            const float r = Px(x, y).r;
            EXPECT_TRUE(std::fabs(r) < kTol || std::fabs(r - 0.25f) < kTol) << x << "," << y;
        }
    }
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            EXPECT_NEAR(Px(x, y).r, 0.25f, kTol) << x << "," << y;
        }
    }
    EXPECT_NEAR(Px(12, 4).r, 0.25f, kTol);
}

// A pixel is inside when its centre is strictly inside the counter-clockwise triangle or on
// a left or top edge; evaluated pixel by pixel in exact integers.
bool ReferenceInside(const int64_t* x, const int64_t* y, int px, int py) {
    const int64_t cx = px * 256 + 128, cy = py * 256 + 128;
    int64_t area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
    int o[3] = {0, 1, 2};
    if (area < 0) {
        std::swap(o[1], o[2]);
    }
    for (int i = 0; i < 3; ++i) {
        const int p = o[i], q = o[(i + 1) % 3];
        const int64_t dx = x[q] - x[p], dy = y[q] - y[p];
        const int64_t e = dx * (cy - y[p]) - dy * (cx - x[p]);
        const bool topLeft = dy < 0 || (dy == 0 && dx < 0);
        if (e < 0 || (e == 0 && !topLeft)) {
            return false;
        }
    }
    return true;
}

TEST_F(SoftRaster, TrianglesMatchAPerPixelReference) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coord(-4 * 256, 20 * 256);
    std::uniform_int_distribution<int> snapToHalf(0, 3);
    for (int t = 0; t < 300; ++t) {
        int64_t x[3], y[3];
        for (int i = 0; i < 3; ++i) {
            // Many vertices on pixel centres and edges, where the rule matters.
            const int mode = snapToHalf(rng);
            x[i] = coord(rng);
            y[i] = coord(rng);
            if (mode == 0) {
                x[i] = x[i] / 256 * 256 + 128;
                y[i] = y[i] / 256 * 256 + 128;
            } else if (mode == 1) {
                x[i] = x[i] / 128 * 128;
                y[i] = y[i] / 128 * 128;
            }
        }
        Reset();
        Tri({x[0] / 256.0f, y[0] / 256.0f}, {x[1] / 256.0f, y[1] / 256.0f},
            {x[2] / 256.0f, y[2] / 256.0f}, Plain(), {1, 0, 0, 1});
        for (int py = 0; py < 16; ++py) {
            for (int px = 0; px < 16; ++px) {
                ASSERT_EQ(Px(px, py).r > 0.5f, ReferenceInside(x, y, px, py))
                    << "triangle " << t << " pixel " << px << "," << py;
            }
        }
    }
}

TEST_F(SoftRaster, BlendFactorsAndOperations) {
    const Color src{0.8f, 0.4f, 0.2f, 0.6f};
    const Color dst{0.2f, 0.5f, 1.0f, 0.5f};
    struct Case {
        BlendFactor fs, fd;
        BlendOp op;
        float r;  // expected red
        float a;  // expected alpha (same factors on alpha)
    } cases[] = {
        {BlendFactor::One, BlendFactor::Zero, BlendOp::Add, 0.8f, 0.6f},
        {BlendFactor::Zero, BlendFactor::One, BlendOp::Add, 0.2f, 0.5f},
        {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, BlendOp::Add,
         0.8f * 0.6f + 0.2f * 0.4f, 0.6f * 0.6f + 0.5f * 0.4f},
        {BlendFactor::SrcColor, BlendFactor::OneMinusSrcColor, BlendOp::Add,
         0.8f * 0.8f + 0.2f * 0.2f, 0.6f * 0.6f + 0.5f * 0.4f},
        {BlendFactor::DstColor, BlendFactor::Zero, BlendOp::Add, 0.8f * 0.2f, 0.6f * 0.5f},
        // On alpha, colour factors read the alpha channel.
        {BlendFactor::OneMinusDstColor, BlendFactor::One, BlendOp::Add, 0.8f * 0.8f + 0.2f,
         0.6f * 0.5f + 0.5f},
        {BlendFactor::DstAlpha, BlendFactor::OneMinusDstAlpha, BlendOp::Add,
         0.8f * 0.5f + 0.2f * 0.5f, 0.6f * 0.5f + 0.5f * 0.5f},
        {BlendFactor::One, BlendFactor::One, BlendOp::Subtract, 0.6f, 0.1f},
        {BlendFactor::One, BlendFactor::One, BlendOp::ReverseSubtract, 0.0f, 0.0f},
        {BlendFactor::SrcAlpha, BlendFactor::One, BlendOp::ReverseSubtract, 0.0f, 0.5f - 0.36f},
        {BlendFactor::One, BlendFactor::One, BlendOp::Min, 0.2f, 0.5f},
        {BlendFactor::Zero, BlendFactor::Zero, BlendOp::Max, 0.8f, 0.6f},
    };
    for (const Case& c : cases) {
        Reset(dst);
        RenderState s;
        s.blend = true;
        s.srcColor = s.srcAlpha = c.fs;
        s.dstColor = s.dstAlpha = c.fd;
        s.colorOp = s.alphaOp = c.op;
        Quad(0, 0, 16, 16, Plain(s), src);
        EXPECT_NEAR(Px(5, 5).r, c.r, kTol) << int(c.fs) << " " << int(c.fd) << " " << int(c.op);
        EXPECT_NEAR(Px(5, 5).a, c.a, kTol) << int(c.fs) << " " << int(c.fd) << " " << int(c.op);
    }
}

TEST_F(SoftRaster, ReverseSubtractDarkensByTheSource) {
    // dst - src * srcAlpha on colour, alpha kept by its own factors.
    Reset({0.9f, 0.9f, 0.9f, 1});
    RenderState s;
    s.blend = true;
    s.srcColor = BlendFactor::SrcAlpha;
    s.dstColor = BlendFactor::One;
    s.colorOp = BlendOp::ReverseSubtract;
    s.srcAlpha = BlendFactor::Zero;
    s.dstAlpha = BlendFactor::One;
    Quad(4, 4, 8, 8, Plain(s), {0.5f, 1.0f, 0.0f, 0.8f});
    ExpectColor(Px(5, 5), {0.9f - 0.4f, 0.9f - 0.8f, 0.9f, 1}, "reverse subtract");
    ExpectColor(Px(1, 1), {0.9f, 0.9f, 0.9f, 1}, "outside");
}

TEST_F(SoftRaster, SeparateAlphaFactors) {
    // Colour by src-alpha over, alpha by One / OneMinusSrcAlpha (the fast loop), against
    // the same blend on every channel.
    for (BlendFactor srcA : {BlendFactor::One, BlendFactor::SrcAlpha}) {
        Reset({0.0f, 0.0f, 1.0f, 0.5f});
        RenderState s = RenderState::AlphaBlended();
        s.srcAlpha = srcA;
        Quad(0, 0, 16, 16, Plain(s), {1, 0, 0, 0.5f});
        const float wantA = srcA == BlendFactor::One ? 0.5f + 0.5f * 0.5f : 0.25f + 0.25f;
        ExpectColor(Px(3, 3), {0.5f, 0, 0.5f, wantA}, "separate alpha");
    }
}

TEST_F(SoftRaster, DepthTests) {
    const Material le = Plain();
    RenderState lessState;
    lessState.depthTest = CompareFunc::Less;
    const Material less = Plain(lessState);
    RenderState noWrite;
    noWrite.depthWrite = false;
    // Equal depth: the later quad wins under less-or-equal (painter's order), loses under less.
    Reset();
    Quad(0, 0, 8, 8, le, {1, 0, 0, 1}, -10);
    Quad(0, 0, 8, 8, le, {0, 1, 0, 1}, -10);
    ExpectColor(Px(4, 4), {0, 1, 0, 1}, "equal depth, less-or-equal");
    Quad(0, 0, 8, 8, less, {0, 0, 1, 1}, -10);
    ExpectColor(Px(4, 4), {0, 1, 0, 1}, "equal depth, less");
    // Farther (more negative z) is hidden; nearer passes.
    Quad(0, 0, 8, 8, le, {1, 1, 0, 1}, -20);
    ExpectColor(Px(4, 4), {0, 1, 0, 1}, "farther");
    Quad(0, 0, 8, 8, Plain(noWrite), {0, 1, 1, 1}, -5);
    ExpectColor(Px(4, 4), {0, 1, 1, 1}, "nearer, no write");
    // The write was skipped, so something between the two still passes.
    Quad(0, 0, 8, 8, le, {1, 0, 1, 1}, -7);
    ExpectColor(Px(4, 4), {1, 0, 1, 1}, "depth kept");
    RenderState always;
    always.depthTest = CompareFunc::Always;
    Quad(0, 0, 8, 8, Plain(always), {1, 1, 1, 1}, -90);
    ExpectColor(Px(4, 4), {1, 1, 1, 1}, "always");
    // Outside the depth range nothing is drawn.
    Quad(8, 8, 16, 16, Plain(always), {1, 1, 1, 1}, 50);
    ExpectColor(Px(12, 12), {0, 0, 0, 1}, "clipped");
}

TEST_F(SoftRaster, DepthBoundaryAcrossAQuadFollowsItsSlope) {
    // A sloped quad through a flat one: the nearer half of each wins, per pixel.
    Reset();
    Quad(0, 0, 16, 16, Plain(), {1, 0, 0, 1}, -50);
    const Vertex v[4] = {{0, 0, -90, 0, 0, {0, 1, 0, 1}},
                         {16, 0, -10, 0, 0, {0, 1, 0, 1}},
                         {16, 16, -10, 0, 0, {0, 1, 0, 1}},
                         {0, 16, -90, 0, 0, {0, 1, 0, 1}}};
    gfx.DrawPrimitives(PrimitiveType::Quads, v, Plain());
    ExpectColor(Px(2, 8), {1, 0, 0, 1}, "left: slope is farther");
    ExpectColor(Px(13, 8), {0, 1, 0, 1}, "right: slope is nearer");
}

TEST_F(SoftRaster, StencilClipsLaterDraws) {
    Reset();
    // Write 1 into the stencil inside a rectangle without touching colour or depth.
    RenderState write;
    write.colorMask = 0;
    write.depthTest = CompareFunc::Always;
    write.depthWrite = false;
    write.stencilRef = 1;
    write.stencilPass = StencilOp::Replace;
    Quad(4, 4, 12, 12, Plain(write));
    ExpectColor(Px(6, 6), {0, 0, 0, 1}, "mask draws no colour");
    RenderState test;
    test.depthTest = CompareFunc::Always;
    test.stencilTest = CompareFunc::NotEqual;
    test.stencilRef = 0;
    Quad(0, 0, 16, 16, Plain(test), {1, 0, 0, 1});
    ExpectColor(Px(6, 6), {1, 0, 0, 1}, "inside the mask");
    ExpectColor(Px(2, 2), {0, 0, 0, 1}, "outside the mask");
    ExpectColor(Px(12, 12), {0, 0, 0, 1}, "just past the mask");
    // Increment where the mask is, then draw only where the count reached 2.
    RenderState incr = write;
    incr.stencilPass = StencilOp::IncrSat;
    Quad(0, 0, 8, 8, Plain(incr));
    RenderState eq2 = test;
    eq2.stencilTest = CompareFunc::Equal;
    eq2.stencilRef = 2;
    Quad(0, 0, 16, 16, Plain(eq2), {0, 0, 1, 1});
    ExpectColor(Px(5, 5), {0, 0, 1, 1}, "count 2");
    ExpectColor(Px(9, 9), {1, 0, 0, 1}, "count 1");
    ExpectColor(Px(1, 1), {0, 0, 0, 1}, "count 1 outside the first mask");
}

TEST_F(SoftRaster, StencilTestOfAClearedStencilIsDecidedOncePerDraw) {
    // After a clear the whole stencil holds one value, so a test without writes
    // passes or fails everywhere; a draw that writes the stencil ends that.
    RenderState test;
    test.stencilTest = CompareFunc::NotEqual;
    test.stencilRef = 0;
    RenderState write;
    write.stencilPass = StencilOp::Replace;
    write.stencilRef = 0;
    write.colorMask = 0;
    for (uint8_t cleared : {uint8_t(0), uint8_t(1)}) {
        gfx.Clear(ClearColor | ClearDepth | ClearStencil, {0, 0, 0, 1}, 1.0f, cleared);
        Quad(0, 0, 16, 16, Plain(test), {1, 0, 0, 1});
        ExpectColor(Px(5, 5), cleared ? Color{1, 0, 0, 1} : Color{0, 0, 0, 1}, "after a clear");
    }
    Quad(0, 0, 4, 4, Plain(write));  // a hole in the stencil of 1s
    Quad(0, 0, 16, 16, Plain(test), {0, 0, 1, 1});
    ExpectColor(Px(1, 1), {1, 0, 0, 1}, "inside the hole");
    ExpectColor(Px(8, 8), {0, 0, 1, 1}, "outside the hole");
}

// A clip drawn as the framework draws it: the colour kept by a zero-one blend,
// an alpha and a depth test. Rectangles, other shapes and masks that write
// nothing must clip later draws to exactly the pixels the mask covered.
TEST_F(SoftRaster, ClipMasksOfAnyShapeClipExactlyTheirPixels) {
    RenderState mask = RenderState::AlphaBlended();
    mask.srcColor = mask.srcAlpha = BlendFactor::Zero;
    mask.dstColor = mask.dstAlpha = BlendFactor::One;
    mask.alphaTest = CompareFunc::GreaterEqual;
    mask.alphaRef = 0.01f;
    mask.depthWrite = false;
    mask.stencilRef = 1;
    mask.stencilPass = StencilOp::Replace;
    RenderState inside;
    inside.depthTest = CompareFunc::Always;
    inside.stencilTest = CompareFunc::Equal;
    inside.stencilRef = 1;
    RenderState outside = inside;
    outside.stencilTest = CompareFunc::NotEqual;
    // What the shape covers, drawn straight.
    auto coverage = [&](const std::function<void(const Material&, Color)>& shape) {
        Reset();
        shape(Plain(), {1, 0, 0, 1});
        return Lit();
    };
    auto all = [] {
        std::vector<std::pair<int, int>> out;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                out.emplace_back(x, y);
        return out;
    };
    struct Case {
        const char* name;
        std::function<void(const Material&, Color)> shape;
        Color maskColor;
    } cases[] = {
        {"rectangle",
         [&](const Material& m, Color c) { Quad(3.5f, 2, 11.25f, 9.5f, m, c); },
         {1, 1, 1, 1}},
        {"triangle",
         [&](const Material& m, Color c) {
             Tri({1, 1}, {14, 3}, {6, 13}, m, c);
         },
         {1, 1, 1, 1}},
        {"transparent", [&](const Material& m, Color c) { Quad(2, 2, 9, 9, m, c); }, {1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto covered =
            c.maskColor.a > 0 ? coverage(c.shape) : std::vector<std::pair<int, int>>{};
        Reset();
        c.shape(Plain(mask), c.maskColor);
        EXPECT_TRUE(Lit().empty()) << "the mask draws no colour";
        Quad(0, 0, 16, 16, Plain(inside), {1, 0, 0, 1});
        EXPECT_EQ(Lit(), covered);
        // Outside the mask: everything else, after the inside.
        Quad(0, 0, 16, 16, Plain(outside), {1, 0, 0, 1});
        EXPECT_EQ(Lit(), all());
    }
}

TEST_F(SoftRaster, StencilOperationsAndMasks) {
    struct Case {
        StencilOp op;
        uint8_t before, ref, writeMask, after;
    } cases[] = {
        {StencilOp::Keep, 7, 1, 0xff, 7},          {StencilOp::Zero, 7, 1, 0xff, 0},
        {StencilOp::Replace, 7, 0x5a, 0xff, 0x5a}, {StencilOp::Replace, 0xf0, 0x0f, 0x03, 0xf3},
        {StencilOp::IncrSat, 255, 0, 0xff, 255},   {StencilOp::DecrSat, 0, 0, 0xff, 0},
        {StencilOp::IncrWrap, 255, 0, 0xff, 0},    {StencilOp::DecrWrap, 0, 0, 0xff, 255},
        {StencilOp::Invert, 0x0f, 0, 0xff, 0xf0},  {StencilOp::Invert, 0x0f, 0, 0x3c, 0x33},
    };
    auto stencilAt = [&](int x, int y) {
        return gfx.Screen().surface().stencil[size_t(y * 16 + x)];
    };
    for (const Case& c : cases) {
        gfx.Clear(ClearColor | ClearDepth | ClearStencil, {0, 0, 0, 1}, 1.0f, c.before);
        RenderState s;
        s.stencilPass = c.op;
        s.stencilRef = c.ref;
        s.stencilWriteMask = c.writeMask;
        Quad(0, 0, 4, 4, Plain(s));
        EXPECT_EQ(stencilAt(1, 1), c.after) << int(c.op) << " from " << int(c.before);
        EXPECT_EQ(stencilAt(8, 8), c.before);  // outside the quad
    }
    // The failing paths: the stencil test fails, or it passes and the depth test fails.
    gfx.Clear(ClearColor | ClearDepth | ClearStencil, {0, 0, 0, 1}, 1.0f, 3);
    RenderState s;
    s.stencilTest = CompareFunc::Equal;
    s.stencilRef = 0x13;
    s.stencilReadMask = 0x0f;  // 3 == 0x13 & 0x0f: passes
    s.stencilFail = StencilOp::Zero;
    s.stencilDepthFail = StencilOp::IncrSat;
    s.stencilPass = StencilOp::Replace;
    Quad(0, 0, 4, 4, Plain(s), {1, 0, 0, 1}, -10);
    EXPECT_EQ(stencilAt(1, 1), 0x13);
    Quad(4, 0, 8, 4, Plain(), {1, 0, 0, 1}, -5);  // something nearer, stencil untouched
    Quad(4, 0, 8, 4, Plain(s), {0, 1, 0, 1}, -20);
    EXPECT_EQ(stencilAt(5, 1), 4);  // depth failed: incremented
    EXPECT_EQ(Px(5, 1).r, 1.0f);
    s.stencilRef = 0x04;
    Quad(0, 0, 4, 4, Plain(s), {0, 0, 1, 1}, -1);  // 0x13 & 0x0f != 4: fails, zeroes
    EXPECT_EQ(stencilAt(1, 1), 0);
    EXPECT_EQ(Px(1, 1).b, 0.0f);
}

TEST_F(SoftRaster, AlphaTestThresholds) {
    // Texels of alpha 0, 2/255, 128/255 and 1 in a row; thresholds the framework uses.
    auto tex = gfx.CreateTexture(4, 1, TextureFormat::ARGB32);
    const uint32_t row[4] = {0x000000ffu, 0x020000ffu, 0x800000ffu, 0xff0000ffu};
    tex->SetPixels32(0, 0, 4, 1, row);
    tex->SetFilter(FilterMode::Point);
    tex->SetWrap(WrapMode::Clamp);
    struct Case {
        CompareFunc f;
        float ref;
        bool pass[4];
    } cases[] = {
        {CompareFunc::GreaterEqual, 0.01f, {false, false, true, true}},
        {CompareFunc::Greater, 0.99f, {false, false, false, true}},
        {CompareFunc::LessEqual, 0.99f, {true, true, true, false}},
        {CompareFunc::Always, 0, {true, true, true, true}},
    };
    for (bool fast : {true, false}) {
        for (const Case& c : cases) {
            Reset({0, 0, 1, 1});
            Material m;
            m.state.alphaTest = c.f;
            m.state.alphaRef = c.ref;
            m.state.stage = TextureStage::TextureOnly;
            // Repeat wrap forces the general loop; both must agree.
            tex->SetWrap(fast ? WrapMode::Clamp : WrapMode::Repeat);
            m.mainTexture = tex.get();
            Quad(0, 0, 16, 4, m);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(Px(i * 4 + 1, 1).b < 0.5f, c.pass[i])
                    << "func " << int(c.f) << " texel " << i << " fast " << fast;
            }
        }
    }
}

TEST_F(SoftRaster, ColorMaskKeepsMaskedChannels) {
    Reset({0.2f, 0.2f, 0.2f, 0.2f});
    RenderState s;
    s.colorMask = MaskR | MaskA;
    Quad(0, 0, 16, 16, Plain(s), {1, 1, 1, 1});
    ExpectColor(Px(3, 3), {1, 0.2f, 0.2f, 1}, "mask r and a");
}

TEST_F(SoftRaster, PointAndBilinearSamplingAtEdges) {
    // 2 x 2 texture: bottom row red, green; top row blue, white.
    auto tex = gfx.CreateTexture(2, 2, TextureFormat::ARGB32);
    const uint32_t px[4] = {0xff0000ffu, 0xff00ff00u, 0xffff0000u, 0xffffffffu};
    tex->SetPixels32(0, 0, 2, 2, px);
    Material m;
    m.mainTexture = tex.get();
    tex->SetFilter(FilterMode::Point);
    tex->SetWrap(WrapMode::Clamp);
    Reset();
    Quad(0, 0, 8, 8, m);
    ExpectColor(Px(0, 0), {1, 0, 0, 1}, "bottom-left texel");
    ExpectColor(Px(3, 3), {1, 0, 0, 1}, "last pixel of the bottom-left texel");
    ExpectColor(Px(4, 3), {0, 1, 0, 1}, "first pixel of the bottom-right texel");
    ExpectColor(Px(0, 7), {0, 0, 1, 1}, "top-left texel");
    ExpectColor(Px(7, 7), {1, 1, 1, 1}, "top-right texel");
    // Bilinear, clamped: the edge pixel keeps the edge texel; the middle mixes.
    tex->SetFilter(FilterMode::Bilinear);
    Reset();
    Quad(0, 0, 8, 8, m);
    ExpectColor(Px(0, 0), {1, 0, 0, 1}, "clamped corner");
    ExpectColor(Px(7, 0), {0, 1, 0, 1}, "clamped corner right");
    const Color mid = Px(3, 0);  // u = 3.5 / 8 -> between the two texels, nearer red
    EXPECT_NEAR(mid.r, 0.5f + 0.125f, kTol);
    EXPECT_NEAR(mid.g, 0.5f - 0.125f, kTol);
    // Texture API: bilinear read-back agrees with drawing.
    const Color direct = tex->GetPixelBilinear(3.5f / 8, 0.5f / 8);
    EXPECT_NEAR(direct.r, mid.r, kTol);
    // Repeat: the corner mixes with the opposite column and row (weights 5/8 and 3/8).
    tex->SetWrap(WrapMode::Repeat);
    Reset();
    Quad(0, 0, 8, 8, m);
    ExpectColor(Px(0, 0), {0.625f * 0.625f + 0.375f * 0.375f, 0.375f, 0.375f, 1}, "wrapped");
}

TEST_F(SoftRaster, VertexColoursInterpolateAndModulate) {
    Reset();
    const Vertex v[4] = {{0, 0, 0, 0, 0, {0, 0, 0, 1}},
                         {16, 0, 0, 0, 0, {1, 0, 0, 1}},
                         {16, 16, 0, 0, 0, {1, 0, 0, 1}},
                         {0, 16, 0, 0, 0, {0, 0, 0, 1}}};
    gfx.DrawPrimitives(PrimitiveType::Quads, v, Plain());
    EXPECT_NEAR(Px(0, 5).r, 0.5f / 16, kTol);
    EXPECT_NEAR(Px(8, 5).r, 8.5f / 16, kTol);
    EXPECT_NEAR(Px(15, 5).r, 15.5f / 16, kTol);
    // A grey texture times a coloured vertex.
    auto tex = gfx.CreateTexture(1, 1, TextureFormat::ARGB32);
    tex->SetPixel(0, 0, {0.5f, 0.5f, 0.5f, 1});
    tex->SetFilter(FilterMode::Point);
    tex->SetWrap(WrapMode::Clamp);
    Material m;
    m.mainTexture = tex.get();
    Reset();
    Quad(0, 0, 4, 4, m, {1, 0.5f, 0, 1});
    ExpectColor(Px(1, 1), {0.5f, 0.25f, 0, 1}, "modulate");
    m.state.stage = TextureStage::TextureOnly;
    Quad(0, 0, 4, 4, m, {1, 0.5f, 0, 1});
    ExpectColor(Px(1, 1), {0.5f, 0.5f, 0.5f, 1}, "texture only");
    m.state.stage = TextureStage::BlendColorLerp;
    m.blendColor = {0, 0, 1, 1};
    m.blendAlpha = 0.5f;
    Quad(0, 0, 4, 4, m, {1, 1, 1, 1});
    ExpectColor(Px(1, 1), {0.25f, 0.25f, 0.75f, 1}, "blend-colour lerp");
}

TEST_F(SoftRaster, SpecialisedLoopsAgreeWithTheGeneralOne) {
    // The same sprites, once on the fast path (clamp) and once on the general one (repeat,
    // with coordinates inside the texture so the two sample the same texels).
    auto tex = gfx.CreateTexture(8, 8, TextureFormat::ARGB32);
    std::mt19937 rng(3);
    std::vector<uint32_t> texels(64);
    for (auto& t : texels) {
        t = rng();
    }
    tex->SetPixels32(0, 0, 8, 8, texels);
    tex->SetFilter(FilterMode::Point);
    std::vector<uint32_t> results[2];
    for (int pass = 0; pass < 2; ++pass) {
        tex->SetWrap(pass == 0 ? WrapMode::Clamp : WrapMode::Repeat);
        Reset({0.3f, 0.6f, 0.9f, 1});
        std::mt19937 r2(11);
        std::uniform_real_distribution<float> pos(-4, 14), col(0, 1);
        for (int i = 0; i < 40; ++i) {
            Material m;
            m.state = RenderState::AlphaBlended();
            m.state.depthWrite = (i % 2) == 0;
            m.mainTexture = tex.get();
            const float x = pos(r2), y = pos(r2), z = -float(80 - i);
            const Color c{col(r2), col(r2), col(r2), col(r2)};
            if (i % 3 == 0) {
                // Varying colour, slanted.
                const Vertex v[3] = {{x, y, z, 0.01f, 0.01f, c},
                                     {x + 9, y + 2, z, 0.99f, 0.2f, {1, 1, 1, 1}},
                                     {x + 3, y + 8, z, 0.4f, 0.99f, {0, 1, 0, 0.5f}}};
                gfx.DrawPrimitives(PrimitiveType::Triangles, v, m);
            } else if (i % 3 == 1) {
                Quad(x, y, x + 6, y + 5, m, c, z, {0.01f, 0.01f}, {0.99f, 0.99f});
            } else {
                // One texel per pixel, rows of 8 and more: the widest loops.
                const float ix = std::floor(x), iy = std::floor(y);
                Quad(ix, iy, ix + 8, iy + 8, m, c, z);
                Quad(ix - 3, iy, ix + 13, iy + 3, m, {1, 1, 1, 1}, z + 0.5f, {0, 0}, {1, 0.3f});
                // Mirrored and magnified.
                Quad(ix, iy + 4, ix + 12, iy + 7, m, c, z + 0.7f, {0.97f, 0.1f}, {0.03f, 0.6f});
            }
        }
        results[pass].resize(256);
        gfx.Screen().GetPixels32(0, 0, 16, 16, results[pass]);
    }
    for (int i = 0; i < 256; ++i) {
        for (int sh = 0; sh < 32; sh += 8) {
            const int a = int((results[0][i] >> sh) & 0xff), b = int((results[1][i] >> sh) & 0xff);
            ASSERT_LE(std::abs(a - b), 2) << "pixel " << i << " channel " << sh / 8;
        }
    }
}

TEST_F(SoftRaster, PicturesDrawnAtDownToHalfTheirSizeSampleAsTheGeneralLoop) {
    // Between one and two texels a pixel along a row, forwards and mirrored, from either
    // end of a 32-texel row: clamp takes the fast loop, repeat the general one.
    auto tex = gfx.CreateTexture(32, 4, TextureFormat::ARGB32);
    std::mt19937 rng(29);
    std::vector<uint32_t> texels(128);
    for (auto& t : texels) {
        t = rng();
    }
    tex->SetPixels32(0, 0, 32, 4, texels);
    tex->SetFilter(FilterMode::Point);
    std::vector<uint32_t> results[2];
    for (int pass = 0; pass < 2; ++pass) {
        tex->SetWrap(pass == 0 ? WrapMode::Clamp : WrapMode::Repeat);
        Reset({0.3f, 0.6f, 0.9f, 1});
        Material m;
        m.state = RenderState::AlphaBlended();
        m.mainTexture = tex.get();
        for (int row = 0; row < 16; ++row) {
            // 17 to 31.6 texels over 16 pixels, the centres off the texel edges.
            const float span = (16.6f + 0.93f * float(row)) / 32;
            const float u0 = row % 4 < 2 ? 0.004f : 0.996f - span, u1 = u0 + span;
            const bool mirrored = row % 2 == 1;
            Quad(row % 3 == 0 ? 0.0f : 0.4f, float(row), 16, float(row + 1), m, {1, 1, 1, 1}, 0,
                 {mirrored ? u1 : u0, 0.3f}, {mirrored ? u0 : u1, 0.3f});
        }
        results[pass].resize(256);
        gfx.Screen().GetPixels32(0, 0, 16, 16, results[pass]);
    }
    for (int i = 0; i < 256; ++i) {
        for (int sh = 0; sh < 32; sh += 8) {
            const int a = int((results[0][i] >> sh) & 0xff), b = int((results[1][i] >> sh) & 0xff);
            ASSERT_LE(std::abs(a - b), 2) << "pixel " << i << " channel " << sh / 8;
        }
    }
}

TEST_F(SoftRaster, WideAndNarrowLoopsGiveIdenticalPixels) {
    // Frames must not depend on which loop ran: a flat colour takes the widest loop the
    // processor has, a colour that varies (below one step of 8 bits) the one-pixel loop.
    auto tex = gfx.CreateTexture(8, 8, TextureFormat::ARGB32);
    std::mt19937 rng(13);
    std::vector<uint32_t> texels(64);
    for (auto& t : texels) {
        t = rng();
    }
    tex->SetPixels32(0, 0, 8, 8, texels);
    tex->SetWrap(WrapMode::Clamp);
    // With AVX-512 and without it (the AVX2 rows).
    for (const bool avx512 : {true, false}) {
        AllowAvx512(avx512);
        for (FilterMode filter : {FilterMode::Point, FilterMode::Bilinear}) {
            tex->SetFilter(filter);
            std::vector<uint32_t> results[2];
            for (int pass = 0; pass < 2; ++pass) {
                Reset({0.3f, 0.6f, 0.9f, 1});
                std::mt19937 r2(17);
                std::uniform_real_distribution<float> pos(-6, 14), uv(-0.2f, 1.2f);
                for (int i = 0; i < 60; ++i) {
                    Material m;
                    m.state = RenderState::AlphaBlended();
                    m.state.depthWrite = (i % 2) == 0;
                    m.mainTexture = tex.get();
                    const float x = pos(r2), y = pos(r2), z = -float(80 - i);
                    const float w = 1 + float(r2() % 15), h = 1 + float(r2() % 9);
                    const Color c{1, 1, 1, 1}, almost{1, 0.9999f, 1, 1};
                    const Color c1 = pass == 0 ? c : almost;
                    const Vertex v[4] = {
                        {x, y, z, uv(r2), uv(r2), c},
                        {x + w, y + (i % 3 == 0 ? 2.0f : 0.0f), z, uv(r2), uv(r2), c1},
                        {x + w, y + h, z, uv(r2), uv(r2), c},
                        {x, y + h, z, uv(r2), uv(r2), c1}};
                    gfx.DrawPrimitives(PrimitiveType::Quads, v, m);
                }
                // Unscaled sprites, tinted (colours on 8-bit steps), mirrored, partly off the
                // target, with a depth flat or sloping: the sprite rows of the widest loops.
                for (int i = 0; i < 24; ++i) {
                    Material m;
                    m.state = RenderState::AlphaBlended();
                    m.state.depthWrite = (i % 2) == 0;
                    m.state.blend = i % 5 != 4;
                    m.mainTexture = tex.get();
                    const float x = float(int(r2() % 20) - 6), y = float(int(r2() % 20) - 6);
                    const float w = 8 * float(1 + i % 2), z = -float(40 - i), slope = i % 3 ? 0 : 2;
                    auto step = [&r2] { return float(r2() % 256) / 255.0f; };
                    const Color c{step(), step(), step(), i % 4 ? step() : 1.0f};
                    const Color c1 = pass == 0 ? c : Color{c.r, c.g + 0.0001f, c.b, c.a};
                    const float u0 = i % 4 == 1 ? w / 8 : 0, u1 = w / 8 - u0;
                    const Vertex v[4] = {{x, y, z, u0, 0, c},
                                         {x + w, y, z + slope, u1, 0, c1},
                                         {x + w, y + 8, z + slope, u1, 1, c},
                                         {x, y + 8, z, u0, 1, c1}};
                    gfx.DrawPrimitives(PrimitiveType::Quads, v, m);
                }
                results[pass].resize(256);
                gfx.Screen().GetPixels32(0, 0, 16, 16, results[pass]);
            }
            EXPECT_EQ(results[0], results[1]) << "filter " << int(filter) << " avx512 " << avx512;
        }
    }
    AllowAvx512(true);
}

// Draws the same scene on the AVX-512 rows, on the AVX2 rows and, with the
// colours varied by a hair (which the sprite paths refuse), on the one-pixel
// loop; draw(vary) draws it, and the target's pixels must agree.
template <class Draw>
void ExpectSameOnEveryLoop(SoftRenderer& r, int w, int h, Draw draw) {
    std::vector<uint32_t> results[3];
    const bool loops[3][2] = {{true, false}, {false, false}, {true, true}};  // avx512, vary
    for (int k = 0; k < 3; ++k) {
        AllowAvx512(loops[k][0]);
        draw(loops[k][1]);
        results[k].resize(size_t(w) * h);
        r.Screen().GetPixels32(0, 0, w, h, results[k]);
    }
    AllowAvx512(true);
    EXPECT_EQ(results[0], results[1]) << "AVX-512 against AVX2";
    EXPECT_EQ(results[0], results[2]) << "against the one-pixel loop";
}

// Texels in runs of `run`, each run opaque, clear, one step from either, or
// of any alpha: a picture's edges and holes.
std::vector<uint32_t> AlphaRuns(size_t count, size_t run, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint32_t> texels(count);
    for (size_t start = 0; start < count; start += run) {
        constexpr uint32_t kAlphas[] = {255, 0, 254, 1, 256};
        const uint32_t kind = kAlphas[rng() % 5];
        for (size_t i = start; i < start + run && i < count; ++i) {
            const uint32_t a = kind < 256 ? kind : rng() & 255u;
            texels[i] = (rng() & 0xffffffu) | a << 24;
        }
    }
    return texels;
}

// Whole unscaled sprites, as a game draws most of its pictures: the same pixels from the
// AVX-512 rows, the AVX2 rows and the one-pixel loop.
TEST_F(SoftRaster, WholeSpritesGiveTheSamePixelsOnEveryLoop) {
    auto tex = gfx.CreateTexture(16, 16, TextureFormat::ARGB32);
    std::mt19937 rng(31);
    std::vector<uint32_t> texels(256);
    for (auto& t : texels) {
        const uint32_t a = rng() % 3 == 0 ? 255u : (rng() % 3 == 0 ? 0u : rng() & 255u);
        t = (rng() & 0xffffffu) | a << 24;
    }
    tex->SetPixels32(0, 0, 16, 16, texels);
    tex->SetFilter(FilterMode::Point);
    tex->SetWrap(WrapMode::Clamp);
    ExpectSameOnEveryLoop(gfx, 16, 16, [&](bool vary) {
        Reset({0.3f, 0.6f, 0.9f, 1});
        std::mt19937 r2(37);
        for (int i = 0; i < 24; ++i) {
            Material m;
            m.state = RenderState::AlphaBlended();
            m.state.depthWrite = i % 2 == 0;
            m.state.blend = i % 5 != 4;
            if (i % 7 == 6) {
                m.state.alphaTest = CompareFunc::Greater;
                m.state.alphaRef = 0.5f;
            }
            m.mainTexture = tex.get();
            auto step = [&r2] { return float(r2() % 256) / 255.0f; };
            const Color c = i % 3 == 0 ? Color{1, 1, 1, 1}
                                       : Color{step(), step(), step(), i % 4 ? 1.0f : step()};
            const Color c1 = vary ? Color{c.r, c.g + 0.0001f, c.b, c.a} : c;
            // Across the whole target, rows cut at the top or bottom; every eighth mirrored,
            // every sixth turned a quarter, every fourth cut on the right.
            const float y = float(int(r2() % 13) - 6), z = -float(40 - i);
            const float x = i % 4 == 1 ? 5.0f : 0.0f;
            const float u0 = i % 8 == 7 ? 1.0f : 0.0f, u1 = 1 - u0;
            const bool turned = i % 6 == 5;
            const Vertex v[4] = {{x, y, z, u0, 0, c},
                                 {x + 16, y, z, turned ? u0 : u1, turned ? 1.0f : 0.0f, c1},
                                 {x + 16, y + 16, z, u1, 1, c},
                                 {x, y + 16, z, turned ? u1 : u0, turned ? 0.0f : 1.0f, c1}};
            gfx.DrawPrimitives(PrimitiveType::Quads, v, m);
        }
    });
}

// Whole sprites under an alpha test (a picture's clear surround left out), with no depth
// and with a depth test and write, white and tinted, in every blend: the alpha test's
// masked rows give the pixels and depths of every other loop.
TEST_F(SoftRaster, AlphaTestedWholeSpritesGiveTheSamePixelsOnEveryLoop) {
    auto tex = gfx.CreateTexture(16, 16, TextureFormat::ARGB32);
    tex->SetPixels32(0, 0, 16, 16, AlphaRuns(256, 3, 59));
    tex->SetFilter(FilterMode::Point);
    tex->SetWrap(WrapMode::Clamp);
    struct Case {
        bool depth;
        CompareFunc test;
        float ref;
    } cases[] = {{false, CompareFunc::GreaterEqual, 0.01f},
                 {false, CompareFunc::Greater, 0.5f},
                 {false, CompareFunc::LessEqual, 0.99f},
                 {true, CompareFunc::GreaterEqual, 0.01f},
                 {true, CompareFunc::Greater, 0.5f}};
    for (const Case& c : cases) {
        std::vector<float> depths[3];
        int run = 0;
        ExpectSameOnEveryLoop(gfx, 16, 16, [&](bool vary) {
            Reset({0.3f, 0.6f, 0.9f, 1});
            std::mt19937 r2(61);
            for (int i = 0; i < 18; ++i) {
                Material m;
                m.state = RenderState::AlphaBlended();
                m.state.depthTest = c.depth ? CompareFunc::LessEqual : CompareFunc::Always;
                m.state.depthWrite = c.depth;
                m.state.alphaTest = c.test;
                m.state.alphaRef = c.ref;
                m.state.blend = i % 3 != 2;
                if (i % 4 == 1) {
                    m.state.srcAlpha = BlendFactor::SrcAlpha;
                }
                m.mainTexture = tex.get();
                auto step = [&r2] { return float(r2() % 256) / 255.0f; };
                const Color col = i % 2 ? Color{1, 1, 1, 1} : Color{step(), step(), step(), step()};
                const Color c1 = vary ? Color{col.r, col.g + 0.0001f, col.b, col.a} : col;
                // Rows cut at the top or bottom, some behind the depths before them.
                const float y = float(int(r2() % 13) - 6), z = -float(r2() % 30);
                const Vertex v[4] = {{0, y, z, 0, 0, col},
                                     {16, y, z, 1, 0, c1},
                                     {16, y + 16, z, 1, 1, col},
                                     {0, y + 16, z, 0, 1, c1}};
                gfx.DrawPrimitives(PrimitiveType::Quads, v, m);
            }
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 16; ++x) {
                    depths[run].push_back(gfx.Screen().surface().DepthAt(x, y));
                }
            }
            ++run;
        });
        EXPECT_EQ(depths[0], depths[1]) << "case " << &c - cases;
        EXPECT_EQ(depths[0], depths[2]) << "case " << &c - cases;
    }
}

// Runs of opaque, clear and part-clear texels, as a picture's edges and holes: groups of
// only opaque and clear texels skip the blend, which must not show on any loop.
TEST_F(SoftRaster, OpaqueAndClearRunsGiveTheSamePixelsOnEveryLoop) {
    constexpr int kW = 64, kH = 32, kTw = 48;
    SoftRenderer big(kW, kH, text);
    auto tex = big.CreateTexture(kTw, 16, TextureFormat::ARGB32);
    const std::vector<uint32_t> texels = AlphaRuns(size_t(kTw) * 16, 8, 47);
    tex->SetPixels32(0, 0, kTw, 16, texels);
    tex->SetFilter(FilterMode::Point);
    tex->SetWrap(WrapMode::Clamp);
    ExpectSameOnEveryLoop(big, kW, kH, [&](bool vary) {
        big.SetRenderTarget(nullptr);
        big.Clear(ClearColor | ClearDepth | ClearStencil, {0.3f, 0.6f, 0.9f, 1}, 1.0f, 0);
        big.LoadPixelMatrix();
        std::mt19937 r2(53);
        for (int i = 0; i < 30; ++i) {
            Material m;
            m.state = RenderState::AlphaBlended();
            m.state.depthTest = i % 3 == 0 ? CompareFunc::Always : CompareFunc::LessEqual;
            m.state.depthWrite = i % 2 == 0;
            if (i % 4 == 1) {
                m.state.alphaTest = CompareFunc::Greater;
                m.state.alphaRef = 0.5f;
            }
            if (i % 5 == 3) {
                m.state.srcAlpha = BlendFactor::SrcAlpha;
            }
            m.state.blend = i % 7 != 6;
            m.mainTexture = tex.get();
            auto step = [&r2] { return float(r2() % 256) / 255.0f; };
            const Color c = i % 6 == 5 ? Color{step(), step(), step(), 1} : Color{1, 1, 1, 1};
            const Color c1 = vary ? Color{c.r, c.g - 0.0001f, c.b, c.a} : c;
            // One texel a pixel, the groups of sixteen across the runs at every offset; some
            // behind the depths before them.
            const float x = float(int(r2() % 72) - 20), y = float(int(r2() % 28) - 6);
            const float w = float(17 + r2() % 32), z = -float(r2() % 8);
            const float u0 = float(r2() % 8) / kTw, u1 = u0 + w / kTw;
            const Vertex v[4] = {{x, y, z, u0, 0, c},
                                 {x + w, y, z, u1, 0, c1},
                                 {x + w, y + 16, z, u1, 1, c},
                                 {x, y + 16, z, u0, 1, c1}};
            big.DrawPrimitives(PrimitiveType::Quads, v, m);
        }
    });
}

// Pictures scaled down along their rows without depth (an offscreen layer onto the
// screen): the same pixels from the AVX-512 rows as from the AVX2 span loop, at odd
// scales, clipped at each edge, mirrored and down to one pixel.
TEST_F(SoftRaster, ScaledPicturesGiveTheSamePixelsOnEveryLoop) {
    constexpr int kW = 120, kH = 72, kTw = 200, kTh = 40;
    SoftRenderer big(kW, kH, text);
    auto tex = big.CreateTexture(kTw, kTh, TextureFormat::ARGB32);
    const std::vector<uint32_t> texels = AlphaRuns(size_t(kTw) * kTh, 20, 41);
    tex->SetPixels32(0, 0, kTw, kTh, texels);
    tex->SetFilter(FilterMode::Point);
    tex->SetWrap(WrapMode::Clamp);
    // Pixel rectangles and the texel columns across them (u1 < u0 mirrors).
    struct Case {
        float x, y, w, h, u0, u1;
    };
    const Case cases[] = {
        {10, 5, 30, 20, 0, 48},          // 1.6 texels a pixel
        {3.4f, 30, 37, 9, 1, 47},        // 1.24, starting off a pixel edge
        {50, 40.5f, 33, 17, 0, 48},      // 1.45...
        {0, 0, 24, 12, 0, 48},           // exactly two
        {60, 2, 23, 11, 0, 48},          // just over two
        {70, 20, 29, 25, 200, 150},      // mirrored
        {-9, 10, 31, 15, 3, 60},         // cut on the left
        {100, 30, 35, 14, 10, 70},       // on the right
        {40, -7, 26, 20, 20, 61},        // at the bottom
        {80, 60, 27, 30, 100, 141},      // at the top
        {5, 60, 1, 1, 60, 61.5f},        // one pixel
        {115, 3, 1, 40, 90, 91.7f},      // one column
        {20, 50, 17, 6, 150, 178.9f},    // one pixel past a group
        {0.3f, 0, 120, 72, 0, 200},      // the whole target, 1.67
        {-30, -10, 180, 90, 199, 0.5f},  // past every edge, mirrored
    };
    std::vector<uint32_t> results[2];
    for (int k = 0; k < 2; ++k) {
        AllowAvx512(k == 0);
        big.SetRenderTarget(nullptr);
        big.Clear(ClearColor | ClearDepth | ClearStencil, {0.3f, 0.6f, 0.9f, 1}, 1.0f, 0);
        big.LoadPixelMatrix();
        std::mt19937 r2(43);
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Case& e = cases[i];
            Material m;
            m.state = i % 3 == 2 ? RenderState::Opaque() : RenderState::AlphaBlended();
            m.state.depthTest = CompareFunc::Always;
            m.state.depthWrite = false;
            if (i % 4 == 3) {
                m.state.srcAlpha = BlendFactor::SrcAlpha;
            }
            if (i % 5 == 4) {
                m.state.alphaTest = CompareFunc::Greater;
                m.state.alphaRef = 0.5f;
            }
            m.mainTexture = tex.get();
            auto step = [&r2] { return float(r2() % 256) / 255.0f; };
            const Color c = i % 2 == 0 ? Color{1, 1, 1, 1} : Color{step(), step(), step(), step()};
            const float u0 = e.u0 / kTw, u1 = e.u1 / kTw;
            const float v0 = float(r2() % 20) / kTh, v1 = i % 3 == 0 ? v0 : 1 - v0;
            const Vertex v[4] = {{e.x, e.y, 0, u0, v0, c},
                                 {e.x + e.w, e.y, 0, u1, v0, c},
                                 {e.x + e.w, e.y + e.h, 0, u1, v1, c},
                                 {e.x, e.y + e.h, 0, u0, v1, c}};
            big.DrawPrimitives(PrimitiveType::Quads, v, m);
        }
        // The offscreen layer's own way onto the screen, inside a clip.
        big.BeginGroup({7, 5, 101, 60});
        big.DrawGuiTexture({-3, 2, 110, 47}, *tex, {0.1f, 0.2f, 0.85f, 0.5f}, true);
        big.DrawGuiTexture({30, 20, 61, 33}, *tex, {0.9f, 0.1f, -0.6f, 0.6f}, false);
        big.EndGroup();
        results[k].resize(size_t(kW) * kH);
        big.Screen().GetPixels32(0, 0, kW, kH, results[k]);
    }
    AllowAvx512(true);
    EXPECT_EQ(results[0], results[1]);
}

// Sprites each nearer than the last keep their depths unstored until a draw needs
// them: farther sprites, triangles, alpha-tested writes and tests without writes
// after them must see the same depths as where every write is stored at once (the
// varying-colour loop).
TEST_F(SoftRaster, UnstoredSpriteDepthsReadAsStoredOnes) {
    const auto tex = HoledSprite(5, 0x10305u);
    struct Step {
        float x, y, z;
        bool write, alphaTest, triangle;
    };
    const Step steps[] = {
        {0, 0, -60, true, false, false},   {6, 4, -50, true, false, false},
        {-4, 7, -50, true, false, false},  // as near as the last: still passes
        {3, 2, -55, true, false, false},   // farther: hidden where the others lie
        {8, -3, -40, false, false, false}, {5, 5, -30, true, true, false},
        {2, 9, -45, true, false, false},   {0, 0, -35, true, false, true},
        {7, 1, -20, true, false, false},   {1, 3, -25, false, false, false},
    };
    const Surface& s = gfx.Screen().surface();
    std::vector<uint32_t> pixels[2];
    std::vector<float> depths[2];
    for (int k = 0; k < 2; ++k) {
        Reset({0.2f, 0.4f, 0.6f, 1});
        for (const Step& st : steps) {
            // The flat sprites over the cleared depth are the ones kept unstored.
            EXPECT_EQ(s.depthBoxes.size(), k == 0 && &st - steps < 4 ? size_t(&st - steps) : 0u);
            DrawSprite(*tex, st.x, st.y, st.z, st.write, st.alphaTest, st.triangle, k == 1);
        }
        pixels[k].resize(256);
        gfx.Screen().GetPixels32(0, 0, 16, 16, pixels[k]);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                depths[k].push_back(s.DepthAt(x, y));
            }
        }
    }
    EXPECT_EQ(pixels[0], pixels[1]);
    EXPECT_EQ(depths[0], depths[1]);
}

// Kept sprite depths and pending depth clears together: across clears to new and to
// the same values, tested and untested draws over kept boxes and unwritten clears give
// the pixels and depths of a buffer written at once (every clear filled, no boxes).
TEST_F(SoftRaster, KeptBoxesOverPendingClearsReadAsWrittenDepths) {
    const auto tex = HoledSprite(7, 0x20103u);
    enum Kind { Sprite, Tri, Clear };
    struct Step {
        Kind kind;
        float x, y, z;  // z of the draw, or the clear's depth
        bool write = true, alphaTest = false;
    };
    // Depth is (1 - z) / 101 under the pixel matrix.
    const Step steps[] = {
        {Sprite, 0, 0, -60},         {Sprite, 6, 4, -50},   {Tri, 0, 0, -55},
        {Sprite, 8, -3, -70, false}, {Clear, 0, 0, 0.5f},   {Sprite, 2, 2, -40},
        {Clear, 0, 0, 0.5f},         {Sprite, 4, 4, -45},   {Sprite, 1, 8, -47, true, true},
        {Clear, 0, 0, 0.75f},        {Tri, 3, 3, -30},      {Sprite, 0, 0, -35},
        {Sprite, 9, 9, -20, false},  {Sprite, -5, 10, -33},
    };
    const Surface& s = gfx.Screen().surface();
    std::vector<uint32_t> pixels[2];
    std::vector<float> depths[2];
    size_t mostBoxes = 0;
    bool pendingAfterADraw = false;
    for (int k = 0; k < 2; ++k) {
        Reset({0.1f, 0.3f, 0.5f, 1});
        for (const Step& st : steps) {
            if (st.kind == Clear) {
                gfx.Clear(ClearDepth, {}, st.z, 0);
                if (k == 1) {
                    gfx.Screen().surface().FillDueDepth();
                }
                continue;
            }
            DrawSprite(*tex, st.x, st.y, st.z, st.write, st.alphaTest, st.kind == Tri, k == 1);
            if (k == 0) {
                mostBoxes = std::max(mostBoxes, s.depthBoxes.size());
                pendingAfterADraw = pendingAfterADraw || s.depthDue;
            } else {
                ASSERT_TRUE(s.depthBoxes.empty());
            }
        }
        pixels[k].resize(256);
        gfx.Screen().GetPixels32(0, 0, 16, 16, pixels[k]);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                depths[k].push_back(s.DepthAt(x, y));
            }
        }
    }
    EXPECT_GE(mostBoxes, 2u);
    EXPECT_TRUE(pendingAfterADraw);
    EXPECT_EQ(pixels[0], pixels[1]);
    EXPECT_EQ(depths[0], depths[1]);
}

TEST_F(SoftRaster, RectanglesSentAsTrianglePairsAndOpaqueFillsMatchTheTrianglePath) {
    // The framework sends its rectangles as (a, b, c) (a, c, d) under an alpha-blended
    // state: those take the rectangle path and, when opaque, a store without blending.
    // Drawn one triangle at a time with a colour that varies (below one 8-bit step) they
    // take the edge walk and the blending one-pixel loop; coverage and opaque colours
    // must not differ.
    std::vector<uint32_t> results[2];
    int64_t rects[2] = {0, 0};
    for (int pass = 0; pass < 2; ++pass) {
        Reset({0.3f, 0.6f, 0.9f, 1});
        std::mt19937 r2(23);
        std::uniform_real_distribution<float> pos(-6, 14), col(0, 1);
        const int64_t before = Stats().rects;
        for (int i = 0; i < 60; ++i) {
            Material m;
            m.state = RenderState::AlphaBlended();
            m.state.depthWrite = (i % 2) == 0;
            const float x = std::round(pos(r2)), y = std::round(pos(r2)), z = -float(80 - i);
            const float w = 1 + float(r2() % 15), h = 1 + float(r2() % 9);
            // Every third one half transparent, every fifth slanted (not a rectangle).
            const Color c{col(r2), col(r2), col(r2), i % 3 == 0 ? 0.5f : 1.0f};
            const Color c1 = pass == 0 ? c : Color{c.r, c.g + 0.0001f, c.b, c.a};
            const float slant = i % 5 == 0 ? 2.0f : 0.0f;
            const Vertex a{x, y, z, 0, 0, c}, b{x + w, y + slant, z, 0, 0, c1},
                cc{x + w, y + h, z, 0, 0, c}, d{x, y + h, z, 0, 0, c1};
            if (pass == 0) {
                const Vertex v[6] = {a, b, cc, a, cc, d};
                gfx.DrawPrimitives(PrimitiveType::Triangles, v, m);
            } else {
                const Vertex t1[3] = {a, b, cc}, t2[3] = {a, cc, d};
                gfx.DrawPrimitives(PrimitiveType::Triangles, t1, m);
                gfx.DrawPrimitives(PrimitiveType::Triangles, t2, m);
            }
        }
        rects[pass] = Stats().rects - before;
        results[pass].resize(256);
        gfx.Screen().GetPixels32(0, 0, 16, 16, results[pass]);
    }
    EXPECT_GT(rects[0], 30);
    EXPECT_EQ(rects[1], 0);
    // The half-transparent ones may round one step apart between the loops.
    for (int i = 0; i < 256; ++i) {
        for (int sh = 0; sh < 32; sh += 8) {
            const int a = int((results[0][i] >> sh) & 0xff), b = int((results[1][i] >> sh) & 0xff);
            ASSERT_LE(std::abs(a - b), 1) << "pixel " << i << " channel " << sh / 8;
        }
    }
}

TEST_F(SoftRaster, FilteredLoopAgreesWithTheGeneralOne) {
    // Bilinear on the one-pixel loop (clamp) against the float loop (repeat), with texture
    // coordinates where the two addressing modes take the same taps.
    auto tex = gfx.CreateTexture(8, 8, TextureFormat::ARGB32);
    std::mt19937 rng(5);
    std::vector<uint32_t> texels(64);
    for (auto& t : texels) {
        t = rng() | 0xff000000u;
    }
    tex->SetPixels32(0, 0, 8, 8, texels);
    tex->SetFilter(FilterMode::Bilinear);
    std::vector<uint32_t> results[2];
    for (int pass = 0; pass < 2; ++pass) {
        tex->SetWrap(pass == 0 ? WrapMode::Clamp : WrapMode::Repeat);
        Reset();
        Material m;
        m.mainTexture = tex.get();
        Quad(0, 0, 16, 10, m, {1, 0.8f, 0.6f, 1}, 0, {0.07f, 0.07f}, {0.93f, 0.6f});
        // Colour varying across the quad takes the one-pixel loop.
        const Vertex v[4] = {{0, 10, 0, 0.07f, 0.6f, {1, 1, 1, 1}},
                             {16, 10, 0, 0.93f, 0.6f, {0.2f, 1, 1, 1}},
                             {16, 16, 0, 0.93f, 0.93f, {0.2f, 0.5f, 1, 1}},
                             {0, 16, 0, 0.07f, 0.93f, {1, 0.5f, 1, 1}}};
        gfx.DrawPrimitives(PrimitiveType::Quads, v, m);
        results[pass].resize(256);
        gfx.Screen().GetPixels32(0, 0, 16, 16, results[pass]);
    }
    for (int i = 0; i < 256; ++i) {
        for (int sh = 0; sh < 32; sh += 8) {
            const int a = int((results[0][i] >> sh) & 0xff), b = int((results[1][i] >> sh) & 0xff);
            ASSERT_LE(std::abs(a - b), 3) << "pixel " << i << " channel " << sh / 8;
        }
    }
}

TEST_F(SoftRaster, RenderTextureReadBackKeepsRowsBottomUp) {
    auto rt = gfx.CreateRenderTexture(8, 8, 24, TextureFormat::ARGB32);
    gfx.SetRenderTarget(rt.get());
    EXPECT_EQ(gfx.TargetWidth(), 8);
    gfx.Clear(ClearColor | ClearDepth | ClearStencil, {0, 0, 0, 1}, 1.0f, 0);
    gfx.LoadPixelMatrix();
    Quad(0, 6, 8, 8, Plain(), {1, 0, 0, 1});  // the top two rows
    auto tex = gfx.CreateTexture(8, 8, TextureFormat::ARGB32);
    gfx.ReadPixels({0, 0, 8, 8}, *tex, 0, 0);
    gfx.SetRenderTarget(nullptr);
    ExpectColor(tex->GetPixel(0, 7), {1, 0, 0, 1}, "top row read back at the top");
    ExpectColor(tex->GetPixel(0, 0), {0, 0, 0, 1}, "bottom row");
    ExpectColor(rt->GetPixel(3, 6), {1, 0, 0, 1}, "the target itself");
    // A block read lands at its offset; parts outside the destination are dropped.
    auto small = gfx.CreateTexture(4, 4, TextureFormat::ARGB32);
    gfx.SetRenderTarget(rt.get());
    gfx.ReadPixels({0, 4, 8, 4}, *small, 1, 0);
    gfx.SetRenderTarget(nullptr);
    ExpectColor(small->GetPixel(1, 2), {1, 0, 0, 1}, "block row 6 at 2");
    ExpectColor(small->GetPixel(1, 1), {0, 0, 0, 1}, "block row 5 at 1");
    ExpectColor(small->GetPixel(0, 2), {0, 0, 0, 0}, "left of the block untouched");
    // Drawn on screen through the GUI (top-left origin), the red rows come out on top.
    Reset();
    gfx.DrawGuiTexture({0, 0, 8, 8}, *rt, {0, 0, 1, 1}, false);
    ExpectColor(Px(2, 15), {1, 0, 0, 1}, "GUI top row");
    ExpectColor(Px(2, 8), {0, 0, 0, 1}, "GUI bottom row");
}

TEST_F(SoftRaster, RenderTextureFormatsQuantise) {
    auto rt = gfx.CreateRenderTexture(4, 4, 16, TextureFormat::RGB565);
    EXPECT_FALSE(rt->HasStencil());
    EXPECT_EQ(rt->DepthBits(), 16);
    gfx.SetRenderTarget(rt.get());
    gfx.Clear(ClearColor | ClearDepth, {0, 0, 0, 0}, 1.0f, 0);
    gfx.LoadPixelMatrix();
    Quad(0, 0, 4, 4, Plain(), {0.5f, 0.5f, 0.5f, 0.5f});
    gfx.SetRenderTarget(nullptr);
    const Color c = rt->GetPixel(1, 1);
    EXPECT_EQ(c.a, 1.0f);  // no alpha in 565
    EXPECT_NEAR(c.r, 16.0f / 31.0f, 0.01f);
    EXPECT_NEAR(c.g, 32.0f / 63.0f, 0.01f);
}

TEST_F(SoftRaster, SixteenBitDepthTargetsKeepSixteenBits) {
    RenderState strict;
    strict.depthTest = CompareFunc::Less;
    for (int bits : {16, 24}) {
        auto rt = gfx.CreateRenderTexture(4, 4, bits, TextureFormat::ARGB32);
        gfx.SetRenderTarget(rt.get());
        gfx.Clear(ClearColor | ClearDepth, {0, 0, 0, 1}, 1.0f, 0);
        gfx.LoadPixelMatrix();
        Quad(0, 0, 4, 4, Plain(strict), {1, 0, 0, 1}, -50);
        // Nearer by far less than one 16-bit step.
        Quad(0, 0, 4, 4, Plain(strict), {0, 1, 0, 1}, -50 + 1e-4f);
        gfx.SetRenderTarget(nullptr);
        ExpectColor(rt->GetPixel(1, 1), bits == 16 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1},
                    bits == 16 ? "equal at 16 bits: the later quad loses" : "24 bits separate");
    }
}

TEST_F(SoftRaster, BadGeometryDrawsNothingOrClips) {
    Reset();
    const float nan = std::nanf("");
    Tri({nan, 0}, {8, 0}, {8, 8}, Plain(), {1, 0, 0, 1});
    Tri({1e30f, 0}, {-1e30f, 0}, {0, 1e30f}, Plain(), {0, 1, 0, 1});  // covers everything
    EXPECT_EQ(Px(0, 0).r, 0.0f);
    ExpectColor(Px(0, 1), {0, 1, 0, 1}, "huge triangle clipped to the screen");
    ExpectColor(Px(15, 15), {0, 1, 0, 1}, "huge triangle clipped to the screen");
    // Indices past the vertices are skipped, the rest draws.
    Reset();
    const Vertex v[3] = {{0, 0, 0, 0, 0, {1, 0, 0, 1}},
                         {8, 0, 0, 0, 0, {1, 0, 0, 1}},
                         {0, 8, 0, 0, 0, {1, 0, 0, 1}}};
    const uint32_t idx[] = {0, 1, 7, 0, 1, 2, 5};
    gfx.DrawIndexed(v, idx, Plain());
    ExpectColor(Px(1, 1), {1, 0, 0, 1}, "valid triangle");
    // An empty viewport draws nothing.
    gfx.SetViewport({0, 0, 0, 0});
    Quad(0, 0, 16, 16, Plain(), {0, 0, 1, 1});
    ExpectColor(Px(10, 10), {0, 0, 0, 1}, "empty viewport");
}

TEST_F(SoftRaster, MeshesDrawUnderTheirMatrixAndPairQuads) {
    Reset();
    auto mesh = gfx.CreateMesh();
    const Vec3 pos[4] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    const uint32_t idx[6] = {0, 1, 2, 2, 3, 0};
    mesh->SetVertices(pos);  // no colours: white
    mesh->SetTriangles(idx);
    mesh->RecalculateBounds();
    Vec3 mn, mx;
    mesh->Bounds(mn, mx);
    EXPECT_EQ(mx, (Vec3{4, 4, 0}));
    const int64_t rectsBefore = Stats().rects;
    gfx.DrawMesh(*mesh, Matrix4::Translate(8, 2, 0), Plain());
    EXPECT_EQ(Stats().rects, rectsBefore + 1);  // the two triangles went as one rectangle
    EXPECT_EQ(Lit().size(), 16u);
    ExpectColor(Px(8, 2), {1, 1, 1, 1}, "translated corner");
    ExpectColor(Px(11, 5), {1, 1, 1, 1}, "far corner");
    ExpectColor(Px(12, 5), {0, 0, 0, 1}, "past the far corner");
}

// Draws reuse the product of the matrices while they stay the same: a change of
// either, or a pop, must take effect on the next draw.
TEST_F(SoftRaster, DrawsFollowEveryChangeOfTheMatrices) {
    Reset();
    Quad(0, 0, 2, 2, Plain());
    gfx.PushMatrix();
    gfx.LoadModel(Matrix4::Translate(6, 0, 0));
    Quad(0, 0, 2, 2, Plain(), {1, 0, 0, 1});
    gfx.MultModel(Matrix4::Translate(0, 6, 0));
    Quad(0, 0, 2, 2, Plain(), {0, 1, 0, 1});
    gfx.PopMatrix();
    Quad(0, 10, 2, 12, Plain(), {0, 0, 1, 1});
    gfx.LoadProjection(Matrix4::Ortho(0, 32, 0, 32, -1, 100));  // half the scale
    Quad(20, 20, 24, 24, Plain(), {1, 1, 0, 1});
    ExpectColor(Px(1, 1), {1, 1, 1, 1}, "first draw");
    ExpectColor(Px(7, 1), {1, 0, 0, 1}, "loaded model");
    ExpectColor(Px(7, 7), {0, 1, 0, 1}, "multiplied model");
    ExpectColor(Px(1, 11), {0, 0, 1, 1}, "popped model");
    ExpectColor(Px(10, 10), {1, 1, 0, 1}, "new projection");
    ExpectColor(Px(12, 12), {0, 0, 0, 1}, "past the new projection's quad");
}

// Clears fill whole buffers whatever their length, and a stencil or depth clear after
// a draw that wrote it is not skipped as if it still held the cleared value.
TEST_F(SoftRaster, ClearsFillEveryEntryOfOddSizedBuffers) {
    auto target = gfx.CreateRenderTexture(13, 7, 24, TextureFormat::ARGB32);
    const Surface& s = static_cast<SoftRenderTexture&>(*target).surface();
    gfx.SetRenderTarget(target.get());
    gfx.LoadPixelMatrix();
    RenderState write;
    write.colorMask = 0;
    write.depthTest = CompareFunc::Always;
    write.stencilRef = 5;
    write.stencilPass = StencilOp::Replace;
    for (int round = 0; round < 3; ++round) {
        const float depth = round == 0 ? 0.25f : 0.5f;  // the last two clear alike
        gfx.Clear(ClearColor | ClearDepth | ClearStencil, {1, 0, 0, 1}, depth, 0);
        static_cast<SoftRenderTexture&>(*target).surface().FillDueDepth();
        ASSERT_EQ(s.pixels.size(), 91u);
        for (size_t i = 0; i < s.pixels.size(); ++i) {
            ASSERT_EQ(s.pixels[i], 0xff0000ffu) << round << " " << i;
            ASSERT_EQ(s.depth[i], depth) << round << " " << i;
            ASSERT_EQ(s.stencil[i], 0) << round << " " << i;
        }
        // Stencil writes, a shape and then a rectangle, before the next clear.
        Tri({0, 0}, {13, 0}, {0, 7}, Plain(write));
        Quad(2, 2, 9, 5, Plain(write));
        EXPECT_EQ(s.stencil[0], 5);
        EXPECT_NE(s.depth[0], depth);
    }
    gfx.SetRenderTarget(nullptr);
}

// A clear to the depth a buffer already holds may skip its writes, but not after
// any draw wrote depths, whichever loop wrote them.
TEST_F(SoftRaster, DepthClearsAfterDepthWritesFillAgain) {
    RenderState stencilOnly;
    stencilOnly.colorMask = 0;
    stencilOnly.stencilRef = 1;
    stencilOnly.stencilPass = StencilOp::Replace;
    RenderState blended = RenderState::AlphaBlended();
    blended.depthWrite = true;
    const RenderState states[] = {RenderState::Opaque(), blended, stencilOnly};
    for (const int depthBits : {24, 16}) {
        auto target = gfx.CreateRenderTexture(13, 7, depthBits, TextureFormat::ARGB32);
        const Surface& s = static_cast<SoftRenderTexture&>(*target).surface();
        gfx.SetRenderTarget(target.get());
        gfx.LoadPixelMatrix();
        for (const RenderState& st : states) {
            gfx.Clear(ClearDepth, {}, 0.75f, 0);
            Quad(2, 2, 9, 5, Plain(st), {1, 1, 1, 1}, -20);
            ASSERT_NE(s.DepthAt(4, 3), 0.75f) << depthBits;
            gfx.Clear(ClearDepth, {}, 0.75f, 0);
            static_cast<SoftRenderTexture&>(*target).surface().FillDueDepth();
            EXPECT_EQ(s.depth, std::vector<float>(s.depth.size(), 0.75f)) << depthBits;
            EXPECT_TRUE(s.depthBoxes.empty()) << depthBits;
        }
    }
    gfx.SetRenderTarget(nullptr);
}

// A depth clear is written only when and where a draw first uses depth: draws
// after it see the cleared value everywhere, the latest clear's, and the
// entries written since stay as written when a later draw reaches further.
TEST_F(SoftRaster, DeferredDepthClearsReadAsWrittenOnes) {
    constexpr int kW = 13, kH = 7;
    auto target = gfx.CreateRenderTexture(kW, kH, 24, TextureFormat::ARGB32);
    Surface& s = static_cast<SoftRenderTexture&>(*target).surface();
    gfx.SetRenderTarget(target.get());
    gfx.LoadProjection(Matrix4::Identity());
    gfx.LoadModel(Matrix4::Identity());
    // Pixels x0..x1, y0..y1 (exclusive ends) at a depth, depth tested and written.
    auto box = [&](int x0, int y0, int x1, int y1, float depth, Color c) {
        auto nx = [](int x) { return 2.0f * float(x) / float(kW) - 1.0f; };
        auto ny = [](int y) { return 2.0f * float(y) / float(kH) - 1.0f; };
        Quad(nx(x0), ny(y0), nx(x1), ny(y1), Plain(), c, 2.0f * depth - 1.0f);
    };
    auto red = [&](int x, int y) { return target->GetPixel(x, y).r > 0.5f; };
    const Color black{0, 0, 0, 1}, green{0, 1, 0, 1};

    // A clear over written depths, then one to a nearer value with no draw between.
    gfx.Clear(ClearColor | ClearDepth, black, 0.75f, 0);
    box(0, 0, kW, kH, 0.5f, black);
    gfx.Clear(ClearDepth, {}, 0.75f, 0);
    gfx.Clear(ClearDepth, {}, 0.25f, 0);
    box(0, 0, kW, kH, 0.5f, {1, 0, 0, 1});
    EXPECT_FALSE(red(6, 3)) << "behind the latest clear";

    // Two small boxes, then one over all: it passes everywhere but in front of the first.
    gfx.Clear(ClearColor | ClearDepth, black, 0.75f, 0);
    box(1, 1, 4, 3, 0.5f, green);
    box(8, 3, 12, 6, 0.7f, green);
    box(0, 0, kW, kH, 0.6f, {1, 0, 0, 1});
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const bool front = x >= 1 && x < 4 && y >= 1 && y < 3;
            ASSERT_EQ(red(x, y), !front) << x << " " << y;
        }
    }
    s.StoreDepth();
    s.FillDueDepth();
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const bool front = x >= 1 && x < 4 && y >= 1 && y < 3;
            ASSERT_FLOAT_EQ(s.depth[size_t(y * kW + x)], front ? 0.5f : 0.6f) << x << " " << y;
        }
    }
    gfx.SetRenderTarget(nullptr);
}

TEST_F(SoftRaster, GuiGroupsClipAndTranslate) {
    Reset();
    GuiStyle box;
    box.background = {1, 0, 0, 1};
    gfx.BeginGroup({4, 4, 6, 6});
    gfx.DrawBox({-2, -2, 20, 20}, box);  // clipped to the group
    gfx.BeginGroup({2, 2, 2, 2});        // nested: at (6, 6) in GUI space
    box.background = {0, 1, 0, 1};
    gfx.DrawBox({0, 0, 10, 10}, box);
    gfx.EndGroup();
    gfx.EndGroup();
    // GUI (x, y) is target (x, 15 - y).
    ExpectColor(Px(4, 15 - 4), {1, 0, 0, 1}, "group corner");
    ExpectColor(Px(3, 15 - 4), {0, 0, 0, 1}, "left of the group");
    ExpectColor(Px(9, 15 - 9), {1, 0, 0, 1}, "far corner");
    ExpectColor(Px(10, 15 - 9), {0, 0, 0, 1}, "right of the group");
    ExpectColor(Px(6, 15 - 6), {0, 1, 0, 1}, "nested group");
    ExpectColor(Px(8, 15 - 8), {1, 0, 0, 1}, "past the nested group");
    gfx.EndGroup();  // one too many is harmless
}

}  // namespace
}  // namespace host::soft
