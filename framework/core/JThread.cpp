#include "framework/core/JThread.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/JSystem.h"

namespace java::lang {

namespace detail {

struct ThreadControl {
    enum class State { Unstarted, Running, Finished };

    // Guarded by the registry's lock.
    State state = State::Unstarted;
    bool interrupted = false;
    // Told to stop (StopAll): unlike an interrupt, a body that catches the
    // exception meets it again at its next sleep or join.
    bool stopping = false;
    bool blocked = false;  // in Sleep or Join
    // Lockstep: waiting where the frames decide when it goes on; the virtual
    // time a parked sleeper is due (-1: parked on something else); the
    // thread a parked joiner waits for; left out after a wait it was not
    // parked in outlasted the frame driver's patience.
    bool parked = false;
    int64_t wakeAt = -1;
    const ThreadControl* joining = nullptr;
    bool loose = false;
    bool startedHere = false;  // a JThread started it: the lockstep counts it
    JThread::SystemPriority priority = JThread::SystemPriority::Normal;
    std::string name;
    std::function<void()> body;
    std::condition_variable wake;  // a Sleep of this thread waits here

    // Guarded by joinLock: the system thread of a started JThread.
    std::mutex joinLock;
    std::thread thread;

    ~ThreadControl() {
        // Only a thread that was given up on at shutdown, or whose last
        // reference went with its own exit, is still joinable here.
        if (thread.joinable())
            thread.detach();
    }
};

void ThrowNullThreadBody() {
    throw core::ArgumentNullException(u"Value cannot be null: start");
}

}  // namespace detail

namespace {

using detail::ThreadControl;
using State = ThreadControl::State;

// Shared by all threads; never destroyed, so that threads still ending while
// the process exits find it.
struct Registry {
    std::mutex lock;
    std::condition_variable changed;  // a thread ended, or one was interrupted
    std::condition_variable quiet;    // lockstep: a thread parked or ended
    // Lockstep: the started threads run while the frame driver waits for
    // them (or a thread of its own joins one), never beside its frame, so
    // what they read of the frame's state and clock does not depend on
    // scheduling. A count of those waits.
    int32_t workersTurn = 0;
    std::condition_variable turn;
    std::vector<std::shared_ptr<ThreadControl>> started;
    std::vector<core::Ref<JThread>> threadBuffer;
};

std::atomic<bool> gLockstep{false};
std::atomic<int32_t> gThreadNumber{0};

// Guarded by the registry's lock.
JThread::StallHandler& StallHandlerSlot() {
    static JThread::StallHandler* const slot = new JThread::StallHandler();
    return *slot;
}

// A frame that waits longer than this for the workers, or a worker that
// waits this long for a frame to give it its turn, ends the run: past it the
// run no longer repeats, and going on would hide why.
constexpr auto kStallLimit = std::chrono::seconds(10);

// How often a waiting thread looks at the stall clock.
constexpr auto kStallSlice = std::chrono::milliseconds(100);

std::atomic<JThread::StallClock> gStallClock{nullptr};

std::chrono::steady_clock::time_point StallNow() {
    const JThread::StallClock clock = gStallClock.load(std::memory_order_acquire);
    return clock ? clock() : std::chrono::steady_clock::now();
}

Registry& Reg() {
    static Registry* const registry = new Registry();
    return *registry;
}

// Parks the calling thread, when it is one started here, until the party
// that ends its wait takes it out again (under the registry's lock).
void Park(Registry& r, ThreadControl& me, int64_t wakeAt, const ThreadControl* joining) {
    me.parked = true;
    me.loose = false;
    me.wakeAt = wakeAt;
    me.joining = joining;
    r.quiet.notify_all();
}

// The started threads' turn while the caller (under the registry's lock)
// waits for them.
struct Turn {
    Registry& r;
    explicit Turn(Registry& reg) : r(reg) {
        ++r.workersTurn;
        r.turn.notify_all();
    }
    ~Turn() { --r.workersTurn; }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
};

void Unpark(ThreadControl& c) {
    c.parked = false;
    c.wakeAt = -1;
    c.joining = nullptr;
}

void ReportStall(std::unique_lock<std::mutex>& g, const std::string& what) {
    JThread::StallHandler handler = StallHandlerSlot();
    g.unlock();
    if (handler) {
        handler(what);
    } else {
        std::fprintf(stderr, "JThread: lockstep stalled: %s\n", what.c_str());
        std::fflush(stderr);
        std::abort();
    }
    g.lock();
}

// A started thread going on after a wait (or at its start) waits for the
// frame driver's next wait in lockstep. A frame that blocks on the thread
// some other way than the lockstep knows is a stall: reported after the
// limit, and the thread goes on, so that nothing hangs.
void AwaitTurn(Registry& r, ThreadControl& me, std::unique_lock<std::mutex>& g) {
    // Measured on the stall clock, waited for in slices: a test's clock
    // jumps past the limit without the test waiting 10 s.
    const auto limit = StallNow() + kStallLimit;
    while (me.startedHere && r.workersTurn == 0 && !me.interrupted &&
           gLockstep.load(std::memory_order_acquire)) {
        if (StallNow() >= limit) {
            ReportStall(
                g, "thread " + me.name + " was given no turn in 10 s: the frame thread is busy");
            return;
        }
        r.turn.wait_for(g, kStallSlice);
    }
}

// The calling thread's control block; a thread started elsewhere gets one at
// its first use, and it is marked finished when that thread exits.
struct CurrentHolder {
    std::shared_ptr<ThreadControl> control;
    ~CurrentHolder() {
        if (!control)
            return;
        Registry& r = Reg();
        std::lock_guard g(r.lock);
        if (control->state == State::Running) {
            control->state = State::Finished;
            r.changed.notify_all();
        }
    }
};
thread_local CurrentHolder tCurrent;

ThreadControl& Current() {
    if (!tCurrent.control) {
        auto c = std::make_shared<ThreadControl>();
        c->state = State::Running;
        tCurrent.control = std::move(c);
    }
    return *tCurrent.control;
}

void JoinSystemThread(ThreadControl& c) {
    std::lock_guard j(c.joinLock);
    if (c.thread.joinable() && c.thread.get_id() != std::this_thread::get_id())
        c.thread.join();
}

// Takes the finished threads out of the registry; the caller joins them
// outside the lock.
std::vector<std::shared_ptr<ThreadControl>> TakeFinished(Registry& r) {
    std::vector<std::shared_ptr<ThreadControl>> done;
    auto& s = r.started;
    for (size_t i = 0; i < s.size();) {
        if (s[i]->state == State::Finished) {
            done.push_back(std::move(s[i]));
            s[i] = std::move(s.back());
            s.pop_back();
        } else {
            ++i;
        }
    }
    return done;
}

void Entry(std::shared_ptr<ThreadControl> c) {
    tCurrent.control = c;
    Registry& r = Reg();
    std::function<void()> body;
    {
        std::unique_lock g(r.lock);
        body = std::move(c->body);
        AwaitTurn(r, *c, g);
    }
    try {
        body();
    } catch (...) {
        core::Hooks::DebugLog(u"JThread: " + core::ExceptionText(std::current_exception()));
    }
    body = nullptr;  // lets go of the runnable before anyone sees the end
    std::lock_guard g(r.lock);
    c->state = State::Finished;
    for (const auto& other : r.started)
        if (other->parked && other->joining == c.get())
            Unpark(*other);
    r.changed.notify_all();
    r.quiet.notify_all();
}

void StopAllAtExit() {
    JThread::StopAll();
}

}  // namespace

JThread::JThread() = default;

JThread::JThread(std::function<void()> start) {
    if (!start)
        detail::ThrowNullThreadBody();
    thread_ = std::make_shared<ThreadControl>();
    thread_->body = std::move(start);
    thread_->name = "Thread-" + std::to_string(gThreadNumber.fetch_add(1));
}

void JThread::SetName(std::string name) {
    if (!thread_)
        return;
    std::lock_guard g(Reg().lock);
    thread_->name = std::move(name);
}

std::string JThread::GetName() const {
    if (!thread_)
        return {};
    std::lock_guard g(Reg().lock);
    return thread_->name;
}

void JThread::SetStallClock(StallClock clock) noexcept {
    gStallClock.store(clock, std::memory_order_release);
}

void JThread::SetStallHandler(StallHandler handler) {
    std::lock_guard g(Reg().lock);
    StallHandlerSlot() = std::move(handler);
}

JThread::~JThread() = default;

void JThread::Start() {
    if (!thread_)
        return;
    Registry& r = Reg();
    std::vector<std::shared_ptr<ThreadControl>> done;
    {
        std::lock_guard g(r.lock);
        if (thread_->state != State::Unstarted)
            throw core::ThreadStateException(
                u"Thread is running or terminated; it cannot restart.");
        thread_->state = State::Running;
        thread_->startedHere = true;
        done = TakeFinished(r);
        r.started.push_back(thread_);
    }
    for (auto& c : done)
        JoinSystemThread(*c);
    static std::once_flag atExit;
    std::call_once(atExit, [] { std::atexit(StopAllAtExit); });
    try {
        std::lock_guard j(thread_->joinLock);
        thread_->thread = std::thread(Entry, thread_);
    } catch (...) {
        std::lock_guard g(r.lock);
        thread_->state = State::Finished;
        thread_->body = nullptr;
        r.changed.notify_all();
        throw;
    }
}

void JThread::Interrupt() {
    if (!thread_)
        return;
    Registry& r = Reg();
    std::lock_guard g(r.lock);
    thread_->interrupted = true;
    thread_->wake.notify_all();
    r.changed.notify_all();
}

void JThread::Join() {
    if (!thread_)
        return;
    ThreadControl& me = Current();
    if (&me == thread_.get())
        throw core::ThreadStateException(u"A thread cannot wait for itself to end.");
    Registry& r = Reg();
    {
        std::unique_lock g(r.lock);
        if (thread_->state == State::Unstarted)
            return;
        if (thread_->state != State::Finished) {
            if (me.stopping)
                me.interrupted = true;
            if (!me.interrupted) {
                me.blocked = true;
                Park(r, me, -1, thread_.get());
                std::optional<Turn> turn;
                if (!me.startedHere)
                    turn.emplace(r);
                r.changed.wait(g,
                               [&] { return thread_->state == State::Finished || me.interrupted; });
                Unpark(me);
                me.blocked = false;
                AwaitTurn(r, me, g);
            }
            if (thread_->state != State::Finished) {
                me.interrupted = false;
                throw core::ThreadInterruptedException();
            }
        }
    }
    JoinSystemThread(*thread_);
}

void JThread::AwaitEnd() {
    if (!thread_)
        return;
    if (&Current() == thread_.get())
        throw core::ThreadStateException(u"A thread cannot wait for itself to end.");
    Registry& r = Reg();
    {
        std::unique_lock g(r.lock);
        ThreadControl& me = Current();
        Park(r, me, -1, thread_.get());
        std::optional<Turn> turn;
        if (!me.startedHere)
            turn.emplace(r);
        r.changed.wait(g, [&] {
            return thread_->state == State::Unstarted || thread_->state == State::Finished;
        });
        Unpark(me);
        AwaitTurn(r, me, g);
    }
    JoinSystemThread(*thread_);
}

void JThread::Sleep(int64_t millis) {
    int32_t ms = int32_t(millis);
    if (ms < 0)
        ms = 0;
    ThreadControl& me = Current();
    Registry& r = Reg();
    std::unique_lock g(r.lock);
    if (me.stopping)
        me.interrupted = true;
    if (!me.interrupted && ms > 0 && me.startedHere && gLockstep.load(std::memory_order_acquire)) {
        // The frames wake it; the real slices only let a run whose frames
        // stopped (its shutdown) see the lockstep end.
        me.blocked = true;
        Park(r, me, JSystem::CurrentTimeMillis() + ms, nullptr);
        while (me.parked && !me.interrupted && gLockstep.load(std::memory_order_acquire))
            me.wake.wait_for(g, std::chrono::milliseconds(50));
        Unpark(me);
        me.blocked = false;
        AwaitTurn(r, me, g);
    } else if (!me.interrupted && ms > 0) {
        me.blocked = true;
        me.wake.wait_for(g, std::chrono::milliseconds(ms), [&] { return me.interrupted; });
        me.blocked = false;
    }
    if (me.interrupted || me.stopping) {
        me.interrupted = false;
        throw core::ThreadInterruptedException();
    }
    if (ms == 0) {
        g.unlock();
        std::this_thread::yield();
    }
}

void JThread::Yield() {
    Sleep(0);
}

void JThread::SetPriority(int32_t newPriority) {
    priority_ = newPriority;
    if (!thread_)
        return;
    SystemPriority level;
    switch (newPriority) {
        case NORM_PRIORITY:
            level = SystemPriority::Normal;
            break;
        case MAX_PRIORITY:
            level = SystemPriority::Highest;
            break;
        case MIN_PRIORITY:
            level = SystemPriority::Lowest;
            break;
        default:
            return;
    }
    std::lock_guard g(Reg().lock);
    thread_->priority = level;
}

JThread::SystemPriority JThread::GetSystemPriority() const {
    if (!thread_)
        return SystemPriority::Normal;
    std::lock_guard g(Reg().lock);
    return thread_->priority;
}

core::Ref<JThread> JThread::CurrentThread() {
    Current();
    const auto& me = tCurrent.control;
    Registry& r = Reg();
    std::lock_guard g(r.lock);
    auto& buffer = r.threadBuffer;
    for (const auto& w : buffer)
        if (w->thread_ == me)
            return w;
    if (buffer.size() > 6) {
        // Wrappers of threads that are not plainly running go; a thread that
        // comes back later gets a new wrapper, equal to its old one.
        for (size_t i = buffer.size(); i-- > 0;) {
            const ThreadControl& c = *buffer[i]->thread_;
            if (c.state != State::Running || c.blocked)
                buffer.erase(buffer.begin() + ptrdiff_t(i));
        }
    }
    auto w = core::New<JThread>();
    w->thread_ = me;
    buffer.push_back(w);
    return w;
}

bool JThread::Stopping() {
    const auto& me = tCurrent.control;
    if (!me)
        return false;
    std::lock_guard g(Reg().lock);
    return me->stopping;
}

bool JThread::IsCurrentThread(const JThread* thread) {
    return thread && thread->thread_ && thread->thread_ == tCurrent.control;
}

bool JThread::Equals(const core::Object* obj) const {
    if (auto* t = dynamic_cast<const JThread*>(obj))
        return t->thread_ == thread_;
    return obj == this;
}

void JThread::StopAll(std::chrono::milliseconds grace) {
    Registry& r = Reg();
    std::vector<std::shared_ptr<ThreadControl>> all;
    {
        std::lock_guard g(r.lock);
        for (const auto& c : r.started) {
            if (c == tCurrent.control)
                continue;
            all.push_back(c);
            c->interrupted = true;
            c->stopping = true;
            c->wake.notify_all();
        }
        r.changed.notify_all();
    }
    auto deadline = std::chrono::steady_clock::now() + grace;
    for (const auto& c : all) {
        bool ended;
        {
            std::unique_lock g(r.lock);
            ended = r.changed.wait_until(g, deadline, [&] { return c->state == State::Finished; });
        }
        if (ended) {
            JoinSystemThread(*c);
        } else {
            core::Hooks::DebugLog(u"JThread: a thread did not end in time; left running");
            std::lock_guard j(c->joinLock);
            if (c->thread.joinable())
                c->thread.detach();
        }
    }
    std::lock_guard g(r.lock);
    auto& s = r.started;
    for (const auto& c : all)
        std::erase(s, c);
}

void JThread::SetLockstep(bool on) {
    Registry& r = Reg();
    std::lock_guard g(r.lock);
    gLockstep.store(on, std::memory_order_release);
    if (!on) {
        for (const auto& c : r.started) {
            Unpark(*c);
            c->wake.notify_all();
        }
        r.turn.notify_all();
    }
}

bool JThread::Lockstep() noexcept {
    return gLockstep.load(std::memory_order_acquire);
}

void JThread::AwaitParked(int64_t nowMillis) {
    AwaitParked(nowMillis, kStallLimit);
}

void JThread::AwaitParked(int64_t nowMillis, std::chrono::milliseconds patience) {
    if (!Lockstep())
        return;
    Registry& r = Reg();
    const ThreadControl* self = tCurrent.control.get();
    std::unique_lock g(r.lock);
    for (const auto& c : r.started)
        if (c->parked && c->wakeAt >= 0 && c->wakeAt <= nowMillis) {
            Unpark(*c);
            c->wake.notify_all();
        }
    const Turn turn(r);
    auto busy = [&](const ThreadControl& c) {
        return &c != self && c.state == State::Running && !c.parked && !c.loose;
    };
    auto settled = [&] {
        for (const auto& c : r.started)
            if (busy(*c))
                return false;
        return true;
    };
    if (r.quiet.wait_for(g, patience, settled))
        return;
    // Left out, so that a handler that lets the run go on does not meet the
    // same threads at every frame; the next park takes them in again.
    std::string names;
    for (const auto& c : r.started)
        if (busy(*c)) {
            c->loose = true;
            names += (names.empty() ? "" : ", ") + c->name;
        }
    ReportStall(g, "the frame at " + std::to_string(nowMillis) + " ms waited " +
                       std::to_string(patience.count()) + " ms for busy threads: " + names);
}

void JSignal::Set() {
    Registry& r = Reg();
    std::lock_guard g(r.lock);
    set_ = true;
    for (ThreadControl* w : waiters_) {
        Unpark(*w);
        w->wake.notify_all();
    }
    waiters_.clear();
}

bool JSignal::IsSet() const {
    Registry& r = Reg();
    std::lock_guard g(r.lock);
    return set_;
}

void JSignal::Wait() const {
    ThreadControl& me = Current();
    Registry& r = Reg();
    std::unique_lock g(r.lock);
    if (set_)
        return;
    waiters_.push_back(&me);
    Park(r, me, -1, nullptr);
    std::optional<Turn> turn;
    if (!me.startedHere)
        turn.emplace(r);
    me.wake.wait(g, [&] { return set_; });
    Unpark(me);
    AwaitTurn(r, me, g);
}

bool JSignal::WaitFor(std::chrono::milliseconds limit) const {
    ThreadControl& me = Current();
    Registry& r = Reg();
    std::unique_lock g(r.lock);
    if (set_)
        return true;
    waiters_.push_back(&me);
    Park(r, me, -1, nullptr);
    std::optional<Turn> turn;
    if (!me.startedHere)
        turn.emplace(r);
    const bool set = me.wake.wait_for(g, limit, [&] { return set_; });
    if (!set)
        std::erase(waiters_, &me);
    Unpark(me);
    if (set)
        AwaitTurn(r, me, g);
    return set;
}

bool OpEquality(const JThread* obj1, const JThread* obj2) {
    if (!obj1 || !obj2)
        return !obj1 && !obj2;
    return obj1->Equals(obj2);
}

}  // namespace java::lang
