#pragma once
// The host the tests use: no window, a fixed or real clock, scripted input and dialog
// answers, a given data folder, silent audio, and any frame as a PNG.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/api/Host.h"
#include "host/headless/Clocks.h"
#include "host/headless/FileStores.h"
#include "host/headless/FolderAssets.h"
#include "host/headless/HeadlessServices.h"
#include "host/headless/LocalFiles.h"
#include "host/headless/ScriptedInput.h"
#include "host/headless/SilentAudio.h"
#include "host/net/CurlWeb.h"
#include "host/soft/FreeTypeText.h"
#include "host/soft/SoftCameras.h"
#include "host/soft/SoftRenderer.h"

namespace host::headless {

// How a headless host is set up.
struct HeadlessOptions {
    int width = 240;  // screen size in pixels
    int height = 300;
    float dpi = 160;                        // density 1
    std::string dataPath;                   // the data folder (required)
    std::string cachePath;                  // default: dataPath + "/cache"
    std::string assetsPath;                 // packaged assets; empty: none
    bool realClock = false;                 // real time and frame pacing instead of virtual time
    bool pace = true;                       // with the real clock: wait for each frame's time
    int64_t startMillis = 1767225600000LL;  // virtual clock start (2026-01-01 UTC)
    Platform platform = Platform::Android;  // touch path; DesktopPlayer for the mouse path
    // Largest render-target side: a larger request gets a target of this side.
    int maxRenderTargetSize = 2048;
    std::string deviceModel = "sweetshop host";  // what the device reports as its model
    BatteryInfo battery{};                       // the battery the device reports
    int statusBarHeight = 0;                     // the status bar's height in pixels
    // The usable application area in pixels (0: the screen's), the scale
    // ratio of a 240 x 240 design (0: the one the usable area gives), the
    // banner's height in pixels and the OS release (empty: the plug-in's own),
    // as the plug-in answers them off the phone.
    int appWidth = 0, appHeight = 0;
    float scaleRatio = 0;
    int bannerHeight = 0;
    std::string osRelease;
    // Real web requests (libcurl) in place of the offline responder.
    bool network = false;
    net::NetSettings net;
};

// A host without a window. Frames run only when asked.
class HeadlessHost final : public Host {
  public:
    HeadlessHost(Application& app, HeadlessOptions options);
    ~HeadlessHost() override;

    // Runs the creation and start steps (first call only), then up to `frames` frames;
    // stops early once a quit was requested. Returns the frames run.
    int Run(int frames);
    // Ends a run that stopped before its quit: the quit step as a requested quit runs
    // it, without another frame. Does nothing once quit or before the first Run.
    void Stop();
    bool Quit() const { return quit_; }                  // a quit was requested and done
    int FrameCount() const { return frame_; }            // frames run so far
    InputScript& Script() { return script_; }            // the input script (by frame number)
    ScriptedDevice& Phone() { return device_; }          // dialog and panel answers, the log
    GuiScript& Gui() { return gui_; }                    // presses and edits of GUI controls
    OfflineWeb& WebService() { return web_; }            // responder for web requests
    SilentAudio& Speakers() { return audio_; }           // what the sources sounded
    FixedClock* VirtualClock() { return fixed_.get(); }  // null with the real clock
    soft::SoftRenderer& Renderer() { return gfx_; }      // the screen and its surface
    soft::FreeTypeText& Fonts() { return text_; }        // fonts by resource path
    void SetFocus(bool focused);  // reports a focus change to the application
    void SetPause(bool paused);   // reports a pause change to the application
    // The window's close button, as a desktop host reports it: false when
    // the application lets the host close at once.
    bool RequestClose();
    // A signal, as the desktop host hands it: false when the application lets
    // the host quit at once.
    bool RequestTerminate();
    // Writes the last rendered frame as a PNG file (atomically), each pixel
    // as a scale × scale block (1 to 8) for a reviewer's eye.
    void SaveFramePng(const std::string& path, int scale = 1) const;

    Clock& GetClock() override { return *clock_; }
    Screen& GetScreen() override { return screen_; }
    Input& GetInput() override { return input_; }
    Graphics& GetGraphics() override { return gfx_; }
    Cameras& GetCameras() override { return cameras_; }
    Audio& GetAudio() override { return audio_; }
    FileSystem& GetFiles() override { return files_; }
    Preferences& GetPreferences() override { return prefs_; }
    ByteStore& GetByteStore() override { return bytes_; }
    Assets& GetAssets() override { return assets_; }
    Web& GetWeb() override;
    host::Device& GetDevice() override { return device_; }
    bool IsPlaying() const override { return playing_; }
    GuiEventType CurrentGuiEvent() const override { return event_; }
    void RequestQuit() override { quitRequested_ = true; }
    void AddFrameRoutine(std::function<bool()> routine) override;
    void AddLateFrameRoutine(std::function<bool()> routine) override;

  private:
    void Frame();
    void Gui(GuiEventType type);

    Application& app_;
    HeadlessOptions opt_;
    std::unique_ptr<FixedClock> fixed_;
    std::unique_ptr<RealClock> real_;
    Clock* clock_;
    HeadlessScreen screen_;
    ScriptedInput input_;
    InputScript script_;
    GuiScript gui_;
    soft::FreeTypeText text_;
    soft::SoftRenderer gfx_;
    soft::SoftCameras cameras_;
    FolderAssets assets_;
    SilentAudio audio_;
    LocalFiles files_;
    FilePreferences prefs_;
    FileByteStore bytes_;
    OfflineWeb web_;
    // Made at the first request: a run that sends none starts no network thread.
    std::once_flag onlineOnce_;
    std::unique_ptr<net::CurlWeb> online_;
    ScriptedDevice device_;
    std::vector<std::function<bool()>> routines_, lateRoutines_, spareRoutines_;
    std::vector<std::string> screenshots_;
    bool started_ = false, playing_ = false, quitRequested_ = false, quit_ = false;
    GuiEventType event_ = GuiEventType::Repaint;
    int frame_ = 0;
    double nextFrameAt_ = 0;
};

}  // namespace host::headless
