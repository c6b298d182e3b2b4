#pragma once
// The shop's progression over the game year, on the screen's behalf:
// customers' requests and gifts, the dated news and story events, the
// business plans, the unlocks and the 07:00 opening. Free functions named as
// the screen's operations; windows open on the shop screen (AppData's
// frmGame_) in the order they are made, and nothing opens without one.

#include <array>
#include <cstdint>

#include "framework/core/String.h"

namespace game::screen {
class GameForm;
}  // namespace game::screen

namespace game::floor {

// Reward kinds: a pair {kind, value}.
inline constexpr int32_t REWARD_RANDOM = -1, REWARD_MATERIAL = 1, REWARD_MEDAL = 2,
                         REWARD_MONEY = 3, REWARD_INVEST = 4, REWARD_SHELF = 5, REWARD_CONCOUR = 6,
                         REWARD_CLERK = 7, REWARD_SHOP = 8, REWARD_SUGAR_POINT = 9;
using Reward = std::array<int32_t, 2>;

// ---- requests and gifts
void CheckHumanRequest();
// Each call raises the six group popularities by 1, whatever it returns.
Reward GetRewardFromChara(int32_t id, int32_t times);
Reward GetFriendRewardFromChara(int32_t id, int32_t times);

// ---- news and story events (year from 1, month 1..12, hour 0..23)
void CheckPublishNews(int32_t year, int32_t month, int32_t hour);
void CheckActEvent(int32_t year, int32_t month, int32_t hour);

// ---- business plans
void OnNewInvestFlag(int32_t id);
bool CheckInvestAvail(int32_t id);
void InvestConditionCheck();
void CheckAllShelfAppearance();
void CheckNewInvest();
void DoInvestDevelop();
void DevelopEndAct(int32_t id);
// Nothing calls it.
void SetInvestUsed_(int32_t id);
int32_t GetAvailableInvestAmount();
// The offered plans' ids ascending, then -1 (the world's investAvailableIdOrder_).
const std::array<int32_t, 52>& SetAvailableInvestIdOrder();
// Nothing calls these two.
std::array<int32_t, 52> GetAvailInvestAmountList();
core::String GetInvestName(int32_t id);
int32_t GetAvailProductionAmount();
int32_t GetAvailableMaterialAmount();

// ---- unlocks and the opening
void CheckAddNewConcour();
// Contests 0..23 open (states 1..4; the placeholder at 100 is not one).
int32_t GetAvailableConcoursAmount();
void CheckEvolveGetTicket_1();
void CheckEvolveGetTicket_2();
void CheckUseItemAvail();
void CheckGatyaAvailable();
void UpdateShutter();
void OpenInit(screen::GameForm& form);
void ShopAddParamLimit();
void CheckEnableReform();
// Any of the eight reserved interior parts is set.
bool CheckReformReservedNow();
// Nothing calls these six: timed shop events and checks.
void DoEventReflesh();
inline void DoEventTimeSale() {}
inline void DoEventFlavor() {}
inline void DoEventEnergyDrink() {}
inline void CheckAddShopMochiMochi() {}
inline void CheckAddConcour234() {}
inline void CheckCookAndEnableShelf() {}

}  // namespace game::floor
