/*
 * Scans the reel's squares for prizes that may appear only once, answering true while no square
 * holds one.
 */
#include "game/data/LotterySquares.h"

#include <algorithm>

#include "game/data/GatyaItem.h"

namespace game::data {

namespace {

bool AnyHolds(const LotterySquares& squares, bool (*test)(int32_t id)) {
    return std::any_of(squares.items.begin(), squares.items.end(),
                       [test](const SlotItem& item) { return test(item[3]); });
}

}  // namespace

bool LotterySquares::CheckAddSlotInterior() const {
    // One square is enough to block: 53 on the reel gives false, 54 does not.
    return !AnyHolds(*this, [](int32_t id) { return id >= 49 && id <= 53; });
}

bool LotterySquares::CheckAddSlotSousakuMaxUp() const {
    return !AnyHolds(*this, [](int32_t id) { return id == GatyaItem::G_ID_SOUSAKU_MAX_UP; });
}

}  // namespace game::data
