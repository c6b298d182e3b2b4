#include "framework/platform/AdMobPlugin.h"

#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/JNumber.h"
#include "framework/core/Log.h"
#include "framework/platform/PluginDetail.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/platform/UiCall.h"

namespace tovel::vanta::native {

using core::JavaObject;
using core::JValue;
using core::JValueAs;
using core::PlatformEnvironment;
using core::Ref;
using core::String;
using tovel::common::cfg::Config;

namespace {

bool OnPhone() {
    return PlatformEnvironment::OnPhone();
}

JValue Call(const Ref<JavaObject>& target, const char* method) {
    return core::PhoneSide::Require().Call(target, method, {});
}

}  // namespace

void AdMobPlugin::Init() {}

Ref<JavaObject> AdMobPlugin::CreateAdMobView(int32_t adSize, const String& adUnitId,
                                             int32_t location) {
    if (Config::PRINT)
        tovel::vanta::util::Log::Info(String(u"AdMobPlugin CreateAdMobView(") + adUnitId + u")",
                                      nullptr);
    return UiCall::Run("CreateAdMobView", [&]() -> Ref<JavaObject> {
        adSize_.store(adSize);
        if (!OnPhone())
            return Ref<JavaObject>();
        TovelPlugin::SetParam(String(u"ADMOB_SCREEN_HEIGHT"),
                              java::lang::JInteger::ToString(core::Hooks::Get().screenHeight()));
        return JValueAs<Ref<JavaObject>>(detail::Static(
            ADMOBVIEW_CLASS, "createAdMobView", {adSize, adUnitId, Config::FULLSCREEN, location}));
    });
}

void AdMobPlugin::RemoveAdMobView(Ref<JavaObject>& view) {
    UiCall::Run("RemoveAdMobView", [] {
        if (OnPhone())
            detail::Static(ADMOBVIEW_CLASS, "removeAdMobView", {});
    });
    view = Ref<JavaObject>();
}

void AdMobPlugin::Start(const Ref<JavaObject>& view) {
    UiCall::Run("AdMobPlugin.Start", [&] {
        if (OnPhone())
            Call(view, "start");
    });
}

bool AdMobPlugin::IsStart(const Ref<JavaObject>& view) {
    return UiCall::Run("AdMobPlugin.IsStart",
                       [&] { return OnPhone() && JValueAs<bool>(Call(view, "isStart")); });
}

bool AdMobPlugin::IsLoad(const Ref<JavaObject>& view) {
    return UiCall::Run("AdMobPlugin.IsLoad",
                       [&] { return OnPhone() && JValueAs<bool>(Call(view, "isLoad")); });
}

Ref<JavaObject> AdMobPlugin::LoadInterstitialAd(const String& adUnitId) {
    if (!OnPhone())
        return Ref<JavaObject>();
    return UiCall::Run("LoadInterstitialAd", [&]() -> Ref<JavaObject> {
        try {
            return JValueAs<Ref<JavaObject>>(
                detail::Static(INTERSTITIAL_CLASS, "startInterstitialAd", {adUnitId}));
        } catch (const std::exception&) {
            return Ref<JavaObject>();  // the ad cannot be shown
        }
    });
}

int32_t AdMobPlugin::GetInterstitialAdState(const Ref<JavaObject>& request) {
    if (!OnPhone())
        return -1;
    return UiCall::Run("GetInterstitialAdState",
                       [&] { return JValueAs<int32_t>(Call(request, "getState")); });
}

void AdMobPlugin::ShowInterstitialAd(const Ref<JavaObject>& request) {
    if (!OnPhone())
        return;
    UiCall::Run("ShowInterstitialAd", [&] { Call(request, "show"); });
}

void AdMobPlugin::ResetForTest() {
    adSize_.store(0);
    weakOmit_.store(false);
}

}  // namespace tovel::vanta::native
