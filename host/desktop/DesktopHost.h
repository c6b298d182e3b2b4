#pragma once
// The host players use: the headless host's services (software renderer, files,
// atomic preferences and records, assets from a folder, frame driving in the engine's
// order) behind an SDL2 window, with mouse and keyboard, sound and in-window dialogs.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/api/Host.h"
#include "host/desktop/DesktopInput.h"
#include "host/desktop/DialogModel.h"
#include "host/desktop/Folders.h"
#include "host/desktop/FramePacer.h"
#include "host/desktop/Mixer.h"
#include "host/desktop/Picture.h"
#include "host/desktop/Presenter.h"
#include "host/desktop/Screenshots.h"
#include "host/headless/Clocks.h"
#include "host/headless/FileStores.h"
#include "host/headless/FolderAssets.h"
#include "host/headless/HeadlessServices.h"
#include "host/headless/LocalFiles.h"
#include "host/net/CurlWeb.h"
#include "host/soft/FreeTypeText.h"
#include "host/soft/SoftCameras.h"
#include "host/soft/SoftRenderer.h"

struct SDL_Window;
union SDL_Event;

namespace host::desktop {

struct DesktopOptions {
    int width = 240;  // the screen the framework sees, whatever the window's size
    int height = 300;
    ScaleSetting scale;
    int windowWidth = 0, windowHeight = 0;  // 0: the screen at the largest scale that fits
    std::string dataPath;                   // required
    std::string cachePath;                  // default: dataPath + "/cache"
    std::string assetsPath;                 // packaged assets; empty: none
    std::string screenshotFolder;           // default: dataPath + "/screenshots"
    std::string title = "sweetshop";
    std::function<void(const std::string&)> log;  // default: standard error
};

class DesktopHost;

// The screen of the desktop: fixed rendering size, portrait, density from its width.
class DesktopScreen final : public Screen {
  public:
    DesktopScreen(int w, int h) : w_(w), h_(h) {}
    int Width() const override { return w_; }
    int Height() const override { return h_; }
    float Dpi() const override { return 160.0f * float(w_) / 240.0f; }
    void SetResolution(int width, int height, bool fullscreen) override;
    bool Fullscreen() const override { return fullscreen_; }
    Orientation GetOrientation() const override { return Orientation::Portrait; }
    void SetOrientation(Orientation) override {}
    bool AutoRotateToPortrait() const override { return true; }
    void SetAutoRotateToPortrait(bool) override {}
    int AntiAliasing() const override { return 0; }
    bool MultiTouchEnabled() const override { return false; }
    void SetTargetFrameRate(int fps) override { fps_ = fps > 0 ? fps : 30; }
    int TargetFrameRate() const override { return fps_; }
    void SetVSync(bool) override {}          // frames go through the window surface: no vsync here
    void SetSleepTimeoutNever() override {}  // the host holds the screen saver off
    int DepthBits() const override { return 24; }
    int MaxRenderTargetSize() const override { return 4096; }
    std::vector<std::string> QualityLevelNames() const override { return {"Default"}; }
    int QualityLevel() const override { return 0; }

    bool Tick();  // counts a frame; true when a pending size took effect now

  private:
    int w_, h_;
    int pendingW_ = 0, pendingH_ = 0, pendingFrames_ = -1;
    bool fullscreen_ = false;
    int fps_ = 30;
};

// Device services with real answers: in-window dialogs, the browser, captures.
class DesktopDevice final : public Device {
  public:
    explicit DesktopDevice(DesktopHost& host) : host_(host) {}
    Platform GetPlatform() const override { return Platform::DesktopPlayer; }
    std::string DeviceModel() const override { return "sweetshop desktop"; }
    void DebugLog(const std::string& line) override;
    int ShowDialog(int type, const std::string& title, const std::string& message,
                   const std::vector<std::string>& buttons) override;
    void ShowToast(const std::string& text, int duration) override;
    FepResult AskText(const TextAsk& ask) override;
    LanguageAnswer AskLanguage(const LanguageAsk& ask) override;
    void OpenUrl(const std::string& url) override;
    // An interface other than the loopback is up.
    bool IsNetworkReachable() const override;
    void OpenFolder(const std::string& path) override;
    std::string SaveCapture(const std::string& fileName, std::span<const uint8_t> bytes) override;
    void CaptureScreenshot(const std::string& path) override;

  private:
    DesktopHost& host_;
};

class DesktopHost final : public Host {
  public:
    // Starts SDL's video and audio and opens the window; null (with `error` set) when
    // there is no display. Sound failing only makes it silent.
    static std::unique_ptr<DesktopHost> Open(Application& app, DesktopOptions options,
                                             std::string& error);
    ~DesktopHost() override;  // closes SDL

    // Runs the creation and start steps on the first call, then frames until quit or
    // `frames` have run (-1: no limit). Returns the frames run.
    int RunFrames(int frames);
    // Runs until the application ends, then the quit handler once; waits for pending
    // writes. Returns the exit status: 0, or 1 after the application's error path.
    int Run();
    bool Quit() const { return quit_; }
    int FrameCount() const { return frame_; }

    // For tests and the front end.
    SDL_Window* Window() const { return window_; }
    DesktopInput& InputState() { return input_; }
    soft::SoftRenderer& Renderer() { return gfx_; }
    MixerAudio& Sound() { return audio_; }
    PictureRect CurrentPicture() const;  // in window-surface pixels
    // The player's choice (Alt+Enter), not the application's flag.
    bool WindowFullscreen() const { return windowFullscreen_; }
    void SetPacer(FramePacer pacer) { pacer_ = std::move(pacer); }
    void FlushScreenshots() { shots_.Flush(); }
    // Called with every frame the dialogs draw (tests look at the window then).
    void SetDialogObserver(std::function<void()> f) { dialogObserver_ = std::move(f); }
    // As SIGTERM does: the application ends as after a close agreed to, without asking.
    void RequestTerminate() { terminate_ = true; }
    bool HasSoundDevice() const { return audioDevice_ != 0; }
    // A modal list of names with `index` chosen at first; returns the chosen index, or
    // -1 when cancelled (the language list).
    int RunList(const std::string& title, const std::vector<std::string>& names, int index);
    // The buttons of the open dialog, in window-surface pixels (OK first for a text field),
    // with their captions and the dialog's title as drawn.
    const std::vector<RectInt>& DialogButtons() const { return dialogButtons_; }
    const std::vector<std::string>& DialogCaptions() const { return dialogCaptions_; }
    const std::string& DialogTitle() const { return dialogTitle_; }

    Clock& GetClock() override { return clock_; }
    Screen& GetScreen() override { return screen_; }
    Input& GetInput() override { return input_; }
    Graphics& GetGraphics() override { return gfx_; }
    Cameras& GetCameras() override { return cameras_; }
    Audio& GetAudio() override { return audio_; }
    FileSystem& GetFiles() override { return files_; }
    Preferences& GetPreferences() override { return prefs_; }
    ByteStore& GetByteStore() override { return bytes_; }
    Assets& GetAssets() override { return assets_; }
    Web& GetWeb() override { return web_; }
    Device& GetDevice() override { return device_; }
    bool IsPlaying() const override { return playing_; }
    GuiEventType CurrentGuiEvent() const override { return event_; }
    void RequestQuit() override { quitRequested_ = true; }
    void AddFrameRoutine(std::function<bool()> routine) override;
    void AddLateFrameRoutine(std::function<bool()> routine) override;

  private:
    friend class DesktopDevice;
    DesktopHost(Application& app, DesktopOptions options);
    bool OpenWindow(std::string& error);
    void OpenAudio();
    void Frame();
    void Gui(GuiEventType type);
    void HandleEvent(const SDL_Event& e);
    // Hands a signal (or RequestTerminate) not handed yet to the application;
    // true when it was handed now (an open dialog then closes as with back).
    bool TakeTermination();
    bool DialogsEnd() { return TakeTermination() || abrupt_; }
    void MouseButton(int button, bool down, int x, int y);
    double PointScale() const;  // surface pixels per window point
    void Present();
    void ToggleFullscreen();  // the window's (Alt+Enter)
    void Log(const std::string& line);
    // The modal loop of the dialogs; returns the answer.
    int RunMessage(const std::string& title, const std::string& text,
                   const std::vector<DialogButton>& buttons);
    FepResult RunTextInput(const TextAsk& ask, InputMode mode);
    void DrawDialog(const std::string& title, const std::vector<std::string>& lines,
                    const std::vector<DialogButton>& buttons, int focus, const TextField* field,
                    std::vector<RectInt>& buttonRects, RectInt& fieldRect);

    Application& app_;
    DesktopOptions opt_;
    headless::RealClock clock_;
    DesktopScreen screen_;
    DesktopInput input_;
    soft::FreeTypeText text_;
    soft::SoftRenderer gfx_;
    soft::SoftCameras cameras_;
    headless::FolderAssets assets_;
    MixerAudio audio_;
    headless::LocalFiles files_;
    headless::FilePreferences prefs_;
    headless::FileByteStore bytes_;
    net::CurlWeb web_;
    DesktopDevice device_;
    ScreenshotWriter shots_;
    Presenter presenter_;
    FramePacer pacer_;
    SDL_Window* window_ = nullptr;
    uint32_t audioDevice_ = 0;
    std::vector<std::function<bool()>> routines_, lateRoutines_, spareRoutines_;
    std::vector<std::string> captures_;  // paths the next frame is written to
    std::vector<int16_t> silentMix_;     // without a sound device the mix runs here
    double lastMixAt_ = 0;
    int pressedInBars_ = 0;       // bit per button: pressed outside the picture, ignored
    bool swallowReturn_ = false;  // the Return of Alt+Enter
    bool shotRequested_ = false;
    bool started_ = false, playing_ = false, quitRequested_ = false, quit_ = false;
    bool finished_ = false, minimised_ = false, inDialog_ = false, windowFullscreen_ = false;
    std::atomic<bool> terminate_{false};
    unsigned signalsTaken_ = 0;
    bool ending_ = false;  // the application was handed a signal and ends itself
    bool abrupt_ = false;  // it let the host quit at once: no dialog waits any more
    GuiEventType event_ = GuiEventType::Repaint;
    int frame_ = 0;
    std::function<void()> dialogObserver_;
    std::vector<RectInt> dialogButtons_;
    std::vector<std::string> dialogCaptions_;
    std::string dialogTitle_;
};

// Whether a window would be seen: SDL reaches the display that DISPLAY or
// WAYLAND_DISPLAY names (any driver named in SDL_VIDEODRIVER is taken as it is);
// false with why, in one phrase.
bool DisplayReachable(const EnvFn& env, std::string& why);

// SIGINT, SIGTERM and SIGHUP are counted from here on (installed by the front
// end); the hosts hand each to the application between frames.
void InstallTerminationSignals();
unsigned TerminationSignals();

}  // namespace host::desktop
