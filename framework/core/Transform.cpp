#include "framework/core/Transform.h"

#include <cmath>
#include <cstring>

#include "framework/core/Exception.h"
#include "framework/core/JArray.h"
#include "framework/core/Vector3D.h"

namespace tovel::vanta::m3d4::util3d {

namespace {
constexpr float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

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
    std::memcpy(mtx_, kIdentity, sizeof mtx_);
}

float Transform::Get(int32_t index) const {
    if (uint32_t(index) >= 16u)
        core::ThrowIndexOutOfRange();
    return mtx_[index];
}

void Transform::Set(int32_t index, float value) {
    if (uint32_t(index) >= 16u)
        core::ThrowIndexOutOfRange();
    mtx_[index] = value;
}

void Transform::Translate(float x, float y, float z) {
    if (std::isinf(x) || std::isinf(y) || std::isinf(z))
        throw core::ArgumentException();
    float t[16];
    std::memcpy(t, kIdentity, sizeof t);
    t[3] = x;
    t[7] = y;
    t[11] = z;
    // The full product, summed from 0 in k order, so that infinities and NaN in
    // the matrix spread exactly as a general multiplication spreads them.
    float r[16];
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += mtx_[4 * i + k] * t[4 * k + j];
            r[4 * i + j] = sum;
        }
    }
    std::memcpy(mtx_, r, sizeof mtx_);
}

void Transform::TransVector(float& x, float& y, float& z) const {
    const float* m = mtx_;
    float nx = m[0] * x + m[1] * y + m[2] * z + m[3];
    float ny = m[4] * x + m[5] * y + m[6] * z + m[7];
    float nz = m[8] * x + m[9] * y + m[10] * z + m[11];
    x = nx;
    y = ny;
    z = nz;
}

void Transform::TransVector(const Vector3D& v, Vector3D& result) const {
    float x = v.GetX(), y = v.GetY(), z = v.GetZ();
    TransVector(x, y, z);
    result.Set(x, y, z);
}

}  // namespace tovel::vanta::m3d4::util3d
