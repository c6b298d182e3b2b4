#pragma once
// The grade tables the sweets windows, the tasting party, the friend-shop
// screen and the monthly report share with the making screen: plain data and
// one look-up, no screen state.

#include <array>
#include <cstdint>
#include <span>

namespace game::making::grades {

// Grades 11 down to 1: the first whose threshold the value exceeds
// (strictly); 0 when none. A threshold of -1 is a grade the table skips.
using Thresholds = std::array<int32_t, 11>;

constexpr int32_t FirstExceeded(const Thresholds& above, int64_t value) {
    for (size_t i = 0; i < above.size(); ++i)
        if (above[i] >= 0 && value > above[i])
            return int32_t(11 - i);
    return 0;
}

inline constexpr Thresholds kParameter{9999, -1, -1, 2999, -1, -1, 800, 550, 320, 150, 60};
inline constexpr Thresholds kSamplingPop{999, 520, 450, 400, 350, 300, 240, 180, 120, 80, 40};
inline constexpr Thresholds kMonthlyComeAmount{150, 100, 80, 65, -1, -1, 40, 30, 20, 10, 5};
inline constexpr Thresholds kMonthlySalesAmount{300, 250, 200, 150, -1, -1, 120, 100, 60, 30, 10};
inline constexpr Thresholds kMonthlySalesMoney{2000000, 1000000, 500000, 200000, -1,  -1,
                                               50000,   30000,   15000,  5000,   2000};
inline constexpr Thresholds kMonthlyTotal{32, 27, 23, 19, 15, 13, 11, 8, 6, 4, 2};

// A parameter's grade; S and infinity only once the limit has been raised.
constexpr int32_t Parameter(int32_t param, bool overLimit) {
    const int32_t g = FirstExceeded(kParameter, param);
    return !overLimit && (g == 8 || g == 11) ? 5 : g;
}

}  // namespace game::making::grades
