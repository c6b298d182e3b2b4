#pragma once
// The result of a segment hit test: a crossing point with the parameter of
// the hit along the moving segment, or no hit. A default-initialised Hit is
// no hit; so is one whose DeltaTime is NaN.

#include <cmath>
#include <limits>

#include "framework/core/Point.h"

namespace tovel::vanta::math {

struct Hit {
    // (NaN, NaN, NaN) when there is none.
    type::PointF CrossPoint;
    // 1 where a routine only reports that there is a hit; NaN for no hit.
    float DeltaTime = 0;

    constexpr Hit() = default;
    constexpr Hit(bool isHit)
        : CrossPoint(NaN(), NaN(), NaN()), DeltaTime(isHit ? 1.0f : NaN()), assign_(true) {}
    constexpr Hit(const type::PointF& cross, float deltaTime)
        : CrossPoint(cross), DeltaTime(deltaTime), assign_(true) {}
    constexpr Hit(float x, float y, float h, float deltaTime)
        : CrossPoint(x, y, h), DeltaTime(deltaTime), assign_(true) {}

    bool IsHit() const { return assign_ && !std::isnan(DeltaTime); }
    explicit operator bool() const { return IsHit(); }
    bool operator!() const { return !IsHit(); }

  private:
    static constexpr float NaN() { return std::numeric_limits<float>::quiet_NaN(); }

    bool assign_ = false;
};

}  // namespace tovel::vanta::math
