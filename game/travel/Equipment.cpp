// The equipment's sums over the open slots and the trip sweets' bonuses,
// which the trip simulation asks for at every change of a running value:
// one table read per slot, nothing allocated.

#include <algorithm>

#include "game/save/SaveParts.h"
#include "game/state/WorldState.h"
#include "game/sweets/SweetRules.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/TripState.h"
#include "game/windows/SubFormShared.h"

namespace game::trip {

using state::WorldState;

namespace {

// Calls f(id) for each open slot holding an item.
template <class F>
void ForEachEquipped(F f) {
    // The smaller of the open slot count and the array size bounds the loop. Ids outside the item
    // range are skipped, so the callbacks can index by id. An item held in two slots is passed
    // twice.
    const auto& slots = save::HeldWorld::Get().equipItemNow_;
    const int32_t open = std::min<int32_t>(Trip::GetNowItemSlotAmount(), int32_t(slots.size()));
    for (int32_t i = 0; i < open; ++i) {
        const int32_t id = slots[size_t(i)];
        if (id >= 0 && id < Trip::ID_ITEM_ALL)
            f(id);
    }
}

// At the owned amount's level (MoveItem built and updated), or as built.
template <class Get>
auto SumItems(bool atLevel, Get get) {
    // The sum takes the getter's own type, so whole values add up as integers and factors as
    // doubles. With nothing equipped it is 0.
    decltype(get(ItemValues{})) sum{};
    ForEachEquipped([&](int32_t id) {
        ItemValues v;
        if (atLevel)
            ItemValuesAt(id, Equip::GetEquipHaveAmount(id), v);
        else
            ItemBaseValues(id, v);
        sum += get(v);
    });
    return sum;
}

// Order marks and new sweets among the three trip sweets.
int32_t MarkCount() {
    // A sweet can count twice, once for an order and once for being new, so three sweets give at
    // most 6.
    int32_t m = 0;
    for (const auto& s : sweets::WorldSweets::Get().moveSaleSweets_) {
        if (s->haveOrder_ > 0)
            ++m;
        if (s->CheckNewSweets())
            ++m;
    }
    return m;
}

}  // namespace

int32_t Equip::GetEquipHaveAmount(int32_t id) {
    if (id < 0 || id >= Trip::ID_ITEM_ALL)
        return 0;
    return WorldState::Get().haveEquipItemAll_[size_t(id)];
}

// Only filled open slots are compared, so an empty or invalid id is reported as not equipped.
bool Equip::CheckItemEquip(int32_t id) {
    bool found = false;
    ForEachEquipped([&](int32_t slot) { found = found || slot == id; });
    return found;
}

int32_t Equip::GetEquipStamina() {
    return SumItems(true, [](const ItemValues& v) { return v.stamina; });
}
int32_t Equip::GetEquipCharm() {
    return SumItems(true, [](const ItemValues& v) { return v.charm; });
}
int32_t Equip::GetEquipKutikomi() {
    return SumItems(true, [](const ItemValues& v) { return v.kutikomi; });
}
// Weight is read as built, so owning more of an item does not change it, unlike stamina, charm and
// kutikomi above.
int32_t Equip::GetEquipWeight() {
    return SumItems(false, [](const ItemValues& v) { return v.weight; });
}

// The id's distance from the first rare-up item picks the boost, so the five ids must stay
// consecutive and in order. The first and third together give 40 + 120 = 160.
int32_t Equip::GetEquipItemBoost() {
    static constexpr std::array<int32_t, 5> kBoost{40, 80, 120, 150, 200};
    int32_t sum = 0;
    ForEachEquipped([&](int32_t id) {
        if (id >= ID_MOVE_ITEM_RARE_UP_1 && id <= ID_MOVE_ITEM_RARE_UP_5)
            sum += kBoost[size_t(id - ID_MOVE_ITEM_RARE_UP_1)];
    });
    return sum;
}

// This and the five factors below are added up over the slots, not multiplied, and come from the
// values as built. No equipment gives 0, not 1, which callers must allow for.
double Equip::GetEquipStaminaUpMag() {
    return SumItems(false, [](const ItemValues& v) { return v.upMag[0]; });
}
double Equip::GetEquipCharmUpMag() {
    return SumItems(false, [](const ItemValues& v) { return v.upMag[1]; });
}
double Equip::GetEquipKutikomiUpMag() {
    return SumItems(false, [](const ItemValues& v) { return v.upMag[2]; });
}
double Equip::GetEquipStaminaReduceMag() {
    return SumItems(false, [](const ItemValues& v) { return v.reduceMag[0]; });
}
double Equip::GetEquipCharmReduceMag() {
    return SumItems(false, [](const ItemValues& v) { return v.reduceMag[1]; });
}
double Equip::GetEquipKutikomiReduceMag() {
    return SumItems(false, [](const ItemValues& v) { return v.reduceMag[2]; });
}

// Five per mark plus up to 10 per sweet by popularity grade, at most 30 + 30 = 60. A sweet without
// pieces adds no grade points, though MarkCount still looks at it.
int32_t Equip::GetBonusCharm() {
    int32_t sum = 5 * MarkCount();
    for (const auto& s : sweets::WorldSweets::Get().moveSaleSweets_) {
        if (s->haveMaterial_.Size() < 1)
            continue;
        const int32_t pop = s->popChild_man_ + s->popChild_woman_ + s->popYoung_man_ +
                            s->popYoung_woman_ + s->popElder_man_ + s->popElder_woman_;
        sum += std::min(10, sweets::SweetRules::SamplingPopGrade(pop));
    }
    return sum;
}

// Every 50 sold adds one point, up to 10 per sweet at 500. 120 sold gives 2.
int32_t Equip::GetBonusKutikomi() {
    int32_t sum = 5 * MarkCount();
    for (const auto& s : sweets::WorldSweets::Get().moveSaleSweets_)
        sum += std::min(10, s->totalSellAmount_ / 50);
    return sum;
}

// The sum is made in 64 bits so that a large add cannot overflow before the cap is applied. The
// boost lives in the windows' shared travel state, where GetDropBoost reads it.
void Equip::AddDropBoost(int32_t add) {
    int32_t& boost = windows::SubFormShared::Get().travel.itemDropBoost_;
    boost = int32_t(std::min<int64_t>(int64_t(boost) + add, DROP_BOOST_MAX));
}

int32_t Equip::GetDropBoost() {
    return windows::SubFormShared::Get().travel.itemDropBoost_;
}

}  // namespace game::trip
