#pragma once
// The one application object of the process.
//
// The engine host drives it through HostApplication(): the creation and start
// steps once, then every frame the update, late-update and before-render
// steps and the GUI events, the repaint last. The game derives from it,
// supplies OnUpdate and OnDraw, and calls IApplication::Init from its
// constructor. Other threads reach it only through RunOnUiThread, the
// Updated event and the plain getters.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

#include "framework/app/AppHooks.h"
#include "framework/core/Config.h"
#include "framework/core/DisplayMetrics.h"
#include "framework/core/JArray.h"
#include "framework/core/JThread.h"
#include "framework/core/Log.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "host/api/Application.h"
#include "host/api/HostGraphics.h"
#include "host/api/Screen.h"

namespace host {
class Host;
class WebRequest;
}  // namespace host

namespace tovel::vanta::ui {

class CommonControl;
class Handler;

class IApplication : public core::Object {
  public:
    // A task with a result, a condition, a task without one.
    using UIMethod = std::function<core::Ref<core::Object>()>;
    using WaitMethod = std::function<bool()>;
    using Procedure = std::function<void()>;
    // A routine the host resumes once per frame until it returns false.
    using StepRoutine = std::function<bool()>;

    // One queued task. The UI thread sets finished after result or error,
    // under the task's lock, and wakes the thread that waits for it.
    class MethodTask : public core::Object {
      public:
        explicit MethodTask(UIMethod function) : function_(std::move(function)) {}
        explicit MethodTask(Procedure procedure) : procedure_(std::move(procedure)) {}
        core::String ToString() const override;

        UIMethod function_;
        Procedure procedure_;
        std::exception_ptr error;
        core::Ref<core::Object> result;

        // Runs the task, keeping its result or its failure (also returned).
        std::exception_ptr Run();
        // Marks it finished and wakes the waiting thread.
        void Finish();
        // Marks it failed without running it.
        void Fail(std::exception_ptr e);
        bool IsFinished() const;
        // Blocks until the task has finished.
        void WaitFinished() const;

      private:
        java::lang::JSignal done_;
    };

    // A handler of the Updated event. Two handlers are the same when target
    // and method are.
    struct EventHandler {
        void* target = nullptr;
        void (*method)(void* target, core::Object* sender) = nullptr;

        bool operator==(const EventHandler& o) const {
            return target == o.target && method == o.method;
        }
        // The handler that calls (obj->*M)(sender).
        template <class T, void (T::*M)(core::Object*)>
        static EventHandler Of(T* obj) {
            return {obj, &Thunk<T, M>};
        }

      private:
        template <class T, void (T::*M)(core::Object*)>
        static void Thunk(void* obj, core::Object* sender) {
            (static_cast<T*>(obj)->*M)(sender);
        }
    };

    enum class Permissions : int32_t { WRITE_EXTERNAL_STORAGE = 0 };
    // Answer callback of a permission request; on a refusal true asks for the
    // settings hint.
    using OnRequestPermissionResult = std::function<bool(bool permited)>;
    struct RequestPermissionRecord {
        core::String name_;
        bool reboot_ = false;
        bool alwaysReboot_ = false;
        OnRequestPermissionResult method_;
    };

    static constexpr float TIMEOUT_SEC = 10.0f;
    static constexpr int32_t GUI_MODE_NONE = 0;
    static constexpr int32_t GUI_MODE_INPUT = 1;
    static constexpr int32_t GUI_MODE_DIALOG = 2;

    IApplication();
    ~IApplication() override;
    IApplication(const IApplication&) = delete;
    IApplication& operator=(const IApplication&) = delete;

    // Makes app the current application object and routes the core
    // library's hooks to it. GetCurrentApp is null before and after.
    static void Init(IApplication* app);
    // Routes the core library's hooks and the shell's form manager to
    // whichever application object is current, so that the start-up can set
    // them before the object exists.
    static void InstallHooks();
    static IApplication* GetCurrentApp() noexcept;
    static int32_t TotalFrames();
    // The mesh log's order: Z descending in steps of 1/10000, a run within
    // one step keeping its order, NaN last.
    static void SortMeshLog(std::vector<tovel::vanta::util::Log::MeshLog>& meshes);

    // What the host drives.
    host::Application& HostApplication() noexcept { return hostApp_; }
    // The host given to the creation step, or null.
    host::Host* GetHost() const noexcept { return host_; }

    // The host's steps.
    void CreationStep(host::Host& host);
    void StartStep();
    void UpdateStep();
    void LateUpdateStep();
    void BeforeRenderStep();
    void GuiStep(host::GuiEventType event);
    void FixedStep() {}
    void FocusHandler(bool focus);
    void PauseHandler(bool paused);
    void QuitHandler();

    // State.
    int32_t GetTotalFrames() const noexcept { return totalFrames_.load(std::memory_order_relaxed); }
    bool IsTermination() const noexcept { return termination_; }
    bool Visibe() const noexcept { return visible_; }
    bool HasWindowFocus() const noexcept { return isFocus_; }
    bool Focus() const noexcept { return visible_ && isFocus_; }
    bool IsRendering() const;
    int64_t GetRenderTime() const noexcept { return renderTime_; }
    int64_t GetUpdateTime() const noexcept { return updateTime_; }
    // Canvas::OpenBrowser marks it in the development host; the focus handler reads it.
    void SetOpenBrowsing(bool open) noexcept;
    bool GetTouchOffset() const noexcept { return touchOffset_; }
    void SetTouchOffset(bool v) noexcept { touchOffset_ = v; }

    // The Updated event, raised at the end of every update step; safe from any thread.
    void AddUpdated(const EventHandler& handler);
    void RemoveUpdated(const EventHandler& handler);
    // Removes from Updated every later entry equal to an earlier one of list.
    void RemoveDuplicateEvents(const std::vector<EventHandler>& list);

    bool TerminateCheck();
    void UpdateResolution();
    void SetResolutionScaleRatio(float scaleRatio);
    float GetResolutionScaleRatio() const noexcept { return resolutionScaleRatio_; }

    // Lifecycle.
    void Terminate();
    void Deactivate();
    // The common error path: the error dialog, then termination.
    void Error(std::exception_ptr e);
    void Error(const std::exception& e);
    void StartAsyncConnectThread();
    static void CopyDirectory(const core::String& src, const core::String& dst);

    // Task queues.
    void RunOnUiThread(const Procedure& start, bool wait);
    core::Ref<core::Object> RunOnUiThread(const UIMethod& start, bool wait);
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Procedure> &&
             !std::is_same_v<std::decay_t<F>, UIMethod>) auto RunOnUiThread(F&& f, bool wait) {
        if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
            RunOnUiThread(Procedure(std::forward<F>(f)), wait);
        } else {
            return RunOnUiThread(UIMethod(std::forward<F>(f)), wait);
        }
    }
    // Appends a task to the UI-thread queue, also when called on the UI thread.
    void QueueUiTask(const Procedure& start);
    bool RunOnUpdate(const Procedure& start);
    // Resumes the routine at the end of every frame's update, this frame's
    // included, until it returns false or throws (logged). UI thread only.
    void StartStepRoutine(StepRoutine routine);
    int32_t ExecuteUIMethods();
    int32_t ExecuteUpdateMethods();
    bool CheckUiThread();
    bool Wait(const WaitMethod& wait, int64_t interval, int64_t timeout);
    bool IsWaiting() const noexcept { return isWaiting_; }
    static void Sleep(int32_t ms);
    // Sleeps on the host's clock (a virtual clock just moves on), or on the
    // system's without a host.
    static void SleepMillis(int64_t ms);
    Handler& GetHandler() { return *handler_; }

    // Screen and scale.
    int32_t GetWidth();
    int32_t GetHeight();
    int32_t GetWidth2();
    int32_t GetHeight2();
    float GetScaleRatio(bool forceAuto = false);
    void SetScaleRatio(float ratio) noexcept { fixedScaleRatio_ = ratio; }
    float GetHalfResolutionScaleRatio();
    void SetViewport(int32_t width, int32_t height) noexcept;
    // One shared array {width, height}: read it at once.
    core::JArray<int32_t> GetViewport();
    bool IsSide();

    // Orientation: 0 portrait, 1 landscape right, 2 upside down, 3 landscape left.
    int32_t GetOrientation();
    void SetOrientation(int32_t orientation);
    bool IsAutoOrientation();
    void ResetOrientation();
    bool GetRotateCheck() const noexcept { return false; }
    void SetRotateCheck(bool) noexcept {}

    // Device and program queries.
    bool IsTablet();
    int32_t GetSystemBarHeight();
    int32_t GetBattery();
    bool IsBatteryCharging();
    core::String GetPackageName();
    core::String GetAdvertisingId() const { return advertisingId_; }
    core::JArray<core::String> GetLaunchArguments();
    static core::JArray<core::String> ParseLaunchArguments(const core::String& text);
    static core::String GetProperty(const core::String& key);
    core::String GetSourceURL() const;
    core::String GetDataPath() const { return dataPath_; }
    static core::String GetEntryAssembly();
    core::Ref<core::Object> GetResource();
    core::ByteArray LoadBytes(const core::String& path);
    void SetCommonControl(const core::Ref<CommonControl>& control);
    core::Ref<CommonControl> GetCommonControl() const;
    static void SetReadyAd(bool ready) noexcept { readyAd_ = ready; }
    static bool GetReadyAd() noexcept { return readyAd_; }

    // Development switches (fixed answers on devices).
    static bool IsPaintModeEnable();
    static bool IsMetaKeyEnable();
    static bool IsTimeSkipEnable();

    // Permissions.
    void RequestPermission(const core::String& permissionName, const core::String& message,
                           bool reboot, const OnRequestPermissionResult& method);
    void RequestPermission(Permissions permission, const core::String& message, bool reboot,
                           const OnRequestPermissionResult& method);
    static core::String GetPermissionName(Permissions permission);
    void OnPermit(const core::String& permissionName);
    void OnNotPermit(const core::String& permissionName);
    static void ShowPermissionError(const core::String& permissionName,
                                    const core::String& message);
    core::String GetLastPermitPermissionName() const { return lastPermitPermissionName_; }
    core::String GetLastNotPermitPermissionName() const { return lastNotPermitPermissionName_; }

    // Server call: posts keyword1..N; start the routine on the host and read
    // GetRetOfSrvProc once it has ended.
    StepRoutine DoProcOnSrv(const core::String& url, const core::JArray<core::String>& keys);
    static core::String GetRetOfSrvProc();
    StepRoutine CheckTimeOut(std::shared_ptr<host::WebRequest> request, float timeout);

  protected:
    // Slots of the life cycle; empty in the base.
    virtual void OnAwake() {}
    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnRestart() {}
    virtual void OnStop() {}
    virtual void OnResume() {}
    virtual void OnSuspend() {}
    virtual void OnUpdate() = 0;
    virtual void OnDraw() = 0;
    virtual void OnRender() {}
    virtual void OnDestroy() {}

  public:
    // The form manager, or null (the base asks AppHooks::formManager).
    virtual FormManagerLink* GetFormManager();
    // The game's configuration, copied into Config by the creation step; the
    // base has none. This stands for finding the configuration class by type.
    virtual const tovel::common::cfg::Config::Fields* GetConfigClass() { return nullptr; }

    // The resource classes of the game: each name's set is loaded by the
    // creation step and handed to store (the class's static "resource").
    static void RegistResourceClass(const core::String& name,
                                    std::function<void(const core::Ref<core::Object>&)> store);
    static void ClearResourceClasses();

    // The native-looking GUI dialog and input field (IApplicationGui.cpp):
    // one of the two is open at a time, stepped by the keypad and, with
    // GUI_INPUTPANEL, drawn over the frame with the host's GUI layout.
    static constexpr int32_t LABEL_H = 28, BUTTON_W = 80, BUTTON_MAX_W = 120, BUTTON_H = 32;
    static constexpr int32_t BUTTON_S_H = 16, BUTTON_S_FONTSIZE = 12;
    static constexpr int32_t INPUTFIELD_W = 200, INPUTFIELD_H = 26, OFFSET = 12;
    static constexpr int32_t BOX_H = LABEL_H + INPUTFIELD_H + 2 * OFFSET + BUTTON_H;
    static constexpr int32_t MESSAGE_BOX_H = 160, BOX_W = 240, OFFSET_FRAME = 4;
    // Mode is not used.
    void StartGUI_Input(const core::String& title, const core::String& text, int32_t mode,
                        const core::String& positive, const core::String& negative);
    // The buttons of a Dialog kind; cmds, when given, holds the captions split at ",".
    void StartGUI_Dialog(int32_t type, const core::String& title, const core::String& msg,
                         const core::String& cmds);
    // Steps the open box or dialog by the keypad; true when it ended in this call.
    virtual bool UpdateGUI();
    // True when nothing is open, else UpdateGUI.
    bool IsEndGUI();
    virtual void DrawGUI();
    // Makes and sizes the styles.
    virtual void InitGUI(float scale);
    void EndGUI_DialogButton(int32_t result);
    void EndGUI_InputOK();
    void EndGUI_InputCancel();
    core::String GetGUI_InputText() const { return inputText_; }
    int32_t GetGUI_Result() const { return guiResult_; }
    core::JArray<core::String> GetGUI_ResultTexts() const { return guiResultTexts_; }
    int32_t GetGUI_Mode() const { return guiMode_; }
    int32_t GetGUI_Select() const { return guiSelect_; }
    // The shown dialog buttons: caption and result.
    std::vector<std::pair<core::String, int32_t>> GetGUI_Buttons() const;

  protected:
    int32_t guiMode_ = GUI_MODE_NONE;
    int32_t guiSelect_ = 0;
    int32_t guiResult_ = 0;
    int32_t guiIndex_ = 0;
    core::JArray<core::String> guiResultTexts_;
    core::String inputTitle_, inputText_, inputPositive_, inputNegative_;
    std::vector<core::String> inputButtonsText_;
    std::vector<int32_t> inputButtonsResult_;
    bool guiResetFocus_ = false;
    bool guiResetFontSize_ = false;
    int32_t guiFontSizeButton_ = 20;
    int32_t guiFontSizeLabel_ = 20;
    float inputScale_ = 1.0f;
    std::optional<host::GuiStyle> inputStyle_, buttonStyle_, boxStyle_, labelStyle_, messageStyle_;

  private:
    void OpenGUI(int32_t mode);

  private:
    class HostAdapter final : public host::Application {
      public:
        explicit HostAdapter(IApplication& app) : app_(app) {}
        void OnCreate(host::Host& host) override { app_.CreationStep(host); }
        void OnStart() override { app_.StartStep(); }
        void OnUpdate() override { app_.UpdateStep(); }
        void OnLateUpdate() override { app_.LateUpdateStep(); }
        void OnBeforeRender() override { app_.BeforeRenderStep(); }
        void OnGui(host::GuiEventType event) override { app_.GuiStep(event); }
        void OnFocus(bool focused) override { app_.FocusHandler(focused); }
        void OnPause(bool paused) override { app_.PauseHandler(paused); }
        void OnQuit() override { app_.QuitHandler(); }
        bool OnCloseRequest() override { return app_.CloseRequest(); }
        bool OnTerminateRequest() override { return app_.TerminateRequest(); }
        int ExitStatus() const override { return app_.endedByError_ ? 1 : 0; }

      private:
        IApplication& app_;
    };

    using HandlerList = std::shared_ptr<const std::vector<EventHandler>>;

    bool DevelopmentHost() const;
    int64_t Now() const;
    int32_t ScreenWidth() const;
    int32_t ScreenHeight() const;
    void CenterCamera();
    void RaiseUpdated();
    bool UpdateBody();
    void GameSection();
    void DrawSection();
    void AfterDrawing();
    void LogDrawCalls();
    void LogMeshes();
    void FastLoader();
    void CreationSequence(host::Host& host);
    void StartSequence();
    void AskHostToQuit();
    // The window's close button: the termination question once forms run; before
    // that, nothing to ask (false: the host quits at once).
    bool CloseRequest();
    // The host's end (a signal): the close without its question once forms run.
    bool TerminateRequest();
    void ForEachFormTopDown(int32_t callMethodType);
    void ExecuteAsyncConnectMethod();
    void RestartDialog();
    void FinishForRestart();
    void ErrorWithText(const core::String& text);
    void FailPendingTasks();
    static void InstallCoreHooks();

    HostAdapter hostApp_{*this};
    host::Host* host_ = nullptr;

    // Read by workers that wait on the UI thread.
    std::atomic<bool> termination_{false};
    bool endedByError_ = false;
    bool visible_ = false;
    host::Orientation defaultOrientation_ = host::Orientation::Portrait;
    bool isFocus_ = false;
    bool isPause_ = false;
    std::unique_ptr<Handler> handler_;
    std::mutex lockUITask_;
    std::deque<core::Ref<MethodTask>> uiMethodTasks_;
    std::deque<core::Ref<MethodTask>> updateMethodTasks_;
    std::vector<StepRoutine> stepRoutines_, startedRoutines_;
    void ResumeStepRoutines();
    core::Ref<java::lang::JThread> uiThread_;
    std::atomic<java::lang::JThread*> uiThreadPtr_{nullptr};
    // Counted on the UI thread, read by any (the language services' workers).
    std::atomic<int32_t> totalFrames_{0};
    int32_t viewportWidth_ = 240;
    int32_t viewportHeight_ = 240;
    core::String lastPermitPermissionName_ = core::String::Empty();
    core::String lastNotPermitPermissionName_ = core::String::Empty();
    std::vector<RequestPermissionRecord> requestPermissionTable_;
    core::String advertisingId_ = core::String::Empty();
    bool updateAdvertisingId_ = false;
    mutable std::mutex updatedLock_;
    HandlerList updated_;
    core::String dataPath_;
    bool rendering_ = false;
    bool update_ = false;
    float fixedScaleRatio_;
    int64_t renderBeginTime_ = 0;
    int64_t renderTime_ = 0;
    int64_t updateTime_ = 0;
    int64_t lastUpdateDisplayMetrics_ = 0;
    std::atomic<bool> created_{false};
    float resolutionScaleRatio_ = 100.0f;
    bool changeResolution_ = false;
    int32_t changeResolutionWidth_ = 0;
    int32_t changeResolutionHeight_ = 0;
    float changeResolutionScaleRatio_ = 0;
    int32_t resolutionChangedWait_ = 0;
    float resolutionScaleMax_;
    int32_t delayQuitFrames_ = 0;
    bool isWaiting_ = false;
    int64_t measureCPUTime_ = 0;
    bool touchOffset_ = false;
    core::Ref<CommonControl> commonControl_;
    int32_t lastScreenHeight_ = 0;
    bool openBrowsing_ = false;
    core::JArray<core::String> launchArguments_;
    std::mutex asyncConnectLock_;
    core::Ref<java::lang::JThread> ExecuteAsyncConnectThread_;
    core::Ref<java::lang::JThread> asyncConnectJoin_;
    bool installedClock_ = false;
    core::String ret_ = core::String::Empty();
    int32_t isTabletResult_ = -1;
    int32_t getSystemBarHeightResult_ = -1;
    core::JArray<int32_t> GetViewport_result;
    std::unique_ptr<tovel::vanta::util::DisplayMetrics> metrics_;

    static std::atomic<IApplication*> instance_;
    static core::String platform_;
    static inline bool readyAd_ = true;

  public:
    // Set by every update step; TextLayout and Seb advance frames only while it is.
    static inline std::atomic<bool> commonFramesUpdate_{true};
};

}  // namespace tovel::vanta::ui
