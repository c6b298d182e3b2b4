#pragma once
// A text engine of fixed advances per unit class, so that widths in tests
// are exact: ASCII letters and digits half the pixel size, '.' a quarter,
// a space 0.3 (so a space measured as itself shows), anything else (kana,
// kanji) the full pixel size. Bold adds one pixel per unit.

#include <memory>
#include <string>
#include <vector>

#include "host/api/Text.h"

namespace testing_text {

class NamedFont : public host::Font {
  public:
    explicit NamedFont(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const override { return name_; }

  private:
    std::string name_;
};

class FakeTextEngine : public host::TextEngine {
  public:
    std::vector<std::string> loads;    // every path asked for, in order
    std::vector<std::string> present;  // paths that have a font
    struct Call {
        int pixelSize;
        host::FontStyle style;
        std::string text;
        const host::Font* font;
    };
    std::vector<Call> measures;

    std::shared_ptr<host::Font> LoadFont(std::string_view path) override {
        loads.emplace_back(path);
        for (const std::string& p : present)
            if (p == path)
                return std::make_shared<NamedFont>(p);
        return nullptr;
    }
    std::shared_ptr<host::Font> DefaultFont() override { return nullptr; }
    void SetDefaultFont(std::shared_ptr<host::Font>) override {}

    static float Advance(char32_t c, int px) {
        if (c == U' ')
            return 0.3f * float(px);
        if (c == U'.')
            return 0.25f * float(px);
        if (c < 0x80)
            return 0.5f * float(px);
        return float(px);
    }
    // Calls f with each code point of s; takes no heap, so that measuring
    // counts for nothing in the allocation tests.
    template <class F>
    static void ForEachCodePoint(std::string_view s, F&& f) {
        for (size_t i = 0; i < s.size();) {
            const unsigned char b = static_cast<unsigned char>(s[i]);
            int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
            for (int k = 1; k < n && i + size_t(k) < s.size(); ++k)
                c = (c << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
            f(c);
            i += size_t(n);
        }
    }
    float MeasureWidth(const host::Font* font, int px, host::FontStyle style,
                       std::string_view utf8) override {
        measures.push_back({px, style, std::string(utf8), font});
        float w = 0;
        ForEachCodePoint(utf8, [&](char32_t c) {
            w += Advance(c, px) + (style == host::FontStyle::Bold ? 1.0f : 0.0f);
        });
        return w;
    }
    int LineHeight(const host::Font*, int px) override { return px; }
    int Ascent(const host::Font*, int px) override { return px * 4 / 5; }
    host::Image RenderText(const host::Font*, int, host::FontStyle, std::string_view,
                           uint32_t) override {
        return {};
    }
    host::Image RenderOutlinedText(const host::Font*, int, host::FontStyle, std::string_view,
                                   uint32_t, int, uint32_t, int) override {
        return {};
    }
    float VisitGlyphs(const host::Font* font, int px, host::FontStyle style, std::string_view utf8,
                      GlyphSink, void*) override {
        return MeasureWidth(font, px, style, utf8);
    }
};

}  // namespace testing_text
