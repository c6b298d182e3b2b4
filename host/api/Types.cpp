/*
 * Converts colours to and from packed RGBA8 and builds and applies 4x4 matrices. Packing clamps
 * each channel, so values outside 0..1 do not survive a round trip. The matrix builders start from
 * the identity and set only the elements they need.
 */
#include "host/api/Types.h"

namespace host {

namespace {
uint32_t ToByte(float v) {
    // NaN maps to 0 like the rest of the host's float-to-byte conversions.
    if (!(v > 0.0f)) {
        return 0;
    }
    // Without this clamp a large channel would spill into its neighbour's byte when packed.
    if (v >= 1.0f) {
        return 255;
    }
    // Adding 0.5 before truncating rounds to nearest: 0.5 becomes 128.0 and so 128.
    return uint32_t(v * 255.0f + 0.5f);
}
}  // namespace

uint32_t PackRgba(const Color& c) {
    return ToByte(c.r) | (ToByte(c.g) << 8) | (ToByte(c.b) << 16) | (ToByte(c.a) << 24);
}

Color UnpackRgba(uint32_t rgba) {
    constexpr float k = 1.0f / 255.0f;
    return {float(rgba & 0xff) * k, float((rgba >> 8) & 0xff) * k, float((rgba >> 16) & 0xff) * k,
            float(rgba >> 24) * k};
}

// Opposite sides must differ, as each span is a divisor. z = -zNear lands on -1 and z = -zFar on
// 1.
Matrix4 Matrix4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4 r;
    r.at(0, 0) = 2.0f / (right - left);
    r.at(1, 1) = 2.0f / (top - bottom);
    r.at(2, 2) = -2.0f / (zFar - zNear);
    r.at(0, 3) = -(right + left) / (right - left);
    r.at(1, 3) = -(top + bottom) / (top - bottom);
    r.at(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4 Matrix4::Translate(float x, float y, float z) {
    Matrix4 r;
    r.at(0, 3) = x;
    r.at(1, 3) = y;
    r.at(2, 3) = z;
    return r;
}

Matrix4 Matrix4::Scale(float x, float y, float z) {
    Matrix4 r;
    r.at(0, 0) = x;
    r.at(1, 1) = y;
    r.at(2, 2) = z;
    return r;
}

// a * b applies b to a point first, then a.
Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float s = 0;
            for (int k = 0; k < 4; ++k) {
                s += at(row, k) * o.at(k, col);
            }
            r.at(row, col) = s;
        }
    }
    return r;
}

void Matrix4::TransformPoint(float x, float y, float z, float out[4]) const {
    for (int row = 0; row < 4; ++row) {
        out[row] = at(row, 0) * x + at(row, 1) * y + at(row, 2) * z + at(row, 3);
    }
}

}  // namespace host
