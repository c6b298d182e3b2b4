#pragma once
// The player's picture and sound settings, handed to the host's canvas and
// sound player.

#include <cstdint>

namespace game::state {

void SetLinearFilter(bool on);
// Volume 0..255 and mute of a sound type (0 music, 1 effects), reflected at once.
void SetSoundLevel(int32_t type, int32_t volume, bool mute);

}  // namespace game::state
