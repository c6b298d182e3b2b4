#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/EOFException.h"
#include "framework/core/Padding.h"
#include "framework/serial/StreamUtilValues.h"

namespace {

using core::ByteArray;
using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using tovel::vanta::m3d4::util3d::Vector3D;
using tovel::vanta::util::StreamUtilValues;
using namespace tovel::vanta::type;
using S = StreamUtilValues;
using Bytes = std::vector<uint8_t>;

Bytes Written(const std::function<void(java::io::OutputStream&)>& write) {
    ByteArrayOutputStream os;
    write(os);
    ByteArray a = os.ToByteArray();
    return {a.begin(), a.end()};
}

ByteArrayInputStream In(const Bytes& b) {
    return ByteArrayInputStream(ByteArray::CopyOf(b.data(), int32_t(b.size())));
}

// The items write the same bytes as the types' own Serialize, for every type
// that has an item.
template <class T, class W>
void ExpectSameAsSerialize(const T& v, W write) {
    Bytes item = Written([&](java::io::OutputStream& os) { write(os, v); });
    Bytes own = Written([&](java::io::OutputStream& os) { v.Serialize(os); });
    EXPECT_EQ(item, own);
}

TEST(StreamUtilValues, SameBytesAsTheValuesOwnForm) {
    ExpectSameAsSerialize(Point(1, -2, 3), S::WritePoint);
    ExpectSameAsSerialize(PointF(1.5f, -2, 3), S::WritePointF);
    ExpectSameAsSerialize(Location(7, 8, -9), S::WriteLocation);
    ExpectSameAsSerialize(Circle(1, 2, 3, 4), S::WriteCircle);
    ExpectSameAsSerialize(CircleF(1, 2, 3, 4.5f), S::WriteCircleF);
    ExpectSameAsSerialize(Cylinder(1, 2, 3, 4, 5), S::WriteCylinder);
    ExpectSameAsSerialize(CylinderF(1, 2, 3, 4, 5.5f), S::WriteCylinderF);
    ExpectSameAsSerialize(Rect(1, 2, 3, 4), S::WriteRect);
    ExpectSameAsSerialize(RectF(1, 2, 3, 4.25f), S::WriteRectF);
    ExpectSameAsSerialize(Size(640, -1), S::WriteSize);
    ExpectSameAsSerialize(SizeF(0.5f, 2), S::WriteSizeF);
    ExpectSameAsSerialize(FixedFloat::FromValue(-150), S::WriteFixedFloat);
    ExpectSameAsSerialize(Vector3D(1, 2, 3), S::WriteVector3D);

    EXPECT_EQ(Written([](auto& os) { S::WriteRect(os, Rect(1, 2, 3, 4)); }),
              (Bytes{0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4}));
    EXPECT_EQ(Written([](auto& os) { S::WriteFixedFloat(os, FixedFloat::FromValue(1)); }),
              (Bytes{0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST(StreamUtilValues, WritersTakeEmptyValuesReadersGiveNonEmptyOnes) {
    // The own Serialize refuses these; the items write their fields.
    EXPECT_EQ(Written([](auto& os) { S::WritePoint(os, Point::Null); }), Bytes(12, 0));
    EXPECT_EQ(Written([](auto& os) { S::WriteCylinder(os, Cylinder(1, 2, 3, 4, 5, true)); }),
              (Bytes{0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5}));
    EXPECT_EQ(Written([](auto& os) { S::WriteSizeF(os, SizeF(1, 2, true)); }).size(), 8u);

    auto in = In(Bytes(12, 0));
    Point p = S::ReadPoint(in);
    EXPECT_FALSE(p.IsEmpty());
    EXPECT_TRUE(p.Equals(Point(0, 0, 0)));
}

TEST(StreamUtilValues, RoundTripsBothWays) {
    Bytes all = Written([](auto& os) {
        S::WritePoint(os, Point(1, -2, 3));
        S::WritePointF(os, PointF(0.5f, 1, 2));
        S::WriteLocation(os, Location(4, 5, 6));
        S::WriteCircle(os, Circle(1, 2, 3, 4));
        S::WriteCircleF(os, CircleF(1, 2, 3, 0.25f));
        S::WriteCylinder(os, Cylinder(1, 2, 3, 4, 5));
        S::WriteCylinderF(os, CylinderF(1, 2, 3, 4, 5));
        S::WriteRect(os, Rect(-1, -2, 3, 4));
        S::WriteRectF(os, RectF(1, 2, 3, 4));
        S::WriteSize(os, Size(5, 6));
        S::WriteSizeF(os, SizeF(5, 6.5f));
        S::WriteVector3D(os, Vector3D(1, 2, 3));
        S::WriteFixedFloat(os, FixedFloat(12, 34));
    });
    auto in = In(all);
    EXPECT_TRUE(S::ReadPoint(in).Equals(Point(1, -2, 3)));
    EXPECT_TRUE(S::ReadPointF(in).Equals(PointF(0.5f, 1, 2)));
    EXPECT_TRUE(S::ReadLocation(in).Equals(Location(4, 5, 6)));
    EXPECT_TRUE(S::ReadCircle(in).Equals(Circle(1, 2, 3, 4)));
    EXPECT_TRUE(S::ReadCircleF(in).Equals(CircleF(1, 2, 3, 0.25f)));
    EXPECT_TRUE(S::ReadCylinder(in).Equals(Cylinder(1, 2, 3, 4, 5)));
    EXPECT_TRUE(S::ReadCylinderF(in).Equals(CylinderF(1, 2, 3, 4, 5)));
    EXPECT_TRUE(S::ReadRect(in).Equals(Rect(-1, -2, 3, 4)));
    EXPECT_TRUE(S::ReadRectF(in).Equals(RectF(1, 2, 3, 4)));
    EXPECT_TRUE(S::ReadSize(in).Equals(Size(5, 6)));
    EXPECT_TRUE(S::ReadSizeF(in).Equals(SizeF(5, 6.5f)));
    auto v = S::ReadVector3D(in);
    EXPECT_FLOAT_EQ(v->GetZ(), 3.f);
    EXPECT_EQ(S::ReadFixedFloat(in).Value(), 1234);
    EXPECT_EQ(in.Available(), 0);

    // An item read back through the type's own Deserialize, and the reverse.
    auto own = In(Written([](auto& os) { S::WritePoint(os, Point(9, 8, 7)); }));
    Point p;
    p.Deserialize(own);
    EXPECT_TRUE(p.Equals(Point(9, 8, 7)));
    auto item = In(Written([](auto& os) { Padding(1, 2, 3, 4).Serialize(os); }));
    EXPECT_TRUE(S::ReadRect(item).Equals(Rect(1, 2, 3, 4)));
}

TEST(StreamUtilValues, OldVectorFormAndShortData) {
    auto in = In({0, 0, 0x27, 0x10, 0, 0, 0x4E, 0x20, 0xFF, 0xFF, 0xEC, 0x78});
    auto v = S::ReadVector3D_iOS_OLD(in);
    EXPECT_FLOAT_EQ(v->GetX(), 1.0f);
    EXPECT_FLOAT_EQ(v->GetY(), 2.0f);
    EXPECT_FLOAT_EQ(v->GetZ(), -0.5f);

    auto shortIn = In({0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0});
    try {
        S::ReadCircle(shortIn);
        FAIL() << "no end-of-data error";
    } catch (const java::io::EOFException& e) {
        EXPECT_EQ(e.Message(), core::String(u"request[4] read[3]"));
    }
    auto shortFixed = In({0, 0, 0, 1});
    EXPECT_THROW(S::ReadFixedFloat(shortFixed), java::io::EOFException);
}

}  // namespace
