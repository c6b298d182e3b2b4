// The life cycle: creation, start, focus, pause, quit, termination, the
// error path and the asynchronous connect thread.

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "framework/app/CommonControl.h"
#include "framework/app/DataFolder.h"
#include "framework/app/Dialog.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/app/InterfaceBase.h"
#include "framework/app/PluginLink.h"
#include "framework/core/ClockTime.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/JRandom.h"
#include "framework/core/JSystem.h"
#include "framework/core/Log.h"
#include "framework/core/PhoneSide.h"
#include "host/api/Host.h"

namespace tovel::vanta::ui {

using core::Ref;
using core::String;
using java::lang::JSystem;
using java::lang::JThread;
using tovel::common::cfg::Config;
using tovel::vanta::util::Log;

namespace {

AppHooks& H() {
    return AppHooks::Get();
}

struct ResourceClass {
    String name;
    std::function<void(const Ref<core::Object>&)> store;
};

std::vector<ResourceClass>& ResourceClasses() {
    static std::vector<ResourceClass> classes;
    return classes;
}

String LowerAscii(const String& s) {
    std::u16string out(s.view());
    for (char16_t& c : out)
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c - u'A' + u'a');
    return String(out);
}

}  // namespace

void IApplication::RegistResourceClass(const String& name,
                                       std::function<void(const Ref<core::Object>&)> store) {
    ResourceClasses().push_back({name, std::move(store)});
}

void IApplication::ClearResourceClasses() {
    ResourceClasses().clear();
}

// ---- creation ----

void IApplication::CreationStep(host::Host& host) {
    host_ = &host;
    core::HostContext::Set(&host);
    if (GetCurrentApp() == this) {
        // The wall clock of the whole system follows the host's (a fixed one in tests).
        JSystem::SetClockSource([] {
            if (host::Host* h = core::HostContext::Get())
                return h->GetClock().NowMillis() * 1000000;
            return int64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count());
        });
        installedClock_ = true;
    }
    try {
        CreationSequence(host);
    } catch (...) {
        Error(std::current_exception());
    }
}

void IApplication::CreationSequence(host::Host& host) {
    uiThread_ = JThread::CurrentThread();
    uiThreadPtr_.store(uiThread_.get(), std::memory_order_release);
    // Chosen before the configuration (its editor step) and again after it,
    // as the game's table also names the editor switch.
    const bool developmentHost = host.GetDevice().GetPlatform() == host::Platform::Editor;
    core::PlatformEnvironment::Choose(developmentHost);
    Config::Create(GetConfigClass());
    core::PlatformEnvironment::Choose(developmentHost);
    dataPath_ = DataFolder::Choose(host);
    created_.store(true);
    // A recorded run and its replay draw the same numbers.
    if (core::Hooks::Get().actionReplayMode() != 0)
        java::util::JRandom::SetFix(true);
    OnAwake();
    FrameworkObjects::CreateChildren();

    PluginLink& plugin = AppHooks::Plugin();
    plugin.Init(H().languageGet(), Config::PRINT);
    plugin.CancelNotifications(true, false);
    plugin.SetNotificationBackground(false);
    H().analyticsSetup();
    if (!Config::FULLSCREEN)
        plugin.Fullscreen(false);
    CenterCamera();
    metrics_ = std::make_unique<tovel::vanta::util::DisplayMetrics>();
    platform_ = String::FromUtf8(host.GetDevice().DeviceModel());
    defaultOrientation_ = host.GetScreen().GetOrientation();
    H().actionReplayInit();
    if (Config::MULTIPLE_PACKAGE)
        H().multiplePackageStaticFields();
    OnCreate();
    H().languageInit();
    for (const ResourceClass& rc : ResourceClasses())
        rc.store(H().loadResourceSet(LowerAscii(rc.name)));
    try {
        H().loadFrameworkResources();
    } catch (...) {
    }
    H().setTranslateEnable(Config::TRANSLATE);
    if (!Config::LANG_EN_ENABLE)
        H().setTranslateEnable(false);
}

// ---- start ----

void IApplication::StartStep() {
    try {
        StartSequence();
    } catch (...) {
        Error(std::current_exception());
        return;
    }
    visible_ = true;
}

void IApplication::StartSequence() {
    PluginLink& plugin = AppHooks::Plugin();
    if (!Config::FULLSCREEN)
        plugin.Fullscreen(false);
    if (!std::isnan(resolutionScaleMax_))
        SetResolutionScaleRatio(resolutionScaleMax_);
    CenterCamera();
    if (host_ && Config::DEBUG) {
        const host::Screen& s = host_->GetScreen();
        const std::vector<std::string> names = s.QualityLevelNames();
        const int32_t level = s.QualityLevel();
        if (level > 0 && size_t(level) < names.size() && names.size() >= 2) {
            plugin.ShowToast(String::FromUtf8("Quality Settings が " + names[size_t(level)] +
                                              " の為、古い端末で速度低下の恐れがあります。" +
                                              names[0] + ", " + names[1] + " を推奨します。"),
                             0);
        }
    }
    // The host starts its components (the framework singletons) with the app.
    FrameworkObjects::StartChildren();
    OnStart();
    if (host_)
        host_->GetScreen().SetSleepTimeoutNever();
    FocusHandler(true);
    if (Config::USE_ADVERTISING_ID) {
        updateAdvertisingId_ = true;
        plugin.StartAdvertisingId();
    }
}

// ---- focus, pause, quit ----

void IApplication::FocusHandler(bool focus) {
    if (DevelopmentHost()) {
        if (openBrowsing_) {
            PauseHandler(!focus);
            if (focus)
                openBrowsing_ = false;
        }
        if (!focus)
            return;
    }
    isFocus_ = focus;
    if (focus) {
        OnRestart();
        visible_ = true;
        return;
    }
    visible_ = false;
    if (FormManagerLink* fm = GetFormManager())
        fm->Deactivate();
    OnStop();
    H().soundSuspend();
}

void IApplication::ForEachFormTopDown(int32_t callMethodType) {
    FormManagerLink* fm = GetFormManager();
    if (!fm)
        return;
    for (int32_t i = fm->GetFormsNum() - 1; i >= 0; --i) {
        try {
            fm->DoMethod(i, callMethodType);
        } catch (...) {
        }
    }
}

void IApplication::PauseHandler(bool paused) {
    isPause_ = paused;
    PluginLink& plugin = AppHooks::Plugin();
    FormManagerLink* fm = GetFormManager();
    if (paused) {
        H().notifyDoNotify();
        plugin.SetNotificationBackground(true);
        if (fm)
            fm->ProcessEvent(FormManagerLink::EVENT_HIDDEN);
        ForEachFormTopDown(FormManagerLink::CALL_SUSPEND);
        if (fm)
            fm->Deactivate();
        OnSuspend();
        return;
    }
    H().notifyDoCancel();
    plugin.SetNotificationBackground(false);
    if (fm)
        fm->ProcessEvent(FormManagerLink::EVENT_RESUME);
    H().analyticsDispatchPageView();
    ForEachFormTopDown(FormManagerLink::CALL_RESUME);
    if (H().accountIsOpendLoginPage())
        H().accountResume();
    OnResume();
    StartAsyncConnectThread();
    tovel::vanta::util::ClockTime::UpdateServerTime();
}

void IApplication::QuitHandler() {
    H().notifyDoNotify();
    AppHooks::Plugin().SetNotificationBackground(true);
    if (FormManagerLink* fm = GetFormManager())
        fm->ProcessEvent(FormManagerLink::EVENT_EXIT);
    OnDestroy();
    AppHooks::Plugin().Finish();
    if (DevelopmentHost() && host_)
        host_->GetPreferences().Delete("DEVCMD_REPLAY_RECORD");
}

// ---- termination and the error path ----

void IApplication::Terminate() {
    if (termination_.exchange(true))
        return;
    FormManagerLink* fm = GetFormManager();
    if (fm && fm->GetFormsNum() > 0)
        fm->RemoveAllForms();
    if (fm)
        fm->ProcessEvent(FormManagerLink::EVENT_EXIT);
    if (ServerLink* server = H().server())
        server->Finish();
    tovel::vanta::util::ClockTime::Destroy();
}

void IApplication::Deactivate() {
    if (FormManagerLink* fm = GetFormManager())
        fm->Deactivate();
}

void IApplication::Error(const std::exception& e) {
    ErrorWithText(core::ExceptionText(e));
}

void IApplication::Error(std::exception_ptr e) {
    ErrorWithText(core::ExceptionText(e));
}

bool IApplication::CloseRequest() {
    form::FormManagerBase* fm = form::FormManagerBase::GetInstance();
    if (!fm || termination_)
        return false;
    fm->ShowTerminationDialog();
    return true;
}

bool IApplication::TerminateRequest() {
    form::FormManagerBase* fm = form::FormManagerBase::GetInstance();
    if (!fm || termination_ || fm->GetFormsNum() == 0)
        return false;
    fm->QuitWithoutAsking();
    return true;
}

void IApplication::ErrorWithText(const String& text) {
    endedByError_ = true;
    if (Config::DEBUG)
        Log::Info(text, nullptr);
    Ref<Dialog> dialog = core::New<Dialog>(Dialog::DIALOG_ERROR, String(u"ｴﾗｰ"));
    dialog->SetText(text);
    if (Config::GUI_DIALOG) {
        try {
            dialog->Show([this](int32_t) { Terminate(); });
            return;
        } catch (...) {
        }
    } else {
        try {
            dialog->Show();
        } catch (...) {
        }
    }
    Terminate();
}

// ---- asynchronous connect thread ----

void IApplication::StartAsyncConnectThread() {
    ServerLink* server = H().server();
    if (!server)
        return;
    std::lock_guard g(asyncConnectLock_);
    if (ExecuteAsyncConnectThread_ || !server->IsLogin() || server->GetAsyncConnectNum() <= 0)
        return;
    if (asyncConnectJoin_) {
        // The previous thread has cleared its field and only saves now.
        try {
            asyncConnectJoin_->Join();
        } catch (...) {
        }
    }
    ExecuteAsyncConnectThread_ = core::New<JThread>([this] { ExecuteAsyncConnectMethod(); });
    ExecuteAsyncConnectThread_->SetName("async connect");
    asyncConnectJoin_ = ExecuteAsyncConnectThread_;
    ExecuteAsyncConnectThread_->Start();
}

void IApplication::ExecuteAsyncConnectMethod() {
    ServerLink* kb = H().server();
    if (!kb) {
        std::lock_guard g(asyncConnectLock_);
        ExecuteAsyncConnectThread_ = nullptr;
        return;
    }
    try {
        kb->ReadyConnection();
    } catch (...) {
        std::lock_guard g(asyncConnectLock_);
        ExecuteAsyncConnectThread_ = nullptr;
        throw;
    }
    try {
        kb->ExecuteAsyncConnects();
    } catch (...) {
    }
    {
        std::lock_guard g(asyncConnectLock_);
        ExecuteAsyncConnectThread_ = nullptr;
    }
    kb->ReleaseConnection();
    RunOnUiThread(Procedure([kb] { kb->Save(); }), true);
}

// ---- files ----

void IApplication::CopyDirectory(const String& src, const String& dst) {
    host::FileSystem& fs = core::HostContext::Require().GetFiles();
    const std::string from = src.ToUtf8();
    const std::string to = dst.ToUtf8();
    if (!fs.DirectoryExists(from))
        return;
    fs.CreateDirectory(to);
    auto nameOf = [](const std::string& path) {
        const size_t slash = path.find_last_of('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    };
    for (const std::string& file : fs.ListFiles(from)) {
        const std::string target = to + "/" + nameOf(file);
        if (fs.FileExists(target))
            throw core::IOException(String::FromUtf8("The file '" + target + "' already exists."));
        fs.CopyFile(file, target);
    }
    for (const std::string& dir : fs.ListDirectories(from))
        CopyDirectory(String::FromUtf8(dir), String::FromUtf8(to + "/" + nameOf(dir)));
}

}  // namespace tovel::vanta::ui
