#include "framework/platform/UiCall.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Log.h"

namespace tovel::vanta::native {

using tovel::common::cfg::Config;
using tovel::vanta::ui::IApplication;

namespace {

struct Completion {
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    std::exception_ptr error;

    void Finish(std::exception_ptr e) {
        {
            std::lock_guard g(lock);
            if (finished)
                return;
            finished = true;
            error = std::move(e);
        }
        done.notify_all();
    }
};

// Travels with the queued task. A task the application drops unrun at its end
// destroys its ticket, which wakes the caller instead of leaving it asleep.
struct Ticket {
    std::shared_ptr<Completion> completion;
    ~Ticket() {
        if (completion)
            completion->Finish(std::make_exception_ptr(
                core::InvalidOperationException(core::String(u"The application has ended."))));
    }
};

}  // namespace

bool UiCall::OnUiThread() {
    IApplication* app = IApplication::GetCurrentApp();
    return !app || app->CheckUiThread();
}

void UiCall::Dispatch(const char* name, std::function<void()> work) {
    IApplication* app = IApplication::GetCurrentApp();
    if (!app) {
        work();
        return;
    }
    if (app->CheckUiThread()) {
        app->RunOnUiThread(IApplication::Procedure(std::move(work)), true);
        return;
    }
    auto completion = std::make_shared<Completion>();
    auto ticket = std::make_shared<Ticket>();
    ticket->completion = completion;
    app->QueueUiTask([ticket, &work] {
        try {
            work();
        } catch (...) {
            ticket->completion->Finish(std::current_exception());
            throw;  // the task list logs it too
        }
        ticket->completion->Finish(nullptr);
    });
    ticket.reset();
    std::unique_lock g(completion->lock);
    bool logged = false;
    while (!completion->finished) {
        if (!completion->done.wait_for(g, std::chrono::seconds(5),
                                       [&] { return completion->finished; }) &&
            Config::DEBUG && !logged) {
            logged = true;
            g.unlock();
            tovel::vanta::util::Log::DebugLog(
                core::String::FromUtf8(std::string("Bridge call still waiting for the UI "
                                                   "thread after 5 s: ") +
                                       name));
            g.lock();
        }
    }
    if (completion->error)
        std::rethrow_exception(completion->error);
}

}  // namespace tovel::vanta::native
