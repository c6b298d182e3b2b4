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

}  // namespace tovel::vanta::native
