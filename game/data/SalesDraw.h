#pragma once
// The shop's sale notice and the small gauges of popularity, trend and shelf
// interest (the shop screen's GameForm::Draw* routines). They sit here,
// below the windows and the shelf drawing, because both draw them too. All
// draw sprites of the common set at the current origin of the 240 x 300
// screen; a set that is not loaded leaves its sprites out.

#include <cstdint>

#include "game/state/Painter.h"

namespace game::data {

struct SalesDraw {
    using Paint = state::Paint;

    // Sprites of the common set.
    static constexpr int32_t SEB_NUMBER00 = 58;
    static constexpr int32_t SEB_TREND_GAUGE = 109;
    static constexpr int32_t SEB_TREND_LABEL = 110;
    static constexpr int32_t SEB_POP_GAUGE = 123;
    static constexpr int32_t SEB_SALE_ICON = 147;
    static constexpr int32_t SEB_TREND_GAUGE_MINI = 185;
    // Frames the register's payment leaves the notice up for.
    static constexpr int32_t SALES_INFO_FRAMES = 35;

    // The notice of the last sale; each call counts its frames down first,
    // so a notice of n frames is drawn n - 1 times.
    static void DrawSalesInfo(const Paint& g);
    // value 100 fills the small bar (26 pixels), 700 the large one (52).
    static void DrawPopGauge(const Paint& g, int32_t x, int32_t y, int32_t value);
    static void DrawLargePopGauge(const Paint& g, int32_t x, int32_t y, int32_t value);
    // A shelf's trend level 0..5 as pips, with its label bobbing over it in
    // the first 40 minutes of 09:00 for levels 1, 4 and 5.
    static void DrawTrendGauge(const Paint& g, int32_t x, int32_t y, int32_t value);
    // The same without the label; -1 shows a trend not known.
    static void DrawTrendGauge2(const Paint& g, int32_t x, int32_t y, int32_t value);
    static void DrawTrendGaugeMini(const Paint& g, int32_t x, int32_t y, int32_t value);
    static void DrawTrendSucretInfo(const Paint& /*g*/) {}
    // Nothing calls these two.
    static void DrawShelfSales(const Paint& g, int32_t id, int32_t x, int32_t y);
    static void DrawShelfInterestGauge(const Paint& g);
};

}  // namespace game::data
