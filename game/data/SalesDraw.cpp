// The sale notice and the gauges.

#include "game/data/SalesDraw.h"

#include <array>

#include "framework/lang/Language.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextFormat.h"
#include "framework/text/TextLayout.h"
#include "game/data/ShopObjects.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/WorldState.h"

namespace game::data {

namespace {

using core::String;
using state::AppData;
using state::WorldState;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::TextFormat;

// Paints the sale notice and the small gauges from sprites, clips and filled bars. The notice
// takes its name, price, amount and kind from WorldState and counts its own lifetime down there as
// it is drawn. Popularity bars reveal a full sprite through a clip as wide as the value, while the
// trend gauges share one routine that lays out pips. Outside Japanese, the notice's texts pass
// through a scoped format that changes the font and puts it back.
constexpr int32_t kWhite = int32_t(0xFFFFFFFFu);
constexpr int32_t kBlack = int32_t(0xFF000000u);
// Seconds of the day, from 32400 up to but not including 34800.
constexpr int32_t kLabelFrom = 9 * 3600, kLabelUntil = kLabelFrom + 40 * 60;

// Packs an opaque colour with alpha in the top byte: Rgb(20, 130, 255) is 0xFF1482FF. Each part
// must lie in 0..255, or it spills into its neighbour. The work is unsigned because alpha reaches
// the sign bit.
constexpr int32_t Rgb(int32_t r, int32_t g, int32_t b) {
    return int32_t(0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b));
}

void Sprite(const SalesDraw::Paint& g, int32_t x, int32_t y, int32_t seb, int32_t frame) {
    state::drawing::DrawSet(*g, state::drawing::Common(), float(x), float(y), seb, frame);
}

// A text format adjusts size and place outside Japanese only, as the text
// layer does; the font size comes back when the drawing ends.
class Formatted {
  public:
    // Overwrites the caller's x, y and anchor, so they must be read after construction, and the
    // drawing must happen while the object lives. In Japanese all three stay as passed.
    Formatted(const SalesDraw::Paint& g, const char16_t* format, int32_t& x, int32_t& y,
              int32_t& anchor)
        : g_(g) {
        if (tovel::vanta::util::Language::Japanese())
            return;
        const TextFormat* lf = TextFormat::Create(String(std::u16string_view(format)));
        const int32_t size = lf->GetFont();
        // A size of -1 means the format names none. saved_ is set only when the font really
        // changes, so the destructor touches nothing otherwise.
        if (size != -1 && size != g_->FontSize()) {
            saved_ = g_->FontSize();
            g_->SetFontSize(size);
        }
        x = int32_t(lf->GetX(float(x)));
        y = int32_t(lf->GetY(float(y)));
        anchor = lf->GetAnchor(anchor);
    }
    ~Formatted() {
        if (saved_ != -1)
            g_->SetFontSize(saved_);
    }
    // A copy would restore the font a second time, perhaps in the middle of another drawing.
    Formatted(const Formatted&) = delete;
    Formatted& operator=(const Formatted&) = delete;

  private:
    const SalesDraw::Paint& g_;
    int32_t saved_ = -1;
};

// The picture depends on the whole level, not on a pip's place: level 3 draws three pips of frame
// 3, level 4 four of frame 2.
int32_t PipFrame(int32_t value) {
    return value == 1 ? 1 : value <= 3 ? 3 : 2;
}

void Pips(const SalesDraw::Paint& g, int32_t seb, int32_t x, int32_t y, int32_t value,
          int32_t step) {
    // The backdrop comes first so that the pips lie on it; a value of 0 or less leaves it bare.
    // Value 3 with step 5 puts pips at x + 1, x + 6 and x + 11.
    Sprite(g, x, y + 3, seb, 0);
    for (int32_t i = 0; i < value; ++i)
        Sprite(g, x + step * i + 1, y + 4, seb, PipFrame(value));
}

}  // namespace

void SalesDraw::DrawSalesInfo(const Paint& g) {
    WorldState& w = WorldState::Get();
    if (w.drawSalesInfoFlag_ > 0)
        --w.drawSalesInfoFlag_;
    if (w.drawSalesInfoFlag_ < 1)
        return;
    g->SetColor(kWhite);
    g->FillRect(60, 30, 180, 16);
    g->SetColor(kBlack);
    const bool jp = tovel::vanta::util::Language::Japanese();
    if (jp) {
        Sprite(g, 59, 29, SEB_SALE_ICON, 0);
        g->PushClip(65, 32, 102, 12);
        g->DrawString(w.drawSalesName_, 65, 32, Graphics::ANCHOR_LEFT);
        g->PopClip();
    } else {
        Sprite(g, 30, 29, SEB_SALE_ICON, 0);
        // Another player may have named the sweet: its text is shown as
        // typed, never read as mark-up.
        int32_t x = 36, y = 32, anchor = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP;
        Formatted format(g, u"10,,+2", x, y, anchor);
        g->DrawTextBox(tovel::vanta::ui::TextLayout::Literal(w.drawSalesName_), float(x), float(y),
                       136, 12, g->GetColor(), 0, anchor);
    }
    {
        // The name's format ended with its block, so this one starts from the original font size.
        int32_t x = 235, y = 33, anchor = Graphics::ANCHOR_RIGHT;
        Formatted format(g, u"10", x, y, anchor);
        g->DrawString(AppData::CommaSeparate(w.drawSalesPrice_) + AppData::GetCurrncy(), float(x),
                      float(y), anchor);
    }
    auto* box = state::GameContext::Current().resBox_.get();
    // The row starts three pixels right of the sale icon in either layout, with one box per sweet
    // sold: 62, 71 and 80 for three in Japanese.
    const int32_t left = jp ? 62 : 33;
    for (int32_t i = 0; i < w.drawSalesAmount_; ++i)
        state::drawing::DrawSet(*g, box, float(left + 9 * i), 24, 0, w.drawSalesKind_);
}

void SalesDraw::DrawPopGauge(const Paint& g, int32_t x, int32_t y, int32_t value) {
    Sprite(g, x, y, SEB_POP_GAUGE, 0);
    // Only the clip width follows the value: 50 shows 13 pixels, and anything under 4 rounds down
    // to none.
    g->PushClip(float(x + 1), float(y + 1), float(value * 26 / 100), 8);
    Sprite(g, x + 1, y + 1, SEB_POP_GAUGE, 1);
    g->PopClip();
}

void SalesDraw::DrawLargePopGauge(const Paint& g, int32_t x, int32_t y, int32_t value) {
    Sprite(g, x, y, SEB_POP_GAUGE, 2);
    // Here 350 shows 26 pixels, and values under 14 show none.
    g->PushClip(float(x + 1), float(y + 1), float(value * 52 / 700), 8);
    Sprite(g, x + 1, y + 1, SEB_POP_GAUGE, 3);
    g->PopClip();
}

void SalesDraw::DrawTrendGauge(const Paint& g, int32_t x, int32_t y, int32_t value) {
    Pips(g, SEB_TREND_GAUGE, x, y, value, 5);
    // Levels 0, 2 and 3 have no label. The others use the level less one as the frame, so 5 shows
    // frame 4.
    if (value != 1 && value != 4 && value != 5)
        return;
    const int32_t t = AppData::GetInstance()->GetTime();
    if (t < kLabelFrom || t >= kLabelUntil)
        return;
    const int32_t bob = (WorldState::Get().frame_ / 10) % 2;
    Sprite(g, x + 13, y - 11 + bob, SEB_TREND_LABEL, value - 1);
}

void SalesDraw::DrawTrendGauge2(const Paint& g, int32_t x, int32_t y, int32_t value) {
    // Pips would draw -1 as an empty backdrop, the same as level 0, so the unknown trend needs its
    // own picture.
    if (value == -1) {
        Sprite(g, x, y + 3, SEB_TREND_GAUGE, 4);
        return;
    }
    Pips(g, SEB_TREND_GAUGE, x, y, value, 5);
}

void SalesDraw::DrawTrendGaugeMini(const Paint& g, int32_t x, int32_t y, int32_t value) {
    Pips(g, SEB_TREND_GAUGE_MINI, x, y, value, 4);
}

// The checked access throws for an id outside the shelves, a negative one included, since it
// becomes a huge index.
void SalesDraw::DrawShelfSales(const Paint& g, int32_t id, int32_t x, int32_t y) {
    AppData::DrawNumImage(g, SEB_NUMBER00,
                          ShopObjects::Get().shelf_.at(size_t(id)).salesMonthAmount_, x, y);
}

void SalesDraw::DrawShelfInterestGauge(const Paint& g) {
    if (AppData::GetInstance()->GetTime() < kLabelFrom)
        return;
    // The order must match shelfInterest_: the first four entries are the row at y 160, the last
    // three the row at 124.
    static constexpr std::array<int32_t, 7> kX{27, 67, 147, 187, 27, 67, 107};
    const auto& interest = WorldState::Get().shelfInterest_;
    for (size_t i = 0; i < kX.size(); ++i) {
        const float y = i < 4 ? 160 : 124;
        g->SetColor(Rgb(20, 20, 20));
        g->FillRect(float(kX[i]), y, 26, 3);
        // An interest of 0 still shows one pixel and 100 fills the 26. The bar turns amber above
        // 30 and blue above 60, so exactly 60 is still amber.
        const int32_t v = interest[i];
        g->SetColor(v > 60 ? Rgb(20, 130, 255) : v > 30 ? Rgb(255, 180, 0) : Rgb(255, 0, 0));
        g->FillRect(float(kX[i]), y, float(v / 4 + 1), 3);
    }
}

}  // namespace game::data
