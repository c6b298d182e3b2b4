#pragma once
// The string family of Graphics: one implementation behind every plain
// string call (translation, the mark-up route, a text format, the
// localisation scale) and its four back ends: an immediate label, a queued
// GL text, a text image of the platform plug-in, a text task of an image.
// Installed behind RenderHooks; the outline, shadow and box families build
// on it.

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "host/api/Types.h"

namespace tovel::vanta::ui {

class Graphics;
class Image;
class TextFormat;

class TextDrawing {
  public:
    // One cached text image.
    struct FontTexture {
        core::String Text;
        core::Ref<Image> Img;
        host::Color Color;
        int32_t Size = 0;
        int32_t LastFrame = 0;
        bool Bold = false;
        void Dispose();
    };

    // What the back ends need of the plug-in and the application.
    struct Services {
        // TovelPlugin::MakeFontTexture and MakeFontTextureBold: default none.
        std::function<core::Ref<Image>(const core::String& text, int32_t argb, int32_t size)>
            makeFontTexture;
        std::function<core::Ref<Image>(const core::String& text, int32_t argb, int32_t size,
                                       int32_t outline, int32_t quality)>
            makeFontTextureBold;
        // The application's frame count.
        std::function<int32_t()> frameCount;
    };
    static Services& GetServices();

    // Puts the string family, the layout's font hooks, the balloons queued
    // on images and the expiry of text images in place. The application's
    // start-up calls it.
    static void Install();
    static void ResetForTest();

    static void DrawString(Graphics& g, const TextFormat* lf, const core::String& str, float x,
                           float y, int32_t anchor);
    static void DrawString2(Graphics& g, const TextFormat* lf, const core::String& str, float x,
                            float y, int32_t anchor);
    static void DrawOutlined(Graphics& g, const TextFormat* lf, const core::String& str, float x,
                             float y, int32_t color, int32_t anchor, bool shadow, bool markup);
    static void DrawText(Graphics& g, const TextFormat* lf, const core::String& str, float x,
                         float y, float width, int32_t color, int32_t anchor, int32_t kind);

    // The text image cache, most recently used first.
    static core::Ref<Image> GetFontTexture(Graphics& g, const core::String& text, bool bold);
    static void RemoveExpiredFontTextures();
    static const std::vector<FontTexture>& FontTextures() { return fontTextureList_; }

  private:
    static inline std::vector<FontTexture> fontTextureList_;
};

}  // namespace tovel::vanta::ui
