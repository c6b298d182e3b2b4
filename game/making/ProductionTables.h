#pragma once
// Constant tables of the production rules: the recipe items the monthly arrival never offers, the
// bases whose recipe brings one set to the shop, and the areas' plates (the areas
// themselves are game/data/ProductionAreaTables.h).

#include <array>
#include <cstdint>
#include <string_view>

namespace game::making::tables {

// Recipe items whose set never arrives on its own.
inline constexpr std::array<int32_t, 10> kNoArrivalRecipes{13, 17, 20, 23, 24, 25, 26, 27, 29, 35};
// Bases whose discovery brings one set to the shop instead of three.
inline constexpr std::array<int32_t, 10> kSingleSetBases{21, 35, 39, 42, 45, 46, 47, 48, 49, 51};

// The plate each newly opened area 1..9 brings, at index area - 1.
inline constexpr std::array<int32_t, 9> kAreaPlate{19, 90, 12, 15, 74, 91, 55, 77, 89};

}  // namespace game::making::tables
