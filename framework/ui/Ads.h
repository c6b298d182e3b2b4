#pragma once
// The banner view the canvas creates and the full-screen ad a worker shows,
// over the ad plug-in's operations. While a worker waits in Show the form
// manager draws the loading box or the countdown on top, every frame.

#include <atomic>
#include <cstdint>
#include <functional>

#include "framework/core/PhoneSide.h"
#include "framework/core/String.h"

namespace tovel::vanta::ui {
class Graphics;
}

namespace tovel::vanta::native {

class AdMobView {
  public:
    enum AdSize : int32_t {
        BANNER = 0,
        FULL_BANNER = 1,
        LEADERBOARD = 2,
        MEDIUM_RECTANGLE = 3,
        SMART_BANNER = 4,
        WIDE_SKYSCRAPER = 5
    };

    // Remembers the phone's banner view, replacing any earlier one.
    explicit AdMobView(core::Ref<core::JavaObject> view);
    void Start();
    bool IsStart();
    bool IsLoad();
    void Dispose();

    // The banner height in screen pixels: the smart banner asks the view at
    // every call, any other size is measured once from the density. Off the
    // phone, the strip the host keeps.
    static int32_t GetAdHeight();
    // The canvas's factory: the plug-in's view remembered here; null off the phone.
    static core::Ref<core::Object> Create(int32_t adSize, const core::String& adUnitId,
                                          int32_t location);
    static void ResetForTest();
    // The view behind the canvas's banner handle; null for none.
    static AdMobView* Of(const core::Ref<core::Object>& handle);

  private:
    static inline core::Ref<core::JavaObject> admob_;
    static inline int32_t adHeight_ = -1;
};

class InterstitialAd {
  public:
    enum class State : int32_t { None = -1, Load = 0, Loaded = 1, Show = 2, Close = 3, Error = 10 };
    static constexpr int64_t COUNTDOWN_MILISECOND = 4000;
    static constexpr int64_t LOAD_WAIT_MILISECOND = 20000;
    // A plug-in that never leaves Show would hold the boot loader for ever.
    static constexpr int64_t SHOW_WAIT_MILISECOND = 120000;

    InterstitialAd();
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    // A text with "@ja" and "@en" marks holds one id per language.
    void SetAdUnitId(const core::String& adUnitId);
    const core::String& GetAdUnitId() const { return adUnitId_; }
    // ArgumentException "広告IDが未設定" without a unit id.
    bool Load();
    // Blocks a worker until the ad has been shown and closed.
    void Show();
    State GetState() const;
    bool IsLoaded() const;
    void Dispose();

    static void DisableShowLoading() { showLoading_.store(false); }
    static void SetEnabledCountDown(bool enabled) { isEnabledCountDown_.store(enabled); }
    static bool IsEnabledCountDown() { return isEnabledCountDown_.load(); }
    static bool IsShowLoading() { return showLoading_.load(); }
    static bool IsShowCountDown() { return showCountDown_.load(); }
    // The countdown's seconds, 4 down to 0, for a countdown begun at begin.
    static int32_t CountDownSeconds(int64_t begin, int64_t now);
    // The overlay; costs nothing while neither flag is set.
    static void DrawLoading(ui::Graphics* g);

    // The wait between two looks at the ad (tests move a virtual clock).
    static void SetSleep(std::function<void(int64_t)> sleep);
    static void ResetForTest();

  private:
    static void Sleep(int64_t millis);

    core::String adUnitId_;
    core::Ref<core::JavaObject> object_;
    static inline std::atomic<bool> showLoading_{false};
    static inline std::atomic<bool> showCountDown_{false};
    static inline std::atomic<int64_t> showCountBegin_{0};
    static inline std::atomic<bool> isEnabledCountDown_{true};
};

// The plug-in's seams that need the layers above it: the canvas's banner
// factory and the banner height routed to AdMobView, the phone's pixels made
// an Image, the web view's page display put on the two web-view bridges.
void InstallBridgeWrappers();

}  // namespace tovel::vanta::native
