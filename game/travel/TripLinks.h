#pragma once
// What the trip state reads of the trip's master data (MoveItem) and the
// clock. Plain function pointers: the equipment sums run at every
// change of a running value and allocate nothing. The owners install their
// readers; tests install tables of their own and call Reset afterwards.

#include <array>
#include <cstdint>

#include "framework/core/String.h"

namespace game::travel {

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

struct TripLinks {
    // MoveItem of id with amount owned, Update applied (the default).
    void (*itemValues)(int32_t id, int32_t amount, ItemValues& out);
    // The item's values as built, no level applied and no name made: what
    // the weight and magnification sums read at every running-value change
    // (the default: the item table's row).
    void (*itemBase)(int32_t id, ItemValues& out);
    // AppData::GetAppliTime, whole seconds (-1 while the clock is unread).
    int64_t (*now)();
    // MoveSellOccurence::GetPlaceName of a place id (the default).
    core::String (*placeName)(int32_t place);

    static TripLinks& Get();
    static void Reset();
};

}  // namespace game::travel
