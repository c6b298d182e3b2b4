/*
 * Declares the adapter through which the shell reaches the platform facade by virtual calls. The
 * class has no fields, so instances are interchangeable and what state there is lives behind the
 * facade. Since the methods are marked override, a signature changed in PluginLink must be changed
 * here too, or the build stops.
 */
#pragma once
// The shell's plug-in link answered by the facade.

#include "framework/app/PluginLink.h"

namespace tovel::vanta::native {

class PlatformLink final : public tovel::vanta::ui::PluginLink {
  public:
    void Init(int32_t language, bool log) override;
    void Finish() override;
    void Fullscreen(bool enable) override;
    int32_t ShowDialog(int32_t type, const core::String& title, const core::String& msg,
                       const core::String& buttons) override;
    void ShowToast(const core::String& text, int32_t duration) override;
    int32_t GetAppWidth() override;
    int32_t GetAppHeight() override;
    void UpdateAppSize() override;
    void ResetResolution() override;
    float GetScaleRatio(int32_t width, int32_t height) override;
    bool IsTablet() override;
    int32_t GetSystemBarHeight() override;
    core::JArray<int32_t> GetBatteryInfo() override;
    core::String GetPackageName() override;
    int32_t GetStatusBarHeight() override;
    int32_t GetStatusBarPosition() override;
    bool IsFullscreen() override;
    // Takes a std::vector where the facade wants a JArray; the caller's pattern is copied and left
    // unchanged.
    void Vibrator(const std::vector<int64_t>& pattern) override;
    core::String ImeOnBlock(const core::String& text, int32_t displayMode,
                            int32_t inputMode) override;
    bool SupportsDepth24() override;
    core::String GetParam(const core::String& key) override;

    void CancelNotifications(bool notify, bool alarm) override;
    void SetNotificationBackground(bool enable) override;
    void StartAdvertisingId() override;
    int32_t CheckAdvertisingId() override;
    core::String GetAdvertisingId() override;
    core::String GetLaunchArguments() override;
    bool HasPermission(const core::String& name) override;
    bool CheckPermissionConfirmAfter(const core::String& name) override;
    void RequestPermission2(const core::String& name) override;
    void ShowDetailsSettings() override;
    bool IsBezelless() override;
    // The side travels as the integer value of type::Alignment, both here and in SetSensorHousing,
    // so a value read can be passed back as it is.
    int32_t GetSensorHousing() override;
    void SetSensorHousing(int32_t alignment) override;
    // No insets ({} all zero) where the facade answers null.
    std::array<int32_t, 4> GetSafeArea(bool update) override;
};

}  // namespace tovel::vanta::native
