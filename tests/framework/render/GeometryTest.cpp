/*
 * Checks the arithmetic of the affine matrix, the fixed-point image transform and the edge-based
 * rectangles, with no host or surface involved. Each test builds a value through the public
 * operations, then compares mapped points, raw elements or sizes with numbers worked out by hand.
 * Composition order matters most: a Post operation acts on a point after what the matrix already
 * does, a Pre operation before it. The other checks cover what callers lean on, namely that
 * refused arguments leave a matrix unchanged, that temporaries share one object, and that equal
 * matrices hash alike.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/core/Exception.h"
#include "framework/render/ImageTransform.h"
#include "framework/render/Matrix.h"
#include "framework/render/Rectangle.h"

namespace {

using tovel::vanta::graphics::ImageTransform;
using tovel::vanta::graphics::Matrix;
using tovel::vanta::graphics::Rectangle;
using tovel::vanta::graphics::RectangleF;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// MapPoints overwrites its two arguments, so x and y are taken by value and serve as scratch. The
// comparison tolerates a few units in the last place.
void ExpectMaps(const Matrix& m, float x, float y, float ex, float ey) {
    m.MapPoints(x, y);
    EXPECT_FLOAT_EQ(x, ex);
    EXPECT_FLOAT_EQ(y, ey);
}

TEST(Matrix, BuildsAndMapsAsTheOperationsCompose) {
    struct Case {
        const char* what;
        void (*build)(Matrix&);
        float x, y, ex, ey;
    };
    // The same point (1, 2) tells the two orders apart: PostScale gives (1 + 10) * 2 = 22, while
    // PreScale gives 1 * 2 + 10 = 12. In SetConcat the first matrix acts first, so the origin
    // moves to 1 and is then doubled to 2.
    const Case cases[] = {
        {"translate", [](Matrix& m) { m.SetTranslate(10, 20); }, 1, 2, 11, 22},
        {"translate then scale", [](Matrix& m) { m.SetTranslate(10, 20).PostScale(2, 3, 0, 0); }, 1,
         2, 22, 66},
        {"scale then translate", [](Matrix& m) { m.SetTranslate(10, 20).PreScale(2, 3, 0, 0); }, 1,
         2, 12, 26},
        {"pivot stays", [](Matrix& m) { m.PostScale(2, 2, 5, 5); }, 5, 5, 5, 5},
        {"about the pivot", [](Matrix& m) { m.PostScale(2, 2, 5, 5); }, 6, 5, 7, 5},
        {"rotate about a pivot", [](Matrix& m) { m.SetRotate(180, 1, 1); }, 2, 1, 0, 1},
        {"concat order",
         [](Matrix& m) { m.SetConcat(*Matrix::Translate(1, 0), *Matrix::Scale(2, 2)); }, 0, 0, 2,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pivot cases call only PostScale, so they need a new identity matrix each time.
        Matrix m;
        c.build(m);
        ExpectMaps(m, c.x, c.y, c.ex, c.ey);
    }
}

TEST(Matrix, RotationKeepsTheInexactCosine) {
    Matrix m;
    m.SetRotate(90, 0, 0);
    float x = 1, y = 0;
    m.MapPoints(x, y);
    // Compared exactly: this is the cosine of a quarter turn computed in double and then narrowed.
    // By the same rounding, a full turn is not quite the identity.
    EXPECT_EQ(x, 6.1232343e-17f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_FALSE(Matrix().SetRotate(360, 0, 0).IsIdentity());
    EXPECT_TRUE(Matrix().SetRotate(0, 0, 0).IsIdentity());
}

TEST(Matrix, RefusesNaNAndNullBeforeChanging) {
    Matrix m;
    m.SetTranslate(3, 4);
    const Matrix before(m);
    EXPECT_THROW(m.PostTranslate(kNaN, 0), core::ArgumentException);
    EXPECT_THROW(m.PreScale(1, kNaN, 0, 0), core::ArgumentException);
    EXPECT_THROW(m.PostRotate(kNaN, 0, 0), core::ArgumentException);
    // Both factors are valid here and only the pivot holds the NaN.
    EXPECT_THROW(m.PostScale(2, 2, kNaN, 0),
                 core::ArgumentException);  // through the pivot's translation
    EXPECT_THROW(m.PostConcat(static_cast<const float*>(nullptr)), core::NullReferenceException);
    EXPECT_TRUE(m.Equals(&before));
}

TEST(Matrix, TemporariesAreSharedAndEqualityIsByValue) {
    Matrix& a = Matrix::ScaleTemporary(2, 2);
    Matrix& b = Matrix::ScaleTemporary(3, 3);
    EXPECT_EQ(&a, &b);
    // The second request overwrote the first, so a now scales by 3; use a temporary before asking
    // for the next.
    ExpectMaps(a, 1, 1, 3, 3);

    Matrix p, q;
    p.SetTranslate(1, 2);
    q.SetTranslate(1, 2);
    EXPECT_TRUE(p.Equals(&q));
    EXPECT_EQ(p.GetHashCode(), q.GetHashCode());
    Matrix negZero;
    // Negative zero equals zero but has other bits, so a hash over the raw bits would break the
    // rule that equal matrices hash alike.
    negZero.mtx_[1] = -0.0f;
    const Matrix identity;
    EXPECT_TRUE(negZero.Equals(&identity));
    EXPECT_EQ(negZero.GetHashCode(), Matrix().GetHashCode());
    q.PostTranslate(0, 1);
    EXPECT_FALSE(p.Equals(&q));
}

TEST(Matrix, MapsPairsInPlace) {
    Matrix m;
    m.SetTranslate(1, 1);
    float pts[4] = {0, 0, 2, 3};
    m.MapPoints(std::span<float>(pts));
    EXPECT_EQ(pts[2], 3);
    EXPECT_EQ(pts[3], 4);
    float odd[3] = {0, 0, 1};
    EXPECT_THROW(m.MapPoints(std::span<float>(odd)), core::IndexOutOfRangeException);
}

TEST(ImageTransform, FixedPointTransformAndPoint) {
    ImageTransform::ResetCache();
    ImageTransform t;
    t.Set(10, 20, 2, 2, 0);
    const int32_t* m = t.GetTransform();
    // The values carry 12 fraction bits: 2 * 4096 = 8192 for the scale, 10 * 4096 = 40960 and 20 *
    // 4096 = 81920 for the translation.
    const int32_t expected[6] = {8192, 0, 40960, 0, 8192, 81920};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(m[i], expected[i]) << i;
    const int32_t* p = t.GetPoint();
    EXPECT_EQ(p[0], 10);
    EXPECT_EQ(p[1], 20);
    t.SetLocalOffset(3, 0);
    p = t.GetPoint();
    // The local offset is scaled before it is added: 10 + 3 * 2 = 16.
    EXPECT_EQ(p[0], 16);
    EXPECT_EQ(p[1], 20);
    // The translate-only form keeps the linear part of the last full call.
    ImageTransform fresh;
    EXPECT_EQ(fresh.GetTransform(true)[0], 0);
    const int32_t* sp = ImageTransform::GetPoint(5, 5, 1, 1, 90, 2, 0);
    EXPECT_EQ(sp[0], 5);
    // A quarter turn carries the offset (2, 0) to (0, 2), hence 5 + 2 = 7.
    EXPECT_EQ(sp[1], 7);
}

TEST(Rectangle, EdgesSizesAndEquality) {
    // The arguments are edges, not sizes, and reversed edges are kept: 2 - 5 gives a width of -3.
    Rectangle r(5, 5, 2, 9);
    EXPECT_EQ(r.Width(), -3);
    EXPECT_EQ(r.Height(), 4);
    Rectangle same(5, 5, 2, 9);
    EXPECT_TRUE(r.Equals(&same));
    RectangleF f(5, 5, 2, 9);
    // The edges match, yet a rectangle of the other type is never equal until it is converted.
    EXPECT_FALSE(r.Equals(&f));
    EXPECT_FALSE(r.Equals(nullptr));
    RectangleF fromInt(r);
    EXPECT_TRUE(fromInt.Equals(&f));
    const host::Rect pr = RectangleF(1, 2, 4, 8).ToRect();
    EXPECT_EQ(pr, (host::Rect{1, 2, 3, 6}));
}

}  // namespace
