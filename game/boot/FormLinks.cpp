#include "game/boot/FormLinks.h"

#include "framework/render/Canvas.h"
#include "framework/resource/SoundPlayer.h"
#include "game/boot/SubFormBase.h"

namespace game::main {

namespace {

FormLinks Defaults() {
    FormLinks h;
    h.makeWindow = [](int32_t type) { return core::New<SubFormBase>(type); };
    h.makeDialog = [](const core::String&, const core::String&, int32_t) {
        return core::New<SubFormBase>(SubFormBase::TYPE_DIALOG);
    };
    h.removeTapEffects = [](tovel::vanta::ui::SurfaceBase*) {};
    h.updateFriendPlayTime = [] {};
    h.setLinearFilter = [](bool on) {
        if (auto* canvas = tovel::vanta::ui::Canvas::GetInstance(false))
            canvas->SetLinearFilterEnable(on);
    };
    h.setSoundLevel = [](int32_t type, int32_t volume, bool mute) {
        auto player = tovel::vanta::util::SoundPlayer::GetInstance();
        player->SetVolume(type, volume);
        player->SetMute(type, mute);
        player->ReflectVolumeAndMute();
    };
    return h;
}

FormLinks& Installed() {
    static FormLinks links = Defaults();
    return links;
}

}  // namespace

FormLinks& FormLinks::Get() {
    return Installed();
}

void FormLinks::Reset() {
    Installed() = Defaults();
}

}  // namespace game::main
