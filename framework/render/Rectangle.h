/*
 * Holds integer and float rectangles as four independent edges, from which sizes and the host's
 * position-and-size form are worked out on demand. Copying goes edge by edge and leaves the Object
 * base out: the copy constructor starts a fresh base, and assignment passes through Set without
 * touching it.
 */
#pragma once
// Rectangles given by their edges. Nothing orders the edges: right < left is a
// negative width.

#include <cstdint>

#include "framework/core/Object.h"
#include "host/api/Types.h"

namespace tovel::vanta::graphics {

class Rectangle : public core::Object {
  public:
    Rectangle() = default;
    Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) : bottom(b), left(l), right(r), top(t) {}
    Rectangle(const Rectangle& rc)
        : core::Object(), bottom(rc.bottom), left(rc.left), right(rc.right), top(rc.top) {}
    Rectangle& operator=(const Rectangle& rc) {
        Set(rc);
        return *this;
    }

    void Set(int32_t l, int32_t t, int32_t r, int32_t b) {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    void Set(const Rectangle& rc) { Set(rc.left, rc.top, rc.right, rc.bottom); }
    // Computed in int32_t, so the two edges must lie close enough for their difference to fit.
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    // Subtracts before converting, so a small size stays exact at large coordinates: edges
    // 16777217 and 16777219 give width 2.
    host::Rect ToRect() const {
        return {float(left), float(top), float(right - left), float(bottom - top)};
    }
    bool SameEdges(const Rectangle& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }

    // Same class (or derived) with equal edges; identity otherwise. The hash is
    // the identity hash, as the class has always had it.
    bool Equals(const core::Object* obj) const override;

    int32_t bottom = 0, left = 0, right = 0, top = 0;
};

class RectangleF : public core::Object {
  public:
    RectangleF() = default;
    RectangleF(float l, float t, float r, float b) : bottom(b), left(l), right(r), top(t) {}
    RectangleF(const RectangleF& rc)
        : core::Object(), bottom(rc.bottom), left(rc.left), right(rc.right), top(rc.top) {}
    // Edges are converted one by one, and float holds integers exactly only up to 16777216. Edges
    // 16777217 and 16777219 become 16777216 and 16777220, so the width grows from 2 to 4.
    explicit RectangleF(const Rectangle& rc) { Set(rc); }
    RectangleF& operator=(const RectangleF& rc) {
        Set(rc);
        return *this;
    }

    void Set(float l, float t, float r, float b) {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    void Set(const RectangleF& rc) { Set(rc.left, rc.top, rc.right, rc.bottom); }
    void Set(const Rectangle& rc) {
        Set(float(rc.left), float(rc.top), float(rc.right), float(rc.bottom));
    }
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    host::Rect ToRect() const { return {left, top, right - left, bottom - top}; }

    bool Equals(const core::Object* obj) const override;

    // The initialiser lists follow this declaration order, while constructors and Set take left,
    // top, right, bottom.
    float bottom = 0, left = 0, right = 0, top = 0;
};

}  // namespace tovel::vanta::graphics
