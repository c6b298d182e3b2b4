/*
 * Pins down geometry, number and sorting helpers with small cases that can be worked out by hand.
 * Many helpers have int, float, PointF and Vector3D forms; PointF shapes lie in x-y, while the
 * Vector3D circles, triangles and lines lie in x-z, so odd heights are passed in to show that they
 * are ignored. Borders differ: a point on a rectangle's edge is outside, but circles, boxes,
 * triangles and overlaps include theirs. Tests share no changing state, though within a test some
 * arrays and flags carry over between calls. The last test checks that the build rounds a product
 * before adding to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/TovelMath.h"

namespace {

using tovel::vanta::m3d4::util3d::Transform;
using tovel::vanta::m3d4::util3d::Vector3D;
using tovel::vanta::math::Hit;
using tovel::vanta::math::TovelMath;
using namespace tovel::vanta::type;
using M = TovelMath;

const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(TovelMathHits, PointInRectangleIsExclusive) {
    struct Case {
        int32_t x, y;
        bool in;
    };
    // Position 10 and size 5 span 10 to 15 on both axes, and a hit needs 10 < x < 15 and 10 < y <
    // 15.
    const Case cases[] = {
        {10, 12, false},                   // left edge
        {14, 14, true},  {15, 12, false},  // right edge
        {12, 10, false},                   // top edge
        {12, 15, false},                   // bottom edge
        {11, 11, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(M::CheckHitPointRect(c.x, c.y, 10, 10, 5, 5), c.in) << c.x << "," << c.y;
        EXPECT_EQ(M::CheckHitPointRect(float(c.x), float(c.y), 10.f, 10.f, 5.f, 5.f), c.in);
        EXPECT_EQ(M::CheckHitPointRect(Point(c.x, c.y, 0), Rect(10, 10, 5, 5)), c.in);
        EXPECT_EQ(M::CheckHitPointRect(PointF(float(c.x), float(c.y), 0), RectF(10, 10, 5, 5)),
                  c.in);
    }
    // Comparisons with NaN are false. A check written as "inside if" rejects it, while one written
    // as "outside if" would let it through.
    EXPECT_FALSE(M::CheckHitPointRect(kNaN, 12.f, 10.f, 10.f, 5.f, 5.f));
}

TEST(TovelMathHits, CirclesBoxesAndTrianglesAreInclusive) {
    // The distance is taken in x-z: 3 and 4 give exactly the radius 5, and the height 99 plays no
    // part.
    EXPECT_TRUE(M::CheckHitPointCircle(Vector3D(0, 0, 0), Vector3D(3, 99, 4), 5));
    EXPECT_FALSE(M::CheckHitPointCircle(Vector3D(0, 0, 0), Vector3D(3, 0, 4.01f), 5));
    EXPECT_TRUE(M::CheckHitPointCircle(PointF(3, 4, 0), CircleF(0, 0, 0, 5)));
    // Circles touch when the centre distance equals the sum of the radii, here 2 + 3 = 5.
    EXPECT_TRUE(M::CheckHitCircle(Vector3D(0, 0, 0), 2, Vector3D(5, 0, 0), 3));
    EXPECT_FALSE(M::CheckHitCircle(Vector3D(0, 0, 0), 2, Vector3D(5.1f, 0, 0), 3));
    EXPECT_TRUE(M::CheckHitCircle(CircleF(0, 0, 0, 1), CircleF(0, 2, 0, 1)));
    EXPECT_FALSE(M::CheckHitCircle(CircleF(0, 0, 0, 1), CircleF(0, 2.1f, 0, 1)));

    // The box has no thickness in x, yet a point on it is inside. Height counts here, as the next
    // case shows.
    EXPECT_TRUE(M::CheckHitPointBox(Vector3D(1, 2, 3), Vector3D(1, 0, 0), Vector3D(1, 2, 3)));
    EXPECT_FALSE(M::CheckHitPointBox(Vector3D(1, 2.5f, 3), Vector3D(1, 0, 0), Vector3D(1, 2, 3)));
    EXPECT_TRUE(M::CheckHitPointBox(PointF(0, 0, 5), PointF(0, 0, 5), PointF(1, 1, 5)));
    EXPECT_FALSE(M::CheckHitPointBox(PointF(0, 0, 6), PointF(0, 0, 5), PointF(1, 1, 5)));

    // Either winding; edges and vertices inside. The Vector3D form works in x-z.
    const PointF a(0, 0, 0), b(10, 0, 0), c(0, 10, 0);
    for (auto p : {PointF(1, 1, 0), PointF(5, 0, 0), PointF(5, 5, 0), PointF(0, 0, 0)}) {
        EXPECT_TRUE(M::CheckHitPointTriangle(p, a, b, c));
        EXPECT_TRUE(M::CheckHitPointTriangle(p, a, c, b));
    }
    EXPECT_FALSE(M::CheckHitPointTriangle(PointF(6, 6, 0), a, b, c));
    EXPECT_TRUE(M::CheckHitPointTriangle(Vector3D(1, 50, 1), Vector3D(0, 0, 0), Vector3D(10, 0, 0),
                                         Vector3D(0, 0, 10)));
    EXPECT_FALSE(M::CheckHitPointTriangle(Vector3D(1, 0, -1), Vector3D(0, 0, 0), Vector3D(10, 0, 0),
                                          Vector3D(0, 0, 10)));
}

TEST(TovelMathHits, ConvexPolygonBorderIsInsideOnEveryEdge) {
    auto square = core::MakeArray<PointF>(PointF(0, 0, 0), PointF(10, 0, 0), PointF(10, 10, 0),
                                          PointF(0, 10, 0));
    struct Case {
        float x, z;
        bool in;
    };
    // On the line through an edge the cross product is zero, which settles nothing by itself: (15,
    // 0) has to be ruled out by another edge.
    const Case cases[] = {
        {5, 5, true},
        {5, 0, true},    // on the first edge, inside like any other edge
        {10, 5, true},   // on the second edge
        {0, 0, true},    // a vertex
        {15, 0, false},  // on the first edge's line, beyond the polygon
        {-1, 5, false},
        {5, 10.5f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(M::IsContainPoint(square, c.x, c.z), c.in) << c.x << "," << c.z;
    }
    // Reversed winding gives the same answers.
    auto reversed = core::MakeArray<PointF>(PointF(0, 10, 0), PointF(10, 10, 0), PointF(10, 0, 0),
                                            PointF(0, 0, 0));
    for (const Case& c : cases)
        EXPECT_EQ(M::IsContainPoint(reversed, c.x, c.z), c.in);

    // The polygon lies in x-z at height 7. Its slanted edge is x + z = 10, so (2, 2) is inside and
    // (8, 8) is not.
    core::JArray<core::Ref<Vector3D>> ground(3);
    ground[0] = core::New<Vector3D>(0, 7, 0);
    ground[1] = core::New<Vector3D>(10, 7, 0);
    ground[2] = core::New<Vector3D>(0, 7, 10);
    EXPECT_TRUE(M::IsContainPoint(ground, 2, 2));
    EXPECT_FALSE(M::IsContainPoint(ground, 8, 8));
    // With no corners, or a single one, no edge can reject the point and the answer is true. A
    // caller for whom that matters must check the corner count first.
    EXPECT_TRUE(M::IsContainPoint(core::JArray<PointF>(0), 3, 3));
    EXPECT_TRUE(M::IsContainPoint(core::MakeArray<PointF>(PointF(1, 1, 0)), 3, 3));
    // An empty array is a valid argument, but a null corner or a null array throws.
    ground[1] = nullptr;
    EXPECT_THROW(M::IsContainPoint(ground, 2, 2), core::NullReferenceException);
    EXPECT_THROW(M::IsContainPoint(core::JArray<PointF>(), 2, 2), core::NullReferenceException);
}

TEST(TovelMathHits, RectangleOverlapIsInclusive) {
    // Each rectangle is x, y, width, height. The first ends at x = 10, where the second begins,
    // and the shared edge counts; a start at 11 leaves a gap.
    EXPECT_TRUE(M::CheckHitRect(0, 0, 10, 10, 10, 0, 5, 5));
    EXPECT_FALSE(M::CheckHitRect(0, 0, 10, 10, 11, 0, 5, 5));
    EXPECT_TRUE(M::CheckHitRect(0.f, 0.f, 10.f, 10.f, 5.f, 10.f, 5.f, 5.f));
    EXPECT_FALSE(M::CheckHitRect(0.f, 0.f, 10.f, 10.f, 5.f, 10.5f, 5.f, 5.f));
    // The second rectangle ends at (0, 0), so the two share just that corner.
    EXPECT_TRUE(M::CheckHitRect(core::MakeArray<int32_t>(0, 0, 10, 10),
                                core::MakeArray<int32_t>(-5, -5, 5, 5)));
    EXPECT_TRUE(M::CheckHitRect(RectF(0, 0, 10, 10), RectF(10, 10, 1, 1)));
    EXPECT_FALSE(M::CheckHitRect(RectF(0, 0, 10, 10), RectF(10.5f, 0, 1, 1)));
}

TEST(TovelMathHits, SegmentCrossing) {
    core::JArray<int32_t> cross(2);
    // The second segment starts at the first one's end, and touching ends are a hit. The array
    // receives x, then y.
    EXPECT_TRUE(M::CheckHitLine(0, 0, 10, 0, 10, 0, 10, 5, cross));
    EXPECT_EQ(cross[0], 10);
    EXPECT_EQ(cross[1], 0);
    EXPECT_TRUE(M::CheckHitLine(0, 0, 10, 10, 0, 10, 10, 0, cross));
    EXPECT_EQ(cross[0], 5);
    EXPECT_EQ(cross[1], 5);
    // Parallel and collinear overlapping segments are no hit.
    EXPECT_FALSE(M::CheckHitLine(0, 0, 10, 0, 0, 1, 10, 1));
    EXPECT_FALSE(M::CheckHitLine(0, 0, 10, 0, 5, 0, 15, 0));
    EXPECT_FALSE(M::CheckHitLine(0, 0, 10, 0, 11, -5, 11, 5));

    // The crossing point is truncated toward zero in the int form.
    EXPECT_TRUE(M::CheckHitLine(0, 0, 3, 3, 0, 1, 3, 1, cross));
    // The exact point is (1, 1), a third of the way along the first segment; a computed value
    // slightly under 1 would truncate to 0.
    EXPECT_EQ(cross[0], 1);
    EXPECT_EQ(cross[1], 1);

    // Cross arrays of other lengths: a longer one gets x and y and keeps the
    // rest, with no failure after the hit.
    core::JArray<int32_t> longer = core::MakeArray<int32_t>(-1, -1, -1, -1);
    EXPECT_TRUE(M::CheckHitLine(0, 0, 10, 10, 0, 10, 10, 0, longer));
    EXPECT_EQ(longer[0], 5);
    EXPECT_EQ(longer[1], 5);
    EXPECT_EQ(longer[2], -1);
    // With room for one value, x is stored and y is dropped without an exception.
    core::JArray<int32_t> one(1);
    EXPECT_TRUE(M::CheckHitLine(0, 0, 10, 10, 0, 10, 10, 0, one));
    EXPECT_EQ(one[0], 5);
    core::JArray<float> fcross(3);
    EXPECT_TRUE(M::CheckHitLine(0.f, 0.f, 4.f, 0.f, 1.f, -1.f, 2.f, 1.f, fcross));
    EXPECT_FLOAT_EQ(fcross[0], 1.5f);
    EXPECT_FLOAT_EQ(fcross[1], 0.f);
    EXPECT_FLOAT_EQ(fcross[2], 0.f);

    Hit h = M::CheckHitLine(PointF(0, 0, 7), PointF(10, 0, 0), PointF(10, 0, 0), PointF(10, 5, 0));
    ASSERT_TRUE(h.IsHit());
    // The crossing takes its Z from the first segment's start, 7, and is not blended toward the
    // end's 0. DeltaTime below is the fraction along the first segment, here its very end.
    EXPECT_TRUE(h.CrossPoint.Equals(PointF(10, 0, 7)));
    EXPECT_FLOAT_EQ(h.DeltaTime, 1.f);
    EXPECT_FALSE(
        M::CheckHitLine(PointF(0, 0, 0), PointF(10, 0, 0), PointF(0, 1, 0), PointF(10, 1, 0)));
}

TEST(TovelMathHits, SegmentsTouchingPlanesAndRectangles) {
    // Collinear overlapping segments touch, although CheckHitLine says no.
    EXPECT_TRUE(
        M::CheckHitLinePlane(PointF(0, 0, 0), PointF(10, 0, 0), PointF(5, 0, 0), PointF(15, 0, 0)));
    EXPECT_FALSE(M::CheckHitLinePlane(PointF(0, 0, 0), PointF(10, 0, 0), PointF(11, 0, 0),
                                      PointF(15, 0, 0)));
    EXPECT_TRUE(M::CheckHitLinePlane(PointF(0, 0, 0), PointF(10, 10, 0), PointF(10, 0, 0),
                                     PointF(0, 10, 0)));
    // The extended lines meet at (5, 5), beyond the ends at (4, 4) and (6, 4).
    EXPECT_FALSE(
        M::CheckHitLinePlane(PointF(0, 0, 0), PointF(4, 4, 0), PointF(10, 0, 0), PointF(6, 4, 0)));
    EXPECT_TRUE(M::CheckHitLinePlane(Vector3D(0, 5, 0), Vector3D(10, 5, 10), Vector3D(10, 0, 0),
                                     Vector3D(0, 0, 10)));
    EXPECT_TRUE(
        M::CheckLineCrossRough(PointF(0, 0, 0), PointF(1, 1, 0), PointF(1, 1, 0), PointF(2, 5, 0)));
    // The second segment begins at x = 1.5, past the first one's largest x of 1, so even the rough
    // test rules a crossing out.
    EXPECT_FALSE(M::CheckLineCrossRough(0, 0, 1, 1, 1.5f, 0, 2, 5));
    // The second segment's ends are held against the line y = 0: an end on it passes, while ends
    // at y = 1 and y = 5 lie on the same side and fail.
    EXPECT_TRUE(M::CheckLineCrossLeftRight(0, 0, 10, 0, 5, 0, 5, 5));  // a touch passes
    EXPECT_FALSE(M::CheckLineCrossLeftRight(0, 0, 10, 0, 5, 1, 5, 5));

    // Ends strictly inside, then the four edges.
    EXPECT_TRUE(M::CheckHitLineRect(PointF(5, 5, 0), PointF(50, 50, 0), 0, 0, 10, 10));
    // Both ends are outside, so the hit has to come from the edges. The next segment runs along
    // the border y = 10, which counts here although CheckHitPointRect excludes it.
    EXPECT_TRUE(M::CheckHitLineRect(PointF(-5, 5, 0), PointF(15, 5, 0), 0, 0, 10, 10));
    EXPECT_TRUE(M::CheckHitLineRect(PointF(-5, 10, 0), PointF(15, 10, 0), 0, 0, 10, 10));
    EXPECT_FALSE(M::CheckHitLineRect(PointF(-5, 11, 0), PointF(15, 11, 0), 0, 0, 10, 10));
    EXPECT_TRUE(M::CheckHitLineRect(Vector3D(-5, 0, 5), Vector3D(15, 0, 5), 0, 0, 10, 10));
}

TEST(TovelMathHits, SegmentEnteringACircle) {
    // The preset 9s expose a coordinate that is not written: y must come back as 0, neither 9 nor
    // the start's 3.
    Vector3D cross(9, 9, 9);
    // The second argument is the movement, not the end point: from x = -10 by 20, meeting the
    // circle at x = -5.
    EXPECT_TRUE(M::CheckHitLineCircle(Vector3D(-10, 3, 0), Vector3D(20, 0, 0), Vector3D(0, 0, 0), 5,
                                      &cross));
    EXPECT_FLOAT_EQ(cross.GetX(), -5.f);
    EXPECT_FLOAT_EQ(cross.GetY(), 0.f);
    EXPECT_FLOAT_EQ(cross.GetZ(), 0.f);
    // Starting inside and leaving is no hit; neither is stopping short or a zero vector.
    EXPECT_FALSE(
        M::CheckHitLineCircle(Vector3D(0, 0, 0), Vector3D(20, 0, 0), Vector3D(0, 0, 0), 5));
    EXPECT_FALSE(
        M::CheckHitLineCircle(Vector3D(-10, 0, 0), Vector3D(4, 0, 0), Vector3D(0, 0, 0), 5));
    EXPECT_FALSE(
        M::CheckHitLineCircle(Vector3D(-10, 0, 0), Vector3D(0, 9, 0), Vector3D(0, 0, 0), 5));
    // Tangent, and ending exactly on the circle, still enter.
    EXPECT_TRUE(
        M::CheckHitLineCircle(Vector3D(-10, 0, 5), Vector3D(20, 0, 0), Vector3D(0, 0, 0), 5));
    EXPECT_TRUE(
        M::CheckHitLineCircle(Vector3D(-10, 0, 0), Vector3D(5, 0, 0), Vector3D(0, 0, 0), 5));

    // This form takes an end point instead of a movement. Contact at x = -5 is 5 of 20 units
    // along, so DeltaTime is 0.25 and Z is blended to 2 + 0.25 * (4 - 2) = 2.5, unlike a segment
    // crossing, which keeps the starting Z.
    Hit h = M::CheckHitLineCircle(PointF(-10, 0, 2), PointF(10, 0, 4), CircleF(0, 0, 0, 5));
    ASSERT_TRUE(h.IsHit());
    EXPECT_FLOAT_EQ(h.DeltaTime, 0.25f);
    EXPECT_TRUE(h.CrossPoint.Equals(PointF(-5, 0, 2.5f)));
    EXPECT_FALSE(M::CheckHitLineCircle(PointF(0, 0, 0), PointF(10, 0, 0), CircleF(0, 0, 0, 5)));
}

TEST(TovelMathLines, CrossingsFeetAndSides) {
    float cx, cy;
    M::GetCrossLine(0, 0, 10, 10, 0, 10, 10, 0, cx, cy);
    EXPECT_FLOAT_EQ(cx, 5.f);
    EXPECT_FLOAT_EQ(cy, 5.f);
    // Parallel lines give a non-finite x and no exception, so a caller must test the result before
    // using it.
    M::GetCrossLine(0, 0, 1, 0, 0, 1, 1, 1, cx, cy);
    EXPECT_FALSE(std::isfinite(cx));
    // The returned height is 0 even though the inputs lie at 9; the PointF form below likewise
    // returns Z 0 for inputs at 3.
    Vector3D v = M::GetCrossLine(Vector3D(0, 9, 0), Vector3D(10, 9, 10), Vector3D(0, 9, 10),
                                 Vector3D(10, 9, 0));
    EXPECT_FLOAT_EQ(v.GetX(), 5.f);
    EXPECT_FLOAT_EQ(v.GetY(), 0.f);
    EXPECT_FLOAT_EQ(v.GetZ(), 5.f);
    EXPECT_TRUE(M::GetCrossLine(PointF(0, 0, 3), PointF(2, 0, 3), PointF(1, -1, 3), PointF(1, 1, 3))
                    .Equals(PointF(1, 0, 0)));

    // Gives the foot of the perpendicular from the third point onto the line through the first
    // two: (3, 4) in x-z drops onto the x axis at 3.
    auto foot = M::GetCrossPlane(Vector3D(0, 0, 0), Vector3D(10, 0, 0), Vector3D(3, 8, 4));
    ASSERT_TRUE(foot);
    EXPECT_FLOAT_EQ(foot->GetX(), 3.f);
    EXPECT_FLOAT_EQ(foot->GetZ(), 0.f);
    // The line's points differ in height alone, so in x-z there is no direction to project onto
    // and the result is empty.
    EXPECT_FALSE(M::GetCrossPlane(Vector3D(1, 0, 1), Vector3D(1, 5, 1), Vector3D(3, 0, 4)));
    // The foot lies halfway along the line, so Z is blended between 0 and 10 to 5.
    Hit h = M::GetCrossPlane(PointF(0, 0, 0), PointF(10, 0, 10), PointF(5, 5, 0));
    ASSERT_TRUE(h.IsHit());
    EXPECT_TRUE(h.CrossPoint.Equals(PointF(5, 0, 5)));
    EXPECT_FALSE(M::GetCrossPlane(PointF(1, 1, 0), PointF(1, 1, 5), PointF(0, 0, 0)).IsHit());

    // The sign tells the side of a line running in +x. Zero means on the line, but NaN also gives
    // 0, being neither above nor below zero.
    EXPECT_EQ(M::GetLineSide(0, 1, 0, 0, 1, 0), 1);
    EXPECT_EQ(M::GetLineSide(0, -1, 0, 0, 1, 0), -1);
    EXPECT_EQ(M::GetLineSide(5, 0, 0, 0, 1, 0), 0);
    EXPECT_EQ(M::GetLineSide(kNaN, 0, 0, 0, 1, 0), 0);
}

TEST(TovelMathLines, RasterLines) {
    auto pts = [](const std::vector<Point>& line) {
        std::vector<std::pair<int, int>> r;
        for (const Point& p : line)
            r.emplace_back(p.X, p.Y);
        return r;
    };
    using V = std::vector<std::pair<int, int>>;
    bool isXInc = false;
    // There is one point per step along the longer axis, both ends included, so 3 steps give 4
    // points. The other axis is rounded: y is 1/3 at x = 1 and 2/3 at x = 2, hence 0 and 1.
    EXPECT_EQ(pts(M::GetLine(0, 0, 3, 1, isXInc)), (V{{0, 0}, {1, 0}, {2, 1}, {3, 1}}));
    EXPECT_TRUE(isXInc);
    EXPECT_EQ(pts(M::GetLine(0, 0, 1, 3, isXInc)), (V{{0, 0}, {0, 1}, {1, 2}, {1, 3}}));
    EXPECT_FALSE(isXInc);
    // When both axes are equally long the line steps along x. The flag is still false from the
    // previous call, so it has to be set anew.
    EXPECT_EQ(pts(M::GetLine(0, 0, 2, 2, isXInc)), (V{{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_TRUE(isXInc);
    EXPECT_EQ(pts(M::GetLine(4, 4, 4, 4)), (V{{4, 4}}));
    EXPECT_EQ(pts(M::GetLine(3, 1, 0, 0)), (V{{3, 1}, {2, 1}, {1, 0}, {0, 0}}));
    EXPECT_EQ(pts(M::GetLine(0, 0, 0, -2)), (V{{0, 0}, {0, -1}, {0, -2}}));
}

TEST(TovelMathAngles, DirectionsAndDifferences) {
    // The angle runs from +y toward +x and stays within a full positive turn: (-1, -1) gives 225
    // rather than -135. A zero vector gives 0.
    EXPECT_FLOAT_EQ(M::VecToAngle(1, 0), 90.f);
    EXPECT_FLOAT_EQ(M::VecToAngle(0, 1), 0.f);
    EXPECT_FLOAT_EQ(M::VecToAngle(0, -1), 180.f);
    EXPECT_FLOAT_EQ(M::VecToAngle(-1, 0), 270.f);
    EXPECT_FLOAT_EQ(M::VecToAngle(0, 0), 0.f);
    EXPECT_FLOAT_EQ(M::VecToAngle(-1, -1), 225.f);
    EXPECT_FLOAT_EQ(M::VecToAngle(1, 1), 45.f);

    // With four numbers the angle goes from the first vector to the second, counter-clockwise with
    // y up: +x to +y is 90, the way back 270. Lengths do not matter, but a zero vector yields NaN,
    // not 0 as above.
    EXPECT_NEAR(M::VecToAngle(1, 0, 0, 1), 90.f, 1e-4);
    EXPECT_NEAR(M::VecToAngle(0, 1, 1, 0), 270.f, 1e-4);
    EXPECT_NEAR(M::VecToAngle(2, 0, 5, 0), 0.f, 1e-4);
    EXPECT_NEAR(M::VecToAngle(1, 0, -3, 0), 180.f, 1e-4);
    EXPECT_TRUE(std::isnan(M::VecToAngle(0, 0, 1, 0)));

    // The plain difference of 340 is more than half a turn, so the shorter way, 360 - 340 = 20, is
    // returned. The order of the arguments makes no difference.
    EXPECT_FLOAT_EQ(M::GetDifferenceAngle(10, 350), 20.f);
    EXPECT_FLOAT_EQ(M::GetDifferenceAngle(350, 10), 20.f);
    EXPECT_FLOAT_EQ(M::GetDifferenceAngle(10, 100), 90.f);
}

TEST(TovelMathAngles, VectorsAndProjection) {
    // The edges (2, 0, 0) and (0, 3, 0) have the cross product (0, 0, 6), scaled to length 1.
    // Points on one line give a zero vector, which cannot be scaled, so the call throws.
    Vector3D n = M::GetNormalVector(Vector3D(0, 0, 0), Vector3D(2, 0, 0), Vector3D(0, 3, 0));
    EXPECT_FLOAT_EQ(n.GetZ(), 1.f);
    EXPECT_THROW(M::GetNormalVector(Vector3D(0, 0, 0), Vector3D(1, 1, 1), Vector3D(2, 2, 2)),
                 core::ArithmeticException);
    // The direction (3, 4) becomes (4, -3), and dividing by its length 5 gives 0.8 and -0.6.
    // Unlike the 3D form, two equal points return zeros instead of throwing.
    auto n2 = M::GetNormalVector2D(0, 0, 3, 4);
    EXPECT_FLOAT_EQ(n2[0], 0.8f);
    EXPECT_FLOAT_EQ(n2[1], -0.6f);
    auto zero = M::GetNormalVector2D(1, 1, 1, 1);
    EXPECT_FLOAT_EQ(zero[0], 0.f);
    EXPECT_TRUE(M::GetNormalVector2D(PointF(0, 0, 0), PointF(0, 2, 0)).Equals(PointF(1, 0, 0)));

    // Eight numbers are two segments: (2, 3) and (4, 1) give 8 + 3 = 11. Six are two arrows from
    // one shared start: (2, 3) and (1, -1) give 2 - 3 = -1.
    EXPECT_EQ(M::DotProduct(0, 0, 2, 3, 1, 1, 5, 2), 11);
    EXPECT_EQ(M::DotProduct(1, 1, 3, 4, 2, 0), -1);
    EXPECT_FLOAT_EQ(M::DotProduct(0.f, 0.f, 2.f, 3.f, 1.f, 1.f, 5.f, 2.f), 11.f);
    EXPECT_FLOAT_EQ(M::DotProduct(1.f, 1.f, 3.f, 4.f, 2.f, 0.f), -1.f);
    EXPECT_FLOAT_EQ(M::DotProduct(1.f, 2.f, 3.f, 4.f), 11.f);
    EXPECT_FLOAT_EQ(M::GetDistance(0, 0, 3, 4), 5.f);
    EXPECT_FLOAT_EQ(M::GetDistanceSq(0, 0, 3, 4), 25.f);

    // With the identity view and a 90-degree angle f = 120 / tan(45) = 120.
    Transform view;
    // The call translates the matrix passed in, so a caller who needs the original view again must
    // keep a copy.
    auto s = M::TransPoint(10, -20, 40, view, 90);
    // x is 120 + 10 * 120 / 40 = 150 and y is 120 - 20 * 120 / 40 = 60: both are offset by 120 and
    // divided by the depth, which is returned as the third value.
    EXPECT_FLOAT_EQ(s[0], 150.f);
    EXPECT_FLOAT_EQ(s[1], 60.f);
    EXPECT_FLOAT_EQ(s[2], 40.f);
    // The caller's matrix stays translated.
    EXPECT_FLOAT_EQ(view.Get(3), 10.f);
    EXPECT_FLOAT_EQ(view.Get(7), -20.f);
    EXPECT_FLOAT_EQ(view.Get(11), 40.f);
    EXPECT_THROW(M::TransPoint(std::numeric_limits<float>::infinity(), 0, 1, view, 90),
                 core::ArgumentException);
}

TEST(TovelMathTriangles, AreaAndCircles) {
    EXPECT_FLOAT_EQ(M::GetTriangleArea(0, 0, 4, 0, 0, 3), 6.f);
    EXPECT_FLOAT_EQ(M::GetTriangleArea(0, 0, 0, 3, 4, 0), 6.f);

    // The 3-4-5 right triangle: incircle centre (1, 1) radius 1; circumcircle
    // centre at the hypotenuse's middle (2, 1.5), radius 2.5.
    auto in = M::GetInscribedCircle(0, 0, 4, 0, 0, 3);
    EXPECT_NEAR(in[0], 1.f, 1e-5);
    EXPECT_NEAR(in[1], 1.f, 1e-5);
    EXPECT_NEAR(in[2], 1.f, 1e-5);
    // The caller's array is filled and returned itself, and one longer than the three results is
    // accepted.
    core::JArray<float> out(4);
    auto circ = M::GetCircumscribedCircle(0, 0, 4, 0, 0, 3, out);
    EXPECT_TRUE(circ == out);
    EXPECT_NEAR(out[0], 2.f, 1e-5);
    EXPECT_NEAR(out[1], 1.5f, 1e-5);
    EXPECT_NEAR(out[2], 2.5f, 1e-5);

    // Beyond AB (the x axis, opposite C): centre (3, -3), radius 3.
    auto ex = M::GetEscribedCircle(0, 0, 4, 0, 0, 3);
    // The radius is the area over half the perimeter minus the touched side: 6 / (6 - 4) = 3 for
    // AB, and 6 / (6 - 5) = 6 for BC.
    EXPECT_NEAR(ex[0], 3.f, 1e-4);
    EXPECT_NEAR(ex[1], -3.f, 1e-4);
    EXPECT_NEAR(ex[2], 3.f, 1e-4);
    // Beyond BC, the hypotenuse: centre (6, 6), radius 6.
    auto beyondBC = M::GetEscribedCircle(0, 0, 4, 0, 0, 3, 1);
    EXPECT_NEAR(beyondBC[0], 6.f, 1e-4);
    EXPECT_NEAR(beyondBC[1], 6.f, 1e-4);
    EXPECT_NEAR(beyondBC[2], 6.f, 1e-4);
    // Selector 3 gives the inscribed circle instead of one beyond a side.
    auto incircle = M::GetEscribedCircle(0, 0, 4, 0, 0, 3, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(incircle[i], in[i]);
    EXPECT_THROW(M::GetInscribedCircle(0, 0, 4, 0, 0, 3, core::JArray<float>(2)),
                 core::IndexOutOfRangeException);
}

// The integer root counted up, then ten Newton steps, for inputs where counting is quick.
int64_t LiteralSqrt(int64_t c) {
    // Zero has to return early: the first step would give (1 + 0 / 1) / 2 = 0, and the second
    // would divide by it.
    if (c == 0)
        return 0;
    int64_t a = 1;
    while (a * a < c)
        ++a;
    // The even number of steps matters. One below a square the value flips between two roots: for
    // c = 3 it goes 2, 1, 2 and so on, ending after ten steps at 2 and not at the floor, 1.
    for (int i = 0; i < 10; ++i)
        a = (a + c / a) / 2;
    return a;
}

TEST(TovelMathNumbers, IntegerSquareRoot) {
    struct Case {
        int64_t c, root;
    };
    // The result is not always the floor: 3, 8, 15, 24 and 99, each one below a square, give the
    // larger root, while 17 gives 4.
    const Case cases[] = {
        {0, 0},
        {1, 1},
        {2, 1},
        {3, 2},
        {8, 3},
        {15, 4},
        {16, 4},
        {17, 4},
        {24, 5},
        {25, 5},
        {99, 10},
        {100, 10},
        // Where counting would overflow and never end.
        {std::numeric_limits<int64_t>::max(), 3037000499LL},
        {3037000499LL * 3037000499LL, 3037000499LL},
        {3037000499LL * 3037000499LL - 1, 3037000499LL},
        {3037000498LL * 3037000498LL - 1, 3037000498LL},
        {1000000000000000000LL, 1000000000LL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(M::Sqrt(c.c), c.root) << c.c;
    // Counting is quick in this range, since 142 * 142 already exceeds 20000. The assertion stops
    // at the first mismatch instead of reporting thousands.
    for (int64_t c = 1; c <= 20000; ++c)
        ASSERT_EQ(M::Sqrt(c), LiteralSqrt(c)) << c;
    // k starts at 2 because k = 1 would ask for the root of 0, which is 0 and not k.
    for (int64_t k = 2; k <= 3000; k += 37) {
        EXPECT_EQ(M::Sqrt(k * k - 1), k);
        EXPECT_EQ(M::Sqrt(k * k + 1), k);
    }
    // Negative inputs run the ten steps as written, and end.
    EXPECT_EQ(M::Sqrt(-1), 0);
    // From 1 the steps go -49, -23, -9, 1 and round again, ending at -23 without passing 0, so
    // LiteralSqrt can take this input. For -1 its first step gives 0, the next divisor, which is
    // why that case has a written result.
    EXPECT_EQ(M::Sqrt(-100), LiteralSqrt(-100));
    EXPECT_NO_THROW(M::Sqrt(std::numeric_limits<int64_t>::min()));
}

TEST(TovelMathNumbers, PowAndCubeRoot) {
    // Negative exponents give 1, like zero. Overflow wraps modulo 2^32, so 2^31 becomes the
    // smallest int32_t and 2^32 becomes 0.
    EXPECT_EQ(M::Pow(2, 10), 1024);
    EXPECT_EQ(M::Pow(3, 0), 1);
    EXPECT_EQ(M::Pow(3, -2), 1);
    EXPECT_EQ(M::Pow(-2, 3), -8);
    EXPECT_EQ(M::Pow(2, 31), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(M::Pow(2, 32), 0);
    // Unsigned multiplication wraps by definition while signed overflow is undefined, so the
    // expected value is built in uint32_t and converted at the end.
    uint32_t p = 1;
    for (int i = 0; i < 41; ++i)
        p *= 3u;
    EXPECT_EQ(M::Pow(3, 41), int32_t(p));
    EXPECT_EQ(M::Pow(1, std::numeric_limits<int32_t>::max()), 1);

    EXPECT_FLOAT_EQ(M::Cbrt(27), 3.f);
    EXPECT_FLOAT_EQ(M::Cbrt(-8), -2.f);
    EXPECT_NEAR(M::Cbrt(2), 1.259921f, 1e-6);
    EXPECT_NEAR(M::Cbrt(0), 0.f, 1e-9);
    // Inputs on which the steps never agree still end with the cube root.
    EXPECT_NEAR(M::Cbrt(-2), -1.259921f, 1e-6);
    // NaN never compares equal or close to itself, so a loop that waits for two steps to agree
    // needs another way out.
    EXPECT_TRUE(std::isnan(M::Cbrt(kNaN)));
    EXPECT_EQ(M::Cbrt(std::numeric_limits<float>::infinity()),
              std::numeric_limits<float>::infinity());
    // The root is about 6.7e12, where neighbouring floats are 524288 apart, so the tolerance of
    // 1e7 is some 19 float steps.
    EXPECT_NEAR(M::Cbrt(3e38f), std::cbrt(3e38), 1e7);
    // The steps stop once two agree to 1e-11, which bounds the error of tiny roots.
    EXPECT_NEAR(M::Cbrt(1e-30f), 1e-10, 1e-11);
}

TEST(TovelMathNumbers, ProjectileFormulas) {
    // The three formulas describe one throw: speed 10 at 45 degrees under gravity 10 reaches 10 *
    // 10 * sin(90) / 10 = 10.
    EXPECT_NEAR(M::GetArrivalAngle(10, 10, 10), 45.f, 1e-4);
    // Speed 1 reaches at most 1 / 10 = 0.1, so no angle fits and NaN comes back; a negative second
    // argument throws instead.
    EXPECT_TRUE(std::isnan(M::GetArrivalAngle(1, 10, 10)));
    EXPECT_THROW(M::GetArrivalAngle(1, -10, 10), core::ArithmeticException);
    EXPECT_NEAR(M::GetArrivalDistance(10, 10, 45), 10.f, 1e-4);
    EXPECT_NEAR(M::GetArrivalSpeed(10, 45, 10), 10.f, 1e-4);
}

TEST(TovelMathSorts, ExchangeSortAndRowQuickSort) {
    auto list = core::MakeArray<int32_t>(5, -1, 3, 3, 0, 9);
    M::Sort(list);
    EXPECT_EQ(std::vector<int32_t>(list.begin(), list.end()),
              (std::vector<int32_t>{-1, 0, 3, 3, 5, 9}));
    auto empty = core::JArray<int32_t>(0);
    M::Sort(empty);

    auto row = [](int32_t a, int32_t b) { return core::MakeArray<int32_t>(a, b); };
    core::JArray<core::JArray<int32_t>> data{row(0, 5), row(1, 2), row(2, 9), row(3, 2), row(4, 7)};
    auto keys = [](const core::JArray<core::JArray<int32_t>>& d, int col) {
        std::vector<int32_t> k;
        for (auto& r : d)
            k.push_back(r[col]);
        return k;
    };
    // A descending sort returns a new array and leaves data itself in ascending order, so the
    // caller must use the return value. An ascending sort returns the very array passed in.
    auto down = M::QSort(data, 1, false);
    EXPECT_FALSE(down == data);
    EXPECT_EQ(keys(down, 1), (std::vector<int32_t>{9, 7, 5, 2, 2}));
    EXPECT_EQ(keys(data, 1), (std::vector<int32_t>{2, 2, 5, 7, 9}));
    EXPECT_TRUE(M::QSort(data, 0, true) == data);
    EXPECT_EQ(keys(data, 0), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(M::QSort(core::JArray<core::JArray<int32_t>>(0), 0, true).Length(), 0);

    core::JArray<core::JArray<int32_t>> same{row(0, 1), row(1, 1)};
    // With equal keys throughout the range there is nothing to split, and the result is -1 instead
    // of an index.
    EXPECT_EQ(M::Pivot(same, 0, 1, 1), -1);
    // Relies on the order 0 to 4 left by the ascending sort on column 0. Index 1 holds the larger
    // of the first two keys.
    EXPECT_EQ(M::Pivot(data, 0, 4, 0), 1);

    core::JArray<core::JArray<int32_t>> big(2000);
    for (int32_t i = 0; i < big.Length(); ++i)
        big[i] = core::MakeArray<int32_t>(big.Length() - i);
    M::QSort(big, 0, true);
    for (int32_t i = 0; i < big.Length(); ++i)
        ASSERT_EQ(big[i][0], i + 1);
}

}  // namespace

namespace {
// Compiled for processors with fused multiply-add, where a contracting build
// would fuse the product into the sum.
#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("fma")))
#endif
float ProductPlus(float a, float b, float c) {
    // The target attribute lets the compiler use fused instructions in this function whatever the
    // build's general processor flags are.
    return a * b + c;
}
}  // namespace

TEST(FloatContraction, ProductsAreRoundedBeforeTheSum) {
#if defined(__x86_64__) || defined(__i386__)
    // ProductPlus may contain fused instructions, which a processor without them cannot execute,
    // so the skip has to come before the call.
    if (!__builtin_cpu_supports("fma"))
        GTEST_SKIP() << "no fused multiply-add on this processor";
#endif
    // (1 + 2^-12)^2 = 1 + 2^-11 + 2^-24: the last term is lost when the
    // product is rounded, and survives a fused multiply-add.
    volatile float a = 1.0f + 0x1p-12f, c = -(1.0f + 0x1p-11f);
    // Floats just above 1 are 2^-23 apart, so 2^-24 is a tie and rounds to the even neighbour, 1 +
    // 2^-11; adding c then leaves exactly 0, where a fused operation leaves 2^-24. The volatile
    // operands keep the compiler from working out the result in advance.
    EXPECT_EQ(ProductPlus(a, a, c), 0.0f);
}
