/*
 * Answers 2D hit tests, computes intersections, angles, triangle circles and ballistic values, and
 * sorts integer rows. The overloads on Vector3D mostly work on the ground plane, X and Z, and
 * share their arithmetic with the PointF and plain number forms through the helpers at the top.
 * The tests differ at the border: points in a rectangle exclude it, while circles, boxes, polygons
 * and rectangle overlaps include it. Apart from arrays that are filled or sorted in place and the
 * matrix given to TransPoint, the functions keep no state.
 */
#include "framework/core/TovelMath.h"

#include <cmath>
#include <limits>
#include <utility>

#include "framework/core/Exception.h"
#include "framework/core/FastMath.h"
#include "framework/core/IntMath.h"

namespace tovel::vanta::math {

using core::JArray;
using core::Ref;
using m3d4::util3d::FastMath;
using type::Point;
using type::PointF;

namespace {

// Marks "no result": EnterCircle's callers test for it with isnan, and the angle functions hand it
// on to their callers.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

PointF Ground(const TovelMath::Vector3D& v) {
    return PointF(v);
}

// Point in triangle with a = v1 - p, b = v2 - p, c = v3 - p (components u, w).
bool InTriangle(float pu, float pw, float au, float aw, float bu, float bw, float cu, float cw) {
    // With p moved to the origin, the three cross products tell on which side of each edge it
    // lies. Equal signs mean inside, whichever way the corners are wound, and a 0 fits both cases,
    // so the border counts as inside.
    au -= pu, aw -= pw, bu -= pu, bw -= pw, cu -= pu, cw -= pw;
    float k1 = au * bw - bu * aw;
    float k2 = bu * cw - cu * bw;
    float k3 = cu * aw - au * cw;
    return (k1 >= 0 && k2 >= 0 && k3 >= 0) || (k1 <= 0 && k2 <= 0 && k3 <= 0);
}

// The convex polygon test over n vertices read by get(i) -> (u, w).
template <class Get>
bool InConvex(int32_t n, float x, float z, Get get) {
    // Every non-zero side must agree, which puts the whole border inside.
    // Taking the first edge's sign as the reference instead would put a point
    // on the first edge outside and one on any other edge inside.
    bool pos = false, neg = false;
    // The modulo closes the polygon from the last vertex to the first. With no vertices there is
    // no side to object and the answer is true.
    for (int32_t i = 0; i < n; ++i) {
        auto [ui, wi] = get(i);
        auto [un, wn] = get((i + 1) % n);
        float du = x - ui, dw = z - wi;
        // The point terms cancel, leaving the edge from the next vertex back to this one. In the
        // square (0,0), (2,0), (2,2), (0,2) the point (1,1) gives k = 2 for the first two edges,
        // but (3,1) gives 2 and then -2, which ends the test.
        float eu = (x - un) - du, ew = (z - wn) - dw;
        float k = du * ew - dw * eu;
        if (k > 0)
            pos = true;
        if (k < 0)
            neg = true;
        if (pos && neg)
            return false;
    }
    return true;
}

struct SegmentHit {
    bool hit = false;
    float x = 0, y = 0;
};

// Algorithm of CheckHitLine in the type T of its inputs (int or float): D and
// the numerators in T, s and t as float quotients.
template <class T>
SegmentHit CrossSegments(T ax, T ay, T bx, T by, T cx, T cy, T dx, T dy) {
    // The cross product of the two directions. It is 0 for parallel segments and for one of no
    // length, and these report no hit even when they overlap. With int inputs, coordinate
    // differences up to 32767 keep it within 32 bits.
    T d = (bx - ax) * (dy - cy) - (by - ay) * (dx - cx);
    if (d == 0)
        return {};
    // s is the position along CD and t the position along AB, both from 0 to 1 within the segment.
    float s = float((by - ay) * (cx - ax) - (bx - ax) * (cy - ay)) / float(d);
    float t = float((cx - ax) * (dy - cy) - (dx - cx) * (cy - ay)) / float(d);
    // Written as a negated test so that a NaN also ends as no hit.
    if (!(s >= 0 && s <= 1 && t >= 0 && t <= 1))
        return {};
    SegmentHit h;
    h.hit = true;
    // A vertical or horizontal segment supplies its own coordinate, free of rounding. For
    // (0,0)-(10,10) and (0,4)-(10,4), t is 0.4: x is interpolated to 4, and y is taken straight
    // from the second segment.
    h.x = cx == dx ? float(cx) : ax == bx ? float(ax) : float(ax) + t * float(bx - ax);
    h.y = cy == dy ? float(cy) : ay == by ? float(ay) : float(ay) + t * float(by - ay);
    return h;
}

// Entry parameter of the segment start + t v into the circle (centre, r), or NaN.
float EnterCircle(float su, float sw, float vu, float vw, float cu, float cw, float r) {
    // Without movement alpha would be 0 and the division below meaningless, so a standing point
    // never enters, even from inside the circle.
    if (vu == 0 && vw == 0)
        return kNaN;
    float du = su - cu, dw = sw - cw;
    float alpha = vu * vu + vw * vw;
    float beta = 2 * (vu * du + vw * dw);
    // The coefficients of |start + t v - centre|² = r² as a quadratic in t. From (-5,0) with v =
    // (10,0) and r = 3 around the origin they are 100, -100 and 16, so disc is 3600 and t = (100 -
    // 60) / 200 = 0.2, the point (-3,0).
    float gamma = du * du + dw * dw - r * r;
    float disc = beta * beta - 4 * alpha * gamma;
    if (disc < 0)
        return kNaN;
    // The smaller root is the way in. A start inside the circle has it behind itself, at a
    // negative t, and so reports no entry.
    float t = (-beta - FastMath::Sqrt(disc)) / (2 * alpha);
    return t >= 0 && t <= 1 ? t : kNaN;
}

int32_t Key(const JArray<TovelMath::IntArray>& a, int32_t row, int32_t target) {
    return a[row][target];
}

void SwapRows(const JArray<TovelMath::IntArray>& a, int32_t l, int32_t r) {
    // Whole rows change places, so the other columns travel with the key.
    std::swap(a[l], a[r]);
}

// a, b, c: the lengths of BC, CA and AB; S the area.
struct Triangle {
    float a, b, c, s;
};

Triangle Sides(float ax, float ay, float bx, float by, float cx, float cy) {
    auto len = [](float x1, float y1, float x2, float y2) {
        return FastMath::Sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    };
    return {len(bx, by, cx, cy), len(cx, cy, ax, ay), len(ax, ay, bx, by),
            TovelMath::GetTriangleArea(ax, ay, bx, by, cx, cy)};
}

TovelMath::FloatArray Out(const TovelMath::FloatArray& vout, float x, float y, float r) {
    // A null vout gets a new array; one that is passed in needs room for three elements.
    TovelMath::FloatArray o = vout.IsNull() ? TovelMath::FloatArray(3) : vout;
    o[0] = x;
    o[1] = y;
    o[2] = r;
    return o;
}

}  // namespace

// Point and shape tests

bool TovelMath::CheckHitPointRect(int32_t x, int32_t y, int32_t rcx, int32_t rcy, int32_t rcw,
                                  int32_t rch) {
    // Strict comparisons leave the border outside, so a rectangle without width or height contains
    // no point.
    return rcx < x && x < rcx + rcw && rcy < y && y < rcy + rch;
}

bool TovelMath::CheckHitPointRect(const Point& p, const Rect& rc) {
    return rc.Left() < p.X && p.X < rc.Right() && rc.Top() < p.Y && p.Y < rc.Bottom();
}

bool TovelMath::CheckHitPointRect(float x, float y, float rcx, float rcy, float rcw, float rch) {
    return rcx < x && x < rcx + rcw && rcy < y && y < rcy + rch;
}

bool TovelMath::CheckHitPointRect(const PointF& p, const RectF& rc) {
    return rc.Left() < p.X && p.X < rc.Right() && rc.Top() < p.Y && p.Y < rc.Bottom();
}

bool TovelMath::CheckHitPointCircle(const Vector3D& pos1, const Vector3D& pos2, float r) {
    float dx = pos2.GetX() - pos1.GetX(), dz = pos2.GetZ() - pos1.GetZ();
    // Comparing squares avoids the root; a point on the circle counts as a hit. Y is ignored.
    return dx * dx + dz * dz <= r * r;
}

bool TovelMath::CheckHitPointCircle(const PointF& p, const CircleF& circle) {
    float dx = circle.X() - p.X, dy = circle.Y() - p.Y;
    return dx * dx + dy * dy <= circle.Radius * circle.Radius;
}

bool TovelMath::CheckHitCircle(const Vector3D& pos1, float rad1, const Vector3D& pos2, float rad2) {
    float dx = pos2.GetX() - pos1.GetX(), dz = pos2.GetZ() - pos1.GetZ();
    // The circles meet when their centres are no farther apart than both radii together; touching
    // counts.
    return dx * dx + dz * dz <= (rad1 + rad2) * (rad1 + rad2);
}

bool TovelMath::CheckHitCircle(const CircleF& c1, const CircleF& c2) {
    float dx = c2.X() - c1.X(), dy = c2.Y() - c1.Y();
    float r = c1.Radius + c2.Radius;
    return dx * dx + dy * dy <= r * r;
}

bool TovelMath::CheckHitPointBox(const Vector3D& point, const Vector3D& min, const Vector3D& max) {
    // Each component of min must not exceed that of max, or no point can pass.
    return min.GetX() <= point.GetX() && point.GetX() <= max.GetX() && min.GetY() <= point.GetY() &&
           point.GetY() <= max.GetY() && min.GetZ() <= point.GetZ() && point.GetZ() <= max.GetZ();
}

bool TovelMath::CheckHitPointBox(const PointF& point, const PointF& min, const PointF& max) {
    return min.X <= point.X && point.X <= max.X && min.Y <= point.Y && point.Y <= max.Y &&
           min.H <= point.H && point.H <= max.H;
}

bool TovelMath::CheckHitPointTriangle(const Vector3D& p, const Vector3D& v1, const Vector3D& v2,
                                      const Vector3D& v3) {
    return InTriangle(p.GetX(), p.GetZ(), v1.GetX(), v1.GetZ(), v2.GetX(), v2.GetZ(), v3.GetX(),
                      v3.GetZ());
}

bool TovelMath::CheckHitPointTriangle(const PointF& p, const PointF& v1, const PointF& v2,
                                      const PointF& v3) {
    return InTriangle(p.X, p.Y, v1.X, v1.Y, v2.X, v2.Y, v3.X, v3.Y);
}

bool TovelMath::IsContainPoint(const JArray<Ref<Vector3D>>& v, float x, float z) {
    int32_t n = v.Length();
    // All vertices are checked before the test starts, so a null one is reported even where
    // InConvex would have returned early, and the lambda can dereference freely.
    for (int32_t i = 0; i < n; ++i) {
        if (!v[i])
            core::ThrowNullReference();
    }
    return InConvex(n, x, z, [&](int32_t i) { return std::pair(v[i]->GetX(), v[i]->GetZ()); });
}

bool TovelMath::IsContainPoint(const JArray<PointF>& v, float x, float z) {
    return InConvex(v.Length(), x, z, [&](int32_t i) { return std::pair(v[i].X, v[i].Y); });
}

// Rectangle overlap

bool TovelMath::CheckHitRect(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2, int32_t y2,
                             int32_t w2, int32_t h2) {
    // Shared edges count as overlap, unlike in the point tests: (0,0,10,10) and (10,0,5,5) hit.
    return x2 <= x1 + w1 && x1 <= x2 + w2 && y1 <= y2 + h2 && y2 <= y1 + h1;
}

bool TovelMath::CheckHitRect(float x1, float y1, float w1, float h1, float x2, float y2, float w2,
                             float h2) {
    return x2 <= x1 + w1 && x1 <= x2 + w2 && y1 <= y2 + h2 && y2 <= y1 + h1;
}

bool TovelMath::CheckHitRect(const IntArray& rect1, const IntArray& rect2) {
    // The elements are x, y, width and height, in that order.
    return CheckHitRect(rect1[0], rect1[1], rect1[2], rect1[3], rect2[0], rect2[1], rect2[2],
                        rect2[3]);
}

bool TovelMath::CheckHitRect(const RectF& rect1, const RectF& rect2) {
    return rect1.Left() <= rect2.Right() && rect1.Top() <= rect2.Bottom() &&
           rect1.Right() >= rect2.Left() && rect1.Bottom() >= rect2.Top();
}

// Segments and lines

bool TovelMath::CheckHitLine(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy,
                             int32_t dx, int32_t dy, const IntArray& cross) {
    SegmentHit h = CrossSegments<int32_t>(ax, ay, bx, by, cx, cy, dx, dy);
    if (!h.hit)
        return false;
    // Only x and y are written: a longer array keeps the rest rather than the
    // hit failing, after the fact, on the elements past two.
    int32_t xy[2] = {core::FloatToInt(h.x), core::FloatToInt(h.y)};
    // On a miss `cross` stays as it was, and an array shorter than two receives what fits.
    for (int32_t i = 0; i < cross.size() && i < 2; ++i)
        cross[i] = xy[i];
    return true;
}

bool TovelMath::CheckHitLine(float ax, float ay, float bx, float by, float cx, float cy, float dx,
                             float dy, const FloatArray& cross) {
    SegmentHit h = CrossSegments<float>(ax, ay, bx, by, cx, cy, dx, dy);
    if (!h.hit)
        return false;
    float xy[2] = {h.x, h.y};
    for (int32_t i = 0; i < cross.size() && i < 2; ++i)
        cross[i] = xy[i];
    return true;
}

Hit TovelMath::CheckHitLine(const PointF& a, const PointF& b, const PointF& c, const PointF& d) {
    SegmentHit h = CrossSegments<float>(a.X, a.Y, b.X, b.Y, c.X, c.Y, d.X, d.Y);
    if (!h.hit)
        return Hit(false);
    // The height is taken from `a` as it is and not interpolated along the segment.
    return Hit(h.x, h.y, a.H, 1.0f);
}

bool TovelMath::CheckHitLineCircle(const Vector3D& pos1, const Vector3D& vec1, const Vector3D& pos2,
                                   float r, Vector3D* cross) {
    // vec1 is the movement from pos1, not an end point; the overload on PointF takes two end
    // points and subtracts them first.
    float t = EnterCircle(pos1.GetX(), pos1.GetZ(), vec1.GetX(), vec1.GetZ(), pos2.GetX(),
                          pos2.GetZ(), r);
    if (std::isnan(t))
        return false;
    if (cross)
        cross->Set(pos1.GetX() + t * vec1.GetX(), 0, pos1.GetZ() + t * vec1.GetZ());
    return true;
}

Hit TovelMath::CheckHitLineCircle(const PointF& p1, const PointF& p2, const CircleF& circle) {
    PointF v = p2 - p1;
    float t = EnterCircle(p1.X, p1.Y, v.X, v.Y, circle.X(), circle.Y(), circle.Radius);
    if (std::isnan(t))
        return Hit(false);
    return Hit(p1 + v * t, t);
}

bool TovelMath::CheckLineCrossRough(float a1x, float a1y, float a2x, float a2y, float b1x,
                                    float b1y, float b2x, float b2y) {
    // Compares the bounding box of segment a with the ends of b and rejects when both ends lie
    // beyond the same side. Passing does not prove a crossing; it is the cheap half of
    // CheckHitLinePlane.
    float axMax = a1x > a2x ? a1x : a2x, axMin = a1x < a2x ? a1x : a2x;
    float ayMax = a1y > a2y ? a1y : a2y, ayMin = a1y < a2y ? a1y : a2y;
    if (axMax < b1x && axMax < b2x)
        return false;
    if (axMin > b1x && axMin > b2x)
        return false;
    if (ayMax < b1y && ayMax < b2y)
        return false;
    if (ayMin > b1y && ayMin > b2y)
        return false;
    return true;
}

bool TovelMath::CheckLineCrossRough(const PointF& a1, const PointF& a2, const PointF& b1,
                                    const PointF& b2) {
    return CheckLineCrossRough(a1.X, a1.Y, a2.X, a2.Y, b1.X, b1.Y, b2.X, b2.Y);
}

bool TovelMath::CheckLineCrossLeftRight(float a1x, float a1y, float a2x, float a2y, float b1x,
                                        float b1y, float b2x, float b2y) {
    // s1 and s2 tell on which side of line a the ends of b lie, t1 and t2 the reverse. A positive
    // product means both ends are on one side, so there is no crossing; a product of 0, an end on
    // the line, passes.
    float s1 = (a1y - a2y) * (a1x - b1x) + (a1x - a2x) * (b1y - a1y);
    float s2 = (a1y - a2y) * (a1x - b2x) + (a1x - a2x) * (b2y - a1y);
    if (s1 * s2 > 0)
        return false;
    float t1 = (b1x - b2x) * (a1y - b1y) + (b1x - a1x) * (b1y - b2y);
    float t2 = (b1x - b2x) * (a2y - b1y) + (b1x - a2x) * (b1y - b2y);
    if (t1 * t2 > 0)
        return false;
    return true;
}

bool TovelMath::CheckLineCrossLeftRight(const PointF& a1, const PointF& a2, const PointF& b1,
                                        const PointF& b2) {
    return CheckLineCrossLeftRight(a1.X, a1.Y, a2.X, a2.Y, b1.X, b1.Y, b2.X, b2.Y);
}

bool TovelMath::CheckHitLinePlane(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y,
                                  float b2x, float b2y) {
    // Both halves are needed. For (0,0)-(1,0) and (2,0)-(3,0) the side values are all 0 and the
    // second test passes; the first rejects them by their extents. Overlapping segments on one
    // line therefore hit here, though CheckHitLine reports none.
    return CheckLineCrossRough(a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y) &&
           CheckLineCrossLeftRight(a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y);
}

bool TovelMath::CheckHitLinePlane(const PointF& a1, const PointF& a2, const PointF& b1,
                                  const PointF& b2) {
    return CheckHitLinePlane(a1.X, a1.Y, a2.X, a2.Y, b1.X, b1.Y, b2.X, b2.Y);
}

bool TovelMath::CheckHitLinePlane(const Vector3D& a1, const Vector3D& a2, const Vector3D& b1,
                                  const Vector3D& b2) {
    return CheckHitLinePlane(Ground(a1), Ground(a2), Ground(b1), Ground(b2));
}

bool TovelMath::CheckHitLineRect(const PointF& p1, const PointF& p2, float rcx, float rcy,
                                 float rcw, float rch) {
    // A segment lying wholly inside crosses no side, so the end points are tested first. The side
    // tests then also count a mere touch of the border.
    if (CheckHitPointRect(p1.X, p1.Y, rcx, rcy, rcw, rch) ||
        CheckHitPointRect(p2.X, p2.Y, rcx, rcy, rcw, rch)) {
        return true;
    }
    float r = rcx + rcw, b = rcy + rch;
    return CheckHitLinePlane(p1.X, p1.Y, p2.X, p2.Y, rcx, rcy, r, rcy) ||
           CheckHitLinePlane(p1.X, p1.Y, p2.X, p2.Y, rcx, b, r, b) ||
           CheckHitLinePlane(p1.X, p1.Y, p2.X, p2.Y, rcx, rcy, rcx, b) ||
           CheckHitLinePlane(p1.X, p1.Y, p2.X, p2.Y, r, rcy, r, b);
}

bool TovelMath::CheckHitLineRect(const Vector3D& p1, const Vector3D& p2, float rcx, float rcy,
                                 float rcw, float rch) {
    return CheckHitLineRect(Ground(p1), Ground(p2), rcx, rcy, rcw, rch);
}

void TovelMath::GetCrossLine(float v1x, float v1y, float v2x, float v2y, float v3x, float v3y,
                             float v4x, float v4y, float& cx, float& cy) {
    // Both lines are put in the form a x + b y + c = 0 and solved by determinants. For (0,0)-(2,2)
    // and (0,2)-(2,0), det is 8 and both numerators are 8, which gives (1,1).
    float a1 = v2y - v1y, b1 = v1x - v2x, c1 = -a1 * v1x - b1 * v1y;
    float a2 = v4y - v3y, b2 = v3x - v4x, c2 = -a2 * v3x - b2 * v3y;
    // The lines are unbounded, so the crossing may lie outside the given points. Parallel lines
    // make det 0 and the divisions yield infinities or NaN; a caller has to rule them out
    // beforehand.
    float det = b1 * a2 - a1 * b2;
    cx = (c1 * b2 - b1 * c2) / det;
    cy = (a1 * c2 - c1 * a2) / det;
}

TovelMath::Vector3D TovelMath::GetCrossLine(float v1x, float v1y, float v2x, float v2y, float v3x,
                                            float v3y, float v4x, float v4y) {
    float cx, cy;
    GetCrossLine(v1x, v1y, v2x, v2y, v3x, v3y, v4x, v4y, cx, cy);
    return Vector3D(cx, 0, cy);
}

TovelMath::Vector3D TovelMath::GetCrossLine(const Vector3D& v1, const Vector3D& v2,
                                            const Vector3D& v3, const Vector3D& v4) {
    return GetCrossLine(v1.GetX(), v1.GetZ(), v2.GetX(), v2.GetZ(), v3.GetX(), v3.GetZ(), v4.GetX(),
                        v4.GetZ());
}

PointF TovelMath::GetCrossLine(const PointF& v1, const PointF& v2, const PointF& v3,
                               const PointF& v4) {
    float cx, cy;
    GetCrossLine(v1.X, v1.Y, v2.X, v2.Y, v3.X, v3.Y, v4.X, v4.Y, cx, cy);
    return PointF(cx, cy, 0);
}

Ref<TovelMath::Vector3D> TovelMath::GetCrossPlane(const Vector3D& a1, const Vector3D& a2,
                                                  const Vector3D& p) {
    // Two equal points define no line, and the squared length in the divisor would be 0.
    if (a1.GetX() == a2.GetX() && a1.GetZ() == a2.GetZ())
        return nullptr;
    float vx = a2.GetX() - a1.GetX(), vz = a2.GetZ() - a1.GetZ();
    float wx = p.GetX() - a1.GetX(), wz = p.GetZ() - a1.GetZ();
    // The foot of the perpendicular from p. t is not clamped: for the line (0,0)-(10,0) and p =
    // (13,4) it is 1.3, and the foot (13,0) lies beyond a2.
    float t = (vx * wx + vz * wz) / (vx * vx + vz * vz);
    return core::New<Vector3D>(a1.GetX() + t * vx, 0.0f, a1.GetZ() + t * vz);
}

Hit TovelMath::GetCrossPlane(const PointF& a1, const PointF& a2, const PointF& p) {
    if (a1.X == a2.X && a1.Y == a2.Y)
        return Hit(false);
    PointF v = a2 - a1, w = p - a1;
    float t = (v.X * w.X + v.Y * w.Y) / (v.X * v.X + v.Y * v.Y);
    return Hit(a1 + v * t, 1.0f);
}

int32_t TovelMath::GetLineSide(float px, float py, float x1, float y1, float x2, float y2) {
    float s = (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1);
    return s > 0 ? 1 : s < 0 ? -1 : 0;
}

std::vector<Point> TovelMath::GetLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                      bool& isXInc) {
    // Steps along the longer axis, one cell at a time, both ends included, while err decides when
    // the other axis moves. (0,0)-(4,2) gives (0,0), (1,1), (2,1), (3,2), (4,2). isXInc tells the
    // caller that x was the stepping axis, which also holds for equal lengths and a single point.
    int32_t dx = x2 - x1 < 0 ? x1 - x2 : x2 - x1;
    int32_t dy = y2 - y1 < 0 ? y1 - y2 : y2 - y1;
    int32_t sx = x2 < x1 ? -1 : 1, sy = y2 < y1 ? -1 : 1;
    std::vector<Point> line;
    int32_t x = x1, y = y1;
    if (dx < dy) {
        isXInc = false;
        // The reservation is capped, since it merely saves reallocations; a longer line grows the
        // vector as usual.
        line.reserve(size_t(dy >= 0 && dy < 4096 ? dy + 1 : 4096));
        int32_t err = 2 * dx - dy;
        for (;;) {
            line.emplace_back(x, y, 0);
            if (y == y2)
                break;
            y += sy;
            if (err >= 0) {
                x += sx;
                err += 2 * dx - 2 * dy;
            } else {
                err += 2 * dx;
            }
        }
    } else {
        isXInc = true;
        line.reserve(size_t(dx >= 0 && dx < 4096 ? dx + 1 : 4096));
        int32_t err = 2 * dy - dx;
        for (;;) {
            line.emplace_back(x, y, 0);
            if (x == x2)
                break;
            if (err >= 0) {
                y += sy;
                err += 2 * dy - 2 * dx;
            } else {
                err += 2 * dy;
            }
            x += sx;
        }
    }
    return line;
}

std::vector<Point> TovelMath::GetLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    bool isXInc;
    return GetLine(x1, y1, x2, y2, isXInc);
}

// Angles, vectors and projection

float TovelMath::VecToAngle(float x, float z) {
    // A zero vector has no direction and is given angle 0.
    if (x == 0 && z == 0)
        return 0;
    float a = FastMath::Atan2(z, x);
    if (x < 0)
        a = std::fmod(a + 180.0f, 360.0f);
    return a;
}

float TovelMath::VecToAngle(float v1x, float v1y, float v2x, float v2y) {
    auto unit = [](float& x, float& y) {
        float sq = x * x + y * y;
        // Vectors already close to unit length skip the root and the divisions. A zero vector
        // becomes NaN here, which the isnan check below turns into the result.
        if (sq <= 0.9999f || sq >= 1.0001f) {
            float len = FastMath::Sqrt(sq);
            x /= len;
            y /= len;
        }
    };
    unit(v1x, v1y);
    unit(v2x, v2y);
    float q = v1x * v2x + v1y * v2y;
    if (std::isnan(q))
        return kNaN;
    // Rounding can push the product of two unit vectors slightly past 1 or -1, outside the range
    // of the arc cosine.
    if (q > 1)
        q = 1;
    if (q < -1)
        q = -1;
    float a = FastMath::Acos(q);
    // The arc cosine cannot tell the direction of turn; the cross product can. From (1,0) to (0,1)
    // the result is 90, from (1,0) to (0,-1) it is 270.
    return v1y * v2x - v1x * v2y > 0 ? 360.0f - a : a;
}

float TovelMath::GetDifferenceAngle(float angle1, float angle2) {
    float d = std::fabs(angle2 - angle1);
    // Above half a turn the way round the other side is shorter: for 350 and 10 the first angle is
    // taken as -10, giving 20. One turn is corrected, so both angles should come from the same 360
    // degree range.
    if (d > 180) {
        return angle2 >= angle1 ? std::fabs(angle2 - (angle1 + 360.0f))
                                : std::fabs(angle2 - (angle1 - 360.0f));
    }
    return d;
}

TovelMath::Vector3D TovelMath::GetNormalVector(const Vector3D& p1, const Vector3D& p2,
                                               const Vector3D& p3) {
    Vector3D n;
    // The order of the points sets the direction: exchanging p2 and p3 flips the normal.
    n.Cross(p2 - p1, p3 - p1);
    n.Normalize();
    return n;
}

std::array<float, 2> TovelMath::GetNormalVector2D(float x1, float y1, float x2, float y2) {
    float dx = x2 - x1, dy = y2 - y1;
    // Equal points skip the division and yield a zero vector. Otherwise the result has unit
    // length: (0,0)-(3,4) gives (0.8, -0.6).
    if (dx != 0 || dy != 0) {
        float len = FastMath::Sqrt(dx * dx + dy * dy);
        dx /= len;
        dy /= len;
    }
    return {dy, -dx};
}

PointF TovelMath::GetNormalVector2D(const PointF& v1, const PointF& v2) {
    auto n = GetNormalVector2D(v1.X, v1.Y, v2.X, v2.Y);
    return PointF(n[0], n[1], 0);
}

int32_t TovelMath::DotProduct(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx,
                              int32_t cy, int32_t dx, int32_t dy) {
    // The product of the vectors AB and CD; the six-argument forms take AB and AC from the common
    // point A.
    return (bx - ax) * (dx - cx) + (by - ay) * (dy - cy);
}

float TovelMath::DotProduct(float ax, float ay, float bx, float by, float cx, float cy, float dx,
                            float dy) {
    return (bx - ax) * (dx - cx) + (by - ay) * (dy - cy);
}

int32_t TovelMath::DotProduct(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx,
                              int32_t cy) {
    return (bx - ax) * (cx - ax) + (by - ay) * (cy - ay);
}

float TovelMath::DotProduct(float ax, float ay, float bx, float by, float cx, float cy) {
    return (bx - ax) * (cx - ax) + (by - ay) * (cy - ay);
}

float TovelMath::DotProduct(float v1x, float v1y, float v2x, float v2y) {
    return v1x * v2x + v1y * v2y;
}

float TovelMath::GetDistance(float x1, float y1, float x2, float y2) {
    return FastMath::Sqrt(GetDistanceSq(x1, y1, x2, y2));
}

float TovelMath::GetDistanceSq(float x1, float y1, float x2, float y2) {
    return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}

std::array<float, 3> TovelMath::TransPoint(float x, float y, float z, Transform& viewMatrix,
                                           int32_t viewAngle) {
    // The scale that lets half the viewing angle span 120 units, measured from the screen centre
    // at (120,120).
    float f = 120.0f / FastMath::Tan(float(viewAngle / 2));
    // The point becomes the origin of the translated matrix, so transforming the origin yields its
    // place in the view. The translation stays in the caller's matrix after the return.
    viewMatrix.Translate(x, y, z);
    Vector3D origin, view;
    viewMatrix.TransVector(origin, view);
    float px = view.GetX(), py = view.GetY(), pz = view.GetZ();
    // Division by the depth gives the perspective. The depth is returned too, so that the caller
    // can judge points at or behind the eye, whose x and y are of no use.
    return {120.0f + f * px / pz, 120.0f + f * py / pz, pz};
}

// Triangles

float TovelMath::GetTriangleArea(float ax, float ay, float bx, float by, float cx, float cy) {
    // The absolute value makes the winding of the corners irrelevant.
    return std::fabs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) / 2;
}

TovelMath::FloatArray TovelMath::GetInscribedCircle(float ax, float ay, float bx, float by,
                                                    float cx, float cy, const FloatArray& vout) {
    // Side -1 matches none of the sides, so no length is negated and the shared formula gives the
    // inner circle.
    return GetEscribedCircle(ax, ay, bx, by, cx, cy, -1, vout);
}

TovelMath::FloatArray TovelMath::GetCircumscribedCircle(float ax, float ay, float bx, float by,
                                                        float cx, float cy,
                                                        const FloatArray& vout) {
    Triangle t = Sides(ax, ay, bx, by, cx, cy);
    float a2 = t.a * t.a, b2 = t.b * t.b, c2 = t.c * t.c;
    // The centre is the average of the corners under these weights, whose sum is 16 S². For (0,0),
    // (4,0), (0,3) they are 0, 288 and 288 over 576, giving the centre (2, 1.5) and the radius 60
    // / 24 = 2.5. Corners on one line have S = 0 and no such circle.
    float wa = a2 * (b2 + c2 - a2), wb = b2 * (c2 + a2 - b2), wc = c2 * (a2 + b2 - c2);
    float den = 16 * t.s * t.s;
    return Out(vout, (wa * ax + wb * bx + wc * cx) / den, (wa * ay + wb * by + wc * cy) / den,
               t.a * t.b * t.c / (4 * t.s));
}

TovelMath::FloatArray TovelMath::GetEscribedCircle(float ax, float ay, float bx, float by, float cx,
                                                   float cy, int32_t side, const FloatArray& vout) {
    Triangle t = Sides(ax, ay, bx, by, cx, cy);
    // Negating one length moves the circle outside, across that side: 0 is AB, 1 is BC, 2 is CA.
    // For (0,0), (4,0), (0,3) the inner circle has centre (1,1) and radius 1; side 0 makes p = 4,
    // with centre (3,-3) and radius 3.
    if (side == 0)
        t.c = -t.c;
    if (side == 1)
        t.a = -t.a;
    if (side == 2)
        t.b = -t.b;
    float p = t.a + t.b + t.c;
    return Out(vout, (t.a * ax + t.b * bx + t.c * cx) / p, (t.a * ay + t.b * by + t.c * cy) / p,
               2 * t.s / p);
}

TovelMath::FloatArray TovelMath::GetEscribedCircle(float ax, float ay, float bx, float by, float cx,
                                                   float cy, const FloatArray& vout) {
    return GetEscribedCircle(ax, ay, bx, by, cx, cy, 0, vout);
}

// Numbers and sorts

int32_t TovelMath::Pow(int32_t x, int32_t y) {
    // Negative exponents answer 1 as well, like 0.
    if (y < 1)
        return 1;
    // Squaring gives the same wrapped product as y - 1 multiplications.
    uint32_t result = 1, base = uint32_t(x);
    // Each set bit of the exponent multiplies in the matching square: 3 to the 5th is 3 * 81. The
    // arithmetic is unsigned because overflow wraps there, while it is undefined for signed
    // integers.
    for (uint32_t e = uint32_t(y); e != 0; e >>= 1) {
        if (e & 1u)
            result *= base;
        base *= base;
    }
    return int32_t(result);
}

int64_t TovelMath::Sqrt(int64_t c) {
    if (c == 0)
        return 0;
    if (c < 0) {
        // Counting up stops at once (1 * 1 >= c); the ten steps then run as written.
        int64_t a = 1;
        for (int i = 0; i < 10; ++i)
            a = core::Div<int64_t>(a + core::Div<int64_t>(c, a), 2);
        return a;
    }
    // Counting a up to the first a * a >= c and then taking ten Newton steps
    // settles on floor(sqrt(c + 1)); but counting takes O(sqrt c) and never
    // ends once a * a overflows. The same result, directly:
    uint64_t n = uint64_t(c) + 1;
    // The root in double can be off for large n, so the two loops move r to the exact floor.
    // Because n is c + 1, an input of 8 gives 3 and 15 gives 4.
    uint64_t r = uint64_t(std::sqrt(double(n)));
    while (r * r > n)
        --r;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return int64_t(r);
}

float TovelMath::Cbrt(float c) {
    // Steps until two agree to 1e-11, bounded: NaN, infinities, a step that
    // lands on 0 (c = -2) and large values whose steps alternate between
    // neighbours would never agree.
    if (!std::isfinite(c))
        return c;
    double a = 1, r = 1;
    for (int i = 0; i < 1000; ++i) {
        // Newton's step for a³ = c. For -8 it goes from 1 to -2 and stays there. For -2 the first
        // step lands on 0, the next divides by it, and the library root takes over.
        r = (2 * a + double(c) / (a * a)) / 3;
        if (!std::isfinite(r))
            return float(std::cbrt(double(c)));
        if (std::fabs(r - a) <= 1e-11)
            break;
        a = r;
    }
    return float(r);
}

void TovelMath::Sort(const IntArray& list) {
    int32_t n = list.Length();
    int32_t* d = list.data();
    // Each pass carries the smallest remaining value down to position j, so the next pass can stop
    // one place earlier. Equal values are not exchanged, and fewer than two elements skip the
    // loop.
    for (int32_t j = 0; j <= n - 2; ++j) {
        for (int32_t i = n - 2; i >= j; --i) {
            if (d[i + 1] < d[i])
                std::swap(d[i], d[i + 1]);
        }
    }
}

JArray<TovelMath::IntArray> TovelMath::QSort(const JArray<IntArray>& data, int32_t target,
                                             bool upOrDown) {
    int32_t n = data.Length();
    // `data` itself is sorted in ascending order in either case. For descending order a new outer
    // array receives the rows in reverse, and the caller's stays ascending.
    QuickSort(data, 0, n - 1, target);
    if (upOrDown)
        return data;
    JArray<IntArray> down(n);
    for (int32_t i = 0; i < n; ++i)
        down[i] = data[n - 1 - i];
    return down;
}

void TovelMath::QuickSort(const JArray<IntArray>& a, int32_t i, int32_t j, int32_t target) {
    // The recursion, left part first, on an explicit stack so that a long
    // sorted input cannot exhaust the call stack.
    std::vector<std::pair<int32_t, int32_t>> pending{{i, j}};
    while (!pending.empty()) {
        auto [lo, hi] = pending.back();
        pending.pop_back();
        if (lo == hi)
            continue;
        // -1 means that the keys in the range are equal, or that the range is empty, as for an
        // array without rows; nothing is left to do there.
        int32_t p = Pivot(a, lo, hi, target);
        if (p == -1)
            continue;
        // The pivot key is the larger of two differing keys, so at least one row falls on each
        // side. Both ranges are thus shorter than this one and the loop ends.
        int32_t l = Partition(a, lo, hi, Key(a, p, target), target);
        // The right part is pushed first because the last one pushed is taken next.
        pending.emplace_back(l, hi);
        pending.emplace_back(lo, l - 1);
    }
}

int32_t TovelMath::Pivot(const JArray<IntArray>& a, int32_t i, int32_t j, int32_t target) {
    // Looks for the first key that differs from the leading one and returns the row of the larger.
    // For keys 3, 3, 1, 5 that is the leading row, with key 3.
    for (int32_t k = i + 1; k <= j; ++k) {
        int32_t first = Key(a, i, target), key = Key(a, k, target);
        if (key != first)
            return key > first ? k : i;
    }
    return -1;
}

int32_t TovelMath::Partition(const JArray<IntArray>& a, int32_t i, int32_t j, int32_t x,
                             int32_t target) {
    // Gathers the keys below x on the left and the others on the right, and returns where the
    // right part begins. Keys 3, 3, 1, 5 with x = 3 become 1, 3, 3, 5 and the result is 1. Rows
    // with equal keys may change their order.
    int32_t l = i, r = j;
    while (l <= r) {
        while (l <= j && Key(a, l, target) < x)
            ++l;
        while (r >= i && Key(a, r, target) >= x)
            --r;
        if (l > r)
            break;
        SwapRows(a, l, r);
        ++l;
        --r;
    }
    return l;
}

float TovelMath::GetArrivalAngle(float speed, float gravity, float distance) {
    // The sine of twice the launch angle for landing at the same height. Above 1 the target is out
    // of reach at this speed. Of the two angles that hit, halving the arc sine gives the flatter
    // one.
    float s = gravity * distance / (speed * speed);
    if (s > 1)
        return kNaN;
    return FastMath::Asin(s) / 2;
}

float TovelMath::GetArrivalDistance(float speed, float gravity, float angle) {
    // The range for landing at launch height, 2 v² sin cos / g.
    return FastMath::Cos(angle) * speed * FastMath::Sin(angle) * speed * 2 / gravity;
}

float TovelMath::GetArrivalSpeed(float gravity, float angle, float distance) {
    // The same relation solved for the speed. The sine of twice the angle must be above 0, so the
    // angle has to lie between level and straight up.
    return FastMath::Sqrt(distance / (FastMath::Sin(2 * angle) / gravity));
}

}  // namespace tovel::vanta::math
