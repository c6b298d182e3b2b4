#pragma once
// The web view's two phone-side page displays: the newer bridge opens pages
// in an in-app tab of the phone's browser (not placed, shown or scripted
// from here), the older one drives the plug-in's embedded view. Every
// operation runs on the UI thread and the caller waits, even those that do
// nothing.
//
// In the editor nothing is made (`Create` false). Off the phone, on every
// host of this project, both stand in for the page display: `Create` is
// true with nothing made and `LoadUrl` opens the address in the host's
// browser.

#include <cstdint>

#include "framework/core/PhoneSide.h"
#include "framework/core/String.h"

namespace tovel::vanta::native {

class WebBoxPlugin {
  public:
    WebBoxPlugin() = delete;

    static constexpr const char* BUILDER_CLASS =
        "android.support.customtabs.CustomTabsIntent$Builder";
    static constexpr const char* HELPER_CLASS =
        "org.chromium.customtabsclient.shared.CustomTabsHelper";
    static constexpr const char* URI_CLASS = "android.net.Uri";

    static bool Create();
    static void SetViewRect(int32_t x, int32_t y, int32_t width, int32_t height);
    // Needs a Create before it.
    static void LoadUrl(const core::String& url);
    static void Dispose();
    static bool Visible();
    static void SetVisible(bool visible);
    static void SetJavaScriptEnabled(bool enabled);
    static void OpenAuthWebView(const core::String& url);

    // Whether Create has made the tab's intent (and holds the activity).
    static bool Prepared();
    static void ResetForTest();
};

class WebBoxPluginOld {
  public:
    WebBoxPluginOld() = delete;

    static constexpr const char* WEBBOX_CLASS = "plugin.WebBox";

    static bool Create();
    static void SetViewRect(int32_t x, int32_t y, int32_t width, int32_t height);
    static void LoadUrl(const core::String& url);
    static void Dispose();
    static bool Visible();
    static void SetVisible(bool visible);
    static void SetJavaScriptEnabled(bool enabled);
    static void OpenAuthWebView(const core::String& url);
};

}  // namespace tovel::vanta::native
