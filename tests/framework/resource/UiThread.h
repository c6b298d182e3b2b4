#pragma once
// A UI thread of its own for tests and benchmarks, installed as the core
// hooks' runOnUiThread while it lives (the previous one put back after).

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "framework/core/Hooks.h"

namespace sweetshop::test {

// Tasks from other threads queue and wait, as the application's
// RunOnUiThread does; on that thread they run at once. Between tasks the
// thread runs frames (counted), so loaders that wait for a frame progress.
class UiThread {
  public:
    UiThread() : saved_(core::Hooks::Get().runOnUiThread), thread_([this] { Loop(); }) {
        core::Hooks::Get().runOnUiThread = [this](const core::Hooks::Task& t) { Run(t); };
    }
    ~UiThread() {
        {
            std::lock_guard lock(mu_);
            stop_ = true;
        }
        cv_.notify_all();
        thread_.join();
        core::Hooks::Get().runOnUiThread = saved_;
    }
    // Runs task on the UI thread and waits for it; on that thread, at once.
    void Run(const core::Hooks::Task& task) {
        if (std::this_thread::get_id() == thread_.get_id()) {
            task();
            return;
        }
        std::exception_ptr failure;
        bool done = false;
        std::unique_lock lock(mu_);
        queue_.push_back([&] {
            try {
                task();
            } catch (...) {
                failure = std::current_exception();
            }
            if (afterTask)
                afterTask();
            std::lock_guard inner(mu_);
            done = true;
            cv_.notify_all();
        });
        cv_.notify_all();
        cv_.wait(lock, [&] { return done; });
        lock.unlock();
        if (failure)
            std::rethrow_exception(failure);
    }
    std::thread::id Id() const { return thread_.get_id(); }
    int Frames() const { return frames_.load(); }
    int Tasks() const { return tasks_.load(); }
    // Runs on the UI thread after each posted task (set before posting).
    std::function<void()> afterTask;

  private:
    void Loop() {
        std::unique_lock lock(mu_);
        for (;;) {
            cv_.wait_for(lock, std::chrono::milliseconds(1),
                         [&] { return stop_ || !queue_.empty(); });
            if (queue_.empty()) {
                if (stop_)
                    return;
                ++frames_;  // a frame with nothing posted
                continue;
            }
            auto task = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            ++tasks_;
            task();
            ++frames_;
            lock.lock();
        }
    }
    decltype(core::Hooks::Get().runOnUiThread) saved_;
    std::mutex mu_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> queue_;
    bool stop_ = false;
    std::atomic<int> frames_{0}, tasks_{0};
    std::thread thread_;
};

}  // namespace sweetshop::test
