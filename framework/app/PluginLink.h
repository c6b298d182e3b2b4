#pragma once
// The phone-side plug-in calls of the application object and its dialog.
//
// The base class gives each call's answer off the phone: no phone-side work,
// fixed defaults, and the engine host where the plug-in itself falls back to
// it (screen size, full-screen flag, the helper dialog, the log). The
// plug-in facade replaces it through AppHooks::plugin once it exists.

#include <array>
#include <cstdint>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/String.h"

namespace tovel::vanta::ui {

class PluginLink {
  public:
    virtual ~PluginLink() = default;

    // Start and end of the plug-in; notifications.
    virtual void Init(int32_t /*language*/, bool /*log*/) {}
    virtual void Finish() {}
    virtual void CancelNotifications(bool /*notify*/, bool /*alarm*/) {}
    virtual void SetNotificationBackground(bool /*enable*/) {}

    // Nothing with Config.FULLSCREEN on; otherwise the host's full-screen flag.
    virtual void Fullscreen(bool enable);
    // The blocking message dialog, run on the UI thread: the application
    // deactivates first; -1 with Config.GUI_DIALOG on; otherwise the host's
    // dialog with the comma-separated captions (none for null).
    virtual int32_t ShowDialog(int32_t type, const core::String& title, const core::String& msg,
                               const core::String& buttons);
    // Writes the text to the host's log, on the UI thread.
    virtual void ShowToast(const core::String& text, int32_t duration);

    virtual void StartAdvertisingId() {}
    virtual int32_t CheckAdvertisingId() { return 0; }
    virtual core::String GetAdvertisingId() { return core::String::Empty(); }

    // The app area: the host's screen size, kept until ResetResolution and
    // swapped by UpdateAppSize when its orientation no longer matches.
    virtual int32_t GetAppWidth();
    virtual int32_t GetAppHeight();
    virtual void UpdateAppSize();
    virtual void ResetResolution();
    // The smaller of appWidth * 100 / width and appHeight * 100 / height.
    virtual float GetScaleRatio(int32_t width, int32_t height);

    virtual bool IsTablet() { return false; }
    virtual int32_t GetSystemBarHeight() { return 0; }
    // {charging state, level}.
    virtual core::JArray<int32_t> GetBatteryInfo();
    virtual core::String GetPackageName() { return core::String::Empty(); }
    virtual core::String GetLaunchArguments() { return core::String::Empty(); }

    // Permissions: every one is granted off the phone.
    virtual bool HasPermission(const core::String& /*name*/) { return true; }
    virtual bool CheckPermissionConfirmAfter(const core::String& /*name*/) { return false; }
    virtual void RequestPermission2(const core::String& /*name*/) {}
    virtual void ShowDetailsSettings() {}

    // What Canvas asks: the status bar (off the phone the system bar, at no
    // known position), the host's full-screen flag, vibration, blocking text
    // input, 24-bit depth support and the host's named parameters.
    virtual int32_t GetStatusBarHeight() { return GetSystemBarHeight(); }
    virtual int32_t GetStatusBarPosition() { return -1; }
    virtual bool IsFullscreen();
    virtual void Vibrator(const std::vector<int64_t>& pattern);
    // The entered text; the initial text when the panel is cancelled.
    virtual core::String ImeOnBlock(const core::String& text, int32_t displayMode,
                                    int32_t inputMode);
    virtual bool SupportsDepth24() { return true; }
    virtual core::String GetParam(const core::String& key);

    // What the touch surfaces ask: a phone without bezels, the side of its
    // sensor housing (Alignment: 0 none, 1 left, 3 right) and its safe-area
    // insets {left, top, right, bottom} in points. Off the phone: none.
    virtual bool IsBezelless() { return false; }
    virtual int32_t GetSensorHousing() { return 0; }
    virtual void SetSensorHousing(int32_t /*alignment*/) {}
    virtual std::array<int32_t, 4> GetSafeArea(bool /*update*/) { return {}; }

  private:
    void AskAppSize();
    int32_t appWidth_ = -1;
    int32_t appHeight_ = -1;
};

}  // namespace tovel::vanta::ui
