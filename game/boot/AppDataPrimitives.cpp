// Lines, framed fills, bands, the gradient, the scroll bars and the status
// bar's money and season.

#include <algorithm>

#include "game/boot/GameView.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"

namespace game::state {

namespace {

// Uses whatever colour the painter holds, so a caller sets the colour first; DrawObi sets it once
// for two fills.
void Fill(const Paint& g, int32_t x, int32_t y, int32_t w, int32_t h) {
    g->FillRect(float(x), float(y), float(w), float(h));
}
void Outline(const Paint& g, int32_t x, int32_t y, int32_t w, int32_t h) {
    g->DrawRect(float(x), float(y), float(w), float(h));
}
// Nothing calls it; the line drawers that use it are unused themselves.
void Line(const Paint& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    g->DrawLine(float(x1), float(y1), float(x2), float(y2), 1);
}

}  // namespace

void AppData::DrawLine(const Paint& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                       int32_t color) {
    g->SetColor(color);
    Line(g, x1, y1, x2, y2);
}

void AppData::DrawDotLine(const Paint& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                          int32_t color) {
    g->SetColor(color);
    // One mark starts at every third x, with x2 itself excluded: x1 = 0 and x2 = 10 give marks at
    // 0, 3, 6 and 9. The 64-bit counter keeps the last += 3 from overflowing when x2 is near the
    // int32_t limit.
    for (int64_t x = x1; x < x2; x += 3)
        Line(g, int32_t(x), y1, int32_t(x + 1), y2);
}

void AppData::DrawRect(const Paint& g, int32_t x, int32_t y, int32_t width, int32_t height,
                       int32_t color) {
    g->SetColor(color);
    Outline(g, x, y, width, height);
}

void AppData::DrawRect2(const Paint& g, int32_t x, int32_t y, int32_t width, int32_t height,
                        int32_t color1, int32_t color2) {
    DrawRect(g, x, y, width, height, color1);
    // The second outline sits one pixel inside the first on all four sides, hence 2 off each
    // dimension.
    DrawRect(g, x + 1, y + 1, width - 2, height - 2, color2);
}

void AppData::DrawRect3(const Paint& g, int32_t x, int32_t y, int32_t width, int32_t height,
                        int32_t color1, int32_t color2, int32_t color3) {
    DrawRect2(g, x, y, width, height, color1, color2);
    DrawRect(g, x + 2, y + 2, width - 4, height - 4, color3);
}

void AppData::FillRect(const Paint& g, int32_t x, int32_t y, int32_t width, int32_t height,
                       int32_t color) {
    g->SetColor(color);
    Fill(g, x, y, width, height);
}

void AppData::FillRect2(const Paint& g, int32_t x, int32_t y, int32_t width, int32_t height,
                        int32_t color1, int32_t color2) {
    // An outline's size is the distance to its far edge, while a fill's size counts pixels, hence
    // the extra 1 taken off here. With x = 0 and width = 10 the outline runs from 0 to 9 and the
    // fill covers 1 to 8, so the whole stays within width.
    DrawRect(g, x, y, width - 1, height - 1, color1);
    FillRect(g, x + 1, y + 1, width - 2, height - 2, color2);
}

void AppData::FillRect3(const Paint& g, int32_t x, int32_t y, int32_t width, int32_t height,
                        int32_t color1, int32_t color2, int32_t color3) {
    DrawRect(g, x, y, width - 1, height - 1, color1);
    // Each ring moves in by one and loses two more: for width 10 the rings end at 9 and 8, and the
    // fill covers 2 to 7.
    DrawRect(g, x + 1, y + 1, width - 3, height - 3, color2);
    FillRect(g, x + 2, y + 2, width - 4, height - 4, color3);
}

void AppData::FillRect4(const Paint& g, int32_t x, int32_t y, int32_t width, int32_t height,
                        int32_t color1, int32_t color2, int32_t color3, int32_t color4) {
    DrawRect(g, x, y, width - 1, height - 1, color1);
    DrawRect(g, x + 1, y + 1, width - 3, height - 3, color2);
    DrawRect(g, x + 2, y + 2, width - 5, height - 5, color3);
    FillRect(g, x + 3, y + 3, width - 6, height - 6, color4);
}

// A border, then a one-pixel shade along the inner right and bottom edges, then the face. For a 10
// by 10 box at 0, the border ends at 9, the shade lies on row and column 8, and the face covers 1
// to 7.
void AppData::FillRectShadow(const Paint& g, int32_t x, int32_t y, int32_t width, int32_t height,
                             int32_t color1, int32_t color2, int32_t color3) {
    DrawRect(g, x, y, width - 1, height - 1, color1);
    g->SetColor(color2);
    Line(g, x + 1, y + height - 2, x + width - 2, y + height - 2);
    Line(g, x + width - 2, y + 1, x + width - 2, y + height - 2);
    // The face is one pixel smaller than the inside of the border, which keeps it off the shade
    // lines just drawn.
    FillRect(g, x + 1, y + 1, width - 3, height - 3, color3);
}

void AppData::DrawObi(const Paint& g, int32_t x, int32_t y, int32_t width, int32_t height,
                      int32_t color1, int32_t color2) {
    g->SetColor(color1);
    Fill(g, x, y, width, 1);
    Fill(g, x, y + height - 1, width, 1);
    // This changes the painter's colour, so both edge rows have to be drawn before it.
    FillRect(g, x, y + 1, width, height - 2, color2);
}

void AppData::DrawBonusObi(const Paint& g, int32_t x, int32_t y, int32_t width, int32_t height,
                           int32_t color1, int32_t color2, int32_t color3) {
    if (height < 6)
        return;
    FillRect(g, x, y, width, 5, color1);
    // The inner lines need rows beyond the two five-pixel strips. From 13 rows on a middle appears
    // as well: height 13 splits into 5 + 1 + 1 + 1 + 5, and height - 12 is the middle's share.
    if (height >= 7) {
        FillRect(g, x, y + 5, width, 1, color2);
        if (height >= 13)
            FillRect(g, x, y + 6, width, height - 12, color3);
        FillRect(g, x, y + height - 6, width, 1, color2);
    }
    // Drawn last, so in a low band this strip covers whatever the parts above left on its five
    // rows.
    FillRect(g, x, y + height - 5, width, 5, color1);
}

// Paints horizontal bands of up to four rows, each in one colour, moving from the s colour towards
// the d colour. sy starts the blend further along without moving the area, which begins at dy; the
// fourth parameter is ignored.
void AppData::DrawGradation(const Paint& g, int32_t dx, int32_t dy, int32_t, int32_t sy, int32_t w,
                            int32_t h, int32_t sr, int32_t sg, int32_t sb, int32_t dr, int32_t dg,
                            int32_t db) {
    if (w < 1 || h < 1)
        return;
    // The + 1 keeps the divisor above zero for heights under 4. With h = 10, sy = 0 and a channel
    // going from 0 to 90, n is 3 and the step is 30: bands of 4, 4 and 2 rows get 0, 30 and 60, so
    // the last band stops short of the end colour.
    const int32_t n = h / 4 + 1;
    const double step[3] = {double(dr - sr) / n, double(dg - sg) / n, double(db - sb) / n};
    const int32_t skipped = sy / 4;
    double c[3] = {sr + step[0] * skipped, sg + step[1] * skipped, sb + step[2] * skipped};
    // A negative sy would give a band of no height and never reach the end.
    int32_t band = sy % 4 > 0 ? sy % 4 : 4;
    // The bottom edge is kept in 64 bits so that dy + h cannot overflow.
    const int64_t end = int64_t(dy) + h;
    for (int64_t row = dy; row < end;) {
        // A large sy can carry a channel beyond the end colour and out of the byte range, so the
        // values are limited before they become a colour.
        for (double& v : c)
            v = std::clamp(v, 0.0, 255.0);
        g->SetColor(tables::ColorOfRGB(int32_t(c[0]), int32_t(c[1]), int32_t(c[2])));
        // The last band is cut so that nothing is painted below dy + h.
        const int32_t bh = int32_t(std::min<int64_t>(band, end - row));
        Fill(g, dx, int32_t(row), w, bh);
        row += bh;
        for (int k = 0; k < 3; ++k)
            c[k] += step[k];
        band = 4;
    }
}

namespace {

// The thumb of a bar over rows 0..m - 1 of which value is the first shown:
// top and size in track pixels, cut at the track's bottom.
struct Thumb {
    int32_t top, size;
};
// rows must not be zero; both callers see to that. The 64-bit parameters keep the products from
// overflowing. For y = 10, h = 100, value = 5, largeChange = 10 and rows = 20 the top is 35 and
// the size 50; with value = 15 the top is 85 and the size is cut to 25, ending at 110.
Thumb ThumbOf(int32_t y, int32_t h, int64_t value, int64_t largeChange, int64_t rows) {
    Thumb t{int32_t(y + value * h / rows), int32_t(largeChange * h / rows)};
    if (int64_t(t.top) + t.size > int64_t(y) + h)
        t.size = y + h - t.top;
    return t;
}

boot::GameView::ListScroll ScrollArea(int32_t x, int32_t y, int32_t h, int32_t num, int32_t showMax,
                                      int32_t expand, int32_t selectValueType) {
    boot::GameView::ListScroll t;
    // The bar scrollers pass x - 3, so their list scroll lands one pixel right of the track's left
    // edge. The width is fixed, which is why DrawScroll and DrawScaledScroll ignore theirs.
    t.x = x + 4;
    t.y = y + 1;
    t.w = 2;
    t.h = h + expand - 6;
    t.value = AppData::VALUE_SCROLL;
    t.num = num;
    t.showMax = showMax;
    t.selectValueType = selectValueType;
    return t;
}

constexpr int32_t kTrackBlue = tables::ColorOfRGB(52, 109, 163);

// The blue track; answers the rows count M when a thumb of at least one
// pixel fits, else 0.
int32_t Track(const Paint& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t value,
              int32_t maximum, int32_t largeChange) {
    AppData::FillRect(g, x, y + 1, w, h - 2, kTrackBlue);
    // maximum is the last row's index, hence the + 1. A page longer than the list raises the
    // count: maximum 2 with largeChange 5 gives 5 rows. The result is at least 1, which leaves 0
    // free to mean that no thumb fits.
    const int32_t rows = std::max({maximum, largeChange - 1, 0}) + 1;
    const Thumb t = ThumbOf(y, h, value, largeChange, rows);
    // Integer division can leave nothing: largeChange 1 on a 100-pixel track of 200 rows gives
    // size 0.
    return t.size >= 1 ? rows : 0;
}

}  // namespace

void AppData::DrawVerticalScroll2(const Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                                  int32_t value, int32_t maximum, int32_t largeChange) {
    // value serves only for the fit test in Track and is not passed on. largeChange goes in twice,
    // as the rows shown and as the extra height of the scroll area.
    if (const int32_t rows = Track(g, x, y, w, h, value, maximum, largeChange))
        DrawScroll(g, x - 3, y, w, h, rows, largeChange, largeChange, VALUE_SELECT);
}

void AppData::DrawScaledVerticalScroll2(double scale, const Paint& g, int32_t x, int32_t y,
                                        int32_t w, int32_t h, int32_t value, int32_t maximum,
                                        int32_t largeChange) {
    if (const int32_t rows = Track(g, x, y, w, h, value, maximum, largeChange))
        DrawScaledScroll(scale, g, x - 3, y, w, h, rows, largeChange, largeChange, VALUE_SELECT);
}

void AppData::DrawScroll(const Paint& g, int32_t x, int32_t y, int32_t, int32_t h, int32_t num,
                         int32_t showMax, int32_t expand, int32_t selectValueType) {
    boot::GameView::AddListScroll(g->GetGraphics(),
                                  ScrollArea(x, y, h, num, showMax, expand, selectValueType));
}

void AppData::DrawScaledScroll(double scale, const Paint& g, int32_t x, int32_t y, int32_t,
                               int32_t h, int32_t num, int32_t showMax, int32_t expand,
                               int32_t selectValueType) {
    boot::GameView::AddScaledListScroll(scale, g->GetGraphics(),
                                        ScrollArea(x, y, h, num, showMax, expand, selectValueType));
}

void AppData::DrawVerticalScroll(const Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                                 int32_t value, int32_t maximum, int32_t largeChange) {
    // m is the last row's index, raised so that the rows never number fewer than one page.
    const int32_t m = std::max(maximum, largeChange - 1);
    // The frame reaches one pixel beyond the given rectangle on each side, so the bar takes up w +
    // 2 by h + 2.
    FillRect(g, x - 1, y - 1, w + 2, h + 2, tables::ColorOfRGB(220, 192, 183));
    FillRect(g, x, y, w, h, tables::ColorOfRGB(88, 23, 5));
    FillRect(g, x + 1, y, w - 2, h, tables::ColorOfRGB(115, 56, 23));
    // Callers pass largeChange >= 1; a bar of no rows draws no thumb.
    if (m + 1 < 1)
        return;
    Thumb t = ThumbOf(y, h, value, largeChange, m + 1);
    // A short thumb keeps 18 pixels and moves over the rest of the track.
    if (m >= 1 && t.size <= 17) {
        t.size = 18;
        // The travel is h - 18, so value 0 puts the thumb at y and value m puts its bottom on the
        // track's end. With h = 100, m = 99 and value = 50 it starts 41 pixels down. m >= 1 also
        // rules out a division by zero.
        t.top = int32_t(y + int64_t(value) * (h - 18) / m);
    }
    // Three fills laid over one another shade the thumb, so their order matters. At 18 pixels the
    // first remains visible only on the bottom row, the second on the top row, the row above the
    // bottom and the right column, and the third on the rest.
    FillRect(g, x, t.top, w, t.size, tables::ColorOfRGB(0, 120, 209));
    FillRect(g, x, t.top, w, t.size - 1, tables::ColorOfRGB(0, 139, 245));
    FillRect(g, x, t.top + 1, w - 1, t.size - 3, tables::ColorOfRGB(87, 222, 255));
}

void AppData::DrawMoney(const Paint& g) {
    // The text is rebuilt only when the money changes: the status bar draws
    // it every frame.
    static int64_t shownMoney = 0;
    static String text;
    const int64_t money = GetNowMoney();
    // The null test forces the first build; without it a starting balance of 0 would equal
    // shownMoney and leave the text empty.
    if (text.IsNull() || money != shownMoney) {
        text = CommaSeparate(money) + GetCurrncy();
        shownMoney = money;
    }
    g->SetColor(money < 0 ? tables::COLOR_TEXT_RED : tables::ColorOfRGB(0, 0, 0));
    g->DrawString(text, 234, 7, 4);
}

int32_t AppData::SeasonOfMonth(int32_t month) {
    // Months count from 0. Season 3 runs across the year's end, taking in months 11, 0 and 1;
    // months 2 to 4 are season 0. Anything outside 0 to 11 answers -1.
    static constexpr int32_t kSeason[12] = {3, 3, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3};
    return month < 0 || month > 11 ? -1 : kSeason[month];
}

void AppData::DrawSeason(const Paint& g) {
    drawing::DrawSet(*g, drawing::Common(), 3, 3, RESCOM_SEB_SEASON,
                     SeasonOfMonth(GetSaveInt(SAVEI_MONTH)));
}

}  // namespace game::state
