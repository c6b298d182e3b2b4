/*
 * Pins the geometry value types: integer and float points, sizes, rectangles, circles, cylinders
 * and paddings, each with an empty flag beside its fields. Typed tests run the same rules over all
 * of them, taking their values from the Sample specialisations; the plain tests then cover what is
 * special to a type. The thread through all of it is which operations look at the flag, keep it or
 * drop it. The binary form holds just the fields, so a value that is read keeps the flag of the
 * object it is read into.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/Circle.h"
#include "framework/core/EOFException.h"
#include "framework/core/Exception.h"
#include "framework/core/JNumber.h"
#include "framework/core/Padding.h"
#include "framework/core/Point.h"
#include "framework/core/Rect.h"
#include "framework/core/Size.h"
#include "framework/core/ValueType.h"
#include "framework/core/Vector3D.h"

namespace {

using namespace tovel::vanta::type;
using core::ByteArray;
using core::New;
using core::ValueBox;
using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using Bytes = std::vector<uint8_t>;

template <class T>
Bytes Serialized(const T& v) {
    ByteArrayOutputStream os;
    v.Serialize(os);
    ByteArray a = os.ToByteArray();
    return {a.begin(), a.end()};
}

// The into argument supplies the flag and starting fields, since the stream carries no flag. An
// exception from the read passes through to the caller.
template <class T>
T Deserialized(const Bytes& b, T into = T()) {
    ByteArrayInputStream in(ByteArray::CopyOf(b.data(), int32_t(b.size())));
    into.Deserialize(in);
    return into;
}

// Samples per type: two distinct values, a way to overwrite the fields, the
// serialised size.
template <class T>
struct Sample;
// The primary template has no body, so a type listed for the typed tests without a specialisation
// fails to compile. A and B differ in every field and take the empty flag as argument, which lets
// a test vary flag and fields separately.
template <>
struct Sample<Point> {
    static Point A(bool e = false) { return Point(1, -2, 3, e); }
    static Point B(bool e = false) { return Point(4, 5, 6, e); }
    static void Overwrite(Point& v) { v.Set(7, 8, 9); }
    // Four bytes per field, three fields; the flag is not counted because it is not written.
    static constexpr int kBytes = 12;
};
template <>
struct Sample<Location> {
    static Location A(bool e = false) { return Location(1, -2, 3, e); }
    static Location B(bool e = false) { return Location(4, 5, 6, e); }
    // Set has no flag parameter, which is what the flag-keeping test relies on.
    static void Overwrite(Location& v) { v.Set(7, 8, 9); }
    static constexpr int kBytes = 12;
};
template <>
struct Sample<Size> {
    static Size A(bool e = false) { return Size(1, -2, e); }
    static Size B(bool e = false) { return Size(4, 5, e); }
    static void Overwrite(Size& v) { v.Set(7, 8); }
    static constexpr int kBytes = 8;
};
template <>
struct Sample<Rect> {
    static Rect A(bool e = false) { return Rect(1, -2, 3, 4, e); }
    static Rect B(bool e = false) { return Rect(4, 5, 6, 7, e); }
    static void Overwrite(Rect& v) { v.Set(7, 8, 9, 10); }
    static constexpr int kBytes = 16;
};
template <>
struct Sample<Circle> {
    static Circle A(bool e = false) { return Circle(1, -2, 3, 4, e); }
    static Circle B(bool e = false) { return Circle(4, 5, 6, 7, e); }
    static void Overwrite(Circle& v) { v.Set(7, 8, 9, 10); }
    static constexpr int kBytes = 16;
};
// The first four numbers belong to the nested circle, the fifth is the height, which makes 5 * 4 =
// 20 bytes.
template <>
struct Sample<Cylinder> {
    static Cylinder A(bool e = false) { return Cylinder(1, -2, 3, 4, 5, e); }
    static Cylinder B(bool e = false) { return Cylinder(4, 5, 6, 7, 8, e); }
    static void Overwrite(Cylinder& v) { v.Set(7, 8, 9, 10, 11); }
    static constexpr int kBytes = 20;
};
template <>
struct Sample<Padding> {
    static Padding A(bool e = false) { return Padding(1, -2, 3, 4, e); }
    static Padding B(bool e = false) { return Padding(4, 5, 6, 7, e); }
    static void Overwrite(Padding& v) { v.Set(7, 8, 9, 10); }
    static constexpr int kBytes = 16;
};
// The float samples use values such as 1.5 that a float holds exactly, so fields can be compared
// without a tolerance.
template <>
struct Sample<PointF> {
    static PointF A(bool e = false) { return PointF(1.5f, -2, 3, e); }
    static PointF B(bool e = false) { return PointF(4, 5, 6, e); }
    static void Overwrite(PointF& v) { v.Set(7, 8, 9); }
    static constexpr int kBytes = 12;
};
template <>
struct Sample<SizeF> {
    static SizeF A(bool e = false) { return SizeF(1.5f, -2, e); }
    static SizeF B(bool e = false) { return SizeF(4, 5, e); }
    static void Overwrite(SizeF& v) { v.Set(7, 8); }
    static constexpr int kBytes = 8;
};
template <>
struct Sample<RectF> {
    static RectF A(bool e = false) { return RectF(1.5f, -2, 3, 4, e); }
    static RectF B(bool e = false) { return RectF(4, 5, 6, 7, e); }
    static void Overwrite(RectF& v) { v.Set(7, 8, 9, 10); }
    static constexpr int kBytes = 16;
};
template <>
struct Sample<CircleF> {
    static CircleF A(bool e = false) { return CircleF(1.5f, -2, 3, 4, e); }
    static CircleF B(bool e = false) { return CircleF(4, 5, 6, 7, e); }
    static void Overwrite(CircleF& v) { v.Set(7, 8, 9, 10); }
    static constexpr int kBytes = 16;
};
template <>
struct Sample<CylinderF> {
    static CylinderF A(bool e = false) { return CylinderF(1.5f, -2, 3, 4, 5, e); }
    static CylinderF B(bool e = false) { return CylinderF(4, 5, 6, 7, 8, e); }
    static void Overwrite(CylinderF& v) { v.Set(7, 8, 9, 10, 11); }
    static constexpr int kBytes = 20;
};
template <>
struct Sample<PaddingF> {
    static PaddingF A(bool e = false) { return PaddingF(1.5f, -2, 3, 4, e); }
    static PaddingF B(bool e = false) { return PaddingF(4, 5, 6, 7, e); }
    static void Overwrite(PaddingF& v) { v.Set(7, 8, 9, 10); }
    static constexpr int kBytes = 16;
};

// Holds no state; it just gives the typed tests a type parameter.
template <class T>
class GeometryValue : public ::testing::Test {};

using GeometryTypes = ::testing::Types<Point, Location, Size, Rect, Circle, Cylinder, Padding,
                                       PointF, SizeF, RectF, CircleF, CylinderF, PaddingF>;
// Each TYPED_TEST below is instantiated once per listed type. A new geometry type needs an entry
// in the list and a Sample specialisation.
TYPED_TEST_SUITE(GeometryValue, GeometryTypes);

// Checked by the compiler, so a violation stops the build. The largest type, the cylinder, fits
// five 4-byte fields and the flags of itself, its circle and its centre within the limit.
TYPED_TEST(GeometryValue, StaysSmallAndTriviallyCopyable) {
    static_assert(std::is_trivially_copyable_v<TypeParam>);
    static_assert(sizeof(TypeParam) <= 32);
}

// Three comparisons are kept apart: against nullptr the flag alone decides, == treats empty values
// as equal and otherwise compares fields, and Equals wants both flag and fields to match.
TYPED_TEST(GeometryValue, EmptyFlagAndEqualityRules) {
    using S = Sample<TypeParam>;
    // A default value is a real value, not an empty one.
    const TypeParam def{};
    EXPECT_FALSE(def.IsEmpty());
    EXPECT_FALSE(def == nullptr);
    EXPECT_TRUE(static_cast<bool>(def));

    const TypeParam empty = S::A(true);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(empty == nullptr);
    EXPECT_TRUE(nullptr == empty);
    EXPECT_TRUE(!empty);
    // A null object pointer counts as null here, just like the nullptr literal.
    EXPECT_TRUE(empty == static_cast<const core::Object*>(nullptr));

    // Two empty values are == whatever their fields, but not Equals.
    EXPECT_TRUE(S::A(true) == S::B(true));
    EXPECT_FALSE(S::A(true).Equals(S::B(true)));
    EXPECT_TRUE(S::A(true).Equals(S::A(true)));
    // An empty and a non-empty value with the same fields are neither.
    EXPECT_FALSE(S::A(true) == S::A());
    EXPECT_TRUE(S::A(true) != S::A());
    EXPECT_FALSE(S::A(true).Equals(S::A()));
    // Non-empty values compare their fields.
    EXPECT_TRUE(S::A() == S::A());
    EXPECT_FALSE(S::A() == S::B());
    EXPECT_EQ(S::A().GetHashCode(), S::A().GetHashCode());

    // Against objects: a box of the same type compares by ==, anything else is false.
    auto box = New<ValueBox<TypeParam>>(S::A());
    // The box holds other fields than S::A on purpose: the match below can then come from the
    // flags alone.
    auto emptyBox = New<ValueBox<TypeParam>>(S::B(true));
    auto other = New<java::lang::JInteger>(1);
    EXPECT_TRUE(S::A() == static_cast<const core::Object*>(box.get()));
    EXPECT_TRUE(S::A(true) == static_cast<const core::Object*>(emptyBox.get()));
    EXPECT_FALSE(S::A() == static_cast<const core::Object*>(other.get()));
    EXPECT_TRUE(S::A().Equals(static_cast<const core::Object*>(box.get())));
    EXPECT_FALSE(S::A().Equals(static_cast<const core::Object*>(other.get())));
    // Here the box does the comparing, not the bare value.
    EXPECT_TRUE(box->Equals(New<ValueBox<TypeParam>>(S::A()).get()));
}

TYPED_TEST(GeometryValue, SetAndDeserializeKeepTheFlag) {
    using S = Sample<TypeParam>;
    TypeParam empty = S::A(true);
    S::Overwrite(empty);
    EXPECT_TRUE(empty.IsEmpty());
    // The flag wins over the fields: the new numbers are stored but the text is still null.
    EXPECT_EQ(empty.ToString(), core::String(u"null"));

    TypeParam nonEmpty = S::A();
    S::Overwrite(nonEmpty);
    EXPECT_FALSE(nonEmpty.IsEmpty());
    EXPECT_FALSE(nonEmpty == S::A());

    // Reading into a default value gives a non-empty value, into an empty one
    // an empty value with the new fields.
    Bytes b = Serialized(S::B());
    // Guards the size of the binary form, which stored or transmitted data would depend on.
    ASSERT_EQ(int(b.size()), S::kBytes);
    TypeParam intoDefault = Deserialized<TypeParam>(b);
    EXPECT_FALSE(intoDefault.IsEmpty());
    EXPECT_TRUE(intoDefault.Equals(S::B()));
    TypeParam intoEmpty = Deserialized<TypeParam>(b, S::A(true));
    EXPECT_TRUE(intoEmpty.IsEmpty());
    // The new fields arrived although the value still counts as empty.
    EXPECT_TRUE(intoEmpty.Equals(S::B(true)));
}

TYPED_TEST(GeometryValue, SerializeOfAnEmptyValueFailsBeforeWriting) {
    using S = Sample<TypeParam>;
    ByteArrayOutputStream os;
    EXPECT_THROW(S::A(true).Serialize(os), core::NullReferenceException);
    // The check comes before the first field, so the stream is not left with half a value.
    EXPECT_EQ(os.ToByteArray().Length(), 0);
}

TYPED_TEST(GeometryValue, ShortStreamFailsAtTheFirstIncompleteField) {
    using S = Sample<TypeParam>;
    Bytes b = Serialized(S::B());
    // Every field is four bytes, so losing two always cuts the last one in half. That is why one
    // message fits all types.
    b.resize(b.size() - 2);
    ByteArrayInputStream in(ByteArray::CopyOf(b.data(), int32_t(b.size())));
    TypeParam v{};
    try {
        v.Deserialize(in);
        FAIL() << "no end-of-data error";
    } catch (const java::io::EOFException& e) {
        EXPECT_EQ(e.Message(), core::String(u"request[4] read[2]"));
    }
}

TEST(GeometryValues, NullValuesAndDefaults) {
    EXPECT_TRUE(Point::Null == nullptr);
    // Null also has zero coordinates, so the flag alone makes the difference.
    EXPECT_FALSE(Point(0, 0, 0) == Point::Null);
    EXPECT_TRUE(Rect::Null.IsEmpty() && Size::Null.IsEmpty() && Location::Null.IsEmpty());
    EXPECT_TRUE(Circle::Null.IsEmpty() && Cylinder::Null.IsEmpty() && Padding::Null.IsEmpty());
    EXPECT_TRUE(PointF::Null.IsEmpty() && RectF::Null.IsEmpty() && CircleF::Null.IsEmpty() &&
                PaddingF::Null.IsEmpty());
    EXPECT_EQ(Point().ToString(), core::String(u"( X:0 Y:0 H:0 )"));
    // The constants and Contains must stay usable at compile time.
    static_assert(Point::Null.IsEmpty());
    static_assert(Rect(0, 0, 10, 10).Contains(9, 9));
}

TEST(GeometryValues, TextForms) {
    struct Case {
        core::String text;
        const char16_t* expected;
    };
    // The cylinder takes the radius before the height but prints the height first: (1, 2, 3, 4, 5)
    // shows Height:5 Radius:4. Floats drop a trailing .0 and one third is cut to seven digits.
    const Case cases[] = {
        {Point(1, -2, 3).ToString(), u"( X:1 Y:-2 H:3 )"},
        {Location(1, -2, 3).ToString(), u"( Xi:1 Yi:-2 Hi:3 )"},
        {Size(5, 6).ToString(), u"( Width:5 Height:6 )"},
        {Rect(1, 2, 3, 4).ToString(), u"( X:1 Y:2 Width:3 Height:4 )"},
        {Circle(1, 2, 3, 4).ToString(), u"( X:1 Y:2 H:3 Radius:4 )"},
        {Cylinder(1, 2, 3, 4, 5).ToString(), u"( X:1 Y:2 H:3 Height:5 Radius:4 )"},
        {Padding(1, 2, 3, 4).ToString(), u"( Left:1 Top:2 Right:3 Bottom:4 )"},
        {PointF(2, 1.5f, 0.25f).ToString(), u"( X:2 Y:1.5 H:0.25 )"},
        {SizeF(1.5f, 2).ToString(), u"( Width:1.5 Height:2 )"},
        {RectF(0.5f, -1, 2, 3).ToString(), u"( X:0.5 Y:-1 Width:2 Height:3 )"},
        {CircleF(1, 2, 3, 4.5f).ToString(), u"( X:1 Y:2 H:3 Radius:4.5 )"},
        {CylinderF(1, 2, 3, 4, 5.5f).ToString(), u"( X:1 Y:2 H:3 Height:5.5 Radius:4 )"},
        {PaddingF(1, 2, 3, 0.125f).ToString(), u"( Left:1 Top:2 Right:3 Bottom:0.125 )"},
        {PointF(1.0f / 3, 0, 0).ToString(), u"( X:0.3333333 Y:0 H:0 )"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, core::String(std::u16string_view(c.expected)));
}

TEST(GeometryValues, IntegerArithmetic) {
    const int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        Point got, want;
    };
    // Integer division has no failing case: a zero divisor gives 0 for its coordinate, and the
    // lowest int divided by -1 stays the lowest int, where plain C++ would be undefined. Otherwise
    // it truncates toward zero, so -7 / 2 is -3. Sums wrap around, as the maximum plus 1 shows.
    const Case cases[] = {
        {Point(7, 7, 7) / 0, Point(0, 0, 0)},
        {Point(-7, 7, 0) / 2, Point(-3, 3, 0)},
        {Point(kMin, 6, 1) / -1, Point(kMin, -6, -1)},
        {Point(1, 2, 3) / Point(0, 2, -1), Point(0, 1, -3)},
        {Point(1, 2, 3) + Point(1, 1, 1), Point(2, 3, 4)},
        {Point(1, 2, 3) - 1, Point(0, 1, 2)},
        {Point(1, 2, 3) * Point(2, 3, 4), Point(2, 6, 12)},
        {Point(std::numeric_limits<int32_t>::max(), 0, 0) + 1, Point(kMin, 1, 1)},
        {-Point(1, -2, 3), Point(-1, 2, -3)},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.got.Equals(c.want)) << c.got.ToString().ToUtf8();

    // Results are not empty whatever the operands, except that ++ and -- keep the flag.
    EXPECT_FALSE((Point::Null + Point::Null).IsEmpty());
    EXPECT_FALSE((Location::Null * 2).IsEmpty());
    Point p = Point::Null;
    ++p;
    EXPECT_TRUE(p.IsEmpty());
    EXPECT_TRUE(p.Equals(Point(1, 1, 1, true)));
    // Unary plus builds a new value and so drops the flag.
    EXPECT_TRUE((+Point::Null).Equals(Point(0, 0, 0)));
    Location l(5, 5, 5);
    --l;
    EXPECT_TRUE(l.Equals(Location(4, 4, 4)));

    // H takes no part in these: the cross product is 3 * 2 - 4 * 1 = 2, the dot product 3 * 1 + 4
    // * 2 = 11, and the length comes from 3 and 4.
    EXPECT_EQ(Point(3, 4, 99).Cross(Point(1, 2, 0)), 2);
    EXPECT_EQ(Point(3, 4, 99).Dot(Point(1, 2, 0)), 11);
    EXPECT_FLOAT_EQ(Point(3, 4, 99).Length(), 5.0f);
    EXPECT_FLOAT_EQ(Point(3, 4, 99).Length2(), 25.0f);
    // The squares are summed in 32 bits before the conversion.
    EXPECT_FLOAT_EQ(Point(65536, 0, 0).Length2(), 0.0f);
}

TEST(GeometryValues, RectMembers) {
    Rect r(0, 0, 10, 10);
    // The left and top edges are inside, the right and bottom ones outside, so adjoining
    // rectangles share no point.
    EXPECT_TRUE(r.Contains(0, 0));
    EXPECT_TRUE(r.Contains(9, 9));
    EXPECT_FALSE(r.Contains(10, 5));
    EXPECT_FALSE(r.Contains(5, 10));
    // An empty rectangle contains nothing even if its fields cover the point; nor does one with a
    // zero or negative width.
    EXPECT_FALSE(Rect(0, 0, 10, 10, true).Contains(5, 5));
    EXPECT_FALSE(Rect(0, 0, 0, 10).Contains(0, 5));
    EXPECT_FALSE(Rect(0, 0, -5, 10).Contains(-2, 5));

    // Half the size is truncated before it is added: 1 + 5 / 2 = 3 and 1 + (-3) / 2 = 1 - 1 = 0.
    EXPECT_TRUE(Rect(1, 1, 5, -3).Center().Equals(Point(3, 0, 0)));
    Rect moved(2, 0, 5, 5);
    // Moves the edge and not the rectangle: X stays 2 and the width becomes 10 - 2 = 8.
    moved.SetRight(10);
    EXPECT_EQ(moved.X, 2);
    EXPECT_EQ(moved.Width, 8);
    moved.SetBottom(3);
    EXPECT_EQ(moved.Height, 3);
    EXPECT_EQ(moved.Right(), 10);
    EXPECT_EQ(moved.Bottom(), 3);

    EXPECT_TRUE((Rect(1, 2, 3, 4, true) * 2).Equals(Rect(2, 4, 6, 8)));
    EXPECT_TRUE((Rect(7, -7, 3, 4) / 2).Equals(Rect(3, -3, 1, 2)));
    EXPECT_TRUE((Rect(7, 7, 7, 7) / 0).Equals(Rect(0, 0, 0, 0)));
    // An integer factor keeps the integer type, a float factor turns the result into RectF. The
    // empty flag is lost either way.
    EXPECT_TRUE((Rect(1, 2, 3, 4) * 0.5f).Equals(RectF(0.5f, 1, 1.5f, 2)));
    EXPECT_TRUE((Rect(1, 2, 3, 4, true) / 2.0f).Equals(RectF(0.5f, 1, 1.5f, 2)));

    RectF f(0, 0, 1.5f, 1.5f);
    EXPECT_TRUE(f.Contains(1.49f, 0));
    EXPECT_FALSE(f.Contains(1.5f, 0));
    // Comparisons with NaN are false, so it lies in no rectangle.
    EXPECT_FALSE(f.Contains(std::nanf(""), 0));
    EXPECT_TRUE((RectF(1, 2, 3, 4, true) * 2).Equals(RectF(2, 4, 6, 8)));
    EXPECT_TRUE(RectF(1, 2, 3, 5).Center().Equals(PointF(2.5f, 4.5f, 0)));

    EXPECT_TRUE(Padding(3).Size().Equals(Size(6, 6)));
    // Width is left plus right, 1 + 3, and height top plus bottom, 2 + 4; the flag of the padding
    // does not carry over.
    EXPECT_TRUE(Padding(1, 2, 3, 4, true).Size().Equals(Size(4, 6)));
    Padding p = Padding::Null;
    p.Set(5);
    EXPECT_TRUE(p.Equals(Padding(5, 5, 5, 5, true)));
    EXPECT_TRUE(PaddingF(1, 2, 3, 4).Size().Equals(SizeF(4, 6)));
}

TEST(GeometryValues, NestedValuesKeepTheirFlags) {
    // The outer flag alone decides ==; Equals compares the nested flags too.
    Circle withEmptyCentre(Point(1, 2, 3, true), 4);
    EXPECT_FALSE(withEmptyCentre.IsEmpty());
    EXPECT_TRUE(withEmptyCentre == Circle(1, 2, 3, 4));
    EXPECT_FALSE(withEmptyCentre.Equals(Circle(1, 2, 3, 4)));
    // The nested flag does not reach the text: an empty Point on its own would print null.
    EXPECT_EQ(withEmptyCentre.ToString(), core::String(u"( X:1 Y:2 H:3 Radius:4 )"));
    Cylinder cyl(Circle(1, 2, 3, 4, true), 5);
    EXPECT_TRUE(cyl.Circle.IsEmpty());
    // Serialising looks at the outer flag, so an empty nested circle is written like any other.
    EXPECT_EQ(Serialized(cyl).size(), 20u);
    Circle c;
    // Set keeps the outer flag, but a nested value is replaced along with its own flag. The
    // overload taking numbers makes the centre non-empty again.
    c.Set(Point(9, 9, 9, true), 1);
    EXPECT_TRUE(c.Position.IsEmpty());
    c.Set(1, 2, 3, 4);
    EXPECT_FALSE(c.Position.IsEmpty());
    EXPECT_EQ(cyl.Radius(), 4);
    cyl.SetRadius(6);
    EXPECT_EQ(cyl.Circle.Radius, 6);
}

TEST(GeometryValues, ConversionsBetweenFamilies) {
    // PointF -> Point drops the flag; every other conversion copies the outer flag.
    EXPECT_TRUE(static_cast<Point>(PointF::Null).Equals(Point(0, 0, 0)));
    // Fractions are cut toward zero, so -2.7 becomes -2.
    EXPECT_TRUE(static_cast<Point>(PointF(2.7f, -2.7f, 0.5f)).Equals(Point(2, -2, 0)));
    EXPECT_TRUE(PointF(Point::Null).IsEmpty());
    EXPECT_TRUE(PointF(Point(1, -2, 3)).Equals(PointF(1, -2, 3)));
    EXPECT_TRUE(static_cast<Cylinder>(CylinderF(1.5f, 2.5f, 3.5f, 4.9f, 7.9f))
                    .Equals(Cylinder(1, 2, 3, 4, 7)));
    EXPECT_TRUE(static_cast<Rect>(RectF(1, 2, 3, 4, true)).Equals(Rect(1, 2, 3, 4, true)));
    // Floats without an int counterpart still have a fixed result: NaN gives 0, and values beyond
    // the range stop at its nearest end.
    EXPECT_TRUE(static_cast<Rect>(RectF(std::nanf(""), 3e9f, -3e9f, 1.9f))
                    .Equals(Rect(0, std::numeric_limits<int32_t>::max(),
                                 std::numeric_limits<int32_t>::min(), 1)));
    EXPECT_TRUE(static_cast<Padding>(PaddingF(-1.5f, 0, 0, 0)).Equals(Padding(-1, 0, 0, 0)));
    EXPECT_TRUE(SizeF(Size(1, 2, true)).Equals(SizeF(1, 2, true)));
    EXPECT_TRUE(RectF(Rect(1, 2, 3, 4)).Equals(RectF(1, 2, 3, 4)));
    EXPECT_TRUE(PaddingF(Padding::Null).IsEmpty());
    // Nested flags of a conversion are false, the outer flag copied.
    CircleF cf = Circle(Point(1, 2, 3, true), 4);
    EXPECT_FALSE(cf.Position.IsEmpty());
    EXPECT_TRUE(static_cast<Circle>(CircleF(1.9f, 2, 3, 4, true)).Equals(Circle(1, 2, 3, 4, true)));
    CylinderF yf = Cylinder(1, 2, 3, 4, 5, true);
    EXPECT_TRUE(yf.Equals(CylinderF(1, 2, 3, 4, 5, true)));
    // Point and Location convert both ways with the flag.
    Location loc = Point(1, 2, 3, true);
    EXPECT_TRUE(loc.Equals(Location(1, 2, 3, true)));
    Point back = Location(4, 5, 6);
    EXPECT_TRUE(back.Equals(Point(4, 5, 6)));

    // X and Y are divided by their length 5 while H is left at 9. With zero length the value comes
    // back unchanged, flag included, whereas a real division gives a non-empty result.
    EXPECT_TRUE(Point(3, 4, 9).Normalize().Equals(PointF(0.6f, 0.8f, 9)));
    EXPECT_TRUE(Point(0, 0, 9, true).Normalize().Equals(PointF(0, 0, 9, true)));
    EXPECT_TRUE(PointF(3, 4, 9, true).Normalize().Equals(PointF(0.6f, 0.8f, 9)));
    EXPECT_TRUE(PointF(0, 0, 2, true).Normalize().Equals(PointF(0, 0, 2, true)));
    PointF len(3, 4, 7);
    // The old length in X and Y is 5, so both are doubled and H stays 7.
    len.SetLength(10);
    EXPECT_TRUE(len.Equals(PointF(6, 8, 7)));
}

TEST(GeometryValues, FloatTwinArithmeticAndNaN) {
    PointF a(1, 2, 3, true);
    EXPECT_TRUE((a + PointF(1, 1, 1)).Equals(PointF(2, 3, 4)));
    EXPECT_TRUE((a * 2.0f).Equals(PointF(2, 4, 6)));
    // Unlike the integer types, which answer 0, a float division by zero gives infinity.
    EXPECT_TRUE((a / 0.0f).X == std::numeric_limits<float>::infinity());
    ++a;
    EXPECT_TRUE(a.Equals(PointF(2, 3, 4, true)));
    EXPECT_TRUE((-PointF(1, 0, -1, true)).Equals(PointF(-1, 0, 1)));
    EXPECT_FLOAT_EQ(PointF(3, 4, 0).Cross(PointF(1, 2, 0)), 2.0f);
    EXPECT_FLOAT_EQ(PointF(3, 4, 0).Dot(PointF(1, 2, 0)), 11.0f);

    const float nan = std::nanf("");
    // == follows the usual float rules, so NaN differs from itself and the two zeros are equal.
    EXPECT_FALSE(PointF(nan, 0, 0) == PointF(nan, 0, 0));
    EXPECT_TRUE(PointF(0.0f, 0, 0) == PointF(-0.0f, 0, 0));
    // Equals stays an equivalence with a hash to match.
    EXPECT_TRUE(PointF(nan, 0, 0).Equals(PointF(nan, 0, 0)));
    // The two zeros differ in their bits, so the hash cannot be taken from the raw bits alone.
    EXPECT_EQ(PointF(0.0f, 1, 1).GetHashCode(), PointF(-0.0f, 1, 1).GetHashCode());
}

TEST(GeometryValues, PointFromVector) {
    using tovel::vanta::m3d4::util3d::Vector3D;
    Vector3D v(1, 2, 3);
    // The second and third components change places: the 3 becomes Y and the 2 becomes H.
    EXPECT_TRUE(PointF(v).Equals(PointF(1, 3, 2)));
    // The cast picks the constructor that takes a pointer; a null vector gives the empty point.
    EXPECT_TRUE(PointF(static_cast<const Vector3D*>(nullptr)).Equals(PointF::Null));
}

// Expected bytes are spelled out by hand, because a round trip alone would not notice writer and
// reader changing together. Fields go out in order with the high byte first: -2 is FF FF FF FE as
// an int and C0 00 00 00 as a float. Vector3D keeps its own component order, without the swap seen
// when converting to PointF.
TEST(GeometryValues, GoldenBytes) {
    struct Case {
        Bytes got, want;
    };
    const Case cases[] = {
        {Serialized(Point(1, -2, 3)), {0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFE, 0, 0, 0, 3}},
        {Serialized(Location(0x01020304, 0, -1)), {1, 2, 3, 4, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {Serialized(Size(258, 7)), {0, 0, 1, 2, 0, 0, 0, 7}},
        {Serialized(Rect(1, 2, 3, 4)), {0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4}},
        {Serialized(Circle(1, 2, 3, 4)), {0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4}},
        {Serialized(Cylinder(1, 2, 3, 4, 5)),
         {0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5}},
        {Serialized(Padding(1, 2, 3, 4)), {0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4}},
        {Serialized(PointF(0, -2, 1)), {0, 0, 0, 0, 0xC0, 0, 0, 0, 0x3F, 0x80, 0, 0}},
        {Serialized(SizeF(1.5f, 2)), {0x3F, 0xC0, 0, 0, 0x40, 0, 0, 0}},
        {Serialized(RectF(1, 2, 3, 4)),
         {0x3F, 0x80, 0, 0, 0x40, 0, 0, 0, 0x40, 0x40, 0, 0, 0x40, 0x80, 0, 0}},
        {Serialized(CircleF(1, 2, 3, 4)),
         {0x3F, 0x80, 0, 0, 0x40, 0, 0, 0, 0x40, 0x40, 0, 0, 0x40, 0x80, 0, 0}},
        {Serialized(CylinderF(1, 2, 3, 4, 0.5f)),
         {0x3F, 0x80, 0, 0, 0x40, 0, 0, 0, 0x40, 0x40, 0, 0, 0x40, 0x80, 0, 0, 0x3F, 0, 0, 0}},
        {Serialized(PaddingF(1, 2, 3, 4)),
         {0x3F, 0x80, 0, 0, 0x40, 0, 0, 0, 0x40, 0x40, 0, 0, 0x40, 0x80, 0, 0}},
        {Serialized(tovel::vanta::m3d4::util3d::Vector3D(1, 2, 3)),
         {0x3F, 0x80, 0, 0, 0x40, 0, 0, 0, 0x40, 0x40, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);

    // Read back through Deserialize.
    EXPECT_TRUE(Deserialized<Cylinder>(cases[5].want).Equals(Cylinder(1, 2, 3, 4, 5)));
    // The indexes 5 and 11 rely on the order of the table above, so a case inserted earlier shifts
    // them.
    EXPECT_TRUE(Deserialized<CylinderF>(cases[11].want).Equals(CylinderF(1, 2, 3, 4, 0.5f)));
}

TEST(GeometryValues, DeserializeOfAShortPointSetsTheFieldsReadSoFar) {
    // Holds two whole fields and nothing of the third, so the error reports 0 bytes read.
    Bytes b = {0, 0, 0, 7, 0, 0, 0, 8};
    ByteArrayInputStream in(ByteArray::CopyOf(b.data(), int32_t(b.size())));
    Point p(1, 1, 1);
    try {
        p.Deserialize(in);
        FAIL() << "no end-of-data error";
    } catch (const java::io::EOFException& e) {
        EXPECT_EQ(e.Message(), core::String(u"request[4] read[0]"));
    }
    // Fields are assigned one at a time: X and Y are already new while H keeps its 1. A caller
    // that catches the error holds a mixed value.
    EXPECT_TRUE(p.Equals(Point(7, 8, 1)));
}

// Point, Location and PointF share one implementation of their arithmetic, so
// every operator is checked on each of them.
template <class T>
class CoordinateArithmetic : public ::testing::Test {};
using CoordinateTypes = ::testing::Types<Point, Location, PointF>;
// The operands below suit both ints and floats, so one table serves all three types.
TYPED_TEST_SUITE(CoordinateArithmetic, CoordinateTypes);

TYPED_TEST(CoordinateArithmetic, EveryOperatorWorksCoordinateByCoordinate) {
    using V = TypeParam;
    // The first operand is empty so that every result also shows the flag being dropped. The
    // numbers divide evenly, which keeps integer truncation out of the picture.
    const V a(6, -8, 10, true), b(3, 2, -5);
    struct Case {
        V got, want;
    };
    const Case cases[] = {
        {a + b, V(9, -6, 5)},    {a - b, V(3, -10, 15)}, {a * b, V(18, -16, -50)},
        {a / b, V(2, -4, -2)},   {a + 2, V(8, -6, 12)},  {a - 2, V(4, -10, 8)},
        {a * 2, V(12, -16, 20)}, {a / 2, V(3, -4, 5)},   {+a, V(6, -8, 10)},
        {-a, V(-6, 8, -10)},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.got.Equals(c.want)) << c.got.ToString().ToUtf8();
    V up = a;
    // Stepping changes the object in place, so up keeps the flag it copied from a.
    ++up;
    EXPECT_TRUE(up.Equals(V(7, -7, 11, true)));
    V down = b;
    --down;
    EXPECT_TRUE(down.Equals(V(2, 1, -6)));
}

TEST(GeometryValues, SharedMembersStayConstexpr) {
    // Each line is evaluated by the compiler, so an operator or conversion that stops being
    // constexpr breaks the build here.
    static_assert(Point(1, 2, 3) + Point(1, 1, 1) == Point(2, 3, 4));
    static_assert(-Location(1, 2, 3) == Location(-1, -2, -3));
    static_assert(PointF(1, 2, 3) / 2.0f == PointF(0.5f, 1, 1.5f));
    // The source is empty and the target compares equal to a non-empty point, so the flag must
    // have been dropped; 1.5 is cut to 1.
    static_assert(static_cast<Point>(PointF(1.5f, 2, 3, true)) == Point(1, 2, 3));
    static_assert(Rect(1, 2, 3, 4) * 2 == Rect(2, 4, 6, 8));
    static_assert(Rect(1, 2, 3, 4) * 0.5f == RectF(0.5f, 1, 1.5f, 2));
    static_assert(Circle(Point(1, 2, 3, true), 4) == Circle(1, 2, 3, 4));
    static_assert(static_cast<CylinderF>(Cylinder::Null) == nullptr);
    static_assert(Padding(3).Size() == Size(6, 6));
    // Runs the changing members during compilation. It starts from Null, so the flag must still be
    // set at the end, and SetRadius replaces the 4 from Set while the height stays 5.
    constexpr Cylinder set = [] {
        Cylinder c = Cylinder::Null;
        c.Set(1, 2, 3, 4, 5);
        c.SetRadius(6);
        return c;
    }();
    static_assert(set.IsEmpty() && set.Radius() == 6 && set.Height == 5);
}

}  // namespace
