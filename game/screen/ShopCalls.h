#pragma once
// What the clock and the schedule call of the shop's progression: news,
// events, plans, shutter, opening ... The defaults are neutral: nothing
// happens. An owner installs its own object for the process; tests install
// recorders and put the defaults back with Install(nullptr).

#include <cstdint>

#include "game/state/WorldState.h"

namespace game::screen {

class GameForm;

class ShopCalls {
  public:
    virtual ~ShopCalls() = default;

    virtual void CheckAddNewConcour() {}
    virtual void CheckEvolveGetTicket_1() {}
    virtual void CheckEvolveGetTicket_2() {}
    virtual void CheckGatyaAvailable() {}
    virtual void CheckUseItemAvail() {}
    virtual void UpdateShutter() {}
    virtual void OnNewInvestFlag(int32_t /*id*/) {}
    virtual void InvestConditionCheck() {}
    virtual void CheckNewInvest() {}
    virtual void DoInvestDevelop() {}
    // The shop-award result when an entry is pending (18:00 of month 11):
    // the form's own check.
    virtual void CheckEntryAward(GameForm& form);
    virtual void CheckAllShelfAppearance() {}
    virtual void CheckEnableReform() {}
    // Year and month 1-based.
    virtual void CheckPublishNews(int32_t /*year*/, int32_t /*month*/, int32_t /*hour*/) {}
    virtual void CheckActEvent(int32_t /*year*/, int32_t /*month*/, int32_t /*hour*/) {}
    // The 07:00 opening. The stand-in does what the clock relies on: the
    // stored preparation flag cleared and the main state without the soft keys.
    virtual void OpenInit(GameForm& form);

    static ShopCalls& Get() { return *Slot(); }
    // Null puts the neutral one back.
    static void Install(ShopCalls* calls);

  private:
    static ShopCalls*& Slot();
};

}  // namespace game::screen
