/*
 * Counts owned items per id beside haveItem_, so that asking costs a full pass over the list only
 * after the counts went stale.
 */
#include "game/save/SaveParts.h"

namespace game::save {

int32_t HeldWorld::ItemCount(int32_t id) {
    ++itemCountAsks_;
    // A list changed behind the counts' back (a size they did not see) is
    // counted afresh.
    if (!itemCountValid_ || countedItems_ != haveItem_.size()) {
        itemCount_.fill(0);
        for (const auto& item : haveItem_)
            if (item && item->id_ >= 0 && item->id_ < sweets::ItemData::AMOUNT_KIND)
                ++itemCount_[size_t(item->id_)];
        countedItems_ = haveItem_.size();
        itemCountValid_ = true;
    }
    if (id < 0 || id >= sweets::ItemData::AMOUNT_KIND)
        return 0;
    return itemCount_[size_t(id)];
}

void HeldWorld::ItemCounted(int32_t id, int32_t change) {
    // Expects the list already changed: with 5 counted, +1 fits only a size of 6, else the next
    // ItemCount recounts. The signed 64-bit casts keep -1 from wrapping in unsigned arithmetic.
    if (!itemCountValid_ || int64_t(countedItems_) + change != int64_t(haveItem_.size())) {
        itemCountValid_ = false;
        return;
    }
    if (id >= 0 && id < sweets::ItemData::AMOUNT_KIND)
        itemCount_[size_t(id)] += change;
    countedItems_ = haveItem_.size();
}

}  // namespace game::save
