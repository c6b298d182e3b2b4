// The monthly report board in headless frames at 02:00 and 04:30 over the
// generated common set, written to report_0200.png and report_0430.png in
// the test's folder (and to $SWEETSHOP_REPORT_FRAMES, a folder) to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "framework/render/Canvas.h"
#include "game/making/MakingForm.h"
#include "game/screen/MonthlyReport.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/drawing/DrawingScene.h"

namespace sweetshop::test {
namespace {

using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;

TEST(ReportFrame, TheBoardAtTwoAndAtHalfPastFour) {
    rendertest::Rig rig;
    DrawingScene scene;
    ASSERT_TRUE(scene.Load(SWEETSHOP_ASSETS_DIR));
    auto& app = *scene.app;
    game::state::WorldState::Get().salesAll2_.fill(2147483647);
    app.SetSaveInt(game::state::SAVEI_MONTH, 0);  // January's board: December closed
    app.SetSaveInt(game::state::SAVEI_THIS_MONTH_COME_AMOUNT, 820);
    app.SetSaveInt(game::state::SAVEI_THIS_MONTH_SELL_AMOUNT, 2400);
    app.AddThisMonthSales(1250000);
    app.AddThisMonthMaterialCost(310000);
    const int32_t medals = app.GetMedal();
    for (const auto& [name, seconds] :
         {std::pair{"report_0200.png", 2 * 3600}, std::pair{"report_0430.png", 4 * 3600 + 1800}}) {
        app.SetSaveInt(game::state::SAVEI_WEEK, 0);
        app.SetSaveInt(game::state::SAVEI_TIME, seconds * 4);
        rig.ClearScreen(0x203040);
        Graphics* g = Canvas::GetInstance()->BeginPaint();
        ASSERT_NE(g, nullptr);
        g->SetOrigin(0, 20);
        game::screen::DrawMonthlyNews3(g);
        game::screen::DrawMonthlyNewsOnlyString(g, false);
        g->SetOrigin(0, 0);
        Canvas::GetInstance()->EndPaint();
        rig.host.SaveFramePng(rig.dir.path() + "/" + name);
        if (const char* out = std::getenv("SWEETSHOP_REPORT_FRAMES"))
            rig.host.SaveFramePng(std::string(out) + "/" + name);
        // The board, centred, 65 below the moved origin; the backdrop beside it.
        EXPECT_NE(rig.Rgb(30, 20 + 65 + 100), 0x203040u) << name;
        EXPECT_EQ(rig.Rgb(10, 20 + 65 + 100), 0x203040u) << name;
    }
    // At 04:30 the grading ran and the first medal was paid.
    EXPECT_EQ(app.GetMedal(), medals + 1);
    EXPECT_EQ(game::screen::GetProfit(0), 940000);
}

}  // namespace
}  // namespace sweetshop::test
