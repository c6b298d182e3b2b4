#pragma once
// The engine's colour of four floats and its conversion to and from the packed
// 0xAARRGGBB form. The rendering layer's Graphics::ColorToArgb/ArgbToColor are
// these functions.

#include <cstdint>

namespace core {

// Red, green, blue and alpha, nominally each 0..1.
struct EngineColor {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    friend constexpr bool operator==(const EngineColor&, const EngineColor&) = default;
};

// Each channel times 255 plus 0.001, truncated, then clamped to 0..255.
int32_t ColorToArgb(const EngineColor& c) noexcept;
// Each byte divided by 255.
EngineColor ArgbToColor(int32_t argb) noexcept;

}  // namespace core
