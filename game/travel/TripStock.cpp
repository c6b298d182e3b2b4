/*
 * Reads and changes the player's trip stock directly where it is kept: item counts in the world
 * state, equipment slots in the held world, pity counters in the game record and the drop boost in
 * the shared window state. Nothing is cached here, so a change shows at the next read. Item ids go
 * through one range check, and additions are capped at the upper limit.
 */
#include "game/travel/TripStock.h"

#include <algorithm>

#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/windows/SubFormShared.h"

namespace game::travel {

namespace {

using main::AppData;
using main::SaveI;

constexpr int32_t kHaveMax = 99, kPityMax = 999;

// Null for an id outside the count table; the callers then read 0 or change nothing.
int32_t* Owned(int32_t id) {
    auto& have = main::WorldState::Get().haveEquipItemAll_;
    return id < 0 || size_t(id) >= have.size() ? nullptr : &have[size_t(id)];
}

int32_t GetPity(SaveI slot) {
    return AppData::GetInstance()->GetSaveInt(slot);
}

// The sum is made in 64 bits before the cap, so a large add cannot wrap round: 998 + 5 is stored
// as 999.
void AddPity(SaveI slot, int32_t add) {
    const int64_t v = int64_t(GetPity(slot)) + add;
    AppData::GetInstance()->SetSaveInt(slot, int32_t(std::min<int64_t>(v, kPityMax)));
}

}  // namespace

int32_t TripStock::GetEquipHaveAmount(int32_t id) {
    const int32_t* n = Owned(id);
    return n ? *n : 0;
}

void TripStock::AddNewMoveItem(int32_t id, int32_t amount) {
    if (int32_t* n = Owned(id))
        *n = int32_t(std::min<int64_t>(int64_t(*n) + amount, kHaveMax));
}

void TripStock::SubNewMoveItem(int32_t id, int32_t amount) {
    // Taking more than is there leaves 0: 3 - 5 does not go negative.
    if (int32_t* n = Owned(id))
        *n = int32_t(std::max<int64_t>(int64_t(*n) - amount, 0));
}

bool TripStock::CheckEquipItemId(int32_t itemId) {
    const auto& slots = save::HeldWorld::Get().equipItemNow_;
    return std::find(slots.begin(), slots.end(), itemId) != slots.end();
}

int32_t TripStock::GetCountNotTresureRare() {
    return GetPity(SaveI::SAVEI_COUNT_NOT_TRESURE_RARE);
}
int32_t TripStock::GetCountNotTresureUncommon() {
    return GetPity(SaveI::SAVEI_COUNT_NOT_TRESURE_UNCOMMON);
}
void TripStock::AddCountNotTresureRare(int32_t add) {
    AddPity(SaveI::SAVEI_COUNT_NOT_TRESURE_RARE, add);
}
void TripStock::AddCountNotTresureUncommon(int32_t add) {
    AddPity(SaveI::SAVEI_COUNT_NOT_TRESURE_UNCOMMON, add);
}
void TripStock::InitCountNotTresureRare() {
    AppData::GetInstance()->SetSaveInt(SaveI::SAVEI_COUNT_NOT_TRESURE_RARE, 0);
}
void TripStock::InitCountNotTresureUncommon() {
    AppData::GetInstance()->SetSaveInt(SaveI::SAVEI_COUNT_NOT_TRESURE_UNCOMMON, 0);
}

int32_t TripStock::GetItemDropBoost() {
    return main::SubFormShared::Get().travel.itemDropBoost_;
}

}  // namespace game::travel
