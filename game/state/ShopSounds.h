#pragma once
// The game's sounds by their number in the loaded sound set, played with the
// sound player's settings. Before the set is loaded no number has a sound and
// nothing plays.

#include <cstdint>

#include "framework/core/Object.h"
#include "framework/resource/SoundBase.h"

namespace game::state {

core::Ref<tovel::vanta::util::SoundBase> SoundOf(int32_t id);  // null when none
bool IsSoundPlaying(int32_t id);
void PlaySound(int32_t id);
void StopSound(int32_t id);

}  // namespace game::state
