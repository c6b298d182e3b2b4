#pragma once
// Extents: Size and its float twin SizeF, with the geometry values' empty flag
// (see Point.h). SizeF has no Null and no conversion back to Size.

#include <cstddef>
#include <cstdint>

#include "framework/core/ValueType.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace tovel::vanta::type {

struct SizeF;

struct Size {
    int32_t Width = 0;
    int32_t Height = 0;

    static const Size Null;

    constexpr Size() = default;
    constexpr Size(int32_t width, int32_t height, bool empty = false)
        : Width(width), Height(height), empty_(empty) {}

    constexpr void Set(int32_t width, int32_t height) {
        Width = width;
        Height = height;
    }
    constexpr bool IsEmpty() const { return empty_; }
    constexpr explicit operator bool() const { return !empty_; }

    constexpr operator SizeF() const;

    bool Equals(const Size& o) const {
        return Width == o.Width && Height == o.Height && empty_ == o.empty_;
    }
    bool Equals(const core::Object* obj) const {
        const Size* p = core::Unbox<Size>(obj);
        return p && Equals(*p);
    }
    int32_t GetHashCode() const;
    core::String ToString() const;
    void Serialize(java::io::OutputStream& stream) const;
    void Deserialize(java::io::InputStream& stream);

    friend constexpr bool operator==(const Size& a, const Size& b) {
        if (a.empty_ || b.empty_)
            return a.empty_ == b.empty_;
        return a.Width == b.Width && a.Height == b.Height;
    }
    friend constexpr bool operator==(const Size& a, std::nullptr_t) { return a.empty_; }
    friend bool operator==(const Size& a, const core::Object* b) {
        if (!b)
            return a.empty_;
        const Size* p = core::Unbox<Size>(b);
        return p && a == *p;
    }

  private:
    bool empty_ = false;
};

inline constexpr Size Size::Null{0, 0, true};

struct SizeF {
    float Width = 0;
    float Height = 0;

    constexpr SizeF() = default;
    constexpr SizeF(float width, float height, bool empty = false)
        : Width(width), Height(height), empty_(empty) {}

    constexpr void Set(float width, float height) {
        Width = width;
        Height = height;
    }
    constexpr bool IsEmpty() const { return empty_; }
    constexpr explicit operator bool() const { return !empty_; }

    bool Equals(const SizeF& o) const {
        return core::FloatFieldEquals(Width, o.Width) && core::FloatFieldEquals(Height, o.Height) &&
               empty_ == o.empty_;
    }
    bool Equals(const core::Object* obj) const {
        const SizeF* p = core::Unbox<SizeF>(obj);
        return p && Equals(*p);
    }
    int32_t GetHashCode() const;
    core::String ToString() const;
    void Serialize(java::io::OutputStream& stream) const;
    void Deserialize(java::io::InputStream& stream);

    friend constexpr bool operator==(const SizeF& a, const SizeF& b) {
        if (a.empty_ || b.empty_)
            return a.empty_ == b.empty_;
        return a.Width == b.Width && a.Height == b.Height;
    }
    friend constexpr bool operator==(const SizeF& a, std::nullptr_t) { return a.empty_; }
    friend bool operator==(const SizeF& a, const core::Object* b) {
        if (!b)
            return a.empty_;
        const SizeF* p = core::Unbox<SizeF>(b);
        return p && a == *p;
    }

  private:
    bool empty_ = false;
};

constexpr Size::operator SizeF() const {
    return {float(Width), float(Height), empty_};
}

}  // namespace tovel::vanta::type
