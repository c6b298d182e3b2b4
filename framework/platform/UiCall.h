#pragma once
// The calling rule of every bridge operation: the work runs on the UI thread
// and the caller waits for it. On the UI thread it runs at once; from any
// other thread it joins the application's UI-task list and the caller sleeps
// until the UI thread's next task pass has run it. The task's own exception
// is raised again in the caller.
//
// There is no time-out, as a phone call may take as long as a dialog stays
// open; debug builds log the operation's name once a caller has waited 5 s.
// Nothing here holds a lock while waiting, and no bridge code takes a lock
// around a call: the UI thread must never wait for a lock a waiting caller
// holds.

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace tovel::vanta::native {

class UiCall {
  public:
    UiCall() = delete;

    // True on the UI thread, and wherever no application runs.
    static bool OnUiThread();

    // Runs work (named for the slow-wait log) on the UI thread and returns its value.
    template <class F>
    static auto Run(const char* name, F&& work) -> std::invoke_result_t<F&> {
        using R = std::invoke_result_t<F&>;
        if constexpr (std::is_void_v<R>) {
            Dispatch(name, std::function<void()>(std::forward<F>(work)));
        } else {
            std::optional<R> out;
            Dispatch(name, [&out, &work] { out.emplace(work()); });
            return std::move(*out);
        }
    }

  private:
    static void Dispatch(const char* name, std::function<void()> work);
};

}  // namespace tovel::vanta::native
