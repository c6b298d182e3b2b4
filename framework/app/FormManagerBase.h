#pragma once
// The stack of forms and the frame loop that drives it.
//
// The manager is the one place where forms are pushed, popped, replaced,
// initialised and finished; every call into a form goes through DoMethod.
// A pushed form starts in MODE_INIT and is initialised by the next pass; a
// popped one stays on the stack in MODE_FINISH until the finishing pass
// removes it. Execute runs one frame (passes, touch dispatch, the top form's
// updates with its rate and catch-up), OnDraw paints it.
//
// Threads: the frame thread is the UI thread and runs every form operation,
// except Init and Finish of an asynchronous change, which run on a worker.
// Another thread that changes the stack first takes the handshake: the frame
// thread parks at the end of its frame until the change is done. The stack
// itself is guarded by a lock, so the navigation queries are safe anywhere.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "framework/app/AppEvent.h"
#include "framework/app/FormBase.h"
#include "framework/app/FormHooks.h"
#include "framework/core/JThread.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::ui {
class Graphics;
class SurfaceBase;
}  // namespace tovel::vanta::ui

namespace tovel::vanta::form {

class FormManagerBase : public core::Object {
  public:
    static constexpr int32_t MODE_INIT = 0;
    static constexpr int32_t MODE_PREUPDATE = 1;
    static constexpr int32_t MODE_UPDATE = 2;
    static constexpr int32_t MODE_DRAW = 3;
    static constexpr int32_t MODE_FINISH = 4;

    enum class CallMethodType : int32_t {
        Init = 0,
        Update = 1,
        Draw = 2,
        Resume = 3,
        Suspend = 4,
        Finish = 5
    };
    // Draws the loading screen of a running change: (g, ms since it showed).
    using AsyncMethod = std::function<void(ui::Graphics* g, int64_t deltaTime)>;
    using OnCaptureCompleted = std::function<void(const core::JArray<core::String>& files)>;

    // Where the built-in loading screen puts its parts (see LayoutLoading).
    struct LoadingLayout {
        static constexpr int32_t FONT_SIZE = 8;
        static constexpr float SCALE = 0.13f;  // of the sprite, about (0, 0)
        static constexpr int32_t SEB = 2;      // the framework's sprite animation
        static constexpr int32_t TEXT_COLOR = 0xFFFFFF;
        static constexpr int32_t TEXT_ANCHOR = 64;  // ANCHOR_BOTTOM
        int32_t fill;  // 0 none, 1 opaque, 2 blended (OP_ADD, alpha and 255 - alpha)
        int32_t spriteX, spriteY;
        float angle;  // degrees
        int32_t textX, textY;
    };

    // Registers itself as the instance.
    FormManagerBase();
    ~FormManagerBase() override;
    FormManagerBase(const FormManagerBase&) = delete;
    FormManagerBase& operator=(const FormManagerBase&) = delete;

    // The latest manager constructed (null before, or once it is gone).
    static FormManagerBase* GetInstance() noexcept { return instance_.load(); }

    // --- Navigation (any thread) ---
    int32_t GetFormsNum() const;
    int32_t Count() const { return GetFormsNum(); }
    // ArgumentOutOfRangeException outside 0 .. count-1.
    core::Ref<FormBase> GetForm(int32_t index) const;
    core::Ref<FormBase> operator[](int32_t index) const { return GetForm(index); }
    int32_t GetFormIndex(const FormBase* form) const;
    core::Ref<FormBase> GetTopForm() const;
    // GetTopForm().get() == form, for a caller that only compares.
    bool IsTop(const FormBase* form) const noexcept {
        return topSeen_.load(std::memory_order_acquire) == form;
    }
    core::Ref<FormBase> Top() const { return GetTopForm(); }
    core::Ref<FormBase> Front() const { return GetTopForm(); }
    core::Ref<FormBase> GetDownForm() const;
    core::Ref<FormBase> Down() const { return GetDownForm(); }
    core::Ref<FormBase> Back() const { return GetDownForm(); }
    // The form whose operation runs right now, else the top form.
    core::Ref<FormBase> GetCurrentForm() const;
    core::Ref<FormBase> Current() const { return GetCurrentForm(); }
    bool CheckUsable(const FormBase* form) const;

    // --- Form changes ---
    bool Push(const core::Ref<FormBase>& form) { return Push(nullptr, form, false); }
    bool Push(FormBase* position, const core::Ref<FormBase>& form) {
        return Push(position, form, false);
    }
    // Above position (before: below it) when position is alive, else on top
    // (before: at the bottom). Performed on the UI thread.
    bool Push(FormBase* position, const core::Ref<FormBase>& form, bool before);
    bool Pop() { return Pop(static_cast<FormBase*>(nullptr)); }
    // Null pops the top form.
    bool Pop(FormBase* form);
    bool Pop(const core::Ref<FormBase>& form) { return Pop(form.get()); }
    // Makes form the only form that stays; async runs the passes on a worker.
    bool ChangeCurrentForm(const core::Ref<FormBase>& form, bool async = false);
    void MoveToTop(const core::Ref<FormBase>& form);
    void MoveToDown(const core::Ref<FormBase>& form);
    bool RemoveAllForms();
    void RemoveAllDialogs();

    // --- Initialisation and finishing ---
    bool CheckInitOrFinish() const;
    void ExecuteInitAndFinish();
    void StopAsyncThread();
    bool IsFormChanging() const noexcept { return asyncRunning_.load() || asyncChange_.load(); }
    void SetAsyncMethod(AsyncMethod method) { asyncMethod_ = std::move(method); }

    // Calls the form's operation; Suspend, Draw and unknown kinds return true.
    virtual bool DoMethod(const core::Ref<FormBase>& form, CallMethodType method, ui::Graphics* g);

    // --- Wait countdown ---
    virtual void SetWait(int32_t frame);
    bool IsWait() const noexcept { return wait_.load() > 0; }
    core::Ref<FormBase> GetWaitForm() const;
    void ProcWait();
    virtual void OnWaitFinished() {}

    // --- Handshake for threads other than the frame thread ---
    // Returns once the frame thread is parked between frames (at once on the frame thread).
    void BeginSynchronize();
    void EndSynchronize();

    // --- Update lock (holds the frame loop while a save is written) ---
    void LockUpdate();
    // The ms the frame thread waited for the outermost lock; 0 while nested.
    int64_t UnlockUpdate();
    // When the frame thread first found the lock held; 0 when it has not waited.
    int64_t GetLockUpdateTime() const;
    // Returns at the end of the frame's update (true); false when the UI thread is itself waiting.
    bool WaitLateUpdate();
    // Read by the auto-save thread too, to see whether an update began.
    int64_t GetUpdateStartTime() const noexcept {
        return updateStartTime_.load(std::memory_order_acquire);
    }

    // --- Screen capture (the procedure is installed by the platform layer) ---
    using CaptureStarter = std::function<void(FormManagerBase& manager, ui::SurfaceBase* view,
                                              const core::JArray<core::String>& captureTables,
                                              const OnCaptureCompleted& method,
                                              bool saveToTmpDirectory, bool fullscreen)>;
    static void SetCaptureStarter(CaptureStarter starter);
    // Asks for the storage permission, then Capture2; a refusal calls nothing.
    void Capture(ui::SurfaceBase* view, const core::JArray<core::String>& captureTables,
                 const OnCaptureCompleted& method, bool saveToTmpDirectory, bool fullscreen);
    // Starts a capture on a worker and returns at once (null tables: the
    // default sizes). Nothing happens while no procedure is installed.
    void Capture2(ui::SurfaceBase* view, const core::JArray<core::String>& captureTables,
                  const OnCaptureCompleted& method, bool saveToTmpDirectory, bool fullscreen);
    bool IsCapturing() const noexcept { return capturing_.load(); }
    void SetCapturing(bool on) noexcept { capturing_.store(on); }
    // The number of the next temporary shot file: it only grows.
    int32_t NextCaptureCount() noexcept { return captureCount_.fetch_add(1); }
    // Keeps a capture worker until the manager ends, which waits for it.
    void AdoptCaptureThread(const core::Ref<java::lang::JThread>& thread);

    // --- Frame step and pacing ---
    bool Execute();
    int32_t GetTargetFps() const;
    void SetTargetFps(int32_t fps) noexcept { tagFps_ = fps; }
    int32_t GetFps() const noexcept { return fps_.load(); }
    bool IsFrameSkipped() const noexcept { return frameSkipped_.load(); }
    void SetPause(bool b);
    bool IsPause() const noexcept { return pause_.load(); }
    void FrameAdvance();
    void SetSlow(bool b);
    bool IsSlow() const noexcept { return slow_.load(); }
    void Deactivate();
    virtual void Resume();
    void SurfaceChanged() noexcept { surfaceChanged_ = true; }
    void StartVibrator(int32_t ms);
    void StopVibrator();
    virtual void PreUpdate();
    virtual void Updated() {}
    virtual void PreDraw() {}
    virtual void Drawn() {}
    virtual void OnProcessEvent(const core::Ref<ui::AppEvent>& /*evt*/) {}
    void DoTouchEvents();

    // --- Termination dialog, events, back key ---
    void ShowTerminationDialog();
    bool CheckShowTerminationDialog() const noexcept { return showTerminationDialog_.load(); }
    virtual bool DoTerminationDialog();
    // The close the player agreed to, without the question (the host was told to
    // end): done in the next frame, even in the background.
    void QuitWithoutAsking() noexcept { quitWithoutAsking_ = true; }
    // What a close does before the forms go (the game saves); false: no close.
    virtual bool PrepareQuit() { return true; }
    // Hands the event to the instance, when there is one.
    static void ProcessEvent(ui::AppEventType type,
                             ui::AppEvent::Arguments args = ui::AppEvent::Arguments());
    void ProcessEvent(const core::Ref<ui::AppEvent>& evt);
    void ProcessBackKey() { ProcessBackKey(true); }
    void ProcessBackKey(bool terminate);

    // --- Drawing ---
    virtual void OnDraw();
    void Draw(ui::Graphics* g);
    void DrawAllForms(bool /*flush*/ = false) noexcept { drawall_ = true; }
    void DrawSkip() noexcept { drawskip_ = true; }
    bool IsDrawSkip() const noexcept { return drawskip_.load(); }
    void SetPrintForm(const core::Ref<FormBase>& form);
    void DrawPrintForm(ui::Graphics* g);
    void DrawLoading(ui::Graphics* g, int32_t screenAlpha, int32_t screenColor,
                     const core::String& text);
    // The built-in loading screen on a w x h game area with a text textWidth wide.
    static LoadingLayout LayoutLoading(int32_t w, int32_t h, int32_t textWidth, int32_t screenAlpha,
                                       int64_t elapsed);

  private:
    friend class FormBase;
    class SyncScope;

    static int64_t Now();
    core::Ref<FormBase> FormAt(int32_t index) const;  // null outside the stack
    void SetCurrent(FormBase* form);
    void SetEndUpdateForm(core::Ref<FormBase> form);
    bool IsEndUpdateForm(const FormBase* form) const;
    void Remove(const FormBase* form);
    void ShowLabels(const FormBase* form);
    void ClearStack();
    bool OnFrameThread() const noexcept;
    bool NeedsHandshake() const noexcept;
    void RunOnUi(const std::function<void()>& change);
    void Insert(FormBase* position, const core::Ref<FormBase>& form, bool before);
    void PopNow(FormBase* form);
    void InitAndFinishPasses();
    void AfterFormCall();
    void Warn(const FormBase& form, const core::String& what);
    void StartWorker();
    void JoinWorker();
    bool Pass();
    bool PassSteps();
    bool UpdateLoop();  // true: go on to the frame end; false: end the pass with false
    bool FrameEnd();
    void OnUpdated();
    void ParkForSynchronize();
    void WaitUpdateLock();
    void ReservedSave() noexcept;
    bool TerminateNow();
    void DispatchAndPasses();
    void DrawForms(ui::Graphics* g);

    static std::atomic<FormManagerBase*> instance_;

    // The stack and the forms it refers to, under stackLock_.
    mutable std::mutex stackLock_;
    std::vector<core::Ref<FormBase>> formStack_;
    core::Ref<FormBase> currentForm_;
    core::Ref<FormBase> waitForm_;
    core::Ref<FormBase> endUpdateForm_;
    // Copies stored under stackLock_ with each change of the stack and of
    // endUpdateForm_, read without it: a frame asks for them many times, and
    // a count or an address compared needs no form kept alive.
    std::atomic<int32_t> formsNum_{0};
    std::atomic<const FormBase*> topSeen_{nullptr};
    std::atomic<const FormBase*> endUpdateFormSeen_{nullptr};
    void CountForms() {
        formsNum_.store(int32_t(formStack_.size()), std::memory_order_release);
        topSeen_.store(formStack_.empty() ? nullptr : formStack_.back().get(),
                       std::memory_order_release);
    }
    std::vector<std::pair<uint64_t, bool>> formIsGame_;  // (form serial, game in play)

    std::atomic<bool> resume_{false};
    std::atomic<bool> drawall_{true};
    std::atomic<bool> drawskip_{false};
    std::atomic<bool> softlabel_{true};
    core::Ref<FormBase> printForm_;  // frame thread only
    std::atomic<bool> showTerminationDialog_{false};
    std::atomic<bool> quitWithoutAsking_{false};
    std::atomic<bool> termination_{false};
    std::atomic<bool> pause_{false};
    std::atomic<bool> capturing_{false};
    std::atomic<int32_t> captureCount_{0};
    std::mutex captureLock_;
    std::vector<core::Ref<java::lang::JThread>> captureThreads_;
    std::atomic<bool> frameAdvance_{false};
    std::atomic<bool> surfaceChanged_{false};
    bool surfaceInitialized_ = false;
    std::atomic<std::thread::id> thread_{};  // the frame thread
    bool serviceUpdate_ = false;
    std::atomic<bool> notifiedExitEvent_{false};
    std::atomic<bool> warning_{false};

    // Handshake, under syncLock_.
    std::mutex syncLock_;
    std::condition_variable syncChanged_;
    bool requestSynchronize_ = false;
    bool synchronizing_ = false;
    std::atomic<bool> syncRequested_{false};    // requestSynchronize_ for a look without the lock
    std::atomic<std::thread::id> syncOwner_{};  // the thread that holds the handshake

    // Late-update waiters and the update lock.
    mutable std::mutex lockUpdateLock_;
    std::condition_variable lockUpdateChanged_;
    std::atomic<bool> waitLateUpdate_{false};
    std::atomic<bool> lockUpdate_{false};
    int64_t lockUpdateTime_ = 0;
    int32_t lockUpdateCount_ = 0;

    std::atomic<int64_t> updateStartTime_{0};
    int64_t endUpdateTime_ = 0;
    int32_t frameRateBuf_ = 0;
    int64_t oldTime_ = 0;
    int64_t fpsTime_ = 0;
    std::atomic<int32_t> tagFps_{0};
    std::atomic<int32_t> fps_{0};
    int32_t frameCount_ = 0;
    int64_t profilerTime_ = 0;
    std::atomic<int32_t> vibeFlag_{0};
    std::atomic<bool> frameSkipped_{false};

    // Asynchronous form change; the thread and its failure under stackLock_.
    std::atomic<bool> asyncChange_{false};
    std::atomic<bool> asyncRunning_{false};
    core::Ref<java::lang::JThread> asyncThread_;
    std::exception_ptr asyncException_;
    int64_t asyncBeginTime_ = 0;
    AsyncMethod asyncMethod_;

    std::atomic<int32_t> wait_{0};
    std::atomic<bool> slow_{false};
    std::atomic<int32_t> slowCount_{0};
    bool firstPass_ = false;  // the pass is the frame's first (slow mode counts frames)

    uint64_t workerGen_ = 0;                               // under stackLock_
    std::vector<core::Ref<java::lang::JThread>> workers_;  // started, not yet joined
    std::atomic<int32_t> liveWorkers_{0};

    std::vector<core::Ref<FormBase>> drawBuf_;  // the forms of one Draw
    bool drawing_ = false;
};

}  // namespace tovel::vanta::form
