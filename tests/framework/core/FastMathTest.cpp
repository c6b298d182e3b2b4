/*
 * Pins the numeric contract of FastMath: angles are in degrees, results are floats, and each
 * function has its own answer for NaN, infinity and out-of-range input. Exact comparisons mark
 * values that must come out to the bit, tolerances the ones where rounding may show.
 */
#include "framework/core/FastMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/core/Exception.h"

using namespace core;
using tovel::vanta::m3d4::util3d::FastMath;

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
}  // namespace

TEST(FastMath, TrigonometryInDegrees) {
    EXPECT_EQ(FastMath::Sin(0), 0.0f);
    EXPECT_EQ(FastMath::Sin(90), 1.0f);
    EXPECT_EQ(FastMath::Cos(0), 1.0f);
    EXPECT_EQ(FastMath::Cos(180), -1.0f);
    // Pi has no exact double, so the cosine of 90 degrees leaves a tiny remainder instead of 0.
    EXPECT_NEAR(FastMath::Cos(90), 0.0f, 1e-7f);
    EXPECT_NEAR(FastMath::Sin(30), 0.5f, 1e-7f);
    EXPECT_NEAR(FastMath::Tan(45), 1.0f, 1e-6f);
    // Computed in double and narrowed once.
    EXPECT_EQ(FastMath::Sin(33.3f), float(std::sin(double(33.3f) * 3.141592653589793 / 180.0)));
    // Tan turns non-finite input into 0, whereas Sin lets NaN through.
    EXPECT_EQ(FastMath::Tan(kInf), 0.0f);
    EXPECT_EQ(FastMath::Tan(-kInf), 0.0f);
    EXPECT_EQ(FastMath::Tan(kNaN), 0.0f);
    EXPECT_TRUE(std::isnan(FastMath::Sin(kInf)));
}

TEST(FastMath, InverseFunctions) {
    EXPECT_EQ(FastMath::Asin(1), 90.0f);
    EXPECT_EQ(FastMath::Asin(-1), -90.0f);
    EXPECT_NEAR(FastMath::Asin(0.5f), 30.0f, 1e-5f);
    EXPECT_EQ(FastMath::Acos(-1), 180.0f);
    EXPECT_EQ(FastMath::Acos(1), 0.0f);
    // Acos answers NaN outside [-1, 1], while Asin throws for the same kind of input.
    EXPECT_TRUE(std::isnan(FastMath::Acos(1.5f)));
    EXPECT_TRUE(std::isnan(FastMath::Acos(kNaN)));

    // Written as try and catch because the message text matters too; FAIL ends the test if nothing
    // is thrown.
    try {
        FastMath::Asin(2);
        FAIL();
    } catch (const ArithmeticException& e) {
        EXPECT_EQ(e.Message(), u"asin OutOfRange:2 / [-1, 1]");
    }
    try {
        FastMath::Asin(-1.5f);
        FAIL();
    } catch (const ArithmeticException& e) {
        EXPECT_EQ(e.Message(), u"asin OutOfRange:-1.5 / [-1, 1]");
    }
    EXPECT_THROW(FastMath::Asin(kInf), ArithmeticException);
    // NaN raises a different exception type than a value out of range.
    EXPECT_THROW(FastMath::Asin(kNaN), ArgumentException);
}

TEST(FastMath, Atan2AddsAHalfTurnBelowTheAxis) {
    struct Case {
        float a, b, degrees;
    };
    // The first argument is the horizontal one: (0, 1) gives 90. With b below 0, 180 is added, so
    // (-1, -1) goes from -135 to 45.
    const Case cases[] = {
        {1, 0, 0},    {0, 1, 90},   {-1, 0, 180},
        {1, 1, 45},   {-1, 1, 135}, {1, -1, 135},       // -45 + 180
        {-1, -1, 45}, {0, -1, 90},  {-1, -0.0f, -180},  // a negative zero is not below 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        EXPECT_NEAR(FastMath::Atan2(c.a, c.b), c.degrees, 1e-4f);
    }
}

TEST(FastMath, SqrtIsTheSinglePrecisionRoot) {
    EXPECT_EQ(FastMath::Sqrt(4), 2.0f);
    EXPECT_EQ(FastMath::Sqrt(2), std::sqrt(2.0f));
    EXPECT_EQ(FastMath::Sqrt(0), 0.0f);
    EXPECT_TRUE(std::isnan(FastMath::Sqrt(-1)));
    EXPECT_EQ(FastMath::Sqrt(kInf), kInf);
}
