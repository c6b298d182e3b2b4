#pragma once
// Circles and cylinders: Circle, Cylinder and their float twins CircleF and
// CylinderF, with the geometry values' empty flag (see Point.h).
//
// A circle holds a whole Point and a cylinder a whole Circle, each with its
// own flag; the outer value never reads the nested flags (==, IsEmpty,
// ToString, Serialize look at the outer flag only), while Equals compares them.

#include <cstddef>
#include <cstdint>

#include "framework/core/Point.h"
#include "framework/core/ValueType.h"

namespace tovel::vanta::type {

struct CircleF;
struct CylinderF;

struct Circle {
    Point Position;
    int32_t Radius = 0;

    static const Circle Null;

    constexpr Circle() = default;
    constexpr Circle(int32_t x, int32_t y, int32_t h, int32_t radius, bool empty = false)
        : Position(x, y, h), Radius(radius), empty_(empty) {}
    // The position is copied whole, its flag included.
    constexpr Circle(const Point& position, int32_t radius) : Position(position), Radius(radius) {}

    constexpr void Set(int32_t x, int32_t y, int32_t h, int32_t radius) {
        Position = Point(x, y, h);
        Radius = radius;
    }
    constexpr void Set(const Point& position, int32_t radius) {
        Position = position;
        Radius = radius;
    }
    constexpr bool IsEmpty() const { return empty_; }
    constexpr explicit operator bool() const { return !empty_; }

    constexpr int32_t X() const { return Position.X; }
    constexpr int32_t Y() const { return Position.Y; }
    constexpr int32_t H() const { return Position.H; }
    constexpr void SetX(int32_t v) { Position.X = v; }
    constexpr void SetY(int32_t v) { Position.Y = v; }
    constexpr void SetH(int32_t v) { Position.H = v; }

    constexpr operator CircleF() const;

    bool Equals(const Circle& o) const {
        return Position.Equals(o.Position) && Radius == o.Radius && empty_ == o.empty_;
    }
    bool Equals(const core::Object* obj) const {
        const Circle* p = core::Unbox<Circle>(obj);
        return p && Equals(*p);
    }
    int32_t GetHashCode() const;
    core::String ToString() const;
    void Serialize(java::io::OutputStream& stream) const;
    void Deserialize(java::io::InputStream& stream);

    friend constexpr bool operator==(const Circle& a, const Circle& b) {
        if (a.empty_ || b.empty_)
            return a.empty_ == b.empty_;
        return a.Position.X == b.Position.X && a.Position.Y == b.Position.Y &&
               a.Position.H == b.Position.H && a.Radius == b.Radius;
    }
    friend constexpr bool operator==(const Circle& a, std::nullptr_t) { return a.empty_; }
    friend bool operator==(const Circle& a, const core::Object* b) {
        if (!b)
            return a.empty_;
        const Circle* p = core::Unbox<Circle>(b);
        return p && a == *p;
    }

  private:
    bool empty_ = false;
};

inline constexpr Circle Circle::Null{0, 0, 0, 0, true};

struct Cylinder {
    type::Circle Circle;
    int32_t Height = 0;

    static const Cylinder Null;

    constexpr Cylinder() = default;
    constexpr Cylinder(int32_t x, int32_t y, int32_t h, int32_t radius, int32_t height,
                       bool empty = false)
        : Circle(x, y, h, radius), Height(height), empty_(empty) {}
    // The circle is copied whole, its flags included.
    constexpr Cylinder(const type::Circle& circle, int32_t height)
        : Circle(circle), Height(height) {}

    constexpr void Set(int32_t x, int32_t y, int32_t h, int32_t radius, int32_t height) {
        Circle = type::Circle(x, y, h, radius);
        Height = height;
    }
    constexpr void Set(const type::Circle& circle, int32_t height) {
        Circle = circle;
        Height = height;
    }
    constexpr bool IsEmpty() const { return empty_; }
    constexpr explicit operator bool() const { return !empty_; }

    constexpr int32_t X() const { return Circle.Position.X; }
    constexpr int32_t Y() const { return Circle.Position.Y; }
    constexpr int32_t H() const { return Circle.Position.H; }
    constexpr int32_t Radius() const { return Circle.Radius; }
    constexpr void SetX(int32_t v) { Circle.Position.X = v; }
    constexpr void SetY(int32_t v) { Circle.Position.Y = v; }
    constexpr void SetH(int32_t v) { Circle.Position.H = v; }
    constexpr void SetRadius(int32_t v) { Circle.Radius = v; }

    constexpr operator CylinderF() const;

    bool Equals(const Cylinder& o) const {
        return Circle.Equals(o.Circle) && Height == o.Height && empty_ == o.empty_;
    }
    bool Equals(const core::Object* obj) const {
        const Cylinder* p = core::Unbox<Cylinder>(obj);
        return p && Equals(*p);
    }
    int32_t GetHashCode() const;
    // The height comes before the radius here, the reverse of the binary order.
    core::String ToString() const;
    void Serialize(java::io::OutputStream& stream) const;
    void Deserialize(java::io::InputStream& stream);

    friend constexpr bool operator==(const Cylinder& a, const Cylinder& b) {
        if (a.empty_ || b.empty_)
            return a.empty_ == b.empty_;
        return a.X() == b.X() && a.Y() == b.Y() && a.H() == b.H() && a.Radius() == b.Radius() &&
               a.Height == b.Height;
    }
    friend constexpr bool operator==(const Cylinder& a, std::nullptr_t) { return a.empty_; }
    friend bool operator==(const Cylinder& a, const core::Object* b) {
        if (!b)
            return a.empty_;
        const Cylinder* p = core::Unbox<Cylinder>(b);
        return p && a == *p;
    }

  private:
    bool empty_ = false;
};

inline constexpr Cylinder Cylinder::Null{0, 0, 0, 0, 0, true};

struct CircleF {
    PointF Position;
    float Radius = 0;

    static const CircleF Null;

    constexpr CircleF() = default;
    constexpr CircleF(float x, float y, float h, float radius, bool empty = false)
        : Position(x, y, h), Radius(radius), empty_(empty) {}
    constexpr CircleF(const PointF& position, float radius) : Position(position), Radius(radius) {}

    constexpr void Set(float x, float y, float h, float radius) {
        Position = PointF(x, y, h);
        Radius = radius;
    }
    constexpr void Set(const PointF& position, float radius) {
        Position = position;
        Radius = radius;
    }
    constexpr bool IsEmpty() const { return empty_; }
    constexpr explicit operator bool() const { return !empty_; }

    constexpr float X() const { return Position.X; }
    constexpr float Y() const { return Position.Y; }
    constexpr float H() const { return Position.H; }
    constexpr void SetX(float v) { Position.X = v; }
    constexpr void SetY(float v) { Position.Y = v; }
    constexpr void SetH(float v) { Position.H = v; }

    // Truncates each field; the outer flag is copied, the nested one is false.
    constexpr explicit operator type::Circle() const {
        return {core::FloatToInt(Position.X), core::FloatToInt(Position.Y),
                core::FloatToInt(Position.H), core::FloatToInt(Radius), empty_};
    }

    bool Equals(const CircleF& o) const {
        return Position.Equals(o.Position) && core::FloatFieldEquals(Radius, o.Radius) &&
               empty_ == o.empty_;
    }
    bool Equals(const core::Object* obj) const {
        const CircleF* p = core::Unbox<CircleF>(obj);
        return p && Equals(*p);
    }
    int32_t GetHashCode() const;
    core::String ToString() const;
    void Serialize(java::io::OutputStream& stream) const;
    void Deserialize(java::io::InputStream& stream);

    friend constexpr bool operator==(const CircleF& a, const CircleF& b) {
        if (a.empty_ || b.empty_)
            return a.empty_ == b.empty_;
        return a.Position.X == b.Position.X && a.Position.Y == b.Position.Y &&
               a.Position.H == b.Position.H && a.Radius == b.Radius;
    }
    friend constexpr bool operator==(const CircleF& a, std::nullptr_t) { return a.empty_; }
    friend bool operator==(const CircleF& a, const core::Object* b) {
        if (!b)
            return a.empty_;
        const CircleF* p = core::Unbox<CircleF>(b);
        return p && a == *p;
    }

  private:
    bool empty_ = false;
};

inline constexpr CircleF CircleF::Null{0, 0, 0, 0, true};

struct CylinderF {
    CircleF Circle;
    float Height = 0;

    constexpr CylinderF() = default;
    constexpr CylinderF(float x, float y, float h, float radius, float height, bool empty = false)
        : Circle(x, y, h, radius), Height(height), empty_(empty) {}
    constexpr CylinderF(const CircleF& circle, float height) : Circle(circle), Height(height) {}

    constexpr void Set(float x, float y, float h, float radius, float height) {
        Circle = CircleF(x, y, h, radius);
        Height = height;
    }
    constexpr void Set(const CircleF& circle, float height) {
        Circle = circle;
        Height = height;
    }
    constexpr bool IsEmpty() const { return empty_; }
    constexpr explicit operator bool() const { return !empty_; }

    constexpr float X() const { return Circle.Position.X; }
    constexpr float Y() const { return Circle.Position.Y; }
    constexpr float H() const { return Circle.Position.H; }
    constexpr float Radius() const { return Circle.Radius; }
    constexpr void SetX(float v) { Circle.Position.X = v; }
    constexpr void SetY(float v) { Circle.Position.Y = v; }
    constexpr void SetH(float v) { Circle.Position.H = v; }
    constexpr void SetRadius(float v) { Circle.Radius = v; }

    constexpr explicit operator type::Cylinder() const {
        return {core::FloatToInt(X()),      core::FloatToInt(Y()),    core::FloatToInt(H()),
                core::FloatToInt(Radius()), core::FloatToInt(Height), empty_};
    }

    bool Equals(const CylinderF& o) const {
        return Circle.Equals(o.Circle) && core::FloatFieldEquals(Height, o.Height) &&
               empty_ == o.empty_;
    }
    bool Equals(const core::Object* obj) const {
        const CylinderF* p = core::Unbox<CylinderF>(obj);
        return p && Equals(*p);
    }
    int32_t GetHashCode() const;
    core::String ToString() const;
    void Serialize(java::io::OutputStream& stream) const;
    void Deserialize(java::io::InputStream& stream);

    friend constexpr bool operator==(const CylinderF& a, const CylinderF& b) {
        if (a.empty_ || b.empty_)
            return a.empty_ == b.empty_;
        return a.X() == b.X() && a.Y() == b.Y() && a.H() == b.H() && a.Radius() == b.Radius() &&
               a.Height == b.Height;
    }
    friend constexpr bool operator==(const CylinderF& a, std::nullptr_t) { return a.empty_; }
    friend bool operator==(const CylinderF& a, const core::Object* b) {
        if (!b)
            return a.empty_;
        const CylinderF* p = core::Unbox<CylinderF>(b);
        return p && a == *p;
    }

  private:
    bool empty_ = false;
};

constexpr Circle::operator CircleF() const {
    return {float(Position.X), float(Position.Y), float(Position.H), float(Radius), empty_};
}
constexpr Cylinder::operator CylinderF() const {
    return {float(X()), float(Y()), float(H()), float(Radius()), float(Height), empty_};
}

}  // namespace tovel::vanta::type
