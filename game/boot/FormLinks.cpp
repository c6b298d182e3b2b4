/*
 * Keeps one process-wide set of hooks, filled with defaults on first use so that they can be
 * called before an owner installs its own.
 */
#include "game/boot/FormLinks.h"

#include "game/boot/SubFormBase.h"

namespace game::boot {

namespace {

FormLinks Defaults() {
    FormLinks h;
    h.makeDialog = [](const core::String&, const core::String&, int32_t) {
        return core::New<SubFormBase>(SubFormBase::TYPE_DIALOG);
    };
    h.removeTapEffects = [](tovel::vanta::ui::SurfaceBase*) {};
    h.updateFriendPlayTime = [] {};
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
    // Assigning into the same object keeps references from Get valid.
    Installed() = Defaults();
}

}  // namespace game::boot
