#pragma once
// The font value the drawing state carries: size, style, face, the size in use
// after scaling, and the per-language size switch with its stack and lock.
// Measuring goes through the text engine; the text subsystem extends this.

#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::ui {

class Font : public core::Object {
  public:
    static constexpr int32_t STYLE_PLAIN = 0;
    static constexpr int32_t STYLE_BOLD = 1;
    static constexpr int32_t STYLE_ITALIC = 2;
    static constexpr int32_t FACE_PROPORTIONAL = 64;
    static constexpr int32_t SIZE_MEDIUM = 0;
    static constexpr int32_t SIZE_SMALL = 8;
    static constexpr int32_t SIZE_LARGE = 16;
    static constexpr int32_t DEFAULT_SIZE = 16;

    Font() { Init(); }
    Font(const Font& f) : core::Object() { Copy(f); }
    Font& operator=(const Font& f) {
        Copy(f);
        return *this;
    }

    // The default style: proportional face, the medium preset, plain.
    void Init();
    void Copy(const Font& f);
    void Set(const Font& f) { Copy(f); }
    // With usePreset the small values 0, 8 and 16 name the medium, small and
    // large presets; anything else is a pixel size.
    void SetSize(int32_t size, bool usePreset);
    void SetStyle(int32_t style) { style_ = style; }
    // The drawing scale in percent, applied to the size in use.
    void AdjustFontSize(float scaleRatio);

    int32_t GetSize() const { return size_; }
    int32_t GetStyle() const { return style_; }
    int32_t GetFace() const { return face_; }
    int32_t UsedSize() const { return usedSize_; }

    // Width in pixels of the text at the size in use (null and empty: 0).
    int32_t StringWidth(const core::String& text) const;
    float StringWidthF(const core::String& text) const;

    // The per-language size switch.
    static void PushLocalizeSetting(bool scale);
    static void PopLocalizeSetting();
    static bool IsLocalizeScale();
    static void LockLocalizeSetting() { localizeLock_ = true; }
    static void UnlockLocalizeSetting() { localizeLock_ = false; }
    static bool IsLocalizeLocked() { return localizeLock_; }
    static void ClearLocalizeSettings();

    bool useFontTexture = false;

  private:
    int32_t size_ = DEFAULT_SIZE;
    int32_t style_ = STYLE_PLAIN;
    int32_t face_ = FACE_PROPORTIONAL;
    int32_t usedSize_ = DEFAULT_SIZE;
    float scale_ = 100;
    bool preset_ = true;
    static inline bool localizeLock_ = false;
};

}  // namespace tovel::vanta::ui
