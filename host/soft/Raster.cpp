#include "host/soft/Raster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace host::soft {

namespace {

// Positions are snapped to 1/256 pixel; edge functions are exact in 64-bit integers
// for coordinates inside the guard band.
constexpr int64_t kOne = 256;
constexpr int64_t kHalf = 128;
constexpr float kGuard = float(1 << 20);
// Spans handed to the loops at once.
constexpr int kBatch = 64;

// Whole pixels below and above a snapped value. Shifts, as the compiler keeps a true
// division for the quotient-and-remainder form; inside the guard band nothing overflows.
static_assert(kOne == 1 << 8);
int64_t FloorPixel(int64_t a) {
    return a >> 8;  // arithmetic: rounds towards minus infinity
}
int64_t CeilPixel(int64_t a) {
    return (a + (kOne - 1)) >> 8;
}

int64_t Snap(float v) {
#if defined(__SSE2__) && defined(__x86_64__)
    // std::lrint's own instruction, without the call into the library.
    return _mm_cvtsd_si64(_mm_set_sd(double(v) * double(kOne)));
#else
    return int64_t(std::lrint(double(v) * double(kOne)));
#endif
}

[[gnu::always_inline]] inline bool Finite(const ScreenVertex& v) {
#if defined(__SSE2__)
    // Infinities and NaNs are the floats whose exponent bits are all set.
    static_assert(sizeof(ScreenVertex) == 9 * sizeof(float));
    const __m128i exp = _mm_set1_epi32(0x7f800000);
    const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&v.x));
    const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&v.v));
    const __m128i bad = _mm_or_si128(_mm_cmpeq_epi32(_mm_and_si128(lo, exp), exp),
                                     _mm_cmpeq_epi32(_mm_and_si128(hi, exp), exp));
    return _mm_movemask_epi8(bad) == 0 &&
           (std::bit_cast<uint32_t>(v.a) & 0x7f800000u) != 0x7f800000u;
#else
    // f * 0 is 0 for every finite f and NaN for infinities and NaNs: one test for all.
    const float sum = v.x * 0.0f + v.y * 0.0f + v.z * 0.0f + v.u * 0.0f + v.v * 0.0f + v.r * 0.0f +
                      v.g * 0.0f + v.b * 0.0f + v.a * 0.0f;
    return sum == 0.0f;
#endif
}
[[gnu::always_inline]] inline bool InGuard(const ScreenVertex& v) {
    return std::fabs(v.x) <= kGuard && std::fabs(v.y) <= kGuard;
}

}  // namespace

RasterStats& Stats() {
    thread_local RasterStats stats;
    return stats;
}

namespace {

// Interpolation planes of one triangle: value = base + dx * (x - x0) + dy * (y - y0).
struct Planes {
    float x0, y0;
    Attribs base, dx, dy;

    Attribs At(float x, float y) const {
        const float ox = x - x0, oy = y - y0;
        return {base.z + dx.z * ox + dy.z * oy, base.u + dx.u * ox + dy.u * oy,
                base.v + dx.v * ox + dy.v * oy, base.r + dx.r * ox + dy.r * oy,
                base.g + dx.g * ox + dy.g * oy, base.b + dx.b * ox + dy.b * oy,
                base.a + dx.a * ox + dy.a * oy};
    }
};

[[gnu::always_inline]] inline Planes MakePlanes(const ScreenVertex& a, const ScreenVertex& b,
                                                const ScreenVertex& c) {
    const double e1x = double(b.x) - a.x, e1y = double(b.y) - a.y;
    const double e2x = double(c.x) - a.x, e2y = double(c.y) - a.y;
    const double area = e1x * e2y - e1y * e2x;
    const double inv = area != 0 ? 1.0 / area : 0.0;
    Planes p;
    p.x0 = a.x;
    p.y0 = a.y;
    auto grad = [&](float fa, float fb, float fc, float& gx, float& gy) {
        const double d1 = double(fb) - fa, d2 = double(fc) - fa;
        gx = float((d1 * e2y - d2 * e1y) * inv);
        gy = float((d2 * e1x - d1 * e2x) * inv);
    };
    p.base = {a.z, a.u, a.v, a.r, a.g, a.b, a.a};
#if defined(__SSE2__)
    // Two values at a time, in the same double sums: z..a follow each other in both
    // structures, and the last pair overlaps the one before it.
    static_assert(offsetof(ScreenVertex, a) == offsetof(ScreenVertex, z) + 6 * sizeof(float));
    static_assert(offsetof(Attribs, a) == 6 * sizeof(float));
    const __m128d ve2y = _mm_set1_pd(e2y), ve1y = _mm_set1_pd(e1y);
    const __m128d ve1x = _mm_set1_pd(e1x), ve2x = _mm_set1_pd(e2x), vinv = _mm_set1_pd(inv);
    auto pair = [](const ScreenVertex& v, int k) {
        double two;
        std::memcpy(&two,
                    reinterpret_cast<const char*>(&v) + offsetof(ScreenVertex, z) +
                        size_t(k) * sizeof(float),
                    sizeof two);
        return _mm_cvtps_pd(_mm_castpd_ps(_mm_set_sd(two)));
    };
    auto put = [](Attribs& to, int k, __m128d g) {
        const double two = _mm_cvtsd_f64(_mm_castps_pd(_mm_cvtpd_ps(g)));
        std::memcpy(reinterpret_cast<char*>(&to) + size_t(k) * sizeof(float), &two, sizeof two);
    };
    for (const int k : {0, 2, 4, 5}) {
        const __m128d fa = pair(a, k);
        const __m128d d1 = _mm_sub_pd(pair(b, k), fa), d2 = _mm_sub_pd(pair(c, k), fa);
        const __m128d gx = _mm_mul_pd(_mm_sub_pd(_mm_mul_pd(d1, ve2y), _mm_mul_pd(d2, ve1y)), vinv);
        const __m128d gy = _mm_mul_pd(_mm_sub_pd(_mm_mul_pd(d2, ve1x), _mm_mul_pd(d1, ve2x)), vinv);
        put(p.dx, k, gx);
        put(p.dy, k, gy);
    }
    (void)grad;
#else
    grad(a.z, b.z, c.z, p.dx.z, p.dy.z);
    grad(a.u, b.u, c.u, p.dx.u, p.dy.u);
    grad(a.v, b.v, c.v, p.dx.v, p.dy.v);
    grad(a.r, b.r, c.r, p.dx.r, p.dy.r);
    grad(a.g, b.g, c.g, p.dx.g, p.dy.g);
    grad(a.b, b.b, c.b, p.dx.b, p.dy.b);
    grad(a.a, b.a, c.a, p.dx.a, p.dy.a);
#endif
    return p;
}

[[gnu::always_inline]] inline bool SameColor(const ScreenVertex& a, const ScreenVertex& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

[[gnu::always_inline]] inline bool OutsideDepth(const ScreenVertex& v) {
    return !(v.z >= 0.0f && v.z <= 1.0f);
}

// Before a primitive's loop that reads or writes depth over area: the boxes kept for
// it are stored, the pending clear under it written (less the area itself when the
// loop writes every entry there untested), and a write leaves the buffer no longer
// uniform. True: the primitive lies nearer than every depth under it, and its loop
// is to leave the test out (NearLoops); then a loop that writes nothing reads nothing.
bool TouchDepth(const DrawContext& dc, const RectInt& area, bool writesAll,
                bool writesAllUntested) {
    if (!dc.useDepth) {
        return false;
    }
    Surface& t = *dc.target;
    const bool near = dc.state.depthTest == CompareFunc::LessEqual && testShortcuts &&
                      t.NearerThanAll(area, dc.primFar);
    if (near && !dc.state.depthWrite) {
        return true;
    }
    if (dc.dueArea.width > 0) {
        // Most of the width: whole rows, which fill as one block.
        RectInt a = dc.dueArea;
        if (a.width * 4 >= t.width * 3) {
            a = {0, a.y, t.width, a.height};
        }
        t.FillDueDepth(a, {});
        dc.dueArea = {};
    }
    t.StoreDepth();
    t.FillDueDepth(area, writesAll || (near && writesAllUntested) ? area : RectInt{});
    if (dc.state.depthWrite) {
        t.depthUniform = false;
        t.NoteDepthWrite(area, dc.primNear);
    }
    return near;
}

// The context's loops and state for one primitive nearer than every depth under it,
// and back when it is drawn.
class NearLoops {
  public:
    NearLoops(DrawContext& dc, bool on) : dc_(dc), on_(on) {
        if (on_) {
            Swap();
            dc_.state.depthTest = CompareFunc::Always;
        }
    }
    ~NearLoops() {
        if (on_) {
            Swap();
            dc_.state.depthTest = CompareFunc::LessEqual;
        }
    }
    NearLoops(const NearLoops&) = delete;
    NearLoops& operator=(const NearLoops&) = delete;

  private:
    void Swap() {
        std::swap(dc_.spanFlat, dc_.nearFlat);
        std::swap(dc_.spanVary, dc_.nearVary);
        std::swap(dc_.rectFlat, dc_.nearRect);
    }
    DrawContext& dc_;
    bool on_;
};

// Boxes kept before they are stored anyway, so that a target never cleared stays small.
constexpr size_t kMaxDepthBoxes = 1 << 14;

SpanFn PickSpan(const DrawContext& dc, bool zClip, bool flat) {
    if (zClip) {
        return GeneralSpan();
    }
    return flat ? dc.spanFlat : dc.spanVary;
}

// One edge p -> q of a counter-clockwise triangle: E >= bias inside.
struct Edge {
    int64_t e;      // value at the current pixel centre
    int64_t stepX;  // change per pixel to the right
    int64_t stepY;  // change per row up
    int64_t bias;   // 0 on top and left edges (centres on them are inside), else 1
    double inv;     // 1 / stepX, for the span bounds
};

Edge MakeEdge(int64_t px, int64_t py, int64_t qx, int64_t qy, int64_t cx, int64_t cy) {
    const int64_t dx = qx - px, dy = qy - py;
    Edge e;
    // With y up and counter-clockwise winding, a left edge runs downward and a top edge
    // runs leftward along a row.
    const bool topLeft = dy < 0 || (dy == 0 && dx < 0);
    e.bias = topLeft ? 0 : 1;
    e.e = dx * (cy - py) - dy * (cx - px);
    e.stepX = -dy * kOne;
    e.stepY = dx * kOne;
    e.inv = e.stepX != 0 ? 1.0 / double(e.stepX) : 0.0;
    return e;
}

void SetupTriangle(DrawContext& dc, const ScreenVertex& a, ScreenVertex const& b0,
                   const ScreenVertex& c0) {
    int64_t ax = Snap(a.x), ay = Snap(a.y);
    int64_t bx = Snap(b0.x), by = Snap(b0.y), cx = Snap(c0.x), cy = Snap(c0.y);
    const ScreenVertex* b = &b0;
    const ScreenVertex* c = &c0;
    int64_t area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    if (area == 0) {
        return;
    }
    if (area < 0) {
        std::swap(b, c);
        std::swap(bx, cx);
        std::swap(by, cy);
    }
    const RectInt& sc = dc.scissor;
    int64_t x0 = CeilPixel(std::min({ax, bx, cx}) - kHalf);
    int64_t x1 = FloorPixel(std::max({ax, bx, cx}) - kHalf);
    int64_t y0 = CeilPixel(std::min({ay, by, cy}) - kHalf);
    int64_t y1 = FloorPixel(std::max({ay, by, cy}) - kHalf);
    x0 = std::max<int64_t>(x0, sc.x);
    y0 = std::max<int64_t>(y0, sc.y);
    x1 = std::min<int64_t>(x1, int64_t(sc.x) + sc.width - 1);
    y1 = std::min<int64_t>(y1, int64_t(sc.y) + sc.height - 1);
    if (x0 > x1 || y0 > y1) {
        return;
    }
    ++Stats().triangles;
    const int64_t ox = x0 * kOne + kHalf, oy = y0 * kOne + kHalf;
    Edge edges[3] = {MakeEdge(ax, ay, bx, by, ox, oy), MakeEdge(bx, by, cx, cy, ox, oy),
                     MakeEdge(cx, cy, ax, ay, ox, oy)};
    const Planes pl = MakePlanes(a, *b, *c);
    dc.dx = pl.dx;
    const bool zClip = OutsideDepth(a) || OutsideDepth(*b) || OutsideDepth(*c);
    dc.zClip = zClip;
    dc.primNear = std::min({a.z, b->z, c->z});
    dc.primFar = std::max({a.z, b->z, c->z});
    const NearLoops near(
        dc, TouchDepth(dc, {int(x0), int(y0), int(x1 - x0) + 1, int(y1 - y0) + 1}, false, false));
    const SpanFn span = PickSpan(dc, zClip, SameColor(a, *b) && SameColor(a, *c));
    const int64_t width = x1 - x0;
    const double limit = double(width + 1);
    Span batch[kBatch];
    int n = 0;
    for (int64_t y = y0; y <= y1; ++y) {
        int64_t lo = 0, hi = width;
        for (Edge& e : edges) {
            if (e.stepX > 0) {
                // First k with e + k * stepX >= bias, from an estimate that is off by at
                // most one (truncation, rounding) and then corrected exactly.
                int64_t k = int64_t(std::clamp(double(e.bias - e.e) * e.inv, 0.0, limit));
                while (k > 0 && e.e + (k - 1) * e.stepX >= e.bias) {
                    --k;
                }
                while (k <= width && e.e + k * e.stepX < e.bias) {
                    ++k;
                }
                lo = std::max(lo, k);
            } else if (e.stepX < 0) {
                // Last k with e + k * stepX >= bias.
                int64_t k = int64_t(std::clamp(double(e.bias - e.e) * e.inv, -1.0, limit)) - 1;
                k = std::clamp<int64_t>(k, -1, width);
                while (k < width && e.e + (k + 1) * e.stepX >= e.bias) {
                    ++k;
                }
                while (k >= 0 && e.e + k * e.stepX < e.bias) {
                    --k;
                }
                hi = std::min(hi, k);
            } else if (e.e < e.bias) {
                lo = width + 1;
            }
            e.e += e.stepY;
        }
        if (lo <= hi) {
            const int xs = int(x0 + lo);
            batch[n++] = {int(y), xs, int(x0 + hi), pl.At(float(xs) + 0.5f, float(y) + 0.5f)};
            if (n == kBatch) {
                span(dc, batch, n);
                n = 0;
            }
        }
    }
    if (n > 0) {
        span(dc, batch, n);
    }
}

// Sutherland-Hodgman clipping of a polygon against one side of a box, for triangles that
// reach past the guard band.
int ClipSide(const ScreenVertex* in, int n, ScreenVertex* out, int axis, float limit,
             bool keepBelow) {
    int m = 0;
    auto coord = [axis](const ScreenVertex& v) { return axis == 0 ? v.x : v.y; };
    auto inside = [&](const ScreenVertex& v) {
        return keepBelow ? coord(v) <= limit : coord(v) >= limit;
    };
    for (int i = 0; i < n; ++i) {
        const ScreenVertex& p = in[i];
        const ScreenVertex& q = in[(i + 1) % n];
        const bool pi = inside(p), qi = inside(q);
        if (pi) {
            out[m++] = p;
        }
        if (pi != qi) {
            // In double, and the clipped coordinate set exactly: with far-off vertices a
            // float lerp loses the point entirely.
            const double t = (double(limit) - coord(p)) / (double(coord(q)) - coord(p));
            auto lerp = [t](float a, float b) { return float(a + (double(b) - a) * t); };
            ScreenVertex v{lerp(p.x, q.x), lerp(p.y, q.y), lerp(p.z, q.z),
                           lerp(p.u, q.u), lerp(p.v, q.v), lerp(p.r, q.r),
                           lerp(p.g, q.g), lerp(p.b, q.b), lerp(p.a, q.a)};
            (axis == 0 ? v.x : v.y) = limit;
            out[m++] = v;
        }
    }
    return m;
}

void ClipAndSetup(DrawContext& dc, const ScreenVertex& a, const ScreenVertex& b,
                  const ScreenVertex& c) {
    ScreenVertex bufA[16] = {a, b, c}, bufB[16];
    int n = 3;
    const RectInt& s = dc.scissor;
    const float left = float(s.x) - 2, right = float(s.x + s.width) + 2;
    const float bottom = float(s.y) - 2, top = float(s.y + s.height) + 2;
    n = ClipSide(bufA, n, bufB, 0, left, false);
    n = ClipSide(bufB, n, bufA, 0, right, true);
    n = ClipSide(bufA, n, bufB, 1, bottom, false);
    n = ClipSide(bufB, n, bufA, 1, top, true);
    for (int i = 1; i + 1 < n; ++i) {
        SetupTriangle(dc, bufA[0], bufA[i], bufA[i + 1]);
    }
}

}  // namespace

bool testShortcuts = true;

void AllowTestShortcuts(bool allow) {
    testShortcuts = allow;
}

void RasterTriangle(DrawContext& dc, const ScreenVertex& a, const ScreenVertex& b,
                    const ScreenVertex& c) {
    if (!Finite(a) || !Finite(b) || !Finite(c)) {
        return;
    }
    if (!InGuard(a) || !InGuard(b) || !InGuard(c)) {
        ClipAndSetup(dc, a, b, c);
        return;
    }
    SetupTriangle(dc, a, b, c);
}

namespace {

// A rectangle of one colour to its loop: without depth where its flat depth passes the
// test everywhere.
void FlatRect(DrawContext& dc, const RectRows& rows, bool flatZ) {
    if (dc.useDepth) {
        // Over a uniform depth and its boxes, each nearer than all before, a flat depth
        // at or above the nearest passes everywhere.
        Surface& t = *dc.target;
        const float z = rows.left.z + 0.0f;  // the loops' depth of every pixel
        if (dc.rectBare && flatZ && t.depthUniform && t.depthBoxes.size() < kMaxDepthBoxes &&
            z <= (t.depthBoxes.empty() ? std::bit_cast<float>(t.depthBits)
                                       : t.depthBoxes.back().z)) {
            if (dc.state.depthWrite) {
                t.depthBoxes.push_back({rows.x0, rows.y0, rows.x1, rows.y1, z});
            }
            dc.rectBare(dc, rows);
            return;
        }
        // Untested, unmasked, a depth write reaches every entry of the rectangle.
        const RenderState& s = dc.state;
        const bool writesAllUntested =
            s.depthWrite && s.alphaTest == CompareFunc::Always && !dc.useStencil;
        const NearLoops near(
            dc,
            TouchDepth(dc, {rows.x0, rows.y0, rows.x1 - rows.x0 + 1, rows.y1 - rows.y0 + 1},
                       writesAllUntested && s.depthTest == CompareFunc::Always, writesAllUntested));
        dc.rectFlat(dc, rows);
        return;
    }
    dc.rectFlat(dc, rows);
}

// The upright sprite: one colour and depth inside 0..1, and u and v each one value along
// each of two opposite sides, every value below 1e30. It passes RasterQuad's affine
// tests by construction and its colour and depth planes are flat.
[[gnu::always_inline]] inline bool Upright(const ScreenVertex& a, const ScreenVertex& b,
                                           const ScreenVertex& c, const ScreenVertex& d) {
#if defined(__SSE2__)
    // (z, u, v, r) and (r, g, b, a) of each vertex, compared at once.
    static_assert(offsetof(ScreenVertex, r) == offsetof(ScreenVertex, z) + 3 * sizeof(float));
    auto zuv = [](const ScreenVertex& v) { return _mm_loadu_ps(&v.z); };
    auto rgba = [](const ScreenVertex& v) { return _mm_loadu_ps(&v.r); };
    const __m128 za = zuv(a), zb = zuv(b), zc = zuv(c), zd = zuv(d);
    const __m128 ca = rgba(a);
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    const __m128 big = _mm_set1_ps(1e30f);
    auto small = [&](__m128 v) { return _mm_cmplt_ps(_mm_and_ps(v, magnitude), big); };
    const __m128 colour =
        _mm_and_ps(_mm_and_ps(_mm_cmpeq_ps(ca, rgba(b)), _mm_cmpeq_ps(ca, rgba(c))),
                   _mm_and_ps(_mm_cmpeq_ps(ca, rgba(d)), small(ca)));
    // Lane z: one value inside 0..1; lanes u and v: paired and small.
    const __m128 flat =
        _mm_and_ps(_mm_and_ps(_mm_cmpeq_ps(za, zb), _mm_cmpeq_ps(za, zc)), _mm_cmpeq_ps(za, zd));
    const __m128 depth =
        _mm_and_ps(_mm_cmpge_ps(za, _mm_setzero_ps()), _mm_cmple_ps(za, _mm_set1_ps(1)));
    const __m128 paired =
        _mm_and_ps(_mm_or_ps(_mm_and_ps(_mm_cmpeq_ps(za, zd), _mm_cmpeq_ps(zb, zc)),
                             _mm_and_ps(_mm_cmpeq_ps(za, zb), _mm_cmpeq_ps(zc, zd))),
                   _mm_and_ps(small(za), small(zc)));
    const int lanes =
        (_mm_movemask_ps(_mm_and_ps(flat, depth)) & 1) | (_mm_movemask_ps(paired) & 6);
    return lanes == 7 && _mm_movemask_ps(colour) == 15;
#else
    auto small = [](float f) { return std::fabs(f) < 1e30f; };
    auto paired = [&](float fa, float fb, float fc, float fd) {
        return ((fa == fd && fb == fc) || (fa == fb && fc == fd)) && small(fa) && small(fc);
    };
    return SameColor(a, b) && SameColor(a, c) && SameColor(a, d) && a.z == b.z && a.z == c.z &&
           a.z == d.z && !OutsideDepth(a) && small(a.r) && small(a.g) && small(a.b) && small(a.a) &&
           paired(a.u, b.u, c.u, d.u) && paired(a.v, b.v, c.v, d.v);
#endif
}

}  // namespace

void RasterQuad(DrawContext& dc, const ScreenVertex& a, const ScreenVertex& b,
                const ScreenVertex& c, const ScreenVertex& d) {
    auto fallback = [&] {
        RasterTriangle(dc, a, b, c);
        RasterTriangle(dc, a, c, d);
    };
    if (!Finite(a) || !Finite(b) || !Finite(c) || !Finite(d) || !InGuard(a) || !InGuard(b) ||
        !InGuard(c) || !InGuard(d)) {
        fallback();
        return;
    }
    const int64_t ax = Snap(a.x), ay = Snap(a.y), bx = Snap(b.x), by = Snap(b.y);
    const int64_t cx = Snap(c.x), cy = Snap(c.y), dx = Snap(d.x), dy = Snap(d.y);
    const bool aligned = (ax == bx && by == cy && cx == dx && dy == ay) ||
                         (ay == by && bx == cx && cy == dy && dx == ax);
    if (!aligned || ax == cx || ay == cy) {
        fallback();
        return;
    }
    // The upright sprite needs only its u and v planes.
    const bool sprite = dc.rectFlat && Upright(a, b, c, d);
    // Affine attributes over a parallelogram satisfy f(a) + f(c) = f(b) + f(d); only
    // then does one plane describe both triangles.
    auto affine = [](float fa, float fb, float fc, float fd) __attribute__((always_inline)) {
        if (fa == fb && fb == fc && fc == fd && std::fabs(fa) < 1e30f) {
            return true;  // one value (a sprite's colour and depth): the sums below give 0
        }
        const float diff = (fa + fc) - (fb + fd);
        const float scale = 1.0f + std::fabs(fa) + std::fabs(fb) + std::fabs(fc) + std::fabs(fd);
        return std::fabs(diff) <= 1e-5f * scale;
    };
    if (!sprite && (!affine(a.z, b.z, c.z, d.z) || !affine(a.u, b.u, c.u, d.u) ||
                    !affine(a.v, b.v, c.v, d.v) || !affine(a.r, b.r, c.r, d.r) ||
                    !affine(a.g, b.g, c.g, d.g) || !affine(a.b, b.b, c.b, d.b) ||
                    !affine(a.a, b.a, c.a, d.a))) {
        fallback();
        return;
    }
    const int64_t minX = std::min(ax, cx), maxX = std::max(ax, cx);
    const int64_t minY = std::min(ay, cy), maxY = std::max(ay, cy);
    // The fill rule on the four sides: left and top edges take the centres on them.
    int64_t x0 = CeilPixel(minX - kHalf), x1 = CeilPixel(maxX - kHalf) - 1;
    int64_t y0 = FloorPixel(minY - kHalf) + 1, y1 = FloorPixel(maxY - kHalf);
    const RectInt& sc = dc.scissor;
    x0 = std::max<int64_t>(x0, sc.x);
    y0 = std::max<int64_t>(y0, sc.y);
    x1 = std::min<int64_t>(x1, int64_t(sc.x) + sc.width - 1);
    y1 = std::min<int64_t>(y1, int64_t(sc.y) + sc.height - 1);
    if (x0 > x1 || y0 > y1) {
        return;
    }
    ++Stats().rects;
    if (sprite) {
        dc.primNear = dc.primFar = a.z;  // one depth
        // MakePlanes' sums for u and v; the flat values' steps are zeros.
        const double e1x = double(b.x) - a.x, e1y = double(b.y) - a.y;
        const double e2x = double(c.x) - a.x, e2y = double(c.y) - a.y;
        const double area = e1x * e2y - e1y * e2x;
        const double inv = area != 0 ? 1.0 / area : 0.0;
        auto grad = [&](float fa, float fb, float fc, float& gx, float& gy) {
            const double d1 = double(fb) - fa, d2 = double(fc) - fa;
            gx = float((d1 * e2y - d2 * e1y) * inv);
            gy = float((d2 * e1x - d1 * e2x) * inv);
        };
        Attribs px{}, py{};
        grad(a.u, b.u, c.u, px.u, py.u);
        grad(a.v, b.v, c.v, px.v, py.v);
        dc.dx = px;
        dc.zClip = false;
        const float ox = (float(x0) + 0.5f) - a.x;
        FlatRect(dc,
                 {int(x0),
                  int(x1),
                  int(y0),
                  int(y1),
                  a.y,
                  {a.z, a.u + px.u * ox, a.v + px.v * ox, a.r, a.g, a.b, a.a},
                  py},
                 true);
        return;
    }
    dc.primNear = std::min({a.z, b.z, c.z, d.z});
    dc.primFar = std::max({a.z, b.z, c.z, d.z});
    const Planes pl = MakePlanes(a, b, c);
    dc.dx = pl.dx;
    const bool zClip = OutsideDepth(a) || OutsideDepth(b) || OutsideDepth(c) || OutsideDepth(d);
    dc.zClip = zClip;
    const bool flat = SameColor(a, b) && SameColor(a, c) && SameColor(a, d);
    // Planes::At with the terms along x shared by the rows: (base + dx * ox) + dy * oy,
    // the same sums in the same order.
    const float ox = (float(x0) + 0.5f) - pl.x0;
    const Attribs& pb = pl.base;
    const Attribs& px = pl.dx;
    const Attribs& py = pl.dy;
    const Attribs left{pb.z + px.z * ox, pb.u + px.u * ox, pb.v + px.v * ox, pb.r + px.r * ox,
                       pb.g + px.g * ox, pb.b + px.b * ox, pb.a + px.a * ox};
    if (flat && !zClip && dc.rectFlat) {
        FlatRect(dc, {int(x0), int(x1), int(y0), int(y1), pl.y0, left, py},
                 px.z == 0.0f && py.z == 0.0f);
        return;
    }
    const NearLoops near(
        dc, TouchDepth(dc, {int(x0), int(y0), int(x1 - x0) + 1, int(y1 - y0) + 1}, false, false));
    const SpanFn span = PickSpan(dc, zClip, flat);
    Span batch[kBatch];
    int n = 0;
    for (int64_t y = y0; y <= y1; ++y) {
        const float oy = (float(y) + 0.5f) - pl.y0;
        batch[n++] = {
            int(y),
            int(x0),
            int(x1),
            {left.z + py.z * oy, left.u + py.u * oy, left.v + py.v * oy, left.r + py.r * oy,
             left.g + py.g * oy, left.b + py.b * oy, left.a + py.a * oy}};
        if (n == kBatch || y == y1) {
            span(dc, batch, n);
            n = 0;
        }
    }
}

}  // namespace host::soft
