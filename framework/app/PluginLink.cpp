/*
 * Answers the application's platform calls from the engine host when no plug-in has taken them
 * over. Calls that show something or change the device are handed to the UI thread and waited for,
 * while plain queries ask the host on the calling thread. The app size is asked for once, on first
 * use, and kept in the object until it is reset. The scale ratio the host names is fetched in the
 * same step, so it is only known after the size has been asked for. Without a host, each call
 * falls back to a fixed value or does nothing.
 */
#include "framework/app/PluginLink.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/HostContext.h"
#include "host/api/Host.h"

namespace tovel::vanta::ui {

using core::String;
using tovel::common::cfg::Config;

namespace {

// Phone-side work runs on the UI thread; the caller waits for it.
void OnUiThread(const std::function<void()>& task) {
    // Because the call waits, tasks may capture the caller's locals by reference and write results
    // into them. Without an application the task runs on the calling thread.
    if (IApplication* app = IApplication::GetCurrentApp())
        app->RunOnUiThread(task, true);
    else
        task();
}

// Null gives no captions, but an empty string gives one empty caption. "Yes,No" finds the comma at
// 3, yields "Yes", goes on from 4 and yields "No".
std::vector<std::string> SplitButtons(const String& buttons) {
    std::vector<std::string> out;
    if (buttons.IsNull())
        return out;
    const std::string all = buttons.ToUtf8();
    size_t from = 0;
    for (;;) {
        const size_t comma = all.find(',', from);
        out.push_back(
            all.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos)
            return out;
        from = comma + 1;
    }
}

}  // namespace

void PluginLink::Fullscreen(bool enable) {
    if (Config::FULLSCREEN)
        return;
    OnUiThread([enable] {
        host::Host* host = core::HostContext::Get();
        if (!host)
            return;
        // The host sets the flag together with the size; the size stays.
        host::Screen& s = host->GetScreen();
        // An unchanged flag skips the resolution call altogether.
        if (s.Fullscreen() != enable)
            s.SetResolution(s.Width(), s.Height(), enable);
    });
}

int32_t PluginLink::ShowDialog(int32_t type, const String& title, const String& msg,
                               const String& buttons) {
    // Stays -1 when the lambda leaves early, with Config::GUI_DIALOG on or without a host.
    int32_t answer = -1;
    OnUiThread([&] {
        if (IApplication* app = IApplication::GetCurrentApp())
            app->Deactivate();
        if (Config::GUI_DIALOG)
            return;
        host::Host* host = core::HostContext::Get();
        if (!host)
            return;
        answer =
            host->GetDevice().ShowDialog(type, title.IsNull() ? "" : title.ToUtf8(),
                                         msg.IsNull() ? "" : msg.ToUtf8(), SplitButtons(buttons));
    });
    return answer;
}

void PluginLink::ShowToast(const String& text, int32_t /*duration*/) {
    OnUiThread([&] {
        if (host::Host* host = core::HostContext::Get())
            host->GetDevice().DebugLog(text.IsNull() ? "null" : text.ToUtf8());
    });
}

namespace {
// atof gives 0 for text that is no number, which the callers treat as not given.
float HostNumber(host::Host& host, const char* key) {
    return float(std::atof(host.GetDevice().GetParam(key).c_str()));
}
// The scale ratio the host names, read with the application's size.
std::atomic<float> givenScaleRatio{0};
}  // namespace

// A negative field means not known yet. Each side is settled on its own: the host's named area,
// then its screen, then 240 x 300 without a host.
void PluginLink::AskAppSize() {
    if (appWidth_ >= 0 && appHeight_ >= 0)
        return;
    host::Host* host = core::HostContext::Get();
    // A host may name a usable area smaller than its screen, and its scale.
    const int32_t w = host ? int32_t(HostNumber(*host, "screen.appWidth")) : 0;
    const int32_t h = host ? int32_t(HostNumber(*host, "screen.appHeight")) : 0;
    givenScaleRatio.store(host ? HostNumber(*host, "screen.scaleRatio") : 0.0f);
    if (appWidth_ < 0)
        appWidth_ = w > 0 ? w : host ? host->GetScreen().Width() : 240;
    if (appHeight_ < 0)
        appHeight_ = h > 0 ? h : host ? host->GetScreen().Height() : 300;
}

int32_t PluginLink::GetAppWidth() {
    AskAppSize();
    return appWidth_;
}

int32_t PluginLink::GetAppHeight() {
    AskAppSize();
    return appHeight_;
}

// Swapping rather than asking again keeps an area the host named: 480 x 800 on a screen now 800 x
// 480 becomes 800 x 480. A square counts as not portrait.
void PluginLink::UpdateAppSize() {
    host::Host* host = core::HostContext::Get();
    if (!host || appWidth_ < 0 || appHeight_ < 0)
        return;
    const bool appPortrait = appWidth_ < appHeight_;
    const bool screenPortrait = host->GetScreen().Width() < host->GetScreen().Height();
    if (appPortrait != screenPortrait)
        std::swap(appWidth_, appHeight_);
}

void PluginLink::ResetResolution() {
    appWidth_ = -1;
    appHeight_ = -1;
}

// The result is a percentage. The host's own ratio applies only to a 240 x 240 request; otherwise
// an area of 480 x 800 for 240 x 240 gives min(200, 333.3) = 200.
float PluginLink::GetScaleRatio(int32_t width, int32_t height) {
    AskAppSize();
    const float given = givenScaleRatio.load();
    if (given > 0 && width == 240 && height == 240)
        return given;
    const float w = float(GetAppWidth()) * 100.0f / float(width);
    const float h = float(GetAppHeight()) * 100.0f / float(height);
    return std::min(w, h);
}

core::JArray<int32_t> PluginLink::GetBatteryInfo() {
    host::Host* host = core::HostContext::Get();
    if (!host)
        return core::JArray<int32_t>{0, 0};
    const host::BatteryInfo b = host->GetDevice().Battery();
    // The first entry is 2 while charging and 0 otherwise.
    return core::JArray<int32_t>{b.charging ? 2 : 0, b.level};
}

bool PluginLink::IsFullscreen() {
    host::Host* host = core::HostContext::Get();
    return host && host->GetScreen().Fullscreen();
}

void PluginLink::Vibrator(const std::vector<int64_t>& pattern) {
    OnUiThread([&] {
        if (host::Host* host = core::HostContext::Get())
            host->GetDevice().Vibrate(pattern);
    });
}

String PluginLink::ImeOnBlock(const String& text, int32_t /*displayMode*/, int32_t /*inputMode*/) {
    // Starting from the initial text means that a missing host, like a cancelled panel, hands it
    // back unchanged, null included.
    String result = text;
    OnUiThread([&] {
        host::Host* host = core::HostContext::Get();
        if (!host)
            return;
        host::TextAsk ask;
        ask.text = text.IsNull() ? "" : text.ToUtf8();
        const host::FepResult r = host->GetDevice().AskText(ask);
        if (r.positive)
            result = String::FromUtf8(r.text);
    });
    return result;
}

String PluginLink::GetParam(const String& key) {
    host::Host* host = core::HostContext::Get();
    if (!host || key.IsNull())
        return String::Empty();
    return String::FromUtf8(host->GetDevice().GetParam(key.ToUtf8()));
}

}  // namespace tovel::vanta::ui
