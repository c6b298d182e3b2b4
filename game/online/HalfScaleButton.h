#pragma once
// The service pages' buttons over the game: a framework picture drawn at half
// its size, lit and a little larger while held, with a touch area from its
// first sprite's frame.

#include <cstdint>

#include "framework/core/Object.h"
#include "framework/render/Graphics.h"
#include "framework/text/Seb.h"

namespace game::online {

// Nothing calls it; only the ranking's and the migration's buttons draw
// with it, and no screen of the game hosts them.
void DrawHalfScaleButton(tovel::vanta::ui::Graphics* g,
                         const core::Ref<tovel::vanta::ui::Seb>& sprite, int32_t sebIndex,
                         int32_t x, int32_t y, int32_t touchKind, int32_t touchValue);

}  // namespace game::online
