#pragma once
// Extents: Size and its float twin SizeF, with the geometry values' empty flag
// (see Point.h). SizeF has no Null and no conversion back to Size.

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "framework/core/ValueType.h"

namespace tovel::vanta::type {

struct SizeF;

// What Size and SizeF share over their field type T.
template <class T, class Self>
struct BasicSize : core::GeometryValue<Self> {
    T Width = 0;
    T Height = 0;

    constexpr BasicSize() = default;
    constexpr BasicSize(T width, T height, bool empty = false)
        : Width(width), Height(height), empty_(empty) {}

    constexpr void Set(T width, T height) {
        Width = width;
        Height = height;
    }

  private:
    friend core::FieldAccess;
    static constexpr auto Fields(auto make, auto op, auto&... v) {
        return make(op(v.Width...), op(v.Height...));
    }
    static constexpr std::u16string_view kFieldNames[] = {u"Width", u"Height"};
    bool empty_ = false;
};

struct Size : BasicSize<int32_t, Size> {
    using BasicSize::BasicSize;

    static const Size Null;

    constexpr operator SizeF() const;
};

inline constexpr Size Size::Null{0, 0, true};

struct SizeF : BasicSize<float, SizeF> {
    using BasicSize::BasicSize;
};

constexpr Size::operator SizeF() const {
    return core::MapFields<SizeF>(*this, core::IntToFloatField, IsEmpty());
}

// The shared base adds no bytes and keeps the values plain.
static_assert(sizeof(Size) == 12 && sizeof(SizeF) == 12);
static_assert(std::is_trivially_copyable_v<Size> && std::is_trivially_copyable_v<SizeF>);

}  // namespace tovel::vanta::type
