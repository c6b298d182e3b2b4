/*
 * Holds a 4x4 matrix in mtx_, stored row by row, that maps column vectors, with the translation in
 * elements 3, 7 and 11. Multiply, Translate, Scale and Rotate all multiply on the right through
 * Product, so the step added last acts first on a point. LookAt instead replaces the whole matrix.
 * The TransVector family then applies the top three rows to coordinates; the bottom row takes no
 * part there and nothing is divided by w.
 */
#include "framework/core/Transform.h"

#include <cmath>
#include <cstring>

#include "framework/core/Exception.h"
#include "framework/core/FastMath.h"
#include "framework/core/JArray.h"
#include "framework/core/Vector3D.h"

namespace tovel::vanta::m3d4::util3d {

const float Transform::identityMatrix_[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

namespace {

// r = m t, summed from 0 in k order, so that infinities and NaN in the matrix
// spread exactly as a general multiplication spreads them. r may be m.
void Product(const float* m, const float* t, float* out) {
    // The result is built in a local because out is mtx_ in every call here, and t is too when a
    // transform is multiplied by itself.
    float r[16];
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += m[4 * i + k] * t[4 * k + j];
            r[4 * i + j] = sum;
        }
    }
    std::memcpy(out, r, sizeof r);
}

}  // namespace

Transform::Transform() {
    SetIdentity();
}

Transform::Transform(const Transform& t) : core::Object() {
    std::memcpy(mtx_, t.mtx_, sizeof mtx_);
}

Transform& Transform::operator=(const Transform& t) {
    std::memcpy(mtx_, t.mtx_, sizeof mtx_);
    return *this;
}

void Transform::SetIdentity() {
    std::memcpy(mtx_, identityMatrix_, sizeof mtx_);
}

// Fewer than 16 values leave the remaining elements as they were; more raise at index 16, after
// the first 16 have been stored.
void Transform::Set(const core::JArray<float>& matrix) {
    int32_t n = matrix.Length();
    for (int32_t i = 0; i < n; ++i)
        Set(i, matrix[i]);
}

void Transform::Get(const core::JArray<float>& matrix) const {
    int32_t n = matrix.Length();
    for (int32_t i = 0; i < n; ++i)
        matrix[i] = Get(i);
}

float Transform::Get(int32_t index) const {
    // The unsigned cast lets one test catch negatives too: -1 becomes 4294967295.
    if (uint32_t(index) >= 16u)
        core::ThrowIndexOutOfRange();
    return mtx_[index];
}

void Transform::Set(int32_t index, float value) {
    if (uint32_t(index) >= 16u)
        core::ThrowIndexOutOfRange();
    mtx_[index] = value;
}

void Transform::Multiply(const Transform& t) {
    Product(mtx_, t.mtx_, mtx_);
}

void Transform::Translate(float x, float y, float z) {
    // Tested before mtx_ is touched, so a refused call leaves the matrix unchanged.
    if (_checkArgumentException(x, y, z))
        throw core::ArgumentException();
    float t[16];
    std::memcpy(t, identityMatrix_, sizeof t);
    t[3] = x;
    t[7] = y;
    t[11] = z;
    Product(mtx_, t, mtx_);
}

void Transform::Translate(const Vector3D& v) {
    Translate(v.GetX(), v.GetY(), v.GetZ());
}

// Scales the first three columns and leaves the translation alone: after Translate(5, 0, 0),
// Scale(2, 2, 2) sends (1, 0, 0) to (7, 0, 0).
void Transform::Scale(float x, float y, float z) {
    if (_checkArgumentException(x, y, z))
        throw core::ArgumentException();
    float s[16];
    std::memcpy(s, identityMatrix_, sizeof s);
    s[0] = x;
    s[5] = y;
    s[10] = z;
    Product(mtx_, s, mtx_);
}

void Transform::Scale(const Vector3D& v) {
    Scale(v.GetX(), v.GetY(), v.GetZ());
}

void Transform::Rotate(float x, float y, float z, float angle) {
    if (_checkArgumentException(x, y, z) || _checkArgumentException(angle))
        throw core::ArgumentException();
    // A zero axis gives no direction to turn about.
    if (x == 0 && y == 0 && z == 0 && angle != 0)
        throw core::ArgumentException();
    Vector3D axis(x, y, z);
    axis.Normalize();
    x = axis.GetX();
    y = axis.GetY();
    z = axis.GetZ();
    float s = FastMath::Sin(angle);
    float c = FastMath::Cos(angle);
    float t = 1 - c;
    // The axis-angle matrix, which holds only for a unit axis. With axis (0, 0, 1), s = 1 and c =
    // 0 it sends (1, 0, 0) to (0, 1, 0).
    const float r[16] = {
        c + x * x * t,
        x * y * t - s * z,
        s * y + x * z * t,
        0,  //
        s * z + x * y * t,
        c + y * y * t,
        y * z * t - s * x,
        0,  //
        x * z * t - s * y,
        s * x + y * z * t,
        c + z * z * t,
        0,  //
        0,
        0,
        0,
        1,
    };
    Product(mtx_, r, mtx_);
}

void Transform::Rotate(const Vector3D& v, float angle) {
    Rotate(v.GetX(), v.GetY(), v.GetZ(), angle);
}

// Discards the previous matrix and normalizes the caller's up in place.
void Transform::LookAt(const Vector3D& position, const Vector3D& look, Vector3D& up) {
    Vector3D f = look - position;
    f.Normalize();
    up.Normalize();
    Vector3D s;
    s.Cross(f, up);
    Vector3D u;
    u.Cross(s, f);
    const float m[16] = {
        s.GetX(),  s.GetY(),  s.GetZ(),  0,  //
        -u.GetX(), -u.GetY(), -u.GetZ(), 0,  //
        f.GetX(),  f.GetY(),  f.GetZ(),  0,  //
        0,         0,         0,         1,
    };
    std::memcpy(mtx_, m, sizeof mtx_);
    // Multiplied on the right, so position is subtracted before the axes are applied. From (0, 0,
    // -5) looking at the origin, the origin lands at z = 5.
    Translate(-position.GetX(), -position.GetY(), -position.GetZ());
}

void Transform::Transpose() {
    for (int r = 0; r < 4; ++r) {
        // Starts past the diagonal so that each pair is swapped once; a full sweep would swap
        // everything back.
        for (int c = r + 1; c < 4; ++c) {
            float v = mtx_[4 * r + c];
            mtx_[4 * r + c] = mtx_[4 * c + r];
            mtx_[4 * c + r] = v;
        }
    }
}

void Transform::TransVector(float& x, float& y, float& z) const {
    const float* m = mtx_;
    // All sums are taken before x, y and z are overwritten, since each row needs the old values.
    float nx = m[0] * x + m[1] * y + m[2] * z + m[3];
    float ny = m[4] * x + m[5] * y + m[6] * z + m[7];
    float nz = m[8] * x + m[9] * y + m[10] * z + m[11];
    x = nx;
    y = ny;
    z = nz;
}

void Transform::TransVector(const Vector3D& v, Vector3D& result) const {
    // Working on copies lets v and result be the same vector.
    float x = v.GetX(), y = v.GetY(), z = v.GetZ();
    TransVector(x, y, z);
    result.Set(x, y, z);
}

// Treats z as 0 and drops the resulting z.
void Transform::TransVectorXY(float& x, float& y) const {
    const float* m = mtx_;
    float nx = m[0] * x + m[1] * y + m[3];
    float ny = m[4] * x + m[5] * y + m[7];
    x = nx;
    y = ny;
}

void Transform::TransVectorXZ(float& x, float& z) const {
    const float* m = mtx_;
    float nx = m[0] * x + m[2] * z + m[3];
    float nz = m[8] * x + m[10] * z + m[11];
    x = nx;
    z = nz;
}

bool Transform::_checkArgumentException(float x, float y, float z) {
    return _checkArgumentException(x) || _checkArgumentException(y) || _checkArgumentException(z);
}

// Only infinities count; NaN passes and spreads into the matrix.
bool Transform::_checkArgumentException(float v) {
    return std::isinf(v);
}

}  // namespace tovel::vanta::m3d4::util3d
