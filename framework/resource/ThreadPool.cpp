/*
 * Runs queued callbacks on background threads and lets another thread wait for them and collect
 * what they threw. QueueThread enters an item in both the pending list and the work queue; a
 * worker takes it from the front, runs it unlocked, stores any failure, erases the pending entry
 * and wakes the waiters. One mutex guards all of this state, and failures surface through IsWork
 * once nothing is pending.
 */
#include "framework/resource/ThreadPool.h"

#include <algorithm>
#include <deque>

#include "framework/app/FormHooks.h"
#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/JString.h"
#include "framework/core/Log.h"

namespace tovel::vanta::util {

namespace {

struct Queued {
    // The item's own entry in pending. List iterators survive changes to other entries, so workers
    // can erase theirs in whatever order they finish.
    std::list<int>::iterator slot;
    ThreadPool::WaitCallback callback;
    core::Ref<core::Object> state;
};

struct PoolState {
    std::mutex lock;
    std::condition_variable work;     // an item was queued, the maximum moved or stop
    std::condition_variable changed;  // the pending count moved
    std::deque<Queued> queue;
    std::list<int> pending;  // one entry per item from queueing until it has run
    std::vector<std::exception_ptr> failures;
    std::vector<std::thread> threads;
    int32_t maxWorkers = 1;
    int32_t threadMax = 0;
    bool processorsAsked = false;
    bool stop = false;
};

// Never destroyed: the guard below joins the workers at exit.
PoolState& S() {
    static PoolState* s = new PoolState();
    return *s;
}

struct ExitGuard {
    ~ExitGuard() { ThreadPool::Shutdown(); }
};

}  // namespace

void ThreadPool::SetThreadMin() {
    SetThreadCount(1);
}

void ThreadPool::SetThreadMax() {
    PoolState& s = S();
    {
        std::lock_guard lock(s.lock);
        if (s.processorsAsked) {
            s.maxWorkers = std::max(1, s.threadMax);
            StartWorkersLocked();
            return;
        }
    }
    int32_t n = 0;
    // The lock is not held here, since code on the UI thread may need it too. The result is read
    // straight afterwards, so the call must not return before the lambda has run.
    core::Hooks::RunOnUiThread([&] {
        n = std::max<int32_t>(1, int32_t(std::thread::hardware_concurrency()));
        const core::String line =
            core::String(u"processorCount = ") + java::lang::JString::ValueOf(n);
        Log::Println(line);
        if (tovel::common::cfg::Config::DEBUG)
            form::FormHooks::Get().ShowToast(line, 0);
    });
    std::lock_guard lock(s.lock);
    // Two callers can both get this far; the first stored answer is kept.
    if (!s.processorsAsked) {
        s.threadMax = n;
        s.processorsAsked = true;
    }
    s.maxWorkers = std::max(1, s.threadMax);
    StartWorkersLocked();
}

void ThreadPool::SetThreadCount(int32_t count) {
    std::lock_guard lock(S().lock);
    S().maxWorkers = std::max(1, count);
    StartWorkersLocked();
}

int32_t ThreadPool::ThreadCount() {
    std::lock_guard lock(S().lock);
    return S().maxWorkers;
}

int32_t ThreadPool::ThreadMax() {
    std::lock_guard lock(S().lock);
    return S().threadMax;
}

bool ThreadPool::QueueThread(WaitCallback callback, core::Ref<core::Object> state) {
    static ExitGuard guard;
    PoolState& s = S();
    std::lock_guard lock(s.lock);
    s.pending.push_back(0);
    try {
        s.queue.push_back({std::prev(s.pending.end()), std::move(callback), std::move(state)});
    } catch (...) {
        // Without a queue entry no worker would erase the pending one, and Join would wait
        // forever.
        s.pending.pop_back();
        return false;
    }
    try {
        StartWorkersLocked();
    } catch (...) {
        // Failing to start a thread matters only when there is none at all: worker 0 is always
        // below the maximum and will reach the item.
        if (s.threads.empty()) {
            s.queue.pop_back();
            s.pending.pop_back();
            return false;
        }
    }
    // Waking a single thread could pick one numbered past the maximum, which would go back to
    // sleep and leave the item lying.
    s.work.notify_all();
    return true;
}

// Workers stay until Shutdown; one numbered at or past the maximum takes
// no item, so lowering the maximum takes effect after the items in hand.
void ThreadPool::StartWorkersLocked() {
    PoolState& s = S();
    s.stop = false;
    while (int32_t(s.threads.size()) < s.maxWorkers &&
           int32_t(s.threads.size()) < int32_t(s.queue.size()))
        s.threads.emplace_back(&ThreadPool::Work, int32_t(s.threads.size()));
    s.work.notify_all();
}

void ThreadPool::Work(int32_t index) {
    PoolState& s = S();
    std::unique_lock lock(s.lock);
    for (;;) {
        s.work.wait(lock, [&] { return s.stop || (!s.queue.empty() && index < s.maxWorkers); });
        if (s.stop)
            return;
        Queued item = std::move(s.queue.front());
        s.queue.pop_front();
        const auto slot = item.slot;
        // Unlocked, so that callbacks run side by side and may queue further items.
        lock.unlock();
        std::exception_ptr failure;
        try {
            item.callback(item.state);
        } catch (const std::exception& e) {
            Log::Info(&e);
            failure = std::current_exception();
        } catch (...) {
            failure = std::current_exception();
        }
        item = Queued();  // the state is released before the item counts as finished
        lock.lock();
        // Stored under the same lock as the erase, so whoever sees the count drop also finds the
        // failure.
        if (failure)
            s.failures.push_back(failure);
        s.pending.erase(slot);
        s.changed.notify_all();
    }
}

int32_t ThreadPool::GetWorkCount() {
    std::lock_guard lock(S().lock);
    return int32_t(S().pending.size());
}

bool ThreadPool::IsWork() {
    std::lock_guard lock(S().lock);
    // The failure stays recorded, so later calls raise it again until ClearFailures.
    if (S().pending.empty() && !S().failures.empty())
        std::rethrow_exception(S().failures.front());
    return !S().pending.empty();
}

int32_t ThreadPool::WaitWorkCount(int32_t seen) {
    std::unique_lock lock(S().lock);
    S().changed.wait(lock, [&] { return int32_t(S().pending.size()) != seen; });
    return int32_t(S().pending.size());
}

void ThreadPool::ClearFailures() {
    std::lock_guard lock(S().lock);
    S().failures.clear();
}

void ThreadPool::Join() {
    std::unique_lock lock(S().lock);
    // Must not be called from a callback, whose own item is still pending.
    S().changed.wait(lock, [] { return S().pending.empty(); });
}

void ThreadPool::Shutdown() {
    PoolState& s = S();
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(s.lock);
        s.stop = true;
        threads.swap(s.threads);
        s.work.notify_all();
    }
    // Joined outside the lock, because a worker must take the mutex again to see stop and return.
    for (std::thread& t : threads)
        t.join();
}

void ThreadPool::ResetForTest() {
    // Shutdown leaves items that were not started in the queue, so they are run out first.
    Join();
    Shutdown();
    std::lock_guard lock(S().lock);
    S().failures.clear();
    S().maxWorkers = 1;
    S().processorsAsked = false;
    S().threadMax = 0;
}

}  // namespace tovel::vanta::util
