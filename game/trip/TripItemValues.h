#pragma once
// The trip items' values the equipment sums read. Plain functions: the sums
// run at every change of a running value and allocate nothing.

#include <array>
#include <cstdint>

#include "framework/core/String.h"

namespace game::trip {

// One trip item's values as MoveItem gives them: stamina, charm and word of
// mouth at the level the owned amount reaches; weight and the up and reduce
// magnifications (stamina, charm, word of mouth) as built.
struct ItemValues {
    int32_t stamina = 0, charm = 0, kutikomi = 0, weight = 0;
    std::array<double, 3> upMag{}, reduceMag{};
};

// The fields of one timeline event the treasures read (Trip::SeekRewardAt).
struct TimelineEntry {
    int64_t releaseTime = 0;
    int32_t kind = -1;
    int32_t nowHaveAmount = 0;  // treasures carried after it
    int32_t rewardEvent = -1, rewardMedal = -1, rewardItem = -1;
};

// MoveItem of id with amount owned, Update applied.
void ItemValuesAt(int32_t id, int32_t amount, ItemValues& out);
// The item's values as built, no level applied and no name made (its row of
// the item table): what the weight and magnification sums read.
void ItemBaseValues(int32_t id, ItemValues& out);

}  // namespace game::trip
