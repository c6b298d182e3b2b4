#pragma once
// The monthly report board (grading and the medal payout happen while it is
// drawn), the year's profit table, and the business plan's progress drawing.

#include <cstdint>

namespace tovel::vanta::ui {
class Graphics;
}  // namespace tovel::vanta::ui

namespace game::screen {

using ReportGraphics = tovel::vanta::ui::Graphics;

// The width of common sprite 149, fixed in its content description: the
// board is centred by it.
inline constexpr int32_t kReportBoardWidth = 200;

int32_t GetSouhyouProfit();
void CulcMonthlyProfit();
// Nothing calls it.
int32_t GetProfit(int32_t month);
int64_t GetThisYearProfit();

void DrawMonthlyNews3(ReportGraphics* g, bool drawString, bool black);
inline void DrawMonthlyNews3(ReportGraphics* g) {
    DrawMonthlyNews3(g, false, false);
}
void DrawMonthlyNewsOnlyString(ReportGraphics* g, bool black);
void DrawMonthlyNewsOnlyString(ReportGraphics* g, int32_t r, int32_t gr, int32_t b);
// Nothing calls it.
void DrawSalesAll2(ReportGraphics* g);
inline void DrawMonthlyNews2(ReportGraphics*) {}
inline void DrawBarGraph(ReportGraphics*) {}

// The payout burst's frame counter (GameForm::drawExplodeFrame_): 0 idle, 1..13.
int32_t& DrawExplodeFrame();

void DrawInvestProgressGauge(ReportGraphics* g, int32_t drawX, int32_t drawY, int32_t menuAmount,
                             bool gray);
void DrawInvestProgress(ReportGraphics* g);

}  // namespace game::screen
