/*
 * Turns a hiring-list entry positive, which makes the clerk available (-7 becomes 7), then shows
 * the pop-up and sets the pending new mark under the entry's value, not its index.
 */
#include "game/state/HiringList.h"

#include "game/state/AppData.h"
#include "game/state/WorldState.h"

namespace game::state {

void SetClerkAvailable(int32_t index) {
    auto& hiring = WorldState::Get().availableClerkList_;
    if (index < 0 || size_t(index) >= hiring.size())
        return;
    int32_t& entry = hiring[size_t(index)];
    if (entry < 0)
        entry = -entry;
    if (AppData* app = AppData::GetInstance())
        app->AddPopup(core::String(u"店員候補が追加されました"), 40);
    WorldState::Get().SetTempNewClerk(entry);
}

}  // namespace game::state
