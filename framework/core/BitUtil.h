#pragma once
// Flag tests and changes on bit masks, and joining two halves into a wider
// integer and splitting it again.
//
// Split returns its two halves by value rather than in a shared scratch
// array, so it is safe from any thread; the halves are the same.

#include <array>
#include <cstdint>

#include "framework/core/JArray.h"

namespace tovel::vanta::util {

class BitUtil {
  public:
    BitUtil() = default;

    // True when v and bit share a set bit.
    static constexpr bool Check(int32_t v, int32_t bit) noexcept { return (v & bit) != 0; }
    static constexpr bool Check(int64_t v, int64_t bit) noexcept { return (v & bit) != 0; }

    // v with the bits of `bit` set.
    static constexpr int32_t On(int32_t v, int32_t bit) noexcept { return v | bit; }
    static constexpr int64_t On(int64_t v, int64_t bit) noexcept { return v | bit; }
    static constexpr int16_t On(int16_t v, int16_t bit) noexcept { return int16_t(v | bit); }
    // As a value 0..255.
    static constexpr int32_t On(uint8_t v, uint8_t bit) noexcept { return uint8_t(v | bit); }
    // As a signed 8-bit value -128..127.
    static constexpr int32_t On(int8_t v, int8_t bit) noexcept { return int8_t(v | bit); }

    // v with the bits of `bit` cleared.
    static constexpr int32_t Off(int32_t v, int32_t bit) noexcept { return v & ~bit; }
    static constexpr int64_t Off(int64_t v, int64_t bit) noexcept { return v & ~bit; }
    static constexpr int16_t Off(int16_t v, int16_t bit) noexcept { return int16_t(v & ~bit); }
    static constexpr uint8_t Off(uint8_t v, uint8_t bit) noexcept { return uint8_t(v & ~bit); }
    static constexpr int8_t Off(int8_t v, int8_t bit) noexcept { return int8_t(v & ~bit); }

    // The 16-bit pattern high then low, read as a signed 16-bit value.
    static constexpr int16_t Join(uint8_t high, uint8_t low) noexcept {
        return int16_t(uint16_t(high << 8 | low));
    }
    static constexpr int16_t Join(int8_t high, int8_t low) noexcept {
        return Join(uint8_t(high), uint8_t(low));
    }
    // high shifted left by 16, or'ed with low taken unsigned.
    static constexpr int32_t Join(int16_t high, int16_t low) noexcept {
        return int32_t(uint32_t(uint16_t(high)) << 16 | uint16_t(low));
    }
    // high shifted left by 32, or'ed with low taken unsigned.
    static constexpr int64_t Join(int32_t high, int32_t low) noexcept {
        return int64_t(uint64_t(uint32_t(high)) << 32 | uint32_t(low));
    }

    // {value shifted right by half the width (sign kept), the low half}: the
    // inverse of Join at every width.
    static constexpr std::array<int8_t, 2> Split(int16_t value) noexcept {
        return {int8_t(value >> 8), int8_t(value)};
    }
    static constexpr std::array<int16_t, 2> Split(int32_t value) noexcept {
        return {int16_t(value >> 16), int16_t(value)};
    }
    static constexpr std::array<int32_t, 2> Split(int64_t value) noexcept {
        return {int32_t(value >> 32), int32_t(value)};
    }

    // Always 0; the values are not looked at.
    static constexpr int32_t EncodeInt(const core::JArray<int32_t>&) noexcept { return 0; }
};

}  // namespace tovel::vanta::util
