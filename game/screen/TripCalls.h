#pragma once
// What the clock and the schedule call in the travelling sales, built
// later: the level's interior rewards, the sales achievements, the sales
// level and the equipment limit. Neutral defaults; tests install recorders
// and put the defaults back with Install(nullptr).

#include <cstdint>

namespace game::main {

class TripCalls {
  public:
    virtual ~TripCalls() = default;

    virtual void CheckMoveLvAndGetInterior() {}
    virtual void CheckMoveSaleAchievement() {}
    virtual int32_t GetMoveSaleLv() { return 0; }
    virtual void CheckEquipAmountLimit() {}

    static TripCalls& Get() { return *Slot(); }
    static void Install(TripCalls* calls);

  private:
    static TripCalls*& Slot();
};

}  // namespace game::main
