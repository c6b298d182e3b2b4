#pragma once
// A depth group of an animation frame: layers start .. start + length - 1
// drawn at one depth, with the anchor point that depth hooks are asked about.

#include <array>
#include <cstdint>
#include <vector>

namespace tovel::vanta::ui {

class Seb;

class DepthInfo {
  public:
    explicit DepthInfo(const Seb* seb) : seb_(seb) {}

    // One or two lines (x1, y1, x2, y2) from the sprite's position: along
    // (u, v) when either is not 0, along (w, h) when either is not 0; every y
    // multiplied by scale.
    void CreateDepthLines(const int32_t* sp, int32_t scale);
    // Packs the rectangle as four 16-bit fields, x highest.
    void SetBoundingRect(int32_t x, int32_t y, int32_t width, int32_t height);
    int16_t BoundX() const { return int16_t(uint64_t(bound) >> 48); }
    int16_t BoundY() const { return int16_t(uint64_t(bound) >> 32); }
    int16_t BoundWidth() const { return int16_t(uint64_t(bound) >> 16); }
    int16_t BoundHeight() const { return int16_t(uint64_t(bound)); }
    const Seb* GetSeb() const { return seb_; }

    int32_t depth = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t scale = 1;
    int32_t start = 0;
    int32_t length = 0;
    bool isDefaultDepth = false;
    int64_t bound = 0;
    std::vector<std::array<int32_t, 4>> depthLines;

  private:
    const Seb* seb_;
};

}  // namespace tovel::vanta::ui
