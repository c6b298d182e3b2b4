/*
 * Each call packs its arguments as JValues and goes through one helper, which returns at once off
 * the phone and otherwise passes them to the bridge by class and method name.
 */
#include "game/boot/AppPlugin.h"

#include <initializer_list>

#include "framework/core/PhoneSide.h"
#include "framework/platform/UiCall.h"

namespace game::boot {

namespace {

using core::JValue;

void Static(const char* cls, const char* method, std::initializer_list<JValue> args) {
    if (!core::PlatformEnvironment::OnPhone())
        return;
    core::PhoneSide::Require().CallStatic(cls, method,
                                          std::span<const JValue>(args.begin(), args.size()));
}

}  // namespace

void AppPlugin::Init(int32_t language, bool log) {
    Static(CONFIG_CLASS, "init", {language, log});
}

void AppPlugin::Finish() {
    tovel::vanta::native::UiCall::Run("AppPlugin.Finish",
                                      [] { Static(CONFIG_CLASS, "finish", {}); });
}

void AppPlugin::LaunchMailer(const core::String& subject, const core::String& text) {
    // Capturing by reference relies on Run keeping the caller waiting, so subject and text outlive
    // the call.
    tovel::vanta::native::UiCall::Run("AppPlugin.LaunchMailer", [&] {
        Static(UTILITY_CLASS, "launchMailer", {subject, text});
    });
}

}  // namespace game::boot
