#pragma once
// Text in a script of its own drawn into a stand-in picture: shaped with
// HarfBuzz (so marks and reordered vowel signs sit where readers expect
// them) and rasterised with FreeType from a font file of a Debian package.

#include <string>
#include <string_view>

#include "tools/content/ArtRaster.h"

namespace sweetshop::tools {

struct TextBox {
    int x = 0, y = 0, w = 0, h = 0;
};

// Draws utf8 in box at pixelSize, clipped to the box, centred upright and
// placed across by align ('l', 'c' or 'r'). Throws
// std::runtime_error naming the font when it cannot be read or lacks a
// glyph of the text.
void DrawShapedText(Raster& r, const std::string& fontFile, std::string_view utf8, TextBox box,
                    int pixelSize, Rgba colour, char align = 'c');

}  // namespace sweetshop::tools
