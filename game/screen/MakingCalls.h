#pragma once
// What the clock and the schedule call in production and the management
// windows, built later: the month's trend sweet, new shop items, the
// production area change, recipe discovery, the shop stock, and the
// shop-award overview window. Neutral defaults; the owners install theirs,
// tests install recorders and put the defaults back with Install(nullptr).

#include <array>
#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace game::main {

class SubForm;

class MakingCalls {
  public:
    virtual ~MakingCalls() = default;

    // The trend sweet of month 1..12.
    virtual void SetTrendSucret(int32_t /*month*/) {}
    virtual void ArriveShopNewSet() {}
    virtual void ChangeProduction() {}
    // Counts the discovery timers down; found[id] is 1 for each material id
    // just discovered (found comes in cleared).
    virtual void UpdateDiscoverNewRecipe(std::array<int32_t, 162>& /*found*/) {}
    virtual void AddNewRecipeItem(int32_t /*id*/) {}
    virtual void AddItemStock(int32_t /*id*/, int32_t /*amount*/) {}
    // SubForm::MakeShopRankingInvitationForm (kind 62); the default is the
    // window class's placeholder of the kind.
    virtual core::Ref<SubForm> MakeShopRankingInvitationForm();
    // The food costs of the goods on the shelves (the cost summary).
    virtual int32_t GetAllFoodCost() { return 0; }

    static MakingCalls& Get() { return *Slot(); }
    static void Install(MakingCalls* calls);

  private:
    static MakingCalls*& Slot();
};

}  // namespace game::main
