/*
 * Copies a rendered frame into a window surface, scaling it through a table of source columns that
 * is rebuilt only when the horizontal layout changes. A source row is converted to the surface's
 * pixel format once, then spread across the line, and further lines showing that row are copied
 * from the first.
 */
#include "host/desktop/Presenter.h"

#include <algorithm>
#include <cstring>

namespace host::desktop {

void Presenter::Prepare(int sw, const PictureRect& pic, const SurfaceView& dst) {
    // Heights are left out of the test because the table and row buffer depend only on widths and
    // the picture's place.
    if (sw == sw_ && dst.width == dstW_ && pic == pic_) {
        return;
    }
    sw_ = sw;
    dstW_ = dst.width;
    pic_ = pic;
    // Only the visible part gets table entries: a picture 880 wide at x -40 in an 800 wide surface
    // covers 0 to 800, and its first entry is already some way into the source.
    firstX_ = std::clamp(pic.x, 0, dst.width);
    lastX_ = std::clamp(pic.x + pic.width, 0, dst.width);
    columns_.resize(size_t(lastX_ - firstX_));
    for (int x = firstX_; x < lastX_; ++x) {
        columns_[size_t(x - firstX_)] = SourceColumn(pic, sw, x);
    }
    row_.resize(size_t(sw));
}

void Presenter::Present(const uint32_t* frame, int sw, int sh, const PictureRect& pic,
                        const SurfaceView& dst) {
    Prepare(sw, pic, dst);
    const int firstY = std::clamp(pic.y, 0, dst.height);
    const int lastY = std::clamp(pic.y + pic.height, 0, dst.height);
    const size_t left = size_t(firstX_) * 4, right = size_t(dst.width - lastX_) * 4;
    int shownRow = -1;
    uint32_t* previous = nullptr;
    for (int y = 0; y < dst.height; ++y) {
        uint8_t* line = dst.pixels + size_t(y) * size_t(dst.pitch);
        if (y < firstY || y >= lastY) {
            std::memset(line, 0, size_t(dst.width) * 4);
            continue;
        }
        std::memset(line, 0, left);
        std::memset(line + size_t(lastX_) * 4, 0, right);
        uint32_t* out = reinterpret_cast<uint32_t*>(line) + firstX_;
        const int srcRow = SourceRow(pic, sh, y);
        // At scale 3, two of three lines take this path. The initial -1 matches no source row, so
        // previous is set before it is read.
        if (srcRow == shownRow) {
            std::memcpy(out, previous, columns_.size() * 4);
            continue;
        }
        // Textures keep row 0 at the bottom; the surface has it at the top.
        const uint32_t* src = frame + size_t(sh - 1 - srcRow) * size_t(sw);
        for (int x = 0; x < sw; ++x) {
            const uint32_t p = src[x];
            // Red is the lowest byte of the source and its alpha is dropped: 0x00332211 becomes
            // 0xff112233 with the default shifts.
            row_[size_t(x)] = ((p & 0xffu) << dst.rShift) | (((p >> 8) & 0xffu) << dst.gShift) |
                              (((p >> 16) & 0xffu) << dst.bShift) | dst.alphaMask;
        }
        const size_t n = columns_.size();
        const int* cols = columns_.data();
        const uint32_t* conv = row_.data();
        for (size_t i = 0; i < n; ++i) {
            out[i] = conv[cols[i]];
        }
        shownRow = srcRow;
        previous = out;
    }
}

}  // namespace host::desktop
