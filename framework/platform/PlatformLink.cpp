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

}  // namespace tovel::vanta::native
