/*
 * Draws one text in a fitted size with a plain, outlined or shadowed look. The constructors all go
 * through Make, which fills the fields and records in flag_ the defaults it is told of. SetStyle
 * keeps the style bits and Color2 in step, and Draw reads both together with the size and
 * WidthMax. Draw leaves the object unchanged, so the shrinking is worked out afresh on each call.
 */
#include "framework/text/TextContents.h"

#include "framework/render/Graphics.h"

namespace tovel::vanta::ui {

using core::String;

void TextContents::Make(const String& text, int32_t color, int32_t size, Styles style,
                        int32_t color2, int32_t defaults) {
    flag_ = 0;
    WidthMax = 0;
    Color2 = int32_t(0xFF000000);
    Text = text;
    fontSize_ = size;
    color_ = color;
    SetStyle(style);
    // Comes after SetStyle, which puts in the style's own Color2. A color2 of 0 keeps that one, so
    // Bold with 0 gets 0xFF000000.
    if (color2 != 0)
        Color2 = color2;
    // Has to follow SetStyle, which clears StyleDefault and would wipe the mark.
    flag_ |= defaults;
}

TextContents::TextContents(const String& text) {
    Make(text, int32_t(0xFF000000), 12, Styles::Plain, 0,
         SizeDefault | ColorDefault | StyleDefault);
}

TextContents::TextContents(const String& text, int32_t color) {
    Make(text, color, 12, Styles::Plain, 0, SizeDefault | StyleDefault);
}

TextContents::TextContents(const String& text, int32_t color, int32_t size) {
    Make(text, color, size, Styles::Plain, 0, StyleDefault);
}

TextContents::TextContents(const String& text, int32_t color, Styles style, int32_t color2) {
    Make(text, color, 12, style, color2, SizeDefault);
}

TextContents::TextContents(const String& text, int32_t color, Styles style, int32_t color2,
                           int32_t size) {
    Make(text, color, size, style, color2, 0);
}

TextContents::TextContents(Graphics& g, const String& label) {
    Make(label, g.color_, g.CurrentFont().GetSize(), Styles::Plain, 0, StyleDefault);
}

TextContents::TextContents(Graphics& g, const String& label, Styles style) {
    Make(label, g.color_, g.CurrentFont().GetSize(), style, 0, 0);
}

TextContents::TextContents(Graphics& g, const String& label, Styles style, int32_t color2) {
    Make(label, g.color_, g.CurrentFont().GetSize(), style, color2, 0);
}

// Bold wins when both bits are set, which SetBold and SetShadow allow because each touches a
// single bit.
TextContents::Styles TextContents::GetStyle() const {
    if (flag_ & Bold)
        return Styles::Bold;
    if (flag_ & Shadow)
        return Styles::Shadow;
    return Styles::Plain;
}

void TextContents::SetStyle(Styles style) {
    switch (style) {
        case Styles::Plain:
            flag_ &= ~(Bold | Shadow);
            Color2 = 0;
            break;
        case Styles::Shadow:
            flag_ = (flag_ & ~Bold) | Shadow;
            Color2 = Graphics::GetColorOfRGB(0, 0, 0, 64);
            break;
        case Styles::Bold:
            flag_ = (flag_ & ~Shadow) | Bold;
            Color2 = int32_t(0xFF000000);
            break;
    }
    flag_ &= ~StyleDefault;
}

void TextContents::Draw(Graphics& g, float x, float y, int32_t anchor) {
    if (Text.IsNull())
        return;
    // The shrinking works on this local copy, so fontSize_ keeps the size asked for.
    int32_t s = fontSize_;
    if (WidthMax > 0) {
        Font f(g.CurrentFont());
        f.SetSize(s, true);
        // A text that never fits must not loop forever. Below 3 the sizes are
        // the 12, 24 and 30 px presets, so a pixel height stops at 3 (size 2
        // would draw at 30 px) and a preset at the 12 px one.
        const int32_t floor = s >= 3 ? 3 : 0;
        while (s > floor && f.StringWidth(Text) > WidthMax) {
            // Half a unit down per size lost keeps a top-anchored text centred on its old line:
            // from 16 to 12 it moves 2.
            --s;
            f.SetSize(s, true);
            if (!(anchor & (Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM)))
                y += 0.5f;
        }
    }
    g.PushFont(s);
    // Pops the font on every way out, an exception from a draw call included.
    struct Pop {
        Graphics& g;
        ~Pop() { g.PopFont(); }
    } pop{g};
    // The three copies are drawn first so that the text itself covers them.
    if (flag_ & Shadow) {
        g.SetColor(0, 0, 0, 64);
        g.DrawString(Text, x + 1, y, anchor);
        g.DrawString(Text, x + 1, y + 1, anchor);
        g.DrawString(Text, x, y + 1, anchor);
    }
    g.SetColor(color_);
    if (flag_ & Bold)
        g.DrawStringBold(Text, x, y, Color2, anchor);
    else
        g.DrawString(Text, x, y, anchor);
}

}  // namespace tovel::vanta::ui
