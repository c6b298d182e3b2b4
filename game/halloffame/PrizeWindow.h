#pragma once
// The hall-of-fame prize window (kind 105): the boxes a challenge won, ten
// a page, some turned into the challenge's feature prize by chance, with
// the weekly special's extra prize in front. Closing it grants everything,
// ends the challenge and talks the player back to the shop.

#include <cstdint>

#include "framework/core/Object.h"

namespace tovel::vanta::ui {
class Graphics;
}
namespace game::windows {
class SubForm;
}

namespace game::halloffame {

// Gathers the boxes of the challenge just played (MakingState dendouBox*)
// into the window class's shared prize lists, with their draws.
core::Ref<windows::SubForm> MakeGetDendouTresureResultForm();

namespace kinds {
bool UpdateDendouPrizes(windows::SubForm& w);
void DrawGetDendouTresureResult(windows::SubForm& w, tovel::vanta::ui::Graphics* g);
}  // namespace kinds

}  // namespace game::halloffame
