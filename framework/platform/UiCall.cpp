/*
 * Hands a piece of work to the UI thread and puts the calling thread to sleep until it has
 * finished or been dropped. Dispatch and the queued lambda share a Completion, through which
 * success or an exception travels back; a Ticket held by the lambda closes it if the lambda never
 * runs. With no application, the work runs on the calling thread.
 */
#include "framework/platform/UiCall.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <memory>

#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Log.h"

namespace tovel::vanta::native {

using tovel::common::cfg::Config;
using tovel::vanta::ui::IApplication;

namespace {

struct Completion {
    java::lang::JSignal done;
    std::atomic<bool> claimed{false};
    std::exception_ptr error;

    void Finish(std::exception_ptr e) {
        // Only the first call counts: after a normal run the Ticket's destructor calls this again
        // and must not overwrite error. error is written before Set so that the woken caller can
        // read it.
        if (claimed.exchange(true))
            return;
        error = std::move(e);
        done.Set();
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
    // work may be captured by reference because this frame stays alive until done is set, after
    // work() has returned or thrown.
    app->QueueUiTask([ticket, &work] {
        try {
            work();
        } catch (...) {
            ticket->completion->Finish(std::current_exception());
            throw;  // the task list logs it too
        }
        ticket->completion->Finish(nullptr);
    });
    // The caller's own share must go before the wait; otherwise a dropped task would not destroy
    // the Ticket and the wait would never end.
    ticket.reset();
    if (!completion->done.WaitFor(std::chrono::seconds(5)) && Config::DEBUG)
        tovel::vanta::util::Log::DebugLog(core::String::FromUtf8(
            std::string("Bridge call still waiting for the UI thread after 5 s: ") + name));
    completion->done.Wait();
    if (completion->error)
        std::rethrow_exception(completion->error);
}

}  // namespace tovel::vanta::native
