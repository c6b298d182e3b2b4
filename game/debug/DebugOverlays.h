#pragma once
// What the shop screen's debug overlays show, apart from their drawing.

#include <cstdint>

namespace game::debug {

// The contest and rival level the rivals' preview shows for a selection:
// 0 to 68 give contests 1 to 23 at levels 1 to 3, any other 0 and 0.
struct RivalPick {
    int32_t id = 0, lv = 0;
};
// Nothing calls it but the rivals' preview, which nothing shows.
RivalPick PickRival(int32_t select);

// Row 1 to 20 of the timing overlay: the milliseconds between the probe
// before and the row's probe (row 1: its own stamp).
int64_t CheckTimeSpent(int32_t row);

}  // namespace game::debug
