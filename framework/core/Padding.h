#pragma once
// Margins on four sides: Padding and its float twin PaddingF, with the
// geometry values' empty flag (see Point.h).

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "framework/core/Size.h"
#include "framework/core/ValueType.h"

namespace tovel::vanta::type {

struct PaddingF;

// What Padding and PaddingF share over their field type T; SizeT is the
// matching extent.
template <class T, class SizeT, class Self>
struct BasicPadding : core::GeometryValue<Self> {
    T Left = 0;
    T Top = 0;
    T Right = 0;
    T Bottom = 0;

    constexpr BasicPadding() = default;
    constexpr explicit BasicPadding(T all) : BasicPadding(all, all, all, all) {}
    constexpr BasicPadding(T left, T top, T right, T bottom, bool empty = false)
        : Left(left), Top(top), Right(right), Bottom(bottom), empty_(empty) {}

    constexpr void Set(T all) { Set(all, all, all, all); }
    constexpr void Set(T left, T top, T right, T bottom) {
        Left = left;
        Top = top;
        Right = right;
        Bottom = bottom;
    }

    // The horizontal and vertical sums, not empty.
    constexpr SizeT Size() const { return {Left + Right, Top + Bottom}; }

  private:
    friend core::FieldAccess;
    static constexpr auto Fields(auto make, auto op, auto&... v) {
        return make(op(v.Left...), op(v.Top...), op(v.Right...), op(v.Bottom...));
    }
    static constexpr std::u16string_view kFieldNames[] = {u"Left", u"Top", u"Right", u"Bottom"};
    bool empty_ = false;
};

struct Padding : BasicPadding<int32_t, type::Size, Padding> {
    using BasicPadding::BasicPadding;

    static const Padding Null;

    constexpr operator PaddingF() const;
};

inline constexpr Padding Padding::Null{0, 0, 0, 0, true};

struct PaddingF : BasicPadding<float, SizeF, PaddingF> {
    using BasicPadding::BasicPadding;

    static const PaddingF Null;

    // Truncates each side; the flag is copied.
    constexpr explicit operator Padding() const {
        return core::MapFields<Padding>(*this, core::FloatToIntField, IsEmpty());
    }
};

inline constexpr PaddingF PaddingF::Null{0, 0, 0, 0, true};

constexpr Padding::operator PaddingF() const {
    return core::MapFields<PaddingF>(*this, core::IntToFloatField, IsEmpty());
}

// The shared base adds no bytes and keeps the values plain.
static_assert(sizeof(Padding) == 20 && sizeof(PaddingF) == 20);
static_assert(std::is_trivially_copyable_v<Padding> && std::is_trivially_copyable_v<PaddingF>);

}  // namespace tovel::vanta::type
