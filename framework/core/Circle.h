#pragma once
// Circles and cylinders: Circle, Cylinder and their float twins CircleF and
// CylinderF, with the geometry values' empty flag (see Point.h).
//
// A circle holds a whole Point and a cylinder a whole Circle, each with its
// own flag; the outer value never reads the nested flags (==, IsEmpty,
// ToString, Serialize look at the outer flag only), while Equals compares them.

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "framework/core/Point.h"
#include "framework/core/ValueType.h"

namespace tovel::vanta::type {

struct CircleF;
struct CylinderF;

// What Circle and CircleF share over their field type T; P is the matching
// point.
template <class P, class T, class Self>
struct BasicCircle : core::GeometryValue<Self> {
    P Position;
    T Radius = 0;

    constexpr BasicCircle() = default;
    constexpr BasicCircle(T x, T y, T h, T radius, bool empty = false)
        : Position(x, y, h), Radius(radius), empty_(empty) {}
    // The position is copied whole, its flag included.
    constexpr BasicCircle(const P& position, T radius) : Position(position), Radius(radius) {}

    constexpr void Set(T x, T y, T h, T radius) { Set(P(x, y, h), radius); }
    constexpr void Set(const P& position, T radius) {
        Position = position;
        Radius = radius;
    }

    constexpr T X() const { return Position.X; }
    constexpr T Y() const { return Position.Y; }
    constexpr T H() const { return Position.H; }
    constexpr void SetX(T v) { Position.X = v; }
    constexpr void SetY(T v) { Position.Y = v; }
    constexpr void SetH(T v) { Position.H = v; }

  private:
    friend core::FieldAccess;
    static constexpr auto Fields(auto make, auto op, auto&... v) {
        return make(op(v.Position.X...), op(v.Position.Y...), op(v.Position.H...), op(v.Radius...));
    }
    static constexpr auto Members(auto make, auto op, auto&... v) {
        return make(op(v.Position...), op(v.Radius...));
    }
    static constexpr std::u16string_view kFieldNames[] = {u"X", u"Y", u"H", u"Radius"};
    bool empty_ = false;
};

struct Circle : BasicCircle<Point, int32_t, Circle> {
    using BasicCircle::BasicCircle;

    static const Circle Null;

    constexpr operator CircleF() const;
};

inline constexpr Circle Circle::Null{0, 0, 0, 0, true};

// What Cylinder and CylinderF share over their field type T; C is the
// matching circle.
template <class C, class T, class Self>
struct BasicCylinder : core::GeometryValue<Self> {
    C Circle;
    T Height = 0;

    constexpr BasicCylinder() = default;
    constexpr BasicCylinder(T x, T y, T h, T radius, T height, bool empty = false)
        : Circle(x, y, h, radius), Height(height), empty_(empty) {}
    // The circle is copied whole, its flags included.
    constexpr BasicCylinder(const C& circle, T height) : Circle(circle), Height(height) {}

    constexpr void Set(T x, T y, T h, T radius, T height) { Set(C(x, y, h, radius), height); }
    constexpr void Set(const C& circle, T height) {
        Circle = circle;
        Height = height;
    }

    constexpr T X() const { return Circle.X(); }
    constexpr T Y() const { return Circle.Y(); }
    constexpr T H() const { return Circle.H(); }
    constexpr T Radius() const { return Circle.Radius; }
    constexpr void SetX(T v) { Circle.SetX(v); }
    constexpr void SetY(T v) { Circle.SetY(v); }
    constexpr void SetH(T v) { Circle.SetH(v); }
    constexpr void SetRadius(T v) { Circle.Radius = v; }

  private:
    friend core::FieldAccess;
    static constexpr auto Fields(auto make, auto op, auto&... v) {
        return make(op(v.Circle.Position.X...), op(v.Circle.Position.Y...),
                    op(v.Circle.Position.H...), op(v.Circle.Radius...), op(v.Height...));
    }
    static constexpr auto Members(auto make, auto op, auto&... v) {
        return make(op(v.Circle...), op(v.Height...));
    }
    // The text puts the height before the radius, the reverse of the binary order.
    static constexpr auto TextFields(auto make, auto op, auto&... v) {
        return make(op(v.Circle.Position.X...), op(v.Circle.Position.Y...),
                    op(v.Circle.Position.H...), op(v.Height...), op(v.Circle.Radius...));
    }
    static constexpr std::u16string_view kFieldNames[] = {u"X", u"Y", u"H", u"Height", u"Radius"};
    bool empty_ = false;
};

struct Cylinder : BasicCylinder<type::Circle, int32_t, Cylinder> {
    using BasicCylinder::BasicCylinder;

    static const Cylinder Null;

    constexpr operator CylinderF() const;
};

inline constexpr Cylinder Cylinder::Null{0, 0, 0, 0, 0, true};

struct CircleF : BasicCircle<PointF, float, CircleF> {
    using BasicCircle::BasicCircle;

    static const CircleF Null;

    // Truncates each field; the outer flag is copied, the nested one is false.
    constexpr explicit operator type::Circle() const {
        return core::MapFields<type::Circle>(*this, core::FloatToIntField, IsEmpty());
    }
};

inline constexpr CircleF CircleF::Null{0, 0, 0, 0, true};

struct CylinderF : BasicCylinder<CircleF, float, CylinderF> {
    using BasicCylinder::BasicCylinder;

    constexpr explicit operator type::Cylinder() const {
        return core::MapFields<type::Cylinder>(*this, core::FloatToIntField, IsEmpty());
    }
};

// Each field converted; the outer flag copied, the nested ones false.
constexpr Circle::operator CircleF() const {
    return core::MapFields<CircleF>(*this, core::IntToFloatField, IsEmpty());
}
constexpr Cylinder::operator CylinderF() const {
    return core::MapFields<CylinderF>(*this, core::IntToFloatField, IsEmpty());
}

// The shared bases add no bytes and keep the values plain.
static_assert(sizeof(Circle) == 24 && sizeof(CircleF) == 24);
static_assert(sizeof(Cylinder) == 32 && sizeof(CylinderF) == 32);
static_assert(std::is_trivially_copyable_v<Circle> && std::is_trivially_copyable_v<CircleF> &&
              std::is_trivially_copyable_v<Cylinder> && std::is_trivially_copyable_v<CylinderF>);

}  // namespace tovel::vanta::type
