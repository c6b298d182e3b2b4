// The stack, the form changes, the init and finish passes, the dispatcher,
// the wait countdown, the handshake and the update lock.

#include "framework/app/FormManagerBase.h"

#include <algorithm>
#include <chrono>
#include <string_view>

#include "framework/app/IApplication.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/JSystem.h"

namespace tovel::vanta::form {

using core::Ref;
using core::String;

// The most recently built manager; the destructor clears it only if it still names the one being
// destroyed.
std::atomic<FormManagerBase*> FormManagerBase::instance_{nullptr};

// Takes the handshake for the length of a change when the calling thread
// needs it (not the frame thread, and not already holding it).
class FormManagerBase::SyncScope {
  public:
    // Decided once, at the start: after BeginSynchronize the thread owns the handshake, so a
    // nested scope sees NeedsHandshake false and does not wait for itself.
    explicit SyncScope(FormManagerBase& m) : m_(m), taken_(m.NeedsHandshake()) {
        if (taken_)
            m_.BeginSynchronize();
    }
    ~SyncScope() {
        if (taken_)
            m_.EndSynchronize();
    }
    SyncScope(const SyncScope&) = delete;
    SyncScope& operator=(const SyncScope&) = delete;

  private:
    FormManagerBase& m_;
    bool taken_;
};

FormManagerBase::FormManagerBase() {
    instance_.store(this);
}

FormManagerBase::~FormManagerBase() {
    // The worker runs InitAndFinishPasses on this object, so it must have ended before the members
    // are destroyed.
    JoinWorker();
    std::vector<core::Ref<java::lang::JThread>> captures;
    {
        std::lock_guard g(captureLock_);
        captures.swap(captureThreads_);
    }
    for (const auto& t : captures)
        t->AwaitEnd();
    FormManagerBase* self = this;
    instance_.compare_exchange_strong(self, nullptr);
}

// --- Screen capture ---

namespace {
std::mutex& CaptureStarterLock() {
    static std::mutex m;
    return m;
}
FormManagerBase::CaptureStarter& CaptureStarterSlot() {
    static FormManagerBase::CaptureStarter s;
    return s;
}
}  // namespace

void FormManagerBase::SetCaptureStarter(CaptureStarter starter) {
    std::lock_guard g(CaptureStarterLock());
    CaptureStarterSlot() = std::move(starter);
}

void FormManagerBase::Capture(ui::SurfaceBase* view, const core::JArray<core::String>& tables,
                              const OnCaptureCompleted& method, bool saveToTmpDirectory,
                              bool fullscreen) {
    ui::IApplication* app = ui::IApplication::GetCurrentApp();
    if (!app)
        return;
    // The arguments are captured by value, so the answer does not depend on references from the
    // caller's stack. When permission is refused, method is not called here.
    app->RequestPermission(ui::IApplication::Permissions::WRITE_EXTERNAL_STORAGE, core::String(),
                           false, [=, this](bool permitted) {
                               if (permitted)
                                   Capture2(view, tables, method, saveToTmpDirectory, fullscreen);
                               return false;
                           });
}

void FormManagerBase::Capture2(ui::SurfaceBase* view, const core::JArray<core::String>& tables,
                               const OnCaptureCompleted& method, bool saveToTmpDirectory,
                               bool fullscreen) {
    CaptureStarter start;
    {
        std::lock_guard g(CaptureStarterLock());
        // Copied out so that the starter runs without the lock and may itself call
        // SetCaptureStarter.
        start = CaptureStarterSlot();
    }
    if (start)
        start(*this, view, tables, method, saveToTmpDirectory, fullscreen);
}

void FormManagerBase::AdoptCaptureThread(const core::Ref<java::lang::JThread>& thread) {
    std::lock_guard g(captureLock_);
    captureThreads_.push_back(thread);
}

int64_t FormManagerBase::Now() {
    return java::lang::JSystem::CurrentTimeMillis();
}

// --- Navigation ---

int32_t FormManagerBase::GetFormsNum() const {
    // Reads the count without stackLock_, so another thread may change the stack before the next
    // access. Loops therefore use FormAt, which gives null for an index that has gone, where
    // GetForm throws.
    return formsNum_.load(std::memory_order_acquire);
}

Ref<FormBase> FormManagerBase::GetForm(int32_t index) const {
    std::lock_guard g(stackLock_);
    if (index < 0 || size_t(index) >= formStack_.size())
        throw core::ArgumentOutOfRangeException(
            u"Index was out of range. Must be non-negative and less than the size of the "
            u"collection.");
    return formStack_[size_t(index)];
}

Ref<FormBase> FormManagerBase::FormAt(int32_t index) const {
    std::lock_guard g(stackLock_);
    if (index < 0 || size_t(index) >= formStack_.size())
        return nullptr;
    return formStack_[size_t(index)];
}

int32_t FormManagerBase::GetFormIndex(const FormBase* form) const {
    std::lock_guard g(stackLock_);
    for (size_t i = 0; i < formStack_.size(); ++i) {
        if (formStack_[i].get() == form)
            return int32_t(i);
    }
    return -1;
}

Ref<FormBase> FormManagerBase::GetTopForm() const {
    std::lock_guard g(stackLock_);
    return formStack_.empty() ? nullptr : formStack_.back();
}

Ref<FormBase> FormManagerBase::GetDownForm() const {
    std::lock_guard g(stackLock_);
    return formStack_.empty() ? nullptr : formStack_.front();
}

// During an init or finish pass this is the form being worked on, even when it is not on top;
// otherwise it is the top form.
Ref<FormBase> FormManagerBase::GetCurrentForm() const {
    std::lock_guard g(stackLock_);
    if (currentForm_)
        return currentForm_;
    return formStack_.empty() ? nullptr : formStack_.back();
}

bool FormManagerBase::CheckUsable(const FormBase* form) const {
    return form->GetProcessMode() != MODE_FINISH;
}

void FormManagerBase::SetCurrent(FormBase* form) {
    Ref<FormBase> old;  // released outside the lock
    std::lock_guard g(stackLock_);
    old = std::exchange(currentForm_, Ref<FormBase>(form));
}

void FormManagerBase::SetEndUpdateForm(Ref<FormBase> form) {
    // Most frames end on the form the last one ended on.
    if (endUpdateFormSeen_.load(std::memory_order_acquire) == form.get())
        return;
    std::lock_guard g(stackLock_);
    // The swap leaves the old form in the parameter, which is destroyed after the guard, so its
    // destructor does not run under the lock.
    std::swap(endUpdateForm_, form);
    endUpdateFormSeen_.store(endUpdateForm_.get(), std::memory_order_release);
}

bool FormManagerBase::IsEndUpdateForm(const FormBase* form) const {
    return endUpdateFormSeen_.load(std::memory_order_acquire) == form;
}

// The caller must hold its own reference, as InitAndFinishPasses does, or the erase could destroy
// the form under stackLock_.
void FormManagerBase::Remove(const FormBase* form) {
    std::lock_guard g(stackLock_);
    auto it = std::find_if(formStack_.begin(), formStack_.end(),
                           [form](const Ref<FormBase>& f) { return f.get() == form; });
    if (it != formStack_.end())
        formStack_.erase(it);
    CountForms();
}

void FormManagerBase::ClearStack() {
    std::vector<Ref<FormBase>> old;  // the forms go outside the lock
    std::lock_guard g(stackLock_);
    old.swap(formStack_);
    CountForms();
}

void FormManagerBase::ShowLabels(const FormBase* form) {
    if (form)
        FormHooks::Get().SetSoftLabel(form->leftSoftLabel_, form->rightSoftLabel_,
                                      form->softLabel3_, form->softLabel4_);
}

// --- Form changes ---

bool FormManagerBase::OnFrameThread() const noexcept {
    return thread_.load() == std::this_thread::get_id();
}

bool FormManagerBase::NeedsHandshake() const noexcept {
    const std::thread::id frame = thread_.load();
    const std::thread::id me = std::this_thread::get_id();
    // No handshake is needed while no frame thread is registered (default id), on the frame thread
    // itself, or when this thread already owns it.
    return frame != std::thread::id() && frame != me && syncOwner_.load() != me;
}

void FormManagerBase::RunOnUi(const std::function<void()>& change) {
    // The frame thread is the UI thread; a holder of the handshake has it parked.
    if (OnFrameThread() || syncOwner_.load() == std::this_thread::get_id())
        change();
    else
        core::Hooks::RunOnUiThread(change);
}

bool FormManagerBase::Push(FormBase* position, const Ref<FormBase>& form, bool before) {
    if (termination_.load())
        return true;
    RunOnUi([&] { Insert(position, form, before); });
    return true;
}

void FormManagerBase::Insert(FormBase* position, const Ref<FormBase>& form, bool before) {
    if (!form)
        throw core::ArgumentNullException(u"form");
    // Taken before stackLock_: the frame thread may still need that lock to reach the point where
    // it parks.
    SyncScope sync(*this);
    bool blank;
    Ref<FormBase> top;
    {
        std::lock_guard g(stackLock_);
        auto it = std::find(formStack_.begin(), formStack_.end(), form);
        if (it != formStack_.end()) {
            // Erased before the anchor is looked up, so the index found below fits the shortened
            // list. A form pushed relative to itself finds no anchor and goes to the bottom or the
            // top.
            formStack_.erase(it);  // moved: keeps its mode
            CountForms();
        } else {
            form->SetProcessMode(MODE_INIT);
        }
        // The position counts only while it is initialised and not popped. On [A, B, C], position
        // B gives anchor 1, so the form goes to index 1 with before and to 2 without; with no
        // anchor it goes to the bottom or the top.
        ptrdiff_t anchor = -1;
        if (position) {
            const int32_t m = position->GetProcessMode();
            if (m != MODE_INIT && m != MODE_FINISH) {
                auto p = std::find_if(
                    formStack_.begin(), formStack_.end(),
                    [position](const Ref<FormBase>& f) { return f.get() == position; });
                if (p != formStack_.end())
                    anchor = p - formStack_.begin();
            }
        }
        ptrdiff_t at;
        if (before)
            at = anchor >= 0 ? anchor : 0;
        else
            at = anchor >= 0 ? anchor + 1 : ptrdiff_t(formStack_.size());
        formStack_.insert(formStack_.begin() + at, form);
        CountForms();
        blank = formStack_.size() == 1 || formStack_.front()->GetProcessMode() == MODE_FINISH;
        top = formStack_.back();
    }
    drawall_ = true;
    if (blank)
        FormHooks::Get().SetSoftLabel(String::Empty(), String::Empty(), String(), String());
    ShowLabels(top.get());
    // Until this is set, the form's own Push, Pop and SetSoftLabel do nothing.
    form->formManager_.store(this);
}

bool FormManagerBase::Pop(FormBase* form) {
    if (GetFormsNum() == 0)
        return true;
    RunOnUi([&] { PopNow(form); });
    return true;
}

// Only marks the form: InitAndFinishPasses calls its Finish and takes it off the stack later. A
// null form means the top one.
void FormManagerBase::PopNow(FormBase* form) {
    SyncScope sync(*this);
    Ref<FormBase> target(form);
    if (!target)
        target = GetTopForm();
    if (!target)
        return;
    target->SetProcessMode(MODE_FINISH);
    drawall_ = true;
    Ref<FormBase> below;
    {
        std::lock_guard g(stackLock_);
        // Looks down from the top for the first form not popped, so several pops before the next
        // pass still find the right one: on [A, B, C] with C and B popped, A gets its labels back.
        if (formStack_.size() > 1) {
            for (size_t i = formStack_.size(); i-- > 0;) {
                if (formStack_[i]->GetProcessMode() != MODE_FINISH) {
                    below = formStack_[i];
                    break;
                }
            }
        }
    }
    if (below) {
        ShowLabels(below.get());
        // A form last drawn goes back to MODE_PREUPDATE; one still in MODE_INIT keeps its mode, so
        // that its Init is not skipped.
        if (below->GetProcessMode() == MODE_DRAW)
            below->SetProcessMode(MODE_PREUPDATE);
    }
}

bool FormManagerBase::ChangeCurrentForm(const Ref<FormBase>& form, bool async) {
    if (termination_.load())
        return true;
    if (!form)
        throw core::ArgumentNullException(u"form");
    FormHooks& h = FormHooks::Get();
    if (form->TypeName().view().find(u"Boot") == std::u16string_view::npos)
        h.ActionReplayStart(form.get());
    SyncScope sync(*this);
    // Read by the next ExecuteInitAndFinish, which then runs the passes on a worker instead of in
    // its caller.
    asyncChange_ = async;
    bool onStack = false;
    Ref<FormBase> oldCurrent;
    {
        std::lock_guard g(stackLock_);
        auto it = std::find(formStack_.begin(), formStack_.end(), form);
        if (it != formStack_.end()) {
            onStack = true;
            // Taken out first so that the loop below does not mark it MODE_FINISH with the others.
            formStack_.erase(it);
            CountForms();
        }
        oldCurrent =
            currentForm_ ? currentForm_ : (formStack_.empty() ? nullptr : formStack_.back());
        for (auto& f : formStack_)
            f->SetProcessMode(MODE_FINISH);
    }
    // A form that was on the stack but not current goes back with its mode unchanged, so an Init
    // already done is not repeated. A new form, or the current one, goes through Push; it is not
    // on the stack at that point, so Insert sets MODE_INIT and it starts afresh.
    if (!onStack || oldCurrent == form) {
        Push(nullptr, form, false);
    } else {
        {
            std::lock_guard g(stackLock_);
            formStack_.push_back(form);
            CountForms();
        }
        ShowLabels(form.get());
    }
    bool found = false, playing = false;
    {
        std::lock_guard g(stackLock_);
        // A form's game state is recorded the first time it is changed to and put back with
        // SetGameState on later changes to it. The key is the serial, so the record does not keep
        // a finished form alive, and a new form at the same address is not taken for the old one.
        for (const auto& [serial, flag] : formIsGame_) {
            if (serial == form->serial_) {
                found = true;
                playing = flag;
                break;
            }
        }
    }
    if (found) {
        if (h.HasServerService())
            h.SetGameState(playing);
    } else {
        playing = h.HasServerService() && h.IsGamePlaying();
        std::lock_guard g(stackLock_);
        formIsGame_.emplace_back(form->serial_, playing);
    }
    return true;
}

void FormManagerBase::MoveToTop(const Ref<FormBase>& form) {
    {
        std::lock_guard g(stackLock_);
        auto it = std::find(formStack_.begin(), formStack_.end(), form);
        if (it != formStack_.end())
            formStack_.erase(it);
        formStack_.push_back(form);
        CountForms();
    }
    ShowLabels(form.get());
    drawall_ = true;
    softlabel_ = false;
}

void FormManagerBase::MoveToDown(const Ref<FormBase>& form) {
    Ref<FormBase> top;
    {
        std::lock_guard g(stackLock_);
        auto it = std::find(formStack_.begin(), formStack_.end(), form);
        if (it != formStack_.end())
            formStack_.erase(it);
        formStack_.insert(formStack_.begin(), form);
        CountForms();
        top = formStack_.back();
    }
    ShowLabels(top.get());
    drawall_ = true;
    softlabel_ = false;
}

// Only marks: the forms stay on the stack until a later pass has finished each of them.
bool FormManagerBase::RemoveAllForms() {
    std::lock_guard g(stackLock_);
    for (auto& f : formStack_)
        f->SetProcessMode(MODE_FINISH);
    return true;
}

void FormManagerBase::RemoveAllDialogs() {
    // Stops at the first main window from the top and does not touch index 0. Pop only marks, so
    // the indices stay valid while counting down.
    for (int32_t i = GetFormsNum() - 1; i >= 1; --i) {
        Ref<FormBase> f = FormAt(i);
        if (!f)
            continue;
        if (f->CheckMainWindow())
            break;
        if (FormManagerBase* m = f->GetFormManager())
            m->Pop(f.get());
    }
}

// --- Initialisation and finishing ---

bool FormManagerBase::CheckInitOrFinish() const {
    std::lock_guard g(stackLock_);
    for (const auto& f : formStack_) {
        const int32_t m = f->GetProcessMode();
        if (m == MODE_FINISH || m == MODE_INIT)
            return true;
    }
    return false;
}

void FormManagerBase::ExecuteInitAndFinish() {
    // The worker runs the passes itself; a second run beside it could call Init or Finish of the
    // same form twice.
    if (asyncRunning_.load())
        return;
    std::exception_ptr failed;
    {
        std::lock_guard g(stackLock_);
        // An exception kept from the worker surfaces here, on the first call after the worker has
        // stopped, and the exchange makes it do so once.
        failed = std::exchange(asyncException_, nullptr);
    }
    if (failed)
        std::rethrow_exception(failed);
    if (asyncChange_.exchange(false)) {
        asyncBeginTime_ = 0;
        StartWorker();
    } else {
        InitAndFinishPasses();
    }
}

void FormManagerBase::StartWorker() {
    std::vector<Ref<java::lang::JThread>> ended;
    uint64_t gen;
    {
        std::lock_guard g(stackLock_);
        // Joined only when no worker is live, so this call does not wait for a stopped worker that
        // is still inside a form's Init.
        if (liveWorkers_.load() == 0)
            ended.swap(workers_);
        gen = ++workerGen_;
    }
    for (auto& t : ended)
        t->Join();
    auto worker = core::New<java::lang::JThread>(std::function<void()>([this, gen] {
        std::exception_ptr failed;
        try {
            InitAndFinishPasses();
        } catch (...) {
            failed = std::current_exception();
        }
        {
            std::lock_guard g(stackLock_);
            if (workerGen_ == gen) {  // not stopped, nor replaced by a later worker
                if (failed)
                    asyncException_ = failed;
                asyncThread_ = nullptr;
                asyncRunning_ = false;
            }
        }
        // The last step, after stackLock_ is released: JoinWorker relies on zero meaning that no
        // worker needs the handshake any more.
        liveWorkers_.fetch_sub(1);
    }));
    worker->SetName("form passes");
    {
        std::lock_guard g(stackLock_);
        asyncThread_ = worker;
        workers_.push_back(worker);
    }
    // Set before Start, or a quick worker could clear the flag first and this line would then
    // leave it true.
    asyncRunning_ = true;
    liveWorkers_.fetch_add(1);
    try {
        worker->Start();
    } catch (...) {
        liveWorkers_.fetch_sub(1);
        std::lock_guard g(stackLock_);
        asyncThread_ = nullptr;
        asyncRunning_ = false;
        throw;
    }
}

// Does not wait: the worker may go on in a form's code for a while, and JoinWorker still finds it
// in workers_.
void FormManagerBase::StopAsyncThread() {
    Ref<java::lang::JThread> worker;
    {
        std::lock_guard g(stackLock_);
        worker = std::move(asyncThread_);
        ++workerGen_;  // the stopped worker no longer reports back
    }
    if (worker) {
        try {
            worker->Interrupt();
        } catch (...) {
            std::lock_guard g(stackLock_);
            asyncException_ = std::current_exception();
        }
    }
    asyncRunning_ = false;
}

void FormManagerBase::JoinWorker() {
    std::vector<Ref<java::lang::JThread>> workers;
    {
        std::lock_guard g(stackLock_);
        workers.swap(workers_);
        ++workerGen_;
    }
    for (auto& t : workers)
        t->Interrupt();
    // A worker may be waiting for the handshake: serve it until all have ended.
    while (liveWorkers_.load() > 0) {
        if (syncRequested_.load())
            ParkForSynchronize();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (auto& t : workers)
        t->AwaitEnd();
}

void FormManagerBase::InitAndFinishPasses() {
    // Run several times a frame and nearly always idle: one look under the
    // lock instead of two a form.
    {
        std::lock_guard g(stackLock_);
        if (std::none_of(formStack_.begin(), formStack_.end(), [](const Ref<FormBase>& f) {
                const int32_t m = f ? f->GetProcessMode() : MODE_UPDATE;
                return m == MODE_FINISH || m == MODE_INIT;
            }))
            return;
    }
    // Finishing goes from the top down, so removing index i leaves the lower indices as they were.
    // It comes before the init pass, so old forms end before new ones start.
    for (int32_t i = GetFormsNum() - 1; i >= 0; --i) {
        Ref<FormBase> f = FormAt(i);
        if (!f || f->GetProcessMode() != MODE_FINISH)
            continue;
        // GetCurrentForm answers with this form during the call; the catch clears it too, or it
        // would go on doing so after an exception.
        SetCurrent(f.get());
        bool done;
        try {
            done = DoMethod(f, CallMethodType::Finish, nullptr);
        } catch (...) {
            SetCurrent(nullptr);
            throw;
        }
        // A form whose Finish returned false stays in MODE_FINISH and is tried again on the next
        // pass; one whose mode changed during Finish stays on the stack.
        if (!done)
            Warn(*f, u" の Finish() で false が返されました。");
        else if (f->GetProcessMode() == MODE_FINISH)
            Remove(f.get());
        SetCurrent(nullptr);
        AfterFormCall();
    }
    // The count is read again each round, so a form pushed on top by an Init is initialised in the
    // same pass.
    for (int32_t i = 0; i < GetFormsNum(); ++i) {
        Ref<FormBase> f = FormAt(i);
        if (!f || f->GetProcessMode() != MODE_INIT)
            continue;
        SetCurrent(f.get());
        bool done;
        try {
            done = DoMethod(f, CallMethodType::Init, nullptr);
        } catch (...) {
            SetCurrent(nullptr);
            throw;
        }
        if (!done) {
            Warn(*f, u" の Init() で false が返されました。");
        } else {
            int32_t expected = MODE_INIT;
            // If Init popped its own form, the mode is already MODE_FINISH; the exchange then
            // fails and the pop stands, where a plain store would undo it.
            f->formProcMode_.compare_exchange_strong(expected, MODE_PREUPDATE);
        }
        SetCurrent(nullptr);
        AfterFormCall();
    }
}

void FormManagerBase::AfterFormCall() {
    // Touch areas and keys meant for the old form must not reach the new one.
    FormHooks& h = FormHooks::Get();
    if (h.HasSurfaceManager())
        h.ClearGameTouchComponents();
    h.ClearKeyBuffer();
}

void FormManagerBase::Warn(const FormBase& form, const String& what) {
    // The exchange lets only the first caller through while warning_ stays set, so a form that
    // answers false at every pass does not repeat the toast.
    if (!warning_.exchange(true))
        FormHooks::Get().ShowToast(form.ToString() + what, 0);
}

// --- Dispatcher ---

bool FormManagerBase::DoMethod(const Ref<FormBase>& form, CallMethodType method, ui::Graphics* g) {
    // A guard object, so that the sample is ended after the form's method has run and also when it
    // throws.
    struct EndSample {
        FormHooks& h;
        ~EndSample() { h.ProfilerEndSample(); }
    };
    FormHooks& h = FormHooks::Get();
    switch (method) {
        case CallMethodType::Init:
            return form->Init();
        case CallMethodType::Update: {
            FormBase& f = *form;
            if (h.ProfilerEnabled())
                h.ProfilerBeginSample(f.UpdateSampleName());
            EndSample end{h};
            return f.Update();
        }
        case CallMethodType::Draw: {
            FormBase& f = *form;
            if (h.ProfilerEnabled())
                h.ProfilerBeginSample(f.DrawSampleName());
            EndSample end{h};
            f.Draw(g);
            return true;
        }
        case CallMethodType::Resume:
            return form->Resume();
        case CallMethodType::Suspend:
            form->Suspend();
            return true;
        case CallMethodType::Finish:
            return form->Finish();
    }
    // Reached by a number that is no CallMethodType, which the application's link can cast in; it
    // counts as done.
    return true;
}

// --- Wait countdown ---

void FormManagerBase::SetWait(int32_t frame) {
    Ref<FormBase> form = GetCurrentForm();
    {
        std::lock_guard g(stackLock_);
        std::swap(waitForm_, form);
    }
    wait_ = frame;
}

Ref<FormBase> FormManagerBase::GetWaitForm() const {
    std::lock_guard g(stackLock_);
    return wait_.load() >= 1 ? waitForm_ : nullptr;
}

void FormManagerBase::ProcWait() {
    // Fires only on the step from 1 to 0, so SetWait(3) needs three calls. Further calls go below
    // zero and do nothing more.
    if (wait_.fetch_sub(1) - 1 == 0) {
        OnWaitFinished();
        ExecuteInitAndFinish();
    }
}

// --- Handshake ---

void FormManagerBase::BeginSynchronize() {
    if (OnFrameThread())
        return;  // the frame thread cannot park for itself
    std::unique_lock l(syncLock_);
    // The first wait lasts until the previous request is over and the frame thread has left its
    // park, the second until that thread parks for this request. Without the first, a
    // synchronizing_ still set from the last request would pass for an answer to this one.
    syncChanged_.wait(l, [this] { return !requestSynchronize_ && !synchronizing_; });
    requestSynchronize_ = true;
    syncRequested_ = true;
    synchronizing_ = false;
    syncChanged_.wait(l, [this] { return synchronizing_; });
    syncOwner_ = std::this_thread::get_id();
}

void FormManagerBase::EndSynchronize() {
    {
        std::lock_guard l(syncLock_);
        if (syncOwner_.load() == std::this_thread::get_id())
            syncOwner_ = std::thread::id();
        requestSynchronize_ = false;
        syncRequested_ = false;
    }
    syncChanged_.notify_all();
}

// The thread that gives way reports itself parked, then sleeps until EndSynchronize withdraws the
// request. Clearing synchronizing_ afterwards lets the next thread waiting in BeginSynchronize go
// on.
void FormManagerBase::ParkForSynchronize() {
    std::unique_lock l(syncLock_);
    while (requestSynchronize_) {
        synchronizing_ = true;
        syncChanged_.notify_all();
        syncChanged_.wait(l, [this] { return !requestSynchronize_; });
        synchronizing_ = false;
        syncChanged_.notify_all();
    }
}

// --- Update lock ---

void FormManagerBase::LockUpdate() {
    std::lock_guard l(lockUpdateLock_);
    // Only the outermost lock resets the time, so a nested one keeps the start of a wait already
    // under way.
    if (!lockUpdate_.load())
        lockUpdateTime_ = 0;
    lockUpdate_ = true;
    ++lockUpdateCount_;
}

int64_t FormManagerBase::UnlockUpdate() {
    int64_t waited = 0;
    {
        std::lock_guard l(lockUpdateLock_);
        // After two locks, the first unlock goes from 2 to 1 and returns 0, and the second opens
        // the lock. An unlock without a lock ends with the count at 0, not below it.
        if (lockUpdateCount_-- > 1)
            return 0;
        lockUpdateCount_ = 0;
        lockUpdate_ = false;
        if (lockUpdateTime_ != 0)
            waited = Now() - lockUpdateTime_;
    }
    lockUpdateChanged_.notify_all();
    return waited;
}

int64_t FormManagerBase::GetLockUpdateTime() const {
    std::lock_guard l(lockUpdateLock_);
    return lockUpdateTime_;
}

void FormManagerBase::WaitUpdateLock() {
    if (!lockUpdate_.load())
        return;
    std::unique_lock l(lockUpdateLock_);
    while (lockUpdate_.load()) {
        // Set once per lock by the first waiter; UnlockUpdate measures from it, and 0 there means
        // that nobody waited.
        if (lockUpdateTime_ == 0)
            lockUpdateTime_ = Now();
        lockUpdateChanged_.wait(l);
    }
}

bool FormManagerBase::WaitLateUpdate() {
    if (OnFrameThread())
        return true;
    waitLateUpdate_ = true;
    std::unique_lock l(lockUpdateLock_);
    while (waitLateUpdate_.load()) {
        // The application's own waiting flag has no signal of its own: look every ms.
        if (FormHooks::Get().IsWaiting()) {
            // Withdrawn before giving up, so that no request is left behind by a caller that has
            // stopped waiting.
            waitLateUpdate_ = false;
            return false;
        }
        lockUpdateChanged_.wait_for(l, std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace tovel::vanta::form
