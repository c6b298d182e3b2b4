/*
 * Turns packed 0xRRGGBB colours, percentages and integer rectangles into calls on a graphics
 * object the caller passes in. The routines keep no state of their own; what they change stays on
 * that object, so a colour set here lasts into the caller's next draw, and the blend from SetAlpha
 * lasts until the mode is set again, while FillAlpha resets it itself. Both gradients take their
 * band colours from one helper, and text is measured before it is placed, so the font must be set
 * first. The Ext switch matters in just two places, FillAlpha and ClipArea.
 */
#pragma once
// The library's drawing routines over a Graphics: render modes and fills,
// the centred origin, packed colours, gradients, dashed lines, clipping and
// anchors, strings on a background and strings with colour tags. They are
// templates over the graphics type so that a recording one can stand in.
// Included by Lib.h; the routines are members of BasicLib.

#include <algorithm>
#include <optional>

#include "framework/app/FormHooks.h"
#include "framework/core/String.h"
#include "framework/core/StringUtil.h"

namespace game::util {

namespace draw {

constexpr int32_t OP_REPL = 0, OP_ADD = 1;
// Each value is its own bit. DrawTagString compares the whole value, so a combination such as
// RIGHT with BOTTOM (68) matches neither of its cases and x stays the left edge.
constexpr int32_t ANCHOR_CENTER = 2, ANCHOR_RIGHT = 4, ANCHOR_MIDDLE = 32, ANCHOR_BOTTOM = 64;

// Nothing calls it but the gradients, which only the install-bonus form draws.
inline std::array<int32_t, 3> GradationColor(int32_t startColor, int32_t endColor, int32_t ratio) {
    std::array<int32_t, 3> c{};
    for (int k = 0; k < 3; ++k) {
        const int32_t shift = 16 - 8 * k;
        const int32_t s = (startColor >> shift) & 255, e = (endColor >> shift) & 255;
        c[size_t(k)] = s + ratio * (e - s) / 100;
    }
    return c;
}

}  // namespace draw

template <bool Ext>
template <class G>
void BasicLib<Ext>::SetAlpha(G& g, int32_t alpha) {
    if (alpha <= 0)
        return;
    const int32_t a = std::min(alpha, 255);
    g.SetRenderMode(draw::OP_ADD, a, 255 - a);
}

template <bool Ext>
template <class G>
void BasicLib<Ext>::FillAlpha(G& g, bool force, int32_t color, int32_t x, int32_t y, int32_t w,
                              int32_t h, int32_t alpha) {
    // The second copy fills only when asked to.
    if (Ext && !force)
        return;
    g.SetRenderMode(draw::OP_ADD, alpha, 255 - alpha);
    g.SetColor((color >> 16) & 255, (color >> 8) & 255, color & 255);
    g.FillRect(float(x), float(y), float(w), float(h));
    // Without this reset the caller's later draws would blend too. The fill colour is not put
    // back.
    g.SetRenderMode();
}

template <bool Ext>
template <class G>
void BasicLib<Ext>::SetCenterOrigin(G& g, int32_t width, int32_t height) {
    auto& view = tovel::vanta::form::FormHooks::Get();
    // A 240-wide area in a 320-wide game view starts at x = 40; an area larger than the view gives
    // a negative origin.
    g.SetOrigin(float((view.GetGameWidth() - width) / 2),
                float((view.GetGameHeight() - height) / 2));
}

template <bool Ext>
template <class G, class F>
void BasicLib<Ext>::SetFontSize(G* g, F* f, int32_t size) {
    if (!g || !f || size < 0)
        return;
    f->SetSize(size, true);
    g->SetFont(*f);
}

template <bool Ext>
template <class G>
void BasicLib<Ext>::FillGradationRectV(G& g, int32_t x, int32_t y, int32_t w, int32_t h,
                                       int32_t startColor, int32_t endColor, int32_t step) {
    if (w < 1 || h < 1)
        return;
    if (step < 2)
        step = 1;
    auto c = draw::GradationColor(startColor, endColor, 0);
    int32_t o = 0;
    // Stops while at least one row is left, so the fill below always has a height. With h = 10 and
    // step = 4, bands start at 0 and 4 with ratios 0 and 40, and the last 2 rows repeat the colour
    // of ratio 40.
    for (; o < h - step; o += step) {
        c = draw::GradationColor(startColor, endColor, o * 100 / h);
        g.SetColor(c[0], c[1], c[2]);
        g.FillRect(float(x), float(y + o), float(w), float(step));
    }
    // The rest, in the colour of the last band (or the start colour).
    g.SetColor(c[0], c[1], c[2]);
    g.FillRect(float(x), float(y + o), float(w), float(h - o));
}

template <bool Ext>
template <class G>
void BasicLib<Ext>::FillGradationRectU(G& g, int32_t x, int32_t y, int32_t w, int32_t h,
                                       int32_t startColor, int32_t endColor, int32_t step) {
    if (w < 1 || h < 1)
        return;
    if (step < 2)
        step = 1;
    // Bands run from left to right, and the last is narrowed to fit and gets its own colour: w =
    // 10 and step = 4 give widths 4, 4, 2 at ratios 0, 40, 80.
    for (int32_t o = 0; o < w; o += step) {
        const auto c = draw::GradationColor(startColor, endColor, o * 100 / w);
        g.SetColor(c[0], c[1], c[2]);
        g.FillRect(float(x + o), float(y), float(std::min(step, w - o)), float(h));
    }
}

template <bool Ext>
template <class G>
void BasicLib<Ext>::DrawBrokenLine(G& g, int32_t x, int32_t y, int32_t w, int32_t step) {
    if (step < 1)
        return;
    // Stepping k by 2 leaves a gap as long as each dash: w = 10 and step = 3 draw at offsets 0 and
    // 6. Dashes take the colour already set on g.
    for (int32_t k = 0; k * step < w; k += 2)
        g.FillRect(float(x + k * step), float(y), float(step), 1.f);
}

template <bool Ext>
template <class G>
std::optional<std::array<int32_t, 4>> BasicLib<Ext>::ClipArea(G& g, int32_t x, int32_t y, int32_t w,
                                                              int32_t h) {
    const int32_t* clip = g.GetClip();
    int32_t cx, cy, cw, ch;
    if constexpr (Ext) {
        // Single-precision, each value cut after its division.
        const float s = g.GetScale();
        cx = int32_t(float(clip[0]) * 100.f / s) - g.GetOriginX();
        cy = int32_t(float(clip[1]) * 100.f / s) - g.GetOriginY();
        cw = int32_t(float(clip[2]) * 100.f / s);
        ch = int32_t(float(clip[3]) * 100.f / s);
    } else {
        // The scale is a percentage, so at 200 a clip width of 480 becomes 240. Subtracting the
        // origin puts the clip's corner in the same coordinates as x and y; sizes need no such
        // shift. The lower bound of 1 prevents a division by zero.
        const int32_t s = std::max(1, int32_t(g.GetScale()));
        cx = clip[0] * 100 / s - g.GetOriginX();
        cy = clip[1] * 100 / s - g.GetOriginY();
        cw = clip[2] * 100 / s;
        ch = clip[3] * 100 / s;
    }
    return ClipArea(cx, cy, cw, ch, x, y, w, h);
}

template <bool Ext>
template <class G>
std::array<int32_t, 2> BasicLib<Ext>::FillString(G& g, const String& s, int32_t fontColor,
                                                 int32_t backColor, int32_t x, int32_t y,
                                                 int32_t anchor) {
    const int32_t w = g.StringWidth(s), h = g.GetFont().GetHeight();
    const auto pos = GetAnchorPos(x, y, w, h, anchor);
    g.SetColor(backColor);
    // The background reaches one pixel beyond the text on the left and top, and ends level with
    // the measured width and height on the right and bottom.
    g.FillRect(float(pos[0] - 1), float(pos[1] - 1), float(w + 1), float(h + 1));
    g.SetColor(fontColor);
    g.DrawString(s, float(pos[0]), float(pos[1]));
    return pos;
}

template <bool Ext>
template <class G>
int32_t BasicLib<Ext>::TagStringWidth(G& g, const String& value, const String& args) {
    return g.StringWidth(GetEraseTagStr(value, args));
}

template <bool Ext>
template <class G>
int32_t BasicLib<Ext>::DrawTagString(G& g, const String& s, int32_t x, int32_t y, int32_t color,
                                     int32_t anchor) {
    // Measured with the tags removed, so that markup does not shift anchored text. Text before the
    // first colour tag is drawn in the colour g already has; color is used for the closing tag and
    // as the return value.
    const int32_t width = TagStringWidth(g, s, String(u""));
    if (anchor == draw::ANCHOR_RIGHT)
        x -= width;
    else if (anchor == draw::ANCHOR_CENTER)
        x -= width / 2;
    const std::u16string_view text = s.view();
    float at = float(x);
    for (size_t i = 0; i < text.size();) {
        if (text[i] == u'<') {
            size_t end = text.find(u'>', i);
            // A '<' with no '>' after it takes the rest of the text as its tag, so nothing more is
            // drawn.
            end = end == std::u16string_view::npos ? text.size() : end + 1;
            const std::u16string_view tag = text.substr(i, end - i);
            if (tag.starts_with(u"<co=")) {
                // Six hex digits, or the colour stays as it was.
                int32_t rgb = 0;
                // Four characters of prefix plus six digits: "<co=ff8000>" sets 255, 128, 0.
                bool ok = tag.size() >= 10;
                for (size_t k = 4; ok && k < 10; ++k) {
                    const char16_t ch = tag[k];
                    const int d = ch >= u'0' && ch <= u'9'   ? ch - u'0'
                                  : ch >= u'a' && ch <= u'f' ? ch - u'a' + 10
                                  : ch >= u'A' && ch <= u'F' ? ch - u'A' + 10
                                                             : -1;
                    ok = d >= 0;
                    rgb = rgb << 4 | d;
                }
                if (ok)
                    g.SetColor((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
            } else if (tag.starts_with(u"</co>")) {
                // Colours do not nest: a closing tag goes back to color, not to the colour of an
                // outer tag.
                g.SetColor(color);
            }
            // Tags of other kinds are skipped without being drawn.
            i = end;
            continue;
        }
        const String one(text.substr(i, 1));
        g.DrawString(one, at, float(y));
        at += float(g.StringWidth(one));
        ++i;
    }
    return color;
}

}  // namespace game::util
