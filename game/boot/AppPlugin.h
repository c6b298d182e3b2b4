#pragma once
// The game's own phone-side classes, called by name through the bridge:
// "plugin.Config" brackets the application's life, "plugin.Utility" opens the
// phone's mail composer. Off the phone the calls go nowhere.

#include <cstdint>

#include "framework/core/String.h"

namespace game::boot {

class AppPlugin {
  public:
    AppPlugin() = delete;

    static constexpr const char* CONFIG_CLASS = "plugin.Config";
    static constexpr const char* UTILITY_CLASS = "plugin.Utility";

    // On the calling thread (the UI thread at start-up): language 0 Japanese,
    // 1 English.
    static void Init(int32_t language, bool log);
    // From any thread; the call runs on the UI thread, the caller waiting, and
    // its exception comes back here.
    static void Finish();
    static void LaunchMailer(const core::String& subject, const core::String& text);
};

}  // namespace game::boot
