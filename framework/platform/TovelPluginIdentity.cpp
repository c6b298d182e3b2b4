// Who and what the device is, how its screen is cut, and what it was launched with.

#include <atomic>
#include <filesystem>

#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/core/Hooks.h"
#include "framework/platform/PluginDetail.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/platform/UiCall.h"
#include "framework/render/Canvas.h"
#include "host/api/Host.h"

namespace tovel::vanta::native {

using core::JArray;
using core::JavaObject;
using core::JValue;
using core::JValueAs;
using core::PlatformEnvironment;
using core::Ref;
using core::String;
using tovel::vanta::type::Alignment;

namespace {

// Read and written on the UI thread; atomic so that a test's reset is safe.
std::atomic<Alignment> sensorHousingAlignment{Alignment::Left};

constexpr const char16_t* kRegionNames[] = {u"jp", u"us", u"eu", u"asia", u"hk", u"ko", u"tw"};

bool OnPhone() {
    return PlatformEnvironment::OnPhone();
}

int32_t ScreenWidth() {
    return core::Hooks::Get().screenWidth();
}

int32_t ScreenHeight() {
    return core::Hooks::Get().screenHeight();
}

// A phone object let go of when the holder goes, whichever way it goes.
struct Held {
    Ref<JavaObject> ref;
    explicit Held(const JValue& v) : ref(JValueAs<Ref<JavaObject>>(v)) {}
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        if (core::PhoneSide* side = core::PhoneSide::Installed())
            side->Release(ref);
    }
};

std::filesystem::path PathOf(const String& s) {
    return std::filesystem::path(detail::Utf8(s));
}

}  // namespace

void detail::ResetIdentity() {
    sensorHousingAlignment.store(Alignment::Left);
}

bool TovelPlugin::IsOwner() {
    return !OnPhone() || GetSerialNumberForUser() == 0;
}

int64_t TovelPlugin::GetSerialNumberForUser() {
    if (!OnPhone() || GetSDK() <= 16)
        return 0;
    return UiCall::Run("GetSerialNumberForUser", [] {
        core::PhoneSide& phone = core::PhoneSide::Require();
        const Held activity(phone.GetStatic(PLAYER_CLASS, "currentActivity"));
        const Held context(phone.Call(activity.ref, "getApplicationContext", {}));
        const String name = JValueAs<String>(phone.Get(context.ref, "USER_SERVICE"));
        const JValue nameArg[] = {name};
        const Held service(phone.Call(context.ref, "getSystemService", nameArg));
        const Held user(phone.CallStatic("android.os.Process", "myUserHandle", {}));
        const JValue userArg[] = {user.ref};
        return JValueAs<int64_t>(phone.Call(service.ref, "getSerialNumberForUser", userArg));
    });
}

String TovelPlugin::GetModel() {
    if (PlatformEnvironment::InEditor())
        return String(u"Editor");
    if (!OnPhone())
        return String(u"Android");
    return UiCall::Run("GetModel",
                       [] { return JValueAs<String>(detail::Field("android.os.Build", "MODEL")); });
}

bool TovelPlugin::IsBezelless() {
    if (GetModel() == String(u"CPH1851"))
        return true;
    if (!PlatformEnvironment::InEditor())
        return false;
    const auto* forms = form::FormManagerBase::GetInstance();
    return int64_t(ScreenWidth()) * ScreenHeight() == 2740500 && !(forms && forms->IsCapturing());
}

JArray<int32_t> TovelPlugin::GetSafeArea(bool /*asymmetrical*/) {
    if (!IsBezelless())
        return JArray<int32_t>();
    if (ScreenWidth() < ScreenHeight())
        return JArray<int32_t>{0, 44, 0, 34};
    return JArray<int32_t>{44, 0, 44, 21};
}

Alignment TovelPlugin::GetSensorHousing() {
    if (!IsBezelless())
        return Alignment::None;
    if (ScreenWidth() <= ScreenHeight())
        return Alignment::Top;
    if (PlatformEnvironment::InEditor())
        return sensorHousingAlignment.load();
    host::Host* host = detail::Host();
    const bool left =
        host && host->GetScreen().GetOrientation() == host::Orientation::LandscapeLeft;
    return left ? Alignment::Left : Alignment::Right;
}

Alignment TovelPlugin::SensorHousingAlignment() {
    return sensorHousingAlignment.load();
}

void TovelPlugin::SetSensorHousingAlignment(Alignment side) {
    sensorHousingAlignment.store(side);
}

void TovelPlugin::StartAdvertisingId() {
    UiCall::Run("StartAdvertisingId", [] {
        if (OnPhone())
            CallUtility("startAdvertisingId", {});
    });
}

int32_t TovelPlugin::CheckAdvertisingId() {
    return UiCall::Run("CheckAdvertisingId", [] {
        return OnPhone() ? JValueAs<int32_t>(CallUtility("checkAdvertisingId", {})) : 0;
    });
}

String TovelPlugin::GetAdvertisingId() {
    // The editor answers the empty text too: the computer's name would be
    // sent to the server with the push registration.
    return UiCall::Run("GetAdvertisingId", [] {
        return OnPhone() ? JValueAs<String>(CallUtility("getAdvertisingId", {})) : String::Empty();
    });
}

String TovelPlugin::GetLaunchArguments() {
    return UiCall::Run("GetLaunchArguments", [] {
        return OnPhone() ? JValueAs<String>(CallUtility("getLaunchArguments", {}))
                         : String::Empty();
    });
}

JArray<String> TovelPlugin::GetLanguageCode(bool /*reCheck*/) {
    return JArray<String>{String(u"ja"), String(u"JP")};
}

bool TovelPlugin::LaunchApplication(const String& pkg, const String& args,
                                    bool notInstalledMarket) {
    if (!OnPhone())
        return false;
    const bool launched = UiCall::Run("LaunchApplication", [pkg, args] {
        return JValueAs<bool>(CallUtility("launchApplication", {pkg, args}));
    });
    if (!launched && notInstalledMarket)
        ui::Canvas::OpenBrowser(String(u"market://details?id=") + pkg);
    return launched;
}

bool TovelPlugin::ExistsSaveDirectory(const String& dirName) {
    host::Host* host = detail::Host();
    if (!host)
        return false;
    std::error_code error;
    return std::filesystem::is_directory(
        std::filesystem::path(host->GetFiles().DataPath() + "/" + detail::Utf8(dirName)), error);
}

void TovelPlugin::CopyDirectory(const String& src, const String& dst) {
    namespace fs = std::filesystem;
    const fs::path from = PathOf(src), to = PathOf(dst);
    if (!fs::is_directory(from))
        return;
    if (fs::exists(to))
        fs::remove_all(to);
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path target = to / entry.path().filename();
        if (entry.is_directory())
            CopyDirectory(String::FromUtf8(entry.path().string()),
                          String::FromUtf8(target.string()));
        else
            fs::copy_file(entry.path(), target);
    }
}

String TovelPlugin::GetRegionName() {
    return String(std::u16string_view(kRegionNames[0]));
}

}  // namespace tovel::vanta::native
