#pragma once
// Worker threads of the Java-style layer, with sleeping and interrupting.
//
// Every system thread has one control block, made when a JThread starts it or,
// for threads started elsewhere, when it first asks for itself. Wrappers share
// it: two wrappers of one thread are Equals. An interrupt is a flag on the
// block: it ends a Sleep or Join of that thread at once (or the next one) with
// ThreadInterruptedException, and raising it clears the flag again.
//
// A body that fails ends its thread; the failure is written to the debug log.
// Threads still running when the process ends are interrupted and joined.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/core/Object.h"

namespace java::lang {

// The body of a thread.
class JRunnable {
  public:
    virtual ~JRunnable() = default;
    virtual void Run() = 0;
};

namespace detail {
struct ThreadControl;
[[noreturn]] void ThrowNullThreadBody();
}  // namespace detail

class JThread : public core::Object {
  public:
    static constexpr int32_t NORM_PRIORITY = 0;
    static constexpr int32_t MAX_PRIORITY = 1;
    static constexpr int32_t MIN_PRIORITY = 2;

    // The scheduling level a thread was last given through SetPriority.
    enum class SystemPriority { Normal, Highest, Lowest };

    // A wrapper with no thread.
    JThread();
    // A new, unstarted thread whose body is target->Run(); R is an Object
    // that implements JRunnable. The thread keeps target until its body ends.
    template <class R>
    explicit JThread(const core::Ref<R>& target) : JThread(BodyOf(target)) {}
    // A new, unstarted thread whose body is start.
    explicit JThread(std::function<void()> start);
    ~JThread() override;

    // Starts the thread; nothing when there is none. A second start raises
    // ThreadStateException.
    void Start();
    // Interrupts the thread (nothing when there is none): a sleep or join it
    // is blocked in ends at once with ThreadInterruptedException, otherwise
    // its next one does.
    void Interrupt();
    // Waits until the thread has ended (at once when it never started); an
    // interrupt of the waiting thread ends the wait.
    void Join();
    // Waits until the body has ended, whatever interrupts arrive meanwhile:
    // what an owner's destruction calls for every thread it started, so that
    // no body outlives the object it works on (also one StopAll gave up on).
    void AwaitEnd();

    // Blocks the calling thread for millis milliseconds, taken as a 32-bit
    // count; a negative count waits no time.
    static void Sleep(int64_t millis);
    // Whether StopAll has told the calling thread to stop.
    static bool Stopping();
    // Sleeps 0 ms: gives up the rest of the time slice.
    static void Yield();

    int32_t GetPriority() const noexcept { return priority_; }
    // Stores newPriority; NORM, MAX and MIN also set the thread's system
    // level, any other value leaves it as it was.
    void SetPriority(int32_t newPriority);
    // Normal for a wrapper without a thread.
    SystemPriority GetSystemPriority() const;

    // What a stall report calls the thread: "Thread-N" in the order the
    // threads were made until set. Empty for a wrapper without a thread.
    void SetName(std::string name);
    std::string GetName() const;

    // The wrapper of the calling thread; a thread usually gets the same one back.
    static core::Ref<JThread> CurrentThread();
    // False for null; otherwise whether thread stands for the calling thread.
    static bool IsCurrentThread(const JThread* thread);

    // The same system thread (two wrappers without one are equal too).
    bool Equals(const core::Object* obj) const override;

    // Lockstep: on a virtual clock a run must not depend on how the system
    // schedules threads. While it is on, a started thread's Sleep waits for
    // the clock's frames rather than real time, and the frame driver's
    // AwaitParked holds each frame until every started thread waits at a
    // point the frames decide (a sleep, a join, a JSignal): what the threads
    // post for a frame is then a function of the frames before it. A started
    // thread runs only while AwaitParked waits (or another thread joins or
    // awaits one): started or woken, it goes on at the next such wait.
    static void SetLockstep(bool on);
    static bool Lockstep() noexcept;
    // Wakes the sleepers due at nowMillis, then waits until every other
    // started thread is parked. Threads still busy after `patience` (10 s by
    // default; a wait the lockstep does not know, or work that never ends)
    // stall the run: the stall handler is told which, and they are left out
    // until they park again. A started thread that waits as long for its
    // turn (the frame thread blocked on it outside the primitives) stalls
    // the run too, and goes on.
    static void AwaitParked(int64_t nowMillis);
    static void AwaitParked(int64_t nowMillis, std::chrono::milliseconds patience);
    // Told what stalled, off the registry's lock. None (the default) writes
    // it to stderr and aborts: the run has stopped repeating.
    using StallHandler = std::function<void(const std::string&)>;
    static void SetStallHandler(StallHandler handler);
    // The clock a thread's wait for its turn is measured on; null (the
    // default) is the steady clock. Tests step one past the limit.
    using StallClock = std::chrono::steady_clock::time_point (*)();
    static void SetStallClock(StallClock clock) noexcept;

    // Interrupts every thread started here and waits up to `grace` for each
    // to end; used at shutdown (and by tests). The calling thread is skipped.
    // A stopped thread's every later sleep or join raises the interrupt
    // again, so a body that caught it still ends.
    static void StopAll(std::chrono::milliseconds grace = std::chrono::milliseconds(2000));

  private:
    template <class R>
    static std::function<void()> BodyOf(const core::Ref<R>& target) {
        static_assert(std::is_base_of_v<JRunnable, R>, "the target must be a JRunnable");
        if (!target)
            detail::ThrowNullThreadBody();
        return [target] { target->Run(); };
    }

    std::shared_ptr<detail::ThreadControl> thread_;
    int32_t priority_ = NORM_PRIORITY;
};

// A one-time signal one thread waits for and another sets. In lockstep the
// setter makes the waiter runnable, and the frame driver's next AwaitParked
// lets it go on and waits for what it does next.
class JSignal {
  public:
    void Set();
    bool IsSet() const;
    // Until set; an interrupt does not end it.
    void Wait() const;
    // The same for at most `limit` of real time; whether it was set.
    bool WaitFor(std::chrono::milliseconds limit) const;

  private:
    bool set_ = false;  // guarded by the thread registry's lock
    mutable std::vector<detail::ThreadControl*> waiters_;
};

// Equality of two thread references: both null, or a non-null pair that is Equals.
bool OpEquality(const JThread* obj1, const JThread* obj2);
inline bool OpEquality(const core::Ref<JThread>& obj1, const core::Ref<JThread>& obj2) {
    return OpEquality(obj1.get(), obj2.get());
}

}  // namespace java::lang
