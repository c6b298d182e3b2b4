#pragma once
// The player's owned items, set as the game record holds them (one entry a
// unit), so the rules count them through the shop's own item store.

#include <algorithm>
#include <cstdint>

#include "game/save/SaveParts.h"
#include "game/sweets/ItemData.h"

namespace sweetshop::test {

// From now on n items of the id are owned.
inline void SetOwnedItems(int32_t id, int32_t n) {
    auto& held = game::save::HeldWorld::Get();
    std::erase_if(held.haveItem_, [id](const auto& item) { return item && item->id_ == id; });
    for (int32_t i = 0; i < n; ++i)
        held.haveItem_.push_back(core::New<game::sweets::ItemData>(id));
    held.ItemsChanged();
}

}  // namespace sweetshop::test
