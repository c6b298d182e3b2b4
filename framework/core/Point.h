#pragma once
// Positions: Point (X, Y and a height H), Location (a grid cell) and the float
// twin PointF.
//
// Like every geometry value these carry a private empty flag: Null is the
// empty value, comparing with null asks whether a value is empty, and a
// default value (all zeros) is not empty. == treats two empty values as equal
// whatever their fields; Equals compares every field and the flag. The shared
// members come from core::GeometryValue (ValueType.h).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

#include "framework/core/IntMath.h"
#include "framework/core/ValueType.h"

namespace tovel::vanta::m3d4::util3d {
class Vector3D;
}

namespace tovel::vanta::type {

struct Point;
struct Location;
struct PointF;

// The arithmetic of Point, Location and PointF, coordinate by coordinate: a
// result is not empty whatever the operands, except that ++ and -- keep the
// flag. Whole-number quotients truncate, with 0 for a division by zero.
template <class Self, class T>
struct CoordinateArithmetic {
    friend constexpr Self operator+(const Self& a, const Self& b) {
        return core::ZipFields(a, b, std::plus<>());
    }
    friend constexpr Self operator-(const Self& a, const Self& b) {
        return core::ZipFields(a, b, std::minus<>());
    }
    friend constexpr Self operator*(const Self& a, const Self& b) {
        return core::ZipFields(a, b, std::multiplies<>());
    }
    friend constexpr Self operator/(const Self& a, const Self& b) {
        return core::ZipFields(a, b, Quotient);
    }
    friend constexpr Self operator+(const Self& a, T n) {
        return core::MapFields<Self>(a, [n](T v) { return v + n; });
    }
    friend constexpr Self operator-(const Self& a, T n) {
        return core::MapFields<Self>(a, [n](T v) { return v - n; });
    }
    friend constexpr Self operator*(const Self& a, T n) {
        return core::MapFields<Self>(a, [n](T v) { return v * n; });
    }
    friend constexpr Self operator/(const Self& a, T n) {
        return core::MapFields<Self>(a, [n](T v) { return Quotient(v, n); });
    }
    constexpr Self& operator++() { return self() = Stepped(1); }
    constexpr Self& operator--() { return self() = Stepped(-1); }
    constexpr Self operator+() const { return core::MapFields<Self>(self(), core::SameField); }
    constexpr Self operator-() const {
        return core::MapFields<Self>(self(), [](T v) { return -v; });
    }

  private:
    constexpr Self Stepped(T d) const {
        return core::MapFields<Self>(
            self(), [d](T v) { return v + d; }, self().IsEmpty());
    }
    static constexpr T Quotient(T a, T b) {
        if constexpr (std::is_integral_v<T>)
            return core::Div(a, b);
        else
            return a / b;
    }
    constexpr const Self& self() const { return static_cast<const Self&>(*this); }
    constexpr Self& self() { return static_cast<Self&>(*this); }
};

// What Point and PointF share over their coordinate type T.
template <class T, class Self>
struct BasicPoint : core::GeometryValue<Self>, CoordinateArithmetic<Self, T> {
    T X = 0;
    T Y = 0;
    T H = 0;

    constexpr BasicPoint() = default;
    constexpr BasicPoint(T x, T y, T h, bool empty = false) : X(x), Y(y), H(h), empty_(empty) {}

    // Overwrites the coordinates; the flag stays.
    constexpr void Set(T x, T y, T h) {
        X = x;
        Y = y;
        H = h;
    }

    // Planar length; for Point the squares are summed in wrapping 32-bit
    // arithmetic before the conversion.
    float Length() const;
    constexpr float Length2() const { return float(X * X + Y * Y); }
    constexpr T Cross(const Self& v) const { return X * v.Y - Y * v.X; }
    constexpr T Dot(const Self& v) const { return X * v.X + Y * v.Y; }
    // X and Y divided by the planar length, H kept, not empty; when the length
    // is 0, the point itself as a PointF, flag included.
    PointF Normalize() const;

  private:
    friend core::FieldAccess;
    static constexpr auto Fields(auto make, auto op, auto&... v) {
        return make(op(v.X...), op(v.Y...), op(v.H...));
    }
    static constexpr std::u16string_view kFieldNames[] = {u"X", u"Y", u"H"};
    bool empty_ = false;
};

struct Point : BasicPoint<int32_t, Point> {
    using BasicPoint::BasicPoint;

    static const Point Null;

    constexpr operator Location() const;
    constexpr operator PointF() const;
};

inline constexpr Point Point::Null{0, 0, 0, true};

struct Location : core::GeometryValue<Location>, CoordinateArithmetic<Location, int32_t> {
    int32_t Xi = 0;
    int32_t Yi = 0;
    int32_t Hi = 0;

    static const Location Null;

    constexpr Location() = default;
    constexpr Location(int32_t xi, int32_t yi, int32_t hi, bool empty = false)
        : Xi(xi), Yi(yi), Hi(hi), empty_(empty) {}

    constexpr void Set(int32_t xi, int32_t yi, int32_t hi) {
        Xi = xi;
        Yi = yi;
        Hi = hi;
    }

    constexpr operator Point() const;

  private:
    friend core::FieldAccess;
    static constexpr auto Fields(auto make, auto op, auto&... v) {
        return make(op(v.Xi...), op(v.Yi...), op(v.Hi...));
    }
    static constexpr std::u16string_view kFieldNames[] = {u"Xi", u"Yi", u"Hi"};
    bool empty_ = false;
};

inline constexpr Location Location::Null{0, 0, 0, true};

// Both ways the coordinates and the flag are copied.
constexpr Point::operator Location() const {
    return core::MapFields<Location>(*this, core::SameField, IsEmpty());
}
constexpr Location::operator Point() const {
    return core::MapFields<Point>(*this, core::SameField, IsEmpty());
}

struct PointF : BasicPoint<float, PointF> {
    using BasicPoint::BasicPoint;

    static const PointF Null;

    // X from the vector's x, Y from its z and H from its y (the height); a null
    // vector gives the empty point.
    explicit PointF(const m3d4::util3d::Vector3D* vec);
    explicit PointF(const m3d4::util3d::Vector3D& vec) : PointF(&vec) {}

    // Scales X and Y to the given planar length; H and the flag stay. A point
    // of planar length 0 has no direction and is left as it is.
    void SetLength(float length);

    // Truncates each coordinate; unlike the other float twins the result is
    // never empty.
    constexpr explicit operator Point() const {
        return core::MapFields<Point>(*this, core::FloatToIntField);
    }
};

inline constexpr PointF PointF::Null{0, 0, 0, true};

constexpr Point::operator PointF() const {
    return core::MapFields<PointF>(*this, core::IntToFloatField, IsEmpty());
}

// The shared bases add no bytes and keep the values plain.
static_assert(sizeof(Point) == 16 && sizeof(Location) == 16 && sizeof(PointF) == 16);
static_assert(std::is_trivially_copyable_v<Point> && std::is_trivially_copyable_v<Location> &&
              std::is_trivially_copyable_v<PointF>);

}  // namespace tovel::vanta::type
