/*
 * Supplies the table that describes the WorldSweets fields to the world state by group, name and
 * whether they are saved, so that code can go through them without knowing the struct.
 */
#include "game/sweets/WorldSweets.h"

namespace game::sweets {

using state::Saved;
using state::WorldField;

// The span points at static data, so callers may keep it.
std::span<const WorldField> WorldSweets::Fields() {
    // Names are plain strings that the compiler does not check against the struct, so a renamed or
    // added field needs its entry changed by hand. The trip and friends' arrays are listed one
    // element at a time, numbered from 1, while their indexes start at 0.
    static constexpr WorldField fields[] = {
        {"Recipes", "allRecipe_", Saved::Yes},      {"Recipes", "materialList_", Saved::No},
        {"Recipes", "availDish_", Saved::No},       {"Recipes", "availMain_", Saved::No},
        {"Recipes", "availDeco_", Saved::No},       {"Recipes", "availSauce_", Saved::No},
        {"Recipes", "availDishTurn_", Saved::No},   {"Recipes", "availMainTurn_", Saved::No},
        {"Recipes", "availDecoTurn_", Saved::No},   {"Recipes", "availSauceTurn_", Saved::No},
        {"Recipes", "trendSweets_", Saved::Yes},    {"Recipes", "tempSetSweet_", Saved::No},
        {"Recipes", "contestSweets_", Saved::No},   {"Recipes", "tempSweets2", Saved::No},
        {"Recipes", "rewSweets", Saved::No},        {"Recipes", "temp_material_make", Saved::No},
        {"Contests", "concour_sweets", Saved::Yes}, {"Travel", "moveSaleSweets_1", Saved::Yes},
        {"Travel", "moveSaleSweets_2", Saved::Yes}, {"Travel", "moveSaleSweets_3", Saved::Yes},
        {"Friends", "friendSweets_1", Saved::No},   {"Friends", "friendSweets_2", Saved::No},
        {"Friends", "friendSweets_3", Saved::No},   {"Friends", "friendSweets_4", Saved::No},
        {"Friends", "friendSweets_5", Saved::No},   {"Friends", "friendSweets_6", Saved::No},
        {"Friends", "friendSweets_7", Saved::No},   {"Friends", "friendSweets_8", Saved::No},
        {"Friends", "friendSweets_9", Saved::No},   {"Friends", "friendSweets_10", Saved::No},
        {"Friends", "myselfSweets", Saved::Yes},
    };
    return fields;
}

}  // namespace game::sweets
