#pragma once
// What the clock and the schedule call in the parts of the shop that later
// issues build: the shop screen's own operations of its second half
// (ShopCalls: news, events, plans, shutter, opening ...) and the rules of
// the shop floor (FloorCalls: people, arrivals, popularity, clerks,
// shelves). The defaults are neutral: nothing happens, counts are 0, ids
// -1. An owner installs its own object for the process; tests install
// recorders and put the defaults back with Install(nullptr).

#include <cstddef>
#include <cstdint>
#include <span>

#include "game/state/WorldState.h"

namespace tovel::vanta::ui {
class Graphics;
}  // namespace tovel::vanta::ui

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

class FloorCalls {
  public:
    virtual ~FloorCalls() = default;

    // The characters of humans_: how many, whether entry i is on the floor
    // or the street, and its y position.
    virtual int32_t PersonCount() { return 0; }
    virtual bool PersonPresent(int32_t /*i*/) { return false; }
    virtual int32_t PersonY(int32_t /*i*/) { return 0; }
    // Customers inside the shop; present characters that are not clerks.
    virtual int32_t GetCustomerAmount() { return 0; }
    virtual int32_t GetExistCustomer() { return 0; }
    // The six group popularities summed (the default adds up the world's).
    virtual int32_t GetShopPopSum();
    virtual void ComeShop(int32_t /*id*/, bool /*enterShop*/, bool /*forceEnter*/,
                          bool /*ignoreInvalidTime*/, int32_t /*nowBand*/, bool /*noMedal*/) {}
    virtual int32_t GetComePasserId() { return -1; }
    virtual int32_t GetComeAvailableId() { return -1; }
    virtual int32_t GetMoreComeFromPop() { return 0; }
    // clerk_ entry i (0..5) exists and is present; its speech balloon.
    virtual bool ClerkPresent(int32_t /*i*/) { return false; }
    virtual void SetClerkFukidashi(int32_t /*i*/, int32_t /*balloon*/, int32_t /*frames*/,
                                   int32_t /*delay*/) {}
    virtual void AddShopHighEducate() {}
    virtual void AddShopSuperBoostSkill() {}
    virtual void ReduceAllShelfBonusPoint() {}
    virtual void CulcPopFromAllShelf() {}
    virtual void InitPreparePhase() {}
    // The shelf operations that have landed: the defaults are the screen's
    // own (GameForm, ShelfBooks.cpp).
    virtual void UpdateMaterialInterest();
    virtual int32_t CountShelfNewSweetsAmount();
    virtual void CheckHaveMochiMaker();
    virtual int32_t CulcAllShelfUpkeepCost();
    virtual void CheckShopAddShelfExtend();
    virtual void CheckAndDestroyMissFriendAll() {}

    // What the shop scene reads of the floor: humans_ entry i's position
    // (truncated), frame_ and the number of particles in its burst list;
    // clerk_ entry i's position, state, frame_, balloon (-1 none) and the
    // balloon's remaining delay.
    virtual int32_t PersonX(int32_t /*i*/) { return 0; }
    virtual int32_t PersonFrame(int32_t /*i*/) { return 0; }
    virtual int32_t PersonBurstCount(int32_t /*i*/) { return 0; }
    virtual int32_t ClerkX(int32_t /*i*/) { return 0; }
    virtual int32_t ClerkY(int32_t /*i*/) { return 0; }
    virtual int32_t ClerkState(int32_t /*i*/) { return 0; }
    virtual int32_t ClerkFrame(int32_t /*i*/) { return 0; }
    virtual int32_t ClerkFukidashi(int32_t /*i*/) { return -1; }
    virtual int32_t ClerkFukidashiWait(int32_t /*i*/) { return 0; }
    // The scene's reads above for the present entries in list order, from
    // entry `from` on until out is full: the count written, and `from` moved
    // past the last entry looked at. The defaults ask the per-entry calls;
    // the floor reads its lists straight.
    struct ScenePerson {
        int32_t i, x, y, frame, bursts;
    };
    struct SceneClerk {
        int32_t i, x, y, state, frame, balloon, balloonWait;
    };
    virtual size_t ScenePersons(int32_t& from, std::span<ScenePerson> out);
    virtual size_t SceneClerks(int32_t& from, std::span<SceneClerk> out);

    // The tick's walk over humans_ (entries 0..PersonCount() - 1):
    // Human::Update, the floor state (2 waits at the door),
    // the burst effects emptied, and the reset of one who walked off screen
    // (InitGoHome, no longer present, script, purchase and balloon cleared).
    virtual void UpdatePerson(int32_t /*i*/) {}
    virtual int32_t PersonState(int32_t /*i*/) { return 0; }
    virtual void ClearPersonBurst(int32_t /*i*/) {}
    virtual void SendPersonHome(int32_t /*i*/) {}
    // The clerk_ list: its length (ClerkPresent above answers for its
    // entries), Human::Update, the burst effects, and the removal, which
    // shifts the later clerks down by one.
    virtual int32_t ClerkCount() { return 0; }
    virtual void UpdateClerk(int32_t /*i*/) {}
    virtual void ClearClerkBurst(int32_t /*i*/) {}
    virtual void RemoveClerk(int32_t /*i*/) {}
    // The tick's walks, one call each: the floor answers them in one pass
    // over its list. The defaults walk through the calls per entry above in
    // the same order, each entry read when the walk reaches it, as an update
    // may change any later entry.
    // humans_: a present entry updated and reset (UpdatePersonAndReset), an
    // absent one's bursts emptied.
    virtual void UpdatePersons();
    // clerk_, its length read at every step: a present clerk updated and
    // removed once off screen, an absent one's bursts emptied.
    virtual void UpdateClerks();
    // Some entry of humans_, present or not, in the state s.
    virtual bool AnyPersonInState(int32_t s);
    // Someone present inside the shop or at its door: above the street
    // (y 185) and off the door line (y 170). The night holds the clock for them.
    virtual bool SomeoneInside();
    // Human::Update of humans_ entry i and the reset of one who walked off
    // screen while still present.
    void UpdatePersonAndReset(int32_t i);
    static bool PersonOffScreen(int32_t x) { return x >= 270 || x <= -30; }
    static bool ClerkOffScreen(int32_t x) { return x > 240 || x < 0; }
    static bool InsideY(int32_t y) { return y < 185 && y != 170; }

    // comeAmountLimit_ of humans_ entry i.
    virtual int32_t PersonComeLimit(int32_t /*i*/) { return 0; }
    // money_lv_ of humans_ entry i (the developer keys).
    virtual void SetPersonMoneyLevel(int32_t /*i*/, int32_t /*level*/) {}

    virtual void CulcAndSetExistRegiClerk() {}
    virtual void CheckDoubleClerk() {}
    virtual void CheckRegiWait0() {}
    virtual void ShopAddFriendUse() {}
    virtual void CheckHumanRequest() {}
    virtual void UpdatePopular() {}
    virtual void CustomerTrendMonth() {}
    virtual void AppearBandCustomer() {}
    virtual bool CheckAddClerkOK() { return false; }
    virtual int32_t GetCustomerRegiAmount() { return 0; }
    // The id of the first clerk slot whose clerk works the register; -1 none.
    virtual int32_t RegisterClerkId() { return -1; }
    virtual void DrawNewCustomerWindow() {}
    virtual void EraseAllCustomerRootToShelf(int32_t /*shelf*/) {}
    virtual void EraseAllTargetStock(int32_t /*kind*/) {}

    // ---- what the business commands ask of the floor and the kitchen line:
    // the customers who may come at all, one who may come now (-1 none),
    // and the dough pile's first piece taken out.
    virtual int32_t GetAvailableCustomerAmount() { return 0; }
    virtual int32_t GetAbsolutelyComeAvailableId() { return -1; }
    virtual void RemoveDough() {}

    // ---- the eat-in tables drawn in the scene, and their smile gauges over
    // it (GameForm::DrawSucretOnTableAll, DrawSucretOnTableAllGauge).
    virtual void DrawSucretOnTableAll(tovel::vanta::ui::Graphics* /*g*/) {}
    virtual void DrawSucretOnTableAllGauge(tovel::vanta::ui::Graphics* /*g*/) {}

    static FloorCalls& Get() { return *Slot(); }
    static void Install(FloorCalls* calls);

  private:
    static FloorCalls*& Slot();
};

}  // namespace game::screen
