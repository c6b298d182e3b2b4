#pragma once
// What the frame update, the tick, the dialog step and the sub-menu actions
// call in parts of the game that later issues build: the shop screen's own
// operations of its second half (the cursor, effects, commands, the door),
// production and creation points, the hall of fame, the recipe lab's board
// game, the travelling sales, the notification service and the windows of
// the management, recipe, contest and trip screens. The floor's people and
// clerks are FloorCalls (ShopCalls.h). Neutral defaults: nothing happens,
// counts are 0, and a window of another screen is the window class's
// placeholder of its kind. Owners install their own object for the process;
// tests install recorders and put the defaults back with Install(nullptr).

#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace game::main {

class GameForm;
class SubForm;

class TickCalls {
  public:
    using String = core::String;
    virtual ~TickCalls() = default;

    // ---- production and creation points
    virtual void CheckMakingSuspend() {}
    virtual void ExtendMakePointLimit(int32_t /*add*/) {}
    virtual void CheckMakePointLimit() {}
    virtual void CheckNewProductionMakePoint() {}
    virtual void CheckNewProduction() {}
    virtual int32_t GetAvailProductAmount() { return 0; }
    virtual void AutoHealMakePoint() {}
    virtual int32_t GetKindItem(int32_t /*kind*/) { return 0; }
    virtual bool CheckHaveItem(int32_t /*id*/) { return false; }
    virtual int32_t GetMakePointNow() { return 0; }
    virtual int32_t GetMakePointLimit() { return 0; }
    virtual void SubMakePoint(int32_t /*points*/) {}
    virtual void UpdateShowMakePointTime() {}
    // CheckAvailableSucret, SortAvailDish, the making screen in create mode
    // made current (notCountRealTime_ is set by the caller).
    virtual void OpenMakingScreen() {}
    virtual void UpdateSucretConveyor() {}
    virtual void UpdateSucretStock() {}
    virtual void CheckAndResetChargeTime() {}
    // Sweets::SetName (true) on the goods of shelf id.
    virtual void RenameShelfSweet(int32_t /*id*/) {}
    virtual int32_t GetHaveRecipeAmount() { return 0; }
    virtual int32_t GetNowStockRecipeLimit() { return 0; }
    virtual void EraseSelectRecipe(int32_t /*recipeId*/) {}
    virtual int32_t CheckSellKind() { return 0; }
    virtual String GetProductionName(int32_t /*area*/) { return String(); }

    // ---- hall of fame and contests
    virtual void CheckDendouSuspend() {}
    virtual void CheckAndAddNewDendou() {}
    virtual void CheckAllDendouTerm() {}
    virtual void DoDendouMedal() {}
    virtual int32_t GetNowAvailDendouAmount() { return 0; }

    // ---- recipe lab and its board game
    virtual void SugorokuInit() {}
    virtual void UpdateSugoroku() {}
    virtual void UpdateTrendPointEffect() {}
    virtual void UpdateJpEffect() {}
    virtual void InitKyoukaSweets() {}
    // The recipeId_ of the window class's tempKyoukaSweets; -1 without one.
    virtual int32_t KyoukaRecipeId() { return -1; }

    // ---- travelling sales
    virtual void DoTresureMedal() {}
    virtual void CheckMoveSalesTrable() {}
    virtual void CheckMoveSaleEndAdvance() {}
    virtual int32_t GetMoveSalesStamina() { return 0; }
    virtual int64_t GetMoveSalesEndTime() { return 0; }
    virtual void CheckGyousyouGetEventFirst() {}
    virtual bool CheckMoveFirstActDone() { return false; }
    virtual void UpdateEndMoveSales() {}
    virtual void InitTresureEvent() {}
    virtual bool CheckMoveSaleAvail() { return false; }
    // The trip's event list allMoveSellOccurenece_: not empty, emptied.
    virtual bool TripUnderWay() { return false; }
    virtual void ClearTripEvents() {}

    // ---- the shop screen's second half (drawing, touch and commands)
    virtual void UpdateEffect(bool mainLoop);
    // The defaults are the screen's own (MedalRoutines.h).
    virtual void UpdateBurstMedal();
    // GameForm::ModeChangeEnable unless a test says otherwise.
    virtual bool ModeChangeEnable();
    virtual void SetNotTouchShowMainMenu(bool on);
    virtual bool CheckInvestDoing();
    virtual void WarnNearLimitMedal();
    // The developer menu form (debug builds).
    virtual void PushDebugMenu(GameForm& /*form*/) {}

    // ---- the notification service: the delivered values, last to first
    virtual int32_t NotifyValueCount() { return 0; }
    virtual String NotifyValue(int32_t /*i*/) { return String(); }
    virtual void RemoveNotifyValue(int32_t /*i*/) {}

    // A window of another screen by kind (contest, trial, recipe, plan,
    // trip ...), with the text it is made from where it takes one.
    virtual core::Ref<SubForm> MakeWindow(int32_t kind, const String& text);

    static TickCalls& Get() { return *Slot(); }
    // Null puts the neutral one back.
    static void Install(TickCalls* calls);

  private:
    static TickCalls*& Slot();
};

}  // namespace game::main
