#pragma once
// What the master data calls in production and the making screen, built
// later: GameForm::AddHaveItem and MakingForm::nowDendouType_. The defaults
// are neutral (nothing added, type 0); the owner installs its own and tests
// install recorders, calling Reset afterwards.

#include <cstdint>
#include <functional>

namespace game::data {

struct ProductionCalls {
    // GameForm::AddHaveItem (id, amount).
    std::function<void(int32_t id, int32_t amount)> addHaveItem;
    // MakingForm::nowDendouType_: the type of the challenge being run.
    std::function<int32_t()> nowDendouType;

    static ProductionCalls& Get() {
        static ProductionCalls calls;
        return calls;
    }
    static void Reset() { Get() = ProductionCalls{}; }
    static void AddHaveItem(int32_t id, int32_t amount) {
        if (Get().addHaveItem)
            Get().addHaveItem(id, amount);
    }
    static int32_t NowDendouType() { return Get().nowDendouType ? Get().nowDendouType() : 0; }
};

}  // namespace game::data
