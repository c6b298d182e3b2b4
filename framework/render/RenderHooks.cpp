#include "framework/render/RenderHooks.h"

#include "framework/render/Graphics.h"

namespace tovel::vanta::ui {

namespace {

void DefaultDrawString(Graphics& g, const TextFormat*, const core::String& text, float x, float y,
                       int32_t anchor) {
    if (text.IsNull())
        return;
    const Font& f = g.CurrentFont();
    const float w = f.StringWidthF(text);
    const float h = float(f.UsedSize());
    const float* p = Graphics::GetAnchorPositionF(x, y, w, h, anchor);
    graphics::RectangleF r;
    // Anchoring happens first, in the caller's coordinates; the label is then placed with the
    // transformed rectangle, kept at least 1 wide.
    g.GetTransRectGUI(p[0], p[1], w, h, r);
    // Labels are one line from the top-left of a rectangle twice the line high.
    g.DrawLabel({r.left, r.top, r.Width() < 1 ? 1 : r.Width(), 2 * (r.bottom - r.top)}, text);
}

void DefaultTouchEffect(Graphics& g, int32_t x, int32_t y, int32_t frame, int32_t frames) {
    // The square grows by 2 on each side per frame while alpha falls: frame 5 of 10 gives a side
    // of 28 and alpha 128. A frames of 0 skips the division and stays opaque.
    const int32_t r = 4 + frame * 2;
    const int32_t alpha = frames > 0 ? 255 - 255 * frame / frames : 255;
    g.PushRenderMode(Graphics::OP_REPL, 255, 0);
    g.DrawRect(float(x - r), float(y - r), float(2 * r), float(2 * r),
               Graphics::GetColorOfRGB(255, 255, 255, alpha));
    g.PopRenderMode();
}

RenderHooks Defaults() {
    RenderHooks h;
    h.drawString = DefaultDrawString;
    h.drawString2 = DefaultDrawString;
    h.drawOutlined = [](Graphics& g, const TextFormat* lf, const core::String& text, float x,
                        float y, int32_t, int32_t anchor, bool,
                        bool) { DefaultDrawString(g, lf, text, x, y, anchor); };
    // The width is ignored, so long text stays on one line instead of wrapping.
    h.drawText = [](Graphics& g, const TextFormat* lf, const core::String& text, float x, float y,
                    float, int32_t, int32_t anchor,
                    int32_t) { DefaultDrawString(g, lf, text, x, y, anchor); };
    h.setPictographVisible = [](bool) {};
    h.drawTouchEffect = DefaultTouchEffect;
    h.drawLoadingSprite = [](Graphics&, int32_t, int32_t, float, float) {};
    h.languageCode = [] { return core::String(u"ja"); };
    return h;
}

}  // namespace

RenderHooks& RenderHooks::Get() {
    static RenderHooks hooks = Defaults();
    return hooks;
}

void RenderHooks::Reset() {
    // Assigns into the existing table, so references from Get stay valid but see the defaults
    // again.
    Get() = Defaults();
}

}  // namespace tovel::vanta::ui
