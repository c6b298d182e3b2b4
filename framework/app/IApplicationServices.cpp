// Application services: screen, scale, orientation, device queries,
// permissions and the server call.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/CommonControl.h"
#include "framework/app/Dialog.h"
#include "framework/app/IApplication.h"
#include "framework/app/PluginLink.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/IntMath.h"
#include "framework/core/JSystem.h"
#include "host/api/Host.h"

namespace tovel::vanta::ui {

using core::JArray;
using core::Ref;
using core::String;
using tovel::common::cfg::Config;

namespace {

PluginLink& Plugin() {
    return AppHooks::Plugin();
}

host::Host& RequireHost() {
    return core::HostContext::Require();
}

}  // namespace

// ---- screen and scale ----

int32_t IApplication::GetWidth() {
    return Plugin().GetAppWidth();
}

int32_t IApplication::GetHeight() {
    return Plugin().GetAppHeight();
}

int32_t IApplication::GetWidth2() {
    return core::FloatToInt(float(GetWidth()) * 100.0f / resolutionScaleRatio_ + 0.01f);
}

int32_t IApplication::GetHeight2() {
    return core::FloatToInt(float(GetHeight()) * 100.0f / resolutionScaleRatio_ + 0.01f);
}

float IApplication::GetScaleRatio(bool forceAuto) {
    if (forceAuto || std::isnan(fixedScaleRatio_))
        return Plugin().GetScaleRatio(240, 240);
    return fixedScaleRatio_ * resolutionScaleRatio_ / 100.0f;
}

float IApplication::GetHalfResolutionScaleRatio() {
    const int32_t m = std::min(GetWidth2(), GetHeight2());
    if (m <= 0)
        return 100.0f;
    const int32_t q = m * 100 / 480;
    const int32_t k = q % 100 == 0 ? q / 100 : q / 100 + 1;
    return std::min(float(k * 240 * 100) / float(m), 100.0f);
}

void IApplication::SetViewport(int32_t width, int32_t height) noexcept {
    viewportWidth_ = width;
    viewportHeight_ = height;
}

JArray<int32_t> IApplication::GetViewport() {
    GetViewport_result[0] = viewportWidth_;
    GetViewport_result[1] = viewportHeight_;
    return GetViewport_result;
}

bool IApplication::IsSide() {
    if (DevelopmentHost())
        return ScreenWidth() > ScreenHeight();
    const int32_t o = GetOrientation();
    return o == 1 || o == 3;
}

// ---- orientation ----

int32_t IApplication::GetOrientation() {
    if (!host_)
        return 0;
    switch (host_->GetScreen().GetOrientation()) {
        case host::Orientation::PortraitUpsideDown:
            return 2;
        case host::Orientation::LandscapeLeft:
            return 3;
        case host::Orientation::LandscapeRight:
            return 1;
        default:
            return 0;
    }
}

void IApplication::SetOrientation(int32_t orientation) {
    host::Orientation o;
    switch (orientation) {
        case 0:
            o = host::Orientation::Portrait;
            break;
        case 1:
        case 90:
            o = host::Orientation::LandscapeRight;
            break;
        case 2:
        case 180:
            o = host::Orientation::PortraitUpsideDown;
            break;
        case 3:
        case 270:
            o = host::Orientation::LandscapeLeft;
            break;
        default:
            o = host::Orientation::AutoRotation;
            break;
    }
    RequireHost().GetScreen().SetOrientation(o);
}

bool IApplication::IsAutoOrientation() {
    return RequireHost().GetScreen().AutoRotateToPortrait();
}

void IApplication::ResetOrientation() {
    RequireHost().GetScreen().SetOrientation(defaultOrientation_);
}

// ---- device and program queries ----

bool IApplication::IsTablet() {
    if (isTabletResult_ < 0)
        isTabletResult_ = Plugin().IsTablet() ? 1 : 0;
    return isTabletResult_ == 1;
}

int32_t IApplication::GetSystemBarHeight() {
    if (getSystemBarHeightResult_ < 0)
        getSystemBarHeightResult_ = Plugin().GetSystemBarHeight();
    return getSystemBarHeightResult_;
}

int32_t IApplication::GetBattery() {
    const JArray<int32_t> info = Plugin().GetBatteryInfo();
    return info.size() > 1 ? info[1] : 0;
}

bool IApplication::IsBatteryCharging() {
    const JArray<int32_t> info = Plugin().GetBatteryInfo();
    return info.size() > 0 && info[0] == 2;
}

String IApplication::GetPackageName() {
    return Plugin().GetPackageName();
}

JArray<String> IApplication::GetLaunchArguments() {
    if (launchArguments_.IsNull())
        launchArguments_ = ParseLaunchArguments(Plugin().GetLaunchArguments());
    return launchArguments_;
}

JArray<String> IApplication::ParseLaunchArguments(const String& text) {
    std::vector<String> pieces;
    if (!text.IsNull()) {
        std::u16string current;
        bool quoted = false;
        auto nonBlank = [&current] { return String(current).Trim().size() > 0; };
        for (char16_t c : text.view()) {
            if (!quoted && (c == u' ' || c == u'\u3000')) {
                if (nonBlank())
                    pieces.emplace_back(current);
                current.clear();
            } else if (c == u'"' && !quoted) {
                if (nonBlank())
                    pieces.emplace_back(current);
                current.clear();
                quoted = true;
            } else if (c == u'"') {
                pieces.emplace_back(current);
                current.clear();
                quoted = false;
            } else {
                current.push_back(c);
            }
        }
        if (nonBlank())
            pieces.emplace_back(current);
    }
    JArray<String> out(int32_t(pieces.size()));
    for (size_t i = 0; i < pieces.size(); ++i)
        out[int32_t(i)] = pieces[i];
    return out;
}

String IApplication::GetProperty(const String& key) {
    String k = key;
    if (k == u"microedition.platform")
        k = String(u"Platform");
    if (k == u"Platform")
        return platform_;
    return java::lang::JSystem::GetProperty(k);
}

String IApplication::GetSourceURL() const {
    return Config::URL_PACKAGE;
}

String IApplication::GetEntryAssembly() {
    return core::Hooks::Get().entryAssembly();
}

Ref<core::Object> IApplication::GetResource() {
    return AppHooks::Get().frameworkResource();
}

core::ByteArray IApplication::LoadBytes(const String& path) {
    if (path.IsNull())
        throw core::ArgumentNullException(String(u"path"));
    std::vector<uint8_t> bytes;
    try {
        bytes = RequireHost().GetFiles().ReadAll(path.ToUtf8());
    } catch (const host::FileError& e) {
        throw core::IOException(String::FromUtf8(e.what()));
    }
    core::ByteArray out(int32_t(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), out.data());
    return out;
}

void IApplication::SetCommonControl(const Ref<CommonControl>& control) {
    commonControl_ = control;
}

Ref<CommonControl> IApplication::GetCommonControl() const {
    return commonControl_;
}

// ---- development switches ----

namespace {

bool DevSetting(const char* key, const char* def) {
    host::Host* host = core::HostContext::Get();
    if (!host)
        return std::string(def) == "on";
    return host->GetPreferences().GetString(key, def) == "on";
}

bool InDevelopmentHost() {
    host::Host* host = core::HostContext::Get();
    return Config::VANTA_EDITOR ||
           (host && host->GetDevice().GetPlatform() == host::Platform::Editor);
}

}  // namespace

bool IApplication::IsPaintModeEnable() {
    return InDevelopmentHost() && DevSetting("DEVCMD_PAINTMODE", "off");
}

bool IApplication::IsMetaKeyEnable() {
    return !InDevelopmentHost() || DevSetting("DEVCMD_METAKEY", "on");
}

bool IApplication::IsTimeSkipEnable() {
    return InDevelopmentHost() && DevSetting("DEVCMD_TIMESKIP", "on");
}

// ---- permissions ----

String IApplication::GetPermissionName(Permissions permission) {
    return permission == Permissions::WRITE_EXTERNAL_STORAGE
               ? String(u"android.permission.WRITE_EXTERNAL_STORAGE")
               : String::Empty();
}

void IApplication::RequestPermission(Permissions permission, const String& message, bool reboot,
                                     const OnRequestPermissionResult& method) {
    RequestPermission(GetPermissionName(permission), message, reboot, method);
}

void IApplication::RequestPermission(const String& permissionName, const String& message,
                                     bool reboot, const OnRequestPermissionResult& method) {
    PluginLink& plugin = Plugin();
    if (plugin.HasPermission(permissionName)) {
        if (method)
            RunOnUiThread(Procedure([&method] { method(true); }), true);
        return;
    }
    if (!String::IsNullOrEmpty(permissionName)) {
        const int32_t dot = permissionName.LastIndexOf(u'.');
        const String key =
            String(u"REQUEST_") + (dot >= 0 ? permissionName.Substring(dot + 1) : permissionName);
        host::Preferences& prefs = RequireHost().GetPreferences();
        const int32_t n = prefs.GetInt(key.ToUtf8(), 1);
        prefs.SetInt(key.ToUtf8(), n + 1);
        prefs.Save();
        if (n > 1 && plugin.CheckPermissionConfirmAfter(permissionName)) {
            if (method)
                RunOnUiThread(Procedure([&] {
                                  if (method(false))
                                      ShowPermissionError(permissionName, message);
                              }),
                              true);
            return;
        }
    }
    if (!message.IsNull()) {
        Ref<Dialog> d = core::New<Dialog>(Dialog::DIALOG_INFO, String(u"確認"));
        d->SetText(message);
        d->Show();
    }
    requestPermissionTable_.push_back({permissionName, reboot, false, method});
    plugin.RequestPermission2(permissionName);
}

namespace {

template <class Table>
bool TakeRecord(Table& table, const String& name, IApplication::RequestPermissionRecord& out) {
    for (auto it = table.begin(); it != table.end(); ++it)
        if (it->name_ == name) {
            out = std::move(*it);
            table.erase(it);
            return true;
        }
    return false;
}

}  // namespace

// After a restart request: every form finishes; without any form left the
// application ends now, otherwise the termination check ends it.
void IApplication::FinishForRestart() {
    FormManagerLink* fm = GetFormManager();
    if (fm)
        fm->RemoveAllForms();
    if (!fm || fm->GetFormsNum() == 0)
        Terminate();
}

void IApplication::RestartDialog() {
    Ref<Dialog> d = core::New<Dialog>(Dialog::DIALOG_INFO, String(u"確認"));
    d->SetText(String(u"アプリを再起動してください。"));
    if (Config::GUI_DIALOG) {
        d->Show([this](int32_t) { FinishForRestart(); });
    } else {
        d->Show();
        FinishForRestart();
    }
}

void IApplication::OnPermit(const String& permissionName) {
    lastPermitPermissionName_ = permissionName;
    RequestPermissionRecord rec;
    if (!TakeRecord(requestPermissionTable_, permissionName, rec))
        return;
    if (rec.method_)
        rec.method_(true);
    if (rec.reboot_ || rec.alwaysReboot_)
        RestartDialog();
}

void IApplication::OnNotPermit(const String& permissionName) {
    lastNotPermitPermissionName_ = permissionName;
    RequestPermissionRecord rec;
    if (!TakeRecord(requestPermissionTable_, permissionName, rec))
        return;
    if (rec.method_ && rec.method_(false))
        ShowPermissionError(permissionName, String());
    if (rec.alwaysReboot_)
        FinishForRestart();
}

void IApplication::ShowPermissionError(const String& /*permissionName*/, const String& message) {
    if (!message.IsNull()) {
        Ref<Dialog> d = core::New<Dialog>(Dialog::DIALOG_INFO, String(u"確認"));
        d->SetText(message);
        d->Show();
        Plugin().ShowDetailsSettings();
        return;
    }
    Ref<Dialog> d = core::New<Dialog>(Dialog::DIALOG_INFO, String(u"ｴﾗｰ"));
    d->SetText(String(u"アプリ情報>権限から権限を許可して頂く必要があります。"));
    d->Show();
}

// ---- server call ----

IApplication::StepRoutine IApplication::CheckTimeOut(std::shared_ptr<host::WebRequest> request,
                                                     float timeout) {
    struct State {
        bool started = false;
        double since = 0;
    };
    auto st = std::make_shared<State>();
    return [st, request = std::move(request), timeout]() -> bool {
        host::Host& host = RequireHost();
        const double now = host.GetClock().SecondsSinceStart();
        if (!st->started) {
            st->started = true;
            st->since = now;
            return true;
        }
        if (request->IsDone())
            return false;
        if (now - st->since >= double(timeout)) {
            host.GetDevice().DebugLog("TimeOut");
            return false;
        }
        return true;
    };
}

IApplication::StepRoutine IApplication::DoProcOnSrv(const String& url, const JArray<String>& keys) {
    struct State {
        std::shared_ptr<host::WebRequest> request;
        StepRoutine wait;
    };
    auto st = std::make_shared<State>();
    return [this, st, url, keys]() -> bool {
        if (!st->request) {
            std::vector<std::pair<std::string, std::string>> fields;
            for (int32_t i = 0; !keys.IsNull() && i < keys.size(); ++i)
                fields.emplace_back("keyword" + std::to_string(i + 1),
                                    keys[i].IsNull() ? "" : keys[i].ToUtf8());
            const String target = AppHooks::Get().getHttpsUrl(url);
            st->request = RequireHost().GetWeb().Post(target.ToUtf8(), fields);
            st->wait = CheckTimeOut(st->request, TIMEOUT_SEC);
        }
        if (st->wait && st->wait())
            return true;
        st->wait = nullptr;
        // A request that timed out answers nothing, like one that failed, so
        // that an earlier reply is never read as this one's.
        if (!st->request->IsDone() || !st->request->Error().empty())
            ret_ = String::Empty();
        else
            ret_ = String::FromUtf8(st->request->Text());
        return false;
    };
}

String IApplication::GetRetOfSrvProc() {
    IApplication* app = GetCurrentApp();
    return app ? app->ret_ : String::Empty();
}

}  // namespace tovel::vanta::ui
