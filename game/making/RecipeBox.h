#pragma once
// The recipe box: 96 slots, the held recipes contiguous from slot 0, newest
// first, slot k's recipe carrying id k; every other holder of a recipe id
// (shelf goods, the three trip slots, the lab sweet, the contest entry) is
// renumbered with it. Also the monthly recipe discovery and the trend.

#include <array>
#include <cstdint>

#include "framework/core/String.h"
#include "game/sweets/Sweets.h"

namespace game::making {

// The "none" of each holder.
inline constexpr int32_t kShelfNoRecipe = 100;  // shelves, the contest entry
inline constexpr int32_t kSlotNoRecipe = -1;    // trip slots, the lab sweet

int32_t GetHaveRecipeAmount();
int32_t GetNowStockRecipeLimit();
// The select-th held recipe; the spare sweet when there is none.
sweets::Sweets& GetSelectRecipe(int32_t select);
void AddNewRecipe(const sweets::Sweets& addSweets, bool culcTrendBoost, bool friendSweets,
                  const core::String& friendName, const core::String& friendShopName);
void AddNewRecipe(const sweets::Sweets& addSweets, bool culcTrendBoost);
void EraseSelectRecipe(int32_t select);

// One monthly discovery step into found (1 for each base whose recipe
// arrives now); the world's disc_ret form returns it.
void UpdateDiscoverNewRecipe(std::array<int32_t, 162>& found);
std::array<int32_t, 162>& UpdateDiscoverNewRecipe();
// The recipe item, the trader's talk and the sets in the shop.
void AddNewRecipeItem(int32_t materialId);
// For a recipe item 12..35: its base's recipe has arrived.
bool CheckMaterialDiscover(int32_t id);
void SetTrendSucret(int32_t month);
void SetTrendSucret(int32_t month, sweets::Sweets& targetSweets);

// The recipe item of a base that can be discovered; 0 for none.
int32_t RecipeItemOfBase(int32_t baseId);

}  // namespace game::making
