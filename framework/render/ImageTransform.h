#pragma once
// How an image is placed (position, scale, rotation in degrees, local and image
// offsets, image scale), as a 20.12 fixed-point 2 x 3 transform.

#include <cstdint>

#include "framework/core/Object.h"

namespace tovel::vanta::graphics {

class ImageTransform : public core::Object {
  public:
    ImageTransform() = default;
    void Init();
    void Copy(const ImageTransform& from);
    void Set(int32_t x, int32_t y, float scaleX, float scaleY, float rotate, int32_t localX = 0,
             int32_t localY = 0);
    void Set(int32_t x, int32_t y, float scaleX, float scaleY, float rotate, int32_t localX,
             int32_t localY, int32_t imageTransX, int32_t imageTransY, float imageScaleX,
             float imageScaleY);
    void SetPosition(int32_t px, int32_t py) {
        x = px;
        y = py;
    }
    void SetScale(float scale) { scaleX = scaleY = scale; }
    void SetScale(float sx, float sy) {
        scaleX = sx;
        scaleY = sy;
    }
    void SetRotate(float angle) { rotate = angle; }
    void SetLocalOffset(int32_t lx, int32_t ly) {
        localX = lx;
        localY = ly;
    }

    // (t0, t1, t2, t3, t4, t5): a point (u, v) maps to ((t0 u + t1 v + t2) / 4096,
    // (t3 u + t4 v + t5) / 4096). With translate only t2 and t5 are recomputed.
    // The array belongs to the instance.
    const int32_t* GetTransform(bool translate = false);
    // The transformed position, in one class-wide array.
    const int32_t* GetPoint();
    static const int32_t* GetPoint(int32_t x, int32_t y, float scaleX, float scaleY, float rotate,
                                   int32_t localX, int32_t localY);

    // The one-entry rotation cache shared by every instance; for tests.
    static void ResetCache();

    int32_t x = 0, y = 0;
    float scaleX = 1, scaleY = 1;
    float rotate = 0;
    int32_t localX = 0, localY = 0;
    int32_t imageTransX_ = 0, imageTransY_ = 0;
    float imageScaleX_ = 1, imageScaleY_ = 1;

  private:
    int32_t transform_[6] = {};
};

}  // namespace tovel::vanta::graphics
