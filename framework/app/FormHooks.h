#pragma once
// Services of later subsystems that the forms and the form manager call.
//
// Canvas, the touch surfaces, Graphics, the server service, the plug-in, the
// profiler and the sound player come after the form manager, yet every frame
// reaches them. Each call is a virtual here with a plain default (nothing to
// do, or "there is none"); the owning subsystem derives from FormHooks and
// installs itself at start-up, tests install fakes and Install(nullptr) after.
// Calls come on the frame thread, except those a worker makes while it
// changes the stack (soft labels, key buffer, touch components, toasts).

#include <cstdint>
#include <functional>

#include "framework/core/String.h"

namespace tovel::vanta::ui {
class Graphics;
}

namespace tovel::vanta::form {

class FormBase;

// What the loading screen of a form change shows (see FormManagerBase::LayoutLoading).
struct LoadingScreen {
    int32_t screenAlpha = 255;  // 255 opaque, 1..254 blended, <= 0 no fill
    int32_t screenColor = static_cast<int32_t>(0xFF000000u);  // 0xAARRGGBB
    core::String text;
    int64_t elapsed = 0;  // ms since the loading screen first showed
};

class FormHooks {
  public:
    // Message-box kind and answers of the termination dialog.
    static constexpr int32_t DIALOG_YESNO = 3;
    static constexpr int32_t BUTTON_YES = 4;
    static constexpr int32_t BUTTON_NO = 8;

    virtual ~FormHooks() = default;

    // The installed hooks; Install(nullptr) puts the defaults back.
    static FormHooks& Get() noexcept;
    static void Install(FormHooks* hooks) noexcept;

    // IApplication: default the running application object, if any.
    virtual bool IsTermination();
    virtual bool IsVisible();  // Visibe
    virtual bool IsWaiting();
    virtual void Sleep(int32_t ms);  // on the host clock; JThread::Sleep without an application

    // Canvas.
    virtual void SetSoftLabel(const core::String&, const core::String&, const core::String&,
                              const core::String&) {}
    virtual void UpdateSoftLabel() {}
    virtual void ClearKeyBuffer() {}
    virtual void DecideKeyState() {}
    virtual bool IsKeyHeld(int32_t /*keyBits*/) { return false; }
    virtual void BackLight(bool) {}
    virtual void Vibrator(int32_t /*ms*/) {}
    virtual ui::Graphics* BeginPaint() { return nullptr; }  // null: nothing to paint on
    virtual void EndPaint() {}
    virtual void DrawTouchEffect(ui::Graphics*) {}

    // The surface manager and the current surface.
    virtual bool HasSurfaceManager() { return false; }
    virtual void DoEvents() {}
    virtual void AdjustSurfaceLayout() {}
    virtual void ClearTouchComponents() {}      // of every surface
    virtual void ClearGameTouchComponents() {}  // of the game surfaces
    virtual void BeginTouchRegist() {}
    virtual void DrawSurfaces() {}  // the game's surface calls FormManagerBase::Draw
    virtual void EndTouchRegist() {}
    virtual void DrawTouchComponents() {}
    virtual bool IsAutoGLRender() { return false; }
    virtual bool GetTouchRegistEnable() { return true; }
    virtual void SetTouchRegistEnable(bool) {}
    virtual bool CanForceRegistTouch(FormBase*) { return false; }
    virtual void CheckScreenRotation() {}
    virtual int32_t GetGameWidth() { return 240; }
    virtual int32_t GetGameHeight() { return 300; }
    // The first surface's rectangle; false without one.
    virtual bool GetFirstSurfaceRect(int32_t& /*x*/, int32_t& /*y*/, int32_t& /*w*/,
                                     int32_t& /*h*/) {
        return false;
    }

    // Graphics.
    virtual void BeginGLRender(ui::Graphics*, bool) {}
    virtual void EndGLRender(ui::Graphics*, bool) {}
    virtual void SaveFont(ui::Graphics*) {}            // into the manager's scratch font
    virtual void RestoreFont(ui::Graphics*) {}         // from it
    virtual void ResetOriginAndClip(ui::Graphics*) {}  // SetOrigin (0, 0) and ClearClip
    virtual void DrawLoadingScreen(ui::Graphics*, const LoadingScreen&) {}
    virtual void DrawInterstitialLoading(ui::Graphics*) {}

    // The server service (TovelBase).
    // Defaults: the service the application shell reaches (AppHooks::server).
    virtual bool HasServerService();
    virtual void ServerUpdate();
    virtual bool IsGamePlaying();
    virtual void SetGameState(bool playing);
    // The reserved save kind (1 save, 2 save all), cleared as it is taken;
    // 0 when none is reserved or reserving is off.
    virtual int32_t TakeReservedSave();
    virtual void ServerSave();
    virtual void ServerSaveAll();

    // The plug-in. Default: the toast goes to the debug log.
    virtual void ShowToast(const core::String& text, int32_t duration);
    virtual int32_t GetVantaVersion() { return 540; }

    // Message boxes: the blocking one returns the answer (default No); the
    // non-blocking one reports it later (default: never).
    virtual int32_t ShowDialog(int32_t /*type*/, const core::String& /*title*/,
                               const core::String& /*msg*/) {
        return BUTTON_NO;
    }
    virtual void StartDialog(int32_t /*type*/, const core::String& /*title*/,
                             const core::String& /*msg*/, std::function<void(int32_t)> /*done*/) {}
    virtual bool IsDialogOpen() { return false; }  // Dialog::Current
    virtual void UpdateDialog() {}

    // Text-input panel (FepPanel::Current and its Update).
    virtual bool IsFepPanelShown() { return false; }
    virtual bool UpdateFepPanel() { return false; }

    // Web views: true when an open one took the back key.
    virtual bool WebViewBack() { return false; }

    // Profiler.
    virtual bool ProfilerEnabled() { return false; }
    virtual void ProfilerBeginSample(const core::String&) {}
    virtual void ProfilerEndSample() {}
    virtual void ProfilerSecondUpdate() {}
    virtual bool ProfilerVisible() { return false; }
    virtual void ProfilerDraw(ui::Graphics*, int32_t, int32_t, int32_t, int32_t) {}

    // Sound player, notification manager, save recorder, replay, images, archives.
    // Default: the sound player's, through AppHooks.
    virtual void SoundSuspend();
    virtual void SoundResume();
    virtual void NotifyUpdateValues() {}
    // Default: the registered save recorder's Lock and Unlock, when there is one.
    virtual void SaveRecorderLock();
    virtual void SaveRecorderUnlock(bool force);
    virtual void ActionReplayStart(FormBase*) {}
    virtual void UnuseExpirationImages() {}
    virtual void CloseJarCache();  // default: AppHooks closeJarCache
};

}  // namespace tovel::vanta::form
