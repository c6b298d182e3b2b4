#pragma once
// A small RGBA drawing surface for the stand-in art: filled and outlined
// shapes, a built-in 5 x 7 bitmap font, and PNG output through libpng.
// Everything is integer arithmetic, so the same description always gives
// the same pixels and the same file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sweetshop::tools {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};

// "rrggbb" or "aarrggbb"; throws std::invalid_argument on anything else.
Rgba ParseColour(std::string_view hex);

class Raster {
  public:
    Raster(int width, int height);  // transparent

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgba At(int x, int y) const;
    void Set(int x, int y, Rgba c);                                 // outside the surface: nothing
    void Blend(int x, int y, Rgba c);                               // c over what is there
    const std::vector<uint8_t>& Pixels() const { return pixels_; }  // rows top-down

    void FillRect(int x, int y, int w, int h, Rgba c);
    void StrokeRect(int x, int y, int w, int h, int thickness, Rgba c);
    void FillEllipse(int x, int y, int w, int h, Rgba c);
    void StrokeEllipse(int x, int y, int w, int h, int thickness, Rgba c);
    // Text in the built-in font at scale 1, clipped to (x, y, w, h); letters
    // are drawn upper-case, unknown characters as '?'.
    void DrawText(int x, int y, std::string_view text, Rgba c, int clipW, int clipH);
    // Copies src with its top-left at (x, y), alpha blended over what is there.
    void Blit(const Raster& src, int x, int y);

    static constexpr int kGlyphWidth = 5, kGlyphHeight = 7, kAdvance = 6, kLineHeight = 8;
    static int TextWidth(std::string_view text);

  private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
};

// An 8-bit RGBA PNG of the surface, with no time or text chunks.
std::vector<uint8_t> EncodePng(const Raster& raster);

}  // namespace sweetshop::tools
