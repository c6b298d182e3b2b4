// Clip-shape draws (stencil only) over long rows, which are written many entries at a
// time, against the same draws one pixel wide, which are written one at a time.

#include <gtest/gtest.h>

#include <vector>

#include "host/soft/FreeTypeText.h"
#include "host/soft/SoftRenderer.h"

namespace host::soft {
namespace {

// Draws clip shapes with colour writes off and checks the stencil they leave. Two tests pass the
// same state through Draw twice, as one wide quad and as one quad a column, and expect equal
// buffers. The other two keep one renderer across their cases, so each case starts with a clear.
// They draw a shape plainly to learn which pixels it covers, then draw it as a clip and expect the
// stencil, or a fill tested against it, to match that coverage.
constexpr int kW = 40, kH = 3;

struct Buffers {
    std::vector<uint8_t> stencil;
    std::vector<float> depth;
};

// The stencil starts at `before`; the right half holds something nearer (z -30) in
// the depth buffer. Then `s` is drawn over the whole target at z -10, as one quad or
// as one quad a column.
Buffers Draw(const RenderState& s, uint8_t before, float alpha, bool columns) {
    FreeTypeText text;
    SoftRenderer gfx(kW, kH, text);
    gfx.SetRenderTarget(nullptr);
    gfx.Clear(ClearColor | ClearDepth | ClearStencil, {0, 0, 0, 1}, 1.0f, before);
    gfx.LoadPixelMatrix();
    auto quad = [&](float x0, float x1, float z, const RenderState& state, float a) {
        const Color c{1, 1, 1, a};
        const Vertex v[4] = {{x0, 0, z, 0, 0, c},
                             {x1, 0, z, 0, 0, c},
                             {x1, float(kH), z, 0, 0, c},
                             {x0, float(kH), z, 0, 0, c}};
        Material m;
        m.state = state;
        gfx.DrawPrimitives(PrimitiveType::Quads, v, m);
    };
    quad(kW / 2, kW, -30, RenderState::Opaque(), 1);
    if (columns) {
        // Neighbouring quads share an edge, so each pixel must fall to exactly one of them. A
        // pixel hit twice would go through Invert or IncrWrap twice and end unlike the wide
        // quad's.
        for (int x = 0; x < kW; ++x)
            quad(float(x), float(x + 1), -10, s, alpha);
    } else {
        quad(0, kW, -10, s, alpha);
    }
    const Surface& sf = gfx.Screen().surface();
    return {sf.stencil, sf.depth};
}

TEST(StencilRows, LongRowsWriteWhatSinglePixelsWrite) {
    using C = CompareFunc;
    using O = StencilOp;
    struct Ops {
        O pass, fail, depthFail;
    } ops[] = {{O::Replace, O::Zero, O::IncrSat},
               {O::IncrWrap, O::Invert, O::DecrSat},
               {O::DecrWrap, O::IncrSat, O::Replace},
               {O::Invert, O::Keep, O::Zero}};
    int cases = 0;
    for (C test : {C::Never, C::Less, C::Equal, C::LessEqual, C::Greater, C::NotEqual,
                   C::GreaterEqual, C::Always})
        for (const Ops& op : ops)
            for (uint8_t before : {uint8_t(0x03), uint8_t(0xff), uint8_t(0x00)})
                for (C depth : {C::LessEqual, C::Greater, C::Always})
                    for (bool depthWrite : {false, true}) {
                        RenderState s;
                        s.colorMask = 0;  // a clip shape: the stencil alone
                        s.stencilTest = test;
                        s.stencilRef = 0x13;
                        // Only the low four bits are compared, so the reference counts as 3 and
                        // the starting values 0x03, 0xff and 0x00 count as 3, 15 and 0. Every
                        // function but Never and Always therefore both passes and fails somewhere
                        // in the run.
                        s.stencilReadMask = 0x0f;
                        // Bits 1, 6 and 7 keep their old value whatever the operation. Replace
                        // over 0xff gives 0xd3: 0xc2 kept, and 0x11 from the reference 0x13.
                        s.stencilWriteMask = 0x3d;
                        s.stencilPass = op.pass;
                        s.stencilFail = op.fail;
                        s.stencilDepthFail = op.depthFail;
                        s.depthTest = depth;
                        s.depthWrite = depthWrite;
                        // The pass operation is enough to name the row of ops, as no two rows
                        // share one.
                        SCOPED_TRACE(testing::Message()
                                     << "test " << int(test) << " pass " << int(op.pass)
                                     << " before " << int(before) << " depth " << int(depth)
                                     << " write " << depthWrite);
                        const Buffers row = Draw(s, before, 1, false);
                        const Buffers single = Draw(s, before, 1, true);
                        ASSERT_EQ(row.stencil, single.stencil);
                        ASSERT_EQ(row.depth, single.depth);
                        ++cases;
                    }
    // 576 combinations, which shows that the loops ran in full. A mismatch above leaves the test
    // at once, before this line.
    EXPECT_EQ(cases, 8 * 4 * 3 * 3 * 2);
}

TEST(StencilRows, AFailedAlphaTestWritesNothing) {
    RenderState s;
    s.colorMask = 0;
    s.stencilRef = 1;
    s.stencilPass = StencilOp::Replace;
    s.alphaTest = CompareFunc::GreaterEqual;
    s.alphaRef = 0.01f;
    for (const float alpha : {0.005f, 1.0f}) {
        const Buffers row = Draw(s, 0, alpha, false);
        EXPECT_EQ(row.stencil, Draw(s, 0, alpha, true).stencil);
        // The comparison above would also hold if both ways of drawing were wrong alike, so one
        // entry is checked against a fixed value. Entry 0 lies in the left half, where the depth
        // is still the cleared one.
        EXPECT_EQ(row.stencil[0], alpha < 0.01f ? 0 : 1) << alpha;
    }
}

// A clip drawn into the stencil, then a fill through it: the pixels lit are the
// clip's, whether the clip is a rectangle (kept as one) or not, on a wide target.
TEST(StencilRows, FillsThroughWideClipsLightTheClipsPixels) {
    constexpr int w = 40, h = 12;
    struct Case {
        const char* name;
        std::vector<Vec2> shape;  // a quad or a triangle
    } cases[] = {
        {"rectangle", {{3, 1}, {37, 1}, {37, 5}, {3, 5}}},
        {"whole target", {{0, 0}, {40, 0}, {40, 12}, {0, 12}}},
        {"one column", {{17, 2}, {18, 2}, {18, 11}, {17, 11}}},
        {"group edges", {{16, 4}, {32, 4}, {32, 6}, {16, 6}}},
        {"triangle", {{1, 1}, {39, 2}, {20, 11}}},
    };
    FreeTypeText text;
    SoftRenderer gfx(w, h, text);
    auto draw = [&](const std::vector<Vec2>& pts, const RenderState& s, Color c) {
        std::vector<Vertex> v;
        for (const Vec2& p : pts)
            v.push_back({p.x, p.y, 0, 0, 0, c});
        Material m;
        m.state = s;
        gfx.DrawPrimitives(pts.size() == 4 ? PrimitiveType::Quads : PrimitiveType::Triangles, v, m);
    };
    auto lit = [&] {
        std::vector<bool> out;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                out.push_back(gfx.Screen().GetPixel(x, y).r > 0.5f);
        return out;
    };
    const std::vector<Vec2> all = {{0, 0}, {40, 0}, {40, 12}, {0, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gfx.SetRenderTarget(nullptr);
        gfx.LoadPixelMatrix();
        gfx.Clear(ClearColor | ClearDepth | ClearStencil, {0, 0, 0, 1}, 1.0f, 0);
        // The pixels lit by the shape itself become the expected coverage, so the triangle's
        // slanted edges need no separate calculation.
        draw(c.shape, RenderState::Opaque(), {1, 0, 0, 1});
        const std::vector<bool> covered = lit();
        // The red has to go as well as the stencil: left in place, it would satisfy the check
        // without the fill.
        gfx.Clear(ClearColor | ClearDepth | ClearStencil, {0, 0, 0, 1}, 1.0f, 0);
        RenderState clip;
        clip.colorMask = 0;
        clip.depthWrite = false;
        clip.stencilRef = 1;
        clip.stencilPass = StencilOp::Replace;
        draw(c.shape, clip, {1, 1, 1, 1});
        RenderState through = RenderState::Opaque();
        through.stencilTest = CompareFunc::Equal;
        through.stencilRef = 1;
        draw(all, through, {1, 0, 0, 1});
        EXPECT_EQ(lit(), covered);
        // And the rest through the clip turned round.
        through.stencilTest = CompareFunc::NotEqual;
        // No clear comes between the two fills, so the lit pixels add up. For the rectangle the
        // first lights 34 x 4 = 136 and this one must light the other 344 of 480. For the whole
        // target nothing is left to add.
        draw(all, through, {1, 0, 0, 1});
        EXPECT_EQ(lit(), std::vector<bool>(size_t(w * h), true));
    }
}

// One value written over a cleared stencil, whatever the shape: each entry ends as
// the per-pixel rules give it (the operation, its write mask, the depth test
// against the cleared depth, the alpha test), a test of that value clips to exactly
// those entries, and a clear brings back one value everywhere.
TEST(StencilRows, OneValueOverAClearedStencil) {
    constexpr int w = 24, h = 8;
    constexpr uint8_t before = 0x03;
    using O = StencilOp;
    // The clip takes `pass` where the depth test passes and `depthFail` where it fails. The case
    // "in front, depth fail only" would end at 0 instead of `before` if the wrong one ran.
    struct Case {
        const char* name;
        O pass, depthFail;
        CompareFunc depthTest;
        float z;  // -20 passes the cleared depth, -80 fails it
        // 0x3c protects the top two and bottom two bits: the reference 0x2c written over 0x03
        // gives 0x2c | 0x03 = 0x2f.
        uint8_t writeMask;
        float alpha;
        uint8_t after;  // inside the shape
    } cases[] = {
        {"replace", O::Replace, O::Keep, CompareFunc::LessEqual, -20, 0xff, 1, 0x2c},
        {"behind", O::Replace, O::Keep, CompareFunc::LessEqual, -80, 0xff, 1, before},
        {"behind, replaced", O::Replace, O::Replace, CompareFunc::LessEqual, -80, 0xff, 1, 0x2c},
        {"in front, depth fail only", O::Keep, O::Zero, CompareFunc::LessEqual, -20, 0xff, 1,
         before},
        {"zero", O::Zero, O::Keep, CompareFunc::Always, -80, 0xff, 1, 0},
        {"masked", O::Replace, O::Keep, CompareFunc::LessEqual, -20, 0x3c, 1, 0x2f},
        {"transparent", O::Replace, O::Keep, CompareFunc::LessEqual, -20, 0xff, 0, before},
    };
    struct Shape {
        const char* name;
        PrimitiveType type;
        std::vector<Vec2> points;
        bool fade = false;  // the last vertex's alpha halved: alpha varies over the shape
    } shapes[] = {
        {"rectangle", PrimitiveType::Quads, {{3, 1}, {21, 1}, {21, 6}, {3, 6}}},
        {"two rectangles",
         PrimitiveType::Quads,
         {{1, 1}, {6, 1}, {6, 3}, {1, 3}, {9, 4}, {20, 4}, {20, 7}, {9, 7}}},
        {"two rectangles a row apart",
         PrimitiveType::Quads,
         {{3, 1}, {21, 1}, {21, 3}, {3, 3}, {3, 4}, {21, 4}, {21, 7}, {3, 7}}},
        {"right-angled triangle", PrimitiveType::Triangles, {{2, 1}, {20, 1}, {20, 7}}},
        {"triangle", PrimitiveType::Triangles, {{1, 1}, {23, 2}, {10, 7}}},
        {"faded rectangle", PrimitiveType::Quads, {{3, 1}, {21, 1}, {21, 6}, {3, 6}}, true},
    };
    FreeTypeText text;
    SoftRenderer gfx(w, h, text);
    const Surface& sf = gfx.Screen().surface();
    auto draw = [&](const Shape& shape, const RenderState& s, Color c, float z) {
        std::vector<Vertex> v;
        for (const Vec2& p : shape.points)
            v.push_back({p.x, p.y, z, 0, 0, c});
        // Alpha then runs between 1 and 0.5, all above the clip's alpha reference of 0.01, and an
        // alpha of 0 stays 0, so `after` holds for this shape too. The coverage is judged by red,
        // which is left alone.
        if (shape.fade)
            v.back().color.a *= 0.5f;
        Material m;
        m.state = s;
        gfx.DrawPrimitives(shape.type, v, m);
    };
    auto lit = [&] {
        std::vector<bool> out;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                out.push_back(gfx.Screen().GetPixel(x, y).r > 0.5f);
        return out;
    };
    const Shape all{"all", PrimitiveType::Quads, {{0, 0}, {w, 0}, {w, h}, {0, h}}};
    for (const Shape& shape : shapes)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << shape.name << ", " << c.name);
            gfx.LoadPixelMatrix();
            gfx.Clear(ClearColor | ClearDepth | ClearStencil, {0, 0, 0, 1}, 1.0f, 0);
            draw(shape, RenderState::Opaque(), {1, 0, 0, 1}, 0);
            const std::vector<bool> covered = lit();
            // The depth is 0.5 here, not 1 as for the plain drawing, so that the cases' z values
            // can fall on either side of it.
            gfx.Clear(ClearColor | ClearDepth | ClearStencil, {0, 0, 0, 1}, 0.5f, before);
            RenderState clip;
            clip.colorMask = 0;
            clip.depthTest = c.depthTest;
            clip.depthWrite = false;
            clip.alphaTest = CompareFunc::GreaterEqual;
            clip.alphaRef = 0.01f;
            clip.stencilRef = 0x2c;
            clip.stencilWriteMask = c.writeMask;
            clip.stencilPass = c.pass;
            clip.stencilDepthFail = c.depthFail;
            draw(shape, clip, {1, 1, 1, c.alpha}, c.z);
            // Entries outside the shape must still hold the starting value, so a write that spills
            // over an edge fails just as a missing one does.
            std::vector<uint8_t> want(size_t(w * h), before);
            for (size_t i = 0; i < want.size(); ++i)
                if (covered[i])
                    want[i] = c.after;
            ASSERT_EQ(sf.stencil, want);
            // If the two values are equal, a test for `after` passes over the whole target and
            // lights more than the shape.
            if (c.after != before) {
                RenderState through;
                through.depthTest = CompareFunc::Always;
                through.stencilTest = CompareFunc::Equal;
                // This is the value as stored, not the clip's reference: 0x2f in the masked case.
                through.stencilRef = c.after;
                draw(all, through, {1, 0, 0, 1}, 0);
                EXPECT_EQ(lit(), covered);
            }
            gfx.Clear(ClearStencil, {}, 1.0f, before);
            EXPECT_EQ(sf.stencil, std::vector<uint8_t>(size_t(w * h), before));
            // Drawn again only to disturb the stencil before the next clear; its result is not
            // compared. That clear uses the value the case writes, so entries that already hold it
            // and entries still at the starting value must end alike.
            draw(shape, clip, {1, 1, 1, c.alpha}, c.z);
            gfx.Clear(ClearStencil, {}, 1.0f, c.after);
            EXPECT_EQ(sf.stencil, std::vector<uint8_t>(size_t(w * h), c.after));
        }
}

}  // namespace
}  // namespace host::soft
