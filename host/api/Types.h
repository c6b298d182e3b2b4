#pragma once
// Plain value types shared by every host interface.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace host {

// A colour with float channels in 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color&) const = default;
};

// Packs a colour into RGBA8 bytes (r in the lowest byte), rounding to nearest.
uint32_t PackRgba(const Color& c);
// Unpacks RGBA8 bytes (r in the lowest byte) into a colour.
Color UnpackRgba(uint32_t rgba);

// A rectangle: origin and size, in whatever space the caller states.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

// A point in two dimensions (also texture coordinates u, v).
struct Vec2 {
    float x = 0, y = 0;
    bool operator==(const Vec2&) const = default;
};

// A rectangle of whole pixels.
struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const RectInt&) const = default;
};

// A point or direction in three dimensions.
struct Vec3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
};

// A 4x4 float matrix, column-major (m[column * 4 + row]), acting on column vectors.
struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4 Identity() { return {}; }  // the identity
    // Orthographic projection of the box onto clip space [-1, 1] in every axis.
    static Matrix4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4 Translate(float x, float y, float z);  // a translation
    static Matrix4 Scale(float x, float y, float z);      // an axis scale

    float& at(int row, int col) { return m[col * 4 + row]; }       // element access
    float at(int row, int col) const { return m[col * 4 + row]; }  // element access
    Matrix4 operator*(const Matrix4& o) const;                     // this, then applied after o
    // Transforms a point (w = 1) and returns x, y, z and w of the result.
    void TransformPoint(float x, float y, float z, float out[4]) const;
};

// An RGBA8 picture in memory, rows bottom-up like textures (r in the lowest byte).
struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // width * height, row 0 at the bottom

    uint32_t& at(int x, int y) {
        return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
    uint32_t at(int x, int y) const {
        return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
};

}  // namespace host
