#pragma once
// The yearly weather rule, month by month. Every game rule shares one random
// sequence, so which draws a month makes (a second one only after its first
// passes) is part of the rule, not only the odds.

#include <array>
#include <cstddef>
#include <cstdint>

namespace game::state::weather {

constexpr int32_t kFine = 0;
constexpr int32_t kRain = 1;
constexpr int32_t kSnow = 2;

// The first draw R(first) passes within [passLo, passHi]. Without a second
// draw a pass is rain; with one, R(second) > secondOver is rain and anything
// else is `otherwise`. A failed first draw is fine weather.
struct MonthRule {
    int32_t first, passLo, passHi;
    int32_t second, secondOver, otherwise;
};

// January (game month 0) to December.
constexpr std::array<MonthRule, 12> kRules{{
    {10, 0, 3, 3, 1, kSnow},
    {10, 0, 2, 8, 1, kSnow},
    {10, 0, 1, 10, 1, kSnow},
    {10, 0, 0, 0, 0, kFine},
    {20, 0, 0, 0, 0, kFine},
    {5, 0, 3, 0, 0, kFine},
    {20, 1, 1, 0, 0, kFine},
    {25, 1, 1, 0, 0, kFine},
    {18, 1, 1, 0, 0, kFine},
    {10, 1, 1, 0, 0, kFine},
    {10, 0, 5, 3, 1, kFine},
    {10, 0, 8, 10, 8, kSnow},
}};

// The weather of one month (0..11), drawing through draw(n) -> 0..n-1.
template <class Draw>
int32_t DrawMonth(int32_t month, Draw&& draw) {
    const MonthRule& r = kRules[std::size_t(month)];
    const int32_t a = draw(r.first);
    if (a < r.passLo || a > r.passHi)
        return kFine;
    if (r.second == 0)
        return kRain;
    return draw(r.second) > r.secondOver ? kRain : r.otherwise;
}

}  // namespace game::state::weather
