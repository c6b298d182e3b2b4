#include "framework/core/EngineColor.h"

#include "framework/core/IntMath.h"

namespace core {

namespace {
uint32_t Channel(float v) noexcept {
    int32_t i = FloatToInt(v * 255.0f + 0.001f);
    if (i < 1)
        return 0;
    if (i > 255)
        return 255;
    return uint32_t(i);
}
}  // namespace

int32_t ColorToArgb(const EngineColor& c) noexcept {
    return int32_t(Channel(c.a) << 24 | Channel(c.r) << 16 | Channel(c.g) << 8 | Channel(c.b));
}

EngineColor ArgbToColor(int32_t argb) noexcept {
    uint32_t u = uint32_t(argb);
    return {float((u >> 16) & 255u) / 255.0f, float((u >> 8) & 255u) / 255.0f,
            float(u & 255u) / 255.0f, float(u >> 24) / 255.0f};
}

}  // namespace core
