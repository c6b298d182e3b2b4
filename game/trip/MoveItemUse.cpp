// Using trip items on materials and clerks, and combining them.
#include <algorithm>

#include "framework/net/TovelText.h"
#include "game/sweets/SweetMaterial.h"
#include "game/trip/MoveItem.h"
#include "game/trip/TripLookups.h"
#include "game/trip/TripState.h"
#include "game/trip/TripTableData.h"

namespace game::trip {

namespace {

constexpr int32_t kRecipes = int32_t(tables::kRecipes.size());  // products 0..58
constexpr int32_t kFirstProduct = 61;                           // medals, then events

const tables::UseRow* Use(int32_t id) {
    return id >= 0 && id < MoveItem::ID_ITEM_ALL ? &tables::kUse[size_t(id)] : nullptr;
}

const tables::ProductRow* Product(int32_t id) {
    // Id 61 is row 0. Ids 59 and 60 lie between the recipes and this table and have a row in
    // neither.
    const int32_t k = id - kFirstProduct;
    return k >= 0 && k < int32_t(tables::kProducts.size()) ? &tables::kProducts[size_t(k)]
                                                           : nullptr;
}

// The calories cap's factor of a material's level.
int32_t CaloryFactor(int32_t lv) {
    // Levels 0 to 19 give 1 and level 45 gives 3. The two formulas meet at the switch: 99 gives 1
    // + 4 and 100 gives 4 + 1, so the cap does not jump there.
    return lv < 100 ? 1 + lv / 20 : 4 + lv / 100;
}

core::String Lt(const core::String& text, const core::String& args) {
    return tovel::vanta::net::TovelText::LT(text, args);
}

}  // namespace

std::array<int32_t, 10> MoveItem::GetUseItemEffect_Material(int32_t id, int32_t lv) {
    auto& kept = TripLookups::Get().t_lim;
    if (const auto* u = Use(id)) {
        const auto& m = u->material;
        kept = TItemSet(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9]);
    }
    // The scaled cap is written back into the kept array. A valid id has just reloaded its row, so
    // the factor applies once: a cap of 100 at level 45 becomes 300. The product is formed in 64
    // bits before it is narrowed.
    kept[9] = int32_t(int64_t(kept[9]) * CaloryFactor(lv));
    return kept;
}

std::array<int32_t, 10> MoveItem::TItemSet(int32_t sweet, int32_t sweetLim, int32_t tex,
                                           int32_t texLim, int32_t temper, int32_t temperLim,
                                           int32_t price, int32_t priceLim, int32_t calory,
                                           int32_t caloryLim) {
    return {sweet, sweetLim, tex, texLim, temper, temperLim, price, priceLim, calory, caloryLim};
}

int32_t MoveItem::GetUseItemExp_Material(int32_t id) {
    const auto* u = Use(id);
    return u ? u->exp : 0;
}

std::array<int32_t, 6> MoveItem::GetUseItemEffect_Clerk(int32_t id) {
    auto& kept = TripLookups::Get().t_lim_c;
    if (const auto* u = Use(id)) {
        const auto& c = u->clerk;
        kept = TItemClerkSet(c[0], c[1], c[2], c[3], c[4], c[5]);
    }
    return kept;
}

std::array<int32_t, 6> MoveItem::TItemClerkSet(int32_t make, int32_t makeLim, int32_t speed,
                                               int32_t speedLim, int32_t charge,
                                               int32_t chargeLim) {
    return {make, makeLim, speed, speedLim, charge, chargeLim};
}

// This is also the range check for the recipe table: medal and event products, from 61 on, count
// as not makeable here. The callers in this file ask it before GetComposition, so they do not meet
// the kept answer of an earlier recipe.
bool MoveItem::CheckCantMakeItem(int32_t id) {
    return id < 0 || id >= kRecipes || !tables::kRecipes[size_t(id)].offered;
}

std::array<int32_t, 6> MoveItem::GetComposition(int32_t id) {
    auto& kept = TripLookups::Get().retC;
    if (id >= 0 && id < kRecipes) {
        const auto& s = tables::kRecipes[size_t(id)].slots;
        kept = SetR(s[0], s[1], s[2], s[3], s[4], s[5]);
    }
    return kept;
}

std::array<int32_t, 6> MoveItem::SetR(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e,
                                      int32_t f) {
    return {a, b, c, d, e, f};
}

std::array<int32_t, MoveItem::COMP_ALL> MoveItem::GetCompositionEstimateList() {
    std::array<int32_t, COMP_ALL> list;
    list.fill(-1);
    int32_t n = 0;
    for (int32_t id = 0; id < COMP_ALL; ++id) {
        if (CheckCantMakeItem(id))
            continue;
        const std::array<int32_t, 6> r = GetComposition(id);
        for (size_t k = 0; k < r.size(); k += 2) {
            // One owned unit of one ingredient is enough to list the product; whether the amounts
            // suffice is left to CheckCompositable. The break keeps a product from being listed
            // once per owned ingredient.
            if (r[k] >= 0 && Equip::GetEquipHaveAmount(r[k]) > 0) {
                list[size_t(n++)] = id;
                break;
            }
        }
    }
    // The count belongs to the last list built, so GetCompositionEstimateListAmount has to be read
    // after this call and before another list is made.
    TripLookups::Get().estimateAmount = n;
    return list;
}

int32_t MoveItem::GetCompositionEstimateListAmount() {
    return TripLookups::Get().estimateAmount;
}

int32_t MoveItem::CheckCompItemKind(int32_t id) {
    if (id >= 61 && id <= 69)
        return COMP_KIND_MEDAL;
    if (id >= 70 && id < COMP_ALL)
        return COMP_KIND_EVENT;
    return COMP_KIND_ITEM;
}

// Products 0 to 58 share their ids with the items and take the item's name. Later ones take their
// text from the product table, where a translated row has its argument put through Lt and the
// others show the pattern as it stands.
core::String MoveItem::GetCompName(int32_t id) {
    if (id >= 0 && id < kRecipes)
        return GetName(id);
    const auto* p = Product(id);
    if (!p)
        return String(u"");
    const String pattern = tables::Text(p->pattern);
    return p->translated ? Lt(pattern, tables::Text(p->argument)) : pattern;
}

int32_t MoveItem::GetRareComp(int32_t id) {
    const auto* p = Product(id);
    return p ? p->rare : 0;
}

// The sign of the cap picks the direction: 1 or more is a ceiling for the boost, 0 or less a
// floor. With amount 5, n 3, boost 10 and cap 20 the boost would reach 25, so the change is cut to
// 10; with -5, 3, -10 and -20 it is -10. A boost already at or past its cap gives 0 and is not
// pulled back. The 64-bit product keeps a large n from overflowing before the cut.
int32_t MoveItem::GetUseItemChange(int32_t amount, int32_t cap, int32_t boost, int32_t n) {
    const int64_t change = int64_t(amount) * n;
    const int64_t to = boost + change;
    if (cap >= 1) {
        if (boost >= cap)
            return 0;
        return int32_t(to > cap ? int64_t(cap) - boost : change);
    }
    if (boost <= cap)
        return 0;
    return int32_t(to < cap ? int64_t(cap) - boost : change);
}

void MoveItem::ApplyUseItem(int32_t amount, int32_t cap, int32_t n, int32_t& value,
                            int32_t& boost) {
    // Value and boost move by the same cut amount, so the cap limits what items have added in
    // total, not the value itself.
    const int32_t change = GetUseItemChange(amount, cap, boost, n);
    value += change;
    boost += change;
}

void MoveItem::UseItemOnMaterial(sweets::Material& m, int32_t id, int32_t n) {
    // The effect is read once for the material's level; each even index holds an amount and the
    // next one its cap.
    const std::array<int32_t, 10> e = GetUseItemEffect_Material(id, m.lv_);
    ApplyUseItem(e[0], e[1], n, m.sweet_, m.item_boost_sweet);
    ApplyUseItem(e[2], e[3], n, m.tex_, m.item_boost_tex);
    ApplyUseItem(e[4], e[5], n, m.temperature_, m.item_boost_temperature);
    ApplyUseItem(e[6], e[7], n, m.price_, m.item_boost_price);
    ApplyUseItem(e[8], e[9], n, m.calory_, m.item_boost_calory);
}

bool MoveItem::CheckCompositable(int32_t id) {
    if (CheckCantMakeItem(id))
        return false;
    const std::array<int32_t, 6> r = GetComposition(id);
    // Empty slots and amounts below 1 set no condition. A slot that needs 3 fails with 2 owned and
    // passes with 3.
    for (size_t k = 0; k < r.size(); k += 2)
        if (r[k] >= 0 && r[k + 1] >= 1 && Equip::GetEquipHaveAmount(r[k]) < r[k + 1])
            return false;
    return true;
}

MoveItem::SynthesisResult MoveItem::Synthesize(int32_t id) {
    if (!CheckCompositable(id))
        return {Synthesis::NotMakeable, String(u"")};
    const String name = GetCompName(id);
    // The limit is tested before anything is added or taken, so a refusal leaves the counts alone.
    // The product id serves as the item id here, which holds because only recipe products get past
    // CheckCompositable.
    if (Equip::GetEquipHaveAmount(id) >= HAVE_MAX)
        return {Synthesis::AtLimit,
                Lt(String(u"<co=0066cc><0></co>は所持数限界に達しています!!"), name)};
    Trip::AddNewMoveItem(id, 1);
    const std::array<int32_t, 6> r = GetComposition(id);
    // The slot test matches the one in CheckCompositable, so what is taken is what was checked.
    for (size_t k = 0; k < r.size(); k += 2)
        if (r[k] >= 0 && r[k + 1] >= 1)
            Trip::SubNewMoveItem(r[k], r[k + 1]);
    return {Synthesis::Made, Lt(String(u"<0><br>を合成しました！"), name)};
}

}  // namespace game::trip
