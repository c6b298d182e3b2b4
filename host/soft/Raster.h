#pragma once
// The rasteriser core: triangle and rectangle setup, the top-left fill rule and the
// span loops. Internal to the software renderer.

#include <algorithm>
#include <cstdint>

#include "host/api/RenderState.h"
#include "host/api/Types.h"
#include "host/soft/SoftTexture.h"

namespace host::soft {

// Whether a passes the comparison f against b, as the depth and alpha tests compare.
inline bool Compare(CompareFunc f, float a, float b) {
    switch (f) {
        case CompareFunc::Never:
            return false;
        case CompareFunc::Less:
            return a < b;
        case CompareFunc::Equal:
            return a == b;
        case CompareFunc::LessEqual:
            return a <= b;
        case CompareFunc::Greater:
            return a > b;
        case CompareFunc::NotEqual:
            return a != b;
        case CompareFunc::GreaterEqual:
            return a >= b;
        case CompareFunc::Always:
            return true;
    }
    return false;
}

// A vertex after the matrices and the viewport: pixels with the origin bottom-left,
// depth 0 (near) .. 1 (far).
struct ScreenVertex {
    float x, y, z;
    float u, v;
    float r, g, b, a;
};

// Values interpolated across a triangle, and their steps.
struct Attribs {
    float z, u, v, r, g, b, a;
};

// One row of covered pixels x0..x1 (inclusive); `at` holds the values at x0's centre.
struct Span {
    int y, x0, x1;
    Attribs at;
};

inline RectInt Intersect(const RectInt& a, const RectInt& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width);
    const int y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The rows y0..y1 of an axis-aligned rectangle, each covering x0..x1: a row's values
// are left + dy * ((y + 0.5) - planeY), the sums the rectangle's spans hold.
struct RectRows {
    int x0, x1, y0, y1;
    float planeY;
    Attribs left, dy;
};

struct DrawContext;
// Shades a batch of spans of one triangle or rectangle (the state's setup is shared).
using SpanFn = void (*)(const DrawContext& dc, const Span* spans, int count);
// Shades a whole rectangle of one colour, its setup done once for all its rows.
using RectFn = void (*)(const DrawContext& dc, const RectRows& rows);

// Everything a draw needs per pixel, prepared once per draw.
struct DrawContext {
    Surface* target = nullptr;         // colour, depth and stencil
    RectInt scissor;                   // pixels that may change (inside the target)
    const Surface* texture = nullptr;  // null samples white
    RenderState state;
    Color blendColor;
    float blendAlpha = 0;
    bool useDepth = false;    // target has depth and the test or write matters
    bool useStencil = false;  // target has a stencil and the state touches it
    // The draw writes the stencil, which held this one value before (-1: several).
    bool writesStencil = false;
    int stencilBefore = -1;
    // The draw writes one value over a uniform stencil, in whatever order its pixels
    // come (ChooseSpan found it so): whole runs are filled at once and noted here,
    // so that runs stacking into a rectangle leave a clip rectangle without a scan.
    bool stencilRuns = false;
    uint8_t stencilValue = 0;
    struct Runs {
        bool whole = true;                     // every entry written so far was in a noted run
        bool rect = true;                      // the noted runs stack into one rectangle
        int x0 = 0, x1 = -1, y0 = 0, y1 = -1;  // their bounds (none while x1 < x0)
    };
    mutable Runs runs;
    // Where the first primitive that uses depth fills the pending depth clear (then
    // emptied); each primitive fills under itself besides.
    mutable RectInt dueArea{};
    SpanFn spanFlat = nullptr;  // loop for triangles of one vertex colour
    SpanFn spanVary = nullptr;  // loop for triangles whose colour varies
    RectFn rectFlat = nullptr;  // rectangles of one colour, where it beats spanFlat
    // rectFlat without the depth test and write, for a flat depth that passes the test
    // everywhere (its write, if any, kept as a depth box); null where that cannot be.
    RectFn rectBare = nullptr;
    // spanFlat, spanVary and rectFlat without the depth test, for a primitive nearer
    // than every depth under it (the general loops read the state, which says so).
    SpanFn nearFlat = nullptr;
    SpanFn nearVary = nullptr;
    RectFn nearRect = nullptr;
    // The depths of the primitive being drawn lie within primNear .. primFar.
    float primNear = 0, primFar = 0;
    int alphaLo = 0, alphaHi = 255;  // 8-bit alphas passing the alpha test (fast loops)
    // Per triangle: steps of the interpolated values along x (set by the setup).
    Attribs dx{};
    Attribs dy{};        // and along y
    bool zClip = false;  // some depth of the triangle lies outside 0..1
    // Texel-space scale of u and v (texture width and height), for the fast spans.
    float texW = 1, texH = 1;
};

// Picks the span loop for the context's state (a specialised one where it can).
void ChooseSpan(DrawContext& dc);
// The loop that handles every state, per-pixel depth clipping included.
SpanFn GeneralSpan();
// Rasterises one triangle (any winding; no culling).
void RasterTriangle(DrawContext& dc, const ScreenVertex& a, const ScreenVertex& b,
                    const ScreenVertex& c);
// Rasterises the quad a-b-c-d as two triangles (a, b, c) and (a, c, d), taking the
// rectangle path when it is an axis-aligned rectangle with affine attributes.
void RasterQuad(DrawContext& dc, const ScreenVertex& a, const ScreenVertex& b,
                const ScreenVertex& c, const ScreenVertex& d);

// Counters for tests and benchmarks.
struct RasterStats {
    int64_t rects = 0;      // quads drawn through the rectangle path
    int64_t triangles = 0;  // triangles drawn through the edge path
};
RasterStats& Stats();

// Whether draws may leave out depth and alpha tests they pass everywhere and depth
// writes nothing reads, and fill a pending depth clear ahead (on by default); off,
// every test and write is made, each where it falls. For tests.
void AllowTestShortcuts(bool allow);
extern bool testShortcuts;  // AllowTestShortcuts' switch, read by every draw

// Whether the sprite loops may use AVX-512 where the processor has it (on by default);
// off, they take the AVX2 rows, as on processors without it. For tests.
void AllowAvx512(bool allow);

}  // namespace host::soft
