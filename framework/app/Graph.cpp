/*
 * Computes animation values from a frame number without keeping state between calls. The Easing
 * overloads share Bend() for the curve and Clamp() for the limits, while Lerp works in scaled
 * integers. The two Bezier functions weight three points with a parameter out of 4096 and write
 * into an array the caller can reuse.
 */
#include "framework/app/Graph.h"

#include "framework/core/FastMath.h"
#include "framework/core/IntMath.h"

namespace tovel::vanta::graph {

namespace {

using tovel::vanta::m3d4::util3d::FastMath;

constexpr float kPi = 3.1415927f;

// t + edging / (100 pi) * sin (pi t), every step in single precision.
float Bend(float frame, float length, float edging) noexcept {
    // Callers have already returned for frame < 0 and frame >= length, so length is above zero
    // here.
    const float t = frame / length;
    // The factor 180 / pi turns radians into the degrees passed to Sin. Simplifying it to t * 180
    // could change the rounding.
    const float s = FastMath::Sin(t * kPi * 180.0f / kPi);
    return t + edging / 314.15927f * s;
}

template <class T>
T Clamp(T x, T start, T end) noexcept {
    // Also handles falling ranges, where start is the upper limit.
    if (start < end) {
        if (x < start)
            x = start;
        if (x > end)
            x = end;
    } else {
        if (x > start)
            x = start;
        if (x < end)
            x = end;
    }
    return x;
}

}  // namespace

int32_t Graph::Easing(int32_t start, int32_t end, int32_t length, int32_t frame,
                      int32_t edging) noexcept {
    if (frame < 0)
        return start;
    if (frame >= length)
        return end;
    // From 0 to 100 over 10 frames with edging 100, frame 5 gives 0.5 + 0.318, so 81.
    const float x =
        Bend(float(frame), float(length), float(edging)) * float(end - start) + float(start);
    return Clamp(core::FloatToInt(x), start, end);
}

int64_t Graph::Easing(int64_t start, int64_t end, int64_t length, int64_t frame,
                      int32_t edging) noexcept {
    if (frame < 0)
        return start;
    if (frame >= length)
        return end;
    // Single precision holds about 24 bits, so large 64-bit distances come out rounded.
    const float x =
        Bend(float(frame), float(length), float(edging)) * float(end - start) + float(start);
    return Clamp(core::FloatToLong(x), start, end);
}

float Graph::Easing(float start, float end, float length, float frame, float edging) noexcept {
    if (frame < 0)
        return start;
    if (frame >= length)
        return end;
    const float x = Bend(frame, length, edging) * (end - start) + start;
    return Clamp(x, start, end);
}

int32_t Graph::Lerp(int32_t start, int32_t end, int32_t length, int32_t frame) noexcept {
    constexpr int64_t kScale = 100000000;
    // Frames past the end hold the value of frame length - 1.
    const int64_t f = frame < length ? frame : int64_t(length) - 1;
    if (f < 1)
        return start;
    const int64_t sum = int32_t(length * (length + 1)) / 2;  // the product wraps in 32 bits
    const int64_t step = core::Div((int64_t(end) - start) * kScale, sum);
    // Sums the first f steps. From 0 to 100 with length 4, sum is 10, and k is 4, 7 and 9 for
    // frames 1 to 3, giving 40, 70 and 90.
    const int64_t k = f * length - f * (f - 1) / 2;
    return int32_t((int64_t(start) * kScale + step * k) / kScale);
}

core::JArray<int32_t> Graph::Bezier(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                                    int32_t y3, int32_t t, core::JArray<int32_t> result) {
    // An array passed in must have room for two elements; both are overwritten.
    if (result.IsNull())
        result = core::JArray<int32_t>(2);
    const int64_t tt = t;
    const int64_t u = 4096 - tt;
    auto at = [&](int64_t p1, int64_t p2, int64_t p3) {
        // The weights add up to 4096 * 4096 = 16777216. Points 0, 100 and 200 at t 2048 give 50 +
        // 50 = 100.
        return int32_t((p1 * u * u + 2 * p2 * tt * u + p3 * tt * tt) / 16777216);
    };
    result[0] = at(x1, x2, x3);
    result[1] = at(y1, y2, y3);
    return result;
}

core::JArray<float> Graph::BezierF(float x1, float y1, float x2, float y2, float x3, float y3,
                                   int32_t t, core::JArray<float> result) {
    if (result.IsNull())
        result = core::JArray<float>(2);
    const float tf = float(t);
    const float u = float(4096 - t);
    constexpr float kInv = 1.0f / 16777216.0f;  // 2^-24, exact
    // Regrouping these terms could change the last bits of the result.
    result[0] = (tf * x3 * tf + (2 * x2 * tf * u + u * x1 * u)) * kInv;
    result[1] = (tf * y3 * tf + (2 * y2 * tf * u + u * y1 * u)) * kInv;
    return result;
}

}  // namespace tovel::vanta::graph
