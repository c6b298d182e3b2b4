#pragma once
// The player's owned items (their record is game/sweets/HeldItems.h) and the
// merchant's stock.

#include <array>
#include <cstdint>

#include "framework/core/String.h"
#include "game/sweets/HeldItems.h"

namespace game::making {

// The owned items' record (game/sweets/HeldItems.h).
using sweets::AddHaveItem;
using sweets::CheckHaveItem;
using sweets::EraseMoveItem;
using sweets::GetKindItem;
using sweets::SubHaveItem;

// The purchase rule by ware class: true when the purchase may go on (ticket
// wares spend nothing here; equipment, money wares are paid and given).
bool PurchaseItem(int32_t id);
core::String GetName(int32_t id);
int32_t GetPrice(int32_t id);
core::String GetItemExplain(int32_t id);
// A stock rising from 0 is marked new in the shop.
void AddItemStock(int32_t id, int32_t amount = 1);
int32_t GetShopItemAmount(int32_t id);
int32_t CheckSellKind();
// The ids in stock ascending, then -1.
std::array<int32_t, 95> GetAvailShopAmountList();
// The set item of this month's arrival; -1 for none. One random draw.
int32_t GetArrivalSetShop();
void ArriveShopNewSet();
// Opens the item menu once.
void EnableUseItemMenu();

}  // namespace game::making
