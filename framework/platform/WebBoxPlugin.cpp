/*
 * Opens web pages for the app through two bridges with nearly the same operations. These pass a
 * lambda to UiCall::Run, and those with real work to do choose inside it by PlatformEnvironment
 * between phone, editor and host. The newer bridge keeps two file-wide references between calls:
 * Create fills them, LoadUrl launches with them and Dispose gives them up. The older one keeps no
 * state here and forwards to static methods of one Java class.
 */
#include "framework/platform/WebBoxPlugin.h"

#include "framework/platform/PluginDetail.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/platform/UiCall.h"
#include "host/api/Device.h"
#include "host/api/Host.h"

namespace tovel::vanta::native {

using core::JavaObject;
using core::JValue;
using core::JValueAs;
using core::PlatformEnvironment;
using core::Ref;
using core::String;

namespace {

// Touched on the UI thread only.
Ref<JavaObject> activity;
// Set only by Create on the phone; Prepared reports whether it is there.
Ref<JavaObject> customTabsIntent;

// A phone object let go of when the holder goes, whichever way it goes.
struct Held {
    Ref<JavaObject> ref;
    explicit Held(const JValue& v) : ref(JValueAs<Ref<JavaObject>>(v)) {}
    // Not copyable, as a copy's destructor would release the same phone object a second time.
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        if (core::PhoneSide* side = core::PhoneSide::Installed())
            side->Release(ref);
    }
};

// r is emptied even when no PhoneSide is installed, so Prepared is false after Dispose in every
// environment.
void Release(Ref<JavaObject>& r) {
    if (core::PhoneSide* side = core::PhoneSide::Installed())
        side->Release(r);
    r = Ref<JavaObject>();
}

// Without a host the call does nothing and reports nothing to the caller.
void OpenInHostBrowser(const String& url) {
    if (host::Host* h = detail::Host())
        h->GetDevice().OpenUrl(detail::Utf8(url));
}

// The older bridge's static call, on the phone only.
JValue Old(const char* method, std::initializer_list<JValue> args) {
    return detail::Static(WebBoxPluginOld::WEBBOX_CLASS, method, args);
}

}  // namespace

// ---- newer bridge

bool WebBoxPlugin::Create() {
    // The editor gives false; off the phone the result is true although nothing is made, so true
    // alone does not mean Prepared.
    return UiCall::Run("WebBoxPlugin.Create", [] {
        if (PlatformEnvironment::InEditor())
            return false;
        if (!PlatformEnvironment::OnPhone())
            return true;
        core::PhoneSide& phone = core::PhoneSide::Require();
        // Kept past this call because LoadUrl passes it to launchUrl.
        activity = JValueAs<Ref<JavaObject>>(
            phone.GetStatic(TovelPlugin::PLAYER_CLASS, "currentActivity"));
        // "<init>" is Java's name for a constructor, so this makes the builder. It is needed only
        // until build has run, and Held releases it on return or on an exception.
        const Held builder(phone.CallStatic(BUILDER_CLASS, "<init>", {}));
        const JValue noTitle[] = {false};
        phone.Call(builder.ref, "setShowTitle", noTitle);
        customTabsIntent = JValueAs<Ref<JavaObject>>(phone.Call(builder.ref, "build", {}));
        const JValue withActivity[] = {activity};
        // The package the helper picks for this activity is set on the tab's inner intent, which
        // limits the launch to that browser package.
        const JValue package[] = {
            phone.CallStatic(HELPER_CLASS, "getPackageNameToUse", withActivity)};
        const Held intent(phone.Get(customTabsIntent, "intent"));
        phone.Call(intent.ref, "setPackage", package);
        return true;
    });
}

void WebBoxPlugin::SetViewRect(int32_t, int32_t, int32_t, int32_t) {
    UiCall::Run("WebBoxPlugin.SetViewRect", [] {});
}

void WebBoxPlugin::LoadUrl(const String& url) {
    UiCall::Run("WebBoxPlugin.LoadUrl", [url] {
        if (PlatformEnvironment::InEditor())
            return;
        // Tested before PhoneSide::Require, so hosts without a phone side never reach that call.
        if (!PlatformEnvironment::OnPhone()) {
            OpenInHostBrowser(url);
            return;
        }
        core::PhoneSide& phone = core::PhoneSide::Require();
        const JValue text[] = {url};
        // launchUrl takes a Uri object, not text. The parsed object stays held until the lambda
        // ends, which is after the launch.
        const Held address(phone.CallStatic(URI_CLASS, "parse", text));
        const JValue args[] = {activity, address.ref};
        phone.Call(customTabsIntent, "launchUrl", args);
    });
}

// Launching again on the phone needs a new Create, since both references are empty afterwards.
void WebBoxPlugin::Dispose() {
    UiCall::Run("WebBoxPlugin.Dispose", [] {
        Release(customTabsIntent);
        Release(activity);
    });
}

// A constant: it says nothing of whether a tab is open or Create has run.
bool WebBoxPlugin::Visible() {
    return UiCall::Run("WebBoxPlugin.Visible", [] { return true; });
}

void WebBoxPlugin::SetVisible(bool) {
    UiCall::Run("WebBoxPlugin.SetVisible", [] {});
}

void WebBoxPlugin::SetJavaScriptEnabled(bool) {
    UiCall::Run("WebBoxPlugin.SetJavaScriptEnabled", [] {});
}

void WebBoxPlugin::OpenAuthWebView(const String&) {
    UiCall::Run("WebBoxPlugin.OpenAuthWebView", [] {});
}

// The reference is read inside Run because it belongs to the UI thread; another thread gets a copy
// of the answer.
bool WebBoxPlugin::Prepared() {
    return UiCall::Run("WebBoxPlugin.Prepared", [] { return bool(customTabsIntent); });
}

// Empties the references directly, without a PhoneSide release and without going through UiCall.
void WebBoxPlugin::ResetForTest() {
    activity = Ref<JavaObject>();
    customTabsIntent = Ref<JavaObject>();
}

// ---- older bridge

bool WebBoxPluginOld::Create() {
    return UiCall::Run("WebBoxPluginOld.Create", [] {
        if (PlatformEnvironment::InEditor())
            return false;
        // The value returned by the Java call is not read; on the phone a failure can reach the
        // caller only as an exception.
        if (PlatformEnvironment::OnPhone())
            Old("create", {});
        return true;
    });
}

void WebBoxPluginOld::SetViewRect(int32_t x, int32_t y, int32_t width, int32_t height) {
    UiCall::Run("WebBoxPluginOld.SetViewRect", [x, y, width, height] {
        if (PlatformEnvironment::OnPhone())
            Old("setViewRect", {x, y, width, height});
    });
}

// In the editor neither branch applies and the address is ignored.
void WebBoxPluginOld::LoadUrl(const String& url) {
    UiCall::Run("WebBoxPluginOld.LoadUrl", [url] {
        if (PlatformEnvironment::OnPhone())
            Old("loadUrl", {url});
        else if (!PlatformEnvironment::InEditor())
            OpenInHostBrowser(url);
    });
}

void WebBoxPluginOld::Dispose() {
    UiCall::Run("WebBoxPluginOld.Dispose", [] {
        if (PlatformEnvironment::OnPhone())
            Old("dispose", {});
    });
}

bool WebBoxPluginOld::Visible() {
    return UiCall::Run("WebBoxPluginOld.Visible", [] {
        // The && keeps the Java call from being made off the phone, where the answer is false,
        // unlike the newer bridge's constant true.
        return PlatformEnvironment::OnPhone() && JValueAs<bool>(Old("visible", {}));
    });
}

void WebBoxPluginOld::SetVisible(bool visible) {
    UiCall::Run("WebBoxPluginOld.SetVisible", [visible] {
        if (PlatformEnvironment::OnPhone())
            Old("setVisible", {visible});
    });
}

// The flag is dropped in every environment, the phone included; no Java method is called.
void WebBoxPluginOld::SetJavaScriptEnabled(bool) {
    UiCall::Run("WebBoxPluginOld.SetJavaScriptEnabled", [] {});
}

void WebBoxPluginOld::OpenAuthWebView(const String&) {
    UiCall::Run("WebBoxPluginOld.OpenAuthWebView", [] {});
}

}  // namespace tovel::vanta::native
