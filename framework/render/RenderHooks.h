#pragma once
// Services of later subsystems that Graphics and Canvas call: the string
// drawing, the text layout's pictograph switch, the framework picture set's
// touch effect and the language code. Each has a plain default; the owning
// subsystem replaces it at start-up, and tests call Reset afterwards.

#include <cstdint>
#include <functional>

#include "framework/core/String.h"

namespace tovel::vanta::ui {

class Graphics;
class TextFormat;

struct RenderHooks {
    // The string drawing of the text layer. Defaults: one label in the
    // current font and colour, formats and mark-up ignored.
    using DrawStringFn =
        std::function<void(Graphics& g, const TextFormat* lf, const core::String& text, float x,
                           float y, int32_t anchor)>;
    DrawStringFn drawString;
    DrawStringFn drawString2;
    // Outlined (shadow false) or shadowed strings; markup: the "2" forms.
    std::function<void(Graphics& g, const TextFormat* lf, const core::String& text, float x,
                       float y, int32_t color, int32_t anchor, bool shadow, bool markup)>
        drawOutlined;
    // Box text; kind 0 plain, 1 outlined, 2 shadowed.
    std::function<void(Graphics& g, const TextFormat* lf, const core::String& text, float x,
                       float y, float width, int32_t color, int32_t anchor, int32_t kind)>
        drawText;
    // TextLayout::SetPictographVisible: default nothing.
    std::function<void(bool visible)> setPictographVisible;
    // Razeduda::DrawTouchEffect: default a fading ring of rectangles.
    std::function<void(Graphics& g, int32_t x, int32_t y, int32_t frame, int32_t frames)>
        drawTouchEffect;
    // The loading screen's spinning sprite (frame 0 of the framework's animation 2,
    // scaled about (0, 0) and turned by angle degrees): default nothing.
    std::function<void(Graphics& g, int32_t x, int32_t y, float scale, float angle)>
        drawLoadingSprite;
    // Language::GetLanguageCode: default "ja".
    std::function<core::String()> languageCode;

    static RenderHooks& Get();
    static void Reset();
};

}  // namespace tovel::vanta::ui
