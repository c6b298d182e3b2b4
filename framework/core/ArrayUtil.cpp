#include "framework/core/ArrayUtil.h"

#include <cmath>

#include "framework/core/IntMath.h"

namespace tovel::vanta::util {

namespace detail {

void ThrowNoCompareMethod() {
    throw core::Exception(core::Utf8("比較メソッドを指定してください。"));
}

void ThrowArrayUtilRange() {
    throw core::ArgumentOutOfRangeException();
}

std::vector<std::pair<int32_t, int32_t>>& ArrayUtilQuickStack() {
    thread_local std::vector<std::pair<int32_t, int32_t>> stack;
    return stack;
}

}  // namespace detail

float Extensions::GetDecimals(float v) {
    return v - float(core::FloatToLong(v));
}

double Extensions::GetDecimals(double v) {
    return v - double(core::DoubleToLong(v));
}

core::String Extensions::ToString(double v, int32_t figures, int32_t decimals) {
    int64_t n = core::DoubleToLong(v);
    core::StringBuilder digits;
    // The sign leads once: a sign on each part would print -3.25 as -3.-25, and
    // -0.25 as 0.-25.
    if (v < 0 && n == 0 && decimals >= 1)
        digits.Append(u'-');
    digits.Append(n);
    core::StringBuilder sb;
    for (int32_t i = digits.Length(); i < figures; ++i)
        sb.Append(u' ');
    sb.Append(digits.view());
    if (decimals < 1)
        return sb.ToString();
    int32_t p = 1;
    for (int32_t i = 0; i < decimals; ++i)
        p *= 10;
    int32_t f = core::DoubleToInt((v - double(n)) * double(p));
    if (f < 0)
        f = -f;
    core::StringBuilder frac;
    frac.Append(f);
    sb.Append(u'.');
    for (int32_t i = frac.Length(); i < decimals; ++i)
        sb.Append(u'0');
    sb.Append(frac.view());
    return sb.ToString();
}

core::String Extensions::ToString(float v, int32_t figures, int32_t decimals) {
    return ToString(double(v), figures, decimals);
}

}  // namespace tovel::vanta::util
