// The trip state's readers of the trip tables (the tables themselves).

#include "game/state/AppData.h"
#include "game/trip/MoveItem.h"
#include "game/trip/MoveSellOccurence.h"
#include "game/trip/TripState.h"
#include "game/trip/TripTableData.h"

namespace game::trip {

// Gives a trip item's values by two routes: through a MoveItem, whose Update turns the owned
// amount into levelled values, or straight from the table row. Both routes overwrite every field
// of out, and weight depends on the id alone.
void ItemValuesAt(int32_t id, int32_t amount, ItemValues& out) {
    MoveItem item(id);
    item.amount_ = amount;
    item.Update();
    out.stamina = item.stamina_;
    out.charm = item.charm_;
    out.kutikomi = item.kutikomi_;
    out.weight = MoveItem::GetWeight(id);
    out.upMag = {item.staminaUpMag_, item.charmUpMag_, item.kutikomiUpMag_};
    out.reduceMag = {item.staminaReduceMag_, item.charmReduceMag_, item.kutikomiReduceMag_};
}

void ItemBaseValues(int32_t id, ItemValues& out) {
    out = ItemValues{};
    // An id outside the table leaves out zeroed by the reset above.
    if (id < 0 || id >= MoveItem::ID_ITEM_ALL)
        return;
    const tables::ItemRow& r = tables::kItems[size_t(id)];
    out.stamina = r.stamina;
    out.charm = r.charm;
    out.kutikomi = r.kutikomi;
    out.weight = r.weight;
    out.upMag = {r.upStamina, r.upCharm, r.upKutikomi};
    // The row's single reduce figure serves all three magnifications.
    out.reduceMag = {r.reduce, r.reduce, r.reduce};
}

}  // namespace game::trip
