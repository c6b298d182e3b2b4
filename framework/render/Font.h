#pragma once
// The framework's font: a size (preset or pixel height), a style and a face,
// turned into the pixel height really used, and text widths measured in it
// through the host text engine. Around it sit the framework-wide size
// settings for translated text: the font scale of the language pack and the
// per-language size reduction with its stack of switches and its lock.
//
// Engine work runs on the UI thread; a call from another thread is carried
// over and waits.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "host/api/Text.h"

namespace tovel::vanta::ui {

class TextFormat;
class Graphics;

class Font : public core::Object {
  public:
    static constexpr int32_t SIZE_SMALL = 0;
    static constexpr int32_t SIZE_MEDIUM = 1;
    static constexpr int32_t SIZE_LARGE = 2;
    static constexpr int32_t STYLE_PLAIN = 0;
    static constexpr int32_t STYLE_BOLD = 1;
    static constexpr int32_t STYLE_ITALIC = 2;
    static constexpr int32_t FACE_SYSTEM = 0;
    static constexpr int32_t FACE_MONOSPACE = 1;
    static constexpr int32_t FACE_PROPORTIONAL = 2;
    static constexpr int32_t HEIGHT[3] = {12, 24, 30};
    static constexpr host::FontStyle STYLE[3] = {host::FontStyle::Normal, host::FontStyle::Bold,
                                                 host::FontStyle::Italic};

    // What the font needs of the layers above it. Each has a plain default;
    // the text subsystem installs the real ones, tests install fakes.
    struct Services {
        // The text engine: default the running host's.
        std::function<host::TextEngine*()> engine;
        // A language pack's code, else "ja-JP" or "en-US".
        std::function<core::String()> languageCode;
        // A count that moves whenever `code` may answer differently, asked
        // in its place while languageCode is `code` itself: the default GUI
        // font checks the code many times a frame. Never 0.
        struct CodeStamp {
            core::String (*code)() = nullptr;
            uint64_t (*stamp)() = nullptr;
        } languageCodeStamp;
        // Width of a text with mark-up on one line (TextLayout::StringWidthF).
        std::function<float(const TextFormat* lf, Font& font, const core::String& text)>
            markupWidth;
        // The size a text format asks for, −1 for unchanged.
        std::function<int32_t(const TextFormat* lf)> formatSize;
        // Empties the text layout cache.
        std::function<void()> clearLayoutCache;
        // The screen scale ratio in percent: default the application's.
        std::function<float()> scaleRatio;
        // Width of the plug-in's text image of the text at a pixel size.
        std::function<float(const core::String& text, int32_t pixelSize, int32_t style)>
            fontTextureWidth;
    };
    static Services& GetServices();
    // Defaults back and every framework-wide font setting as at start.
    static void ResetForTest();

    Font();
    Font(const Font& f);
    Font& operator=(const Font& f) {
        if (this != &f)
            Copy(f);
        return *this;
    }

    void Init();
    // Takes the other's size, preset flag, style, text-image switch and
    // font; the pixel height is recomputed with this font's own scale.
    void Set(const Font& f);
    // Everything, the engine style's settings included.
    void Copy(const Font& f);
    bool Equals(const Font& f) const {
        return face_ == f.face_ && size_ == f.size_ && style_ == f.style_;
    }
    // Afterwards every text measures 0.
    void Dispose();
    bool IsDisposed() const { return !style_alive_; }

    void SetSize(int32_t size, bool usePreset);
    int32_t GetSize() const { return size_; }
    int32_t GetHeight() const { return usedSize_; }
    int32_t UsedSize() const { return usedSize_; }
    float GetWidth() const { return float(usedSize_) * 0.5f; }
    bool IsPreset() const { return usePreset_; }
    void SetStyle(int32_t style);
    int32_t GetStyle() const { return style_; }
    host::FontStyle GetFontStyle() const { return StyleOf(style_); }
    void SetFace(int32_t face) { face_ = face; }
    int32_t GetFace() const { return face_; }

    // Remembers the drawing scale; the engine size stays the used size
    // (string drawing scales per call).
    void AdjustFontSize(float scaleRatio);
    float GetScale() const { return scale_; }
    void UpdateFontScale();
    int32_t GetFontScale() const { return fontScale_; }
    static int32_t GetFontTextureScale();
    float GetOffset() const;

    // The engine style's settings.
    int32_t GetPixelSize() const { return pixelSize_; }
    uint32_t GetTextColor() const { return textColor_; }
    void SetTextColor(uint32_t argb) { textColor_ = argb; }

    std::shared_ptr<host::Font> GetFont() { return UpdateGUIFont(); }
    // The engine style's font asset as it stands (null: the engine's own).
    const host::Font* Asset() const { return fontAsset_.get(); }
    std::shared_ptr<host::Font> UpdateGUIFont();
    static std::shared_ptr<host::Font> GetDefaultGUIFont();
    static core::String GetFontKey(const host::Font* font);

    // Widths in screen units. Null text and a disposed font give 0.
    int32_t StringWidth(const core::String& text) { return StringWidth(nullptr, text); }
    int32_t StringWidth(const TextFormat* lf, const core::String& text);
    float StringWidthF(const core::String& text) { return StringWidthF(nullptr, text); }
    float StringWidthF(const TextFormat* lf, const core::String& text);
    int32_t StringWidth2(const core::String& text) { return StringWidth2(nullptr, text); }
    int32_t StringWidth2(const TextFormat* lf, const core::String& text);
    float StringWidthF2(const core::String& text) { return StringWidthF2(nullptr, text); }
    float StringWidthF2(const TextFormat* lf, const core::String& text);
    // Const callers measure a copy, which changes nothing they can see.
    int32_t StringWidth(const core::String& text) const { return Font(*this).StringWidth(text); }
    float StringWidthF(const core::String& text) const { return Font(*this).StringWidthF(text); }

    // The plain width of units already translated and free of mark-up
    // (the layout's block builder measures pieces of its text with it).
    float MeasureUnitsF(std::u16string_view units);

    void Draw(Graphics& g, const core::String& text, float x, float y);

    // The per-language size reduction.
    static void LockLocalizeSetting() { localizeSettingLock_ = true; }
    static void UnlockLocalizeSetting() { localizeSettingLock_ = false; }
    static bool IsLocalizeLocked() { return localizeSettingLock_; }
    static void PushLocalizeSetting(bool scale);
    static void PopLocalizeSetting();
    static void ClearLocalizeSettings() { localizeSettingCount_ = 0; }
    bool IsNeedLocalizeScale() const;
    int32_t GetLocalizeScale() const;
    static void SetScale(int32_t scale) { requestFontScale_ = scale; }
    static int32_t GetRequestScale() { return requestFontScale_; }
    static void SetOffset(float offset) { requestFontOffset_ = offset; }

    // While set, measuring does not translate (the block builder measures
    // pieces of an already translated text).
    static inline bool LT_DISABLE_TEXTLAYOUT = false;

    bool useFontTexture = false;

  private:
    static host::FontStyle StyleOf(int32_t style) {
        return style >= 0 && style < 3 ? STYLE[style] : host::FontStyle::Normal;
    }
    float MeasureF(const TextFormat* lf, std::u16string_view text);
    // UpdateGUIFont and GetDefaultGUIFont on the UI thread, without a copy
    // of the font's share for a caller that only looks.
    const std::shared_ptr<host::Font>& GUIFontNow();
    static const std::shared_ptr<host::Font>& DefaultGUIFontNow();
    // The code asked and the font loaded again when the stamp cannot tell.
    static const std::shared_ptr<host::Font>& ReloadDefaultGUIFont();
    // A copy's font: the share is taken only when it is another font.
    void SetAsset(const std::shared_ptr<host::Font>& font) {
        if (fontAsset_ != font)
            fontAsset_ = font;
    }

    int32_t size_ = SIZE_SMALL;
    int32_t style_ = STYLE_PLAIN;
    int32_t face_ = FACE_PROPORTIONAL;
    int32_t usedSize_ = 12;
    bool usePreset_ = true;
    // The engine text style.
    bool style_alive_ = true;
    std::shared_ptr<host::Font> fontAsset_;
    int32_t pixelSize_ = 12;
    host::FontStyle fontStyle_ = host::FontStyle::Normal;
    uint32_t textColor_ = 0xFFFFFFFF;

    float scale_ = 1;
    int32_t fontScale_ = 100;

    static inline std::shared_ptr<host::Font> defaultGUIFont_;
    static inline core::String defaultGUIFontLanguage_;
    static inline uint64_t defaultGUIFontStamp_ = 0;  // 0: ask the code
    static inline std::vector<core::String> invalidFontNames_;
    static inline bool localizeSettingLock_ = false;
    static inline std::vector<bool> localizeSettingStack_;
    static inline int32_t localizeSettingCount_ = 0;
    static inline int32_t requestFontScale_ = 100;
    static inline float requestFontOffset_ = 0;
};

}  // namespace tovel::vanta::ui
