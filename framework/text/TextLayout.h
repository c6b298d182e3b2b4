#pragma once
// Text laid out with inline mark-up: runs of characters that share a font,
// colour, blink period and outline, inline pictographs and button icons,
// each block placed in a box. Layouts type themselves out over time, blink,
// and the static entries keep a cache of laid-out texts so that a text drawn
// every frame is built once.
//
// Widths are sums of per-unit advances (the text engine measures that way),
// so a block build is linear in the text.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/String.h"
#include "framework/render/Font.h"
#include "framework/text/Pictograph.h"

namespace tovel::vanta::ui {

class Graphics;
class TextFormat;

class TextLayout {
  public:
    // What the layout needs of the language, the clock and the content
    // layer. Each has a plain default (the core hooks where they exist);
    // the owning layers install the real ones, tests install fakes.
    struct Services {
        // Laid out without word spaces (ja, zh, th, ar): default from the
        // font's language code.
        std::function<bool()> japaneseStyleLayout;
        // The console-text replacement: default none (to = text, false).
        std::function<bool(const core::String& text, core::String& to)> translateConsoleText;
        // The legacy Hindi glyph mapping and its switch: default the identity.
        std::function<core::String(const core::String& text)> unicodeToChanakya;
        std::function<void(bool on)> chanakyaEnable;
        // The application's frame count and the ms clock.
        std::function<int32_t()> frameCount;
        std::function<int64_t()> nowMillis;
        // Razeduda::DrawButtons: default nothing.
        std::function<void(Graphics& g, int32_t x, int32_t y, int32_t frame, int32_t layer,
                           bool flag)>
            drawButtons;
    };
    static Services& GetServices();
    // Services, cache, replacement words and switches as at start.
    static void ResetForTest();
    // Gives Font the mark-up width and the cache clearing.
    static void InstallFontHooks();

    class TextBlock {
      public:
        TextBlock(TextLayout* parent, const Font& font, int32_t color, float x, float y,
                  int32_t blink);
        // Draws at most len steps; returns the steps the block stands for.
        int32_t Draw(Graphics& g, float x, float y, float boxY, float boxH, int32_t len);
        int32_t StringWidth(int32_t len, int32_t& width);
        static void DrawStringBold(Graphics& g, const Font& font, const core::String& text, float x,
                                   float y, int32_t color);
        void Dispose();

        TextLayout* parent_ = nullptr;
        Font font_;
        int32_t color_ = 0;
        core::String text_ = core::String::Empty();
        float x_ = 0, y_ = 0;
        int32_t blink_ = 0;
        int32_t blinkCnt_ = 0;
        float width_ = 0;
        bool isButton_ = false;
        bool isPictograph_ = false;
        std::vector<core::String> pictographParam_;
        int32_t start_ = -1;
        int32_t length_ = 0;
        int32_t borderColor_ = -1;
        bool isBold_ = false;

      private:
        void DrawPictograph(Graphics& g, float bx, float by, float x, float y, float boxY,
                            float boxH);
    };

    struct Cache {
        core::String Text;
        int32_t HashCode = 0;
        float Width = 0, Height = 0;
        int32_t Color = 0;
        int32_t LineSpace = 0;
        int32_t Anchor = 0;
        int32_t Font = 0;
        float ScaleRatio = 0;
        int32_t LastAccess = 0;
        std::unique_ptr<TextLayout> Layout;
        bool IsEmpty() const { return !Layout; }
        void Dispose();
        void Set(const core::String& text, int32_t hash, float w, float h, int32_t color,
                 int32_t lineSpace, int32_t anchor, int32_t font, float scaleRatio);
    };

    // The tag table, in the order the builder switches on.
    static constexpr std::u16string_view TAG[13] = {
        u"<co=>", u"</co>", u"<si=>",  u"</si>", u"<st=>", u"</st>", u"<bl=>",
        u"</bl>", u"<po=>", u"<pic=>", u"<bo=>", u"</bo>", u"<btn=>"};
    static constexpr int32_t DEFAULT_CACHE_SIZE = 20;

    // autoScale: not Japanese; localised sizes on.
    TextLayout();
    TextLayout(bool autoScale, bool localizeFontEnable);
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    void Init();
    void SetFontSize(int32_t size);
    void SetFont(const Font& font);
    const Font& GetFont() const { return font_; }
    void SetColor(int32_t c) { color_ = c; }
    int32_t GetColor() const { return color_; }
    void SetAnchor(int32_t a) { anchor_ = a; }
    int32_t GetAnchor() const { return anchor_; }
    void SetSize(float w, float h) {
        width_ = w;
        height_ = h;
    }
    void SetLineSpace(int32_t s) { lineSpace_ = s; }
    int32_t GetLineSpace() const { return lineSpace_; }
    void SetTextFormat(bool on) { format_ = on; }
    void SetLocalizeFontEnable(bool on) { localizeFontEnable_ = on; }
    void SetGraphicsScale(float s) { scaleRatio_ = s; }
    void SetMultiLine(bool on) { multiLine_ = on; }

    // A null text is empty. Parse and index errors of the mark-up reach the
    // caller.
    void SetText(const core::String& text);
    void SetText(const core::String& text, int32_t hashCode);
    const core::String& GetText() const { return text_; }
    int32_t GetHeight() const;
    int32_t GetLineHeight() const;
    int32_t GetLineStep() const { return GetLineHeight() + lineSpace_; }
    float GetTextWidthF() const { return textWidth_; }
    int32_t GetTextWidth() const { return int32_t(textWidth_ + 0.9f); }
    float GetRenderingWidthF() const { return width_; }
    float GetRenderingHeightF() const { return height_; }
    int32_t GetRenderingWidth() const { return int32_t(width_); }
    int32_t GetRenderingHeight() const { return int32_t(height_); }
    int32_t GetLength() const { return length_; }
    bool IsOverArea() const { return overArea_; }
    const std::vector<TextBlock>& GetBlocks() const { return textBlocks_; }
    void Dispose();

    // Typewriter.
    void Frame();
    void Reset();
    void SetSpeed(int32_t speed);
    int32_t GetSpeed() const { return speed_; }
    void Flush();
    bool IsEnd() const { return pos_ == -1 || int64_t(pos_) >= int64_t(length_) * 1000; }
    int32_t GetPos() const { return pos_; }
    int32_t GetNextHeight() const;
    int32_t StringWidth();

    void Draw(Graphics& g, float dx, float dy) { Draw(g, dx, dy, 0); }
    void Draw(Graphics& g, float dx, float dy, int32_t scrollV);
    int32_t GetRenderingFontSize() const;
    void SetTextCheckSize(int32_t size);
    static void SetRenderRectVisible(bool on) { renderRectVisible_ = on; }
    static bool GetRenderRectVisible() { return renderRectVisible_; }

    // Static entries. w and h of -1: no box.
    static void Draw(const TextFormat* lf, Graphics& g, const core::String& text, float x, float y,
                     float w, float h, int32_t color, int32_t lineSpace, int32_t anchor);
    static void Draw(Graphics& g, const core::String& text, float x, float y, float w, float h,
                     int32_t color, int32_t lineSpace, int32_t anchor) {
        Draw(nullptr, g, text, x, y, w, h, color, lineSpace, anchor);
    }
    static void Draw(const TextFormat* lf, Graphics& g, const core::String& text, float x, float y,
                     int32_t color, int32_t anchor);
    static void Draw(Graphics& g, const core::String& text, float x, float y, int32_t color,
                     int32_t anchor) {
        Draw(nullptr, g, text, x, y, color, anchor);
    }
    static float StringWidthF(const TextFormat* lf, Font& font, const core::String& text);
    static float StringWidthF(Font& font, const core::String& text) {
        return StringWidthF(nullptr, font, text);
    }
    static int32_t StringWidth(const TextFormat* lf, Font& font, const core::String& text) {
        return int32_t(StringWidthF(lf, font, text) + 0.01f);
    }
    static int32_t StringWidth(Font& font, const core::String& text) {
        return StringWidth(nullptr, font, text);
    }

    static Cache* SearchCache(const core::String& text, int32_t hashCode, float width, float height,
                              int32_t color, int32_t lineSpace, int32_t anchor, int32_t font,
                              float scaleRatio);
    static Cache* AddCache(const core::String& text, int32_t hashCode, float width, float height,
                           int32_t color, int32_t lineSpace, int32_t anchor, int32_t font,
                           float scaleRatio, std::unique_ptr<TextLayout> layout);
    static void ClearCache();
    static void SetCacheSize(int32_t size);
    static const std::vector<Cache>& GetCache() { return cache_; }

    // Placeholders "<0>", "<1>"... from the TAB-separated args, each
    // translated; then the replacement words.
    static core::String Replace(const core::String& text, const core::String& args);
    static void SetReplaceWord(const core::String& from, const core::String& to);
    static core::String RemoveTag(const core::String& text);
    static core::String RemovePositionTag(const core::String& text);
    static core::String RemoveColorTag(const core::String& text);
    // A text from another player or the server, made to draw as it reads:
    // every '<' becomes the full-width '＜', so no tag can form.
    static core::String Literal(const core::String& text);

    // Registers the picture under the key, or gives the registered record
    // the new values and a new identity transform. A wait below 2 becomes 1.
    static std::shared_ptr<Pictograph> AddPictograph(const core::String& key,
                                                     const core::Ref<Seb>& seb, int32_t frame,
                                                     int32_t wait, int32_t x, int32_t y,
                                                     int32_t margin, int32_t scale,
                                                     bool enableColor);
    // The record or null.
    static std::shared_ptr<Pictograph> GetPictograph(const core::String& key);
    static void RemovePictograph(const core::String& key);
    static void ClearPictographs();
    // While off, pictographs keep their place in text but are not drawn
    // (outline and shadow copies of a text switch them off). On at start.
    static void SetPictographVisible(bool visible);
    static bool IsPictographVisible();

  private:
    // A layout exactly as TextLayout(true, true) makes it now, built in the
    // room of one the cache let go when there is one, so that a text first
    // laid out in a quiet frame takes nothing from the heap; else a new one.
    static std::unique_ptr<TextLayout> TakeLayout();
    // Keeps the room of a layout the cache let go (disposed) for the next.
    static void KeepLayout(std::unique_ptr<TextLayout> layout);
    static constexpr size_t kSpareLayouts = 8;  // beyond the cache's size
    static std::vector<std::unique_ptr<TextLayout>> spares_;

    void MakeTextBlocks();
    void Fit();

    std::vector<TextBlock> textBlocks_;
    Font font_;
    int32_t color_ = int32_t(0xFF000000);
    core::String text_ = core::String::Empty();
    int32_t textHashCode_ = 0;
    int32_t length_ = 0;
    float width_ = -1, height_ = -1;
    int32_t pos_ = 0;
    int32_t speed_ = 1000;
    int64_t beginTime_ = 0;
    int32_t timeOffset_ = 0;
    int64_t lastAppFrame_ = 0;
    int32_t lineSpace_ = 0;
    int32_t anchor_ = 17;
    float textWidth_ = 0;
    bool format_ = false;
    int32_t draw_ = 0;
    bool autoScale_ = false;
    float scaleRatio_ = 100;
    int32_t textCheckSize_ = 0;
    bool multiLine_ = true;
    bool localizeFontEnable_ = true;
    bool adjustFontSize_ = false;
    bool overArea_ = false;
    bool disposed_ = false;

    static inline bool renderRectVisible_ = false;
    static std::vector<Cache> cache_;
    static inline std::vector<std::pair<core::String, core::String>> replaceTable_;
};

}  // namespace tovel::vanta::ui
