#pragma once
// The eleven production areas: their texts, quality and skills, the
// experience needed per level and the level-up, the monthly change, and
// the shop screen's notices after a creation (the new area's visit, the
// restored creation points, the interrupted creation).

#include <array>
#include <cstdint>

#include "framework/core/String.h"

namespace game::making {

inline constexpr int32_t PRODUCTION_ALL = 11;
inline constexpr int32_t kNoMoreLevel = 2147483647;

core::String GetProductionName(int32_t placeId);
core::String GetProductionCaption(int32_t placeId);
core::String GetProductionSkill_A_String(int32_t id);
core::String GetProductionSkill_B_String(int32_t id);
core::String GetProductionSkill_C_String(int32_t id);
core::String GetProductionSkill_A(int32_t id);
core::String GetProductionSkill_B(int32_t id);
core::String GetProductionSkill_C(int32_t id);
int32_t GetProductionContract(int32_t placeId);
int32_t GetProductionQuality(int32_t placeId);
double GetProductionBoostParam(int32_t placeId);
double GetProductionAppearance(int32_t placeId);
double GetProductionTaste(int32_t placeId);
double GetProductionFlavor(int32_t placeId);
// The current area's (SAVEI_PRODUCTION).
int32_t GetNowProduction();
double GetNowProductionAppearance();
double GetNowProductionTaste();
double GetNowProductionFlavor();
double GetProductMag();
// What a sweet being made takes from the current area is game/sweets/ProductionBonus.h.

int32_t GetProductionNeedExp(int32_t placeId);
// True only for an area's first level-up when it opens the next area.
bool CheckProductionLevelUp(int32_t nowId);
void SetProductionAvail(int32_t id);
int32_t GetAvailProductAmount();
std::array<int32_t, PRODUCTION_ALL> GetAvailProductAmountList();
// Applies a reserved change of area.
void ChangeProduction();
// The pending visit of a newly opened area, pushed in order on the shop.
void CheckNewProduction();
void CheckNewProductionMakePoint();
void SetMakingSuspend(bool set);
// A creation that a game end interrupted: the flag cleared, saved, and
// the assistant's notice once. A failing save or push is logged only.
void CheckMakingSuspend();

}  // namespace game::making
