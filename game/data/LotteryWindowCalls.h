#pragma once
// What the lottery prizes ask of the lottery window, built later: whether a
// square on the reel already holds an interior prize or the limit-up prize.
// The defaults answer that none does (an empty reel); the window installs
// its own and tests install fakes, calling Reset afterwards.

#include <functional>

namespace game::data {

struct LotteryWindowCalls {
    // SubForm::CheckAddSlotInterior: true while no square holds 49..53.
    std::function<bool()> checkAddSlotInterior;
    // True while no square holds prize 54.
    std::function<bool()> checkAddSlotSousakuUp;

    static LotteryWindowCalls& Get() {
        static LotteryWindowCalls calls;
        return calls;
    }
    static void Reset() { Get() = LotteryWindowCalls{}; }
    static bool CheckAddSlotInterior() {
        return Get().checkAddSlotInterior ? Get().checkAddSlotInterior() : true;
    }
    static bool CheckAddSlotSousakuUp() {
        return Get().checkAddSlotSousakuUp ? Get().checkAddSlotSousakuUp() : true;
    }
};

}  // namespace game::data
