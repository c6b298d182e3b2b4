#pragma once
// The player's owned items as the game record keeps them: one record per
// unit in save::HeldWorld, with a count per id beside it, and the equipment
// counts of the world. The merchant's stock and the purchase rules are the
// production's (game/making/OwnedItems.h, which names these too).

#include <cstdint>

namespace game::sweets {

// An id the record could not hold is refused (out of range), never stored.
void AddHaveItem(int32_t id, int32_t amount = 1);
bool CheckHaveItem(int32_t id);
int32_t GetKindItem(int32_t id);
// Takes the first owned item of the id, if any.
void SubHaveItem(int32_t id);
void EraseMoveItem(int32_t id, int32_t amount = 1);

}  // namespace game::sweets
