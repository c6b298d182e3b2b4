#pragma once
// Settings of the resource layer that a build may replace. The values in
// ResourceSettings.cpp are the built-in ones.

#include <array>
#include <cstdint>

namespace tovel::vanta::util {

struct ResourceSettings {
    // The key shared with partner applications for packed inter-app data:
    // eleven integers whose bytes, least significant first, give the 44-byte
    // XOR key. Both sides must use the same value.
    static std::array<int32_t, 11> PackingKey;

    // Back to the built-in values.
    static void ResetForTest();
};

}  // namespace tovel::vanta::util
