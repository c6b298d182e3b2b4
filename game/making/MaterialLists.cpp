/*
 * Turns the world's availability flags into lists of master pieces. CheckAvailableSucret first
 * refreshes the flags of the bases from the owned set items and then fills the four making lists,
 * while CheckAvailableSucret_Dish and the materialList_ builders read the flags as they stand. The
 * builders walk the ids upward and the sorts are stable, so pieces with equal keys stay in id
 * order. The lists are snapshots: AddAvailMaterial changes flags, and a list shows the change only
 * after it is built again.
 */
#include "game/making/MaterialLists.h"

#include <algorithm>

#include "game/data/ShopObjects.h"
#include "game/making/OwnedItems.h"
#include "game/state/WorldState.h"
#include "game/sweets/MaterialRules.h"

namespace game::making {

using state::WorldState;
using sweets::Material;
using sweets::MaterialList;
using sweets::WorldSweets;

namespace {

constexpr int32_t kAll = Material::MATERIAL_ALL;

// Empties the four making lists alone; materialList_ and the turn lists keep their rows. It must
// run before a refill, or a second call would append the same pieces again.
void ClearMaking(WorldSweets& s) {
    s.availDeco_.clear();
    s.availSauce_.clear();
    s.availMain_.clear();
    s.availDish_.clear();
}

// Points into s, so pushing through the result changes the world's own list. A genre without a
// making list gives null, and both callers test for it and leave the piece out.
PieceList* ListOf(WorldSweets& s, int32_t genre) {
    switch (genre) {
        case Material::GENRE_DECO:
            return &s.availDeco_;
        case Material::GENRE_SAUCE:
            return &s.availSauce_;
        case Material::GENRE_MAIN:
            return &s.availMain_;
        case Material::GENRE_DISH:
            return &s.availDish_;
        default:
            return nullptr;
    }
}

// The bubble sorts of the lists swap only when strictly out of order, which
// a stable sort by the same key reproduces.
template <class Key>
void StableBy(PieceList& list, Key key, bool descending) {
    // Descending swaps the operands rather than reversing the result, so ties keep their order
    // both ways: keys 3, 5a, 5b become 5a, 5b, 3. The rows are dereferenced without a test, so the
    // list must hold no null piece.
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        return descending ? key(*b) < key(*a) : key(*a) < key(*b);
    });
}

// Fills materialList_ in id order, then regroups it. With withDish false the plates are dropped
// here, before the grouping.
void FillList(bool withDish) {
    WorldState& w = WorldState::Get();
    auto& list = WorldSweets::Get().materialList_;
    list.clear();
    for (int32_t k = 0; k < kAll; ++k) {
        if (!w.availList_[size_t(k)])
            continue;
        auto m = MaterialList::At(k);
        if (m && (withDish || m->genre_ != Material::GENRE_DISH))
            list.push_back(m);
    }
    // The sort reads materialList_ itself, so the list has to be filled by now. It returns a
    // separate list, which makes assigning it back to its own source harmless.
    list = SortAvailableSucretList();
}

}  // namespace

int32_t SetItemOfBase(int32_t baseId) {
    // Base 2 leaves before the table is searched, so a row for it in kSetItems would have no
    // effect.
    if (baseId == 2)
        return 0;
    for (const auto& s : sweets::kSetItems)
        if (s.material == baseId)
            return s.item;
    return 0;
}

void CheckAvailableSucret() {
    WorldState& w = WorldState::Get();
    WorldSweets& s = WorldSweets::Get();
    ClearMaking(s);
    for (int32_t k = 0; k < kAll; ++k) {
        auto m = MaterialList::At(k);
        if (!m)
            continue;
        // Assigned both ways: a base whose set item is no longer owned becomes unavailable again,
        // and a flag set by AddAvailMaterial for such a base is overwritten here. Base 2 is left
        // out and keeps its flag.
        if (m->genre_ == Material::GENRE_MAIN && m->id_ != 2)
            w.availList_[size_t(k)] = GetKindItem(SetItemOfBase(m->id_)) > 0;
        // Comes after the base rule so that id 0 ends up available whatever that rule decided.
        if (m->id_ == 0)
            w.availList_[size_t(k)] = true;
    }
    // A second pass over the settled flags. Going up by id gives the order that SortAvailDish
    // later keeps among plates with equal points.
    for (int32_t k = 0; k < kAll; ++k)
        if (w.availList_[size_t(k)])
            if (auto m = MaterialList::At(k))
                if (PieceList* list = ListOf(s, m->genre_))
                    list->push_back(m);
}

void SortAvailDish() {
    StableBy(
        WorldSweets::Get().availDish_,
        [](const Material& m) { return Material::GetDishMakePoint(m.id_); }, false);
}

// The fill must come first: it clears availDish_ and refills it in id order, which would undo an
// earlier sort.
void SortSucretAll() {
    CheckAvailableSucret();
    SortAvailDish();
}

// Fills the making lists from the flags without refreshing the bases, so a change in owned set
// items shows only once CheckAvailableSucret has run. The plates come out in id order, not by
// points.
void CheckAvailableSucret_Dish(int32_t dishSize) {
    WorldState& w = WorldState::Get();
    WorldSweets& s = WorldSweets::Get();
    ClearMaking(s);
    for (int32_t k = 0; k < kAll; ++k) {
        if (!w.availList_[size_t(k)])
            continue;
        auto m = MaterialList::At(k);
        if (!m)
            continue;
        PieceList* list = ListOf(s, m->genre_);
        if (!list)
            continue;
        const bool large = m->size_ == Material::SIZE_LARGE;
        // Large syrups and large plates are offered only when dishSize is SIZE_LARGE. Large
        // toppings and bases stay in the list for any plate.
        if (dishSize != Material::SIZE_LARGE && large &&
            (m->genre_ == Material::GENRE_SAUCE || m->genre_ == Material::GENRE_DISH))
            continue;
        list->push_back(m);
    }
}

void CheckAvailableSucretList() {
    FillList(true);
}

void CheckAvailableSucretListWithoutDish() {
    FillList(false);
}

// Makes one pass over materialList_ per genre and leaves the source unchanged. Topping A, plate B,
// base C, topping D come out as B, C, A, D. Null rows and pieces of another genre are dropped.
PieceList SortAvailableSucretList() {
    const auto& list = WorldSweets::Get().materialList_;
    PieceList sorted;
    sorted.reserve(list.size());
    for (int32_t genre :
         {Material::GENRE_DISH, Material::GENRE_MAIN, Material::GENRE_DECO, Material::GENRE_SAUCE})
        for (const auto& m : list)
            if (m && m->genre_ == genre)
                sorted.push_back(m);
    return sorted;
}

void SortMaterial(int32_t sortId) {
    WorldSweets& s = WorldSweets::Get();
    for (PieceList* list :
         {&s.availDishTurn_, &s.availDecoTurn_, &s.availMainTurn_, &s.availSauceTurn_}) {
        switch (sortId) {
            case 0:
                StableBy(
                    *list, [](const Material& m) { return m.calory_; }, false);
                break;
            case 1:
                StableBy(
                    *list, [](const Material& m) { return m.price_; }, false);
                break;
            // Cases 2 and 3 share a key in opposite directions. Since ties keep their order in
            // both, one result is not the exact mirror of the other.
            case 2:
                StableBy(
                    *list, [](const Material& m) { return m.wayou_; }, true);
                break;
            case 3:
                StableBy(
                    *list, [](const Material& m) { return m.wayou_; }, false);
                break;
            case 4:
                StableBy(
                    *list, [](const Material& m) { return m.temperature_; }, true);
                break;
            default:
                return;
        }
    }
}

void AddAvailMaterial(int32_t id) {
    WorldState& w = WorldState::Get();
    // An id outside availList_, negative ones included, throws here before anything has been
    // written.
    w.availList_.at(size_t(id)) = true;
    w.newList_.at(size_t(id)) = true;
    w.SetTempNewMaterial(id);
}

bool CheckMaterialHave(int32_t checkId) {
    return WorldState::Get().availList_.at(size_t(checkId));
}

void AllMaterialNewToFalse() {}

int32_t GetHaveMaterialAmount() {
    const auto& a = WorldState::Get().availList_;
    return int32_t(std::count(a.begin(), a.end(), true));
}

// Subtracts plates by the fixed ids below and never looks at a genre, so a new plate has to be
// added to kDishes as well. With 3, 12 and one other material available the result is 3 - 2 = 1.
int32_t GetHaveMaterialWithoutDishAmount() {
    static constexpr std::array<int32_t, 10> kDishes{3, 12, 15, 19, 55, 74, 77, 89, 90, 91};
    const auto& a = WorldState::Get().availList_;
    int32_t n = GetHaveMaterialAmount();
    for (int32_t d : kDishes)
        if (a[size_t(d)])
            --n;
    return n;
}

int32_t GetAllFoodCost() {
    int32_t sum = 0;
    for (const auto& shelf : data::ShopObjects::Get().shelf_)
        if (shelf.available_)
            sum += shelf.goods_.foodCost_;
    return sum;
}

}  // namespace game::making
