#pragma once
// The lottery reel's five prize squares: type, kind, box (0 bronze, 1 silver,
// 2 gold) and prize id each. The windows' shared state holds them, so they
// start over with it; the prize draw reads them to keep a second interior or
// creation-limit prize off the reel.

#include <array>
#include <cstdint>

namespace game::data {

inline constexpr int32_t SLOT_SQUARES = 5;
using SlotItem = std::array<int32_t, 4>;

struct LotterySquares {
    std::array<SlotItem, SLOT_SQUARES> items{};

    // No square holds an interior prize.
    bool CheckAddSlotInterior() const;
    // No square holds the creation-limit prize.
    bool CheckAddSlotSousakuMaxUp() const;
};

}  // namespace game::data
