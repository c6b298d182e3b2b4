// Easing, linear-step and Bezier curves: the values the animations are tuned to.

#include <gtest/gtest.h>

#include <cstdint>

#include "framework/app/Graph.h"

namespace {

using tovel::vanta::graph::Graph;

// Edging 0 is a straight line. At the midpoint the bend is edging/100 of the range divided by pi:
// 50 + 31.83 gives 81 and 50 - 31.83 gives 18, fractions cut rather than rounded.
TEST(GraphEasing, IntegerValuesAtTheEndsAndMidway) {
    struct Case {
        int32_t start, end, length, frame, edging, expected;
    };
    // A frame before 0 gives the start and one at or past the length gives the end. Edging 1000
    // would overshoot to about 368 percent midway, so the result is held between start and end,
    // also when the range runs downwards.
    const Case cases[] = {
        {0, 100, 10, 5, 0, 50},    {0, 100, 10, 5, 100, 81},  // 81.83 cut
        {0, 100, 10, 5, -100, 18}, {100, 0, 10, 5, 100, 18},  // 18.17 cut
        {0, 100, 10, -1, 100, 0},  {0, 100, 10, 10, -100, 100},
        {0, 100, 10, 99, 0, 100},  {0, 10, 4, 2, 1000, 10},  // clamped to the end
        {10, 0, 4, 2, 1000, 0},    {0, 10, 4, 2, -1000, 0},  // clamped to the start
        {5, 5, 10, 3, 100, 5},     {0, 100, 0, 0, 0, 100},   // no length: the end at once
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Graph::Easing(c.start, c.end, c.length, c.frame, c.edging), c.expected)
            << c.start << ".." << c.end << " frame " << c.frame << " edging " << c.edging;
    }
}

TEST(GraphEasing, LongValuesGoThroughSinglePrecision) {
    // 10^12 is 999999995904 as a float; half of it is what the curve gives.
    using L = int64_t;
    EXPECT_EQ(Graph::Easing(L(0), L(1000000000000), L(10), L(5), 0), 499999997952);
    // The last frame returns the end itself, not its float rounding 999999995904.
    EXPECT_EQ(Graph::Easing(L(0), L(1000000000000), L(10), L(10), 0), 1000000000000);
    EXPECT_EQ(Graph::Easing(L(7), L(3), L(10), L(-5), 0), 7);
}

// The hex literals fix every bit and the comparison has no tolerance, so a change in the order or
// precision of the arithmetic shows up here.
TEST(GraphEasing, FloatValuesAreExactInSinglePrecision) {
    struct Case {
        float start, end, length, frame, edging, expected;
    };
    const Case cases[] = {
        {0, 100, 10, 5, 0, 50.0f},
        {0, 100, 10, 5, 100, 0x1.4752fp+6f},    // 81.830994
        {0, 100, 10, 5, -100, 0x1.22b446p+4f},  // 18.169012
        {100, 0, 10, 5, 100, 0x1.22b44p+4f},    // 18.169006: not the mirror image
        {0, 1, 4, 1, 50, 0x1.733d9p-2f},        // a quarter of the way
        {0, 1, 4, 3, -50, 0x1.466138p-1f},
        {10, -10, 3, 1, 30, 0x1.ade9ap+0f},
        {0.5f, 2.5f, 8, 4, 20, 0x1.a0984ep+0f},
        {0, 1, 3, 1, 0, 0x1.555556p-2f},
        {0, 1, 4, -0.5f, 100, 0.0f},
        {0, 1, 4, 4, 100, 1.0f},
        {0, 1, 4, 2, 1000, 1.0f},  // clamped
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Graph::Easing(c.start, c.end, c.length, c.frame, c.edging), c.expected)
            << c.start << ".." << c.end << " frame " << c.frame << " edging " << c.edging;
    }
}

TEST(GraphLerp, StepsShrinkAndNeverReachTheEnd) {
    struct Case {
        int32_t start, end, length, frame, expected;
    };
    // With length 5 the range is split into shares of 5, 4, 3, 2 and 1 fifteenths: 0 to 15 passes
    // 5, 9, 12, 14. Frames stop counting at length - 1, so frame 9 still gives 14, and lengths 1
    // and 0 stay at the start.
    const Case cases[] = {
        {0, 15, 5, 0, 0},  {0, 15, 5, 1, 5},      {0, 15, 5, 2, 9}, {0, 15, 5, 4, 14},
        {0, 15, 5, 9, 14}, {15, 0, 5, 1, 10},     {0, 15, 1, 3, 0}, {0, 15, 0, 3, 0},
        {-7, 8, 5, 2, 2},  {100, 100, 5, 3, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Graph::Lerp(c.start, c.end, c.length, c.frame), c.expected)
            << c.start << ".." << c.end << " length " << c.length << " frame " << c.frame;
    }
}

TEST(GraphBezier, EndsMidpointAndTruncationTowardZero) {
    // The arguments are start, control point, end and a position from 0 to 4096. A null array
    // makes the call create one with two elements.
    auto p = Graph::Bezier(0, 0, 100, 200, 40, -40, 0, nullptr);
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[1], 0);
    auto q = Graph::Bezier(0, 0, 100, 200, 40, -40, 4096, p);
    EXPECT_EQ(q.data(), p.data());  // the caller's array is reused
    EXPECT_EQ(p[0], 40);
    EXPECT_EQ(p[1], -40);
    Graph::Bezier(0, 0, 100, 200, 40, -40, 2048, p);  // (x1 + 2 x2 + x3) / 4
    EXPECT_EQ(p[0], 60);
    EXPECT_EQ(p[1], 90);
    // Both would be -1 if the division rounded down.
    Graph::Bezier(1, 0, 0, 0, -2, -3, 2048, p);  // -0.25 and -0.75
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[1], 0);
    // Three equal points must give that same value back, though even twice 2000000000 no longer
    // fits in 32 bits.
    Graph::Bezier(2000000000, 0, 2000000000, 0, 2000000000, 0, 1000, p);  // 64-bit products
    EXPECT_EQ(p[0], 2000000000);

    // The float version keeps the fractions that the integer one cuts off above.
    auto f = Graph::BezierF(1, 0, 0, 0, -2, -3, 2048, nullptr);
    EXPECT_EQ(f[0], -0.25f);
    EXPECT_EQ(f[1], -0.75f);
    Graph::BezierF(3, 4, 0, 0, 7, 9, 4096, f);
    EXPECT_EQ(f[0], 7.0f);
    EXPECT_EQ(f[1], 9.0f);
}

}  // namespace
