#pragma once
// Positions: Point (X, Y and a height H), Location (a grid cell) and the float
// twin PointF.
//
// Like every geometry value these carry a private empty flag: Null is the
// empty value, comparing with null asks whether a value is empty, and a
// default value (all zeros) is not empty. == treats two empty values as equal
// whatever their fields; Equals compares every field and the flag.

#include <cstddef>
#include <cstdint>

#include "framework/core/IntMath.h"
#include "framework/core/ValueType.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace tovel::vanta::m3d4::util3d {
class Vector3D;
}

namespace tovel::vanta::type {

struct Location;
struct PointF;

struct Point {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t H = 0;

    static const Point Null;

    constexpr Point() = default;
    constexpr Point(int32_t x, int32_t y, int32_t h, bool empty = false)
        : X(x), Y(y), H(h), empty_(empty) {}

    // Overwrites the coordinates; the flag stays.
    constexpr void Set(int32_t x, int32_t y, int32_t h) {
        X = x;
        Y = y;
        H = h;
    }
    constexpr bool IsEmpty() const { return empty_; }
    constexpr explicit operator bool() const { return !empty_; }

    // Planar length; the squares are summed in wrapping 32-bit arithmetic.
    float Length() const;
    constexpr float Length2() const { return float(X * X + Y * Y); }
    constexpr int32_t Cross(const Point& v) const { return X * v.Y - Y * v.X; }
    constexpr int32_t Dot(const Point& v) const { return X * v.X + Y * v.Y; }
    // X and Y divided by the planar length, H kept; the point itself when the length is 0.
    PointF Normalize() const;

    constexpr operator Location() const;
    constexpr operator PointF() const;

    bool Equals(const Point& o) const {
        return X == o.X && Y == o.Y && H == o.H && empty_ == o.empty_;
    }
    bool Equals(const core::Object* obj) const {
        const Point* p = core::Unbox<Point>(obj);
        return p && Equals(*p);
    }
    int32_t GetHashCode() const;
    core::String ToString() const;
    // An empty value raises NullReferenceException before anything is written.
    void Serialize(java::io::OutputStream& stream) const;
    void Deserialize(java::io::InputStream& stream);

    friend constexpr bool operator==(const Point& a, const Point& b) {
        if (a.empty_ || b.empty_)
            return a.empty_ == b.empty_;
        return a.X == b.X && a.Y == b.Y && a.H == b.H;
    }
    friend constexpr bool operator==(const Point& a, std::nullptr_t) { return a.empty_; }
    friend bool operator==(const Point& a, const core::Object* b) {
        if (!b)
            return a.empty_;
        const Point* p = core::Unbox<Point>(b);
        return p && a == *p;
    }

    friend constexpr Point operator+(const Point& a, const Point& b) {
        return {a.X + b.X, a.Y + b.Y, a.H + b.H};
    }
    friend constexpr Point operator-(const Point& a, const Point& b) {
        return {a.X - b.X, a.Y - b.Y, a.H - b.H};
    }
    friend constexpr Point operator*(const Point& a, const Point& b) {
        return {a.X * b.X, a.Y * b.Y, a.H * b.H};
    }
    friend constexpr Point operator/(const Point& a, const Point& b) {
        return {core::Div(a.X, b.X), core::Div(a.Y, b.Y), core::Div(a.H, b.H)};
    }
    friend constexpr Point operator+(const Point& a, int32_t n) {
        return {a.X + n, a.Y + n, a.H + n};
    }
    friend constexpr Point operator-(const Point& a, int32_t n) {
        return {a.X - n, a.Y - n, a.H - n};
    }
    friend constexpr Point operator*(const Point& a, int32_t n) {
        return {a.X * n, a.Y * n, a.H * n};
    }
    friend constexpr Point operator/(const Point& a, int32_t n) {
        return {core::Div(a.X, n), core::Div(a.Y, n), core::Div(a.H, n)};
    }
    constexpr Point& operator++() {
        ++X, ++Y, ++H;
        return *this;
    }
    constexpr Point& operator--() {
        --X, --Y, --H;
        return *this;
    }
    constexpr Point operator+() const { return {X, Y, H}; }
    constexpr Point operator-() const { return {-X, -Y, -H}; }

  private:
    bool empty_ = false;
};

inline constexpr Point Point::Null{0, 0, 0, true};

struct Location {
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
    constexpr bool IsEmpty() const { return empty_; }
    constexpr explicit operator bool() const { return !empty_; }

    constexpr operator Point() const { return {Xi, Yi, Hi, empty_}; }

    bool Equals(const Location& o) const {
        return Xi == o.Xi && Yi == o.Yi && Hi == o.Hi && empty_ == o.empty_;
    }
    bool Equals(const core::Object* obj) const {
        const Location* p = core::Unbox<Location>(obj);
        return p && Equals(*p);
    }
    int32_t GetHashCode() const;
    core::String ToString() const;
    void Serialize(java::io::OutputStream& stream) const;
    void Deserialize(java::io::InputStream& stream);

    friend constexpr bool operator==(const Location& a, const Location& b) {
        if (a.empty_ || b.empty_)
            return a.empty_ == b.empty_;
        return a.Xi == b.Xi && a.Yi == b.Yi && a.Hi == b.Hi;
    }
    friend constexpr bool operator==(const Location& a, std::nullptr_t) { return a.empty_; }
    friend bool operator==(const Location& a, const core::Object* b) {
        if (!b)
            return a.empty_;
        const Location* p = core::Unbox<Location>(b);
        return p && a == *p;
    }

    friend constexpr Location operator+(const Location& a, const Location& b) {
        return {a.Xi + b.Xi, a.Yi + b.Yi, a.Hi + b.Hi};
    }
    friend constexpr Location operator-(const Location& a, const Location& b) {
        return {a.Xi - b.Xi, a.Yi - b.Yi, a.Hi - b.Hi};
    }
    friend constexpr Location operator*(const Location& a, const Location& b) {
        return {a.Xi * b.Xi, a.Yi * b.Yi, a.Hi * b.Hi};
    }
    friend constexpr Location operator/(const Location& a, const Location& b) {
        return {core::Div(a.Xi, b.Xi), core::Div(a.Yi, b.Yi), core::Div(a.Hi, b.Hi)};
    }
    friend constexpr Location operator+(const Location& a, int32_t n) {
        return {a.Xi + n, a.Yi + n, a.Hi + n};
    }
    friend constexpr Location operator-(const Location& a, int32_t n) {
        return {a.Xi - n, a.Yi - n, a.Hi - n};
    }
    friend constexpr Location operator*(const Location& a, int32_t n) {
        return {a.Xi * n, a.Yi * n, a.Hi * n};
    }
    friend constexpr Location operator/(const Location& a, int32_t n) {
        return {core::Div(a.Xi, n), core::Div(a.Yi, n), core::Div(a.Hi, n)};
    }
    constexpr Location& operator++() {
        ++Xi, ++Yi, ++Hi;
        return *this;
    }
    constexpr Location& operator--() {
        --Xi, --Yi, --Hi;
        return *this;
    }
    constexpr Location operator+() const { return {Xi, Yi, Hi}; }
    constexpr Location operator-() const { return {-Xi, -Yi, -Hi}; }

  private:
    bool empty_ = false;
};

inline constexpr Location Location::Null{0, 0, 0, true};

constexpr Point::operator Location() const {
    return {X, Y, H, empty_};
}

struct PointF {
    float X = 0;
    float Y = 0;
    float H = 0;

    static const PointF Null;

    constexpr PointF() = default;
    constexpr PointF(float x, float y, float h, bool empty = false)
        : X(x), Y(y), H(h), empty_(empty) {}
    // X from the vector's x, Y from its z and H from its y (the height); a null
    // vector gives the empty point.
    explicit PointF(const m3d4::util3d::Vector3D* vec);
    explicit PointF(const m3d4::util3d::Vector3D& vec) : PointF(&vec) {}

    constexpr void Set(float x, float y, float h) {
        X = x;
        Y = y;
        H = h;
    }
    constexpr bool IsEmpty() const { return empty_; }
    constexpr explicit operator bool() const { return !empty_; }

    float Length() const;
    // Scales X and Y to the given planar length; H and the flag stay. A point
    // of planar length 0 has no direction and is left as it is.
    void SetLength(float length);
    constexpr float Length2() const { return X * X + Y * Y; }
    constexpr float Cross(const PointF& v) const { return X * v.Y - Y * v.X; }
    constexpr float Dot(const PointF& v) const { return X * v.X + Y * v.Y; }
    PointF Normalize() const;

    // Truncates each coordinate; the result is never empty.
    constexpr explicit operator Point() const {
        return {core::FloatToInt(X), core::FloatToInt(Y), core::FloatToInt(H)};
    }

    bool Equals(const PointF& o) const {
        return core::FloatFieldEquals(X, o.X) && core::FloatFieldEquals(Y, o.Y) &&
               core::FloatFieldEquals(H, o.H) && empty_ == o.empty_;
    }
    bool Equals(const core::Object* obj) const {
        const PointF* p = core::Unbox<PointF>(obj);
        return p && Equals(*p);
    }
    int32_t GetHashCode() const;
    core::String ToString() const;
    void Serialize(java::io::OutputStream& stream) const;
    void Deserialize(java::io::InputStream& stream);

    friend constexpr bool operator==(const PointF& a, const PointF& b) {
        if (a.empty_ || b.empty_)
            return a.empty_ == b.empty_;
        return a.X == b.X && a.Y == b.Y && a.H == b.H;
    }
    friend constexpr bool operator==(const PointF& a, std::nullptr_t) { return a.empty_; }
    friend bool operator==(const PointF& a, const core::Object* b) {
        if (!b)
            return a.empty_;
        const PointF* p = core::Unbox<PointF>(b);
        return p && a == *p;
    }

    friend constexpr PointF operator+(const PointF& a, const PointF& b) {
        return {a.X + b.X, a.Y + b.Y, a.H + b.H};
    }
    friend constexpr PointF operator-(const PointF& a, const PointF& b) {
        return {a.X - b.X, a.Y - b.Y, a.H - b.H};
    }
    friend constexpr PointF operator*(const PointF& a, const PointF& b) {
        return {a.X * b.X, a.Y * b.Y, a.H * b.H};
    }
    friend constexpr PointF operator/(const PointF& a, const PointF& b) {
        return {a.X / b.X, a.Y / b.Y, a.H / b.H};
    }
    friend constexpr PointF operator+(const PointF& a, float f) {
        return {a.X + f, a.Y + f, a.H + f};
    }
    friend constexpr PointF operator-(const PointF& a, float f) {
        return {a.X - f, a.Y - f, a.H - f};
    }
    friend constexpr PointF operator*(const PointF& a, float f) {
        return {a.X * f, a.Y * f, a.H * f};
    }
    friend constexpr PointF operator/(const PointF& a, float f) {
        return {a.X / f, a.Y / f, a.H / f};
    }
    constexpr PointF& operator++() {
        X += 1, Y += 1, H += 1;
        return *this;
    }
    constexpr PointF& operator--() {
        X -= 1, Y -= 1, H -= 1;
        return *this;
    }
    constexpr PointF operator+() const { return {X, Y, H}; }
    constexpr PointF operator-() const { return {-X, -Y, -H}; }

  private:
    bool empty_ = false;
};

inline constexpr PointF PointF::Null{0, 0, 0, true};

constexpr Point::operator PointF() const {
    return {float(X), float(Y), float(H), empty_};
}

}  // namespace tovel::vanta::type
