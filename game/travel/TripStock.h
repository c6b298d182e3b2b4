#pragma once
// What the trip tables read and change of the player's trip stock: the
// owned item counts, the equipment slots, the two pity counters of the
// customers' drop draw and the running drop boost (GameForm's and SubForm's
// static operations of the same names). These are plain definitions over
// the world state, the saved slots and the game record until the trip
// state's own land in their place.

#include <cstdint>

namespace game::travel {

struct TripStock {
    // Owned count of trip item id (0 outside 0..62).
    static int32_t GetEquipHaveAmount(int32_t id);
    // Count + amount, at most 99.
    static void AddNewMoveItem(int32_t id, int32_t amount);
    // Count - amount, never below 0.
    static void SubNewMoveItem(int32_t id, int32_t amount);
    // Item id stands in an equipment slot.
    static bool CheckEquipItemId(int32_t itemId);
    // The pity counters (game-record ints 142 and 143), 0..999.
    static int32_t GetCountNotTresureRare();
    static int32_t GetCountNotTresureUncommon();
    static void AddCountNotTresureRare(int32_t add);
    static void AddCountNotTresureUncommon(int32_t add);
    static void InitCountNotTresureRare();
    static void InitCountNotTresureUncommon();
    // The running trip's drop boost, 0..700 (SubForm::itemDropBoost_).
    static int32_t GetItemDropBoost();
};

}  // namespace game::travel
