#pragma once
// Rectangles: Rect and its float twin RectF, with the geometry values' empty
// flag (see Point.h). X, Y is the top-left corner; the right and bottom edges
// are exclusive.

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "framework/core/IntMath.h"
#include "framework/core/Point.h"
#include "framework/core/ValueType.h"

namespace tovel::vanta::type {

struct RectF;

// What Rect and RectF share over their field type T.
template <class T, class Self>
struct BasicRect : core::GeometryValue<Self> {
    T X = 0;
    T Y = 0;
    T Width = 0;
    T Height = 0;

    constexpr BasicRect() = default;
    constexpr BasicRect(T x, T y, T width, T height, bool empty = false)
        : X(x), Y(y), Width(width), Height(height), empty_(empty) {}

    constexpr void Set(T x, T y, T width, T height) {
        X = x;
        Y = y;
        Width = width;
        Height = height;
    }

    constexpr T Left() const { return X; }
    constexpr T Top() const { return Y; }
    constexpr T Right() const { return X + Width; }
    constexpr T Bottom() const { return Y + Height; }
    constexpr void SetLeft(T v) { X = v; }
    constexpr void SetTop(T v) { Y = v; }
    // Moves the right edge; X stays.
    constexpr void SetRight(T v) { Width = v - X; }
    constexpr void SetBottom(T v) { Height = v - Y; }
    // Nothing is inside an empty rectangle; a NaN is inside none.
    constexpr bool Contains(T x, T y) const {
        return !empty_ && X <= x && x < X + Width && Y <= y && y < Y + Height;
    }

  private:
    friend core::FieldAccess;
    static constexpr auto Fields(auto make, auto op, auto&... v) {
        return make(op(v.X...), op(v.Y...), op(v.Width...), op(v.Height...));
    }
    static constexpr std::u16string_view kFieldNames[] = {u"X", u"Y", u"Width", u"Height"};
    bool empty_ = false;
};

// The arithmetic of both rectangles scales every field and gives a value that
// is not empty.
struct Rect : BasicRect<int32_t, Rect> {
    using BasicRect::BasicRect;

    static const Rect Null;

    // Each half truncates toward zero.
    constexpr Point Center() const {
        return {X + core::Div(Width, 2), Y + core::Div(Height, 2), 0};
    }

    constexpr operator RectF() const;

    friend constexpr Rect operator*(const Rect& a, int32_t n) {
        return core::MapFields<Rect>(a, [n](int32_t v) { return v * n; });
    }
    friend constexpr Rect operator/(const Rect& a, int32_t n) {
        return core::MapFields<Rect>(a, [n](int32_t v) { return core::Div(v, n); });
    }
    friend constexpr RectF operator*(const Rect& a, float f);
    friend constexpr RectF operator/(const Rect& a, float f);
};

inline constexpr Rect Rect::Null{0, 0, 0, 0, true};

struct RectF : BasicRect<float, RectF> {
    using BasicRect::BasicRect;

    static const RectF Null;

    constexpr PointF Center() const { return {X + Width * 0.5f, Y + Height * 0.5f, 0}; }

    // Truncates each field; the flag is copied.
    constexpr explicit operator Rect() const {
        return core::MapFields<Rect>(*this, core::FloatToIntField, IsEmpty());
    }

    friend constexpr RectF operator*(const RectF& a, float f) {
        return core::MapFields<RectF>(a, [f](float v) { return v * f; });
    }
    friend constexpr RectF operator/(const RectF& a, float f) {
        return core::MapFields<RectF>(a, [f](float v) { return v / f; });
    }
    friend constexpr RectF operator*(const RectF& a, int32_t n) { return a * float(n); }
    friend constexpr RectF operator/(const RectF& a, int32_t n) { return a / float(n); }
};

inline constexpr RectF RectF::Null{0, 0, 0, 0, true};

constexpr Rect::operator RectF() const {
    return core::MapFields<RectF>(*this, core::IntToFloatField, IsEmpty());
}
// The fields converted to float first; the result is not empty.
constexpr RectF operator*(const Rect& a, float f) {
    return RectF(a) * f;
}
constexpr RectF operator/(const Rect& a, float f) {
    return RectF(a) / f;
}

// The shared base adds no bytes and keeps the values plain.
static_assert(sizeof(Rect) == 20 && sizeof(RectF) == 20);
static_assert(std::is_trivially_copyable_v<Rect> && std::is_trivially_copyable_v<RectF>);

}  // namespace tovel::vanta::type
