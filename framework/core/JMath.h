#pragma once
// Java's mathematical operations with the comparison rules the system keeps:
// Max and Min of floats answer the second argument whenever either is NaN,
// and Abs of the most negative integer is that same value.

#include <cmath>
#include <cstdint>

namespace java::lang {

class JMath {
  public:
    static constexpr double E = 2.718281828459045;
    static constexpr double PI = 3.141592653589793;

    // -0.0 stays -0.0.
    static constexpr double Abs(double a) noexcept { return a < 0 ? -a : a; }
    static constexpr float Abs(float a) noexcept { return a < 0 ? -a : a; }
    static constexpr int32_t Abs(int32_t a) noexcept {
        return a < 0 ? int32_t(0u - uint32_t(a)) : a;
    }
    static constexpr int64_t Abs(int64_t a) noexcept {
        return a < 0 ? int64_t(0ull - uint64_t(a)) : a;
    }

    static constexpr double Max(double a, double b) noexcept { return a >= b ? a : b; }
    static constexpr float Max(float a, float b) noexcept { return a >= b ? a : b; }
    static constexpr double Min(double a, double b) noexcept { return a <= b ? a : b; }
    static constexpr float Min(float a, float b) noexcept { return a <= b ? a : b; }
    static constexpr int32_t Max(int32_t a, int32_t b) noexcept { return a < b ? b : a; }
    static constexpr int64_t Max(int64_t a, int64_t b) noexcept { return a < b ? b : a; }
    static constexpr int32_t Min(int32_t a, int32_t b) noexcept { return a > b ? b : a; }
    static constexpr int64_t Min(int64_t a, int64_t b) noexcept { return a > b ? b : a; }

    static double Ceil(double a) noexcept { return std::ceil(a); }
    static double Floor(double a) noexcept { return std::floor(a); }
    static double Sin(double a) noexcept { return std::sin(a); }
    static double Cos(double a) noexcept { return std::cos(a); }
    static double Tan(double a) noexcept { return std::tan(a); }
    // NaN for negative input.
    static double Sqrt(double a) noexcept { return std::sqrt(a); }

    // Multiplied first, then divided: the other order differs in the last bit.
    static constexpr double ToDegrees(double angrad) noexcept { return angrad * 180.0 / PI; }
    static constexpr double ToRadians(double angdeg) noexcept { return angdeg * PI / 180.0; }
};

}  // namespace java::lang
