/*
 * Finds a sound by number and plays, stops or queries it. The other three functions all go through
 * SoundOf, so an unknown number is silently ignored and counts as not playing.
 */
#include "game/state/ShopSounds.h"

#include "framework/resource/ResourceManager.h"
#include "framework/resource/SoundPlayer.h"
#include "game/state/AppData.h"

namespace game::state {

using tovel::vanta::util::SoundBase;
using tovel::vanta::util::SoundPlayer;

core::Ref<SoundBase> SoundOf(int32_t id) {
    // Never makes the game state: a sound asked for before it exists has none.
    AppData* app = AppData::Published();
    if (!app || !app->resSound_ || id < 0 || id >= app->resSound_->sound.Length())
        return nullptr;
    // The slot itself may be empty, so callers must test the result even for an id in range.
    return app->resSound_->sound[id];
}

bool IsSoundPlaying(int32_t id) {
    const core::Ref<SoundBase> s = SoundOf(id);
    return s && s->GetState() == SoundBase::PLAYING;
}

void PlaySound(int32_t id) {
    if (const core::Ref<SoundBase> s = SoundOf(id))
        SoundPlayer::GetInstance()->Play(s);
}

void StopSound(int32_t id) {
    if (const core::Ref<SoundBase> s = SoundOf(id))
        SoundPlayer::GetInstance()->Stop(s);
}

}  // namespace game::state
