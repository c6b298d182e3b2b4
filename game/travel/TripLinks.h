#pragma once
// What the trip state reads of the trip's timeline, whose class is the trip
// simulation's, and the trip items' values the equipment sums read. Plain
// function pointers: the sums run at every change of a running value and
// allocate nothing.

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

// The fields of one timeline event the treasures read.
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

struct TripLinks {
    // The running trip's timeline (allMoveSellOccurenece_): its length, one
    // event, and emptying it. Default: save::HeldWorld's list, whose events
    // show their release time only.
    int32_t (*timelineSize)();
    TimelineEntry (*timelineAt)(int32_t index);
    void (*clearTimeline)();

    static TripLinks& Get();
    static void Reset();
};

}  // namespace game::travel
