#pragma once
// The one display object: it owns the screen Graphics for each painting,
// opens and closes the painting bracket every form draws in, and holds the
// background colour, the default font, the screen size with an optional
// forced aspect ratio, the touch effect and the browser jump. Key, soft-label,
// joystick, cursor and touch handling join this class with the input
// subsystem.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Font.h"

namespace tovel::vanta::ui {

class Graphics;

class Canvas : public core::Object, public CanvasInput {
  public:
    static constexpr int32_t OP_REPL = 0, OP_ADD = 1, OP_SUB = 2;
    static constexpr int32_t TOUCHEFFECT_WORK_X = 0, TOUCHEFFECT_WORK_Y = 1,
                             TOUCHEFFECT_WORK_FRAME = 2, TOUCHEFFECT_WORK_MAX = 3;

    static Canvas* GetInstance(bool make = true);
    // Drops the singleton and the screen Graphics; for tests.
    static void ResetForTest();

    void Init();
    void SetDisplayCurrent(void*) {}
    Graphics* GetGraphicsInstance() const { return graphics_; }
    // Opens a painting on g (null: the screen); null while the screen is being
    // painted, so a second BeginPaint () before EndPaint () gets null.
    Graphics* BeginPaint() { return BeginPaint(nullptr, -1); }
    Graphics* BeginPaint(Graphics* g, int32_t meshId);
    void EndPaint() { EndPaint(graphics_, -1); }
    void EndPaint(Graphics* g, int32_t meshId);
    Graphics* BeginAlterStaticRender(Graphics* g, int32_t meshId);
    void EndAlterStaticRender(Graphics* g, int32_t meshId);
    void LockAndUnlock() {}
    void RemoveView() {}

    void SetBackground(int32_t c) { background_ = c; }
    void SetBackColor(int32_t c) { background_ = c; }
    int32_t GetBackColor() const { return background_; }
    void SetSurfaceManager(core::Object* m) { surfaceManager_ = m; }
    core::Object* GetSurfaceManager() const { return surfaceManager_; }
    const Font& GetDefaultFont() const { return defaultFont_; }

    int32_t GetWidth() const;
    int32_t GetWidth2() const { return GetWidth(); }
    int32_t GetHeight() const;
    int32_t GetHeight2() const { return GetHeight(); }
    void SetAspectRatio(int32_t width, int32_t height);
    void SetAspectRatio();
    int32_t GetStatusBarHeight() const;
    static bool IsGetStatusBarHeight() { return true; }
    int32_t GetStatusBarPosition() const;
    bool IsGetStatusBarPosition() const { return statusBarPosition_ != -1; }
    void Fullscreen(bool enable);
    bool IsFullscreen() const;
    void SetLinearFilterEnable(bool) {}
    // True when the host draws with anti-aliasing.
    bool IsLinearFilterEnable() const;
    static int32_t GetSyncMillSecound(int32_t) { return 0; }

    void Vibrator(bool flag);
    void Vibrator(int64_t ms);
    void Vibrator(const std::vector<int64_t>& pattern);
    void BackLight(bool) {}
    core::String ImeOnBlock(const core::String& text, int32_t displayMode, int32_t inputMode);
    // Opens a web or store address (anything else is refused with false).
    static bool OpenBrowser(const core::String& url);
    // The address OpenBrowser hands to the host: the language parameter, or the
    // store page of a market address.
    static core::String BrowserAddress(const core::String& url, const core::String& languageCode);
    static bool JumpStore(int64_t) { return false; }
    static bool JumpStore(const core::String&) { return false; }
    static bool JumpStoreQuillmere() { return false; }
    static void VersionUp(const core::String&) {}
    static int32_t LastOpenBrowserFrame() { return lastOpenBrowserFrame_; }
    // Brings the banner-ad view in line with the configuration; true when a
    // change was made or posted.
    bool UpdateAdMobView();
    const core::Ref<core::Object>& GetAdMobView() const { return admobView_; }
    // The ad unit id of the language: a setting with "@ja" and "@en" markers holds
    // one id per language, anything else is the id itself.
    static core::String AdUnitIdFor(const core::String& setting, bool japanese);
    // The ad plug-in's view factory (size, unit id, location); off the phone none.
    static inline std::function<core::Ref<core::Object>(int32_t, const core::String&, int32_t)>
        createAdMobView;

    void InitTouchEffect();
    void AddTouchEffect(float x, float y);
    void DrawTouchEffect(Graphics* g);
    int32_t TouchEffectCount() const { return touchEffects_ ? int32_t(touchEffects_->size()) : 0; }
    void DrawDebugInfo(Graphics* g);
    static void DrawStringBG(Graphics* g, const core::String& text, int32_t x, int32_t y,
                             int32_t fontSize, int32_t textColor, int32_t bgColor, int32_t anchor);
    bool IsGameSkip() const { return false; }
    bool IsTimeSkip() const { return false; }
    bool IsMessageSkip() const { return false; }
    // A screen capture, taken at the next key decision.
    void CaptureStart() { cpatureStart_ = true; }
    bool IsCaptureStarted() const { return cpatureStart_; }
    // Whether a capture was asked for since the last call.
    bool TakeCaptureStart() { return std::exchange(cpatureStart_, false); }

    // The store's web address of app details (a setting).
    static inline core::String AndroidStoreHost = core::String(u"https://apps.example.com");
    // The depth probe's render test: true when later draws win over earlier
    // ones. Default (unset) the offscreen render of DepthSeparates.
    static inline std::function<bool()> depthSeparationTest;
    // The queued depth probe, run inside an update step.
    static void DepthProbe();
    // Draws ten overlapping rows into a 10 x 10 image offscreen and checks that
    // each row shows the later draw.
    static bool DepthSeparates();

  private:
    Canvas();
    int32_t CursorWidth() const override { return GetWidth(); }
    int32_t CursorHeight() const override { return GetHeight(); }

    Graphics* graphics_ = nullptr;
    int32_t background_ = 0;
    Font defaultFont_;
    core::Object* surfaceManager_ = nullptr;
    int32_t statusBarPosition_ = -1;
    bool cpatureStart_ = false;
    std::unique_ptr<std::vector<std::array<int32_t, 3>>> touchEffects_;
    float aspectRatio_;
    bool updateAdMobViewRun_ = false;
    core::Ref<core::Object> admobView_;

    static inline int32_t lastOpenBrowserFrame_ = -1;
};

// Installs Canvas and Graphics behind the application and form seams (tests
// put them back with AppHooks::Reset, core::Hooks::Reset and FormHooks::Install).
void InstallRenderHooks();

}  // namespace tovel::vanta::ui
