#pragma once
// A worker's hand-offs to the UI thread held back until Release, and then
// dropped: a server window stays open, busy, as while the service is slow.
// What the test's own thread hands over runs at once.

#include <condition_variable>
#include <mutex>
#include <thread>

#include "framework/core/Hooks.h"
#include "framework/core/JThread.h"

namespace sweetshop::test {

class HeldHandOffs {
  public:
    HeldHandOffs() {
        core::Hooks::Get().runOnUiThread = [this](const core::Hooks::Task& task) {
            if (std::this_thread::get_id() == ui_)
                task();
            else
                Wait();
        };
    }
    ~HeldHandOffs() {
        Release();
        java::lang::JThread::StopAll();
        core::Hooks::Reset();
    }
    // Blocks the calling worker until Release.
    void Wait() {
        std::unique_lock g(lock_);
        released_.wait(g, [this] { return done_; });
    }
    void Release() {
        {
            std::lock_guard g(lock_);
            done_ = true;
        }
        released_.notify_all();
    }

  private:
    const std::thread::id ui_ = std::this_thread::get_id();
    std::mutex lock_;
    std::condition_variable released_;
    bool done_ = false;
};

}  // namespace sweetshop::test
