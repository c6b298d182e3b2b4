#pragma once
// The eight interior parts as the remodel screen, the running shop's door
// and shutter and a friend's shop draw them: each part's furniture picture
// and its styles (current, being chosen, reserved), and the drawing shared
// by those screens. Parts are numbered as the remodel buttons are.

#include <cstdint>

#include "framework/resource/ResourceManager.h"
#include "game/state/Painter.h"

namespace game::screen::interior {

inline constexpr int32_t PART_YANE = 0, PART_HISASHI = 1, PART_HASHIRA = 2, PART_GENKAN = 3,
                         PART_INNER_SHOP = 4, PART_KADAN = 5, PART_TABLE = 6, PART_SHUTTER = 7,
                         PART_ALL = 8;

// Furniture pictures of the parts (the table set also has 11, its tables).
inline constexpr int32_t FURNITURE_CHAIR = 1, FURNITURE_GENKAN = 5, FURNITURE_YANE = 6,
                         FURNITURE_HASHIRA = 7, FURNITURE_HISASHI = 8, FURNITURE_KADAN = 9,
                         FURNITURE_SHUTTER = 10, FURNITURE_TABLE = 11, FURNITURE_INNER_SHOP = 12;

int32_t FurnitureOf(int32_t part);
const char16_t* NameOf(int32_t part);
int32_t CurrentStyle(int32_t part);
// The style the remodel windows have picked, -1 none.
int32_t ChosenStyle(int32_t part);
int32_t ReservedStyle(int32_t part);
// Being chosen, else current: what remodel mode shows.
int32_t ShownStyle(int32_t part);
int32_t CostOf(int32_t part, int32_t style);
bool HasNewStyle(int32_t part);

// Frame `style` of a furniture picture; a style outside the picture's
// frames draws nothing (stored and received styles are not trusted to
// match the art).
void DrawStyle(state::Painter& g, float x, float y, int32_t furniture, int32_t style);
// The eat-in corner for n tables: the middle pair always, the left one
// from 3 and the right one from 4, the right half mirrored.
void DrawTableSet(state::Painter& g, int32_t style, int32_t n);
// A whole image of the backdrop set at its top left.
void DrawBackImage(state::Painter& g, int32_t image, float x, float y);

}  // namespace game::screen::interior
