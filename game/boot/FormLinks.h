#pragma once
// What the form base and the game's form manager need of screens and
// services built above them: the dialog window, the tap effects and the
// friend service. Each hook has a plain default; the owner installs its own
// at start-up, and tests install fakes and call Reset.

#include <cstdint>
#include <functional>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::ui {
class SurfaceBase;
}

namespace game::boot {

class SubFormBase;

struct FormLinks {
    // SubForm::MakeDialog: a message window with the TAB-separated command
    // labels (null: the single default command) and the preselected one.
    // Default: a bare dialog window.
    std::function<core::Ref<SubFormBase>(const core::String& text, const core::String& cmds,
                                         int32_t defaultSelect)>
        makeDialog;
    // TouchEffectManager::RemoveSurface: drops the running tap effects of a
    // surface. Default: there are none.
    std::function<void(tovel::vanta::ui::SurfaceBase* surface)> removeTapEffects;
    // FriendData::UpdatePlayTime of the game's friend service. Default: nothing.
    std::function<void()> updateFriendPlayTime;

    static FormLinks& Get();
    static void Reset();
};

}  // namespace game::boot
