#pragma once
// Rectangles: Rect and its float twin RectF, with the geometry values' empty
// flag (see Point.h). X, Y is the top-left corner; the right and bottom edges
// are exclusive.

#include <cstddef>
#include <cstdint>

#include "framework/core/IntMath.h"
#include "framework/core/Point.h"
#include "framework/core/ValueType.h"

namespace tovel::vanta::type {

struct RectF;

struct Rect {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;

    static const Rect Null;

    constexpr Rect() = default;
    constexpr Rect(int32_t x, int32_t y, int32_t width, int32_t height, bool empty = false)
        : X(x), Y(y), Width(width), Height(height), empty_(empty) {}

    constexpr void Set(int32_t x, int32_t y, int32_t width, int32_t height) {
        X = x;
        Y = y;
        Width = width;
        Height = height;
    }
    constexpr bool IsEmpty() const { return empty_; }
    constexpr explicit operator bool() const { return !empty_; }

    constexpr int32_t Left() const { return X; }
    constexpr int32_t Top() const { return Y; }
    constexpr int32_t Right() const { return X + Width; }
    constexpr int32_t Bottom() const { return Y + Height; }
    constexpr void SetLeft(int32_t v) { X = v; }
    constexpr void SetTop(int32_t v) { Y = v; }
    // Moves the right edge; X stays.
    constexpr void SetRight(int32_t v) { Width = v - X; }
    constexpr void SetBottom(int32_t v) { Height = v - Y; }
    constexpr Point Center() const {
        return {X + core::Div(Width, 2), Y + core::Div(Height, 2), 0};
    }
    constexpr bool Contains(int32_t x, int32_t y) const {
        return !empty_ && X <= x && x < X + Width && Y <= y && y < Y + Height;
    }

    constexpr operator RectF() const;

    bool Equals(const Rect& o) const {
        return X == o.X && Y == o.Y && Width == o.Width && Height == o.Height && empty_ == o.empty_;
    }
    bool Equals(const core::Object* obj) const {
        const Rect* p = core::Unbox<Rect>(obj);
        return p && Equals(*p);
    }
    int32_t GetHashCode() const;
    core::String ToString() const;
    void Serialize(java::io::OutputStream& stream) const;
    void Deserialize(java::io::InputStream& stream);

    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        if (a.empty_ || b.empty_)
            return a.empty_ == b.empty_;
        return a.X == b.X && a.Y == b.Y && a.Width == b.Width && a.Height == b.Height;
    }
    friend constexpr bool operator==(const Rect& a, std::nullptr_t) { return a.empty_; }
    friend bool operator==(const Rect& a, const core::Object* b) {
        if (!b)
            return a.empty_;
        const Rect* p = core::Unbox<Rect>(b);
        return p && a == *p;
    }

    friend constexpr Rect operator*(const Rect& a, int32_t n) {
        return {a.X * n, a.Y * n, a.Width * n, a.Height * n};
    }
    friend constexpr Rect operator/(const Rect& a, int32_t n) {
        return {core::Div(a.X, n), core::Div(a.Y, n), core::Div(a.Width, n),
                core::Div(a.Height, n)};
    }
    friend constexpr RectF operator*(const Rect& a, float f);
    friend constexpr RectF operator/(const Rect& a, float f);

  private:
    bool empty_ = false;
};

inline constexpr Rect Rect::Null{0, 0, 0, 0, true};

struct RectF {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    static const RectF Null;

    constexpr RectF() = default;
    constexpr RectF(float x, float y, float width, float height, bool empty = false)
        : X(x), Y(y), Width(width), Height(height), empty_(empty) {}

    constexpr void Set(float x, float y, float width, float height) {
        X = x;
        Y = y;
        Width = width;
        Height = height;
    }
    constexpr bool IsEmpty() const { return empty_; }
    constexpr explicit operator bool() const { return !empty_; }

    constexpr float Left() const { return X; }
    constexpr float Top() const { return Y; }
    constexpr float Right() const { return X + Width; }
    constexpr float Bottom() const { return Y + Height; }
    constexpr void SetLeft(float v) { X = v; }
    constexpr void SetTop(float v) { Y = v; }
    constexpr void SetRight(float v) { Width = v - X; }
    constexpr void SetBottom(float v) { Height = v - Y; }
    constexpr PointF Center() const { return {X + Width * 0.5f, Y + Height * 0.5f, 0}; }
    constexpr bool Contains(float x, float y) const {
        return !empty_ && X <= x && x < X + Width && Y <= y && y < Y + Height;
    }

    // Truncates each field; the flag is copied.
    constexpr explicit operator Rect() const {
        return {core::FloatToInt(X), core::FloatToInt(Y), core::FloatToInt(Width),
                core::FloatToInt(Height), empty_};
    }

    bool Equals(const RectF& o) const {
        return core::FloatFieldEquals(X, o.X) && core::FloatFieldEquals(Y, o.Y) &&
               core::FloatFieldEquals(Width, o.Width) && core::FloatFieldEquals(Height, o.Height) &&
               empty_ == o.empty_;
    }
    bool Equals(const core::Object* obj) const {
        const RectF* p = core::Unbox<RectF>(obj);
        return p && Equals(*p);
    }
    int32_t GetHashCode() const;
    core::String ToString() const;
    void Serialize(java::io::OutputStream& stream) const;
    void Deserialize(java::io::InputStream& stream);

    friend constexpr bool operator==(const RectF& a, const RectF& b) {
        if (a.empty_ || b.empty_)
            return a.empty_ == b.empty_;
        return a.X == b.X && a.Y == b.Y && a.Width == b.Width && a.Height == b.Height;
    }
    friend constexpr bool operator==(const RectF& a, std::nullptr_t) { return a.empty_; }
    friend bool operator==(const RectF& a, const core::Object* b) {
        if (!b)
            return a.empty_;
        const RectF* p = core::Unbox<RectF>(b);
        return p && a == *p;
    }

    friend constexpr RectF operator*(const RectF& a, float f) {
        return {a.X * f, a.Y * f, a.Width * f, a.Height * f};
    }
    friend constexpr RectF operator/(const RectF& a, float f) {
        return {a.X / f, a.Y / f, a.Width / f, a.Height / f};
    }
    friend constexpr RectF operator*(const RectF& a, int32_t n) { return a * float(n); }
    friend constexpr RectF operator/(const RectF& a, int32_t n) { return a / float(n); }

  private:
    bool empty_ = false;
};

inline constexpr RectF RectF::Null{0, 0, 0, 0, true};

constexpr Rect::operator RectF() const {
    return {float(X), float(Y), float(Width), float(Height), empty_};
}
constexpr RectF operator*(const Rect& a, float f) {
    return {float(a.X) * f, float(a.Y) * f, float(a.Width) * f, float(a.Height) * f};
}
constexpr RectF operator/(const Rect& a, float f) {
    return {float(a.X) / f, float(a.Y) / f, float(a.Width) / f, float(a.Height) / f};
}

}  // namespace tovel::vanta::type
