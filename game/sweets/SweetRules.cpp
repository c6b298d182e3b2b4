/*
 * Two stateless table lookups: one grades a popularity sum against fixed thresholds, the other
 * writes a calendar month's trend values into a sweet the caller owns.
 */
#include "game/sweets/SweetRules.h"

#include "game/sweets/Sweets.h"

namespace game::sweets {

int32_t SweetRules::SamplingPopGrade(int32_t popSum) {
    // Tested from highest to lowest with a strict comparison: 40 still grades 0, 41 grades 1 and
    // 1000 grades 11.
    static constexpr int32_t kAbove[] = {999, 520, 450, 400, 350, 300, 240, 180, 120, 80, 40};
    for (int32_t i = 0; i < 11; i++)
        if (popSum > kAbove[i])
            return 11 - i;
    return 0;
}

void SweetRules::TrendModel(int32_t month, Sweets& t) {
    struct Row {
        int8_t sweet, tex, color, temperature, kind;
    };
    static constexpr Row kMonths[12] = {
        {0, 3, 7, 10, 4}, {3, 6, 5, 10, 4}, {6, 3, 1, 10, 3}, {3, 0, 1, 10, 3},
        {0, 3, 2, 5, 1},  {3, 6, 3, 3, 1},  {6, 3, 4, 1, 5},  {3, 0, 3, 1, 5},
        {0, 3, 4, 1, 0},  {3, 6, 6, 10, 0}, {6, 3, 7, 14, 2}, {3, 0, 1, 18, 2},
    };
    if (month < 1 || month > 12)
        return;
    const Row& r = kMonths[month - 1];
    t.sweet_ = r.sweet;
    t.tex_ = r.tex;
    t.imageColor_ = r.color;
    t.temperature_ = r.temperature;
    t.sucretKind_ = r.kind;
    t.fruit_ = t.chocolate_ = 1;
    // Only month 4 writes taste_; for the others the target keeps the taste it came with.
    if (month == 4)
        t.taste_ = 0;
}

}  // namespace game::sweets
