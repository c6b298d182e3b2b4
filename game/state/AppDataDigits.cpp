// Numbers drawn with picture digits: frames 0 to 9 of a digit set are the
// digits, 10 the comma or a price tag's closing mark, 11 and 12 plus or minus
// by set, 45 the minus of any set that has one.

#include <string_view>

#include "framework/render/Graphics.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"

namespace game::state {

namespace {

using drawing::ResourceManager;
using drawing::Seb;
using tovel::vanta::ui::Graphics;

// The families share DrawNumber and differ in spacing, sign and ending: Tight sets cells a pixel
// closer, Money ends with the gold picture, PriceTag has its own spacing and closing mark.
enum class Family { Plain, Tight, Money, PriceTag };

constexpr int32_t kPlusFrame = 11, kMinusFrame = 12, kWideMinusFrame = 45, kCommaFrame = 10;

// Width and height of a frame's picture, zero for a frame the set does not have. A set without
// frame 10 thus gets commas of no width.
std::array<int32_t, 2> CellOf(Seb& s, int32_t frame) {
    if (s.GetMaxFrame() <= frame)
        return {0, 0};
    // Every number asks: the set's table answers without a copy of the record.
    if (const auto row = s.TableFrame(frame); !row.empty() && row[0][Seb::SP_FRAME_NO] >= 0)
        return {row[0][Seb::SP_W], row[0][Seb::SP_H]};
    // A frame without a picture (a damaged set) has no cell.
    const int32_t* sp = s.GetSprite(frame, 0);
    return sp ? std::array<int32_t, 2>{sp[Seb::SP_W], sp[Seb::SP_H]} : std::array<int32_t, 2>{};
}

// After MagnitudeOf, value / top is a single digit and digits is at least 1, which lets the
// drawing loops peel off one digit per step.
struct Magnitude {
    uint64_t value;
    uint64_t top;  // 10^(digits - 1)
    int32_t digits;
};
Magnitude MagnitudeOf(int64_t v) {
    // Negating in unsigned arithmetic also covers the lowest int64, whose magnitude has no signed
    // counterpart.
    Magnitude m{v < 0 ? 0 - uint64_t(v) : uint64_t(v), 1, 1};
    // For 4321 the quotients 4321, 432 and 43 each raise top, ending at 1000 with 4 digits. Zero
    // stays at one digit, so a 0 is drawn. Dividing value rather than multiplying top ahead keeps
    // the test from overflowing.
    while (m.value / m.top >= 10) {
        m.top *= 10;
        ++m.digits;
    }
    return m;
}

// What goes in the cell before the digits.
struct Sign {
    // None takes no cell, while Empty takes one and draws nothing. None must stay first, as the
    // width counts test kind for nonzero.
    enum Kind { None, Frame, Empty, Text } kind = None;
    int32_t frame = 0;
    int32_t dx = 0;  // the plus sits a pixel left of its cell
};

bool In(int32_t seb, std::initializer_list<int32_t> sets) {
    for (int32_t s : sets)
        if (s == seb)
            return true;
    return false;
}

// The minus of the plain and tight families (and of the comma families).
Sign MinusOf(int32_t seb, int32_t frames, bool tight) {
    // Frame 45 exists only in sets of at least 46 frames. It is tested first, so it wins over the
    // choices by set below.
    if (frames >= kWideMinusFrame + 1)
        return {Sign::Frame, kWideMinusFrame};
    if (In(seb, {AppData::RESCOM_SEB_NUMBER00, AppData::RESCOM_SEB_NUMBER00_GREEN,
                 AppData::RESCOM_SEB_NUMBER00_RED}) ||
        (!tight && seb == AppData::RESCOM_SEB_NUMBER00_GREEN_2))
        return {Sign::Frame, kMinusFrame};
    // In this set the picture at frame 11 serves as the minus.
    if (seb == AppData::RESCOM_SEB_MOVE_SALE_NUMBER_RED_2)
        return {Sign::Frame, kPlusFrame};
    // No minus picture is known for the set: the cell stays blank but still counts in the width.
    return {Sign::Empty};
}

// negative is false for zero, so in the sets that show a plus a 0 gets one too.
Sign SignOf(Family f, int32_t seb, int32_t frames, bool negative) {
    switch (f) {
        case Family::Plain:
        case Family::Tight: {
            const bool tight = f == Family::Tight;
            if (negative)
                return MinusOf(seb, frames, tight);
            // Tight shows a plus for one set only; Plain does so for four.
            const bool plus = tight ? seb == AppData::RESCOM_SEB_NUMBER00_BLUE
                                    : In(seb, {AppData::RESCOM_SEB_NUMBER00_BLUE,
                                               AppData::RESCOM_SEB_NUMBER00_BLUE_2,
                                               AppData::RESCOM_SEB_NUMBER00_GREEN_2,
                                               AppData::RESCOM_SEB_MOVE_SALE_NUMBER_BLUE_2});
            return plus ? Sign{Sign::Frame, kPlusFrame, -1} : Sign{};
        }
        case Family::Money:
        case Family::PriceTag:
            if (!negative)
                return {};
            // Here a set without frame 45 gets a minus written as text instead of the blank cell
            // the plain family leaves.
            return frames >= kWideMinusFrame + 1 ? Sign{Sign::Frame, kWideMinusFrame}
                                                 : Sign{Sign::Text};
    }
    return {};
}

// Frames 11 and 12 go through the set's own drawing (wrapped by its frame
// count); the rest are drawn as given.
void DrawSignFrame(const Paint& g, ResourceManager* res, int32_t seb, const Sign& sign, int32_t x,
                   int32_t y) {
    if (sign.frame == kWideMinusFrame)
        drawing::DrawFrame(*g, res, float(x + sign.dx), float(y), seb, sign.frame);
    else
        drawing::DrawSet(*g, res, float(x + sign.dx), float(y), seb, sign.frame);
}

// None and Empty fall through without drawing. The caller moves x on, so the step is the same for
// each kind that takes a cell.
void DrawSign(const Paint& g, ResourceManager* res, int32_t seb, const Sign& sign, int32_t x,
              int32_t y) {
    if (sign.kind == Sign::Frame) {
        DrawSignFrame(g, res, seb, sign, x, y);
    } else if (sign.kind == Sign::Text) {
        // A black minus with a white shadow; the colour stays black.
        constexpr int32_t kAnchor = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP;
        g->SetColor(tables::ColorOfRGB(255, 255, 255));
        g->DrawString(core::String(u"-"), float(x + 1), float(y + 1), kAnchor);
        g->SetColor(tables::ColorOfRGB(0, 0, 0));
        g->DrawString(core::String(u"-"), float(x), float(y), kAnchor);
    }
}

// Header and footer characters: code - 48 as the frame, a space left empty.
int32_t DrawChars(const Paint& g, ResourceManager* res, int32_t seb, std::u16string_view chars,
                  int32_t x, int32_t y, int32_t step) {
    // The character 7 (code 55) draws frame 7, and a colon (code 58) draws frame 10. A space only
    // moves x.
    for (char16_t c : chars) {
        if (c != u' ')
            drawing::DrawFrame(*g, res, float(x), float(y), seb, int32_t(c) - 48);
        x += step;
    }
    return x;
}

// Works from the highest digit down and returns the x after the last one. For 305 with top 100 it
// draws 3, keeps 5, then draws 0 and 5, so inner zeros are not lost.
int32_t DrawDigits(const Paint& g, ResourceManager* res, int32_t seb, Magnitude m, int32_t x,
                   int32_t y, int32_t step) {
    for (uint64_t a = m.value, p = m.top; p > 0; p /= 10) {
        drawing::DrawFrame(*g, res, float(x), float(y), seb, int32_t(a / p));
        a %= p;
        x += step;
    }
    return x;
}

// Turns the anchor point into the left edge. Centre is tested before right; with neither flag x is
// already the left edge.
void Horizontal(int32_t& x, int32_t width, int32_t anchor) {
    if (anchor & Graphics::ANCHOR_CENTER)
        x -= width / 2;
    else if (anchor & Graphics::ANCHOR_RIGHT)
        x -= width;
}

// Measures first and draws second, since the anchor needs the whole width before the first picture
// is placed. From there x runs left to right: header, sign, digits, ending.
void DrawNumber(Family f, const Paint& g, int32_t seb, std::u16string_view header, int64_t value,
                std::u16string_view footer, int32_t x, int32_t y, int32_t gap, int32_t anchor) {
    ResourceManager* res = drawing::Common();
    Seb* s = drawing::SebOf(res, seb);
    if (!s)
        return;
    // The cell of digit 0 stands for all characters, so a set's digits are spaced evenly whatever
    // their own widths.
    const auto [w, h] = CellOf(*s, 0);
    const Magnitude m = MagnitudeOf(value);
    const Sign sign = SignOf(f, seb, s->GetMaxFrame(), value < 0);
    // The gold picture and the price tag's closing mark are not counted. With a right anchor the
    // digits end at x and these stand to the right of it.
    const int64_t cells =
        m.digits + int64_t(header.size()) + int64_t(footer.size()) + (sign.kind ? 1 : 0);

    // PriceTag ignores the gap passed in and always leaves one pixel between cells.
    int32_t step = w + gap;
    if (f == Family::Tight)
        step = w + gap - 1;
    else if (f == Family::PriceTag)
        step = w + 1;
    // The gap after the last cell is taken off: for Plain, 3 cells of width 8 with gap 2 take 3 *
    // 10 - 2 = 28. PriceTag takes 3 * 9 - 1 = 26.
    const int32_t width = int32_t(f == Family::PriceTag ? cells * (w + 1) - 1 : cells * step - gap);
    Horizontal(x, width, anchor);
    if (anchor & Graphics::ANCHOR_MIDDLE)
        y -= h / 2;
    else if (anchor & Graphics::ANCHOR_BOTTOM)
        y -= h;

    if (f != Family::PriceTag)
        x = DrawChars(g, res, seb, header, x, y, step);
    if (sign.kind) {
        DrawSign(g, res, seb, sign, x, y);
        // Moves on for a blank sign too, because its cell was counted in the width.
        x += step;
    }
    x = DrawDigits(g, res, seb, m, x, y, step);
    if (f == Family::Money)
        drawing::DrawSetRunning(*g, res, float(x), float(y), AppData::RESCOM_SEB_CURRENCY_GOLD);
    if (f == Family::PriceTag)
        drawing::DrawFrame(*g, res, float(x), float(y), seb, kCommaFrame);
    else
        DrawChars(g, res, seb, footer, x, y, step);
}

// Header and footer are sets here, not text, and frame 0 of each is drawn; NO_SEB leaves one out.
// Only the horizontal anchor is used, so y is always the top.
void DrawComma(bool money, const Paint& g, ResourceManager* res, int32_t seb, int32_t header,
               int64_t value, int32_t footer, int32_t x, int32_t y, int32_t gap, int32_t anchor) {
    Seb* s = drawing::SebOf(res, seb);
    if (!s)
        return;
    // The comma has its own width, usually not that of a digit, so it is kept apart from the digit
    // step.
    const int32_t c = CellOf(*s, kCommaFrame)[0], w = CellOf(*s, 0)[0];
    const Magnitude m = MagnitudeOf(value);
    // A negative value shows its magnitude behind the plain family's minus.
    const Sign sign = value < 0 ? MinusOf(seb, s->GetMaxFrame(), false) : Sign{};
    const bool hasHeader = header != AppData::NO_SEB, hasFooter = footer != AppData::NO_SEB;
    const int32_t step = w + gap;
    const int32_t cells = m.digits + hasHeader + hasFooter + (sign.kind ? 1 : 0);
    // (digits - 1) / 3 is the number of commas: 1234567 has 6 / 3 = 2, while 100 has 2 / 3 = 0.
    Horizontal(x, step * cells + c * ((m.digits - 1) / 3) - gap, anchor);

    if (hasHeader) {
        drawing::DrawFrame(*g, res, float(x), float(y), header, 0);
        x += step;
    }
    if (sign.kind) {
        DrawSign(g, res, seb, sign, x, y);
        x += step;
    }
    // Index of the last digit in the leading group. 12345 has 5 digits, so 4 % 3 = 1 and the first
    // comma follows the digit at index 1, giving 12,345.
    const int32_t first = (m.digits - 1) % 3;
    int32_t j = 0;
    for (uint64_t a = m.value, p = m.top; p > 0; p /= 10, ++j) {
        drawing::DrawFrame(*g, res, float(x), float(y), seb, int32_t(a / p));
        a %= p;
        x += step;
        // A comma follows that digit and each third one after it, but not the last digit: with 7
        // digits, after 0 and 3, not after 6.
        if (j < m.digits - 1 && j >= first && (j - first) % 3 == 0) {
            drawing::DrawFrame(*g, res, float(x), float(y), seb, kCommaFrame);
            x += c + gap;
        }
    }
    // Only the money form needs x past the footer, for the gold picture that follows.
    if (hasFooter) {
        drawing::DrawFrame(*g, res, float(x), float(y), footer, 0);
        if (money)
            x += step;
    }
    // The gold picture comes from the common resources even when the digits are drawn from another
    // manager's set.
    if (money)
        drawing::DrawSetRunning(*g, drawing::Common(), float(x), float(y),
                                AppData::RESCOM_SEB_CURRENCY_GOLD);
}

}  // namespace

// The views point into header and footer, which outlive the call, so no text is copied.
void AppData::DrawNumImage(const Paint& g, int32_t seb, const String& header, int64_t value,
                           const String& footer, int32_t x, int32_t y, int32_t gap,
                           int32_t anchor) {
    DrawNumber(Family::Plain, g, seb, header.view(), value, footer.view(), x, y, gap, anchor);
}

void AppData::DrawNumImageTight(const Paint& g, int32_t seb, const String& header, int64_t value,
                                const String& footer, int32_t x, int32_t y, int32_t gap,
                                int32_t anchor) {
    DrawNumber(Family::Tight, g, seb, header.view(), value, footer.view(), x, y, gap, anchor);
}

void AppData::DrawNumMoneyImage(const Paint& g, int32_t seb, const String& header, int64_t value,
                                const String& footer, int32_t x, int32_t y, int32_t gap,
                                int32_t anchor) {
    DrawNumber(Family::Money, g, seb, header.view(), value, footer.view(), x, y, gap, anchor);
}

// Neither header nor footer is drawn for a price tag, and gap has no effect on its spacing.
void AppData::DrawNehudaNumImage(const Paint& g, int32_t seb, const String& header, int64_t value,
                                 const String& footer, int32_t x, int32_t y, int32_t gap,
                                 int32_t anchor) {
    DrawNumber(Family::PriceTag, g, seb, header.view(), value, footer.view(), x, y, gap, anchor);
}

// The digits come from the given manager, unlike the forms above, which take the common one.
void AppData::DrawNumCommaImage(const Paint& g, ResourceManager* res, int32_t seb,
                                int32_t header_seb, int64_t value, int32_t footer_seb, int32_t x,
                                int32_t y, int32_t gap, int32_t anchor) {
    DrawComma(false, g, res, seb, header_seb, value, footer_seb, x, y, gap, anchor);
}

void AppData::DrawNumMoneyCommaImage(const Paint& g, ResourceManager* res, int32_t seb,
                                     int32_t header_seb, int64_t value, int32_t footer_seb,
                                     int32_t x, int32_t y, int32_t gap, int32_t anchor) {
    DrawComma(true, g, res, seb, header_seb, value, footer_seb, x, y, gap, anchor);
}

}  // namespace game::state
