// The monthly report: the profit fixed per month, the grades appearing by
// the clock, and the medal payout of one medal per drawn frame.

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/render/Image.h"
#include "game/data/ShopObjects.h"
#include "game/making/MakingForm.h"
#include "game/screen/MedalRoutines.h"
#include "game/screen/MonthlyReport.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "tests/game/screen/SceneFixture.h"
#include "tests/game/screen/ShopHarness.h"

namespace sweetshop::test {
namespace {

using game::state::AppData;
using game::state::WorldState;
namespace gm = game::boot;

constexpr int32_t kUnreported = 2147483647;

constexpr int32_t kGrade = 100, kPlanBox = 188, kPercent = 58, kExplode = 3;

// The board's pictures as solid sheets on the headless screen: the board
// 200 x 100, the grades, the plan box and the percent figures 6 x 8 over it,
// so that a wrong frame, place or a picture under the board shows.
class Report : public ScreenTest {
  protected:
    Report() {
        shop::NewGame(A());
        WorldState::Get().salesAll2_.fill(kUnreported);
        auto& c = GameContext::Current();
        com = BoardSet();
        PutSolidSprite(*com, kGrade, 12, 6, 8);
        PutSolidSprite(*com, kPlanBox, 1, 6, 8);
        PutSolidSprite(*com, kPercent, 14, 6, 8);
        c.resCom_ = com;
        c.resEffect_ = SolidSet(4, {{kExplode, 5}});
        image =
            tovel::vanta::ui::Image::CreateImage(240, 300, tovel::vanta::ui::Image::Format::ARGB32,
                                                 tovel::vanta::ui::Image::Filter::Point);
        graphics = image->GetGraphics();
        Burst().clear();
    }
    ~Report() override {
        graphics = nullptr;
        image = nullptr;
        WorldState::Reset();
    }
    static game::data::effect::EffectList& Burst() {
        return game::data::ShopObjects::Get().effectBurstMedal_;
    }
    // The month that closed: its books as the board sees them.
    void Books(int32_t come, int32_t sold, int32_t sales, int32_t costs, int32_t rewards = 0) {
        A().SetSaveInt(AppData::SAVEI_THIS_MONTH_COME_AMOUNT, come);
        A().SetSaveInt(AppData::SAVEI_THIS_MONTH_SELL_AMOUNT, sold);
        A().AddThisMonthSales(sales);
        A().AddThisMonthMaterialCost(costs);
        A().AddThisMonthCustomerReward(rewards);
    }
    static void Board(tovel::vanta::ui::Graphics* t) { game::screen::DrawMonthlyNews3(t); }
    void Draw() { pixels.Paint(Board); }
    // The grade frames shown at the grades' places after the last Draw, in
    // board order. They lie on the board, so a board drawn over them hides
    // them.
    std::vector<int32_t> Grades() {
        static constexpr std::pair<int, int> kPlaces[] = {
            {182, 92}, {182, 111}, {182, 130}, {115, 151}};
        std::vector<int32_t> out;
        for (auto [x, y] : kPlaces)
            for (int32_t f = 0; f < 12; ++f)
                if (pixels.At(x, y) == SheetColour(kGrade, f))
                    out.push_back(f);
        return out;
    }

    ScenePixels pixels;
    core::Ref<tovel::vanta::ui::ResourceManager> com;
    core::Ref<tovel::vanta::ui::Image> image;
    core::Ref<tovel::vanta::ui::Graphics> graphics;
};

TEST_F(Report, JanuarysReportIsStoredAtIndexZeroOnce) {
    shop::At(A(), 0, 0, 30);
    Books(100, 50, 30000, 10000);
    Draw();
    EXPECT_EQ(WorldState::Get().salesAll2_[0], 20000);
    A().AddThisMonthSales(5000);
    Draw();
    EXPECT_EQ(game::screen::GetProfit(0), 20000);
    EXPECT_EQ(std::count(WorldState::Get().salesAll2_.begin(), WorldState::Get().salesAll2_.end(),
                         kUnreported),
              11);
    // Before the grades the board alone shows, centred at row 65.
    const float left = float((240 - game::screen::kReportBoardWidth) / 2);
    EXPECT_TRUE(pixels.Same(Board, [this, left](tovel::vanta::ui::Graphics* t) {
        com->DrawSeb(*t, left, 65, kReportBoard, 0);
    }));
}

TEST_F(Report, TheGradesAppearOneByOneAndGoAtFive) {
    Books(5000, 5000, 5000000, 0);
    struct Case {
        int32_t hh, mm;
        size_t shown;
    };
    const Case cases[] = {{1, 0, 0}, {1, 34, 1}, {2, 20, 2}, {3, 7, 3}, {3, 49, 4}, {5, 0, 0}};
    for (const Case& c : cases) {
        shop::At(A(), 4, c.hh, c.mm);
        Draw();
        EXPECT_EQ(Grades().size(), c.shown) << c.hh << ":" << c.mm;
    }
}

TEST_F(Report, ALossIsGradedZero) {
    shop::At(A(), 4, 4, 0);
    Books(0, 0, 1000, 5000);
    EXPECT_EQ(game::screen::GetSouhyouProfit(), -4000);
    EXPECT_EQ(AppData::CommaSeparate(game::screen::GetSouhyouProfit()).ToUtf8(), "-4,000");
    Draw();
    const auto g = Grades();
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(g[2], 0);
}

TEST_F(Report, AMonthPaysTotalPlusOneMedalsOnePerFrameWithSoundAndParticle) {
    Books(5000, 5000, 5000000, 0);
    shop::At(A(), 4, 4, 10);
    const int32_t medals = A().GetMedal();
    Draw();
    const int32_t total = Grades().back();
    ASSERT_GT(total, 0);
    int32_t frames = 1;
    while (A().GetSaveInt(AppData::SAVEI_ADD_MEDAL_THIS_MONTH) > 1 && frames < 50) {
        Draw();
        ++frames;
    }
    EXPECT_EQ(frames, total + 1);
    EXPECT_EQ(A().GetMedal() - medals, total + 1);
    EXPECT_EQ(Sounds(), std::vector<int32_t>(size_t(total + 1), 27));
    EXPECT_EQ(Burst().size(), size_t(total + 1));
    EXPECT_EQ(Burst()[0].x_, 150.0f);
    EXPECT_EQ(A().GetSaveInt(AppData::SAVEI_BEST_TOTAL_RANK), total);
    Draw();
    EXPECT_EQ(A().GetMedal() - medals, total + 1);
}

TEST_F(Report, APayoutCutShortPaysTheRestWhenTheBoardIsDrawnAgain) {
    Books(5000, 5000, 5000000, 0);
    shop::At(A(), 4, 4, 10);
    const int32_t medals = A().GetMedal();
    Draw();
    Draw();
    const int32_t owed = A().GetSaveInt(AppData::SAVEI_ADD_MEDAL_THIS_MONTH);
    // What the game record keeps goes on in a new world (a load).
    WorldState::Reset();
    Burst().clear();
    while (A().GetSaveInt(AppData::SAVEI_ADD_MEDAL_THIS_MONTH) > 1)
        Draw();
    EXPECT_EQ(A().GetMedal() - medals, 2 + owed - 1);
}

TEST_F(Report, TotalElevenOffersPlanFiftyOneOnce) {
    // The best month on all three: the total is the top grade.
    A().AddThisMonthComeAmount(151);
    A().AddThisMonthSellAmount(301);
    A().SetSaveInt(AppData::SAVEI_THIS_MONTH_SALES_SUM, 3000000);
    shop::At(A(), 4, 4, 10);
    Draw();
    EXPECT_EQ(WorldState::Get().investAvailable_[51], 1);
    WorldState::Get().investAvailable_[51] = 0;
    A().SetSaveInt(AppData::SAVEI_ADD_MEDAL_THIS_MONTH, 0);
    Draw();
    EXPECT_EQ(WorldState::Get().investAvailable_[51], 0);
}

TEST_F(Report, TheGradingProfitLeavesOutRewardsWhileTheYearsTableKeepsThem) {
    shop::At(A(), 4, 0, 30);
    Books(0, 0, 0, 1000, 6000);
    Draw();
    EXPECT_EQ(game::screen::GetSouhyouProfit(), -1000);
    EXPECT_EQ(WorldState::Get().salesAll2_[4], 5000);
}

TEST_F(Report, TheYearsProfitIsNotCutToAnInt) {
    A().AddThisYearSales(2000000000);
    A().AddThisYearConcourReward(1000000000);
    A().AddThisYearMaterialCost(500000000);
    EXPECT_EQ(game::screen::GetThisYearProfit(), int64_t{2500000000});
}

TEST_F(Report, ARemodelMonthIsNeitherGradedNorPaid) {
    Books(5000, 5000, 5000000, 0);
    WorldState::Get().nowReformMode_ = true;
    shop::At(A(), 4, 4, 10);
    const int32_t medals = A().GetMedal();
    for (int32_t i = 0; i < 20; ++i)
        ASSERT_TRUE(pixels.Same(Board, [](tovel::vanta::ui::Graphics*) {})) << i;
    EXPECT_EQ(A().GetSaveInt(AppData::SAVEI_ADD_MEDAL_THIS_MONTH), 0);
    EXPECT_EQ(A().GetMedal(), medals);
    EXPECT_EQ(WorldState::Get().salesAll2_[4], kUnreported);
}

TEST_F(Report, ThePlanGaugeIsFullFromOneHundred) {
    struct Case {
        size_t plan;
        int32_t state, filled;
    };
    // A used plan (2) runs no gauge; the first and last plans count as any other.
    const Case cases[] = {{8, 3, 1},     {8, 50, 19}, {8, 99, 37}, {8, 100, 37},
                          {51, 102, 37}, {0, 40, 15}, {8, 2, 0},   {51, 2, 0}};
    for (const Case& c : cases) {
        WorldState::Get().investAvailable_.fill(0);
        WorldState::Get().investAvailable_[c.plan] = c.state;
        graphics->SetColor(255, 255, 255);
        graphics->FillRect(0, 0, 240, 300);
        game::screen::DrawInvestProgressGauge(graphics.get(), 48, 200, 0, false);
        graphics->RenderToImage();
        int32_t green = 0;
        for (int32_t x = 40; x < 110; ++x) {
            const auto p = image->GetPixel(x, 248);
            green += p.r < 0.05f && p.g > 0.95f && p.b > 0.7f && p.b < 0.85f;
        }
        EXPECT_EQ(green, c.filled) << c.plan << " " << c.state;
    }
}

TEST_F(Report, TheMenusPlanBoxShowsWhileAPlanRuns) {
    auto progress = [](tovel::vanta::ui::Graphics* t) {
        game::screen::DrawInvestProgress(t);
        EXPECT_EQ(t->GetOriginFX(), 0.0f);
        EXPECT_EQ(t->GetOriginFY(), 0.0f);
    };
    EXPECT_TRUE(pixels.Same(progress, [](tovel::vanta::ui::Graphics*) {}));
    WorldState::Get().investAvailable_[8] = 3;
    WorldState::Get().investAvailable_[30] = 150;  // the last running one is shown
    pixels.Paint(progress);
    // The box and the percent sign, at the menu's place (36, 94).
    EXPECT_EQ(pixels.At(86, 73), SheetColour(kPlanBox, 0));
    EXPECT_EQ(pixels.At(91, 80), SheetColour(kPlanBox, 0));
    EXPECT_EQ(pixels.At(224, 95), SheetColour(kPercent, 13));
    EXPECT_EQ(pixels.Count(SheetColour(kPlanBox, 0)), 6 * 8);
}

}  // namespace
}  // namespace sweetshop::test
