#pragma once
// Text under a text format ("9,,+1"): outside Japanese the format sizes and
// moves it, and the font size comes back after.

#include <cstdint>
#include <string_view>

#include "framework/core/String.h"

namespace game::state {

class Painter;

void DrawFormatted(Painter& p, std::u16string_view format, const core::String& s, float x, float y,
                   int32_t anchor);

}  // namespace game::state
