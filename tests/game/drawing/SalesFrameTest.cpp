// One headless frame of the sale notice and the gauges over the generated
// common and box sets, written to sales_frame.png in the test's folder (and
// to $SWEETSHOP_SALES_FRAME) to look at, and probed where the notice's box
// and the bars fill.

#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/render/Canvas.h"
#include "game/data/SalesDraw.h"
#include "game/data/ShopObjects.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/drawing/DrawingScene.h"

namespace sweetshop::test {
namespace {

using game::data::SalesDraw;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;

TEST(SalesFrame, NoticeAndGaugesFromTheGeneratedSets) {
    rendertest::Rig rig;
    DrawingScene scene;
    ASSERT_TRUE(scene.Load(SWEETSHOP_ASSETS_DIR));
    auto& app = *scene.app;
    app.SetSaveInt(game::state::SAVEI_WEEK, 1);  // 09:10
    app.SetSaveInt(game::state::SAVEI_TIME, (3 * 3600 + 600) * 4);
    auto& w = game::state::WorldState::Get();
    w.drawSalesInfoFlag_ = SalesDraw::SALES_INFO_FRAMES;
    w.drawSalesName_ = core::String(u"いちごのタルト");
    w.drawSalesPrice_ = 12800;
    w.drawSalesAmount_ = 4;
    w.drawSalesKind_ = 3;
    w.shelfInterest_ = {100, 50, 20, 70, 10, 90, 40};

    rig.ClearScreen(0x000000);
    Graphics* g = Canvas::GetInstance()->BeginPaint();
    ASSERT_NE(g, nullptr);
    SalesDraw::DrawSalesInfo(g);
    SalesDraw::DrawPopGauge(g, 20, 80, 50);
    SalesDraw::DrawPopGauge(g, 20, 95, 100);
    SalesDraw::DrawLargePopGauge(g, 60, 80, 350);
    for (int32_t v = 0; v <= 5; ++v) {
        SalesDraw::DrawTrendGauge(g, 20 + 36 * v, 190, v);
        SalesDraw::DrawTrendGaugeMini(g, 20 + 36 * v, 210, v);
    }
    SalesDraw::DrawTrendGauge2(g, 20, 230, -1);
    SalesDraw::DrawShelfInterestGauge(g);
    SalesDraw::DrawShelfSales(g, 0, 130, 80);
    Canvas::GetInstance()->EndPaint();
    rig.host.SaveFramePng(rig.dir.path() + "/sales_frame.png");
    if (const char* out = std::getenv("SWEETSHOP_SALES_FRAME"))
        rig.host.SaveFramePng(out);

    // The notice's white box above its text.
    EXPECT_EQ(rig.Rgb(180, 31), 0xFFFFFFu);
    // The small bar half full: its colour near the start, none past 13 pixels.
    int barInk = 0, pastHalf = 0;
    for (int y = 81; y < 89; ++y) {
        for (int x = 21; x < 34; ++x)
            barInk += rig.Rgb(x, y) == 0xEF5350u;
        for (int x = 34; x < 47; ++x)
            pastHalf += rig.Rgb(x, y) == 0xEF5350u;
    }
    EXPECT_GT(barInk, 20);
    EXPECT_EQ(pastHalf, 0);
    // The interest bar of place 2 (20: red), over its dark track.
    EXPECT_EQ(rig.Rgb(148, 161), 0xFF0000u);
    EXPECT_EQ(rig.Rgb(170, 161), 0x141414u);
}

}  // namespace
}  // namespace sweetshop::test
