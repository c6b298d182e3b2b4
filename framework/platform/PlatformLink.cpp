/*
 * Forwards the shell's plug-in calls one by one to the static TovelPlugin facade, so the shell can
 * work against an interface object while the facade does the work. Nothing is cached or kept here:
 * each call reaches the facade anew, and any order the calls need is the facade's concern. Most
 * arguments and answers pass through unchanged. The exceptions are the vibration pattern, the
 * sensor housing side and the safe area, whose types differ between the two sides and are
 * converted on the way.
 */
#include "framework/platform/PlatformLink.h"

#include "framework/platform/TovelPlugin.h"

namespace tovel::vanta::native {

using core::String;

void PlatformLink::Init(int32_t language, bool log) {
    TovelPlugin::Init(language, log);
}

void PlatformLink::Finish() {
    TovelPlugin::Finish();
}

void PlatformLink::Fullscreen(bool enable) {
    TovelPlugin::Fullscreen(enable);
}

int32_t PlatformLink::ShowDialog(int32_t type, const String& title, const String& msg,
                                 const String& buttons) {
    return TovelPlugin::ShowDialog(type, title, msg, buttons);
}

void PlatformLink::ShowToast(const String& text, int32_t duration) {
    TovelPlugin::ShowToast(text, duration);
}

int32_t PlatformLink::GetAppWidth() {
    return TovelPlugin::GetAppWidth();
}

int32_t PlatformLink::GetAppHeight() {
    return TovelPlugin::GetAppHeight();
}

void PlatformLink::UpdateAppSize() {
    TovelPlugin::UpdateAppSize();
}

void PlatformLink::ResetResolution() {
    TovelPlugin::ResetResolution();
}

float PlatformLink::GetScaleRatio(int32_t width, int32_t height) {
    return TovelPlugin::GetScaleRatio(width, height);
}

bool PlatformLink::IsTablet() {
    return TovelPlugin::IsTablet();
}

int32_t PlatformLink::GetSystemBarHeight() {
    return TovelPlugin::GetSystemBarHeight();
}

core::JArray<int32_t> PlatformLink::GetBatteryInfo() {
    return TovelPlugin::GetBatteryInfo();
}

String PlatformLink::GetPackageName() {
    return TovelPlugin::GetPackageName();
}

int32_t PlatformLink::GetStatusBarHeight() {
    return TovelPlugin::GetStatusBarHeight();
}

int32_t PlatformLink::GetStatusBarPosition() {
    return TovelPlugin::GetStatusBarPosition();
}

bool PlatformLink::IsFullscreen() {
    return TovelPlugin::IsFullscreen();
}

void PlatformLink::Vibrator(const std::vector<int64_t>& pattern) {
    // The facade takes a JArray, so the vector's values are copied into one in the same order. The
    // length is narrowed to int32_t, which is the index type of JArray.
    TovelPlugin::Vibrator(core::JArray<int64_t>::CopyOf(pattern.data(), int32_t(pattern.size())));
}

String PlatformLink::ImeOnBlock(const String& text, int32_t displayMode, int32_t inputMode) {
    return TovelPlugin::ImeOnBlock(text, displayMode, inputMode);
}

bool PlatformLink::SupportsDepth24() {
    return TovelPlugin::SupportsDepth24();
}

String PlatformLink::GetParam(const String& key) {
    return TovelPlugin::GetParam(key);
}

void PlatformLink::CancelNotifications(bool notify, bool alarm) {
    TovelPlugin::CancelNotifications(notify, alarm);
}

void PlatformLink::SetNotificationBackground(bool enable) {
    TovelPlugin::SetNotificationBackground(enable);
}

void PlatformLink::StartAdvertisingId() {
    TovelPlugin::StartAdvertisingId();
}

int32_t PlatformLink::CheckAdvertisingId() {
    return TovelPlugin::CheckAdvertisingId();
}

String PlatformLink::GetAdvertisingId() {
    return TovelPlugin::GetAdvertisingId();
}

String PlatformLink::GetLaunchArguments() {
    return TovelPlugin::GetLaunchArguments();
}

bool PlatformLink::HasPermission(const String& name) {
    return TovelPlugin::HasPermission(name);
}

bool PlatformLink::CheckPermissionConfirmAfter(const String& name) {
    return TovelPlugin::CheckPermissionConfirmAfter(name);
}

void PlatformLink::RequestPermission2(const String& name) {
    TovelPlugin::RequestPermission2(name);
}

void PlatformLink::ShowDetailsSettings() {
    TovelPlugin::ShowDetailsSettings();
}

bool PlatformLink::IsBezelless() {
    return TovelPlugin::IsBezelless();
}

int32_t PlatformLink::GetSensorHousing() {
    // The facade answers with an enum, while the interface carries its plain integer value;
    // SetSensorHousing does the reverse cast.
    return int32_t(TovelPlugin::GetSensorHousing());
}

void PlatformLink::SetSensorHousing(int32_t alignment) {
    // The cast checks no range: an integer that names no Alignment value still reaches the facade,
    // so callers should pass values of that enum.
    TovelPlugin::SetSensorHousingAlignment(tovel::vanta::type::Alignment(alignment));
}

std::array<int32_t, 4> PlatformLink::GetSafeArea(bool update) {
    const core::JArray<int32_t> insets = TovelPlugin::GetSafeArea(update);
    // An empty initializer zeroes all four elements of the std::array, so callers get usable
    // insets without a null test.
    if (insets.IsNull())
        return {};
    // Elements 0 to 3 are read without a length check, so a non-null answer must hold at least
    // four. Their order is kept: {0, 24, 0, 48} comes back as the same four numbers.
    return {insets[0], insets[1], insets[2], insets[3]};
}

}  // namespace tovel::vanta::native
