#pragma once
// A 4 x 4 float matrix, row-major: entry (row r, column c) at index 4r + c.
// Points are column vectors; the translation sits at indexes 3, 7 and 11 and
// the fourth row never divides. Multiplying on the right means an operation
// applied later acts first on a point.
//
// This holds what the core maths needs (translation and point mapping); the
// rendering layer builds the rest of the transform toolkit on it.

#include <cstdint>

#include "framework/core/Object.h"

namespace tovel::vanta::m3d4::util3d {

class Vector3D;

class Transform : public core::Object {
  public:
    // The identity.
    Transform();
    Transform(const Transform& t);
    Transform& operator=(const Transform& t);

    void SetIdentity();
    float Get(int32_t index) const;
    void Set(int32_t index, float value);

    // M = M T, T the translation (x, y, z). An infinite argument raises
    // ArgumentException and leaves the matrix; NaN passes.
    void Translate(float x, float y, float z);
    // result = the point v mapped by the first three rows.
    void TransVector(const Vector3D& v, Vector3D& result) const;
    void TransVector(float& x, float& y, float& z) const;

    // Row-major, 16 values.
    float mtx_[16];
};

}  // namespace tovel::vanta::m3d4::util3d
