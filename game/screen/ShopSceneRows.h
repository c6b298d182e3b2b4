#pragma once
// A shelf and its two selection frames as the scene list draws them by row
// (nothing for a shelf id the shop lacks).

#include <cstdint>

namespace tovel::vanta::ui {
class Graphics;
}

namespace game::screen {

using tovel::vanta::ui::Graphics;

void DrawShelf(Graphics* g, int32_t id, int32_t x, int32_t y, int32_t frame);
void DrawShelfGreenSquare(Graphics* g, int32_t id);
void DrawShelfRedSquare(Graphics* g, int32_t id);

}  // namespace game::screen
