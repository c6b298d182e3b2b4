#pragma once
// Services of later subsystems that the application object calls.
//
// The application shell is built before the form manager, Canvas, Graphics,
// the sprite animations, the sound player, the translator, the server service
// and the plug-in facade, yet its steps call all of them. Each call is a hook
// here with a plain default (nothing to do, or "there is none"); the owning
// subsystem installs its own at start-up, and tests install fakes and call
// AppHooks::Reset afterwards. Worker threads call some of them (the server
// service, the plug-in, the language) while installs run, so each is a
// core::Hook: a call reads one published function, an install never frees one.

#include <cstdint>
#include <functional>

#include "framework/core/Hooks.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::ui {

class PluginLink;

// What the application object needs of the form manager.
class FormManagerLink {
  public:
    // FormManagerBase::CallMethodType.
    static constexpr int32_t CALL_INIT = 0;
    static constexpr int32_t CALL_UPDATE = 1;
    static constexpr int32_t CALL_DRAW = 2;
    static constexpr int32_t CALL_RESUME = 3;
    static constexpr int32_t CALL_SUSPEND = 4;
    static constexpr int32_t CALL_FINISH = 5;
    // AppEventType.
    static constexpr int32_t EVENT_HIDDEN = 0;
    static constexpr int32_t EVENT_SLEEP = 1;
    static constexpr int32_t EVENT_BROWSER = 2;
    static constexpr int32_t EVENT_EXIT = 3;
    static constexpr int32_t EVENT_RESUME = 4;

    virtual ~FormManagerLink() = default;
    // Forms on the stack, finishing ones included.
    virtual int32_t GetFormsNum() = 0;
    // Sets every form to finish; the next finishing pass removes them.
    virtual void RemoveAllForms() = 0;
    // Forgets the frame time, so that no catch-up follows a long stop.
    virtual void Deactivate() = 0;
    // Offers an application event (one of EVENT_*) to the forms.
    virtual void ProcessEvent(int32_t type) = 0;
    // Calls the form at index (0 the bottom one) through the dispatcher.
    virtual void DoMethod(int32_t index, int32_t callMethodType) = 0;
    // The frame rate the manager paces the game to.
    virtual int32_t GetTargetFps() = 0;
    // Development host: paused frame stepping.
    virtual bool IsPause() { return false; }
    virtual void FrameAdvance() {}
};

// What the application object needs of the server service (TovelBase).
class ServerLink {
  public:
    virtual ~ServerLink() = default;
    virtual void Finish() = 0;
    virtual bool IsLogin() = 0;
    virtual int32_t GetAsyncConnectNum() = 0;
    // Binds a connection object to the calling thread until Release.
    virtual void ReadyConnection() = 0;
    virtual void ReleaseConnection() = 0;
    // Sends the queued asynchronous requests.
    virtual void ExecuteAsyncConnects() = 0;
    // Saves the service state; may throw.
    virtual void Save() = 0;
    // Around an immediate save of a save recorder: nothing here.
    virtual void OnSaveGameBegin() {}
    virtual void OnSaveGameEnd() {}
    // The logged-in user id as text; empty before the first login.
    virtual core::String GetUserId() { return core::String(u""); }
    // The form manager's frame pass: the service step, the game-playing
    // state, and the reserved saves (TakeReservedSave: 1 Save, 2 SaveAll,
    // cleared as taken; 0 none or reserving off).
    virtual void Update() {}
    virtual bool IsGamePlaying() { return false; }
    virtual void SetGameState(bool) {}
    virtual int32_t TakeReservedSave() { return 0; }
    virtual void SaveAll() { Save(); }
};

struct AppHooks {
    using Action = core::Hook<void()>;

    // FormManagerBase::GetInstance: default the running manager, if any.
    core::Hook<FormManagerLink*()> formManager;
    // TovelBase::GetInstance: default none.
    core::Hook<ServerLink*()> server;
    // The phone-side plug-in: default its answers off the phone.
    core::Hook<PluginLink&()> plugin;

    // Canvas: the GUI step's touch-cancel check (clear the flag once no
    // finger touches), OnInputUpdate, the frame in which the browser was last
    // opened (default -1: never), OpenBrowser (default the host's URL opener)
    // and ClearKeyBuffer.
    Action canvasCheckTouchCancel;
    Action canvasInputUpdate;
    core::Hook<int32_t()> canvasLastOpenBrowserFrame;
    core::Hook<void(const core::String& url)> openBrowser;
    Action clearKeyBuffer;
    // Canvas::CheckKeyPulse of one key bit: default false.
    core::Hook<bool(int32_t key)> canvasCheckKeyPulse;
    // The surface manager's AdjustSurfaceLayout, when there is one.
    Action adjustSurfaceLayout;
    // FepPanel::Current is set: default false.
    core::Hook<bool()> isFepPanelCurrent;

    // Graphics: InitGUIGroup and EndGUIGroup around the repaint.
    Action initGuiGroup;
    Action endGuiGroup;
    // Offscreen::IsRendering: default false.
    core::Hook<bool()> isOffscreenRendering;
    // Image: the per-frame budget of asynchronous image creation back to 0.
    Action resetAsyncImageBudget;
    // Seb::ThisFrameRenderAnimation and Seb::ResetThisFrameRender.
    Action sebThisFrameRenderAnimation;
    Action sebResetThisFrameRender;

    // SoundPlayer: UpdateJingle, Suspend and Resume on the singleton (the
    // form manager's FormHooks SoundSuspend and SoundResume come here too).
    Action soundUpdateJingle;
    Action soundSuspend;
    Action soundResume;
    // ResourceManager::CloseJarCache, after every form has drawn: default nothing.
    Action closeJarCache;

    // Language: Get (default 0, Japanese), Init, and TranslateEnable.
    core::Hook<int32_t()> languageGet;
    Action languageInit;
    core::Hook<bool()> getTranslateEnable;
    core::Hook<void(bool)> setTranslateEnable;

    // Profiler: FrameUpdate, BeginSample and EndSample.
    Action profilerFrameUpdate;
    core::Hook<void(const core::String& name)> profilerBeginSample;
    Action profilerEndSample;

    // The notification manager when there is one: DoNotify and DoCancel.
    Action notifyDoNotify;
    Action notifyDoCancel;
    // AnalyticsTracker::Setup and DispatchPageView.
    Action analyticsSetup;
    Action analyticsDispatchPageView;
    // TovelAccount::IsOpendLoginPage (default false) and Resume.
    core::Hook<bool()> accountIsOpendLoginPage;
    Action accountResume;

    // ActionReplay::Init (development host).
    Action actionReplayInit;
    // Restores or backs up the current module's static fields (MULTIPLE_PACKAGE).
    Action multiplePackageStaticFields;
    // Loads the resource set of one registered resource class by its
    // lower-cased name: default none.
    core::Hook<core::Ref<core::Object>(const core::String& name)> loadResourceSet;
    // Loads the framework's own resource set ("razeduda") and makes it
    // Razeduda::resource; default nothing.
    Action loadFrameworkResources;
    // Razeduda::resource: default none.
    core::Hook<core::Ref<core::Object>()> frameworkResource;

    // Http::GetHttpsUrl: default the http-to-https mapping when Config.HTTPS is on.
    core::Hook<core::String(const core::String& url)> getHttpsUrl;

    // DialogForm::Start, IsEnd and GetResult (the form-based message box).
    // Defaults: nothing opens, it counts as ended, the answer is -1.
    core::Hook<void(int32_t type, const core::String& title, const core::String& msg,
                    const core::String& buttons)>
        dialogFormStart;
    core::Hook<bool()> dialogFormIsEnd;
    core::Hook<int32_t()> dialogFormResult;

    // The installed hooks; replace a hook, never clear one.
    static AppHooks& Get();
    // Puts every default back: the same default functions each time, so
    // repeated resets publish nothing new.
    static void Reset();

    // The installed plug-in.
    static PluginLink& Plugin() { return Get().plugin(); }
};

}  // namespace tovel::vanta::ui
