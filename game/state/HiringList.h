#pragma once
// The hiring list's rule that the world's events reach from every tier: a
// clerk made available to hire, told by a pop-up and marked new. The rest of
// the roster's rules are game/persons/Roster.h, which names this one too.

#include <cstdint>

namespace game::state {

// index is a hiring-list index (clerk id - 1); outside the list nothing changes.
void SetClerkAvailable(int32_t index);

}  // namespace game::state
