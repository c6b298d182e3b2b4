// One frame of the form manager: the frame step with its pacing, the draw
// step, events and the back key.

#include <algorithm>

#include "framework/app/FormManagerBase.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/IntMath.h"
#include "framework/core/JSystem.h"
#include "framework/core/Log.h"

namespace tovel::vanta::form {

using core::Ref;
using core::String;
using tovel::common::cfg::Config;

namespace {

constexpr int32_t KEY_ASTERISK = 1024;

}  // namespace

// --- Frame step ---

bool FormManagerBase::Execute() {
    for (firstPass_ = true; !Pass(); firstPass_ = false) {
    }
    // A pass that ended before the frame's end (empty stack, hidden or
    // terminating application) parks here, so a waiting thread is never stranded.
    if (syncRequested_.load())
        ParkForSynchronize();
    // Taken after any parking above, so time spent parked is not counted as lateness by the
    // catch-up code in UpdateLoop().
    endUpdateTime_ = Now();
    Ref<FormBase> top = GetTopForm();
    if (top) {
        const int32_t m = top->GetProcessMode();
        // A form still initialising or already finishing is not recorded. Its next update then
        // starts with no carried-over remainder and no catch-up steps.
        if (m == MODE_INIT || m == MODE_FINISH)
            top = nullptr;
    }
    if (Config::DEBUG_SLOW && FormHooks::Get().IsKeyHeld(KEY_ASTERISK))
        top = nullptr;
    SetEndUpdateForm(std::move(top));
    return true;
}

bool FormManagerBase::Pass() {
    // The destructor runs ReservedSave() on whichever return PassSteps() takes, and also when it
    // throws. That works because ReservedSave() is noexcept; an exception leaving a destructor
    // during unwinding would end the process.
    struct SaveAtEnd {
        FormManagerBase& m;
        ~SaveAtEnd() { m.ReservedSave(); }
    } save{*this};
    return PassSteps();
}

// Stops the async thread before the stack is cleared. It returns true so that callers can end the
// frame with `return TerminateNow();`.
bool FormManagerBase::TerminateNow() {
    StopAsyncThread();
    ClearStack();
    return true;
}

// Event handlers can push or pop forms, so pending inits and finishes run straight after the
// events. Without a surface manager this does nothing.
void FormManagerBase::DispatchAndPasses() {
    FormHooks& h = FormHooks::Get();
    if (h.HasSurfaceManager()) {
        h.DoEvents();
        if (CheckInitOrFinish())
            ExecuteInitAndFinish();
    }
}

// Returns true when the frame is over and false to ask Execute() for another pass. A frame with an
// update normally takes two passes: the first updates the top form and returns false, the second
// finds it in MODE_DRAW and goes on to FrameEnd().
bool FormManagerBase::PassSteps() {
    FormHooks& h = FormHooks::Get();
    thread_ = std::this_thread::get_id();
    if (GetFormsNum() == 0)
        return true;
    if (h.IsTermination())
        return TerminateNow();
    // The exchange consumes the request, so it is tried once. If PrepareQuit() refuses, the pass
    // carries on normally, with a pending termination dialog dropped as well.
    if (quitWithoutAsking_.exchange(false)) {
        showTerminationDialog_ = false;
        if (PrepareQuit()) {
            // The event must go out before RemoveAllForms(), because ProcessEvent() walks the form
            // stack and would find nobody to tell afterwards.
            ProcessEvent(ui::AppEventType::Exit);
            termination_ = true;
            RemoveAllForms();
            return true;
        }
    }
    if (!h.IsVisible()) {
        // Forgetting the recorded form keeps the hidden time from being made up with extra updates
        // later. The sleep below keeps the frame loop from spinning while nothing is shown.
        SetEndUpdateForm(nullptr);
        h.SoundSuspend();
        h.Sleep(100);
        return true;
    }
    h.SoundResume();
    if (!surfaceInitialized_ && h.HasSurfaceManager()) {
        h.AdjustSurfaceLayout();
        surfaceInitialized_ = true;
    }
    h.NotifyUpdateValues();
    WaitUpdateLock();
    {
        // Two passes never share a start time.
        const int64_t t = Now();
        // With last at 5000 and a clock reading of 5000, or of 4990 after a step back, the stored
        // time is 5001. The value therefore rises strictly from pass to pass.
        const int64_t last = updateStartTime_.load(std::memory_order_relaxed);
        updateStartTime_.store(t <= last ? last + 1 : t, std::memory_order_release);
    }
    h.SaveRecorderLock();

    // resume_ stays set until the form's Resume() returns true, so a refusal is retried on a later
    // pass. The current form is reset on the throwing path too.
    if (resume_.load() && GetFormsNum() > 0) {
        Ref<FormBase> top = GetTopForm();
        if (top) {
            SetCurrent(top.get());
            bool done = false;
            try {
                if (top->IsAlive())
                    done = DoMethod(top, CallMethodType::Resume, nullptr);
            } catch (...) {
                SetCurrent(nullptr);
                throw;
            }
            SetCurrent(nullptr);
            if (done)
                resume_ = false;
            else
                Warn(*top, u" の Resume() で false が返されました。");
        }
    }

    // Init and Finish run form code that may itself ask for termination, hence the check right
    // after.
    ExecuteInitAndFinish();
    if (h.IsTermination())
        return TerminateNow();

    if (showTerminationDialog_.exchange(false)) {
        if (Config::GUI_DIALOG) {
            // The answer comes through the callback and not as a return value, so the frame ends
            // here. The lambda holds a bare `this`, so the manager must still exist when it is
            // called.
            h.StartDialog(FormHooks::DIALOG_YESNO, u"確認", u"ゲームを終了します",
                          [this](int32_t answer) {
                              if (answer == FormHooks::BUTTON_YES) {
                                  ProcessEvent(ui::AppEventType::Exit);
                                  termination_ = true;
                                  RemoveAllForms();
                              }
                          });
            return true;
        }
        if (DoTerminationDialog()) {
            ProcessEvent(ui::AppEventType::Exit);
            termination_ = true;
            RemoveAllForms();
            return true;
        }
    }

    ExecuteInitAndFinish();

    if (slow_.load()) {
        // Counted once per frame, so forms update on frames 20, 40, 60 ...
        const int32_t count = firstPass_ ? slowCount_.fetch_add(1) + 1 : slowCount_.load();
        if (count % 20 != 0) {
            // A skipped frame still settles the keys, delivers touches and ends through
            // FrameEnd(), so pacing and waiting threads carry on.
            h.DecideKeyState();
            DispatchAndPasses();
            return FrameEnd();
        }
    }

    // Forms get no update while paused or while the async thread runs, but keys, touch events and
    // the end-of-frame work go on.
    if (pause_.load() || asyncRunning_.load()) {
        PreUpdate();
        DispatchAndPasses();
        return FrameEnd();
    }

    // The flag is cleared in FrameEnd(), which keeps the server update from repeating on the extra
    // passes of one frame.
    if (!serviceUpdate_) {
        serviceUpdate_ = true;
        Ref<FormBase> top = GetTopForm();
        if (h.HasServerService())
            h.ServerUpdate();
        // The server update may have changed the stack. A new pass then runs the new top form's
        // init before it is updated.
        if (!IsTop(top.get()))
            return false;
    }

    bool leave = false;
    if (h.IsFepPanelShown()) {
        if (h.UpdateFepPanel())
            ExecuteInitAndFinish();
        // With this panel the form update is left out, yet the frame still ends through
        // FrameEnd(). Otherwise UpdateLoop() runs and moves the form on to drawing without calling
        // its Update.
        if (Config::GUI_INPUTPANEL) {
            PreUpdate();
            leave = true;
        }
    }
    if (!leave) {
        if (Config::GUI_DIALOG && h.IsDialogOpen())
            h.UpdateDialog();
        if (GetFormsNum() > 0 && wait_.load() >= 1) {
            ProcWait();
            // If ProcWait() brings the counter down to zero, the forms update in this same frame.
            leave = wait_.load() > 0;
        }
        if (!leave && !UpdateLoop())
            return false;
    }

    // Reached once UpdateLoop() has nothing left to update, so a single step started by
    // FrameAdvance() is complete before the pause returns.
    if (frameAdvance_.load()) {
        SetPause(true);
        frameAdvance_ = false;
    }
    return FrameEnd();
}

// Takes the top form from MODE_PREUPDATE through MODE_UPDATE to MODE_DRAW. It returns false after
// updating, to request another pass, and true when the top form is in another mode or no form is
// left. OnDraw() puts the form back to MODE_PREUPDATE, which allows the next update.
bool FormManagerBase::UpdateLoop() {
    FormHooks& h = FormHooks::Get();
    while (GetFormsNum() > 0) {
        Ref<FormBase> f = GetTopForm();
        if (!f)
            break;
        const int32_t mode = f->GetProcessMode();
        if (mode == MODE_PREUPDATE) {
            if (h.HasSurfaceManager()) {
                h.DoEvents();
                if (CheckInitOrFinish())
                    ExecuteInitAndFinish();
                // Touch handling or the init and finish run may have put another form on top;
                // start over with that one.
                if (!IsTop(f.get()))
                    continue;
            }
            // A touch handler that popped the form (its Finish not yet done)
            // must not bring it back to life: look at it again.
            if (f->GetProcessMode() != MODE_PREUPDATE)
                continue;
            PreUpdate();
            f->SetProcessMode(MODE_UPDATE);
        } else if (mode != MODE_UPDATE) {
            break;
        }

        const bool sameForm = IsEndUpdateForm(f.get());
        // The remainder belongs to the form that was updated last and must not shift the rhythm of
        // a different one.
        if (!sameForm)
            frameRateBuf_ = 0;
        int32_t n = 1;
        const int32_t u = f->updateFrameRate_;
        if (u != -1) {
            const int32_t t = GetTargetFps();
            // Times are in whole milliseconds, and the remainder is carried to the next frame.
            // With u 30, t 60 and truncating division, step is 33: the first w is 16 - 33 = -17,
            // giving n = 1 and remainder -17. Then w is -34, giving n = 0 and remainder -1, so the
            // form updates on about every second frame.
            const int32_t step = core::Div(1000, u);
            const int32_t w = core::Div(1000, t) - step + frameRateBuf_;
            n = std::max(core::Div(u, t), 1) + core::Div(w, step);
            frameRateBuf_ = core::Rem(w, step);
        }
        // Catch-up applies just to a form that was also on top at the last frame's end. A gap of
        // 1000 ms or more counts as a break and is not made up.
        if (sameForm && f->frameSkip_) {
            int64_t e = Now() - endUpdateTime_;
            if (e <= 999) {
                // Lateness is capped at about two target frames, 66 ms at 30 fps, so one slow
                // frame cannot set off a growing run of updates.
                e = std::min<int64_t>(e, core::Div(2000, GetTargetFps()));
                const int32_t r = u == -1 ? GetTargetFps() : u;
                // The 0.1 forgives a slightly short measurement. At 33 ms per update, 63 ms gives
                // 1.91 + 0.1 and so 2 updates, while 62 ms gives 1.98 and so 1.
                const int32_t k = core::FloatToInt(float(e) / float(core::Div(1000, r)) + 0.1f);
                if (k > n)
                    n = k;
            }
        }

        bool finished = false;
        SetCurrent(f.get());
        {
            // Resets both values even when an Update throws, so no form stays current outside its
            // own call.
            struct Clear {
                FormManagerBase& m;
                ~Clear() {
                    m.frameSkipped_ = false;
                    m.SetCurrent(nullptr);
                }
            } clear{*this};
            for (int32_t i = 1; i <= n; ++i) {
                // From the second update on, form code can tell from this flag that it is running
                // a catch-up step.
                if (i > 1)
                    frameSkipped_ = true;
                if (!h.IsFepPanelShown()) {
                    // The mode is checked again because Update may have changed it itself, for
                    // example to MODE_FINISH, and that must not be overwritten. An Update that
                    // returns false leaves the form in MODE_UPDATE.
                    if (DoMethod(f, CallMethodType::Update, nullptr) &&
                        f->GetProcessMode() == MODE_UPDATE)
                        f->SetProcessMode(MODE_DRAW);
                } else if (f->GetProcessMode() == MODE_UPDATE) {
                    f->SetProcessMode(MODE_DRAW);
                }
                // The update put another form on top, so the remaining repeats for this one are
                // dropped.
                if (!IsTop(f.get()))
                    break;
                if (f->GetProcessMode() == MODE_FINISH)
                    finished = true;
                // Between repeats the form goes back to MODE_UPDATE; after the last one it stays
                // in MODE_DRAW.
                if (i < n && f->GetProcessMode() == MODE_DRAW)
                    f->SetProcessMode(MODE_UPDATE);
            }
            // A frame whose share of the form's rate is no update has still
            // had its turn; otherwise the next pass would count it again.
            if (n <= 0 && f->GetProcessMode() == MODE_UPDATE)
                f->SetProcessMode(MODE_DRAW);
        }
        if (finished) {
            // The finish is carried out at once, so the form underneath can be updated in this
            // same pass.
            ExecuteInitAndFinish();
            continue;
        }
        return false;
    }
    return true;
}

// Ends a frame in a fixed order: recorder unlocked, late-update waiters woken, pacing done, then a
// synchronizing thread served. It returns true on both paths.
bool FormManagerBase::FrameEnd() {
    FormHooks& h = FormHooks::Get();
    h.SaveRecorderUnlock(true);
    if (waitLateUpdate_.load()) {
        {
            // The flag changes under the mutex, so a waiter that checks it under the same mutex
            // cannot miss the notification between its check and its wait.
            std::lock_guard l(lockUpdateLock_);
            waitLateUpdate_ = false;
        }
        lockUpdateChanged_.notify_all();
    }
    OnUpdated();
    serviceUpdate_ = false;
    if (syncRequested_.load())
        ParkForSynchronize();
    if (h.IsTermination())
        return TerminateNow();
    return true;
}

void FormManagerBase::OnUpdated() {
    FormHooks& h = FormHooks::Get();
    // A cleared softlabel_ suppresses the label update for one frame; the next line switches it on
    // again.
    if (softlabel_.load())
        h.UpdateSoftLabel();
    softlabel_ = true;
    h.BackLight(true);
    int64_t now = Now();
    if (now - profilerTime_ >= 1000) {
        h.ProfilerSecondUpdate();
        profilerTime_ = now;
    }
    // A rate below 1 turns off the pacing, the frame count and the start of vibrations together.
    const int32_t fps = tagFps_.load();
    if (fps >= 1) {
        const int32_t c = core::Div(1000, fps);
        if (h.GetVantaVersion() < 540) {
            // Hosts that cannot pace frames themselves: hold the frame here.
            try {
                // At 60 fps c is 16, so the loop sleeps in 1 ms steps until 16 ms have passed
                // since oldTime_. An exception ends just the wait, not the frame.
                while (Now() - oldTime_ < c) {
                    h.Sleep(1);
                    h.CheckScreenRotation();
                }
            } catch (...) {
            }
            // Read again after the wait, so the next frame is measured from the end of this hold.
            now = Now();
        }
        oldTime_ = now;
        if (now - fpsTime_ >= 1000) {
            fps_ = frameCount_ > 1 ? frameCount_ : 1;
            frameCount_ = 0;
            fpsTime_ = now;
        } else {
            ++frameCount_;
        }
        int32_t requested = 1;
        // vibeFlag_ is 1 when requested and 2 once started. Compare-and-exchange starts one
        // vibration per request and does not overwrite a 0 set by StopVibrator() on another
        // thread.
        if (vibeFlag_.compare_exchange_strong(requested, 2))
            h.Vibrator(50);
    }
    Updated();
}

// Writes a save that was reserved earlier, at the end of a pass. Nothing may escape, since it is
// called from a destructor.
void FormManagerBase::ReservedSave() noexcept {
    try {
        FormHooks& h = FormHooks::Get();
        if (!h.HasServerService())
            return;
        const int32_t kind = h.TakeReservedSave();
        if (kind == 0)
            return;
        std::exception_ptr last;
        // Up to three attempts, with a garbage collection and a 500 ms sleep after the first two
        // failures. A failing save can thus hold up the frame by a second plus the attempts
        // themselves.
        for (int32_t attempt = 1; attempt <= 3; ++attempt) {
            try {
                if (kind == 1)
                    h.ServerSave();
                else if (kind == 2)
                    h.ServerSaveAll();
                return;
            } catch (...) {
                last = std::current_exception();
            }
            if (attempt < 3) {
                java::lang::JSystem::Gc();
                h.Sleep(500);
            }
        }
        // The player's progress was not written: say so rather than drop it silently.
        core::Hooks::DebugLog(u"Reserved save failed: " + core::ExceptionText(last));
    } catch (...) {
    }
}

// A form change takes precedence with 120, then the top form's own rate, where -1 means none is
// set, then the general rate. OnUpdated() paces by tagFps_ directly and is not affected by the
// first two.
int32_t FormManagerBase::GetTargetFps() const {
    if (IsFormChanging())
        return 120;
    Ref<FormBase> top = GetTopForm();
    if (top && top->frameRate_ != -1)
        return top->frameRate_;
    return tagFps_.load();
}

void FormManagerBase::SetPause(bool b) {
    pause_ = b;
    // Drops the recorded form, so an update that comes before the next record is made does no
    // catch-up.
    if (b)
        SetEndUpdateForm(nullptr);
}

// Lifts the pause for one frame; PassSteps() sets it again after the update. Without a pause in
// force the call does nothing.
void FormManagerBase::FrameAdvance() {
    if (pause_.load()) {
        pause_ = false;
        frameAdvance_ = true;
    }
}

void FormManagerBase::SetSlow(bool b) {
    slow_ = b;
    // Restarting the count puts the next slow update 20 frames after this call.
    slowCount_ = 0;
}

void FormManagerBase::Deactivate() {
    SetEndUpdateForm(nullptr);
}

// Just leaves a request; PassSteps() calls the top form's Resume() later. Touch areas and keys
// from before the break are discarded so they cannot act on the resumed form.
void FormManagerBase::Resume() {
    resume_ = true;
    FormHooks& h = FormHooks::Get();
    if (h.HasSurfaceManager())
        h.ClearTouchComponents();
    h.ClearKeyBuffer();
}

// The argument is ignored: OnUpdated() starts the vibration with a fixed 50.
void FormManagerBase::StartVibrator(int32_t) {
    vibeFlag_ = 1;
}

// Withdraws a request that has not started yet; one already marked 2 is left alone.
void FormManagerBase::StopVibrator() {
    int32_t requested = 1;
    vibeFlag_.compare_exchange_strong(requested, 0);
}

void FormManagerBase::PreUpdate() {
    FormHooks::Get().DecideKeyState();
}

void FormManagerBase::DoTouchEvents() {
    FormHooks& h = FormHooks::Get();
    if (!h.HasSurfaceManager())
        return;
    Ref<FormBase> top = GetTopForm();
    // Touches are delivered when there is no form or when the top form has been drawn and awaits
    // its update. Pending inits and finishes run in either case.
    if (!top || top->GetProcessMode() == MODE_PREUPDATE)
        h.DoEvents();
    if (CheckInitOrFinish())
        ExecuteInitAndFinish();
}

// --- Termination dialog, events, back key ---

void FormManagerBase::ShowTerminationDialog() {
    // This is a request that PassSteps() picks up on a later pass, so the caller gets no answer
    // here.
    showTerminationDialog_ = true;
    SetEndUpdateForm(nullptr);
}

bool FormManagerBase::DoTerminationDialog() {
    return FormHooks::Get().ShowDialog(FormHooks::DIALOG_YESNO, u"確認", u"ゲームを終了します") ==
           FormHooks::BUTTON_YES;
}

void FormManagerBase::ProcessEvent(ui::AppEventType type, ui::AppEvent::Arguments args) {
    // Without a manager instance the event is dropped.
    if (FormManagerBase* m = GetInstance())
        m->ProcessEvent(core::New<ui::AppEvent>(type, std::move(args)));
}

void FormManagerBase::ProcessEvent(const Ref<ui::AppEvent>& evt) {
    if (!evt)
        return;
    // Several quit paths send Exit; the exchange lets the first through and drops the rest.
    if (evt->Type == ui::AppEventType::Exit && notifiedExitEvent_.exchange(true))
        return;
    OnProcessEvent(evt);
    // The manager's own hook comes first, then the forms from the top down until one returns true.
    // The count is read once although handlers may change the stack, so entries are checked for
    // null.
    for (int32_t i = GetFormsNum() - 1; i >= 0; --i) {
        Ref<FormBase> f = FormAt(i);
        if (f && f->IsAlive() && f->ProcessEvent(evt))
            break;
    }
}

// The web view gets the key first, then the living forms from the top down. The termination dialog
// is requested just when nobody took the key and terminate is set.
void FormManagerBase::ProcessBackKey(bool terminate) {
    if (FormHooks::Get().WebViewBack())
        return;
    for (int32_t i = GetFormsNum() - 1; i >= 0; --i) {
        Ref<FormBase> f = FormAt(i);
        if (f && f->IsAlive() && f->ProcessBackKey())
            return;
    }
    if (terminate)
        ShowTerminationDialog();
}

// --- Drawing ---

void FormManagerBase::OnDraw() {
    FormHooks& h = FormHooks::Get();
    if (GetFormsNum() == 0)
        return;
    if (asyncRunning_.load())
        h.SetSoftLabel(String::Empty(), String::Empty(), String(), String());
    PreDraw();
    if (Config::COUNT_ENABLE) {
        Config::drawImageCount_ = 0;
        Config::drawStringCount_ = 0;
        Config::drawShapeCount_ = 0;
        Config::drawImageArea_ = 0;
        Config::drawSourceImageArea_ = 0;
    }
    // Computed in 64 bits so the addition cannot overflow: 2147483646 is followed by 0.
    Config::checkCount_ = int32_t((int64_t(Config::checkCount_) + 1) % 2147483647);
    const bool surfaces = h.HasSurfaceManager();
    if (surfaces)
        h.ClearTouchComponents();
    if (!drawskip_.load()) {
        if (surfaces)
            h.AdjustSurfaceLayout();
        if (ui::Graphics* g = h.BeginPaint()) {
            // Taken only when there is something to paint on. If BeginPaint() gives null, the
            // surface change stays pending for a later frame.
            if (surfaceChanged_.exchange(false))
                drawall_ = true;
            if (surfaces) {
                h.BeginTouchRegist();
                h.DrawSurfaces();
            }
            if (printForm_)
                DrawPrintForm(g);
            if (surfaces) {
                h.EndTouchRegist();
                h.DrawTouchComponents();
            }
            h.DrawInterstitialLoading(g);
            h.DrawTouchEffect(g);
            int32_t x, y, w, ht;
            if (h.ProfilerVisible() && surfaces && h.GetFirstSurfaceRect(x, y, w, ht))
                h.ProfilerDraw(g, x, y, w, ht);
            h.EndPaint();
            h.UnuseExpirationImages();
        }
    }
    // Done even when painting was skipped; otherwise the form would stay in MODE_DRAW and
    // UpdateLoop() would not update it again.
    if (Ref<FormBase> top = GetTopForm(); top && top->IsAlive())
        top->SetProcessMode(MODE_PREUPDATE);
    drawskip_ = false;
    Drawn();
    h.CloseJarCache();
    if (h.IsTermination())
        TerminateNow();
}

void FormManagerBase::Draw(ui::Graphics* g) {
    struct ClearDrawAll {
        FormManagerBase& m;
        ~ClearDrawAll() { m.drawall_ = false; }
    } clear{*this};
    // An exception from a form's drawing ends here, so the frame goes on and OnDraw() can still
    // reach EndPaint().
    try {
        if (asyncRunning_.load()) {
            const int64_t now = Now();
            int64_t elapsed = 0;
            // Zero means the loading screen has not been drawn yet. The first draw starts the
            // clock and shows an elapsed time of 0.
            if (asyncBeginTime_ == 0)
                asyncBeginTime_ = now;
            else
                elapsed = now - asyncBeginTime_;
            if (asyncMethod_)
                asyncMethod_(g, elapsed);
            else
                FormHooks::Get().DrawLoadingScreen(
                    g, LoadingScreen{255, static_cast<int32_t>(0xFF000000u), u"Loading", elapsed});
            return;
        }
        DrawForms(g);
    } catch (const std::exception& e) {
        tovel::vanta::util::Log::Info(&e);
    } catch (...) {
    }
}

// Works on a copy of the stack: picks the range of forms to draw, draws them from the bottom up,
// then puts floating components over them.
void FormManagerBase::DrawForms(ui::Graphics* g) {
    FormHooks& h = FormHooks::Get();
    if (Config::FRAMEWORK)
        drawall_ = false;

    // One look at the stack; the buffer keeps its room from frame to frame.
    std::vector<Ref<FormBase>> local;
    // When a form's drawing leads back here, the outer call is still iterating over drawBuf_, so
    // the inner one uses its own vector.
    const bool nested = drawing_;
    std::vector<Ref<FormBase>>& forms = nested ? local : drawBuf_;
    // Clearing drops the references, so the kept buffer does not hold closed forms alive. Just the
    // outermost call resets the flag.
    struct Release {
        std::vector<Ref<FormBase>>& forms;
        bool& drawing;
        bool nested;
        ~Release() {
            forms.clear();
            if (!nested)
                drawing = false;
        }
    } release{forms, drawing_, nested};
    drawing_ = true;
    Ref<FormBase> waitForm;
    {
        // The lock covers the copy alone. Forms draw without it, and the copied references keep
        // them alive if the stack changes meanwhile.
        std::lock_guard l(stackLock_);
        forms.assign(formStack_.begin(), formStack_.end());
        waitForm = waitForm_;
    }
    const int32_t top = int32_t(forms.size()) - 1;
    if (top < 0)
        return;
    const bool waiting = wait_.load() > 0;
    int32_t start = 0;
    int32_t end = top;
    if (Config::FRAMEWORK) {
        // Finds the topmost living form that fills the screen and does not show lower forms;
        // whatever lies under it is hidden. If there is none, start stays 0.
        for (int32_t i = top; i >= 0; --i) {
            FormBase& f = *forms[size_t(i)];
            if (f.IsFilledScreen() && f.IsAlive() && !f.IsShowLowerForm()) {
                start = i;
                break;
            }
        }
        // During a wait, drawing stops at the waiting form. If it is not in the range, end stays
        // at the top form.
        if (waiting) {
            for (int32_t i = start; i <= top; ++i) {
                if (forms[size_t(i)] == waitForm) {
                    end = i;
                    break;
                }
            }
        }
    }
    h.SaveFont(g);
    // Every form from `low` up to `end` has only forms above it that show lower forms.
    int32_t low = end;
    // With forms 0 to 3, where 3 and 2 show lower forms and 1 does not, low ends at 1, so 1, 2 and
    // 3 are drawn.
    while (low > start && forms[size_t(low)]->IsShowLowerForm())
        --low;
    const bool all = drawall_.load();
    for (int32_t i = start; i <= end; ++i) {
        const Ref<FormBase>& f = forms[size_t(i)];
        const bool draw = all || i == end || i >= low ||
                          (Config::FRAMEWORK ? f->IsFilledScreen() : f->CheckMainWindow());
        if (!draw)
            continue;
        // Covered forms normally must not register touch areas, or they would react to touches
        // meant for the form above. During a wait no form registers them.
        const bool noTouch = waiting || (i != end && !h.CanForceRegistTouch(f.get()));
        struct Restore {
            FormManagerBase& m;
            FormHooks& h;
            bool noTouch;
            bool before;
            ~Restore() {
                m.SetCurrent(nullptr);
                if (noTouch)
                    h.SetTouchRegistEnable(before);
            }
        } restore{*this, h, noTouch, noTouch ? h.GetTouchRegistEnable() : true};
        if (noTouch)
            h.SetTouchRegistEnable(false);
        SetCurrent(f.get());
        if (f->IsAlive()) {
            struct GlBracket {
                FormHooks& h;
                ui::Graphics* g;
                bool open;
                ~GlBracket() {
                    if (open)
                        h.EndGLRender(g, false);
                }
            } bracket{h, g, h.IsAutoGLRender()};
            if (bracket.open)
                h.BeginGLRender(g, true);
            // Gives the form the font saved before the loop, so a font set by the form below does
            // not carry over.
            h.RestoreFont(g);
            DoMethod(f, CallMethodType::Draw, g);
        }
    }

    struct RestoreTouch {
        FormHooks& h;
        bool off;
        bool before;
        ~RestoreTouch() {
            if (off)
                h.SetTouchRegistEnable(before);
        }
    } touch{h, waiting, waiting ? h.GetTouchRegistEnable() : true};
    if (waiting)
        h.SetTouchRegistEnable(false);
    // Runs after the forms so that floating components lie on top, including those of forms that
    // were not drawn themselves.
    for (const Ref<FormBase>& f : forms) {
        auto& list = f->components_;
        // The size is read again on every step and the component is held by its own reference,
        // since a Draw may change the list.
        for (size_t i = 0; i < list.size(); ++i) {
            Ref<FormComponent> c = list[i];
            if (c && c->DisplayMode == FormComponent::DisplayModes::Float)
                c->Draw(g);
        }
    }
}

// Finishes the old form before replacing it, and stores the new one before its Init runs. Null
// just removes the old form.
void FormManagerBase::SetPrintForm(const Ref<FormBase>& form) {
    if (printForm_)
        DoMethod(printForm_, CallMethodType::Finish, nullptr);
    printForm_ = form;
    if (form)
        DoMethod(form, CallMethodType::Init, nullptr);
}

void FormManagerBase::DrawPrintForm(ui::Graphics* g) {
    FormHooks::Get().ResetOriginAndClip(g);
    if (!printForm_)
        return;
    try {
        DoMethod(printForm_, CallMethodType::Draw, g);
    } catch (...) {
    }
}

void FormManagerBase::DrawLoading(ui::Graphics* g, int32_t screenAlpha, int32_t screenColor,
                                  const String& text) {
    const int64_t elapsed = Now() - asyncBeginTime_;
    // A custom loading method gets the elapsed time alone; alpha, color and text are then unused.
    if (asyncMethod_)
        asyncMethod_(g, elapsed);
    else
        FormHooks::Get().DrawLoadingScreen(g,
                                           LoadingScreen{screenAlpha, screenColor, text, elapsed});
}

// Places the text at the bottom right and the sprite above its middle. With w 240, h 320 and
// textWidth 60, the sprite is at 206, 300 and the text at 176, 316.
FormManagerBase::LoadingLayout FormManagerBase::LayoutLoading(int32_t w, int32_t h,
                                                              int32_t textWidth,
                                                              int32_t screenAlpha,
                                                              int64_t elapsed) {
    LoadingLayout l;
    // 1 stands for a fully opaque screen fill, 2 for a partly transparent one and 0 for none.
    l.fill = screenAlpha == 255 ? 1 : screenAlpha > 0 ? 2 : 0;
    l.spriteX = w - core::Div(textWidth, 2) - 4;
    l.spriteY = h - 20;
    // The angle advances by 30 per full 100 ms: 1250 ms gives 12 * 30 = 360.
    l.angle = float(core::Div(int32_t(elapsed), 100) * 30);
    l.textX = w - textWidth - 4;
    l.textY = h - 4;
    return l;
}

}  // namespace tovel::vanta::form
