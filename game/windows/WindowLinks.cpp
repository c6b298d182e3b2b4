/*
 * Keeps one program-wide set of hooks, built with the defaults on the first Get and replaced whole
 * by Reset. Whatever an owner installs through Get stays in force until the next Reset.
 */
#include "game/windows/WindowLinks.h"

#include "game/windows/SubForm.h"

namespace game::windows {

namespace {

WindowLinks Defaults() {
    WindowLinks h;
    h.onTouchScreenShot = [](SubForm& w, int32_t type) { w.OnTouchScreenShot(type); };
    h.initGetServerTime = [](SubForm& w) { w.InitGetServerTime(); };
    h.newNewsBanner = [] { return core::Ref<core::Object>(); };
    h.manualTexts = [] { return core::JArray<core::String>(); };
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

}  // namespace game::windows
