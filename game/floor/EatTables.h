#pragma once
// The eat-in tables of the shop scene: what each eating customer has on its
// tray, and the smile gauge over its head. These are the shop screen's
// drawing operations; they live with the persons they read.

#include <array>
#include <cstdint>

namespace game::state {
class Paint;
}

namespace game::persons {
class Human;
}  // namespace game::persons

namespace game::floor {

// The piece (or drink) in the eater's hand, indexed by frame mod 20.
inline constexpr std::array<int32_t, 30> eatSucretPosX{10, 10, 10, 10, 10, 11, 11, 11, 11, 11,
                                                       11, 11, 11, 11, 11, 11, 11, 11, 11, 11,
                                                       11, 11, 11, 11, 11, 11, 11, 11, 11, 11};
inline constexpr std::array<int32_t, 40> eatSucretPosY{0, 0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                                                       2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                                                       1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Every table whose holder is eating there, tray and all.
void DrawSucretOnTableAll(const state::Paint& g);
// One table: its tray, amount pieces of sucretKind (the last one eaten from
// the hand) and the drink.
void DrawSucretOnTable(const state::Paint& g, int32_t tableId, int32_t sucretKind, int32_t amount,
                       bool drinkFlag, bool drinkFinishFlag, int32_t drinkKind, int32_t frame);
// The same tables' gauges.
void DrawSucretOnTableAllGauge(const state::Paint& g);
// One eater's gauge; sets its reaction as the result comes in.
void DrawSmileGauge(const state::Paint& g, persons::Human& h);

}  // namespace game::floor
