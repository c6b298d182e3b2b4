#pragma once
// The world values a headless script may read and compare, by name: a small
// set read through the game's own state objects, so that a script asserts
// what the game holds rather than what it drew.

#include <cstdint>
#include <span>
#include <string_view>

namespace game::program {

struct WorldValue {
    std::string_view name;
    std::string_view meaning;
    // Indexed values are named NAME.N, N from 1 to maxIndex.
    int32_t maxIndex = 0;
    int64_t (*read)(int32_t index) = nullptr;
};

std::span<const WorldValue> WorldValues();
// The value of that name (index part removed), or null.
const WorldValue* FindWorldValue(std::string_view name);

}  // namespace game::program
