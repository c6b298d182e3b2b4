#pragma once
// The shop screen's view of the floor: the tick's and the clock's calls
// answered by the real persons of the pool and the clerk list. The customer
// visit's answers (arrivals, counts, queue) are here too.

#include "game/screen/ShopCalls.h"

namespace game::floor {

// The monthly wages of the clerks on the roster.
int64_t ClerkWages();
// After a load that met unreadable texts: the customers still due to come go
// home with their scripts cleared, the clerks' scripts are cleared, and with
// placeShelves the shelves go back to their starting places.
void RepairAfterReadError(bool placeShelves);

class FloorLink : public screen::FloorCalls {
  public:
    int32_t PersonCount() override;
    bool PersonPresent(int32_t i) override;
    int32_t PersonX(int32_t i) override;
    int32_t PersonY(int32_t i) override;
    int32_t PersonFrame(int32_t i) override;
    int32_t PersonBurstCount(int32_t i) override;
    int32_t PersonState(int32_t i) override;
    int32_t PersonComeLimit(int32_t i) override;
    void SetPersonMoneyLevel(int32_t i, int32_t level) override;
    void UpdatePerson(int32_t i) override;
    void ClearPersonBurst(int32_t i) override;
    void SendPersonHome(int32_t i) override;
    // The tick's walks straight over the lists, each entry as the per-entry
    // calls would find it when the walk reaches it.
    void UpdatePersons() override;
    void UpdateClerks() override;
    bool AnyPersonInState(int32_t s) override;
    bool SomeoneInside() override;

    size_t ScenePersons(int32_t& from, std::span<ScenePerson> out) override;
    size_t SceneClerks(int32_t& from, std::span<SceneClerk> out) override;

    int32_t ClerkCount() override;
    bool ClerkPresent(int32_t i) override;
    int32_t ClerkX(int32_t i) override;
    int32_t ClerkY(int32_t i) override;
    int32_t ClerkState(int32_t i) override;
    int32_t ClerkFrame(int32_t i) override;
    int32_t ClerkFukidashi(int32_t i) override;
    int32_t ClerkFukidashiWait(int32_t i) override;
    void SetClerkFukidashi(int32_t i, int32_t balloon, int32_t frames, int32_t delay) override;
    void UpdateClerk(int32_t i) override;
    void ClearClerkBurst(int32_t i) override;
    void RemoveClerk(int32_t i) override;

    void CulcAndSetExistRegiClerk() override;
    void CheckDoubleClerk() override;
    bool CheckAddClerkOK() override;
    int32_t RegisterClerkId() override;
    void ShopAddFriendUse() override;
    void AddShopHighEducate() override;
    void AddShopSuperBoostSkill() override;
    void CheckAndDestroyMissFriendAll() override;

    // ---- the floor's drawing (FloorOverlays.cpp): the new-customer notice.
    void DrawNewCustomerWindow() override;

    // ---- clerk work (ClerkWork.cpp): the rare-dough command's removal.
    void RemoveDough() override;

    // A customer's visit (Customers.h): arrivals, popularity, counts, the
    // register queue, bands, route repair and the preparation phase.
    int32_t GetCustomerAmount() override;
    int32_t GetExistCustomer() override;
    int32_t GetShopPopSum() override;
    void ComeShop(int32_t id, bool enterShop, bool forceEnter, bool ignoreInvalidTime,
                  int32_t nowBand, bool noMedal) override;
    int32_t GetComePasserId() override;
    int32_t GetComeAvailableId() override;
    int32_t GetMoreComeFromPop() override;
    void ReduceAllShelfBonusPoint() override;
    void CulcPopFromAllShelf() override;
    void InitPreparePhase() override;
    void CheckRegiWait0() override;
    void UpdatePopular() override;
    void CustomerTrendMonth() override;
    void AppearBandCustomer() override;
    int32_t GetCustomerRegiAmount() override;
    void EraseAllCustomerRootToShelf(int32_t shelf) override;
    void EraseAllTargetStock(int32_t kind) override;
    // The customer call's questions (the business commands).
    int32_t GetAvailableCustomerAmount() override;
    int32_t GetAbsolutelyComeAvailableId() override;

    // ---- progression (Progress.h): the customers' requests.
    void CheckHumanRequest() override;

    // ---- tasting (EatTables.cpp): the eat-in tables and their gauges.
    void DrawSucretOnTableAll(tovel::vanta::ui::Graphics* g) override;
    void DrawSucretOnTableAllGauge(tovel::vanta::ui::Graphics* g) override;
};

// At start-up: the floor behind the shop screen's calls, the persons behind
// the game record's pools, and the merchant's talk window.
void InstallFloor();

}  // namespace game::floor
