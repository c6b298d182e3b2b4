#pragma once
// The host: every platform service, and the control of the frame loop.

#include <functional>

#include "host/api/Application.h"
#include "host/api/Assets.h"
#include "host/api/Audio.h"
#include "host/api/Camera.h"
#include "host/api/Clock.h"
#include "host/api/Device.h"
#include "host/api/Files.h"
#include "host/api/HostGraphics.h"
#include "host/api/Input.h"
#include "host/api/Preferences.h"
#include "host/api/Screen.h"
#include "host/api/Web.h"

namespace host {

// What a host gives its application. The services live as long as the host.
class Host {
  public:
    virtual ~Host() = default;
    virtual Clock& GetClock() = 0;              // wall clock and time since start
    virtual Screen& GetScreen() = 0;            // screen size and display settings
    virtual Input& GetInput() = 0;              // touches, mouse and keys of this frame
    virtual Graphics& GetGraphics() = 0;        // the renderer
    virtual Cameras& GetCameras() = 0;          // the main camera and offscreen cameras
    virtual Audio& GetAudio() = 0;              // sound
    virtual FileSystem& GetFiles() = 0;         // the data folder and the cache
    virtual Preferences& GetPreferences() = 0;  // typed settings
    virtual ByteStore& GetByteStore() = 0;      // byte-array records
    virtual Assets& GetAssets() = 0;            // packaged resources
    virtual Web& GetWeb() = 0;                  // web requests
    virtual Device& GetDevice() = 0;            // platform and phone-side services
    virtual TextEngine& GetText() { return GetGraphics().Text(); }  // fonts

    virtual bool IsPlaying() const = 0;                // true once frames run
    virtual GuiEventType CurrentGuiEvent() const = 0;  // the GUI event being delivered
    virtual void RequestQuit() = 0;                    // stops after this frame; idempotent
    // Runs the routine once per frame, at the start of the update step, until it returns
    // false.
    virtual void AddFrameRoutine(std::function<bool()> routine) = 0;
    // The same after the late-update step, before the cameras render. Hosts without a
    // late slot run it with the frame routines.
    virtual void AddLateFrameRoutine(std::function<bool()> routine) {
        AddFrameRoutine(std::move(routine));
    }
};

}  // namespace host
