// The titled window, the three boxes and the command buttons.

#include <algorithm>

#include "framework/core/Finally.h"
#include "framework/lang/Language.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextFormat.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"

namespace game::state {

namespace {

using tables::ColorOfRGB;
using tovel::vanta::ui::Graphics;

// The window's title bar when no title-bar picture is loaded to say it.
constexpr int32_t kTitleHeight = 16;

void Line(const Paint& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    g->DrawLine(float(x1), float(y1), float(x2), float(y2), 1);
}

// The four edges of a box: horizontal lines at y1 and y2 over x from..to,
// vertical ones at x1 and x2 over y from..to.
void Edges(const Paint& g, int32_t color, int32_t x1, int32_t x2, int32_t fromX, int32_t toX,
           int32_t y1, int32_t y2, int32_t fromY, int32_t toY) {
    g->SetColor(color);
    Line(g, fromX, y1, toX, y1);
    Line(g, fromX, y2, toX, y2);
    Line(g, x1, fromY, x1, toY);
    Line(g, x2, fromY, x2, toY);
}

// Width and height of frame 0, layer 0 of a set; 0 x 0 without the set.
std::array<int32_t, 2> CellOf(drawing::Seb* s) {
    // The frame count is checked before frame 0 is asked for, and a frame without a sprite also
    // gives 0 x 0.
    if (!s || s->GetMaxFrame() < 1)
        return {0, 0};
    const int32_t* sp = s->GetSprite(0, 0);
    if (!sp)
        return {0, 0};
    return {sp[drawing::Seb::SP_W], sp[drawing::Seb::SP_H]};
}

// The array holds x, y pairs clockwise from the top left, and corner k takes picture head + k:
// with head 4 the bottom right corner (k = 2) reads at[4], at[5] and draws picture 6.
void Corners(const Paint& g, int32_t set, int32_t head, const std::array<int32_t, 8>& at) {
    auto* com = drawing::Common();
    for (int k = 0; k < 4; ++k)
        drawing::DrawFrame(*g, com, float(at[size_t(2 * k)]), float(at[size_t(2 * k + 1)]), set,
                           head + k);
}

// The top byte is masked off, so the same gray with another alpha still matches.
bool IsGray(int32_t color) {
    return (color & 0xFFFFFF) == (AppData::COLOR_COMMAND_GRAY & 0xFFFFFF);
}

// Shared body of DrawCommand and DrawCommand2, which differ only in selectFill. The position and
// anchor may be replaced by the text format, so the returned rectangle, not the x and y passed in,
// tells where the command really is.
AppData::Rect4 Command(const tovel::vanta::ui::TextFormat* lf, const Paint& g,
                       const core::String& str, int32_t x, int32_t y, int32_t anchor, bool active,
                       int32_t margin, bool cursor, const AppData::FormBase* form, int32_t frame,
                       int32_t selectTextColor, int32_t selectFill) {
    int32_t remembered = -1;
    // Japanese text ignores the format and keeps the caller's font, position and anchor.
    if (lf && !tovel::vanta::util::Language::Japanese()) {
        const int32_t size = lf->GetFont();
        // A size of -1 means the format sets none. remembered stays -1 unless the font really
        // changes, so the restore below touches only what was changed here.
        if (size != -1 && size != g->FontSize()) {
            remembered = g->FontSize();
            g->SetFontSize(size);
        }
        x = int32_t(lf->GetX(float(x)));
        y = int32_t(lf->GetY(float(y)));
        anchor = lf->GetAnchor(anchor);
    }
    // Runs on every way out, exceptions included, so a changed font size does not leak into the
    // caller's drawing.
    core::Finally restore{[&] {
        if (remembered != -1)
            g->SetFontSize(remembered);
    }};
    // Measured after the font change above; earlier, the highlight and the finger would be placed
    // for the wrong text width.
    const int32_t width = g->StringWidth(str), height = g->FontHeight();
    const int32_t* at = Graphics::GetAnchorPosition(x, y, width, height, anchor);
    const int32_t left = at[0], top = at[1];
    const bool onTop = AppData::IsTopForm(form);
    int32_t textColor = g->GetColor();
    // A command on a form that is covered by another shows neither highlight nor finger, even when
    // active.
    if (active && onTop) {
        AppData::FillRect(g, left - margin, top - 1, width + 2 * margin, height + 2, selectFill);
        // Gray text stays gray under the highlight, so a grayed command still looks so when
        // selected.
        if (!IsGray(textColor))
            textColor = selectTextColor;
    }
    // The caller's colour is not put back, and the next command reads its own from g, so set the
    // colour before each call.
    g->SetColor(textColor);
    g->DrawString(str, float(left), float(top), Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
    if (cursor && onTop)
        AppData::DrawFinger(g, left + width + margin + 7, top + 6, frame);
    // Larger than the highlight by 4 at each side and 1 above and below: text 40 x 12 at (100, 50)
    // with margin 3 is filled at (97, 49) as 46 x 14 and returned as (93, 48), 54 x 16.
    return {left - margin - 4, top - 2, width + 2 * margin + 8, height + 4};
}

}  // namespace

void AppData::DrawWindow(const Paint& g, int32_t GWidth, int32_t GHeight, int32_t GTop,
                         const String& T_S, int32_t center) {
    // The window is centred on x 120 and y GTop + 120: 200 x 100 with GTop 0 gives L = 20 and T =
    // 70. The center parameter moves the title only.
    const int32_t L = 120 - GWidth / 2, T = GTop + 120 - GHeight / 2;
    const int32_t W = GWidth, H = GHeight;
    auto* com = drawing::Common();

    DrawRect(g, 119 - GWidth / 2, T - 2, W + 1, H + 2, ColorOfRGB(77, 62, 56));
    FillRect(g, L, T - 1, W, H - 1, ColorOfRGB(254, 238, 221));

    // The last pattern tile may run past the right edge; the clip cuts it there.
    g->PushClip(float(L), float(T), float(W), float(H));
    {
        // The inner block ends the clip before the frame lines, which start at T - 1 and would
        // lose their top edge inside it.
        core::Finally unclip{[&] { g->PopClip(); }};
        if (drawing::Seb* pattern = drawing::SebOf(com, RESCOM_SEB_WINDOW_BACK00)) {
            // At least 1, since a cell without width would keep the loop from advancing.
            const int32_t step = std::max(1, CellOf(pattern)[0]);
            // With L = 20, W = 200 and step 16 the tiles start at 20, 36 ... 212, and the last one
            // is cut at 220. The 64-bit x cannot overflow on the final step.
            for (int64_t x = L; x < int64_t(L) + W; x += step)
                drawing::DrawSet(*g, com, float(x), float(T), RESCOM_SEB_WINDOW_BACK00, 0);
        }
    }

    // Drawn after the pattern, which would otherwise cover these lines.
    DrawRect(g, L, T - 1, W - 1, H, ColorOfRGB(186, 128, 85));
    DrawRect(g, L, T - 1, W - 2, H - 1, ColorOfRGB(231, 178, 128));

    int32_t barHeight = kTitleHeight;
    if (drawing::Seb* bar = drawing::SebOf(com, RESCOM_SEB_TITLEBAR); bar && bar->GetMaxFrame()) {
        if (const int32_t* sp = bar->GetSprite(0, 0)) {
            // The picture's own height replaces the default, so the two lines below follow it. Its
            // width is not used: the bar is drawn W - 2 wide to fit the window.
            barHeight = sp[Seb::SP_H];
            g->DrawImage(com->GetImage(sp[Seb::SP_TEX_ID]), float(L + 1), float(T), sp[Seb::SP_U],
                         sp[Seb::SP_V], W - 2, sp[Seb::SP_H]);
        }
    }
    FillRect(g, L, T + barHeight, W - 2, 1, ColorOfRGB(186, 128, 85));
    FillRect(g, L, T + barHeight + 1, W - 2, 1, ColorOfRGB(170, 125, 101));

    g->SetColor(tables::COLOR_TEXT_WHITE);
    // Half the text width is taken off center: a title 50 wide with center 120 starts at x 95.
    g->DrawString(T_S, float(center - g->StringWidth(T_S) / 2), float(T + 2),
                  Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
}

// X2 and Y2 are the positions of the last edge lines themselves, unlike in FlatBox, where the box
// ends one pixel before them.
void AppData::DrawBox(const Paint& g, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2,
                      int32_t head) {
    // The corner picture's size sets where the edges stop.
    const auto [cw, ch] =
        CellOf(drawing::SebOf(drawing::Common(), RESCOM_SEB_WINDOW_CORNER_MIDDLE));
    // A box too small for an inside gets a size of 0 here instead of a negative one.
    FillRect(g, X1 + 2, Y1 + 2, std::max(0, X2 - X1 - 2), std::max(0, Y2 - Y1 - 2),
             ColorOfRGB(254, 249, 237));
    // The lines leave the corner cells free: X1 = 10, X2 = 110 and cw = 8 give horizontal lines
    // from 18 to 102, where the right corner picture starts. Without the corner set cw and ch are
    // 0 and the lines run the full length.
    Edges(g, ColorOfRGB(220, 171, 140), X1, X2, X1 + cw, X2 - cw, Y1, Y2, Y1 + ch, Y2 - ch);
    Edges(g, ColorOfRGB(253, 227, 207), X1 + 1, X2 - 1, X1 + cw, X2 - cw, Y1 + 1, Y2 - 1, Y1 + ch,
          Y2 - ch);
    Corners(g, RESCOM_SEB_WINDOW_CORNER_MIDDLE, head,
            {X1, Y1, X2 - cw, Y1, X2 - cw, Y2 - ch, X1, Y2 - ch});
}

namespace {

// Here X2 and Y2 lie just outside the box: X1 = 10 and X2 = 110 fill 100 pixels, with the right
// edge line at 109. The gap for the corners is a fixed 6, not measured from the pictures, so
// corner pictures of another size need new numbers here.
void FlatBox(const Paint& g, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t fill,
             int32_t outer, int32_t inner, int32_t corners, int32_t head) {
    AppData::FillRect(g, X1, Y1, X2 - X1, Y2 - Y1, fill);
    Edges(g, outer, X1, X2 - 1, X1 + 6, X2 - 7, Y1, Y2 - 1, Y1 + 6, Y2 - 7);
    Edges(g, inner, X1 + 1, X2 - 2, X1 + 6, X2 - 7, Y1 + 1, Y2 - 2, Y1 + 6, Y2 - 7);
    // The corners get X2 and Y2 as they are, not moved back by the picture size as in DrawBox.
    Corners(g, corners, head, {X1, Y1, X2, Y1, X2, Y2, X1, Y2});
}

}  // namespace

void AppData::DrawBox_Type2(const Paint& g, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2,
                            int32_t head) {
    FlatBox(g, X1, Y1, X2, Y2, ColorOfRGB(249, 249, 247), ColorOfRGB(159, 183, 207),
            ColorOfRGB(223, 231, 239), RESCOM_SEB_WNDCORNER_CHARAMAKE, head);
}

void AppData::DrawGrayBox(const Paint& g, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    FlatBox(g, X1, Y1, X2, Y2, ColorOfRGB(150, 150, 150), ColorOfRGB(100, 100, 100),
            ColorOfRGB(140, 140, 140), RESCOM_SEB_WNDCORNER_CHARAMAKE_BLACK, 0);
}

AppData::Rect4 AppData::DrawCommand(const TextFormat* lf, const Paint& g, const String& str,
                                    int32_t x, int32_t y, int32_t anchor, bool active,
                                    int32_t margin, bool cursor, const FormBase* form,
                                    int32_t frame, int32_t selectTextColor) {
    return Command(lf, g, str, x, y, anchor, active, margin, cursor, form, frame, selectTextColor,
                   tables::COLOR_SELECT_FILL);
}

AppData::Rect4 AppData::DrawCommand2(const TextFormat* lf, const Paint& g, const String& str,
                                     int32_t x, int32_t y, int32_t anchor, bool active,
                                     int32_t margin, bool cursor, const FormBase* form,
                                     int32_t frame, int32_t selectTextColor) {
    return Command(lf, g, str, x, y, anchor, active, margin, cursor, form, frame, selectTextColor,
                   ColorOfRGB(107, 210, 115));
}

// Takes a fixed width w instead of measuring the text. Only the finger depends on the form being
// on top; the highlight follows active alone.
AppData::Rect4 AppData::DrawCommand(const Paint& g, const String& str, int32_t x, int32_t y,
                                    int32_t w, int32_t anchor, bool active, bool cursor,
                                    const FormBase* form, int32_t frame) {
    const int32_t height = g->FontHeight();
    int32_t textColor = g->GetColor();
    if (active) {
        FillRect(g, x, y - 1, w, height + 2, tables::COLOR_COMMAND_BG);
        if (!IsGray(textColor))
            textColor = tables::COLOR_COMMAND_TEXT;
    }
    g->DrawTextBox(str, float(x), float(y), float(w), 12, textColor, 0, anchor);
    if (cursor && IsTopForm(form))
        DrawFinger(g, x + w + 7, y + 6, frame);
    // Exactly the highlighted area, without the extra border that the other overload adds.
    return {x, y - 1, w, height + 2};
}

void AppData::DrawFinger(const Paint& g, int32_t x, int32_t y, int32_t frame) {
    drawing::DrawSet(*g, drawing::Common(), float(x), float(y), RESCOM_SEB_FINGER_L, frame);
}

}  // namespace game::state
