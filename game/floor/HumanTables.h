#pragma once
// The fixed tables every person shares: body and head bobs, the carried
// goods' offsets per frame and facing, and the seven shelf visiting orders.
// One copy for all persons; nothing writes them.

#include <array>
#include <cstdint>

namespace game::floor::tables {

namespace detail {
template <size_t N>
constexpr std::array<int32_t, N> Runs(std::initializer_list<std::array<int32_t, 2>> runs) {
    std::array<int32_t, N> a{};
    size_t at = 0;
    for (const auto& r : runs)
        for (int32_t i = 0; i < r[1] && at < N; ++i)
            a[at++] = r[0];
    return a;
}
}  // namespace detail

// Body bob per walking frame.
inline constexpr std::array<int32_t, 14> draw_f{1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
// Head bob of the cooking pose per frame, as runs of (value, count).
inline constexpr std::array<int32_t, 113> cookHeadZureY = detail::Runs<113>({
    {0, 1}, {1, 5}, {0, 5}, {1, 5}, {0, 15}, {1, 12}, {0, 5}, {1, 5}, {0, 15}, {1, 5},
    {0, 1}, {1, 1}, {0, 2}, {1, 6}, {0, 4},  {1, 6},  {0, 4}, {1, 6}, {0, 4},  {1, 6},
});
// Head bob of the standing pose.
inline constexpr std::array<int32_t, 10> head_zure{0, 0, 0, 0, 1, 1, 1, 0, 0, 0};
// Not read by the drawing; kept with its sibling.
inline constexpr std::array<int32_t, 15> boxJump_{0,   -10, -10, -15, -15, -18, -18, -20,
                                                  -20, -21, -21, -21, -21, -21, 0};
// Jump of the carried box.
inline constexpr std::array<int32_t, 15> boxJump2_{5,  2, 0, -2, -3, -4, -3, -2,
                                                   -1, 0, 0, 0,  0,  0,  0};
// Offsets of the bought goods per frame.
inline constexpr std::array<int32_t, 90> buyZureX =
    detail::Runs<90>({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 86}});
inline constexpr std::array<int32_t, 90> buyZureY =
    detail::Runs<90>({{-1, 1}, {-2, 1}, {-3, 1}, {-4, 87}});
// Carried-goods offsets.
inline constexpr std::array<int32_t, 4> haveCagoSucretOffXLeftRight_{1, 7, 0, 6};
inline constexpr std::array<int32_t, 4> haveCagoSucretOffY_{0, 0, -3, -3};
inline constexpr std::array<int32_t, 4> haveCagoSucretOffXUpDown_{0, 6, 1, 7};
inline constexpr int32_t upOffX_ = -5, leftOffX_ = 3, rightOffX_ = 0, downOffX_ = 0;

// Visiting order k + 1 (seekOrder1_ .. seekOrder7_): shelves k, k + 1, .., 6,
// then 0 .. k - 1.
inline constexpr std::array<std::array<int32_t, 7>, 7> seekOrders = [] {
    std::array<std::array<int32_t, 7>, 7> o{};
    for (int32_t k = 0; k < 7; ++k)
        for (int32_t i = 0; i < 7; ++i)
            o[size_t(k)][size_t(i)] = (k + i) % 7;
    return o;
}();

}  // namespace game::floor::tables
