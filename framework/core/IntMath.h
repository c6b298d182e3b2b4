#pragma once
// Integer arithmetic and conversions as the system defines them.
//
// Arithmetic wraps (the build uses -fwrapv). Division and remainder by zero
// give 0, and the most negative value divided by -1 gives itself (x86 traps on
// it even with -fwrapv). Floats become integers by truncation toward zero,
// saturating at the limits, with NaN giving 0.

#include <cmath>
#include <cstdint>
#include <limits>

namespace core {

template <class I>
constexpr I Div(I a, I b) noexcept {
    if (b == 0) return 0;
    if (b == -1) return I(0) - a;
    return a / b;
}

template <class I>
constexpr I Rem(I a, I b) noexcept {
    if (b == 0 || b == -1) return 0;
    return a % b;
}

template <class I, class F>
constexpr I SaturatingCast(F f) noexcept {
    if (std::isnan(f)) return 0;
    constexpr auto lo = std::numeric_limits<I>::min();
    constexpr auto hi = std::numeric_limits<I>::max();
    if (f <= F(lo)) return lo;
    if (f >= F(hi)) return hi;  // F(hi) rounds up to 2^n, which is already out of range
    return I(f);
}

constexpr int32_t FloatToInt(float f) noexcept { return SaturatingCast<int32_t>(f); }
constexpr int32_t DoubleToInt(double d) noexcept { return SaturatingCast<int32_t>(d); }
constexpr int64_t FloatToLong(float f) noexcept { return SaturatingCast<int64_t>(f); }
constexpr int64_t DoubleToLong(double d) noexcept { return SaturatingCast<int64_t>(d); }

// A frame counter's step, (n + 1) % 2147483647 with the 32-bit sum wrapping
// first, by selects rather than a division: the remainder differs from the
// sum only at the three ends (a negative count keeps the division's sign).
constexpr int32_t NextFrameCount(int32_t n) noexcept {
    const int32_t next = int32_t(uint32_t(n) + 1u);
    if (next == 2147483647 || next == -2147483647)
        return 0;
    return next == INT32_MIN ? -1 : next;
}

}  // namespace core
