#pragma once
// The headless host's screen, device services and (offline) web.

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "host/api/Device.h"
#include "host/api/Screen.h"
#include "host/api/Web.h"

namespace host::headless {

// A screen of a given size; a resolution change is reported two frames later.
class HeadlessScreen final : public Screen {
  public:
    HeadlessScreen(int w, int h, float dpi, int maxTarget = 2048)
        : w_(w), h_(h), dpi_(dpi), maxTarget_(maxTarget) {}
    int Width() const override { return w_; }
    int Height() const override { return h_; }
    float Dpi() const override { return dpi_; }
    void SetResolution(int width, int height, bool fullscreen) override;
    bool Fullscreen() const override { return fullscreen_; }
    Orientation GetOrientation() const override { return orientation_; }
    void SetOrientation(Orientation o) override { orientation_ = o; }
    bool AutoRotateToPortrait() const override { return autoPortrait_; }
    void SetAutoRotateToPortrait(bool allowed) override { autoPortrait_ = allowed; }
    int AntiAliasing() const override { return 0; }
    bool MultiTouchEnabled() const override { return true; }
    void SetTargetFrameRate(int fps) override { fps_ = fps; }
    int TargetFrameRate() const override { return fps_; }
    void SetVSync(bool on) override { vsync_ = on; }
    void SetSleepTimeoutNever() override {}
    int DepthBits() const override { return 24; }
    int MaxRenderTargetSize() const override { return maxTarget_; }
    std::vector<std::string> QualityLevelNames() const override { return {"Default"}; }
    int QualityLevel() const override { return 0; }

    // Counts one frame; true when a pending resolution took effect now.
    bool Tick();
    bool VSync() const { return vsync_; }  // the last vertical-sync setting

  private:
    int w_, h_;
    float dpi_;
    int maxTarget_;
    int pendingW_ = 0, pendingH_ = 0, pendingFrames_ = -1;
    bool fullscreen_ = true, autoPortrait_ = true, vsync_ = true;
    Orientation orientation_ = Orientation::Portrait;
    int fps_ = 30;
};

// Device services answered from a script; what the application asked for is logged.
class ScriptedDevice final : public Device {
  public:
    // `dataPath` receives saved captures.
    ScriptedDevice(Platform platform, std::string dataPath)
        : platform_(platform), dataPath_(std::move(dataPath)) {}

    // The dialog service's script: each queued answer serves the next ask of its kind.
    void AnswerDialog(int button);                 // the next message dialog
    void AnswerFep(const FepResult& r);            // the next text-entry panel
    void AnswerLanguage(const LanguageAnswer& a);  // the next language list
    // An ask with no answer queued is a fault of the test: the handler receives a line
    // naming kind, title and text. The default writes it to stderr and aborts; a handler
    // that returns lets the ask give no button (0), a cancelled panel, no language.
    void SetUnansweredHandler(std::function<void(const std::string&)> h);
    void SetPermission(const std::string& name, bool granted);  // default: granted
    // What the reachability query answers (default: reachable); any thread.
    void SetNetworkReachable(bool reachable) { reachable_ = reachable; }
    bool IsNetworkReachable() const override { return reachable_.load(); }
    // Delivers the answers to permission requests of the last frame (the host calls it at
    // the start of each frame, on the main thread).
    void DeliverPermissionAnswers();
    void SetScreenshotWriter(std::function<void(const std::string&)> w) {
        screenshot_ = std::move(w);
    }

    // What the application did, in order (for tests): "dialog:<title>", "toast:<text>",
    // "url:<url>", "vibrate", "fep:<title>", "language", "permission:<name>", "capture:<path>",
    // "screenshot:<path>".
    std::vector<std::string> Log() const;
    std::vector<std::string> DebugLines() const;    // engine log lines
    std::vector<LanguageAsk> LanguageAsks() const;  // every language list asked, in order
    std::vector<TextAsk> TextAsks() const;          // every text entry asked, in order

    Platform GetPlatform() const override { return platform_; }
    std::string DeviceModel() const override { return model_; }
    void SetDeviceModel(std::string model) { model_ = std::move(model); }
    // What the device reports of itself; settable while the host runs.
    void SetBattery(BatteryInfo b);
    BatteryInfo Battery() const override;
    void SetSystemBarHeight(int h);
    int SystemBarHeight() const override;
    // Named values the off-the-phone plug-in reads: "screen.appWidth",
    // "screen.appHeight" (the usable area in pixels), "screen.scaleRatio"
    // (of a 240 x 240 design), "screen.bannerHeight" (pixels), "os.release";
    // an empty value means "as the screen gives it".
    void SetParam(const std::string& key, std::string value);
    std::string GetParam(const std::string& key) const override;
    void DebugLog(const std::string& line) override;
    int ShowDialog(int type, const std::string& title, const std::string& message,
                   const std::vector<std::string>& buttons) override;
    void ShowToast(const std::string& text, int duration) override;
    FepResult AskText(const TextAsk& ask) override;
    LanguageAnswer AskLanguage(const LanguageAsk& ask) override;
    void Vibrate(std::span<const int64_t> patternMs) override;
    bool HasPermission(const std::string& name) const override;
    void RequestPermission(const std::string& name, void (*answer)(void* ctx, bool ok),
                           void* ctx) override;
    void OpenUrl(const std::string& url) override;
    void OpenFolder(const std::string& path) override;  // logged as "folder:<path>"
    std::string SaveCapture(const std::string& fileName, std::span<const uint8_t> bytes) override;
    void CaptureScreenshot(const std::string& path) override;

  private:
    void Record(std::string entry);
    void Unanswered(const std::string& kind, const std::string& title, const std::string& text);
    Platform platform_;
    std::string model_ = "sweetshop host";
    BatteryInfo battery_{};
    int systemBarHeight_ = 0;
    std::map<std::string, std::string> params_;
    std::string dataPath_;
    mutable std::mutex mu_;
    std::atomic<bool> reachable_{true};
    std::deque<int> dialogAnswers_;
    std::deque<FepResult> fepAnswers_;
    std::deque<LanguageAnswer> languageAnswers_;
    std::vector<LanguageAsk> languageAsks_;
    std::vector<TextAsk> textAsks_;
    std::function<void(const std::string&)> unanswered_;
    std::vector<std::string> log_, debug_;
    std::map<std::string, bool> permissions_;
    struct PendingAnswer {
        void (*answer)(void*, bool);
        void* ctx;
        bool ok;
    };
    std::vector<PendingAnswer> pending_;
    std::function<void(const std::string&)> screenshot_;
};

// No network: every request completes at once with an error, unless a responder
// answers it (tests).
class OfflineWeb final : public Web {
  public:
    // Answers a request: url, form fields (empty for GET) -> body; raising std::exception
    // makes the request fail with its message.
    using Responder = std::function<std::vector<uint8_t>(
        const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields)>;
    void SetResponder(Responder r) { responder_ = std::move(r); }
    std::shared_ptr<WebRequest> Get(const std::string& url) override;
    std::shared_ptr<WebRequest> Post(
        const std::string& url,
        const std::vector<std::pair<std::string, std::string>>& fields) override;
    // The responder sees a raw body as one field named "" holding its bytes.
    std::shared_ptr<WebRequest> PostBytes(const std::string& url,
                                          std::vector<uint8_t> body) override;

  private:
    Responder responder_;
};

}  // namespace host::headless
