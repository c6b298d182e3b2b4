// Start, named parameters, the Android-only log and the installation of the facade.

#include "framework/platform/TovelPlugin.h"
#include <cstdlib>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/JavaPlugin.h"
#include "framework/core/Log.h"
#include "framework/platform/AdMobPlugin.h"
#include "framework/platform/PlatformLink.h"
#include "framework/platform/PluginDetail.h"
#include "framework/platform/TovelClub.h"
#include "framework/platform/UiCall.h"
#include "host/api/Host.h"

namespace tovel::vanta::native {

using core::JValue;
using core::PlatformEnvironment;
using core::String;
using tovel::common::cfg::Config;

namespace detail {

// May be null; the callers in this code check for that and fall back to a value of their own.
host::Host* Host() {
    return core::HostContext::Get();
}

// Null and empty text both come out as an empty string.
std::string Utf8(const String& s) {
    return s.IsNull() ? std::string() : s.ToUtf8();
}

// The span points into the caller's argument list, which lives only until the calling expression
// ends, so it must not be kept beyond the call.
JValue Static(std::string_view cls, std::string_view method, std::initializer_list<JValue> args) {
    return core::PhoneSide::Require().CallStatic(
        cls, method, std::span<const JValue>(args.begin(), args.size()));
}

JValue Field(std::string_view cls, std::string_view field) {
    return core::PhoneSide::Require().GetStatic(cls, field);
}

}  // namespace detail

namespace {

// Lets the plug-in work before anyone sets hooks: the language is Japanese, the language form does
// nothing and its results are two null texts. Only the server call throws, as it has no neutral
// answer to give.
PluginHooks Defaults() {
    PluginHooks h;
    h.saveNewLanguage = [] {};
    h.languageCode = [] { return String(u"ja"); };
    h.adHeight = [] { return PluginHooks::HostBannerHeight(); };
    h.makeImage = [](int32_t width, int32_t height, const core::JArray<int32_t>& pixels) {
        return PluginHooks::MakeFontPicture(width, height, pixels);
    };
    h.startLanguageForm = [](const core::JArray<String>&, int32_t, const String&) {};
    h.takeLanguageFormResults = [] { return core::JArray<String>{String(), String()}; };
    h.serverConnect = [](const String&, const String&, const core::ByteArray&) -> core::ByteArray {
        throw core::InvalidOperationException(String(u"no server service"));
    };
    return h;
}

// The record store's byte-array store over the plug-in's preference operations.
class PluginPreferences final : public host::ByteStore {
  public:
    void Put(std::string_view key, std::span<const uint8_t> value) override {
        TovelPlugin::PutPreference(String::FromUtf8(key),
                                   core::ByteArray::CopyOf(value.data(), int32_t(value.size())));
    }
    // A null array means the key is missing and gives nullopt; an empty array is a stored value of
    // no bytes and gives an empty vector.
    std::optional<std::vector<uint8_t>> Get(std::string_view key) const override {
        const core::ByteArray bytes = TovelPlugin::GetPreference(String::FromUtf8(key));
        if (bytes.IsNull())
            return std::nullopt;
        return std::vector<uint8_t>(bytes.data(), bytes.data() + bytes.size());
    }
    void Remove(std::string_view key) override {
        TovelPlugin::RemovePreference(String::FromUtf8(key));
    }
    std::vector<std::string> Keys() const override {
        std::vector<std::string> out;
        for (const String& key : TovelPlugin::GetPreferenceKeys())
            out.push_back(key.ToUtf8());
        return out;
    }
};

}  // namespace

// Callers get a reference to the one shared set, so a hook assigned through it takes effect for
// everyone.
PluginHooks& PluginHooks::Get() {
    static PluginHooks hooks = Defaults();
    return hooks;
}

void PluginHooks::Reset() {
    // Assigns into the same object, so references taken earlier stay valid and see the defaults.
    Get() = Defaults();
}

int32_t PluginHooks::HostBannerHeight() {
    // Asked every layout: the key is made once, and a number's text is short.
    static const std::string key = "screen.bannerHeight";
    host::Host* host = detail::Host();
    // Without a host the height is 0, and atoi also gives 0 for text that does not start with a
    // number.
    return host ? int32_t(std::atoi(host->GetDevice().GetParam(key).c_str())) : int32_t(0);
}

// Unpacks ARGB integers into four floats a pixel, in the order red, green, blue, alpha. 0x80FF0000
// becomes 1, 0, 0 and about 0.502. The array must hold at least width * height pixels.
core::Ref<core::Object> PluginHooks::MakeFontPicture(int32_t width, int32_t height,
                                                     const core::JArray<int32_t>& pixels) {
    core::JArray<float> rgba(width * height * 4);
    for (int32_t i = 0; i < width * height; ++i) {
        const uint32_t argb = uint32_t(pixels[i]);
        rgba[i * 4] = float((argb >> 16) & 0xFF) / 255.0f;
        rgba[i * 4 + 1] = float((argb >> 8) & 0xFF) / 255.0f;
        rgba[i * 4 + 2] = float(argb & 0xFF) / 255.0f;
        rgba[i * 4 + 3] = float(argb >> 24) / 255.0f;
    }
    return core::Ref<core::Object>(core::New<FontPicture>(width, height, rgba));
}

JValue TovelPlugin::CallUtility(const char* method, std::initializer_list<JValue> args) {
    return detail::Static(UTILITY_CLASS, method, args);
}

void TovelPlugin::Init(int32_t language, bool log) {
    // The sizes known are an earlier start-up's, perhaps on another screen.
    ResetResolution();
    java::native::JavaPlugin::Init();
    AdMobPlugin::Init();
    // On a phone the configuration class is started before the engine version is sent as a
    // parameter. SetParam enters UiCall::Run again from inside this call, so Run has to allow
    // nesting.
    UiCall::Run("Init", [language, log] {
        if (PlatformEnvironment::OnPhone())
            detail::Static(CONFIG_CLASS, "init", {language, log});
        SetParam(String(u"VANTA_VERSION"), core::Hooks::Get().engineVersion());
    });
}

void TovelPlugin::Finish() {
    UiCall::Run("Finish", [] {
        if (PlatformEnvironment::OnPhone())
            detail::Static(CONFIG_CLASS, "finish", {});
    });
}

void TovelPlugin::SetParam(const String& key, const String& value) {
    if (!PlatformEnvironment::OnPhone())
        return;
    // The lambda holds the parameters by reference, so Run has to finish it before returning.
    UiCall::Run("SetParam", [&] { CallUtility("setParam", {key, value}); });
}

// Off the phone the answer is empty text, not null.
String TovelPlugin::GetParam(const String& key) {
    if (!PlatformEnvironment::OnPhone())
        return String::Empty();
    return UiCall::Run("GetParam",
                       [&] { return core::JValueAs<String>(CallUtility("getParam", {key})); });
}

void TovelPlugin::LogAndroidOnly(const String& text) {
    if (PlatformEnvironment::OnPhone() && Config::PRINT)
        tovel::vanta::util::Log::Info(text, nullptr);
}

void TovelPlugin::InstallHooks() {
    // Static because the hook hands out a reference to it, which must stay valid after this method
    // returns.
    static PlatformLink link;
    tovel::vanta::ui::AppHooks::Get().plugin = []() -> tovel::vanta::ui::PluginLink& {
        return link;
    };
    core::Hooks& h = core::Hooks::Get();
    h.pluginSetClockTime = [](int64_t time, int32_t precision) {
        return SetClockTime(time, precision);
    };
    h.pluginGetClockTime = [] { return GetClockTime(); };
    h.pluginReleaseNumber = [] { return GetReleaseNumber(); };
    h.pluginIsOwner = [] { return IsOwner(); };
    h.pluginSerialNumberForUser = [] { return GetSerialNumberForUser(); };
    // The earlier hook is copied before it is replaced and serves as the fallback when there is no
    // host. Reading h.engineVersion inside the new lambda would instead make it call itself
    // without end. A second installation wraps the first one, with the same result.
    auto engine = h.engineVersion;
    h.engineVersion = [engine] {
        host::Host* host = detail::Host();
        return host ? String::FromUtf8(host->GetDevice().EngineVersion()) : engine();
    };
    // The hook returns this object's address, so it too has to outlive the call.
    static PluginPreferences preferences;
    h.pluginPreferences = []() -> host::ByteStore* { return &preferences; };
}

// Puts the plug-in's remembered state and the PluginHooks back to their start. What InstallHooks
// placed in the core and application hooks is not touched here.
void TovelPlugin::ResetForTest() {
    detail::ResetDevice();
    detail::ResetDialogs();
    detail::ResetIdentity();
    TovelClub::ResetForTest();
    AdMobPlugin::ResetForTest();
    PluginHooks::Reset();
}

}  // namespace tovel::vanta::native
