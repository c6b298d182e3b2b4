#pragma once
// The shop screen's side of the kitchen line: the dough pile and its refill,
// the baked sweets on the conveyor and in the baskets (basket numbers 0..n-1
// in arrival order), the clerks' queries and removals, the per-shelf
// restocking lock, and the drawing of these scene objects.

#include <cstdint>

#include "game/data/ShopObjects.h"

namespace tovel::vanta::ui {
class Graphics;
}

namespace game::making {

inline constexpr int32_t kNoBasket = 127;

void ResetDough();
void ChargeDoughStock();
void UpdateSucretStock();
void RemoveDough();
void RemoveFirstDough();
using data::AddSucretConveyor;
void UpdateSucretConveyor();
int32_t GetAvailableSucret();
int32_t GetAvailableSucretKindAmount(int32_t sucretKind);
int32_t GetExistSucretKindAmount(int32_t sucretKind);
// List index of the basket sweet with that number; 127 for none.
int32_t GetKagoNoElement(int32_t kagoNo);
void RemoveConveyorSucretKind(int32_t sucretKind);
void RemoveConveyorSucretKind(int32_t sucretKind, int32_t amount);
int32_t SeekRareSucretKind(int32_t sucretKind, int32_t takeAmount);
void CheckAndResetChargeTime();

using Graphics = tovel::vanta::ui::Graphics;
void DrawOven(Graphics* g);
void DrawDoughAll(Graphics* g);
void DrawSucretOnConveyor(Graphics* g);
void DrawSucretStockAndTorei(Graphics* g);
// Boxes by the save int SAVEI_EXHIBITION_READY_SUCRET, which nothing
// writes: kept as the game has it, so it draws none.
void DrawStock(Graphics* g);

}  // namespace game::making
