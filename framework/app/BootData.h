#pragma once
// Small records of the application manager: boot flags and one frame of
// recorded mouse input.

#include <cstdint>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"

namespace tovel::vanta::ui {

enum class BootFlags : int32_t { Default = 1, AdMob = 4, BackToRoot = 32 };

constexpr BootFlags operator|(BootFlags a, BootFlags b) {
    return BootFlags(int32_t(a) | int32_t(b));
}
constexpr BootFlags operator&(BootFlags a, BootFlags b) {
    return BootFlags(int32_t(a) & int32_t(b));
}

// A boot flag set held as an object.
class BootFlagsBox final : public core::Object {
  public:
    explicit BootFlagsBox(BootFlags v) : value(v) {}
    BootFlags value;
};

struct BootFlagsExtension {
    // Every bit of flag is set in source.
    static constexpr bool HasFlag(BootFlags source, BootFlags flag) {
        return (int32_t(flag) & ~int32_t(source)) == 0;
    }
    // The same for boxed sets; anything else raises ArgumentException.
    static bool HasFlag(const core::Object* source, const core::Object* flag);
};

}  // namespace tovel::vanta::ui
