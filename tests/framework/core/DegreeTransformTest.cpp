/*
 * Checks the degree-based maths helpers, the conversion to and from fixed point, and the 4x4 float
 * matrix built on such angles. The matrix is stored row by row with the translation at indices 3,
 * 7 and 11, and it multiplies column vectors. Most tests build a Transform by a few operations,
 * then map a point through it or compare its elements with expected ones. Order matters
 * throughout, because each new operation is applied to a point before the earlier ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "framework/core/Exception.h"
#include "framework/core/FastMath.h"
#include "framework/core/JArray.h"
#include "framework/core/Transform.h"
#include "framework/core/Vector3D.h"

using tovel::vanta::m3d4::util3d::FastMath;
using tovel::vanta::m3d4::util3d::Transform;
using tovel::vanta::m3d4::util3d::Vector3D;

namespace {

// NaN compares unequal even to itself, so results are tested with isnan, not with an equality
// check.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The comparison allows for a few units of float rounding; tests that need exact values compare
// the elements themselves.
void ExpectMatrix(const Transform& t, const float (&want)[16]) {
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(t.Get(i), want[i]) << "index " << i;
}

TEST(FastMathExtra, AtanAbsAndArithmetic) {
    // The result is in degrees: the arc tangent of 1 is a quarter of pi, or 45.
    EXPECT_FLOAT_EQ(FastMath::Atan(1), 45.f);
    EXPECT_FLOAT_EQ(FastMath::Atan(-1), -45.f);
    EXPECT_EQ(FastMath::Abs(-2.5f), 2.5f);
    EXPECT_TRUE(std::signbit(FastMath::Abs(-0.0f)));  // -0 is not below 0
    EXPECT_TRUE(std::isnan(FastMath::Abs(kNaN)));
    EXPECT_EQ(FastMath::Add(1.5f, 2), 3.5f);
    EXPECT_EQ(FastMath::Sub(1.5f, 2), -0.5f);
    EXPECT_EQ(FastMath::Mul(1.5f, 2), 3.f);
    // Division by zero follows float rules and gives infinity instead of throwing.
    EXPECT_EQ(FastMath::Div(1, 0), kInf);
    // The exact cosine of 90 degrees in double, narrowed.
    EXPECT_EQ(FastMath::Cos(90), 6.1232343e-17f);
}

// Fixed point has 12 fraction bits, so 1.5 becomes 1.5 * 4096 = 6144. Fractions are cut towards
// zero: -0.0002 * 4096 is about -0.82 and gives 0, not -1. 524288 * 4096 is 2^31, one more than an
// int32_t holds, and is clamped; anything further out is refused, while NaN gives 0.
TEST(FastMathExtra, FixedPointConversion) {
    struct Case {
        float in;
        int32_t out;
    };
    const Case cases[] = {
        {1.5f, 6144}, {-1.5f, -6144},        {0.0001f, 0},           {-0.0002f, 0},
        {kNaN, 0},    {524288.f, INT32_MAX}, {-524288.f, INT32_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FastMath::FloatToInnerInt(c.in), c.out) << c.in;
    EXPECT_THROW(FastMath::FloatToInnerInt(524289.f), core::ArgumentException);
    EXPECT_THROW(FastMath::FloatToInnerInt(-524289.f), core::ArgumentException);
    EXPECT_THROW(FastMath::FloatToInnerInt(kInf), core::ArgumentException);
    EXPECT_THROW(FastMath::FloatToInnerInt(-kInf), core::ArgumentException);
    EXPECT_EQ(FastMath::InnerIntToFloat(6144), 1.5f);
    EXPECT_EQ(FastMath::InnerIntToFloat(-1), -1.f / 4096);
}

TEST(TransformOps, LaterOperationsActFirst) {
    Transform t;
    t.Translate(1, 2, 3);
    float x = 0, y = 0, z = 0;
    t.TransVector(x, y, z);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(z, 3);
    // The scale is added last but acts first: 1 becomes 2, then the translation makes it 3, 4 and
    // 5. The other order would give 4, 6 and 8.
    t.Scale(2, 2, 2);
    x = y = z = 1;
    t.TransVector(x, y, z);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    EXPECT_EQ(z, 5);

    Transform other;
    other.Scale(Vector3D(2, 2, 2));
    Transform m;
    m.Translate(Vector3D(1, 2, 3));
    // Multiply puts its argument on the right, so it has the same effect as calling Scale on the
    // matrix directly.
    m.Multiply(other);
    ExpectMatrix(m, t.mtx_);

    // Plane mappings leave out the missing axis entirely.
    Transform p;
    p.Set(core::JArray<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0, 0, 1});
    float a = 1, b = 1;
    p.TransVectorXY(a, b);
    EXPECT_EQ(a, 1 + 2 + 4);
    EXPECT_EQ(b, 5 + 6 + 8);
    // The mapping overwrote both inputs, so they are set again.
    a = 1, b = 1;
    p.TransVectorXZ(a, b);
    EXPECT_EQ(a, 1 + 3 + 4);
    EXPECT_EQ(b, 9 + 11 + 12);
    // A matrix times itself reads the old values throughout.
    Transform sq(p);
    // If results were stored while still being computed, later elements would use changed factors.
    // Element 0 must be 1 + 10 + 27 + 0 = 38.
    sq.Multiply(sq);
    EXPECT_FLOAT_EQ(sq.Get(0), 1 * 1 + 2 * 5 + 3 * 9 + 4 * 0);
    EXPECT_FLOAT_EQ(sq.Get(3), 1 * 4 + 2 * 8 + 3 * 12 + 4 * 1);
}

TEST(TransformOps, ArgumentChecksLeaveTheMatrix) {
    Transform t;
    t.Translate(1, 2, 3);
    const Transform before(t);
    EXPECT_THROW(t.Scale(1, kInf, 1), core::ArgumentException);
    EXPECT_THROW(t.Rotate(0, 0, -kInf, 10), core::ArgumentException);
    EXPECT_THROW(t.Rotate(0, 0, 1, kInf), core::ArgumentException);
    // A zero axis fails in two ways: with an angle other than zero it is a bad argument, with a
    // zero angle an arithmetic error.
    EXPECT_THROW(t.Rotate(0, 0, 0, 30), core::ArgumentException);
    EXPECT_THROW(t.Rotate(0, 0, 0, 0), core::ArithmeticException);
    // The checks come before any element is changed, so a caller that catches the exception still
    // has its old matrix.
    ExpectMatrix(t, before.mtx_);
    EXPECT_TRUE(Transform::_checkArgumentException(0, -kInf, 0));
    EXPECT_FALSE(Transform::_checkArgumentException(kNaN, 0, 0));
    // This has to follow the comparison above, because it does change the matrix.
    t.Scale(kNaN, 1, 1);  // NaN passes
    EXPECT_TRUE(std::isnan(t.Get(0)));
}

TEST(TransformOps, RotationAboutAnAxis) {
    Transform t;
    t.Rotate(0, 0, 1, 90);
    float x = 1, y = 0, z = 0;
    t.TransVector(x, y, z);
    // A positive angle about z turns x towards y. What is left in x is the cosine of 90 degrees,
    // which is not quite zero.
    EXPECT_EQ(x, 6.1232343e-17f);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(z, 0);
    Transform longAxis;
    // The axis is brought to length 1 first, so its length does not scale the result.
    longAxis.Rotate(Vector3D(0, 0, 2), 90);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(longAxis.Get(i), t.Get(i));
    // Right-handed about x: y turns towards z.
    Transform rx;
    rx.Rotate(1, 0, 0, 90);
    Vector3D out;
    rx.TransVector(Vector3D(0, 1, 0), out);
    // Near zero a relative float comparison would reject even the tiny remainder of the cosine,
    // hence a fixed tolerance.
    EXPECT_NEAR(out.GetY(), 0, 1e-6f);
    EXPECT_FLOAT_EQ(out.GetZ(), 1);
}

TEST(TransformOps, TransposeLookAtAndNoOps) {
    Transform t;
    t.Translate(1, 2, 3);
    t.Transpose();
    const float transposed[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
    ExpectMatrix(t, transposed);
    t.Invert();
    t.RotateQuat(1, 2, 3, 4);
    ExpectMatrix(t, transposed);

    Transform view;
    Vector3D up(0, 2, 0);
    view.LookAt(Vector3D(0, 0, 0), Vector3D(0, 0, 1), up);
    // Looking along +z negates both x and y. The determinant stays 1, so this is a half turn about
    // z, not a mirror image.
    const float want[16] = {-1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    ExpectMatrix(view, want);
    EXPECT_EQ(up.GetY(), 1);  // normalised in place

    // The eye goes to the origin and the target onto +z.
    Vector3D up2(0, 1, 0);
    view.LookAt(Vector3D(0, 0, -5), Vector3D(0, 0, 5), up2);
    Vector3D out;
    view.TransVector(Vector3D(0, 0, 5), out);
    // Eye and target are 10 apart along z, and the view keeps that distance.
    EXPECT_FLOAT_EQ(out.GetZ(), 10);
    Vector3D upZero(0, 0, 0);
    // With eye and target equal there is no viewing direction to bring to length 1; a zero up
    // vector fails the same way.
    EXPECT_THROW(view.LookAt(Vector3D(1, 1, 1), Vector3D(1, 1, 1), up2), core::ArithmeticException);
    EXPECT_THROW(view.LookAt(Vector3D(0, 0, 0), Vector3D(0, 0, 1), upZero),
                 core::ArithmeticException);
}

TEST(TransformOps, ArrayCopies) {
    Transform t;
    // A short array replaces only the leading elements; index 5 still holds the 1 of the identity.
    t.Set(core::JArray<float>{5, 6});
    EXPECT_EQ(t.Get(0), 5);
    EXPECT_EQ(t.Get(1), 6);
    EXPECT_EQ(t.Get(5), 1);
    core::JArray<float> out(3);
    // The destination's length sets how many elements are copied. Up to 16 can be served, so 17 is
    // out of range.
    t.Get(out);
    EXPECT_EQ(out[2], 0);
    EXPECT_THROW(t.Get(core::JArray<float>(17)), core::IndexOutOfRangeException);
    // A default JArray is a null reference, not an array of length zero.
    EXPECT_THROW(t.Set(core::JArray<float>()), core::NullReferenceException);
    Transform u;
    u.Set(t);
    EXPECT_EQ(u.Get(1), 6);
    u.SetIdentity();
    ExpectMatrix(u, Transform::identityMatrix_);
}

}  // namespace
