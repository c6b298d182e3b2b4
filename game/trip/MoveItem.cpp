/*
 * Builds the view of one trip item from its kItems row and scales its three values by the level
 * that the owned count reaches. Init copies the name, base values and magnifications; Update and
 * AdjustFromLevel then work out the current values from the Def ones, so repeated calls do not
 * compound. Init leaves amount_ alone, so the count has to be set before a level result means
 * anything. The static lookups answer an id outside the table with an empty string or 1.
 */
#include "game/trip/MoveItem.h"

#include <algorithm>
#include <limits>

#include "game/save/SaveParts.h"
#include "game/trip/TripLookups.h"
#include "game/trip/TripTableData.h"

namespace game::trip {

namespace {

using tables::kItems;
using tables::kLevels;

const tables::ItemRow* Row(int32_t id) {
    return id >= 0 && id < MoveItem::ID_ITEM_ALL ? &kItems[size_t(id)] : nullptr;
}

// The factor's product, truncated toward zero as a double's conversion does.
int32_t Trunc(double v) {
    return int32_t(v);
}

}  // namespace

MoveItem::MoveItem(int32_t id) : name_(String(u"")) {
    Init(id);
}

void MoveItem::Init(int32_t id) {
    frame_ = 0;
    id_ = id;
    SetName();
    const std::array<int32_t, 3> p = SetParam();
    const std::array<double, 3> up = SetParamUpMag();
    const std::array<double, 3> reduce = SetParamReduceMag();
    staminaUpMag_ = up[0];
    charmUpMag_ = up[1];
    kutikomiUpMag_ = up[2];
    staminaReduceMag_ = reduce[0];
    charmReduceMag_ = reduce[1];
    kutikomiReduceMag_ = reduce[2];
    stamina_ = DefStamina_ = p[0];
    charm_ = DefCharm_ = p[1];
    kutikomi_ = DefKutikomi_ = p[2];
}

void MoveItem::SetName() {
    name_ = GetName(id_);
}

// An id outside the table leaves the kept array as it was, so the answer is that of the last valid
// item asked for, through whichever MoveItem.
std::array<int32_t, 3> MoveItem::SetParam() {
    auto& kept = TripLookups::Get().tempParam;
    if (const auto* r = Row(id_))
        SetParamTemp(kept, r->stamina, r->charm, r->kutikomi);
    return kept;
}

std::array<double, 3> MoveItem::SetParamUpMag() {
    auto& kept = TripLookups::Get().tempParamUpMag;
    if (const auto* r = Row(id_))
        SetParamUpMagTemp(kept, r->upStamina, r->upCharm, r->upKutikomi);
    return kept;
}

// Nothing is kept here: an id outside the table gives zeros, and a valid row's one reduce value
// fills all three places.
std::array<double, 3> MoveItem::SetParamReduceMag() {
    std::array<double, 3> reduce{};
    if (const auto* r = Row(id_))
        SetParamReduceMagTemp(reduce, r->reduce, r->reduce, r->reduce);
    return reduce;
}

void MoveItem::SetParamTemp(std::array<int32_t, 3>& temp, int32_t a, int32_t b, int32_t c) {
    temp = {a, b, c};
}

void MoveItem::SetParamUpMagTemp(std::array<double, 3>& temp, double a, double b, double c) {
    temp = {a, b, c};
}

void MoveItem::SetParamReduceMagTemp(std::array<double, 3>& temp, double a, double b, double c) {
    temp = {a, b, c};
}

void MoveItem::Update() {
    // The sum is taken in 64 bits and wraps before it can overflow: 2147483646 goes to 0.
    frame_ = int32_t((int64_t(frame_) + 1) % std::numeric_limits<int32_t>::max());
    AdjustFromLevel();
}

void MoveItem::AdjustFromLevel() {
    const double f = kLevels[size_t(CulcItemLvFromHave(amount_) - 1)].factor;
    // A negative base shrinks toward zero at half the rate at which a positive one grows. With
    // factor 1.5, 10 becomes 15, while -10 becomes -10 + Trunc(2.5) = -8.
    const auto level = [f](int32_t d) {
        if (d >= 0)
            return Trunc(f * d);
        return d + Trunc((f - 1) * -double(d) * 0.5);
    };
    stamina_ = level(DefStamina_);
    charm_ = level(DefCharm_);
    kutikomi_ = level(DefKutikomi_);
}

void MoveItem::EquipTargetSlot(int32_t slotId) const {
    auto& slots = save::HeldWorld::Get().equipItemNow_;
    if (slotId >= 0 && size_t(slotId) < slots.size())
        slots[size_t(slotId)] = id_;
}

int32_t MoveItem::CheckNextLevelAmount() const {
    return kLevels[size_t(CulcItemLvFromHave(amount_) - 1)].next - amount_;
}

int32_t MoveItem::GetNextLevelExpPercent() const {
    const int32_t lv = CulcItemLvFromHave(amount_);
    if (lv == 1)
        return 0;
    const auto& row = kLevels[size_t(lv - 1)];
    return int32_t((int64_t(amount_) - row.from) * 100 / row.divisor);
}

core::String MoveItem::GetName(int32_t id) {
    const auto* r = Row(id);
    return r ? r->name.Get() : String(u"");
}

core::String MoveItem::GetCaption(int32_t id) {
    const auto* r = Row(id);
    return r ? tables::Text(r->caption) : String(u"");
}

int32_t MoveItem::GetWeight(int32_t id) {
    const auto* r = Row(id);
    return r ? r->weight : 1;
}

int32_t MoveItem::GetRare(int32_t id) {
    const auto* r = Row(id);
    return r ? r->rare : 1;
}

// Row k holds the count that level k + 1 starts at, and the last row reached wins. Zero and
// negative counts stay at level 1, so callers can index kLevels with the result minus 1.
int32_t MoveItem::CulcItemLvFromHave(int32_t amount) {
    int32_t lv = 1;
    for (int32_t k = 1; k < LEVEL_MAX; ++k)
        if (amount >= kLevels[size_t(k)].from)
            lv = k + 1;
    return lv;
}

int32_t MoveItem::GetMedalRewardRare(int32_t medalAmount) {
    // Without this return -3 would give -3 / 3 + 1 = 0. From -2 to 2 the quotient is 0 and the
    // rank 1; 3 gives 2, and 12 or more gives 5.
    if (medalAmount <= -3)
        return 1;
    return std::min(medalAmount / 3 + 1, 5);
}

int32_t MoveItem::GetEventRewardRare(int32_t) {
    return 1;
}

}  // namespace game::trip
