#pragma once
// A 4 x 4 float matrix, row-major: entry (row r, column c) at index 4r + c.
// Points are column vectors; the translation sits at indexes 3, 7 and 11 and
// the fourth row never divides. Multiplying on the right means an operation
// applied later acts first on a point.

#include <cstdint>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"

namespace tovel::vanta::m3d4::util3d {

class Vector3D;

class Transform : public core::Object {
  public:
    static const float identityMatrix_[16];

    // The identity.
    Transform();
    Transform(const Transform& t);
    Transform& operator=(const Transform& t);

    void SetIdentity();
    void Set(const Transform& transform) { *this = transform; }
    // The first matrix.Length() values; more than 16 raise
    // IndexOutOfRangeException after the first 16 are copied.
    void Set(const core::JArray<float>& matrix);
    void Get(const core::JArray<float>& matrix) const;
    float Get(int32_t index) const;
    void Set(int32_t index, float value);

    // M = M t.
    void Multiply(const Transform& t);
    // M = M T, T the translation (x, y, z). An infinite argument raises
    // ArgumentException and leaves the matrix; NaN passes.
    void Translate(float x, float y, float z);
    void Translate(const Vector3D& v);
    // M = M S, S = diagonal (x, y, z, 1); infinities refused as by Translate.
    void Scale(float x, float y, float z);
    void Scale(const Vector3D& v);
    // M = M R, R the right-handed rotation by angle degrees about (x, y, z).
    // An infinite value, or a zero axis with a non-zero angle, raises
    // ArgumentException; a zero axis with angle 0 raises ArithmeticException.
    void Rotate(float x, float y, float z, float angle);
    void Rotate(const Vector3D& v, float angle);
    // Replaces M by the view from position towards look; up is normalised in
    // place. Equal position and look, or a zero up, raise ArithmeticException.
    void LookAt(const Vector3D& position, const Vector3D& look, Vector3D& up);
    void Transpose();
    // Kept without effect: nothing needs an inverse or a quaternion turn.
    void Invert() {}
    void RotateQuat(float, float, float, float) {}
    void RotateQuat(const Vector3D&, float) {}

    // result = the point v mapped by the first three rows.
    void TransVector(const Vector3D& v, Vector3D& result) const;
    void TransVector(float& x, float& y, float& z) const;
    // The point (x, y, 0), and the point (x, 0, z).
    void TransVectorXY(float& x, float& y) const;
    void TransVectorXZ(float& x, float& z) const;

    // True when any value is positive or negative infinity.
    static bool _checkArgumentException(float x, float y, float z);
    static bool _checkArgumentException(float v);

    // Row-major, 16 values.
    float mtx_[16];
};

}  // namespace tovel::vanta::m3d4::util3d
