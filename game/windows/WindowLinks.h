#pragma once
// What the window class calls in the screens and services built above it or
// beside it: the screenshot button, the server-time worker's start, the
// house-ad carousel and the manual's pages. Each hook
// has a plain default; the owner installs its own at start-up, and tests
// install fakes and call Reset.

#include <cstdint>
#include <functional>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace game::windows {

class SubForm;

struct WindowLinks {
    // SubForm::OnTouchScreenShot of the screenshot button, with the touch
    // event's type. Default: the window's own.
    std::function<void(SubForm& window, int32_t eventType)> onTouchScreenShot;
    // SubForm::InitGetServerTime: starts the server-time window's worker.
    // Default: the window's own.
    std::function<void(SubForm& window)> initGetServerTime;
    // The system menu window's house-ad carousel (NewsBanner with keys 28,
    // 29, 30, scale 80, no options). Default: none.
    std::function<core::Ref<core::Object>()> newNewsBanner;
    // AppData::manualTexts_: the manual's pages. Default: none.
    std::function<core::JArray<core::String>()> manualTexts;

    static WindowLinks& Get();
    static void Reset();
};

}  // namespace game::windows
