// Device and screen facts, the app area, the scale ratio and the plug-in clock.

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "framework/app/AppHooks.h"
#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/IntMath.h"
#include "framework/core/JNumber.h"
#include "framework/core/JSystem.h"
#include "framework/platform/PluginDetail.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/platform/UiCall.h"
#include "host/api/Host.h"

namespace tovel::vanta::native {

using core::JArray;
using core::JValue;
using core::JValueAs;
using core::PlatformEnvironment;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::ui::AppHooks;
using tovel::vanta::ui::IApplication;

namespace {

// An int answer asked once; any int32 value can be cached.
class IntCache {
  public:
    template <class F>
    int32_t Get(F&& ask) {
        int64_t v = value_.load(std::memory_order_acquire);
        if (v == kNotAsked) {
            v = ask();
            value_.store(v, std::memory_order_release);
        }
        return int32_t(v);
    }
    bool Known() const { return value_.load(std::memory_order_acquire) != kNotAsked; }
    int32_t Peek() const { return int32_t(value_.load(std::memory_order_acquire)); }
    void Set(int32_t v) { value_.store(v, std::memory_order_release); }
    void Forget() { value_.store(kNotAsked, std::memory_order_release); }

  private:
    static constexpr int64_t kNotAsked = INT64_MIN;
    std::atomic<int64_t> value_{kNotAsked};
};

class TextCache {
  public:
    template <class F>
    String Get(F&& ask) {
        {
            std::lock_guard g(lock_);
            if (asked_)
                return value_;
        }
        String v = ask();  // asked outside the lock: the UI thread may need it meanwhile
        std::lock_guard g(lock_);
        value_ = v;
        asked_ = true;
        return v;
    }
    void Forget() {
        std::lock_guard g(lock_);
        asked_ = false;
        value_ = String();
    }

  private:
    std::mutex lock_;
    bool asked_ = false;
    String value_;
};

// The last answer, which fonts and the layout ask for many times a frame:
// read without the lock while `seq` is even and the same before and after
// the reads; writers hold the lock and make it odd while they change it.
// No fences: each change is a sequentially consistent store, so a reader
// that sees one also sees the odd count before it, and the readers' acquire
// loads keep the second look at the count after them.
struct ScaleState {
    std::mutex lock;
    std::atomic<uint32_t> seq{0};
    std::atomic<float> ratio{0};
    std::atomic<int32_t> reqWidth{0}, reqHeight{0};
    std::atomic<int32_t> appWidth{0}, appHeight{0};
    std::atomic<int32_t> frame{0};
    float base = 0;  // under the lock

    // The lock held.
    template <class F>
    void Write(F&& change) {
        const uint32_t n = seq.load(std::memory_order_relaxed);
        seq.store(n + 1, std::memory_order_relaxed);
        change();
        seq.store(n + 2, std::memory_order_release);
    }
    bool Answers(int32_t w, int32_t h, int32_t aw, int32_t ah, int32_t f) const {
        constexpr auto r = std::memory_order_acquire;
        return w == reqWidth.load(r) && h == reqHeight.load(r) && aw == appWidth.load(r) &&
               ah == appHeight.load(r) && f == frame.load(r);
    }
};

struct DeviceState {
    IntCache sdk, isTablet, systemBarHeight, statusBarHeight, vantaVersion, statusBarPosition;
    IntCache appWidth, appHeight;
    std::atomic<int32_t> lastCanvasWidth{0}, lastCanvasHeight{0};
    TextCache release, packageName;
    ScaleState scale;
};

DeviceState& D() {
    static DeviceState state;
    return state;
}

bool OnPhone() {
    return PlatformEnvironment::OnPhone();
}

bool AndroidAbove25() {
    return Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && TovelPlugin::GetSDK() > 25;
}

bool PanelShown() {
    return AppHooks::Get().isFepPanelCurrent();
}

int32_t ScreenWidth() {
    return core::Hooks::Get().screenWidth();
}

int32_t ScreenHeight() {
    return core::Hooks::Get().screenHeight();
}

// A number the host names off the phone (its usable area, its scale), 0 when none.
float HostNumber(const char* key) {
    host::Host* host = detail::Host();
    return host ? float(std::atof(host->GetDevice().GetParam(key).c_str())) : 0.0f;
}

// The scale ratio the host names, read with the application's width.
std::atomic<float> givenScaleRatio{0};

int32_t HostSystemBarHeight() {
    host::Host* host = detail::Host();
    return host ? int32_t(host->GetDevice().SystemBarHeight()) : int32_t(0);
}

int32_t AskAppWidth() {
    return UiCall::Run("GetAppWidth", [] {
        if (OnPhone())
            return TovelPlugin::ToRenderPixels(
                JValueAs<int32_t>(TovelPlugin::CallUtility("getAppWidth", {})));
        givenScaleRatio.store(HostNumber("screen.scaleRatio"));
        const int32_t usable = int32_t(HostNumber("screen.appWidth"));
        return usable > 0 ? usable : ScreenWidth();
    });
}

int32_t AskAppHeight() {
    return UiCall::Run("GetAppHeight", [] {
        if (OnPhone()) {
            if (Config::BUILD_TYPE == Config::BUILDTYPE_SUGO &&
                Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && TovelPlugin::GetSDK() >= 26)
                return ScreenHeight();
            return TovelPlugin::ToRenderPixels(
                JValueAs<int32_t>(TovelPlugin::CallUtility("getAppHeight", {})));
        }
        const int32_t usable = int32_t(HostNumber("screen.appHeight"));
        return usable > 0 ? usable : ScreenHeight();
    });
}

}  // namespace

void detail::ResetDevice() {
    DeviceState& d = D();
    for (IntCache* c : {&d.sdk, &d.isTablet, &d.systemBarHeight, &d.statusBarHeight,
                        &d.vantaVersion, &d.statusBarPosition, &d.appWidth, &d.appHeight})
        c->Forget();
    d.lastCanvasWidth = 0;
    d.lastCanvasHeight = 0;
    d.release.Forget();
    d.packageName.Forget();
    std::lock_guard g(d.scale.lock);
    d.scale.Write([&] {
        d.scale.ratio = 0;
        d.scale.reqWidth = d.scale.reqHeight = d.scale.appWidth = d.scale.appHeight = 0;
        d.scale.frame = 0;
    });
    d.scale.base = 0;
}

int32_t TovelPlugin::ToRenderPixels(int32_t nativePixels) {
    const float scale = core::Hooks::Get().resolutionScaleRatio();
    return core::FloatToInt(scale * float(nativePixels) / 100.0f + 0.01f);
}

int32_t TovelPlugin::GetSDK() {
    return D().sdk.Get([] {
        return UiCall::Run("GetSDK", [] {
            return OnPhone() ? JValueAs<int32_t>(detail::Field(VERSION_CLASS, "SDK_INT"))
                             : int32_t(21);
        });
    });
}

String TovelPlugin::GetRelease() {
    return D().release.Get([] {
        return UiCall::Run("GetRelease", [] {
            if (OnPhone())
                return JValueAs<String>(detail::Field(VERSION_CLASS, "RELEASE"));
            host::Host* host = detail::Host();
            const std::string given = host ? host->GetDevice().GetParam("os.release") : "";
            return given.empty() ? String(u"5.0") : String::FromUtf8(given);
        });
    });
}

String TovelPlugin::GetReleaseNumber() {
    const String release = GetRelease();
    core::StringBuilder kept;
    for (char16_t c : release.view()) {
        if ((c >= u'0' && c <= u'9') || c == u'.')
            kept.Append(c);
    }
    return kept.Length() == 0 ? String(u"7.0") : kept.ToString();
}

bool TovelPlugin::IsTablet() {
    return D().isTablet.Get([] {
        return UiCall::Run("IsTablet", [] {
            return OnPhone() && JValueAs<bool>(CallUtility("isTablet", {})) ? 1 : 0;
        });
    }) == 1;
}

int32_t TovelPlugin::GetSystemBarHeight() {
    return D().systemBarHeight.Get([] {
        return UiCall::Run("GetSystemBarHeight", [] {
            return OnPhone()
                       ? ToRenderPixels(JValueAs<int32_t>(CallUtility("getSystemBarHeight", {})))
                       : HostSystemBarHeight();
        });
    });
}

int32_t TovelPlugin::GetStatusBarHeight() {
    DeviceState& d = D();
    if (AndroidAbove25()) {
        d.statusBarHeight.Set(0);
        return 0;
    }
    const int32_t height = UiCall::Run("GetStatusBarHeight", [] {
        if (!OnPhone())
            return HostSystemBarHeight();
        if (GetVantaVarsion() <= 529)
            return int32_t(0);
        const int32_t h = ToRenderPixels(JValueAs<int32_t>(CallUtility("getStatusBarHeight", {})));
        return h < 0 ? int32_t(0) : h;
    });
    d.statusBarHeight.Set(height);
    return height;
}

int32_t TovelPlugin::GetVantaVarsion() {
    return D().vantaVersion.Get([] {
        const String text = core::Hooks::Get().engineVersion();
        core::StringBuilder digits;
        for (char16_t c : text.view()) {
            if (c == u'.')
                continue;
            if (c < u'0' || c > u'9')
                break;
            digits.Append(c);
        }
        return java::lang::JInteger::ParseInt(digits.ToString());
    });
}

int32_t TovelPlugin::GetStatusBarPosition() {
    if (AndroidAbove25())
        return 0;
    return D().statusBarPosition.Get([] {
        return UiCall::Run("GetStatusBarPosition", [] {
            return OnPhone() ? JValueAs<int32_t>(CallUtility("getStatusBarPosition", {}))
                             : int32_t(0);
        });
    });
}

void TovelPlugin::Fullscreen(bool enable) {
    if (Config::FULLSCREEN)
        return;
    UiCall::Run("Fullscreen", [enable] {
        if (host::Host* host = detail::Host()) {
            // The host sets the flag together with the size; the size stays.
            host::Screen& s = host->GetScreen();
            if (s.Fullscreen() != enable)
                s.SetResolution(s.Width(), s.Height(), enable);
        }
        if (OnPhone())
            CallUtility("fullscreen", {enable});
    });
}

bool TovelPlugin::IsFullscreen() {
    return UiCall::Run("IsFullscreen", [] { return core::Hooks::Get().isFullscreen(); });
}

int32_t TovelPlugin::GetWidth() {
    return UiCall::Run("GetWidth", [] {
        DeviceState& d = D();
        if (PanelShown())
            return d.lastCanvasWidth.load();
        const int32_t w = ScreenWidth();
        d.lastCanvasWidth.store(w);
        return w;
    });
}

int32_t TovelPlugin::GetHeight() {
    return UiCall::Run("GetHeight", [] {
        DeviceState& d = D();
        if (PanelShown())
            return d.lastCanvasHeight.load();
        const int32_t h = ScreenHeight();
        d.lastCanvasHeight.store(h);
        return h;
    });
}

int32_t TovelPlugin::GetAppWidth() {
    if (PlatformEnvironment::InEditor())
        D().appWidth.Forget();
    return D().appWidth.Get(AskAppWidth);
}

int32_t TovelPlugin::GetAppHeight() {
    if (PlatformEnvironment::InEditor())
        D().appHeight.Forget();
    return D().appHeight.Get(AskAppHeight);
}

void TovelPlugin::UpdateAppSize() {
    DeviceState& d = D();
    if (!d.appWidth.Known() || !d.appHeight.Known())
        return;
    const int32_t w = d.appWidth.Peek();
    const int32_t h = d.appHeight.Peek();
    if ((w < h) != (ScreenWidth() < ScreenHeight())) {
        d.appWidth.Set(h);
        d.appHeight.Set(w);
    }
}

void TovelPlugin::ResetAppSize() {
    D().appWidth.Forget();
    D().appHeight.Forget();
    GetAppWidth();
    GetAppHeight();
}

void TovelPlugin::ResetResolution() {
    D().appWidth.Forget();
    D().appHeight.Forget();
    D().statusBarHeight.Forget();
}

float TovelPlugin::GetScaleRatio(int32_t width, int32_t height) {
    const int32_t frame = IApplication::TotalFrames();
    const int32_t appWidth = GetAppWidth();
    const int32_t appHeight = GetAppHeight();
    const float baseSide = float(Config::LANDSCAPE_GAME ? height : width);
    ScaleState& s = D().scale;
    if (const uint32_t seen = s.seq.load(std::memory_order_acquire); !(seen & 1)) {
        const bool answers = s.Answers(width, height, appWidth, appHeight, frame);
        const float ratio = s.ratio.load(std::memory_order_acquire);
        if (answers && s.seq.load(std::memory_order_relaxed) == seen)
            return ratio;
    }
    {
        std::lock_guard g(s.lock);
        if (s.Answers(width, height, appWidth, appHeight, frame))
            return s.ratio;
        bool panel = false;
        s.Write([&] {
            s.frame = frame;
            // The panel's keyboard shrinks the screen; the layout keeps its scale.
            panel = PanelShown() && s.base > 0;
            if (panel)
                return;
            s.reqWidth = width;
            s.reqHeight = height;
            s.appWidth = appWidth;
            s.appHeight = appHeight;
        });
        if (panel)
            return baseSide * 100.0f / s.base;
    }
    const float ratio = UiCall::Run("GetScaleRatio", [=] {
        if (!OnPhone()) {
            const float given = givenScaleRatio.load();
            if (given > 0 && width == 240 && height == 240)
                return given;
            return std::min(float(appWidth) * 100.0f / float(width),
                            float(appHeight) * 100.0f / float(height));
        }
        const int32_t ad =
            Config::ADMOB_ENABLE
                ? core::FloatToInt(float(PluginHooks::Get().adHeight()) *
                                   core::Hooks::Get().resolutionScaleRatio() / 100.0f)
                : 0;
        return JValueAs<float>(CallUtility("getScaleRatio", {width, height, int32_t(0), -ad}));
    });
    std::lock_guard g(s.lock);
    s.Write([&] { s.ratio = ratio; });
    s.base = baseSide * 100.0f / ratio;
    return ratio;
}

String TovelPlugin::GetPackageName() {
    return D().packageName.Get([] {
        return UiCall::Run("GetPackageName", [] {
            if (OnPhone())
                return JValueAs<String>(CallUtility("getPackageName", {}));
            if (PlatformEnvironment::InEditor()) {
                host::Host* host = detail::Host();
                return host ? String::FromUtf8(host->GetDevice().PackageName()) : String::Empty();
            }
            return String::Empty();
        });
    });
}

bool TovelPlugin::SetClockTime(int64_t time, int32_t precision) {
    LogAndroidOnly(String(u"[TovelPlugin.SetClockTime] 1"));
    const bool set = UiCall::Run("SetClockTime", [=] {
        LogAndroidOnly(String(u"[TovelPlugin.SetClockTime] [RunOnUiThread] 1-1"));
        if (!OnPhone())
            return false;
        LogAndroidOnly(String(u"[TovelPlugin.SetClockTime] [RunOnUiThread] 1-2"));
        CallUtility("setClockTime", {time, precision});
        LogAndroidOnly(String(u"[TovelPlugin.SetClockTime] [RunOnUiThread] 1-3"));
        return true;
    });
    LogAndroidOnly(String(u"[TovelPlugin.SetClockTime] 2"));
    return set;
}

int64_t TovelPlugin::GetClockTime() {
    return UiCall::Run("GetClockTime", [] {
        return OnPhone() ? JValueAs<int64_t>(CallUtility("getClockTime", {}))
                         : java::lang::JSystem::CurrentTimeMillis();
    });
}

JArray<int32_t> TovelPlugin::GetBatteryInfo() {
    return UiCall::Run("GetBatteryInfo", [] {
        if (OnPhone())
            return JValueAs<JArray<int32_t>>(CallUtility("getBatteryInfo", {}));
        host::Host* host = detail::Host();
        if (!host)
            return JArray<int32_t>{0, 0};
        const host::BatteryInfo b = host->GetDevice().Battery();
        return JArray<int32_t>{b.charging ? 2 : 0, b.level};
    });
}

void TovelPlugin::Vibrator(const JArray<int64_t>& pattern) {
    if (!OnPhone())
        return;
    UiCall::Run("Vibrator", [&] { CallUtility("vibrator", {pattern}); });
}

bool TovelPlugin::SupportsDepth24() {
    return UiCall::Run("SupportsDepth24", [] {
        if (!OnPhone() || Config::APPLI_TYPE != Config::APPLITYPE_ANDROID)
            return true;
        const JValue constant = detail::Field(GLES20_CLASS, "GL_EXTENSIONS");
        const String text =
            JValueAs<String>(detail::Static(GLES20_CLASS, "glGetString", {constant}));
        const std::u16string_view want = u"gl_oes_depth24";
        std::u16string lower(text.view());
        for (char16_t& c : lower) {
            if (c >= u'A' && c <= u'Z')
                c = char16_t(c - u'A' + u'a');
        }
        return lower.find(want) != std::u16string::npos;
    });
}

}  // namespace tovel::vanta::native
