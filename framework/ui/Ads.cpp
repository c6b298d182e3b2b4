/*
 * Shows the banner and the full-screen ad through the ad plug-in. The banner side is a thin layer
 * over one view held in static fields, so every AdMobView object speaks for the same view. The
 * full-screen side blocks the calling worker in Show, which polls the plug-in's state and
 * publishes its progress in static atomics that DrawLoading reads to paint the overlay. Load has
 * to yield an ad object before Show has anything to present, and InstallBridgeWrappers must run
 * before the canvas, the web view and the plug-in can reach the functions set here.
 */
#include "framework/ui/Ads.h"

#include "framework/app/FormHooks.h"
#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/DisplayMetrics.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/JSystem.h"
#include "framework/core/JThread.h"
#include "framework/core/Log.h"
#include "framework/lang/Language.h"
#include "framework/net/WebBox.h"
#include "framework/platform/AdMobPlugin.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/platform/UiCall.h"
#include "framework/platform/WebBoxPlugin.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "host/api/Host.h"

namespace tovel::vanta::native {

using core::JavaObject;
using core::Ref;
using core::String;
using java::lang::JSystem;
using tovel::common::cfg::Config;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::IApplication;
using tovel::vanta::util::Language;
using tovel::vanta::util::Log;

namespace {

// The view object the canvas holds: dropping it removes the banner.
class BannerHandle final : public core::Object {
  public:
    explicit BannerHandle(Ref<JavaObject> view) : view_(std::move(view)) {}
    ~BannerHandle() override { view_.Dispose(); }
    AdMobView& View() { return view_; }

  private:
    // Has no state of its own, since AdMobView's fields are static; constructing it is what
    // registers the view.
    AdMobView view_;
};

// Held in a function so that it is built at first use. While it is empty, Sleep falls back to the
// host clock or the thread.
std::function<void(int64_t)>& SleepHook() {
    static std::function<void(int64_t)> sleep;
    return sleep;
}

float ResolutionScale() {
    return core::Hooks::Get().resolutionScaleRatio();
}

// The overlay's scale in percent; 100 (unscaled) while there is no current application.
float OverlayRatio() {
    IApplication* app = IApplication::GetCurrentApp();
    return app ? app->GetScaleRatio(false) : 100.0f;
}

int32_t ScreenWidth() {
    return core::Hooks::Get().screenWidth();
}

int32_t ScreenHeight() {
    return core::Hooks::Get().screenHeight();
}

}  // namespace

// ---- banner

AdMobView::AdMobView(Ref<JavaObject> view) {
    admob_ = std::move(view);
}

void AdMobView::Start() {
    AdMobPlugin::Start(admob_);
}

bool AdMobView::IsStart() {
    return AdMobPlugin::IsStart(admob_);
}

bool AdMobView::IsLoad() {
    return AdMobPlugin::IsLoad(admob_);
}

void AdMobView::Dispose() {
    AdMobPlugin::RemoveAdMobView(admob_);
}

// adHeight_ is shared by all banners, and -1 marks it as not measured yet. At density 2.0 a
// fixed-size banner is 100 high; with a resolution scale of 50 the result is 100 * 50 / 100 = 50.
int32_t AdMobView::GetAdHeight() {
    // No banner view exists off the phone: the strip is the one the host keeps.
    if (!core::PlatformEnvironment::OnPhone())
        return PluginHooks::HostBannerHeight();
    if (Config::AD_SIZE == SMART_BANNER) {
        // Without a view the height is 0, so the call never goes out on a null object.
        adHeight_ = admob_ ? core::JValueAs<int32_t>(
                                 core::PhoneSide::Require().Call(admob_, "getAdHeight", {}))
                           : 0;
    } else if (adHeight_ == -1) {
        adHeight_ = int32_t(tovel::vanta::util::DisplayMetrics::Density() * 50.0f);
    }
    // The cast cuts off the fraction, so the 0.01 keeps a product such as 49.9999 from losing a
    // whole pixel.
    return int32_t(ResolutionScale() * float(adHeight_) / 100.0f + 0.01f);
}

Ref<core::Object> AdMobView::Create(int32_t adSize, const String& adUnitId, int32_t location) {
    Ref<JavaObject> view = AdMobPlugin::CreateAdMobView(adSize, adUnitId, location);
    if (!view)
        return Ref<core::Object>();
    return Ref<core::Object>(core::New<BannerHandle>(std::move(view)));
}

// The cast also gives null for an empty handle or an object of another type. The pointer belongs
// to the handle and must not outlive it.
AdMobView* AdMobView::Of(const Ref<core::Object>& handle) {
    auto* banner = dynamic_cast<BannerHandle*>(handle.get());
    return banner ? &banner->View() : nullptr;
}

void AdMobView::ResetForTest() {
    admob_ = Ref<JavaObject>();
    adHeight_ = -1;
}

// ---- full-screen ad

InterstitialAd::InterstitialAd() {
    // The flag is static, so constructing an ad turns the countdown back on for all of them;
    // SetEnabledCountDown(false) has to come after the construction.
    isEnabledCountDown_.store(true);
}

InterstitialAd::~InterstitialAd() = default;

void InterstitialAd::SetAdUnitId(const String& adUnitId) {
    adUnitId_ = ui::Canvas::AdUnitIdFor(adUnitId, Language::Japanese());
}

bool InterstitialAd::Load() {
    if (String::IsNullOrEmpty(adUnitId_))
        throw core::ArgumentException(String(u"広告IDが未設定"));
    // True means only that the plug-in returned an ad object. It may still be loading, which is
    // why Show waits on the Load state.
    object_ = AdMobPlugin::LoadInterstitialAd(adUnitId_);
    return bool(object_);
}

InterstitialAd::State InterstitialAd::GetState() const {
    if (!object_)
        return State::None;
    return State(AdMobPlugin::GetInterstitialAdState(object_));
}

// An ad on screen still counts as loaded; a closed or failed one does not.
bool InterstitialAd::IsLoaded() const {
    const State s = GetState();
    return s == State::Loaded || s == State::Show;
}

void InterstitialAd::Dispose() {
    object_ = Ref<JavaObject>();
}

// An installed hook wins over the host clock, and that over a real thread sleep. The loops in Show
// measure time with CurrentTimeMillis, so a hook has to let that clock advance or the countdown
// never ends.
void InterstitialAd::Sleep(int64_t millis) {
    if (const auto& sleep = SleepHook())
        sleep(millis);
    else if (host::Host* host = core::HostContext::Get())
        host->GetClock().SleepMillis(millis);
    else
        java::lang::JThread::Sleep(millis);
}

void InterstitialAd::SetSleep(std::function<void(int64_t)> sleep) {
    SleepHook() = std::move(sleep);
}

// Runs in three stages: wait while the ad loads, count down if enabled, then present the ad and
// wait until it leaves the Show state. Each wait has its own time limit, so a stuck plug-in cannot
// hold the worker for ever.
void InterstitialAd::Show() {
    if (GetState() == State::Load) {
        showLoading_.store(true);
        const int64_t begin = JSystem::CurrentTimeMillis();
        while (GetState() == State::Load &&
               JSystem::CurrentTimeMillis() - begin <= LOAD_WAIT_MILISECOND)
            Sleep(10);
        showLoading_.store(false);
    }
    if (isEnabledCountDown_.load()) {
        if (!object_)
            return;
        const int64_t begin = JSystem::CurrentTimeMillis();
        // Stored before the flag is raised, so a frame that sees the flag also sees this
        // countdown's start and not an earlier one's.
        showCountBegin_.store(begin);
        showCountDown_.store(true);
        while (JSystem::CurrentTimeMillis() - begin < COUNTDOWN_MILISECOND)
            Sleep(10);
        showCountDown_.store(false);
    }
    if (!object_)
        return;
    AdMobPlugin::ShowInterstitialAd(object_);
    const int64_t begin = JSystem::CurrentTimeMillis();
    while (GetState() == State::Show) {
        if (JSystem::CurrentTimeMillis() - begin > SHOW_WAIT_MILISECOND) {
            Log::Info(
                String(u"InterstitialAd.Show: the ad stayed on screen past the wait; released"),
                nullptr);
            break;
        }
        Sleep(10);
    }
    // An ad object serves for one showing; another Show returns without presenting anything until
    // Load is called again.
    object_ = Ref<JavaObject>();
}

int32_t InterstitialAd::CountDownSeconds(int64_t begin, int64_t now) {
    // Whole seconds, cut toward zero: at the start 4000 / 1000 = 4, one millisecond later 3999 /
    // 1000 = 3, and from 3001 ms on 0. Past the end the value would turn negative, hence the
    // clamp.
    const int64_t seconds = (begin - now + COUNTDOWN_MILISECOND) / 1000;
    return seconds < 0 ? 0 : int32_t(seconds);
}

void InterstitialAd::DrawLoading(Graphics* g) {
    // The countdown takes precedence when both flags are set.
    const bool countDown = isEnabledCountDown_.load() && showCountDown_.load();
    if (!countDown && !showLoading_.load())
        return;
    const float ratio = OverlayRatio();
    const float scale = g->GetScale();
    const int32_t W = ScreenWidth();
    const int32_t H = ScreenHeight();
    // From here on coordinates are in overlay units, so screen pixels are converted by * 100 /
    // ratio: 1080 pixels at ratio 200 are 540 units. The caller's scale is put back at the end.
    g->Scale(ratio);
    g->PushFont(countDown ? 9 : 10);
    try {
        const int64_t now = JSystem::CurrentTimeMillis();
        if (countDown) {
            const String text = Language::LT(
                String(u"広告まで <0>秒"), int64_t(CountDownSeconds(showCountBegin_.load(), now)));
            int32_t bottom = H;
            int32_t sx, sy, sw, sh;
            // The box sits above the lower edge of the first surface, or of the screen when there
            // is none.
            if (tovel::vanta::form::FormHooks::Get().GetFirstSurfaceRect(sx, sy, sw, sh))
                bottom = sy + sh;
            const int32_t width = g->StringWidth(text) + 20;
            const int32_t height = 17;
            // The box runs 10 units past the right edge, hiding its right border. With 540 units
            // and a text of 80, width is 100 and x is 450; the text spans 455 to 535.
            const float x = float(W) * 100.0f / ratio - float(width) + 10.0f;
            const float y = float(bottom) * 100.0f / ratio - float(height) - 5.0f;
            g->FillRect(x, y, float(width), float(height), Graphics::GetColorOfRGB(0, 0, 0, 128));
            g->DrawRect2(x, y, float(width), float(height), int32_t(0xFFFFFFFF));
            g->DrawString(text, x + 5, y + 4, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP,
                          int32_t(0xFFFFFFFF));
        } else {
            String text = Language::LT(String(u"広告読み込み中"), String(u""));
            // Measured with all three dots, so the box and the text's left edge stay still while
            // the dots change.
            const int32_t width = g->StringWidth(text + u"...");
            const int32_t height = g->GetFont().GetHeight();
            static constexpr std::u16string_view kDots[] = {u"", u".", u"..", u"..."};
            // Picks now / 200 modulo 4, a new step every 200 ms: at 1500 it is 7 - 1 * 4 = 3,
            // three dots.
            text = text + String(kDots[(now / 200 - now / 800 * 4) & 3]);
            const float x = float(W) * 100.0f / ratio * 0.5f - float(width / 2);
            const float y = float(H) * 100.0f / ratio * 0.5f - float(height / 2);
            g->FillRect(x - 12, y - 2, float(width + 24), float(height + 4),
                        Graphics::GetColorOfRGB(0, 0, 0, 128));
            g->DrawRect2(x - 13, y - 3, float(width + 26), float(height + 6), int32_t(0xFFFFFFFF));
            g->DrawString(text, x, y, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP,
                          int32_t(0xFFFFFFFF));
        }
    } catch (const std::exception&) {
        // an overlay that fails to draw is left out for this frame
    }
    // Outside the try block, so the font and the scale are restored even when drawing failed.
    g->PopFont();
    g->Scale(scale);
}

void InterstitialAd::ResetForTest() {
    showLoading_.store(false);
    showCountDown_.store(false);
    showCountBegin_.store(0);
    isEnabledCountDown_.store(true);
    SleepHook() = nullptr;
}

void InstallBridgeWrappers() {
    ui::Canvas::createAdMobView = &AdMobView::Create;
    // The web view's page display: the older bridge for a view flagged Old.
    net::WebBoxPluginLink& web = net::WebBoxPluginLink::Get();
    // The flag is passed on each call, so views on the old and the new bridge can share this one
    // link.
    web.create = [](bool old) { return old ? WebBoxPluginOld::Create() : WebBoxPlugin::Create(); };
    web.loadUrl = [](bool old, const String& url) {
        old ? WebBoxPluginOld::LoadUrl(url) : WebBoxPlugin::LoadUrl(url);
    };
    web.setViewRect = [](bool old, int32_t x, int32_t y, int32_t w, int32_t h) {
        old ? WebBoxPluginOld::SetViewRect(x, y, w, h) : WebBoxPlugin::SetViewRect(x, y, w, h);
    };
    web.setVisible = [](bool old, bool visible) {
        old ? WebBoxPluginOld::SetVisible(visible) : WebBoxPlugin::SetVisible(visible);
    };
    web.visible = [](bool old) {
        return old ? WebBoxPluginOld::Visible() : WebBoxPlugin::Visible();
    };
    web.setJavaScriptEnabled = [](bool old, bool enabled) {
        old ? WebBoxPluginOld::SetJavaScriptEnabled(enabled)
            : WebBoxPlugin::SetJavaScriptEnabled(enabled);
    };
    web.openAuthWebView = [](bool old, const String& url) {
        old ? WebBoxPluginOld::OpenAuthWebView(url) : WebBoxPlugin::OpenAuthWebView(url);
    };
    web.dispose = [](bool old) { old ? WebBoxPluginOld::Dispose() : WebBoxPlugin::Dispose(); };
    PluginHooks& h = PluginHooks::Get();
    h.adHeight = &AdMobView::GetAdHeight;
    // Returns a plain core object, which spares the plug-in layer from knowing Image.
    h.makeImage = [](int32_t width, int32_t height,
                     const core::JArray<int32_t>& pixels) -> Ref<core::Object> {
        using ui::Image;
        Ref<Image> image =
            Image::CreateImage(width, height, Image::Format::ARGB32, Image::DEFAULT_FILTER);
        image->SetARGBPixels(0, 0, width, height, pixels, 0);
        image->Apply();
        return Ref<core::Object>(image);
    };
}

}  // namespace tovel::vanta::native
