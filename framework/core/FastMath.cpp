#include "framework/core/FastMath.h"

#include <cmath>
#include <cstdio>

#include "framework/core/Exception.h"

namespace tovel::vanta::m3d4::util3d {

namespace {

constexpr double kPi = 3.141592653589793;

double ToRadians(float degrees) {
    return double(degrees) * kPi / 180.0;
}
float ToDegrees(double radians) {
    return float(radians * 180.0 / kPi);
}

// The system's float text: general format, up to 7 significant digits, no
// trailing zeros, scientific below 1E-04 and from 1E+07 ("1E+07", "1.5E-05").
core::String FloatText(float f) {
    if (std::isnan(f))
        return core::String(u"NaN");
    if (std::isinf(f))
        return f > 0 ? core::String(u"Infinity") : core::String(u"-Infinity");
    char text[32];
    std::snprintf(text, sizeof text, "%.7G", double(f));
    return core::String::FromLatin1(text);
}

}  // namespace

float FastMath::Sqrt(float x) noexcept {
    return std::sqrt(x);
}

float FastMath::Atan2(float a, float b) noexcept {
    float angle = ToDegrees(std::atan2(double(b), double(a)));
    return b < 0 ? angle + 180.0f : angle;
}

float FastMath::Acos(float a) noexcept {
    return ToDegrees(std::acos(double(a)));
}

float FastMath::Asin(float a) {
    if (std::isnan(a))
        throw core::ArgumentException();
    if (a < -1.0f || a > 1.0f)
        throw core::ArithmeticException(u"asin OutOfRange:" + FloatText(a) + u" / [-1, 1]");
    return ToDegrees(std::asin(double(a)));
}

float FastMath::Tan(float a) noexcept {
    if (!std::isfinite(a))
        return 0.0f;
    return float(std::tan(ToRadians(a)));
}

float FastMath::Sin(float a) noexcept {
    return float(std::sin(ToRadians(a)));
}

float FastMath::Cos(float a) noexcept {
    return float(std::cos(ToRadians(a)));
}

float FastMath::Atan(float a) noexcept {
    return ToDegrees(std::atan(double(a)));
}

int32_t FastMath::FloatToInnerInt(float v) {
    // Scaling by a power of two is exact, so the float product is the value.
    float p = v * 4096.0f;
    if (std::isnan(p))
        return 0;
    if (p > 2147483648.0f || p < -2147483648.0f)
        throw core::ArgumentException();
    if (p == 2147483648.0f)
        return INT32_MAX;
    return int32_t(p);
}

}  // namespace tovel::vanta::m3d4::util3d
