#include "game/main/Waiting.h"

#include <string_view>

#include "framework/app/AppHooks.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/String.h"
#include "framework/forms/SplashForms.h"
#include "framework/platform/TovelPlugin.h"
#include "game/boot/SurfaceManager.h"
#include "game/main/TitleLinks.h"
#include "game/screen/WaitingCalls.h"
#include "game/state/StateLinks.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/WaitingWindow.h"
#include "game/windows/WindowKinds.h"

namespace game::main {

// ---- links

namespace {

using core::String;
using tovel::vanta::form::SplashServices;
using tovel::vanta::native::PluginHooks;
using tovel::vanta::ui::AppHooks;
using Graphics = WaitingCalls::Graphics;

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
    // The shop screen's calls (the banner is 36 high at the making screen's scale).
    {"WaitingCalls.checkDendouSuspend", "hall-of-fame-list", [] { WaitingCalls::Get().checkDendouSuspend = [] {}; }},
    {"WaitingCalls.checkAndAddNewDendou", "hall-of-fame-list", [] { WaitingCalls::Get().checkAndAddNewDendou = [] {}; }},
    {"WaitingCalls.checkAllDendouTerm", "hall-of-fame-list", [] { WaitingCalls::Get().checkAllDendouTerm = [] {}; }},
    {"WaitingCalls.doDendouMedal", "hall-of-fame-list", [] { WaitingCalls::Get().doDendouMedal = [] {}; }},
    {"WaitingCalls.nowAvailDendouAmount", "hall-of-fame-list", [] { WaitingCalls::Get().nowAvailDendouAmount = [] { return int32_t(0); }; }},
    {"WaitingCalls.drawChallenge", "hall-of-fame-play", [] { WaitingCalls::Get().drawChallenge = [](Graphics*, making::MakingForm&, int32_t) {}; }},
    {"WaitingCalls.sugorokuInit", "recipe-lab", [] { WaitingCalls::Get().sugorokuInit = [] {}; }},
    {"WaitingCalls.updateSugoroku", "recipe-lab", [] { WaitingCalls::Get().updateSugoroku = [] {}; }},
    {"WaitingCalls.checkSugorokuEnd", "recipe-lab", [] { WaitingCalls::Get().checkSugorokuEnd = [] {}; }},
    {"WaitingCalls.updateTrendPointEffect", "recipe-lab", [] { WaitingCalls::Get().updateTrendPointEffect = [] {}; }},
    {"WaitingCalls.updateJpEffect", "recipe-lab", [] { WaitingCalls::Get().updateJpEffect = [] {}; }},
    {"WaitingCalls.initJpEffectAll", "recipe-lab", [] { WaitingCalls::Get().initJpEffectAll = [] {}; }},
    {"WaitingCalls.drawSugorokuMap", "recipe-lab", [] { WaitingCalls::Get().drawSugorokuMap = [](Graphics*) {}; }},
    {"WaitingCalls.initKyoukaSweets", "recipe-box", [] { WaitingCalls::Get().initKyoukaSweets = [] {}; }},
    {"WaitingCalls.checkMoveSalesTrable", "trip-log-results", [] { WaitingCalls::Get().checkMoveSalesTrable = [] {}; }},
    {"WaitingCalls.checkMoveSaleEndAdvance", "trip-log-results", [] { WaitingCalls::Get().checkMoveSaleEndAdvance = [] {}; }},
    {"WaitingCalls.checkGyousyouGetEventFirst", "trip-log-results", [] { WaitingCalls::Get().checkGyousyouGetEventFirst = [] {}; }},
    {"WaitingCalls.updateEndMoveSales", "trip-log-results", [] { WaitingCalls::Get().updateEndMoveSales = [] {}; }},
    {"WaitingCalls.checkMoveLvAndGetInterior", "trip-log-results", [] { WaitingCalls::Get().checkMoveLvAndGetInterior = [] {}; }},
    {"WaitingCalls.checkMoveSaleAchievement", "trip-log-results", [] { WaitingCalls::Get().checkMoveSaleAchievement = [] {}; }},
    {"WaitingCalls.checkMailOrderNow", "trip-log-results", [] { WaitingCalls::Get().checkMailOrderNow = [] { return false; }; }},
    {"WaitingCalls.drawMiniMoveSalesParam", "trip-simulation", [] { WaitingCalls::Get().drawMiniMoveSalesParam = [](Graphics*, int32_t, bool) {}; }},
    {"WaitingCalls.drawMailOrderProgress", "trip-simulation", [] { WaitingCalls::Get().drawMailOrderProgress = [](Graphics*, int32_t) {}; }},
    {"WaitingCalls.bannerHeight", "lineup-banner-analytics-notify", [] { WaitingCalls::Get().bannerHeight = [] { return int32_t(36); }; }},
    {"WaitingCalls.drawBanner", "lineup-banner-analytics-notify", [] { WaitingCalls::Get().drawBanner = [](Graphics*, int32_t, int32_t) {}; }},
    {"WaitingCalls.notifyValueCount", "lineup-banner-analytics-notify", [] { WaitingCalls::Get().notifyValueCount = [] { return int32_t(0); }; }},
    {"WaitingCalls.notifyValue", "lineup-banner-analytics-notify", [] { WaitingCalls::Get().notifyValue = [](int32_t) { return core::String(); }; }},
    {"WaitingCalls.removeNotifyValue", "lineup-banner-analytics-notify", [] { WaitingCalls::Get().removeNotifyValue = [](int32_t) {}; }},
    {"WaitingCalls.concourName", "contest-rules", [] { WaitingCalls::Get().concourName = [](int32_t) { return core::String(u""); }; }},
    {"WaitingCalls.lastWin", "contest", [] { WaitingCalls::Get().lastWin = [] { return false; }; }},
    {"WaitingCalls.friendDendouPoint", "friends", [] { WaitingCalls::Get().friendDendouPoint = [](int32_t) { return int32_t(0); }; }},
    {"WaitingCalls.pushDebugMenu", "developer-menu", [] { WaitingCalls::Get().pushDebugMenu = [](GameForm&) {}; }},
    {"WaitingCalls.debugDrawRival", "developer-menu", [] { WaitingCalls::Get().debugDrawRival = [](Graphics*) {}; }},
};

}  // namespace

std::span<const WaitingLink> WaitingLinks() {
    return kWaitingLinks;
}

void InstallWaiting() {
    for (const WaitingLink& w : kWaitingLinks)
        w.install();
}

void InstallWaitingCalls() {
    constexpr std::string_view table = "WaitingCalls.";
    for (const WaitingLink& w : kWaitingLinks)
        if (std::string_view(w.link).substr(0, table.size()) == table)
            w.install();
}

// ---- window kinds

namespace {

using W = WindowKinds;

constexpr WaitingKindRow kWaitingKinds[] = {
    {W::TYPE_RECIPE, "recipe-box"},
    {W::TYPE_SET_DISH, "recipe-box"},
    {W::TYPE_RECIPE_SET, "recipe-box"},
    {W::TYPE_RECIPE_LABO, "recipe-box"},
    {W::TYPE_SELECT_OSUSUME_MENU, "recipe-box"},
    {W::TYPE_SELECT_OSUSUME_MYSHOP, "recipe-box"},
    {W::TYPE_SUCRET_INFO, "sweets-information"},
    {W::TYPE_SUCRET_INFO_GAMEFORM, "sweets-information"},
    {W::TYPE_SUCRET_INFO_SET, "sweets-information"},
    {W::TYPE_SUCRET_INFO_RECIPE_LABO, "sweets-information"},
    {W::TYPE_SELECT_OSUSUME_MYSHOP_DETAIL, "sweets-information"},
    {W::TYPE_SUCRET_OSUSUME_INFO, "sweets-information"},
    {W::TYPE_SUCRET_INFO_CONCOUR, "sweets-information"},
    {W::TYPE_TALK_AND_SAMPLING, "sweets-information"},
    {W::TYPE_SAMPLING, "sweets-information"},
    {W::TYPE_KYOUKA_RECIPE, "recipe-lab"},
    {W::TYPE_SELECT_KYOUKA_COURSE, "recipe-lab"},
    {W::TYPE_LABO_EVENT_NG, "recipe-lab"},
    {W::TYPE_LABO_EVENT_OK, "recipe-lab"},
    {W::TYPE_LABO_EVENT_CHALLENGE, "recipe-lab"},
    {W::TYPE_CONCOURS, "contest"},
    {W::TYPE_SELECT_CONCOURS_SUCRET, "contest"},
    {W::TYPE_CONCOUR_SAMPLING, "contest"},
    {W::TYPE_GET_CONCOUR_TRESURE_RESULT, "contest"},
    {W::TYPE_DENDOU, "hall-of-fame-list"},
    {W::TYPE_GET_DENDOU_TRESURE_RESULT, "hall-of-fame-list"},
    {W::TYPE_MAILORDER_RESULT, "trip-planning"},
    {W::TYPE_MOVEORDER_SELECT, "trip-planning"},
    {W::TYPE_SELECT_EQUIP, "trip-planning"},
    {W::TYPE_SELECT_PLAN, "trip-planning"},
    {W::TYPE_RECIPE_MOVESALE_SET, "trip-planning"},
    {W::TYPE_SUCRET_MOVESALE_INFO_SET, "trip-planning"},
    {W::TYPE_SELECT_PLACE, "trip-planning"},
    {W::TYPE_SELECT_TIME, "trip-planning"},
    {W::TYPE_MOVE_SUCRET_INFO, "trip-planning"},
    {W::TYPE_MOVE_SALES_LOG, "trip-log-results"},
    {W::TYPE_MOVE_SALES_RESULT, "trip-log-results"},
    {W::TYPE_MOVE_SALES_PAST_LOG, "trip-log-results"},
    {W::TYPE_MOVE_SALES_TRESURE_RESULT, "trip-log-results"},
};

}  // namespace

std::span<const WaitingKindRow> WaitingKindRows() {
    return kWaitingKinds;
}

void InstallWaitingKinds() {
    KindRegistry& registry = KindRegistry::Get();
    for (const WaitingKindRow& row : kWaitingKinds)
        registry.Wait(WaitingNotice(), {row.kind});
}

}  // namespace game::main
