#pragma once
// A UI thread of its own for tests and benchmarks, installed as the core
// hooks' runOnUiThread while it lives (the previous one put back after).

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "framework/core/Hooks.h"

namespace sweetshop::test {

// A UI thread of its own: tasks from other threads queue and wait, as the
// application's RunOnUiThread does; on that thread they run at once.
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

  private:
    void Loop() {
        std::unique_lock lock(mu_);
        for (;;) {
            cv_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            if (queue_.empty())
                return;
            auto task = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }
    decltype(core::Hooks::Get().runOnUiThread) saved_;
    std::mutex mu_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> queue_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace sweetshop::test
