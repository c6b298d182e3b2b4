#include "framework/app/AppHooks.h"

#include "framework/app/FormManagerAppLink.h"
#include "framework/app/PluginLink.h"
#include "framework/core/Config.h"
#include "framework/core/HostContext.h"
#include "host/api/Host.h"

namespace tovel::vanta::ui {

using core::String;

namespace {

PluginLink& OffThePhone() {
    static PluginLink plugin;
    return plugin;
}

AppHooks Defaults() {
    AppHooks h;
    h.formManager = []() -> FormManagerLink* { return RunningFormManagerLink(); };
    h.server = []() -> ServerLink* { return nullptr; };
    OffThePhone().ResetResolution();
    h.plugin = []() -> PluginLink& { return OffThePhone(); };
    auto nothing = [] {};
    h.canvasCheckTouchCancel = nothing;
    h.canvasInputUpdate = nothing;
    h.canvasLastOpenBrowserFrame = [] { return int32_t(-1); };
    h.openBrowser = [](const String& url) {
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
    struct Translate {
        static bool& Enabled() {
            static bool on = true;
            return on;
        }
    };
    Translate::Enabled() = true;
    h.getTranslateEnable = [] { return Translate::Enabled(); };
    h.setTranslateEnable = [](bool on) { Translate::Enabled() = on; };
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
    h.dialogFormIsEnd = [] { return true; };
    h.dialogFormResult = [] { return int32_t(-1); };
    h.recordError = [](const String&) {};
    return h;
}

}  // namespace

AppHooks& AppHooks::Get() {
    static AppHooks hooks = Defaults();
    return hooks;
}

void AppHooks::Reset() {
    Get() = Defaults();
}

}  // namespace tovel::vanta::ui
