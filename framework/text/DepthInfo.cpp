/*
 * Derives a depth group's lines from a sprite record and packs its bounding rectangle into one
 * integer.
 */
#include "framework/text/DepthInfo.h"

namespace tovel::vanta::ui {

void DepthInfo::CreateDepthLines(const int32_t* sp, int32_t lineScale) {
    depthLines.clear();
    const int32_t x = sp[6], y = sp[7];
    if (sp[2] != 0 || sp[3] != 0)
        depthLines.push_back({x, y * lineScale, x + sp[2], (y + sp[3]) * lineScale});
    if (sp[4] != 0 || sp[5] != 0)
        depthLines.push_back({x, y * lineScale, x + sp[4], (y + sp[5]) * lineScale});
}

void DepthInfo::SetBoundingRect(int32_t bx, int32_t by, int32_t width, int32_t height) {
    // Narrowing first keeps a negative value's sign bits out of the higher fields; -1 is stored as
    // 0xFFFF and reads back as -1.
    bound = int64_t(uint64_t(uint16_t(bx)) << 48 | uint64_t(uint16_t(by)) << 32 |
                    uint64_t(uint16_t(width)) << 16 | uint64_t(uint16_t(height)));
}

}  // namespace tovel::vanta::ui
