#pragma once
// Registers the production windows' kinds. The start-up calls it once.

namespace game::making {

void Install();

}  // namespace game::making
