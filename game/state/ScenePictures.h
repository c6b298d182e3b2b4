#pragma once
// The sprites and images of the loaded resource sets as the scene list, the
// pop-ups and the shop screen draw them.
//
// Called for every drawn picture each frame, so none may allocate.

#include <climits>
#include <cstdint>

namespace tovel::vanta::ui {
class Graphics;
}

namespace game::state {

// The resource sets the routines draw from (resCom_, resBack_, ...).
enum class SceneSet : int32_t { Com, Back, Furniture, Box, Effect, Shelf };
// A sprite set's running animation frame rather than a fixed one.
inline constexpr int32_t kRunningFrame = INT32_MIN;

// ResourceManager::DrawSeb of a set (all layers; frame may be kRunningFrame,
// and a negative frame draws nothing), Seb::DrawFrame of a set with the set's
// images and all layers, and an image of a set at its top-left corner. All
// draw from the game context's sets and draw nothing while a set is not
// loaded.
void DrawSetSeb(tovel::vanta::ui::Graphics* g, SceneSet set, int32_t seb, int32_t frame, float x,
                float y);
void DrawSetSebFrame(tovel::vanta::ui::Graphics* g, SceneSet set, int32_t seb, int32_t frame,
                     float x, float y);
void DrawSetImage(tovel::vanta::ui::Graphics* g, SceneSet set, int32_t image, float x, float y);
// The height of an image of a set; 0 while the set or the image is missing.
int32_t SetImageHeight(SceneSet set, int32_t image);

}  // namespace game::state
