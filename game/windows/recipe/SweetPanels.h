#pragma once
// The panels a sweet's figures are drawn in: parameters with their grade
// letters, popularity by age and sex, the detail lines, the trend of each
// month and the medal marks. The information windows build their pages from
// them; the shelf information, the friends' shops and the making screen
// draw single panels. The shown parameter is a function of its own, so the
// recipe lists show the same number the panel does.

#include <array>
#include <cstdint>

#include "game/state/Painter.h"

namespace game::sweets {
class Sweets;
}

namespace game::windows::recipe {

using state::Paint;

// One parameter as the panel shows it: held at the parameter limit, with
// a flag that it is there.
struct ShownParam {
    int32_t value = 0;
    bool atLimit = false;
};

// ⌊strengthening × ⌊production × final⌋⌋ + bonus, held at limit.
ShownParam ShowParam(double strengthening, double production, int32_t final, int32_t bonus,
                     int32_t limit);
// Appearance, taste and flavour of a stored sweet (infoNow_ set) with the
// production area's multiplier, or of the sweet being made from the making
// screen's shown values; bonuses added and held at the game's limit.
std::array<ShownParam, 3> ShownParams(const sweets::Sweets& s);
std::array<ShownParam, 3> ShownParams(const sweets::Sweets& s, bool stored, double production,
                                      int32_t limit);
// Where the grade letters stand: 2 right while every value is below 1000,
// 10 (Japanese) or 7 left once one is above 9999.
int32_t GradeLetterX(const std::array<ShownParam, 3>& p, bool japanese);
// The x of the plus sign in front of a bonus at base (173 or 67).
int32_t BonusSignX(int32_t base, int32_t bonus);

// frame is the drawing window's frame counter (the blinking marks);
// sellBonus false leaves out the price bonus (the shelf information).
void DrawParamData(const Paint& g, const sweets::Sweets& s, int32_t x, int32_t y, int32_t frame,
                   bool sellBonus = true);
void DrawSucretPop(const Paint& g, const sweets::Sweets& s, int32_t offY = 0);
// Marks the sweet's calorie excess first, as the lines show it.
void DrawSucretMoreDetail(const Paint& g, sweets::Sweets& s);
void DrawAllTrendBoostWindow(const Paint& g, const sweets::Sweets& s);
void DrawOrder(const Paint& g, const sweets::Sweets& s, int32_t x, int32_t y);
// Nothing calls it.
void DrawMiniOrder(const Paint& g, const sweets::Sweets& s, int32_t x, int32_t y);

// The name line and main-material icon every page starts with.
void DrawNameLine(const Paint& g, const sweets::Sweets& s);

}  // namespace game::windows::recipe
