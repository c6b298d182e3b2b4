#pragma once
// Fonts: loading by resource path, measuring and rasterising UTF-8 text.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/api/Types.h"

namespace host {

// Font style of a text style.
enum class FontStyle { Normal, Bold, Italic, BoldItalic };

// A loaded font asset.
class Font {
  public:
    virtual ~Font() = default;
    virtual const std::string& Name() const = 0;  // the asset's key (its resource path)
};

// Measures and rasterises text. Widths agree with what labels draw. Thread-safe.
class TextEngine {
  public:
    virtual ~TextEngine() = default;
    // The font asset at a resource path ("Fonts/default-ja"), or null when there is none.
    virtual std::shared_ptr<Font> LoadFont(std::string_view path) = 0;
    virtual std::shared_ptr<Font> DefaultFont() = 0;  // the font used when a style names none
    virtual void SetDefaultFont(std::shared_ptr<Font> font) = 0;  // replaces it (null: back)
    // Advance width of one line of text in pixels (kerning off: the sum of the advances).
    virtual float MeasureWidth(const Font* font, int pixelSize, FontStyle style,
                               std::string_view utf8) = 0;
    virtual int LineHeight(const Font* font, int pixelSize) = 0;  // ascender to descender
    virtual int Ascent(const Font* font, int pixelSize) = 0;      // baseline below the top
    // The text as a picture of its measured size (at least 1 x 1), glyphs in argb.
    virtual Image RenderText(const Font* font, int pixelSize, FontStyle style,
                             std::string_view utf8, uint32_t argb) = 0;
    // The same with an outline of outlineArgb, outlineWidth pixels wide, drawn as
    // `quality` copies on a ring around each glyph (at least 4).
    virtual Image RenderOutlinedText(const Font* font, int pixelSize, FontStyle style,
                                     std::string_view utf8, uint32_t argb, int outlineWidth,
                                     uint32_t outlineArgb, int quality) = 0;
    // Glyph bitmaps of one line for the renderer's labels: sink(ctx, x, y, w, h, coverage,
    // pitch) once per visible glyph, x and y of its top-left corner, y down from the line
    // top; coverage is 0..255. Returns the advance width.
    using GlyphSink = void (*)(void* ctx, int x, int y, int w, int h, const uint8_t* coverage,
                               int pitch);
    virtual float VisitGlyphs(const Font* font, int pixelSize, FontStyle style,
                              std::string_view utf8, GlyphSink sink, void* ctx) = 0;
};

}  // namespace host
