/*
 * Builds the record of one trip customer from the kCustomers row, rolls its random parts and
 * answers which customers a place's levels hold. Init fills the record through the static lookups
 * and rolls the type last. GetNowDropItem later uses the stored id to roll the item left behind,
 * with two counters in Trip that raise the odds after rolls without a rare or uncommon item.
 * GetLikeSweets shares its last answer through TripLookups, so an id outside the table depends on
 * earlier calls.
 */
#include "game/trip/MoveSalesCustomer.h"

#include <algorithm>

#include "game/state/AppData.h"
#include "game/trip/TripLookups.h"
#include "game/trip/TripState.h"
#include "game/trip/TripTableData.h"

namespace game::trip {

namespace {

using state::AppData;
using tables::kCustomers;

constexpr int32_t kMereko = 35;  // the pendant: no customer leaves an item

// Customer ids start at 1, so id 0 counts as outside the table.
const tables::CustomerRow* Row(int32_t id) {
    return id >= 1 && id < MoveSalesCustomer::ID_MOVE_CHARACTER_ALL ? &kCustomers[size_t(id)]
                                                                    : nullptr;
}

}  // namespace

MoveSalesCustomer::MoveSalesCustomer(int32_t id) {
    Init(id);
}

void MoveSalesCustomer::Init(int32_t id) {
    id_ = id;
    name_ = GetName(id);
    money_ = GetMoney(id);
    likeSweets_ = GetLikeSweets(id);
    // GetS leaves sucretKind_ at 0, so the genre has to be set after the profile is assigned. It
    // goes into this record's copy and not into the kept profile.
    likeSweets_.sucretKind_ = GetCharaLikeType(id);
    buyLimit_ = GetBuyLimit(id, 0);
    buyMinAmount_ = GetBuyMinAmount(id, 0);
    InitType();
}

// The type is drawn evenly first, then some types must survive a second draw: those in the first
// group are replaced on a draw below 4, the next three on a draw below 3. The replacement is not
// tested again, so TYPE_DOUBT can still come out of the common list.
void MoveSalesCustomer::InitType() {
    type_ = AppData::Random(TYPE_ALL);
    bool reroll = false;
    switch (type_) {
        case TYPE_RARE:
        case TYPE_TROUBLE:
        case TYPE_CHARISMA:
        case TYPE_LEGEND:
            reroll = AppData::Random(5) < 4;
            break;
        case TYPE_DOUBT:
        case TYPE_WANDER:
            reroll = AppData::Random(5) < 3;
            break;
        case TYPE_SOLEMN:
            reroll = AppData::Random(5) <= 2;
            break;
        default:
            break;
    }
    if (reroll) {
        static constexpr std::array<int32_t, 6> kCommon = {TYPE_DOUBT, TYPE_FUNNY,  TYPE_SMILE,
                                                           TYPE_FRESH, TYPE_SIMPLE, TYPE_HUNGRY};
        const int32_t d = AppData::Random(int32_t(kCommon.size()));
        type_ = d >= 0 && d < int32_t(kCommon.size()) ? kCommon[size_t(d)] : TYPE_NORMAL;
    }
}

std::array<int32_t, 2> MoveSalesCustomer::GetNowDropItem(int32_t adjust) {
    std::array<int32_t, 2> result = {-1, -1};
    // This exit comes before the first draw, so the counters stay as they are while the item is
    // worn.
    if (Trip::CheckEquipItemId(kMereko))
        return result;
    if (AppData::Random(3) == 0) {
        Trip::AddCountNotTresureRare(2);
        Trip::AddCountNotTresureUncommon(2);
        return result;
    }
    const int64_t boost = Equip::GetDropBoost();
    const std::array<int32_t, 3> items = GetHaveItem(id_);
    // The threshold grows by 10 for each count: adjust 50, boost 20 and a count of 30 give 370,
    // and a draw up to and including 370 wins. A win resets this counter and raises the other one.
    const int64_t rare = int64_t(adjust) + boost + 10 * int64_t(Trip::GetCountNotTresureRare());
    if (AppData::Random(5000) <= rare) {
        result = {ITEM_RARE_3, items[2]};
        Trip::InitCountNotTresureRare();
        Trip::AddCountNotTresureUncommon(1);
        return result;
    }
    // The same numbers with a count of 30 give 50 + 20 + 360 = 430 here, against a smaller draw.
    // This roll is reached only when the rare one failed.
    const int64_t uncommon =
        int64_t(adjust) + boost + 12 * int64_t(Trip::GetCountNotTresureUncommon());
    if (AppData::Random(1200) <= uncommon) {
        result = {ITEM_RARE_2, items[1]};
        Trip::InitCountNotTresureUncommon();
        Trip::AddCountNotTresureRare(1);
        return result;
    }
    // A draw above 8 leaves no item, and unlike the early miss it does not move the counters.
    if (AppData::Random(10) <= 8) {
        result = {ITEM_RARE_1, items[0]};
        Trip::AddCountNotTresureRare(1);
        Trip::AddCountNotTresureUncommon(1);
    }
    return result;
}

core::String MoveSalesCustomer::GetName(int32_t id) {
    const auto* r = Row(id);
    return r ? tables::Text(r->name) : String(u"");
}

core::String MoveSalesCustomer::GetCaption(int32_t id) {
    const auto* r = Row(id);
    return r ? tables::Text(r->caption) : String(u"");
}

int32_t MoveSalesCustomer::GetMoney(int32_t id) {
    const auto* r = Row(id);
    return r ? r->money : 0;
}

int32_t MoveSalesCustomer::GetCharaLikeType(int32_t id) {
    const auto* r = Row(id);
    return r ? r->genre : 0;
}

MoveLikeSweets MoveSalesCustomer::GetLikeSweets(int32_t id) {
    MoveLikeSweets& kept = TripLookups::Get().likeSweets;
    if (const auto* r = Row(id))
        kept = GetS(r->appearance, r->taste, r->flavor, r->sweet, r->tex, 99, 99, 99);
    return kept;
}

MoveLikeSweets MoveSalesCustomer::GetS(int32_t app, int32_t tas, int32_t fla, int32_t swe,
                                       int32_t tex, int32_t cho, int32_t fru, int32_t tem) {
    MoveLikeSweets s;
    s.finalAppearance_ = app;
    s.finalTaste_ = tas;
    s.finalFlavor_ = fla;
    s.sweet_ = swe;
    s.tex_ = tex;
    s.chocolate_ = cho;
    s.fruit_ = fru;
    s.temperature_ = tem;
    return s;
}

int32_t MoveSalesCustomer::GetBuyLimit(int32_t id, int32_t) {
    const auto* r = Row(id);
    const int32_t base = r ? r->buyBase : 0;
    // The added 1 keeps the argument at 1 or more when the base is 0 or 1; a base of 10 asks for
    // Random(6).
    return base + AppData::Random(base / 2 + 1);
}

int32_t MoveSalesCustomer::GetBuyMinAmount(int32_t, int32_t) {
    return 1 + AppData::Random(2);
}

int32_t MoveSalesCustomer::GetUpKutikomi(int32_t id) {
    const auto* r = Row(id);
    // A zero in the row is raised to 1, the same answer as for an id outside the table; GetUpCharm
    // gives 0 in both cases.
    return r && r->kutikomi != 0 ? r->kutikomi : 1;
}

int32_t MoveSalesCustomer::GetUpCharm(int32_t id) {
    const auto* r = Row(id);
    return r ? r->charm : 0;
}

int32_t MoveSalesCustomer::GetBuyDamage(int32_t id) {
    const auto* r = Row(id);
    const int32_t base = r ? r->damageBase : 0;
    // The draw is added to 90 to make a percentage: base 50 with a draw of 10 gives 5000 / 100 =
    // 50. Products below 100 give 1, so base 1 at 90 percent, or an id outside the table, still
    // costs 1.
    const int32_t v = base * (AppData::Random(21) + 90);
    return v >= 100 ? v / 100 : 1;
}

std::array<int32_t, 3> MoveSalesCustomer::GetHaveItem(int32_t id) {
    const auto* r = Row(id);
    return r ? TempItem(r->items[0], r->items[1], r->items[2]) : std::array<int32_t, 3>{-1, -1, -1};
}

std::array<int32_t, 3> MoveSalesCustomer::TempItem(int32_t a, int32_t b, int32_t c) {
    return {a, b, c};
}

core::String MoveSalesCustomer::GetTypeName(int32_t type) {
    // TYPE_NORMAL, which is 0, gets an empty name like the numbers outside the range.
    if (type < 1 || type >= TYPE_ALL)
        return String(u"");
    return tables::Text(tables::kTypeNames[size_t(type)]);
}

std::span<const int32_t> MoveSalesCustomer::GetPlaceList(int32_t placeId, int32_t level) {
    if (placeId < 0 || placeId >= PLACES || level < 1 || level > LEVELS)
        return {};
    // Levels count from 1 and the lists from 0. The span points into the trip tables and copies
    // nothing.
    return tables::kPlaceLists[size_t(placeId)][size_t(level - 1)];
}

// The result is indexed by customer id, not by list position. A customer listed at several levels
// is marked once, and a place outside the table leaves all entries 0.
std::array<int32_t, MoveSalesCustomer::ID_MOVE_CHARACTER_ALL>
MoveSalesCustomer::GetPlaceCustomerAll(int32_t placeId) {
    std::array<int32_t, ID_MOVE_CHARACTER_ALL> check{};
    for (int32_t level = 1; level <= LEVELS; ++level)
        for (int32_t c : GetPlaceList(placeId, level))
            check[size_t(c)] = 1;
    return check;
}

std::array<bool, MoveSalesCustomer::LEVELS> MoveSalesCustomer::GetAppearKutikomiLevel(
    int32_t placeId, int32_t charaId) {
    std::array<bool, LEVELS> levels{};
    for (int32_t level = 1; level <= LEVELS; ++level) {
        const auto list = GetPlaceList(placeId, level);
        // Each level's list is searched on its own, with index 0 standing for level 1. A customer
        // listed at levels 1 and 3 gives true, false, true, false, false.
        levels[size_t(level - 1)] = std::find(list.begin(), list.end(), charaId) != list.end();
    }
    return levels;
}

}  // namespace game::trip
