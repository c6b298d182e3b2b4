/*
 * Keeps a settable clock that runs on between settings. SetTime offers the time to the plug-in and
 * otherwise hands it to a counter, whose thread adds capped steps of device time; GetTime reads
 * from the counter, the plug-in or, before any set, the device. UpdateServerTime runs a second
 * thread that retries a connect hook with growing waits. One State object owns both threads, and a
 * separate Seams object holds the replaceable device clock and wait.
 */
#include "framework/core/ClockTime.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/JSystem.h"
#include "framework/core/Log.h"

namespace tovel::vanta::util {

using core::String;

namespace {

// A wait that another thread can cut short.
class StopSignal {
  public:
    // False when stopped before or during the wait.
    bool Wait(int64_t millis) {
        std::unique_lock lock(mutex_);
        if (millis > 0) {
            // The predicate filters spurious wake-ups and ends the wait at once when Stop came
            // first.
            cv_.wait_for(lock, std::chrono::milliseconds(millis), [this] { return stop_; });
        }
        return !stop_;
    }
    void Stop() {
        std::lock_guard g(mutex_);
        // Set under the mutex, so a waiter cannot test the flag and then miss the notification
        // before it sleeps.
        stop_ = true;
        cv_.notify_all();
    }
    bool Stopped() {
        std::lock_guard g(mutex_);
        return stop_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool stop_ = false;
};

struct Seams {
    std::atomic<int64_t (*)()> clock{nullptr};
    std::mutex lock;
    std::function<void(int64_t)> serverWait;
};

Seams& GetSeams() {
    static Seams s;
    return s;
}

int64_t DeviceClock() {
    // Loaded once into a local, so a clock set back to null between the test and the call is not
    // called.
    int64_t (*clock)() = GetSeams().clock.load(std::memory_order_acquire);
    return clock ? clock() : java::lang::JSystem::CurrentTimeMillis();
}

}  // namespace

// The stop signal is never cleared, so a stopped counter cannot be reused; its owner drops it and
// the next SetTime makes a new one.
class ClockTime::ClockTimeCounter {
  public:
    ~ClockTimeCounter() { Stop(); }

    void SetTime(int64_t time, int32_t precision) {
        {
            // One lock with the step, so that a step cannot write back a time
            // read before this set.
            std::lock_guard g(step_);
            now_.store(time);
            lastUpdateTime_ = DeviceClock();
            precision_ = precision;
        }
        std::lock_guard g(threadLock_);
        // The first set starts the thread; later ones only change the values its next step reads.
        if (!th_.joinable())
            th_ = std::thread([this] { Run(); });
    }

    int64_t Now() const { return now_.load(); }

    // Asks the thread to end and waits for it.
    void Stop() {
        stop_.Stop();
        std::lock_guard g(threadLock_);
        // A thread cannot join itself, so a call from the counter's own thread only leaves the
        // signal set.
        if (th_.joinable() && th_.get_id() != std::this_thread::get_id())
            th_.join();
    }

  private:
    void Run() {
        for (;;) {
            int32_t precision;
            {
                std::lock_guard g(step_);
                const int64_t t = DeviceClock();
                // After a last reading of 10000, a reading of 10250 adds 250, 3610000 adds 1000
                // and 4000 adds nothing. The new reading is kept in all three cases, so a jump of
                // the device clock affects one step only.
                int64_t d = t - lastUpdateTime_;
                if (d < 0)
                    d = 0;
                if (d > 1000)
                    d = 1000;
                now_.store(now_.load() + d);
                lastUpdateTime_ = t;
                precision = precision_;
            }
            // Waits without step_, so SetTime is not held up for the length of a step.
            if (!stop_.Wait(precision))
                return;
        }
    }

    std::mutex step_;
    std::atomic<int64_t> now_{0};
    int64_t lastUpdateTime_ = 0;
    int32_t precision_ = 0;
    StopSignal stop_;
    std::mutex threadLock_;
    std::thread th_;
};

namespace {

struct State {
    std::atomic<bool> isSetTime{false};
    std::mutex counterLock;
    std::shared_ptr<ClockTime::ClockTimeCounter> counter;

    std::mutex serverLock;  // guards the thread object and its signal
    std::thread thServer;
    std::shared_ptr<StopSignal> serverStop;
    std::atomic<bool> serverRunning{false};
    std::atomic<bool> serverTimeUpdating{false};

    // The seams are made first so that they outlive the threads stopped here.
    State() { GetSeams(); }
    // Destroying a joinable std::thread terminates the process, so both are joined first.
    ~State() { StopAll(); }

    std::shared_ptr<ClockTime::ClockTimeCounter> Counter() {
        std::lock_guard g(counterLock);
        return counter;
    }

    void StopAll() {
        std::shared_ptr<ClockTime::ClockTimeCounter> old;
        {
            std::lock_guard g(counterLock);
            // Taken out under the lock but stopped outside it, so readers of the counter do not
            // wait for the join.
            old.swap(counter);
        }
        if (old)
            old->Stop();
        std::lock_guard g(serverLock);
        if (serverStop)
            serverStop->Stop();
        if (thServer.joinable())
            thServer.join();
        serverStop = nullptr;
    }
};

State& GetState() {
    static State s;
    return s;
}

const int64_t kWaits[] = {5000, 15000, 30000, 60000};

bool Is404(const std::exception& e) {
    String message;
    if (auto* ours = dynamic_cast<const core::Exception*>(&e)) {
        message = ours->Message();
    } else {
        message = String::FromUtf8(e.what());
    }
    // A plain text search: any message containing these digits ends the tries, and a null message
    // counts as no match.
    if (!message.IsNull() && message.Contains(u"404")) {
        if (tovel::common::cfg::Config::PRINT)
            Log::Info(String(u"time.php : ") + message, nullptr);
        return true;
    }
    return false;
}

void ServerTimeThread(const std::shared_ptr<StopSignal>& stop) {
    State& st = GetState();
    st.serverTimeUpdating.store(true);
    size_t index = 0;
    try {
        while (st.serverTimeUpdating.load() && !stop->Stopped()) {
            try {
                // A try counts as successful when the hook returns without throwing.
                core::Hooks::Get().connectTime();
                st.serverTimeUpdating.store(false);
            } catch (const std::exception& e) {
                // A missing service ends the tries; anything else is retried.
                if (Is404(e))
                    st.serverTimeUpdating.store(false);
            }
            if (!st.serverTimeUpdating.load())
                break;
            std::function<void(int64_t)> wait;
            {
                // Copied under the lock and called without it, so a long wait does not block
                // SetServerWait.
                std::lock_guard g(GetSeams().lock);
                wait = GetSeams().serverWait;
            }
            if (wait) {
                // An injected wait does not see the stop signal, so it must return before StopAll
                // can finish its join.
                wait(kWaits[index]);
            } else if (!stop->Wait(kWaits[index])) {
                break;
            }
            if (index + 1 < std::size(kWaits))
                ++index;
        }
    } catch (...) {
    }
    // Success, a 404, a stop and an exception outside std::exception all end here. serverRunning
    // goes last, because once it is false UpdateServerTime may join this thread and start another.
    st.serverTimeUpdating.store(false);
    st.serverRunning.store(false);
}

}  // namespace

void ClockTime::SetTime(int64_t time, int32_t precision) {
    State& st = GetState();
    if (!core::Hooks::Get().pluginSetClockTime(time, precision)) {
        std::shared_ptr<ClockTimeCounter> counter;
        {
            std::lock_guard g(st.counterLock);
            if (!st.counter)
                st.counter = std::make_shared<ClockTimeCounter>();
            counter = st.counter;
        }
        counter->SetTime(time, precision);
    }
    // Stored last, so a reader that sees true finds the time already in place.
    st.isSetTime.store(true);
}

int64_t ClockTime::GetTime() {
    State& st = GetState();
    if (!st.isSetTime.load())
        return DeviceClock();
    if (auto counter = st.Counter())
        return counter->Now();
    return core::Hooks::Get().pluginGetClockTime();
}

void ClockTime::UpdateServerTime() {
    State& st = GetState();
    if (!st.isSetTime.load() || !st.Counter())
        return;
    std::lock_guard g(st.serverLock);
    if (st.serverRunning.load())
        return;
    // A thread whose loop has ended is only waiting to be joined.
    if (st.thServer.joinable())
        st.thServer.join();
    st.serverStop = std::make_shared<StopSignal>();
    // Set before the thread starts, so a second call cannot start another while this one is still
    // coming up.
    st.serverRunning.store(true);
    st.thServer = std::thread(ServerTimeThread, st.serverStop);
}

void ClockTime::Destroy() {
    State& st = GetState();
    std::shared_ptr<ClockTimeCounter> old;
    {
        std::lock_guard g(st.counterLock);
        // Without a counter GetTime turns to the plug-in's clock. The server-time thread is left
        // running.
        old.swap(st.counter);
    }
    if (old)
        old->Stop();
}

bool ClockTime::IsSetTime() {
    return GetState().isSetTime.load();
}

bool ClockTime::IsServerTimeUpdating() {
    return GetState().serverTimeUpdating.load();
}

void ClockTime::SetDeviceClock(int64_t (*clock)()) {
    GetSeams().clock.store(clock, std::memory_order_release);
}

void ClockTime::SetServerWait(std::function<void(int64_t millis)> wait) {
    std::lock_guard g(GetSeams().lock);
    GetSeams().serverWait = std::move(wait);
}

void ClockTime::StopThreads() {
    GetState().StopAll();
}

void ClockTime::Reset() {
    State& st = GetState();
    // The threads end first, so neither can change the flags or use the seams while they are put
    // back.
    st.StopAll();
    st.isSetTime.store(false);
    st.serverTimeUpdating.store(false);
    st.serverRunning.store(false);
    GetSeams().clock.store(nullptr);
    std::lock_guard g(GetSeams().lock);
    GetSeams().serverWait = nullptr;
}

}  // namespace tovel::vanta::util
