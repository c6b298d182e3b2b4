#pragma once
// The sound classes' way onto the UI thread.

#include "framework/core/Hooks.h"

namespace tovel::vanta::util {

// Runs f on the UI thread, waiting for it. The task handed to the hook holds
// one pointer to f, so it fits in the task's own storage: a sound played in a
// frame allocates nothing, however much its call captures.
template <class F>
void RunOnUi(F&& f) {
    core::Hooks::RunOnUiThread([p = &f] { (*p)(); });
}

}  // namespace tovel::vanta::util
