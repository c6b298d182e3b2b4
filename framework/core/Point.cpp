/*
 * Implements the length operations shared by the integer and float points, and the conversion from
 * a 3D vector. Everything rests on Length, and a point without a positive length is left as it is,
 * so no division by zero occurs.
 */
#include "framework/core/Point.h"

#include "framework/core/FastMath.h"
#include "framework/core/Vector3D.h"

namespace tovel::vanta::type {

using m3d4::util3d::FastMath;

template <class T, class Self>
float BasicPoint<T, Self>::Length() const {
    return FastMath::Sqrt(Length2());
}

template <class T, class Self>
PointF BasicPoint<T, Self>::Normalize() const {
    PointF p = static_cast<const Self&>(*this);
    float l = Length();
    if (l > 0)
        return {p.X / l, p.Y / l, p.H};
    return p;
}

// The template bodies are visible only here, so another point type needs its own instantiation
// lines to link.
template float BasicPoint<int32_t, Point>::Length() const;
template float BasicPoint<float, PointF>::Length() const;
template PointF BasicPoint<int32_t, Point>::Normalize() const;
template PointF BasicPoint<float, PointF>::Normalize() const;

PointF::PointF(const m3d4::util3d::Vector3D* vec)
    : PointF(vec ? PointF(vec->GetX(), vec->GetZ(), vec->GetY()) : Null) {}

void PointF::SetLength(float length) {
    float l = Length();
    if (l > 0) {
        X = X / l * length;
        Y = Y / l * length;
    }
}

}  // namespace tovel::vanta::type
