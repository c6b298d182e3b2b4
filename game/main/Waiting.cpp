#include "game/main/Waiting.h"

#include "framework/app/AppHooks.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/String.h"
#include "framework/forms/SplashForms.h"
#include "framework/platform/TovelPlugin.h"
#include "game/boot/SurfaceManager.h"
#include "game/data/ProductionCalls.h"
#include "game/main/TitleLinks.h"
#include "game/screen/ProgressLinks.h"
#include "game/state/StateLinks.h"

namespace game::main {

namespace {

using core::String;
using tovel::vanta::form::SplashServices;
using tovel::vanta::native::PluginHooks;
using tovel::vanta::ui::AppHooks;

// One row per link; a link whose part lands loses its row. Each answer is
// the one the part gives offline: no service, no friends, nothing measured.
constexpr WaitingLink kWaitingLinks[] = {
    {"AppHooks.server", "service-core",
     [] { AppHooks::Get().server = []() -> tovel::vanta::ui::ServerLink* { return nullptr; }; }},
    {"Hooks.connectTime", "service-core",
     [] {
         core::Hooks::Get().connectTime = [] {
             throw core::IOException(String(u"404: no server service"));
         };
     }},
    {"StateLinks.serviceIsInit", "service-core",
     [] { StateLinks::Get().serviceIsInit = [] { return false; }; }},
    {"StateLinks.serviceWrite", "service-core",
     [] { StateLinks::Get().serviceWrite = [] { return core::ByteArray(0); }; }},
    {"SurfaceManager::Links.serviceIsInit", "service-core",
     [] { SurfaceManager::GetLinks().serviceIsInit = [] { return false; }; }},
    {"TitleLinks.startCount", "service-core",
     [] { TitleLinks::Get().startCount = [] { return int32_t(0); }; }},
    {"TitleLinks.friendIds", "friends",
     [] { TitleLinks::Get().friendIds = [] { return std::vector<core::String>(); }; }},
    {"TitleLinks.existRandomFriend", "friends",
     [] { TitleLinks::Get().existRandomFriend = [] { return false; }; }},
    {"TitleLinks.randomFriend", "friends",
     [] { TitleLinks::Get().randomFriend = [] { return int32_t(-1); }; }},
    {"ProgressLinks.friendDendouPoint", "friends",
     [] { ProgressLinks::Get().friendDendouPoint = [](int32_t) { return int32_t(0); }; }},
    {"ProductionCalls.nowDendouType", "hall-of-fame-play",
     [] { data::ProductionCalls::Get().nowDendouType = [] { return int32_t(0); }; }},
    {"AppHooks.accountIsOpendLoginPage", "service-hub-forms",
     [] { AppHooks::Get().accountIsOpendLoginPage = [] { return false; }; }},
    {"AppHooks.accountResume", "service-hub-forms", [] { AppHooks::Get().accountResume = [] {}; }},
    {"AppHooks.getHttpsUrl", "http-client",
     [] {
         AppHooks::Get().getHttpsUrl = [](const String& url) {
             if (tovel::common::cfg::Config::HTTPS && !url.IsNull() && url.StartsWith(u"http://"))
                 return String(u"https://") + url.Substring(7);
             return url;
         };
     }},
    {"Hooks.actionReplayMode", "profiler-replay",
     [] { core::Hooks::Get().actionReplayMode = [] { return int32_t(0); }; }},
    {"AppHooks.profilerFrameUpdate", "profiler-replay",
     [] { AppHooks::Get().profilerFrameUpdate = [] {}; }},
    {"AppHooks.profilerBeginSample", "profiler-replay",
     [] { AppHooks::Get().profilerBeginSample = [](const core::String&) {}; }},
    {"AppHooks.profilerEndSample", "profiler-replay",
     [] { AppHooks::Get().profilerEndSample = [] {}; }},
    {"AppHooks.actionReplayInit", "profiler-replay",
     [] { AppHooks::Get().actionReplayInit = [] {}; }},
    {"AppHooks.notifyDoNotify", "lineup-banner-analytics-notify",
     [] { AppHooks::Get().notifyDoNotify = [] {}; }},
    {"AppHooks.notifyDoCancel", "lineup-banner-analytics-notify",
     [] { AppHooks::Get().notifyDoCancel = [] {}; }},
    {"AppHooks.analyticsSetup", "lineup-banner-analytics-notify",
     [] { AppHooks::Get().analyticsSetup = [] {}; }},
    {"AppHooks.analyticsDispatchPageView", "lineup-banner-analytics-notify",
     [] { AppHooks::Get().analyticsDispatchPageView = [] {}; }},
    // The banner strip the host keeps, and the pixels as a picture of their own.
    {"PluginHooks.adHeight", "bridge-families",
     [] { PluginHooks::Get().adHeight = &PluginHooks::HostBannerHeight; }},
    {"PluginHooks.makeImage", "bridge-families",
     [] { PluginHooks::Get().makeImage = &PluginHooks::MakeFontPicture; }},
    // The splash form's trophies, arcade splash and cloud check: the game
    // never shows it, and off the phone there are none.
    {"SplashServices.trophySetData", "bridge-families",
     [] { SplashServices::Get().trophySetData = [](int32_t) {}; }},
    {"SplashServices.trophyInitialise", "bridge-families",
     [] { SplashServices::Get().trophyInitialise = [] {}; }},
    {"SplashServices.isEndArcadeSplash", "bridge-families",
     [] { SplashServices::Get().isEndArcadeSplash = [] { return true; }; }},
    {"SplashServices.iCloudCheckUpdateSync", "bridge-families",
     [] { SplashServices::Get().iCloudCheckUpdateSync = [] { return false; }; }},
};

}  // namespace

std::span<const WaitingLink> WaitingLinks() {
    return kWaitingLinks;
}

void InstallWaiting() {
    for (const WaitingLink& w : kWaitingLinks)
        w.install();
}

}  // namespace game::main
