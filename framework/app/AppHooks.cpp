/*
 * Supplies the function table through which the framework reaches its optional services, and the
 * defaults that fill it. Defaults builds the table once, and Get hands out one changeable copy for
 * the whole process, whose entries can be replaced. Many defaults do nothing or return a neutral
 * value, while a few use the running form manager, the host or the small state kept here. Reset
 * restores both that state and the table.
 */
#include "framework/app/AppHooks.h"

#include "framework/app/AppHookDefaults.h"
#include "framework/app/FormManagerAppLink.h"
#include "framework/app/PluginLink.h"
#include "framework/core/Config.h"
#include "framework/core/HostContext.h"
#include "host/api/Host.h"

namespace tovel::vanta::ui {

using core::String;

namespace {

// The plugin hook returns a reference, so its default needs an object that lives as long as the
// program.
PluginLink& OffThePhone() {
    static PluginLink plugin;
    return plugin;
}

// Returns a reference so that the getter and setter hooks share one flag.
bool& TranslateEnabled() {
    static bool on = true;
    return on;
}

// The state behind the defaults, as a fresh start has it.
void ResetDefaultState() {
    OffThePhone().ResetResolution();
    TranslateEnabled() = true;
}

AppHooks Defaults() {
    AppHooks h;
    h.formManager = []() -> FormManagerLink* { return RunningFormManagerLink(); };
    h.server = []() -> ServerLink* { return nullptr; };
    h.plugin = []() -> PluginLink& { return OffThePhone(); };
    auto nothing = [] {};
    h.canvasCheckTouchCancel = nothing;
    h.canvasInputUpdate = nothing;
    h.canvasLastOpenBrowserFrame = [] { return int32_t(-1); };
    h.openBrowser = [](const String& url) {
        // Without a host the request is dropped.
        if (host::Host* host = core::HostContext::Get())
            host->GetDevice().OpenUrl(url.ToUtf8());
    };
    h.clearKeyBuffer = nothing;
    h.canvasCheckKeyPulse = [](int32_t) { return false; };
    h.adjustSurfaceLayout = nothing;
    h.isFepPanelCurrent = [] { return false; };
    h.initGuiGroup = nothing;
    h.endGuiGroup = nothing;
    h.isOffscreenRendering = [] { return false; };
    h.resetAsyncImageBudget = nothing;
    h.sebThisFrameRenderAnimation = nothing;
    h.sebResetThisFrameRender = nothing;
    h.soundUpdateJingle = nothing;
    h.soundSuspend = nothing;
    h.soundResume = nothing;
    h.closeJarCache = nothing;
    h.languageGet = [] { return int32_t(0); };
    h.languageInit = nothing;
    h.getTranslateEnable = [] { return TranslateEnabled(); };
    h.setTranslateEnable = [](bool on) { TranslateEnabled() = on; };
    h.profilerFrameUpdate = nothing;
    h.profilerBeginSample = [](const String&) {};
    h.profilerEndSample = nothing;
    h.notifyDoNotify = nothing;
    h.notifyDoCancel = nothing;
    h.analyticsSetup = nothing;
    h.analyticsDispatchPageView = nothing;
    h.accountIsOpendLoginPage = [] { return false; };
    h.accountResume = nothing;
    h.actionReplayInit = nothing;
    h.multiplePackageStaticFields = nothing;
    h.loadResourceSet = [](const String&) { return core::Ref<core::Object>(); };
    h.loadFrameworkResources = nothing;
    h.frameworkResource = [] { return core::Ref<core::Object>(); };
    h.getHttpsUrl = [](const String& url) {
        if (tovel::common::cfg::Config::HTTPS && !url.IsNull() && url.StartsWith(u"http://"))
            return String(u"https://") + url.Substring(7);
        return url;
    };
    h.dialogFormStart = [](int32_t, const String&, const String&, const String&) {};
    // Reports the dialog as finished at once with result -1, so a caller that polls for the end
    // does not wait for a dialog that never opens.
    h.dialogFormIsEnd = [] { return true; };
    h.dialogFormResult = [] { return int32_t(-1); };
    return h;
}

// Built once: a reset hands out the same functions again.
const AppHooks& DefaultTable() {
    static const AppHooks table = Defaults();
    return table;
}

}  // namespace

AppHooks& AppHooks::Get() {
    // A copy of the default table, so replacing a hook here leaves the defaults intact for Reset.
    static AppHooks hooks = DefaultTable();
    return hooks;
}

const AppHooks& DefaultAppHooks() {
    return DefaultTable();
}

// Assigns into the existing table, so references obtained from Get stay valid and see the defaults
// again.
void AppHooks::Reset() {
    ResetDefaultState();
    Get() = DefaultTable();
}

}  // namespace tovel::vanta::ui
