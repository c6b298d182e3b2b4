/*
 * Keeps a list of timed posts and hands each to the current application's UI task queue once the
 * clock reaches it. PostAtTime and PostDelayed go through Add, which stamps the post and starts a
 * thread when none is active. Run walks the list, sleeps until the next post is due and ends when
 * the list is empty. The list, both thread references and the stop flag are shared under lock_.
 */
#include "framework/app/Handler.h"

#include <algorithm>
#include <chrono>

#include "framework/app/IApplication.h"
#include "framework/core/JSystem.h"

namespace tovel::vanta::ui {

using java::lang::JSystem;
using java::lang::JThread;

Handler::~Handler() {
    core::Ref<JThread> last;
    {
        std::lock_guard g(lock_);
        stopping_ = true;
        postQueue_.clear();
        last = last_;
    }
    // Notify and wait with the lock released, because Run must take lock_ again to see stopping_
    // and leave.
    wake_.notify_all();
    if (last)
        last->AwaitEnd();
}

bool Handler::Post(const Procedure& start) {
    if (IApplication* app = IApplication::GetCurrentApp())
        app->QueueUiTask(start);
    else
        start();
    // Without a current application start has already run on the calling thread.
    return true;
}

bool Handler::PostAtTime(const Procedure& start, int64_t uptimeMillis) {
    PostData d;
    d.start = start;
    d.uptimeMillis = uptimeMillis;
    return Add(std::move(d));
}

bool Handler::PostDelayed(const Procedure& start, int64_t delayMillis) {
    PostData d;
    d.start = start;
    d.delayMillis = delayMillis;
    return Add(std::move(d));
}

int32_t Handler::PendingCount() {
    std::lock_guard g(lock_);
    return int32_t(postQueue_.size());
}

bool Handler::Add(PostData data) {
    data.beginTime = JSystem::CurrentTimeMillis();
    core::Ref<JThread> previous;
    {
        std::lock_guard g(lock_);
        if (stopping_)
            return true;
        postQueue_.push_back(std::move(data));
        // Run clears thread_ under this same lock before it returns, so a non-null thread_ means
        // the loop will still see the new post.
        if (thread_) {
            wake_.notify_all();
            return true;
        }
        previous = last_;
        thread_ = core::New<JThread>([this] { Run(); });
        thread_->SetName("handler");
        last_ = thread_;
        // The previous thread has left its loop; it only has to return.
        if (previous)
            previous->Join();
        thread_->Start();
    }
    return true;
}

void Handler::Run() {
    std::unique_lock g(lock_);
    for (;;) {
        int64_t wait = 1000;
        const int64_t now = JSystem::CurrentTimeMillis();
        std::vector<Procedure> due;
        for (size_t i = 0; i < postQueue_.size();) {
            const PostData& d = postQueue_[i];
            const bool timeDue = d.uptimeMillis != NONE && now >= d.uptimeMillis;
            const bool delayDue = d.delayMillis != NONE && now - d.beginTime >= d.delayMillis;
            if (timeDue || delayDue) {
                due.push_back(std::move(postQueue_[i].start));
                postQueue_.erase(postQueue_.begin() + std::ptrdiff_t(i));
                continue;
            }
            // A delay of 300 posted at 5000 and seen at 5100 leaves 200, so the sleep shrinks from
            // 1000 to 200 ms.
            const int64_t left =
                d.uptimeMillis != NONE ? d.uptimeMillis - now : d.delayMillis - (now - d.beginTime);
            wait = std::min(wait, left);
            ++i;
        }
        if (!due.empty()) {
            // Unlocked because a procedure run by Post may itself call PostDelayed, which takes
            // lock_.
            g.unlock();
            for (const Procedure& p : due)
                Post(p);
            g.lock();
        }
        // A new post wakes the walk early; otherwise one walk per sleep.
        if (wait >= 1 && due.empty() && !stopping_ && !postQueue_.empty())
            wake_.wait_for(g, std::chrono::milliseconds(wait));
        if (stopping_ || postQueue_.empty()) {
            thread_ = nullptr;
            return;
        }
    }
}

}  // namespace tovel::vanta::ui
