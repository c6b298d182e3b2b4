#pragma once
// The shop's side of a customer's visit: bringing persons to the street and
// into the shop, the group popularities and the customer limit, bands, the
// counts the clock and the drawing ask for, first-visit greetings, route
// repair when a shelf's goods vanish, and the preparation phase. The
// person's own side of the visit is Human's (Customer*.cpp).

#include <array>
#include <cstdint>

#include "framework/core/String.h"
#include "game/persons/Human.h"

namespace game::floor {

double ProductMag();
// The screen's own generator (JRandom::NextInt(n)): the shop screen's when
// the game state has one, else the floor's street source.
int32_t ScreenRandom(int32_t n);

void ComeShop(int32_t id, bool enterShop);
// Nothing calls these two. The band and the call-in pass every argument.
void ComeShop(int32_t id, bool enterShop, bool forceEnter);
void ComeShop(int32_t id, bool enterShop, bool forceEnter, bool ignoreInvalidTime, int32_t nowBand);
void ComeShop(int32_t id, bool enterShop, bool forceEnter, bool ignoreInvalidTime, int32_t nowBand,
              bool noMedal);

int32_t GetComeAvailableId();
int32_t GetComePasserId();
// A customer (21..84) allowed to come and not present; -1 after 65 ids.
int32_t GetAbsolutelyComeAvailableId();
void SetComeAvailableAmount();
int32_t GetMoreComeFromPop();
int32_t GetShopPopSum();
void CulcPopFromAllShelf();
void SetShopCustomerLimit();
bool CheckComeCustomerNeedPop(const persons::Human& human);
void AddShopPopAll(int32_t add);
void ReduceAllShelfBonusPoint();
// Nothing calls it.
void ResetAllShelfBonusPoint();

void AppearBandCustomer();
void MakeCustomerBand(int32_t amount);

int32_t GetExistCustomer();
int32_t GetCustomerAmount();
int32_t GetCustomerWithoutEatinAmount();
int32_t GetCustomerRegiAmount();
int32_t GetAvailableCustomerAmount();
const std::array<int32_t, 64>& GetAvailableCustomerList();
int32_t GetHaveTableAmount();

// The first-visit greeting of a customer 21..74 ("" for any other id).
core::String FirstComeComment(int32_t id);
void CheckFirstComeInShopAndTalk();
inline void ShowCustomerLikeTut() {}

void EraseAllCustomerRootToShelf(int32_t shelfId);
// No shelf sells the kind any more: its sweets leave the conveyor.
void EraseAllTargetStock(int32_t id);

void InitPreparePhase();
// Nothing calls it. Only a developer switch that no menu row sets asks for it.
void FullChargeShelf(int32_t id);
void UpdatePopular();
void CustomerTrendMonth();

}  // namespace game::floor
