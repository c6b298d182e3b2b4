#pragma once
// What the mesh back end and Graphics read of an offscreen render target. The
// image subsystem derives the real target; tests derive stand-ins.

#include <cstdint>

#include "framework/core/Object.h"
#include "framework/render/Image.h"

namespace tovel::vanta::ui {

class Offscreen : public core::Object {
  public:
    // Depth precision of the offscreen targets (16 or 24), set by the depth probe.
    static inline int32_t DepthBits = 24;
    // Factor for mesh depths on 16-bit targets that ask for it.
    static inline float lowDepthScaling_ = 1;
    static int32_t GetDepthBits() { return DepthBits; }

    // Renders what the target's dynamic Graphics recorded so far.
    virtual void Flush() {}
    // The image the target renders into.
    virtual Image* GetImage() { return nullptr; }
    // The target's camera size in pixels.
    virtual int32_t PixelWidth() { return GetImage() ? GetImage()->GetWidth() : 0; }
    virtual int32_t PixelHeight() { return GetImage() ? GetImage()->GetHeight() : 0; }

    bool useLowDepthScaling_ = false;
};

}  // namespace tovel::vanta::ui
