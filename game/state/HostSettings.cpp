#include "game/state/HostSettings.h"

#include "framework/render/Canvas.h"
#include "framework/resource/SoundPlayer.h"

namespace game::state {

void SetLinearFilter(bool on) {
    // Before the canvas exists there is nothing to filter yet.
    if (auto* canvas = tovel::vanta::ui::Canvas::GetInstance(false))
        canvas->SetLinearFilterEnable(on);
}

void SetSoundLevel(int32_t type, int32_t volume, bool mute) {
    auto player = tovel::vanta::util::SoundPlayer::GetInstance();
    player->SetVolume(type, volume);
    player->SetMute(type, mute);
    player->ReflectVolumeAndMute();
}

}  // namespace game::state
