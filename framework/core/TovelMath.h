#pragma once
// The framework's 2D and ground-plane geometry and small integer maths.
//
// In 2D routines y grows downward; no routine depends on it. Routines taking
// Vector3D work on the ground plane x-z and ignore y (the height). Angles are
// in degrees. Int forms wrap at 32 bits; float forms run in single precision.
// Each test states its own border rule: exclusive means a point on the border
// is outside, inclusive that touching counts.
//
// Results come back by value, never in shared scratch arrays, so no call can
// overwrite another caller's result.

#include <array>
#include <cstdint>
#include <vector>

#include "framework/core/Circle.h"
#include "framework/core/Hit.h"
#include "framework/core/JArray.h"
#include "framework/core/Point.h"
#include "framework/core/Rect.h"
#include "framework/core/Transform.h"
#include "framework/core/Vector3D.h"

namespace tovel::vanta::math {

class TovelMath {
  public:
    using Vector3D = m3d4::util3d::Vector3D;
    using Transform = m3d4::util3d::Transform;
    using Point = type::Point;
    using PointF = type::PointF;
    using Rect = type::Rect;
    using RectF = type::RectF;
    using CircleF = type::CircleF;
    using IntArray = core::JArray<int32_t>;
    using FloatArray = core::JArray<float>;

    static constexpr float PI = 3.1415927f;

    // Point and shape tests. Point in rectangle: exclusive on all four edges.
    static bool CheckHitPointRect(int32_t x, int32_t y, int32_t rcx, int32_t rcy, int32_t rcw,
                                  int32_t rch);
    static bool CheckHitPointRect(const Point& p, const Rect& rc);
    static bool CheckHitPointRect(float x, float y, float rcx, float rcy, float rcw, float rch);
    static bool CheckHitPointRect(const PointF& p, const RectF& rc);
    // Circles: inclusive.
    static bool CheckHitPointCircle(const Vector3D& pos1, const Vector3D& pos2, float r);
    static bool CheckHitPointCircle(const PointF& p, const CircleF& circle);
    static bool CheckHitCircle(const Vector3D& pos1, float rad1, const Vector3D& pos2, float rad2);
    static bool CheckHitCircle(const CircleF& c1, const CircleF& c2);
    // Boxes: inclusive on every axis.
    static bool CheckHitPointBox(const Vector3D& point, const Vector3D& min, const Vector3D& max);
    static bool CheckHitPointBox(const PointF& point, const PointF& min, const PointF& max);
    // Inside or on an edge, either winding.
    static bool CheckHitPointTriangle(const Vector3D& p, const Vector3D& v1, const Vector3D& v2,
                                      const Vector3D& v3);
    static bool CheckHitPointTriangle(const PointF& p, const PointF& v1, const PointF& v2,
                                      const PointF& v3);
    // (x, z) inside the convex polygon or on its border, either winding. Fewer
    // than two vertices give true.
    static bool IsContainPoint(const core::JArray<core::Ref<Vector3D>>& v, float x, float z);
    static bool IsContainPoint(const core::JArray<PointF>& v, float x, float z);

    // Rectangle overlap: inclusive (rectangles sharing an edge overlap).
    static bool CheckHitRect(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2, int32_t y2,
                             int32_t w2, int32_t h2);
    static bool CheckHitRect(float x1, float y1, float w1, float h1, float x2, float y2, float w2,
                             float h2);
    // Each array read as (x, y, w, h).
    static bool CheckHitRect(const IntArray& rect1, const IntArray& rect2);
    static bool CheckHitRect(const RectF& rect1, const RectF& rect2);

    // Whether segments AB and CD cross, touching ends included; parallel and
    // collinear segments never do. On a hit the crossing point (x, then y) goes
    // into cross when it is given, as far as cross is long.
    static bool CheckHitLine(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy,
                             int32_t dx, int32_t dy, const IntArray& cross = nullptr);
    static bool CheckHitLine(float ax, float ay, float bx, float by, float cx, float cy, float dx,
                             float dy, const FloatArray& cross = nullptr);
    // CrossPoint (x, y, a.H) with DeltaTime 1 on a hit.
    static Hit CheckHitLine(const PointF& a, const PointF& b, const PointF& c, const PointF& d);
    // Whether the segment from pos1 along vec1 enters the circle in x-z; a
    // segment starting inside does not. cross receives the entry point, y 0.
    static bool CheckHitLineCircle(const Vector3D& pos1, const Vector3D& vec1, const Vector3D& pos2,
                                   float r, Vector3D* cross = nullptr);
    // DeltaTime is the entry parameter along p1 -> p2.
    static Hit CheckHitLineCircle(const PointF& p1, const PointF& p2, const CircleF& circle);
    // The bounding boxes of the two segments overlap, inclusive.
    static bool CheckLineCrossRough(const PointF& a1, const PointF& a2, const PointF& b1,
                                    const PointF& b2);
    static bool CheckLineCrossRough(float a1x, float a1y, float a2x, float a2y, float b1x,
                                    float b1y, float b2x, float b2y);
    // Neither segment has both ends strictly on one side of the other's line.
    static bool CheckLineCrossLeftRight(const PointF& a1, const PointF& a2, const PointF& b1,
                                        const PointF& b2);
    static bool CheckLineCrossLeftRight(float a1x, float a1y, float a2x, float a2y, float b1x,
                                        float b1y, float b2x, float b2y);
    // The segments touch or cross, collinear overlaps included.
    static bool CheckHitLinePlane(const PointF& a1, const PointF& a2, const PointF& b1,
                                  const PointF& b2);
    static bool CheckHitLinePlane(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y,
                                  float b2x, float b2y);
    static bool CheckHitLinePlane(const Vector3D& a1, const Vector3D& a2, const Vector3D& b1,
                                  const Vector3D& b2);
    // Either end strictly inside, or the segment meets an edge (top, bottom,
    // left, right, in that order).
    static bool CheckHitLineRect(const PointF& p1, const PointF& p2, float rcx, float rcy,
                                 float rcw, float rch);
    static bool CheckHitLineRect(const Vector3D& p1, const Vector3D& p2, float rcx, float rcy,
                                 float rcw, float rch);
    // The crossing of the infinite lines v1-v2 and v3-v4; parallel lines give
    // infinities or NaN.
    static void GetCrossLine(float v1x, float v1y, float v2x, float v2y, float v3x, float v3y,
                             float v4x, float v4y, float& cx, float& cy);
    // As (cx, 0, cy).
    static Vector3D GetCrossLine(float v1x, float v1y, float v2x, float v2y, float v3x, float v3y,
                                 float v4x, float v4y);
    static Vector3D GetCrossLine(const Vector3D& v1, const Vector3D& v2, const Vector3D& v3,
                                 const Vector3D& v4);
    static PointF GetCrossLine(const PointF& v1, const PointF& v2, const PointF& v3,
                               const PointF& v4);
    // The foot of the perpendicular from p onto the line a1-a2 in x-z, as
    // (x, 0, z); null when a1 and a2 coincide in x-z.
    static core::Ref<Vector3D> GetCrossPlane(const Vector3D& a1, const Vector3D& a2,
                                             const Vector3D& p);
    // The same in X-Y with H carried along, DeltaTime 1; no hit when a1 and a2 coincide.
    static Hit GetCrossPlane(const PointF& a1, const PointF& a2, const PointF& p);
    // The sign of (x2 - x1)(py - y1) - (y2 - y1)(px - x1): 1, -1 or 0 (0 for NaN).
    static int32_t GetLineSide(float px, float py, float x1, float y1, float x2, float y2);
    // The raster line from (x1, y1) to (x2, y2), both ends included; isXInc
    // tells whether x is the major axis.
    static std::vector<Point> GetLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool& isXInc);
    static std::vector<Point> GetLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    // The direction of (x, z) in [0, 360), from +z towards +x; 0 for (0, 0).
    static float VecToAngle(float x, float z);
    // The angle from vector 1 to vector 2 in [0, 360); NaN for a zero vector.
    static float VecToAngle(float v1x, float v1y, float v2x, float v2y);
    static float GetDifferenceAngle(float angle1, float angle2);
    // The unit vector along (p2 - p1) x (p3 - p1); three points on a line raise
    // ArithmeticException.
    static Vector3D GetNormalVector(const Vector3D& p1, const Vector3D& p2, const Vector3D& p3);
    // (dy, -dx) of the unit direction from (x1, y1) to (x2, y2).
    static std::array<float, 2> GetNormalVector2D(float x1, float y1, float x2, float y2);
    static PointF GetNormalVector2D(const PointF& v1, const PointF& v2);
    // AB . CD.
    static int32_t DotProduct(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx,
                              int32_t cy, int32_t dx, int32_t dy);
    static float DotProduct(float ax, float ay, float bx, float by, float cx, float cy, float dx,
                            float dy);
    // AB . AC.
    static int32_t DotProduct(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx,
                              int32_t cy);
    static float DotProduct(float ax, float ay, float bx, float by, float cx, float cy);
    static float DotProduct(float v1x, float v1y, float v2x, float v2y);
    static float GetDistance(float x1, float y1, float x2, float y2);
    static float GetDistanceSq(float x1, float y1, float x2, float y2);
    // The screen position of a 3D point: [120 + f px / pz, 120 + f py / pz, pz]
    // with f = 120 / tan(viewAngle / 2). viewMatrix stays translated by the
    // point afterwards, as its callers expect.
    static std::array<float, 3> TransPoint(float x, float y, float z, Transform& viewMatrix,
                                           int32_t viewAngle);

    // Triangles A (ax, ay), B, C. Circles come as [centre x, centre y, radius],
    // written into vout when it is given (it needs 3 floats) and returned.
    static float GetTriangleArea(float ax, float ay, float bx, float by, float cx, float cy);
    static FloatArray GetInscribedCircle(float ax, float ay, float bx, float by, float cx, float cy,
                                         const FloatArray& vout = nullptr);
    static FloatArray GetCircumscribedCircle(float ax, float ay, float bx, float by, float cx,
                                             float cy, const FloatArray& vout = nullptr);
    // side 0: beyond AB (opposite C), 1: beyond BC, 2: beyond CA; any other
    // side gives the incircle.
    static FloatArray GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy,
                                        int32_t side, const FloatArray& vout = nullptr);
    static FloatArray GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy,
                                        const FloatArray& vout = nullptr);

    // 1 when y < 1; otherwise x to the power y, wrapping.
    static int32_t Pow(int32_t x, int32_t y);
    // The integer root that counting up and then ten Newton steps give: the
    // floor of the root, except that c = k*k - 1 gives k (Sqrt(15) is 4).
    // Computed directly, so it ends for every input.
    static int64_t Sqrt(int64_t c);
    // Cube root by Newton steps in double precision.
    static float Cbrt(float c);
    // Ascending exchange sort in place; stable.
    static void Sort(const IntArray& list);
    // Sorts the rows by element target, ascending, in place; returns data, or
    // when upOrDown is false a new array of the rows in descending order.
    static core::JArray<IntArray> QSort(const core::JArray<IntArray>& data, int32_t target,
                                        bool upOrDown);
    static void QuickSort(const core::JArray<IntArray>& a, int32_t i, int32_t j, int32_t target);
    // The greater of a[i] and the first later row whose key differs; -1 when
    // every key in i..j is equal.
    static int32_t Pivot(const core::JArray<IntArray>& a, int32_t i, int32_t j, int32_t target);
    static int32_t Partition(const core::JArray<IntArray>& a, int32_t i, int32_t j, int32_t x,
                             int32_t target);
    static float GetArrivalAngle(float speed, float gravity, float distance);
    static float GetArrivalDistance(float speed, float gravity, float angle);
    static float GetArrivalSpeed(float gravity, float angle, float distance);
};

}  // namespace tovel::vanta::math
