#pragma once
// The loader's pool of worker threads: a settable maximum of workers, the
// list of pending items and the failures they raised, so that the waiting
// thread can raise them.

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/core/Object.h"

namespace tovel::vanta::util {

class ThreadPool {
  public:
    using WaitCallback = std::function<void(const core::Ref<core::Object>& state)>;

    ThreadPool() = delete;

    // One worker.
    static void SetThreadMin();
    // As many workers as the device has processors (asked once, on the UI thread).
    static void SetThreadMax();
    static void SetThreadCount(int32_t count);
    static int32_t ThreadCount();
    // Queues callback (state) and reports whether the pool took it.
    static bool QueueThread(WaitCallback callback, core::Ref<core::Object> state);
    static int32_t GetWorkCount();
    // True while items are pending; with none pending, raises the first
    // recorded failure, if any.
    static bool IsWork();
    // Waits until the pending count differs from `seen`; answers the new count.
    static int32_t WaitWorkCount(int32_t seen);
    // Forgets the recorded failures.
    static void ClearFailures();
    // Waits until no item is pending.
    static void Join();
    // Joins every worker; the next item starts them again.
    static void Shutdown();
    // The processor count once asked for; 0 before.
    static int32_t ThreadMax();
    static void ResetForTest();

  private:
    static void Work(int32_t index);
    static void StartWorkersLocked();
};

}  // namespace tovel::vanta::util
