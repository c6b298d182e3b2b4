// The UI-thread and update task queues, Wait and Sleep.

#include <algorithm>

#include "framework/app/IApplication.h"
#include "framework/core/Exception.h"
#include "framework/core/HostContext.h"
#include "framework/core/JSystem.h"
#include "framework/core/Log.h"
#include "host/api/Host.h"

namespace tovel::vanta::ui {

using core::Ref;
using core::String;
using java::lang::JSystem;
using java::lang::JThread;
using tovel::common::cfg::Config;
using tovel::vanta::util::Log;

namespace {

void LogFailure(const char16_t* where, const IApplication::MethodTask& task, std::exception_ptr e) {
    if (!Config::PRINT)
        return;
    const String text = String(std::u16string_view(where)) + task.ToString() + u":";
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        Log::Info(text, &x);
    } catch (...) {
        Log::Info(text, nullptr);
    }
}

}  // namespace

// ---- MethodTask ----

String IApplication::MethodTask::ToString() const {
    return function_ ? String(u"UIMethod") : String(u"ThreadStart");
}

std::exception_ptr IApplication::MethodTask::Run() {
    try {
        if (function_)
            result = function_();
        else if (procedure_)
            procedure_();
        return nullptr;
    } catch (...) {
        error = std::current_exception();
        return error;
    }
}

void IApplication::MethodTask::Finish() {
    done_.Set();
}

void IApplication::MethodTask::Fail(std::exception_ptr e) {
    error = std::move(e);
    Finish();
}

bool IApplication::MethodTask::IsFinished() const {
    return done_.IsSet();
}

void IApplication::MethodTask::WaitFinished() const {
    done_.Wait();
}

// ---- queues ----

bool IApplication::CheckUiThread() {
    java::lang::JThread* ui = uiThreadPtr_.load(std::memory_order_acquire);
    if (!ui) {
        host::Host* host = host_;
        if (!host || !host->IsPlaying())
            return true;
    }
    if (!created_.load())
        Log::Info(String(u"アプリケーションの初期化が完了していません。MyConfigでstatic変数の初期値"
                         u"に関数を指定してませんか？"),
                  nullptr);
    return JThread::IsCurrentThread(ui);
}

void IApplication::QueueUiTask(const Procedure& start) {
    Ref<MethodTask> task = core::New<MethodTask>(start);
    std::lock_guard g(lockUITask_);
    uiMethodTasks_.push_back(std::move(task));
}

void IApplication::RunOnUiThread(const Procedure& start, bool wait) {
    if (CheckUiThread()) {
        if (wait) {
            start();
            return;
        }
        try {
            start();
        } catch (...) {
        }
        return;
    }
    Ref<MethodTask> task = core::New<MethodTask>(start);
    {
        std::lock_guard g(lockUITask_);
        uiMethodTasks_.push_back(task);
    }
    if (!wait)
        return;
    task->WaitFinished();
    if (task->error)
        std::rethrow_exception(task->error);
}

Ref<core::Object> IApplication::RunOnUiThread(const UIMethod& start, bool wait) {
    if (CheckUiThread()) {
        try {
            return start();
        } catch (...) {
            MethodTask named(start);
            LogFailure(u"RunOnUiThread:", named, std::current_exception());
            if (wait)
                throw;
            return nullptr;
        }
    }
    Ref<MethodTask> task = core::New<MethodTask>(start);
    {
        std::lock_guard g(lockUITask_);
        uiMethodTasks_.push_back(task);
    }
    if (!wait)
        return nullptr;
    task->WaitFinished();
    if (task->error)
        std::rethrow_exception(task->error);
    return task->result;
}

int32_t IApplication::ExecuteUIMethods() {
    // In lockstep what the other threads post for this frame is settled first.
    JThread::AwaitParked(JSystem::CurrentTimeMillis());
    int32_t count = 0;
    for (;;) {
        Ref<MethodTask> task;
        {
            std::lock_guard g(lockUITask_);
            if (uiMethodTasks_.empty())
                return count;
            task = std::move(uiMethodTasks_.front());
            uiMethodTasks_.pop_front();
        }
        if (std::exception_ptr e = task->Run())
            LogFailure(u"ExecuteUIMethods:", *task, e);
        else
            ++count;
        task->Finish();
    }
}

int32_t IApplication::ExecuteUpdateMethods() {
    int32_t count = 0;
    while (!updateMethodTasks_.empty()) {
        Ref<MethodTask> task = std::move(updateMethodTasks_.front());
        updateMethodTasks_.pop_front();
        if (!task)
            continue;
        if (std::exception_ptr e = task->Run()) {
            LogFailure(u"ExecuteUpdateMethods:", *task, e);
            task->Finish();
            std::rethrow_exception(e);
        }
        task->Finish();
        ++count;
    }
    return count;
}

bool IApplication::RunOnUpdate(const Procedure& start) {
    if (update_) {
        start();
        return true;
    }
    updateMethodTasks_.push_back(core::New<MethodTask>(start));
    return false;
}

void IApplication::StartStepRoutine(StepRoutine routine) {
    // Kept apart until the next frame: a routine started by a routine's step
    // takes its own first step a frame later.
    startedRoutines_.push_back(std::move(routine));
}

void IApplication::ResumeStepRoutines() {
    for (StepRoutine& r : startedRoutines_)
        stepRoutines_.push_back(std::move(r));
    startedRoutines_.clear();
    size_t kept = 0;
    for (size_t i = 0; i < stepRoutines_.size(); ++i) {
        bool more = false;
        try {
            more = stepRoutines_[i]();
        } catch (const std::exception& e) {
            tovel::vanta::util::Log::Info(String(u"StepRoutine:"), &e);
        } catch (...) {
            tovel::vanta::util::Log::Info(String(u"StepRoutine:"), nullptr);
        }
        if (more) {
            if (kept != i)
                stepRoutines_[kept] = std::move(stepRoutines_[i]);
            ++kept;
        }
    }
    stepRoutines_.resize(kept);
}

// Waiters must not hang once nobody drains the queue any more.
void IApplication::FailPendingTasks() {
    std::deque<Ref<MethodTask>> pending;
    {
        std::lock_guard g(lockUITask_);
        pending.swap(uiMethodTasks_);
    }
    for (const Ref<MethodTask>& t : pending)
        t->Fail(std::make_exception_ptr(
            core::InvalidOperationException(String(u"The application has ended."))));
}

// ---- waiting ----

// On a virtual clock only the frame driver moves time, so that a run does not
// depend on how other threads are scheduled: any other thread waits, in short
// real slices that an interrupt ends, until the frames have passed its
// deadline.
void IApplication::SleepMillis(int64_t ms) {
    if (ms < 0)
        return;
    host::Host* host = core::HostContext::Get();
    if (!host) {
        JThread::Sleep(ms);
        return;
    }
    host::Clock& clock = host->GetClock();
    IApplication* app = GetCurrentApp();
    JThread* ui = app ? app->uiThreadPtr_.load(std::memory_order_acquire) : nullptr;
    if (ui && !JThread::IsCurrentThread(ui)) {
        if (!clock.Virtual()) {
            // Interruptible, so that a worker notices the quit.
            JThread::Sleep(ms);
            return;
        }
        const int64_t deadline = clock.NowMillis() + ms;
        while (clock.NowMillis() < deadline)
            JThread::Sleep(1);
        return;
    }
    clock.SleepMillis(ms);
}

bool IApplication::Wait(const WaitMethod& wait, int64_t interval, int64_t timeout) {
    const bool onUi = CheckUiThread();
    const int64_t start = Now();
    struct ClearWaiting {
        IApplication& app;
        bool on;
        ~ClearWaiting() {
            if (on)
                app.isWaiting_ = false;
        }
    } clear{*this, onUi};
    for (;;) {
        if (wait())
            return true;
        if (timeout > 0 && Now() - start > timeout)
            return false;
        if (onUi) {
            isWaiting_ = true;
            ExecuteUIMethods();
            AppHooks::Get().adjustSurfaceLayout();
        }
        if (interval > 0)
            SleepMillis(interval);
    }
}

void IApplication::Sleep(int32_t ms) {
    // The layout is the UI thread's, which draws from it: a worker's sleep
    // leaves it to the next draw pass.
    IApplication* app = GetCurrentApp();
    const bool onUi = app && app->CheckUiThread();
    const int64_t start = JSystem::CurrentTimeMillis();
    for (;;) {
        const int64_t now = JSystem::CurrentTimeMillis();
        if (now - start < 0 || now - start > ms)
            return;
        try {
            if (onUi)
                AppHooks::Get().adjustSurfaceLayout();
        } catch (...) {
        }
        const int64_t slice = std::min<int64_t>(now + 50 - JSystem::CurrentTimeMillis(), 50);
        try {
            if (slice >= 0)
                SleepMillis(slice);
            JThread::Yield();
        } catch (const core::ThreadInterruptedException&) {
            if (JThread::Stopping())
                throw;  // the application is ending: the caller's wait ends too
        }
    }
}

}  // namespace tovel::vanta::ui
