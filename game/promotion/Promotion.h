#pragma once
// The game's promotion services put in place at start-up: the install list
// read at boot and saved in each game, the install-bonus manager behind the
// service save, and the offer wall behind its window.

namespace game::promotion {

void InstallPromotion();

}  // namespace game::promotion
