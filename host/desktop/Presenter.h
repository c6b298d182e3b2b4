#pragma once
// The project's own scaler: the software renderer's frame (RGBA8, rows bottom-up) into
// a 32-bit window surface, flipped, scaled by nearest neighbour, black bars around.

#include <cstdint>
#include <vector>

#include "host/desktop/Picture.h"

namespace host::desktop {

// A 32-bit destination: the channel positions of its pixel format.
struct SurfaceView {
    uint8_t* pixels = nullptr;
    int pitch = 0;  // bytes per row
    int width = 0, height = 0;
    int rShift = 16, gShift = 8, bShift = 0;  // bit positions of the 8-bit channels
    uint32_t alphaMask = 0xff000000u;         // set in every pixel (opaque)
};

// Keeps its column table between frames, so presenting allocates only when the
// geometry changes.
class Presenter {
  public:
    // Writes the whole surface: the frame (sw x sh) inside pic, black elsewhere.
    void Present(const uint32_t* frame, int sw, int sh, const PictureRect& pic,
                 const SurfaceView& dst);

  private:
    void Prepare(int sw, const PictureRect& pic, const SurfaceView& dst);
    std::vector<int> columns_;   // source column of each visible picture column
    std::vector<uint32_t> row_;  // one converted source row
    int firstX_ = 0, lastX_ = 0;
    int sw_ = -1, dstW_ = -1;
    PictureRect pic_{};
};

}  // namespace host::desktop
