#pragma once
// Interpolation curves for frame-counted animations.
//
// A value moves from start to end over length frames: with an adjustable
// bulge (Easing), with linearly shrinking steps (Lerp), or along a quadratic
// Bezier curve with t in 0 .. 4096. The single-precision steps are part of
// the results: animations all over the game are tuned to them.

#include <cstdint>

#include "framework/core/JArray.h"

namespace tovel::vanta::graph {

class Graph {
  public:
    Graph() = default;

    // frame < 0 gives start, frame >= length end; in between the line bent by
    // edging / (100 pi) of the distance at mid-way (positive: ahead of the
    // line), clamped to the ends.
    static int32_t Easing(int32_t start, int32_t end, int32_t length, int32_t frame,
                          int32_t edging) noexcept;
    static int64_t Easing(int64_t start, int64_t end, int64_t length, int64_t frame,
                          int32_t edging) noexcept;
    static float Easing(float start, float end, float length, float frame, float edging) noexcept;

    // The first frame moves length steps, the next length - 1, ...; the end
    // value itself is never reached.
    static int32_t Lerp(int32_t start, int32_t end, int32_t length, int32_t frame) noexcept;

    // The point at t of the curve from (x1, y1) pulled by (x2, y2) to (x3, y3),
    // stored in result (a new array of 2 when null) and returned.
    static core::JArray<int32_t> Bezier(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                                        int32_t y3, int32_t t, core::JArray<int32_t> result);
    static core::JArray<float> BezierF(float x1, float y1, float x2, float y2, float x3, float y3,
                                       int32_t t, core::JArray<float> result);
};

}  // namespace tovel::vanta::graph
