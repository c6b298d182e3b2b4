#pragma once
// The plate window's rules apart from its window: the spending step, the
// making screen's list pair under the left and right keys, the opening
// position and the plates' descriptions.

#include <cstdint>
#include <string_view>

namespace game::windows::recipe {

// The shown plate is entry select + list of the available plates.
struct DishPair {
    int32_t select = 0, list = 0;
};

// Frames per creation point spent: 3 below 10 points, 2 below 20, else 1.
int32_t DishStep(int32_t points);
DishPair DishRight(DishPair pair, int32_t count);
DishPair DishLeft(DishPair pair, int32_t count);
// The remembered plate's position among the available ones (the first when
// it is not available), split as the right key would reach it.
DishPair OpeningPair(int32_t remembered);
std::u16string_view DishDescription(int32_t id);

}  // namespace game::windows::recipe
