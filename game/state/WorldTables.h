#pragma once
// The shop screen's constant tables. The world state's copies start from
// these; nothing in the game writes them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace game::state::tables {

namespace detail {

template <size_t N>
constexpr std::array<int32_t, N> Runs(std::initializer_list<std::pair<int32_t, size_t>> runs) {
    std::array<int32_t, N> out{};
    size_t at = 0;
    for (const auto& [value, count] : runs)
        for (size_t i = 0; i < count && at < N; ++i)
            out[at++] = value;
    return out;
}

}  // namespace detail

// The travelling-sales level steps; the last one is never passed.
inline constexpr std::array<int32_t, 99> kMoveSaleNeedExp{
    20,     40,     80,     150,    250,    350,    480,    520,    680,     800,     900,
    1220,   1860,   3120,   3580,   4110,   4270,   4530,   4770,   4960,    5340,    5460,
    5840,   6330,   6570,   6780,   7110,   8300,   8500,   8810,   9150,    11200,   11800,
    12340,  13290,  13570,  13840,  33840,  34000,  34250,  34540,  34600,   35200,   35600,
    35900,  36200,  36600,  37400,  37620,  38100,  38400,  38650,  39400,   41000,   43000,
    45900,  46540,  47100,  47300,  48210,  48490,  48710,  49230,  49620,   50100,   50500,
    52410,  56500,  58340,  60130,  62220,  64790,  67100,  69520,  72790,   75410,   78540,
    81940,  85560,  89200,  105000, 124000, 153400, 173400, 222100, 253400,  274200,  285000,
    302040, 331800, 431290, 563020, 631930, 742950, 877650, 930500, 1035060, 2555555, 999999999};

// A production area's experience multiplier by level. Each entry is the
// previous one times its factor in double, as the needs are truncated from
// it: a rounded decimal would make some needs one higher.
inline constexpr std::array<double, 11> kLvExpMag = [] {
    constexpr double factors[] = {1.1, 1.2, 1.2, 1.3, 1.3, 1.4, 1.5, 1.6, 1.7};
    std::array<double, 11> out{};
    out[0] = 1.0;
    for (size_t k = 1; k < 10; ++k)
        out[k] = out[k - 1] * factors[k - 1];
    out[10] = 10000.0;
    return out;
}();

// The eaten sweet's offset on an eat-in table; read at frame mod 20.
inline constexpr std::array<int32_t, 30> kEatSucretPosX = detail::Runs<30>({{10, 5}, {11, 25}});
inline constexpr std::array<int32_t, 40> kEatSucretPosY =
    detail::Runs<40>({{0, 2}, {1, 2}, {2, 24}, {1, 2}, {0, 10}});

// The board game's track, by square kind.
inline constexpr std::array<int32_t, 50> kSugorokuMap{
    2, 11, 4,  4, 4, 5, 5,  6, 7, 4,  5, 7, 4,  21, 7, 4, 5, 8,  4,  10, 1, 19, 6, 21, 12,
    5, 4,  10, 5, 5, 8, 21, 5, 6, 10, 5, 9, 19, 5,  5, 2, 6, 20, 12, 21, 6, 20, 8, 8,  9};
inline constexpr std::array<int32_t, 6> kSugorokuJPMap{24, 25, 26, 27, 28, 29};

// A treasure item jumping out at the bottom of the screen, by display frame.
inline constexpr std::array<int32_t, 132> kJumpTresureItemY =
    detail::Runs<132>({{10, 44}, {9, 1}, {8, 1}, {6, 1}, {3, 1}, {0, 84}});
inline constexpr std::array<int32_t, 152> kTresureOffX = detail::Runs<152>(
    {{23, 52}, {22, 1}, {20, 1}, {18, 1}, {15, 1}, {12, 1}, {8, 1}, {4, 1}, {0, 93}});

}  // namespace game::state::tables
