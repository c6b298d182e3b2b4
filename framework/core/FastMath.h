#pragma once
// Float maths with every angle in degrees.
//
// The trigonometry runs in double precision and narrows the result to float;
// there are no tables or approximations. Degrees become radians as
// degrees * pi / 180 (multiplied first, divided second), and back the same way.

#include <cstdint>

namespace tovel::vanta::m3d4::util3d {

class FastMath {
  public:
    FastMath() = default;

    // The single-precision square root (NaN for a negative x).
    static float Sqrt(float x) noexcept;
    // The angle of the point (x = a, y = b) in degrees, plus 180 when b < 0
    // (a negative zero b is not below 0).
    static float Atan2(float a, float b) noexcept;
    // Arc cosine in degrees; NaN outside -1 to 1.
    static float Acos(float a) noexcept;
    // Arc sine in degrees. Outside -1 to 1 raises ArithmeticException
    // ("asin OutOfRange:<a> / [-1, 1]"), NaN ArgumentException.
    static float Asin(float a);
    // Tangent of a degrees; 0 for an infinite or NaN a.
    static float Tan(float a) noexcept;
    static float Sin(float a) noexcept;
    static float Cos(float a) noexcept;
    // Arc tangent in degrees.
    static float Atan(float a) noexcept;

    // -a below 0, else a: -0 and NaN come back unchanged.
    static float Abs(float a) noexcept { return a < 0 ? -a : a; }
    static float Add(float x, float y) noexcept { return x + y; }
    static float Sub(float x, float y) noexcept { return x - y; }
    static float Mul(float x, float y) noexcept { return x * y; }
    static float Div(float x, float y) noexcept { return x / y; }

    // v as 20.12 fixed point, truncated toward zero. A product beyond the int
    // range (or an infinite v) raises ArgumentException; exactly 2^31 gives
    // INT32_MAX and NaN gives 0.
    static int32_t FloatToInnerInt(float v);
    static float InnerIntToFloat(int32_t v) noexcept { return float(v) * (1.0f / 4096.0f); }
};

}  // namespace tovel::vanta::m3d4::util3d
