/*
 * Caches the screen's density and size for the whole process. A getter goes through Read, which
 * runs Update if the values are marked unread; Update fills them from the phone display, or from
 * fixed densities and the hooks' screen size when none is set. Setting a display or calling Reset
 * only clears the mark, so the work waits for the next getter. A screen change after that shows up
 * only through another Update.
 */
#include "framework/core/DisplayMetrics.h"

#include <atomic>
#include <mutex>

#include "framework/core/Hooks.h"
#include "framework/core/IntMath.h"

namespace tovel::vanta::util {

using core::String;

namespace {

// The values are atomic so that getters need no lock. Each is consistent only by itself: width and
// height read in two calls may come from different updates.
struct State {
    std::mutex lock;  // guards display and Update
    std::shared_ptr<DisplayMetrics::PhoneDisplay> display;
    std::atomic<bool> read{false};
    std::atomic<float> density{0};
    std::atomic<int32_t> densityDpi{0};
    std::atomic<int32_t> heightPixels{0};
    std::atomic<int32_t> widthPixels{0};
    std::atomic<float> scaledDensity{0};
    std::atomic<float> xdpi{0};
    std::atomic<float> ydpi{0};
};

State& GetState() {
    static State s;
    return s;
}

State& Read() {
    State& st = GetState();
    if (!st.read.load(std::memory_order_acquire))
        DisplayMetrics::Update();
    return st;
}

}  // namespace

void DisplayMetrics::SetPhoneDisplay(std::shared_ptr<PhoneDisplay> display) {
    State& st = GetState();
    std::lock_guard g(st.lock);
    st.display = std::move(display);
    // Update is not called here because it takes the same non-recursive mutex.
    st.read.store(false);
}

void DisplayMetrics::Update() {
    State& st = GetState();
    std::lock_guard g(st.lock);
    // Marked before the hooks and the display are called, with the lock held: a getter they reach
    // on this thread then returns the older values instead of entering Update again and blocking
    // on the mutex. They must not call Update, SetPhoneDisplay or Reset.
    st.read.store(true, std::memory_order_release);
    core::Hooks& hooks = core::Hooks::Get();
    if (!st.display) {
        st.density = 1.6f;
        st.densityDpi = 240;
        st.heightPixels = hooks.screenHeight();
        st.widthPixels = hooks.screenWidth();
        st.scaledDensity = 1.6f;
        // 1.6 here too, not 240: these are what off-phone callers have always read.
        st.xdpi = 1.6f;
        st.ydpi = 1.6f;
        return;
    }
    const PhoneDisplay::Metrics m = st.display->GetMetrics();
    st.density = m.density;
    st.densityDpi = m.densityDpi;
    st.scaledDensity = m.scaledDensity;
    st.xdpi = m.xdpi;
    st.ydpi = m.ydpi;
    const float scale = hooks.resolutionScaleRatio();
    st.heightPixels = ScalePixels(scale, m.heightPixels);
    st.widthPixels = ScalePixels(scale, m.widthPixels);
    // From release 4.4 on, a fullscreen app replaces the size stored just above with the display's
    // real size, scaled the same way.
    if (ReleaseVersion(hooks.pluginReleaseNumber()) >= 440 && hooks.isFullscreen()) {
        int32_t x = 0, y = 0;
        st.display->GetRealSize(x, y);
        st.widthPixels = ScalePixels(scale, x);
        st.heightPixels = ScalePixels(scale, y);
    }
}

float DisplayMetrics::Density() {
    return Read().density;
}
int32_t DisplayMetrics::DensityDPI() {
    return Read().densityDpi;
}
int32_t DisplayMetrics::HeightPixels() {
    return Read().heightPixels;
}
int32_t DisplayMetrics::WidthPixels() {
    return Read().widthPixels;
}
float DisplayMetrics::ScaledDensity() {
    return Read().scaledDensity;
}
float DisplayMetrics::XDPI() {
    return Read().xdpi;
}
float DisplayMetrics::YDPI() {
    return Read().ydpi;
}

// Weighs up to three dotted parts by 100, 10 and 1: "4.4.2" gives 442, "4.4" gives 440 and "10"
// gives 1000. An empty text gives 0.
int32_t DisplayMetrics::ReleaseVersion(const String& release) {
    static constexpr int32_t kWeights[] = {100, 10, 1};
    int32_t total = 0;
    int32_t part = 0;
    int32_t i = 0;
    const int32_t n = release.size();
    while (part < 3 && i <= n) {
        int32_t end = i;
        while (end < n && release[end] != u'.')
            ++end;
        int64_t value = 0;
        bool ok = end > i;
        for (int32_t k = i; ok && k < end; ++k) {
            const char16_t c = release[k];
            ok = c >= u'0' && c <= u'9' && value < 100000000;
            value = value * 10 + (c - u'0');
        }
        // A part that is empty or not all digits adds nothing but keeps its place, so "4.x.2"
        // gives 402.
        if (ok)
            total += int32_t(value) * kWeights[part];
        ++part;
        if (end >= n)
            break;
        i = end + 1;
    }
    return total;
}

int32_t DisplayMetrics::ScalePixels(float scalePercent, int32_t pixels) {
    // The scale is a percentage: 50 of 1080 gives 540.01 before conversion. The added 0.01 lifts a
    // product that float rounding left just under a whole number.
    return core::FloatToInt(scalePercent * float(pixels) / 100.0f + 0.01f);
}

void DisplayMetrics::Reset() {
    State& st = GetState();
    std::lock_guard g(st.lock);
    // The old numbers remain stored, but the next getter refreshes them without a phone display.
    st.display = nullptr;
    st.read.store(false);
}

}  // namespace tovel::vanta::util
