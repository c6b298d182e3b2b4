#pragma once
// Frame routines made of steps. A step runs when the routine it waits for
// has ended, in the same frame, and hands back the next routine to wait
// for: an empty one goes straight on, none ends the chain.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "framework/app/IApplication.h"

namespace tovel::vanta::net {

using StepRoutine = ui::IApplication::StepRoutine;
using RoutineStep = std::function<std::optional<StepRoutine>()>;

inline StepRoutine Chain(std::vector<RoutineStep> steps) {
    struct State {
        std::vector<RoutineStep> steps;
        size_t next = 0;
        StepRoutine wait;
    };
    auto st = std::make_shared<State>();
    st->steps = std::move(steps);
    return [st]() -> bool {
        for (;;) {
            if (st->wait) {
                if (st->wait())
                    return true;
                st->wait = nullptr;
            }
            if (st->next >= st->steps.size())
                return false;
            std::optional<StepRoutine> r = st->steps[st->next++]();
            if (!r)
                return false;
            st->wait = std::move(*r);
        }
    };
}

// Runs fn on the UI thread, waiting for it from any other.
template <class F>
void OnUiThread(F fn) {
    ui::IApplication* app = ui::IApplication::GetCurrentApp();
    if (!app || app->CheckUiThread())
        fn();
    else
        app->RunOnUiThread(ui::IApplication::Procedure(std::move(fn)), true);
}

// Starts a routine on the host's frame routines (the application object's
// runner); it takes its first step in the next frame.
void StartRoutine(StepRoutine routine);

}  // namespace tovel::vanta::net
