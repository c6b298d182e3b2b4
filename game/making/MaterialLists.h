#pragma once
// Which master materials the player may use, and the lists the making
// screen and the material windows show. The lists hold the world's master
// pieces themselves, so a mark or a level set through a row is the piece's.

#include <cstdint>

#include "game/sweets/SweetMaterial.h"
#include "game/sweets/WorldSweets.h"

namespace game::making {

using PieceList = sweets::WorldSweets::PieceList;

// Base availability from the set items, then the four making lists.
void CheckAvailableSucret();
// The plate list by creation points, equal points in id order.
void SortAvailDish();
void SortSucretAll();
// The four making lists for a plate of that size.
void CheckAvailableSucret_Dish(int32_t dishSize);
// materialList_: every available material, grouped plates, bases,
// toppings, syrups (ids ascending inside a group).
void CheckAvailableSucretList();
void CheckAvailableSucretListWithoutDish();
PieceList SortAvailableSucretList();
// Reorders the four turn lists by key 0..4; other keys change nothing.
// Nothing fills the turn lists, so the making screen's sort shows nothing.
void SortMaterial(int32_t sortId);
void AddAvailMaterial(int32_t id);
// Nothing calls it: the pieces' list answers the same question for the challenges.
bool CheckMaterialHave(int32_t checkId);
// Leaves the new marks as they are.
void AllMaterialNewToFalse();
int32_t GetHaveMaterialAmount();
int32_t GetHaveMaterialWithoutDishAmount();
// Food cost of the goods of every shelf in use.
// Nothing calls it: the cost summary that shows it is never drawn.
int32_t GetAllFoodCost();

// The set item that unlocks a finished base; 0 for none (and for base 2,
// which its bought recipe opens).
int32_t SetItemOfBase(int32_t baseId);

}  // namespace game::making
