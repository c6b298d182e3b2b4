#pragma once
// The shop's things the scene list draws by row: the ovens, the sweets on
// the conveyor, the dough pile and a shelf with its two selection frames
// (nothing for a shelf id the shop lacks).

#include <cstdint>

namespace tovel::vanta::ui {
class Graphics;
}

namespace game::screen {

using tovel::vanta::ui::Graphics;

void DrawOvens(Graphics* g);
void DrawSucretOnConveyor(Graphics* g);
// Last piece first, each 8 below its place.
void DrawDoughAll(Graphics* g);
void DrawShelf(Graphics* g, int32_t id, int32_t x, int32_t y, int32_t frame);
void DrawShelfGreenSquare(Graphics* g, int32_t id);
void DrawShelfRedSquare(Graphics* g, int32_t id);

}  // namespace game::screen
