#pragma once
// The pool of short burst effects every window may throw: puffs that rise
// and sparks that fly out in one of twelve directions. Thirty slots in the
// window class's shared statics (shared::Manage::effExplode_ ...), so an
// effect outlives the window that started it until it ends.

#include <cstdint>

namespace tovel::vanta::ui {
class Graphics;
}

namespace game::windows::manage {

inline constexpr int32_t kBurstSlots = 30;
inline constexpr int32_t kBurstFree = -1, kBurstPuff = 0, kBurstSpark = 1;
inline constexpr int32_t kPuffLife = 12, kSparkLife = 15;
// A spark's step per frame: ONE along an axis, HALF and ROOT_3 / 2 across.
inline constexpr double ONE = 1.4285714285714286;
inline constexpr double HALF = 0.7142857142857143;
inline constexpr double ROOT_3 = 2.4743582857142856;

void InitEffExplode(int32_t id);
void InitEffExplodeAll();
// In the first free slot; a puff at (96, 86), a spark at (116, 113) in a
// direction drawn from the shared generator. Nothing when all are live.
void SetEffExplode(int32_t kind);
void SetEffExplode(int32_t kind, int32_t x, int32_t y);
void UpdateEffExplode(int32_t id);
void UpdateEffExplodeAll();
void DrawEffExplodeAll(tovel::vanta::ui::Graphics* g);

}  // namespace game::windows::manage
