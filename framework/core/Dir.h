#pragma once
// The four grid directions and their offset tables. The grid path search
// expands a cell in CELL_OFFSET order (UP, RIGHT, DOWN, LEFT), so the order
// of the tables is behaviour. x grows to the right and y downward.

#include <cstdint>

#include "framework/core/Point.h"

namespace tovel::vanta::type {

class Dir {
  public:
    Dir() = delete;

    static constexpr int32_t UP = 0;
    static constexpr int32_t RIGHT = 1;
    static constexpr int32_t DOWN = 2;
    static constexpr int32_t LEFT = 3;
    // The number of directions, and the end of every loop over them.
    static constexpr int32_t END = 4;

    static constexpr int32_t VECTOR[END][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    static constexpr int32_t CELL_OFFSET[END][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    // Two units across for one unit down.
    static constexpr int32_t ISOMETRIC_OFFSET[END][2] = {{2, -1}, {2, 1}, {-2, 1}, {-2, -1}};

    // The direction of the step from (xi1, yi1) towards (xi2, yi2), or -1. Unless
    // adjacentOnly, the target is first pulled to within one step on each axis,
    // so any target straight along an axis gives its direction.
    static constexpr int32_t GetDirect(int32_t xi1, int32_t yi1, int32_t xi2, int32_t yi2,
                                       bool adjacentOnly) {
        if (!adjacentOnly) {
            if (xi2 > xi1 + 1)
                xi2 = xi1 + 1;
            if (xi2 < xi1 - 1)
                xi2 = xi1 - 1;
            if (yi2 > yi1 + 1)
                yi2 = yi1 + 1;
            if (yi2 < yi1 - 1)
                yi2 = yi1 - 1;
        }
        for (int32_t i = 0; i < END; ++i) {
            if (xi1 + CELL_OFFSET[i][0] == xi2 && yi1 + CELL_OFFSET[i][1] == yi2)
                return i;
        }
        return -1;
    }
    static constexpr int32_t GetDirect(const Location& loc1, const Location& loc2,
                                       bool adjacentOnly) {
        return GetDirect(loc1.Xi, loc1.Yi, loc2.Xi, loc2.Yi, adjacentOnly);
    }
};

// A side of the screen.
enum class Alignment : int32_t { None = 0, Left = 1, Top = 2, Right = 3, Bottom = 4 };

}  // namespace tovel::vanta::type
