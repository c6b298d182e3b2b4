/*
 * Checks vector arithmetic and its stream form, the hit state kept in a Hit, and point mapping
 * through a 16-element Transform. Vector results go through ExpectVec, which compares with float
 * tolerance. Several cases also check that a call which throws leaves its object unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/EOFException.h"
#include "framework/core/Exception.h"
#include "framework/core/Hit.h"
#include "framework/core/Transform.h"
#include "framework/core/Vector3D.h"

namespace {

using tovel::vanta::m3d4::util3d::Transform;
using tovel::vanta::m3d4::util3d::Vector3D;
using tovel::vanta::math::Hit;
using tovel::vanta::type::PointF;

void ExpectVec(const Vector3D& v, float x, float y, float z) {
    EXPECT_FLOAT_EQ(v.GetX(), x);
    EXPECT_FLOAT_EQ(v.GetY(), y);
    EXPECT_FLOAT_EQ(v.GetZ(), z);
}

TEST(Vector3D, Operations) {
    Vector3D u(1, 2, 3), v(4, 5, 6);
    Vector3D copy(u);
    // The output is also the left operand, so all three components must be computed before any is
    // stored. From (1,2,3) and (4,5,6), y is 3*4 - 1*6 = 6; with x already overwritten by -3 it
    // would be 30.
    u.Cross(u, v);  // this vector as an input
    Vector3D viaCopy;
    viaCopy.Cross(copy, v);
    ExpectVec(u, -3, 6, -3);
    ExpectVec(viaCopy, -3, 6, -3);
    Vector3D w(1, 0, 0);
    w.Cross(Vector3D(0, 1, 0));
    ExpectVec(w, 0, 0, 1);

    EXPECT_FLOAT_EQ(Vector3D::Dot(Vector3D(1, 2, 3), Vector3D(4, 5, 6)), 32.f);
    ExpectVec(Vector3D(1, 2, 3) + Vector3D(1, 1, 1), 2, 3, 4);
    ExpectVec(Vector3D(1, 2, 3) - Vector3D(1, 1, 1), 0, 1, 2);
    ExpectVec(Vector3D(1, 2, 3) * 2, 2, 4, 6);
    ExpectVec(Vector3D(1, 2, 3) / 2, 0.5f, 1, 1.5f);
    Vector3D a(1, 1, 1);
    a.Add(1, 2, 3);
    a.Add(Vector3D(1, 0, 0));
    ExpectVec(a, 3, 3, 4);

    Vector3D n(3, 0, 4);
    n.Normalize();
    // The length of (3,0,4) is 5, so each component is divided by 5.
    ExpectVec(n, 0.6f, 0, 0.8f);
    Vector3D zero;
    EXPECT_THROW(zero.Normalize(), core::ArithmeticException);
    ExpectVec(zero, 0, 0, 0);

    // Equality is by identity.
    Vector3D same(1, 2, 3);
    EXPECT_FALSE(same.Equals(&copy));
    EXPECT_TRUE(same.Equals(&same));
}

TEST(Vector3D, BinaryForms) {
    java::io::ByteArrayOutputStream os;
    Vector3D(1, 2, 3).Serialize(os);
    core::ByteArray a = os.ToByteArray();
    // Each float is written as its IEEE bits, high byte first, in the order x, y, z: 1 is
    // 3F800000, 2 is 40000000, 3 is 40400000.
    const uint8_t want[] = {0x3F, 0x80, 0, 0, 0x40, 0, 0, 0, 0x40, 0x40, 0, 0};
    ASSERT_EQ(a.Length(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(a[i], want[i]);
    java::io::ByteArrayInputStream in(a);
    Vector3D r;
    r.Deserialize(in);
    ExpectVec(r, 1, 2, 3);
    // Ten bytes hold x, y and only half of z.
    java::io::ByteArrayInputStream shortIn(core::ByteArray::CopyOf(want, 10));
    EXPECT_THROW(r.Deserialize(shortIn), java::io::EOFException);
}

TEST(Hit, States) {
    EXPECT_FALSE(Hit().IsHit());
    EXPECT_TRUE(!Hit());
    Hit yes(true);
    EXPECT_TRUE(yes.IsHit());
    EXPECT_TRUE(static_cast<bool>(yes));
    // A hit made from a bare true has no known point, so its coordinates are NaN while DeltaTime
    // is 1.
    EXPECT_TRUE(std::isnan(yes.CrossPoint.X) && std::isnan(yes.CrossPoint.Y) &&
                std::isnan(yes.CrossPoint.H));
    EXPECT_FLOAT_EQ(yes.DeltaTime, 1.f);
    EXPECT_FALSE(Hit(false).IsHit());
    Hit implicitFromBool = true;
    EXPECT_TRUE(implicitFromBool.IsHit());
    Hit at(1, 2, 3, 0.5f);
    EXPECT_TRUE(at.CrossPoint.Equals(PointF(1, 2, 3)));
    EXPECT_TRUE(Hit(PointF(1, 2, 3), 0.f).IsHit());
    // NaN in DeltaTime means a miss, even though CrossPoint still holds a point. Zero, as in the
    // line above, is still a hit.
    at.DeltaTime = std::nanf("");
    EXPECT_FALSE(at.IsHit());
}

TEST(Transform, TranslateAndMapPoints) {
    Transform t;
    t.Translate(1, 2, 3);
    t.Translate(10, 0, 0);
    Vector3D out;
    t.TransVector(Vector3D(0, 0, 0), out);
    ExpectVec(out, 11, 2, 3);
    // Element 0 is the x scale and element 3 the x translation, which stays 11. So x = 1 maps to
    // 2*1 + 11 = 13.
    t.Set(0, 2);  // scale x by 2 after the translations were applied
    t.TransVector(Vector3D(1, 1, 1), out);
    ExpectVec(out, 13, 3, 4);
    Transform copy(t);
    EXPECT_FLOAT_EQ(copy.Get(0), 2.f);
    EXPECT_THROW(t.Translate(0, -std::numeric_limits<float>::infinity(), 0),
                 core::ArgumentException);
    // Element 7 is the y translation; the refused call has not altered it.
    EXPECT_FLOAT_EQ(t.Get(7), 2.f);
    t.Translate(std::nanf(""), 0, 0);  // NaN passes
    EXPECT_TRUE(std::isnan(t.Get(3)));
    EXPECT_THROW(t.Get(16), core::IndexOutOfRangeException);
}

}  // namespace
