#pragma once
// What the clock and the schedule call in the recipe lab's board game and
// the contests, built later: the board game's month end, its jackpot
// effects, and the contest battle window. Neutral defaults; tests install
// recorders and put the defaults back with Install(nullptr).

#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace game::main {

class SubForm;

class LabContestCalls {
  public:
    virtual ~LabContestCalls() = default;

    virtual void CheckSugorokuEnd() {}
    virtual void InitJpEffectAll() {}
    // SubForm::MakeConcourSamplingForm (kind 44); the default is the window
    // class's placeholder of the kind.
    virtual core::Ref<SubForm> MakeConcourSamplingForm(const core::String& text);

    static LabContestCalls& Get() { return *Slot(); }
    static void Install(LabContestCalls* calls);

  private:
    static LabContestCalls*& Slot();
};

}  // namespace game::main
