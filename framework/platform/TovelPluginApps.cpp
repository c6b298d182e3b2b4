// Other apps on the phone.

#include "framework/core/ConfigSettings.h"
#include "framework/platform/PluginBase.h"
#include "framework/platform/PluginDetail.h"
#include "framework/platform/StringList.h"
#include "framework/platform/TovelClub.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/platform/UiCall.h"
#include "framework/render/Canvas.h"

namespace tovel::vanta::native {

using core::JArray;
using core::JavaObject;
using core::JValue;
using core::JValueAs;
using core::PlatformEnvironment;
using core::Ref;
using core::String;
using tovel::common::cfg::BuildSettings;

namespace {

constexpr const char* kIntent = "android.content.Intent";
constexpr const char* kIntentCompat = "android.support.v4.content.IntentCompat";

// A phone object let go of when the holder goes, whichever way it goes.
struct Held {
    Ref<JavaObject> ref;
    explicit Held(Ref<JavaObject> r) : ref(std::move(r)) {}
    explicit Held(const JValue& v) : ref(JValueAs<Ref<JavaObject>>(v)) {}
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        if (core::PhoneSide* side = core::PhoneSide::Installed())
            side->Release(ref);
    }
};

JValue Call(const Ref<JavaObject>& target, std::string_view method,
            std::initializer_list<JValue> args) {
    return core::PhoneSide::Require().Call(target, method,
                                           std::span<const JValue>(args.begin(), args.size()));
}

}  // namespace

bool TovelPlugin::IsInstalledApplication(const String& packageName) {
    return UiCall::Run("IsInstalledApplication", [packageName] {
        return PlatformEnvironment::OnPhone() &&
               core::JValueAs<bool>(CallUtility("isInstalledApplication", {packageName}));
    });
}

String TovelPlugin::GetInstallReferrer(const String& key) {
    return UiCall::Run("GetInstallReferrer", [key] {
        if (!PlatformEnvironment::OnPhone())
            return String();
        return ReferrerValue(core::JValueAs<String>(CallUtility("getInstallReferrer", {})), key);
    });
}

String TovelPlugin::ReferrerValue(const String& referrer, const String& key) {
    if (referrer.IsNull() || key.IsNull())
        return referrer;
    const std::u16string_view text = referrer.view();
    const auto blank = [](char16_t c) { return c <= u' '; };
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t eq = text.find(u'=', pos);
        if (eq == std::u16string_view::npos)
            break;
        size_t from = pos, to = eq;
        while (from < to && blank(text[from]))
            ++from;
        while (to > from && blank(text[to - 1]))
            --to;
        const size_t amp = text.find(u'&', eq + 1);
        const size_t end = amp == std::u16string_view::npos ? text.size() : amp;
        if (text.substr(from, to - from) == key.view())
            return String(text.substr(eq + 1, end - eq - 1));
        if (amp == std::u16string_view::npos)
            break;
        pos = amp + 1;
    }
    return String();
}

JArray<String> TovelPlugin::LaunchBonusFlow(const String& data, int32_t requestCode) {
    if (!PlatformEnvironment::OnPhone())
        return JArray<String>{String(u"-2"), String(u""), String()};
    return UiCall::Run("LaunchBonusFlow", [data, requestCode] {
        const JArray<String> read = util::StringUtil::GetStrArray(
            AsyncThread::CallStatic(UTILITY_CLASS, "launchBonusFlowAsync", {data, requestCode}));
        // Always three, whatever the phone answered: the caller reads them all.
        JArray<String> out(3);
        for (int32_t i = 0; !read.IsNull() && i < read.size() && i < 3; ++i)
            out[i] = read[i];
        if (!out[2].IsNull() && out[2].IsEmpty())
            out[2] = String();
        return out;
    });
}

Ref<JavaObject> TovelPlugin::CreateLobiIntent(const String& data, int32_t type, int32_t) {
    if (!PlatformEnvironment::OnPhone())
        return Ref<JavaObject>();
    return UiCall::Run("CreateLobiIntent", [data, type] {
        core::PhoneSide& phone = core::PhoneSide::Require();
        Ref<JavaObject> intent = JValueAs<Ref<JavaObject>>(phone.CallStatic(kIntent, "<init>", {}));
        try {
            const String action = type == 0 ? BuildSettings().companionChatAction
                                  : type == 1
                                      ? BuildSettings().companionRankingAction
                                      : JValueAs<String>(phone.GetStatic(kIntent, "ACTION_MAIN"));
            Call(intent, "setAction", {action});
            Call(intent, "setClassName",
                 {TovelClub::PACKAGE_NAME()->ToString(), TovelClub::LOBI_CLASS_NAME()->ToString()});
            const int32_t flags =
                JValueAs<int32_t>(phone.GetStatic(kIntent, "FLAG_ACTIVITY_NEW_TASK")) |
                JValueAs<int32_t>(phone.GetStatic(kIntentCompat, "FLAG_ACTIVITY_CLEAR_TASK"));
            Call(intent, "setFlags", {flags});
            Call(intent, "putExtra", {BuildSettings().companionDataVersionKey, int32_t(100)});
            Call(intent, "putExtra", {BuildSettings().companionDataKey, data});
        } catch (...) {
            phone.Release(intent);
            throw;
        }
        return intent;
    });
}

void TovelPlugin::LaunchLobi(const String& data, int32_t type, int32_t number) {
    const bool started =
        PlatformEnvironment::OnPhone() && UiCall::Run("LaunchLobi", [data, type, number] {
            const Held intent(CreateLobiIntent(data, type, number));
            const Held activity(detail::Field(PLAYER_CLASS, "currentActivity"));
            const Held packages(Call(activity.ref, "getPackageManager", {}));
            const Held answering(
                Call(packages.ref, "queryIntentActivities", {intent.ref, int32_t(0)}));
            if (JValueAs<int32_t>(Call(answering.ref, "size", {})) == 0)
                return false;
            Call(activity.ref, "startActivity", {intent.ref});
            return true;
        });
    // The companion app is missing or too old: its guide page instead.
    if (!started)
        ui::Canvas::OpenBrowser(TovelClub::SITE_URL());
}

bool TovelPlugin::CloseTovelClub() {
    if (PlatformEnvironment::InEditor())
        return true;
    return UiCall::Run("CloseTovelClub", [] {
        return PlatformEnvironment::OnPhone() && JValueAs<bool>(CallUtility("closeTovelClub", {}));
    });
}

String TovelPlugin::InstalledApplicationList() {
    return UiCall::Run("InstalledApplicationList", [] {
        return PlatformEnvironment::OnPhone()
                   ? JValueAs<String>(CallUtility("installedApplicationList", {}))
                   : String();
    });
}

void TovelPlugin::ShowShareChooser(const String& text, const String& url, const String& imagePath) {
    if (!PlatformEnvironment::OnPhone())
        return;
    UiCall::Run("ShowShareChooser", [text, url, imagePath] {
        core::PhoneSide& phone = core::PhoneSide::Require();
        const bool picture = !String::IsNullOrEmpty(imagePath);
        const Held intent(phone.CallStatic(kIntent, "<init>", {}));
        Call(intent.ref, "setAction", {String(u"android.intent.action.SEND")});
        Call(intent.ref, "setType", {picture ? String(u"image/png") : String(u"text/plain")});
        String body = text.IsNull() ? String::Empty() : text;
        if (!String::IsNullOrEmpty(url))
            body = body + u"\t" + url;
        if (!body.IsEmpty())
            Call(intent.ref, "putExtra", {String(u"android.intent.extra.TEXT"), body});
        if (picture) {
            const Held activity(detail::Field(PLAYER_CLASS, "currentActivity"));
            const Held context(Call(activity.ref, "getApplicationContext", {}));
            const Held file(detail::Static("java.io.File", "<init>", {imagePath}));
            const Held address(
                detail::Static("android.support.v4.content.FileProvider", "getUriForFile",
                               {context.ref, GetPackageName() + u".fileprovider", file.ref}));
            Call(intent.ref, "addFlags",
                 {phone.GetStatic(kIntent, "FLAG_GRANT_READ_URI_PERMISSION")});
            Call(intent.ref, "putExtra", {String(u"android.intent.extra.STREAM"), address.ref});
        }
        const Held chooser(detail::Static(kIntent, "createChooser", {intent.ref, String::Empty()}));
        Call(chooser.ref, "putExtra",
             {String(u"android.intent.extra.EXTRA_INITIAL_INTENTS"), intent.ref});
        const Held activity(detail::Field(PLAYER_CLASS, "currentActivity"));
        Call(activity.ref, "startActivity", {chooser.ref});
    });
}

}  // namespace tovel::vanta::native
