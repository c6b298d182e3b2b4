/*
 * Keeps one record per owned unit and a count per id in step: adding and taking change both, while
 * the ownership queries read the count alone.
 */
#include "game/sweets/HeldItems.h"

#include "framework/core/JArray.h"
#include "game/save/SaveParts.h"
#include "game/state/WorldState.h"
#include "game/sweets/ItemData.h"

namespace game::sweets {

void AddHaveItem(int32_t id, int32_t amount) {
    if (id < 0 || id >= ItemData::AMOUNT_KIND)
        core::ThrowIndexOutOfRange();
    auto& held = save::HeldWorld::Get();
    for (int32_t i = 0; i < amount; ++i) {
        // The record is built before the count rises, so its price is for the units owned so far:
        // two of id 4 from none cost 50000, then 100000.
        held.haveItem_.push_back(core::New<ItemData>(id));
        held.ItemCounted(id, 1);
    }
}

bool CheckHaveItem(int32_t id) {
    return GetKindItem(id) > 0;
}

int32_t GetKindItem(int32_t id) {
    return save::HeldWorld::Get().ItemCount(id);
}

void SubHaveItem(int32_t id) {
    auto& held = save::HeldWorld::Get();
    auto& list = held.haveItem_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it && (*it)->id_ == id) {
            // Erasing invalidates the iterator, so the walk ends here; further units of the id
            // stay.
            list.erase(it);
            held.ItemCounted(id, -1);
            return;
        }
}

void EraseMoveItem(int32_t id, int32_t amount) {
    state::WorldState::Get().haveEquipItemAll_.at(size_t(id)) -= amount;
}

}  // namespace game::sweets
