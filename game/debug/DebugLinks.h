#pragma once
// What the developer menu runs in parts of the game written elsewhere and
// still to come: the travelling sales' log closing and its customers'
// discovery. Set by the start-up.

#include <functional>

namespace game::debug {

struct DebugLinks {
    // GameForm::EndAllMoveSaleLog: every running sale's log is ended.
    std::function<void()> endAllMoveSaleLog;
    // GameForm::DiscoverAllMoveSellCustomer: every sales customer is known.
    std::function<void()> discoverAllMoveSellCustomer;

    static DebugLinks& Get() {
        static DebugLinks links;
        return links;
    }
};

}  // namespace game::debug
