/*
 * Compares rectangles by their edges and turns an image placement into a fixed-point 2x3 matrix or
 * an integer point. The Set methods only store parameters; GetTransform does the arithmetic on
 * request, and GetPoint reads its translation. The returned pointers lead to reused storage, so a
 * caller must take the values before the next call.
 */
#include "framework/render/Rectangle.h"
#include "framework/render/ImageTransform.h"

#include <cmath>
#include <limits>

#include "framework/core/FastMath.h"
#include "framework/core/IntMath.h"

namespace tovel::vanta::graphics {

using tovel::vanta::m3d4::util3d::FastMath;

bool Rectangle::Equals(const core::Object* obj) const {
    const auto* o = dynamic_cast<const Rectangle*>(obj);
    return o ? SameEdges(*o) : obj == this;
}

bool RectangleF::Equals(const core::Object* obj) const {
    const auto* o = dynamic_cast<const RectangleF*>(obj);
    if (!o)
        return obj == this;
    // Plain float comparison: 0 equals -0, but a NaN edge makes a rectangle unequal even to
    // itself.
    return left == o->left && top == o->top && right == o->right && bottom == o->bottom;
}

namespace {

// Angle of the cached sine and cosine, shared by all transforms. NaN compares unequal to
// everything, so the first GetTransform after start or ResetCache computes both.
float cacheRotate = std::numeric_limits<float>::quiet_NaN();
float cacheSin = 0, cacheCos = 0;

// Truncates toward zero with the system's saturating float conversion.
int32_t Fixed(float v) {
    return core::FloatToInt(v);
}

}  // namespace

void ImageTransform::ResetCache() {
    cacheRotate = std::numeric_limits<float>::quiet_NaN();
    cacheSin = cacheCos = 0;
}

void ImageTransform::Init() {
    Set(0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1);
}

void ImageTransform::Copy(const ImageTransform& f) {
    Set(f.x, f.y, f.scaleX, f.scaleY, f.rotate, f.localX, f.localY, f.imageTransX_, f.imageTransY_,
        f.imageScaleX_, f.imageScaleY_);
}

void ImageTransform::Set(int32_t px, int32_t py, float sx, float sy, float r, int32_t lx,
                         int32_t ly) {
    Set(px, py, sx, sy, r, lx, ly, 0, 0, 1, 1);
}

void ImageTransform::Set(int32_t px, int32_t py, float sx, float sy, float r, int32_t lx,
                         int32_t ly, int32_t itx, int32_t ity, float isx, float isy) {
    x = px;
    y = py;
    scaleX = sx;
    scaleY = sy;
    rotate = r;
    localX = lx;
    localY = ly;
    imageTransX_ = itx;
    imageTransY_ = ity;
    imageScaleX_ = isx;
    imageScaleY_ = isy;
}

// With translate true only t[2] and t[5] are refreshed; the other four entries keep whatever an
// earlier full call left there.
const int32_t* ImageTransform::GetTransform(bool translate) {
    if (rotate != cacheRotate) {
        cacheRotate = rotate;
        cacheSin = FastMath::Sin(rotate);
        cacheCos = FastMath::Cos(rotate);
    }
    const float c = cacheCos, s = cacheSin;
    int32_t* t = transform_;
    if (!translate) {
        // 4096 stands for 1.0, so a combined scale of 2 without rotation is stored as 8192.
        t[0] = Fixed(c * scaleX * imageScaleX_ * 4096);
        t[1] = Fixed(s * scaleY * imageScaleY_ * -4096);
        t[3] = Fixed(s * scaleX * imageScaleX_ * 4096);
        t[4] = Fixed(c * scaleY * imageScaleY_ * 4096);
    }
    // The offsets are scaled by scaleX and scaleY but not by the image scale, then rotated, then
    // moved by x and y. Unrotated, x 10, scaleX 2 and localX 3 give 16, stored as 65536.
    t[2] = Fixed((c * scaleX * float(imageTransX_) - s * scaleY * float(imageTransY_) +
                  c * scaleX * float(localX) - s * scaleY * float(localY) + float(x)) *
                 4096);
    t[5] = Fixed((s * scaleX * float(imageTransX_) + c * scaleY * float(imageTransY_) +
                  s * scaleX * float(localX) + c * scaleY * float(localY) + float(y)) *
                 4096);
    return t;
}

namespace {
int32_t pointResult[2];
}

const int32_t* ImageTransform::GetPoint() {
    const int32_t* t = GetTransform(true);
    // Integer division drops the fraction toward zero: 6144 gives 1 and -6144 gives -1.
    pointResult[0] = t[2] / 4096;
    pointResult[1] = t[5] / 4096;
    return pointResult;
}

const int32_t* ImageTransform::GetPoint(int32_t x, int32_t y, float scaleX, float scaleY,
                                        float rotate, int32_t localX, int32_t localY) {
    // One scratch object serves every call; Set overwrites all its parameters, so nothing carries
    // over.
    static ImageTransform scratch;
    scratch.Set(x, y, scaleX, scaleY, rotate, localX, localY);
    return scratch.GetPoint();
}

}  // namespace tovel::vanta::graphics
