#pragma once
// The mutable three-float vector of the small 3D toolkit. y is the height; the
// ground plane is x-z. It is a reference type: equality and hash are by
// identity, and a null vector is a null Ref.

#include <cstdint>

#include "framework/core/Object.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace tovel::vanta::m3d4::util3d {

class Vector3D : public core::Object {
  public:
    Vector3D() = default;
    Vector3D(float x, float y, float z) : x_(x), y_(y), z_(z) {}
    Vector3D(const Vector3D& v) : core::Object(), x_(v.x_), y_(v.y_), z_(v.z_) {}
    Vector3D& operator=(const Vector3D& v) {
        Set(v);
        return *this;
    }

    void Set(float x, float y, float z) {
        x_ = x;
        y_ = y;
        z_ = z;
    }
    void Set(const Vector3D& v) { Set(v.x_, v.y_, v.z_); }
    float GetX() const { return x_; }
    float GetY() const { return y_; }
    float GetZ() const { return z_; }
    void SetX(float x) { x_ = x; }
    void SetY(float y) { y_ = y; }
    void SetZ(float z) { z_ = z; }

    void Add(float x, float y, float z) {
        x_ += x;
        y_ += y;
        z_ += z;
    }
    void Add(const Vector3D& v) { Add(v.x_, v.y_, v.z_); }
    // This becomes u x v; u or v may be this vector.
    void Cross(const Vector3D& u, const Vector3D& v) {
        float x = u.y_ * v.z_ - u.z_ * v.y_;
        float y = u.z_ * v.x_ - u.x_ * v.z_;
        float z = u.x_ * v.y_ - u.y_ * v.x_;
        Set(x, y, z);
    }
    void Cross(const Vector3D& v) { Cross(*this, v); }
    float Dot(const Vector3D& v) const { return x_ * v.x_ + y_ * v.y_ + z_ * v.z_; }
    static float Dot(const Vector3D& v1, const Vector3D& v2) { return v1.Dot(v2); }
    // Unit length; the zero vector raises ArithmeticException and stays.
    void Normalize();

    friend Vector3D operator+(const Vector3D& a, const Vector3D& b) {
        return {a.x_ + b.x_, a.y_ + b.y_, a.z_ + b.z_};
    }
    friend Vector3D operator-(const Vector3D& a, const Vector3D& b) {
        return {a.x_ - b.x_, a.y_ - b.y_, a.z_ - b.z_};
    }
    friend Vector3D operator*(const Vector3D& a, float f) { return {a.x_ * f, a.y_ * f, a.z_ * f}; }
    friend Vector3D operator/(const Vector3D& a, float f) { return {a.x_ / f, a.y_ / f, a.z_ / f}; }

    // x, y, z as big-endian floats, 12 bytes.
    void Serialize(java::io::OutputStream& stream) const;
    void Deserialize(java::io::InputStream& stream);

  private:
    float x_ = 0;
    float y_ = 0;
    float z_ = 0;
};

}  // namespace tovel::vanta::m3d4::util3d
