#pragma once
// The world state's starting values as one table, grouped by the value the
// fields receive. Two rules give a world its starting values: the full reset
// of the game state (AppData::InitializeData) and the world's first values
// in a new process (the shop screen's tables). Where both give a field the
// same value it is written once (Use::Both); the few fields where they
// differ have one group per side. Only fields of WorldState itself are
// here: the parts of the folders above reset themselves
// (GameStartParts::ResetWorldParts).

#include <cstdint>
#include <span>
#include <string_view>

namespace game::state {

struct WorldState;

namespace start {

enum class Use : uint8_t { Both, Reset, First };

struct ValueGroup {
    std::string_view value;  // what the fields receive
    Use use;
    void (*apply)(WorldState& world);
};

// Nothing calls it.
std::span<const ValueGroup> ValueGroups();

// Every group of that side (Use::Reset or Use::First) and the shared ones,
// in table order.
void Apply(WorldState& world, Use side);

}  // namespace start
}  // namespace game::state
