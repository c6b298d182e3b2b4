#pragma once
// The common and effect sprite sets the recipe lists and the plate window
// draw, by their numbers in content/com/set.txt and content/effect/set.txt.

#include <cstdint>

namespace game::windows::recipe {

inline constexpr int32_t SEB_STATUS_INFO = 112, SEB_ORDER_MIN = 190, SEB_SWEETS_NEW_ICON = 193,
                         SEB_NUM_LOG_PLUS = 237, SEB_FRIEND_LAMP = 264, SEB_SWEET_INFO_STRING = 117,
                         SEB_TEX_INFO_STRING = 118, SEB_SELL_2BAI_ICON = 470,
                         SEB_RECIPE_AMOUNT_FRAME = 471, SEB_USE_RECIPE = 472,
                         SEB_SUGOROKU_TIYOKO_DASH = 307;
// The plate window's labels and digits.
inline constexpr int32_t SEB_POINTER = 6, SEB_DIGITS_COST = 120, SEB_SIZE_LABEL = 134,
                         SEB_COST_LABEL = 135, SEB_UNIT_MARK = 172, SEB_DIGITS_POINTS = 214;
inline constexpr int32_t EFF_MAKE_POINT = 55, EFF_DATA_ICON = 120;

}  // namespace game::windows::recipe
