#pragma once
// Support for the plain value structs (points, rectangles, colours, fixed-point
// numbers): a box that lets a value stand where an Object is expected, and the
// hash helpers their GetHashCode members share.

#include <bit>
#include <cmath>
#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace core {

// A value of type T held as an Object, for the places where the original
// compares a value with "any object" (Equals(object), operator== against an
// object). T needs Equals(const T&), GetHashCode() and ToString().
template <class T>
class ValueBox final : public Object {
  public:
    explicit ValueBox(const T& v) : value(v) {}

    bool Equals(const Object* obj) const override {
        auto* other = dynamic_cast<const ValueBox*>(obj);
        return other != nullptr && value.Equals(other->value);
    }
    int32_t GetHashCode() const override { return value.GetHashCode(); }
    String ToString() const override { return value.ToString(); }

    T value;
};

// The boxed T inside obj, or null when obj is not a box of exactly T.
template <class T>
const T* Unbox(const Object* obj) noexcept {
    auto* box = dynamic_cast<const ValueBox<T>*>(obj);
    return box ? &box->value : nullptr;
}

constexpr int32_t HashCombine(int32_t h, int32_t v) noexcept {
    return int32_t(uint32_t(h) * 31u + uint32_t(v));
}

// Agrees with float equality as Equals uses it: 0 and -0 hash alike, and every
// NaN hashes alike.
inline int32_t FloatHash(float f) noexcept {
    if (f == 0.0f)
        return 0;
    if (std::isnan(f))
        return 0x7fc00000;
    return std::bit_cast<int32_t>(f);
}

// Field equality of Equals for floats: NaN equals NaN (so Equals stays an
// equivalence), and 0 equals -0.
inline bool FloatFieldEquals(float a, float b) noexcept {
    return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace core
