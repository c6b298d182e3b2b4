#pragma once
// The sweets' own grading and trend rules, shared by the making screen, the
// trips and the recipe box.

#include <cstdint>

namespace game::sweets {

class Sweets;

struct SweetRules {
    // The tasting grade of a popularity sum (0..11).
    static int32_t SamplingPopGrade(int32_t popSum);
    // The trend model of month 1..12.
    static void TrendModel(int32_t month, Sweets& target);
};

}  // namespace game::sweets
