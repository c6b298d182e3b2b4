#include "game/windows/WindowLinks.h"

#include "game/state/StateLinks.h"
#include "game/windows/SubForm.h"

namespace game::main {

namespace {

WindowLinks Defaults() {
    WindowLinks h;
    h.clearNewBadges = [](int32_t kind) { SubForm::ClearNewBadgesOf(kind); };
    h.checkMoveSalesBackBlack = [] {};
    h.adjustLogCameraLimit = [] {};
    h.onTouchScreenShot = [](SubForm& w, int32_t type) { w.OnTouchScreenShot(type); };
    h.initGetServerTime = [](SubForm& w) { w.InitGetServerTime(); };
    h.runWorker = [](SubForm& w) { w.RunWorker(); };
    h.newNewsBanner = [] { return core::Ref<core::Object>(); };
    h.manualTexts = [] { return core::JArray<core::String>(); };
    h.haveItem = [](int32_t id) {
        auto& count = StateLinks::Get().kindItem;
        return count && count(id) > 0;
    };
    return h;
}

}  // namespace

WindowLinks& WindowLinks::Get() {
    static WindowLinks links = Defaults();
    return links;
}

void WindowLinks::Reset() {
    Get() = Defaults();
}

}  // namespace game::main
