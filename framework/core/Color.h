/*
 * Keeps a colour in one signed int and does the channel arithmetic unsigned. Conversions to and
 * from ints and the engine's colour are implicit, so a Color can stand in for either. Equality,
 * hash and stream form all use the same int.
 */
#pragma once
// A colour packed into 32 bits as 0xAARRGGBB. The constructors from channels
// clamp them to 0..255; the channel setters store the low 8 bits unclamped.
// There is no empty flag, and == compares through the packed int.

#include <cstdint>

#include "framework/core/EngineColor.h"
#include "framework/core/String.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace core {
class Object;
}

namespace tovel::vanta::type {

// The default value is 0, which is black with alpha 0.
struct Color {
    constexpr Color() = default;
    constexpr Color(int32_t argb) : color_(argb) {}
    constexpr Color(uint32_t argb) : color_(int32_t(argb)) {}
    constexpr Color(int32_t r, int32_t g, int32_t b) { Set(r, g, b); }
    constexpr Color(int32_t r, int32_t g, int32_t b, int32_t a) { Set(r, g, b, a); }
    Color(const core::EngineColor& c) : color_(core::ColorToArgb(c)) {}

    // Without an alpha the colour is opaque.
    constexpr void Set(int32_t r, int32_t g, int32_t b) { Set(r, g, b, 255); }
    constexpr void Set(int32_t r, int32_t g, int32_t b, int32_t a) {
        // Set(300, -5, 16, 255) clamps to 255, 0, 16 and 255 and packs to 0xFFFF0010.
        color_ = int32_t(Clamp(a) << 24 | Clamp(r) << 16 | Clamp(g) << 8 | Clamp(b));
    }

    constexpr operator int32_t() const { return color_; }
    constexpr int32_t GetArgb() const { return color_; }
    core::EngineColor GetColor() const { return core::ArgbToColor(color_); }
    operator core::EngineColor() const { return GetColor(); }

    // Alpha of 128 or more makes color_ negative; shifting it as unsigned gives 255 for
    // 0xFF000000, not -1.
    constexpr int32_t A() const { return int32_t(uint32_t(color_) >> 24); }
    constexpr int32_t R() const { return int32_t(uint32_t(color_) >> 16 & 255u); }
    constexpr int32_t G() const { return int32_t(uint32_t(color_) >> 8 & 255u); }
    constexpr int32_t B() const { return int32_t(uint32_t(color_) & 255u); }
    constexpr void SetA(int32_t v) { SetByte(24, v); }
    constexpr void SetR(int32_t v) { SetByte(16, v); }
    constexpr void SetG(int32_t v) { SetByte(8, v); }
    constexpr void SetB(int32_t v) { SetByte(0, v); }

    constexpr bool Equals(const Color& o) const { return color_ == o.color_; }
    bool Equals(const core::Object* obj) const;
    // Equal colours share a hash, as both use color_.
    constexpr int32_t GetHashCode() const { return color_; }
    // "ARGB(a,r,g,b)" in decimal.
    core::String ToString() const;
    // Four bytes: alpha, red, green, blue.
    void Serialize(java::io::OutputStream& stream) const;
    void Deserialize(java::io::InputStream& stream);

  private:
    static constexpr uint32_t Clamp(int32_t v) { return v < 0 ? 0u : v > 255 ? 255u : uint32_t(v); }
    constexpr void SetByte(int shift, int32_t v) {
        // Clears the one byte, then puts the new one in. The mask keeps neighbours intact:
        // SetR(256) stores 0 and SetR(-1) stores 255.
        uint32_t c = uint32_t(color_) & ~(255u << shift);
        color_ = int32_t(c | (uint32_t(v) & 255u) << shift);
    }

    int32_t color_ = 0;
};

}  // namespace tovel::vanta::type
