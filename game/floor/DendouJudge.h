#pragma once
// The judge's effects over its figure.

#include <cstdint>

namespace game::state {
class Paint;
}

namespace game::persons {
class Human;
}  // namespace game::persons

namespace game::floor {

// Over a judge's figure, drawn after it: its fireworks and notes, except in
// the flash's second draw.
void DrawOverJudge(const state::Paint& g, persons::Human& judge, int32_t x, int32_t y);
}  // namespace game::floor
