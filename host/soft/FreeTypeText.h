#pragma once
// Text through FreeType: fonts by resource path, cached glyph bitmaps, measuring and
// rasterising, shared by every host.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <memory_resource>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/api/Text.h"

namespace host::soft {

// The FreeType text engine. Thread-safe: one lock guards the library and the caches.
class FreeTypeText final : public TextEngine {
  public:
    FreeTypeText();
    ~FreeTypeText() override;
    FreeTypeText(const FreeTypeText&) = delete;
    FreeTypeText& operator=(const FreeTypeText&) = delete;

    // The Japanese font the project installs (kanji, kana and half-width katakana), or
    // an empty path when it is missing.
    static std::string SystemJapaneseFontPath();

    // Makes a font file answer a resource path ("Fonts/default-ja").
    void RegisterFontFile(const std::string& resourcePath, const std::string& filePath);
    // Makes font bytes (a TrueType or OpenType file) answer a resource path.
    void RegisterFontData(const std::string& resourcePath, std::vector<uint8_t> bytes);
    // The resource path of the default font.
    void SetDefaultFont(const std::string& resourcePath);

    std::shared_ptr<Font> LoadFont(std::string_view path) override;
    std::shared_ptr<Font> DefaultFont() override;
    void SetDefaultFont(std::shared_ptr<Font> font) override;
    float MeasureWidth(const Font* font, int pixelSize, FontStyle style,
                       std::string_view utf8) override;
    int LineHeight(const Font* font, int pixelSize) override;
    int Ascent(const Font* font, int pixelSize) override;
    Image RenderText(const Font* font, int pixelSize, FontStyle style, std::string_view utf8,
                     uint32_t argb) override;
    Image RenderOutlinedText(const Font* font, int pixelSize, FontStyle style,
                             std::string_view utf8, uint32_t argb, int outlineWidth,
                             uint32_t outlineArgb, int quality) override;
    float VisitGlyphs(const Font* font, int pixelSize, FontStyle style, std::string_view utf8,
                      GlyphSink sink, void* ctx) override;

  private:
    struct Face;
    struct Glyph {
        int left = 0, top = 0, width = 0, rows = 0, advance = 0;
        const uint8_t* bitmap = nullptr;  // width * rows coverage, y down, in glyphPool_
    };
    struct Metrics {
        int ascent = 0, height = 0;
    };
    struct Source {
        std::string file;
        std::vector<uint8_t> bytes;
    };

    // The face of a font, the default one for null; the lock is held.
    Face* FaceOf(const Font* font);
    std::shared_ptr<Font> LoadFontLocked(std::string_view path);
    const Glyph& GlyphOf(Face& f, int size, FontStyle style, char32_t cp);
    Metrics MetricsOf(Face& f, int size);
    // Coverage of one line (width x height, y down) and its advance; the lock is held.
    float Coverage(const Font* font, int size, FontStyle style, std::string_view utf8,
                   std::vector<uint8_t>& cov, int& w, int& h, int pad);

    std::mutex mu_;
    std::shared_ptr<void> library_;  // FT_Library, shared with the faces
    std::map<std::string, Source, std::less<>> sources_;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> loaded_;
    std::string default_;
    std::shared_ptr<Font> defaultOverride_;
    // Glyphs are never dropped: their nodes and bitmaps come from one growing
    // pool, so a glyph first met while the game runs allocates nothing most
    // of the time.
    std::pmr::monotonic_buffer_resource glyphPool_{size_t(1) << 18};
    std::pmr::unordered_map<uint64_t, Glyph> glyphs_{&glyphPool_};
    // The glyphs last found, by their key's low bits: labels drawn every frame
    // meet the same few again. The map's nodes never move.
    struct Recent {
        uint64_t key = 0;
        const Glyph* glyph = nullptr;
    };
    std::array<Recent, 256> recent_{};
    std::unordered_map<uint64_t, Metrics> metrics_;
};

// Decodes the next code point of UTF-8 text at i (advancing i); malformed bytes give
// U+FFFD and advance by one.
char32_t NextCodePoint(std::string_view s, size_t& i);

}  // namespace host::soft
