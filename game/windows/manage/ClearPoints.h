#pragma once
// The clear-point window (kind 58): eight figures of the shop turned into
// points in single precision, counted up line by line on two pages, and the
// total kept as the system record's high score when it beats it.

#include <array>
#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace game::windows {
class SubForm;
}

namespace game::windows::manage {

inline constexpr int32_t CLEAR_LINES = 10;
inline constexpr std::array<float, CLEAR_LINES> POINT_MUL{0.00001f, 0.001f,  0.001f, 0.001f,  1.0f,
                                                          100.0f,   1000.0f, 100.0f, 1000.0f, 1.0f};
inline constexpr std::array<int32_t, 14> POINT_ADD{1000, 500, 100, 200, 400, 200, 200,
                                                   100,  100, 100, 100, 100, 100, 100};
inline constexpr std::array<int32_t, 13> POINT_LINES{2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr std::array<int32_t, 2> POINT_PAGE{5, 10};

// A figure in points: the figure as a float times the line's float factor,
// cut toward zero.
int64_t ClearPointsOf(int32_t line, int64_t figure);
// The rank letter of an overall rank (0 "F" .. 11 "∞"), empty outside.
core::String RankLetter(int32_t rank);

core::Ref<windows::SubForm> MakeClearPointForm();
void RegisterClearPointKinds();

}  // namespace game::windows::manage
