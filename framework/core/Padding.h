#pragma once
// Margins on four sides: Padding and its float twin PaddingF, with the
// geometry values' empty flag (see Point.h).

#include <cstddef>
#include <cstdint>

#include "framework/core/IntMath.h"
#include "framework/core/Size.h"
#include "framework/core/ValueType.h"

namespace tovel::vanta::type {

struct PaddingF;

struct Padding {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    static const Padding Null;

    constexpr Padding() = default;
    constexpr explicit Padding(int32_t all) : Left(all), Top(all), Right(all), Bottom(all) {}
    constexpr Padding(int32_t left, int32_t top, int32_t right, int32_t bottom, bool empty = false)
        : Left(left), Top(top), Right(right), Bottom(bottom), empty_(empty) {}

    constexpr void Set(int32_t all) { Set(all, all, all, all); }
    constexpr void Set(int32_t left, int32_t top, int32_t right, int32_t bottom) {
        Left = left;
        Top = top;
        Right = right;
        Bottom = bottom;
    }
    constexpr bool IsEmpty() const { return empty_; }
    constexpr explicit operator bool() const { return !empty_; }

    // The horizontal and vertical sums.
    constexpr type::Size Size() const { return {Left + Right, Top + Bottom}; }

    constexpr operator PaddingF() const;

    bool Equals(const Padding& o) const {
        return Left == o.Left && Top == o.Top && Right == o.Right && Bottom == o.Bottom &&
               empty_ == o.empty_;
    }
    bool Equals(const core::Object* obj) const {
        const Padding* p = core::Unbox<Padding>(obj);
        return p && Equals(*p);
    }
    int32_t GetHashCode() const;
    core::String ToString() const;
    void Serialize(java::io::OutputStream& stream) const;
    void Deserialize(java::io::InputStream& stream);

    friend constexpr bool operator==(const Padding& a, const Padding& b) {
        if (a.empty_ || b.empty_)
            return a.empty_ == b.empty_;
        return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
    }
    friend constexpr bool operator==(const Padding& a, std::nullptr_t) { return a.empty_; }
    friend bool operator==(const Padding& a, const core::Object* b) {
        if (!b)
            return a.empty_;
        const Padding* p = core::Unbox<Padding>(b);
        return p && a == *p;
    }

  private:
    bool empty_ = false;
};

inline constexpr Padding Padding::Null{0, 0, 0, 0, true};

struct PaddingF {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    static const PaddingF Null;

    constexpr PaddingF() = default;
    constexpr explicit PaddingF(float all) : Left(all), Top(all), Right(all), Bottom(all) {}
    constexpr PaddingF(float left, float top, float right, float bottom, bool empty = false)
        : Left(left), Top(top), Right(right), Bottom(bottom), empty_(empty) {}

    constexpr void Set(float all) { Set(all, all, all, all); }
    constexpr void Set(float left, float top, float right, float bottom) {
        Left = left;
        Top = top;
        Right = right;
        Bottom = bottom;
    }
    constexpr bool IsEmpty() const { return empty_; }
    constexpr explicit operator bool() const { return !empty_; }

    constexpr SizeF Size() const { return {Left + Right, Top + Bottom}; }

    constexpr explicit operator Padding() const {
        return {core::FloatToInt(Left), core::FloatToInt(Top), core::FloatToInt(Right),
                core::FloatToInt(Bottom), empty_};
    }

    bool Equals(const PaddingF& o) const {
        return core::FloatFieldEquals(Left, o.Left) && core::FloatFieldEquals(Top, o.Top) &&
               core::FloatFieldEquals(Right, o.Right) && core::FloatFieldEquals(Bottom, o.Bottom) &&
               empty_ == o.empty_;
    }
    bool Equals(const core::Object* obj) const {
        const PaddingF* p = core::Unbox<PaddingF>(obj);
        return p && Equals(*p);
    }
    int32_t GetHashCode() const;
    core::String ToString() const;
    void Serialize(java::io::OutputStream& stream) const;
    void Deserialize(java::io::InputStream& stream);

    friend constexpr bool operator==(const PaddingF& a, const PaddingF& b) {
        if (a.empty_ || b.empty_)
            return a.empty_ == b.empty_;
        return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
    }
    friend constexpr bool operator==(const PaddingF& a, std::nullptr_t) { return a.empty_; }
    friend bool operator==(const PaddingF& a, const core::Object* b) {
        if (!b)
            return a.empty_;
        const PaddingF* p = core::Unbox<PaddingF>(b);
        return p && a == *p;
    }

  private:
    bool empty_ = false;
};

inline constexpr PaddingF PaddingF::Null{0, 0, 0, 0, true};

constexpr Padding::operator PaddingF() const {
    return {float(Left), float(Top), float(Right), float(Bottom), empty_};
}

}  // namespace tovel::vanta::type
