#pragma once
// Float maths with every angle in degrees.
//
// The trigonometry runs in double precision and narrows the result to float;
// there are no tables or approximations. Degrees become radians as
// degrees * pi / 180 (multiplied first, divided second), and back the same way.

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
};

}  // namespace tovel::vanta::m3d4::util3d
