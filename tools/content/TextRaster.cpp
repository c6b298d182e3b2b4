/*
 * Draws one line of text: HarfBuzz turns the UTF-8 into positioned glyphs, their advances give the
 * width used for alignment, and FreeType renders each glyph to a coverage bitmap that is blended
 * into the raster. The font is opened afresh on each call and released at its end, also when an
 * exception is thrown.
 */
#include "tools/content/TextRaster.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <memory>
#include <stdexcept>

namespace sweetshop::tools {

namespace {

struct Library {
    FT_Library lib = nullptr;
    Library() {
        if (FT_Init_FreeType(&lib) != 0)
            throw std::runtime_error("FreeType would not start");
    }
    ~Library() { FT_Done_FreeType(lib); }
};

}  // namespace

void DrawShapedText(Raster& r, const std::string& fontFile, std::string_view utf8, TextBox box,
                    int pixelSize, Rgba colour, char align) {
    // Declared first so that it is destroyed last: the buffer, font and face guards below run
    // before the library shuts down.
    Library ft;
    FT_Face face = nullptr;
    if (FT_New_Face(ft.lib, fontFile.c_str(), 0, &face) != 0)
        throw std::runtime_error("cannot read the font " + fontFile);
    std::unique_ptr<FT_FaceRec_, void (*)(FT_Face)> faceGuard(face,
                                                              [](FT_Face f) { FT_Done_Face(f); });
    // Has to come before the HarfBuzz font is created, which takes its scale from the face's
    // current size. Width 0 means the same as the height.
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) != 0)
        throw std::runtime_error("the font " + fontFile + " has no size " +
                                 std::to_string(pixelSize));
    // Takes its own reference to the face, so each guard releases just its own share.
    hb_font_t* font = hb_ft_font_create_referenced(face);
    hb_buffer_t* buffer = hb_buffer_create();
    std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> fontGuard(font, hb_font_destroy);
    std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> bufferGuard(buffer, hb_buffer_destroy);
    hb_buffer_add_utf8(buffer, utf8.data(), int(utf8.size()), 0, int(utf8.size()));
    // Fills in script and direction from the text, which shaping needs to choose its rules.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);

    int64_t width = 0;  // 26.6
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph index, and 0 is the missing glyph. Checking all
        // of them in this first pass means such a failure leaves the picture untouched.
        if (info[i].codepoint == 0)
            throw std::runtime_error("the font " + fontFile + " lacks a glyph of \"" +
                                     std::string(utf8) + "\"");
        width += pos[i].x_advance;
    }
    const int ascender = int(face->size->metrics.ascender >> 6);
    const int descender = int(face->size->metrics.descender >> 6);
    const int textH = ascender - descender;
    // Negative when the text is wider than the box: centred text then overhangs both sides and is
    // clipped there.
    const int spare = box.w - int(width >> 6);
    // The pen stays in 1/64 pixel, so rounding does not add up from glyph to glyph.
    int64_t penX = int64_t(box.x + (align == 'l' ? 0 : align == 'r' ? spare : spare / 2)) << 6;
    // With y 10, height 20, ascender 12 and descender -4, the text is 16 high and the baseline
    // falls at 10 + 2 + 12 = 24.
    const int baseline = box.y + (box.h - textH) / 2 + ascender;
    for (unsigned i = 0; i < count; ++i) {
        if (FT_Load_Glyph(face, info[i].codepoint, FT_LOAD_DEFAULT) != 0 ||
            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
            throw std::runtime_error("the font " + fontFile + " would not draw a glyph");
        const FT_Bitmap& bm = face->glyph->bitmap;
        const int gx = int((penX + pos[i].x_offset) >> 6) + face->glyph->bitmap_left;
        // Font offsets grow upwards while raster rows grow downwards, hence the subtractions.
        const int gy = baseline - int(pos[i].y_offset >> 6) - face->glyph->bitmap_top;
        for (unsigned row = 0; row < bm.rows; ++row)
            for (unsigned col = 0; col < bm.width; ++col) {
                // Rows are pitch bytes apart, which may differ from the width; the int casts keep
                // a signed pitch from turning unsigned.
                const uint8_t cover = bm.buffer[int(row) * bm.pitch + int(col)];
                const int px = gx + int(col), py = gy + int(row);
                if (cover == 0 || px < box.x || py < box.y || px >= box.x + box.w ||
                    py >= box.y + box.h)
                    continue;
                // Coverage scales the colour's alpha, smoothing the edges: alpha 200 at coverage
                // 128 gives 100.
                r.Blend(px, py, {colour.r, colour.g, colour.b, uint8_t(colour.a * cover / 255)});
            }
        penX += pos[i].x_advance;
    }
}

}  // namespace sweetshop::tools
