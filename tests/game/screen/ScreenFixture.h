#pragma once
// The shop screen over a started game, with every neighbour the clock and
// the schedule call replaced by one recorder: each call is written to a log
// as a short line, windows are recorded with their kind and source text and
// dropped, and the shop floor is a fake whose people, customers, clerks and
// popularity the test sets. State builders put the clock at a month and an
// hour.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/JSystem.h"
#include "game/screen/GameForm.h"
#include "game/screen/LabContestCalls.h"
#include "game/screen/MakingCalls.h"
#include "game/screen/ScreenWindows.h"
#include "game/screen/ShopCalls.h"
#include "game/screen/TickCalls.h"
#include "game/screen/TripCalls.h"
#include "game/windows/SubForm.h"
#include "tests/game/screen/ShopHarness.h"
#include "tests/game/windows/WindowsFixture.h"

namespace sweetshop::test {

using game::main::FloorCalls;
using game::main::GameForm;
using game::main::LabContestCalls;
using game::main::MakingCalls;
using game::main::ScreenWindows;
using game::main::ShopCalls;
using game::main::TickCalls;
using game::main::TripCalls;
using game::main::WorldState;

// Records every call into log; a call whose line starts with throwOn throws.
class Recorder final : public ShopCalls,
                       public FloorCalls,
                       public MakingCalls,
                       public LabContestCalls,
                       public TripCalls,
                       public TickCalls,
                       public ScreenWindows {
  public:
    struct Person {
        bool present = true;
        int32_t y = 0;
        int32_t x = 100, dx = 0;  // each update adds dx to x
        int32_t state = 0;
    };
    struct Clerk {
        bool present = true;
        int32_t x = 100, dx = 0;
    };

    void Log(const std::string& line) {
        if (!throwOn.empty() && line.rfind(throwOn, 0) == 0)
            throw std::runtime_error("thrown by " + line);
        if (recording)
            log.push_back(line);
    }
    static std::string S(int32_t v) { return std::to_string(v); }

    // ShopCalls
    void CheckAddNewConcour() override { Log("CheckAddNewConcour"); }
    void CheckEvolveGetTicket_1() override { Log("CheckEvolveGetTicket_1"); }
    void CheckEvolveGetTicket_2() override { Log("CheckEvolveGetTicket_2"); }
    void CheckGatyaAvailable() override { Log("CheckGatyaAvailable"); }
    void CheckUseItemAvail() override { Log("CheckUseItemAvail"); }
    void UpdateShutter() override { Log("UpdateShutter"); }
    void OnNewInvestFlag(int32_t id) override { Log("OnNewInvestFlag " + S(id)); }
    void InvestConditionCheck() override { Log("InvestConditionCheck"); }
    void CheckNewInvest() override { Log("CheckNewInvest"); }
    void DoInvestDevelop() override { Log("DoInvestDevelop"); }
    void CheckEntryAward(GameForm&) override { Log("CheckEntryAward"); }
    void CheckAllShelfAppearance() override { Log("CheckAllShelfAppearance"); }
    void CheckEnableReform() override { Log("CheckEnableReform"); }
    void CheckPublishNews(int32_t y, int32_t m, int32_t h) override {
        if (probe)
            probe();
        Log("CheckPublishNews " + S(y) + " " + S(m) + " " + S(h));
    }
    void CheckActEvent(int32_t y, int32_t m, int32_t h) override {
        Log("CheckActEvent " + S(y) + " " + S(m) + " " + S(h));
    }
    void OpenInit(GameForm& form) override {
        Log("OpenInit");
        ShopCalls::OpenInit(form);
    }

    // FloorCalls
    int32_t PersonCount() override { return int32_t(people.size()); }
    bool PersonPresent(int32_t i) override { return people[size_t(i)].present; }
    int32_t PersonY(int32_t i) override { return people[size_t(i)].y; }
    void UpdatePerson(int32_t i) override {
        people[size_t(i)].x += people[size_t(i)].dx;
        Log("UpdatePerson " + S(i));
    }
    int32_t PersonX(int32_t i) override {
        return size_t(i) < people.size() ? people[size_t(i)].x : 0;
    }
    int32_t PersonState(int32_t i) override { return people[size_t(i)].state; }
    void SendPersonHome(int32_t i) override {
        people[size_t(i)].present = false;
        Log("SendPersonHome " + S(i));
    }
    int32_t ClerkCount() override { return int32_t(clerkList.size()); }
    void UpdateClerk(int32_t i) override {
        clerkList[size_t(i)].x += clerkList[size_t(i)].dx;
        Log("UpdateClerk " + S(clerkList[size_t(i)].x));
    }
    int32_t ClerkX(int32_t i) override {
        return size_t(i) < clerkList.size() ? clerkList[size_t(i)].x : 0;
    }
    void RemoveClerk(int32_t i) override {
        Log("RemoveClerk " + S(i));
        clerkList.erase(clerkList.begin() + i);
    }
    int32_t PersonComeLimit(int32_t i) override { return i == 51 ? comeLimit51 : 0; }
    void EraseAllCustomerRootToShelf(int32_t shelf) override {
        Log("EraseAllCustomerRootToShelf " + S(shelf));
    }
    void EraseAllTargetStock(int32_t kind) override { Log("EraseAllTargetStock " + S(kind)); }
    void CheckHumanRequest() override { Log("CheckHumanRequest"); }
    int32_t GetCustomerAmount() override { return customersInside; }
    int32_t GetExistCustomer() override { return onStreet; }
    int32_t GetShopPopSum() override { return popSum; }
    void ComeShop(int32_t id, bool enter, bool force, bool ignore, int32_t band,
                  bool noMedal) override {
        Log("ComeShop " + S(id) + (enter ? " enter" : " pass") + (force ? " force" : "") +
            (ignore ? " ignore" : "") + (band ? " band" : "") + (noMedal ? " noMedal" : ""));
    }
    int32_t GetComePasserId() override { return 30; }
    int32_t GetComeAvailableId() override { return 40; }
    int32_t GetMoreComeFromPop() override { return moreFromPop; }
    int32_t GetAvailableCustomerAmount() override { return mayCome; }
    int32_t GetAbsolutelyComeAvailableId() override { return 44; }
    void RemoveDough() override { Log("RemoveDough"); }
    bool ClerkPresent(int32_t i) override {
        if (clerkList.empty())
            return clerks[size_t(i)];
        return size_t(i) < clerkList.size() && clerkList[size_t(i)].present;
    }
    void SetClerkFukidashi(int32_t i, int32_t balloon, int32_t frames, int32_t delay) override {
        Log("Fukidashi " + S(i) + " " + S(balloon) + " " + S(frames) + " " + S(delay));
    }
    void AddShopHighEducate() override { Log("AddShopHighEducate"); }
    void AddShopSuperBoostSkill() override { Log("AddShopSuperBoostSkill"); }
    void ReduceAllShelfBonusPoint() override { Log("ReduceAllShelfBonusPoint"); }
    void CulcPopFromAllShelf() override { Log("CulcPopFromAllShelf"); }
    void InitPreparePhase() override { Log("InitPreparePhase"); }
    void UpdateMaterialInterest() override { Log("UpdateMaterialInterest"); }
    int32_t CountShelfNewSweetsAmount() override { return newSweets; }
    void CheckHaveMochiMaker() override { Log("CheckHaveMochiMaker"); }
    int32_t CulcAllShelfUpkeepCost() override { return upkeep; }
    void CheckShopAddShelfExtend() override { Log("CheckShopAddShelfExtend"); }
    void CheckAndDestroyMissFriendAll() override { Log("CheckAndDestroyMissFriendAll"); }

    // MakingCalls
    void SetTrendSucret(int32_t month) override { Log("SetTrendSucret " + S(month)); }
    void ArriveShopNewSet() override { Log("ArriveShopNewSet"); }
    void ChangeProduction() override { Log("ChangeProduction"); }
    void UpdateDiscoverNewRecipe(std::array<int32_t, 162>& found) override {
        Log("UpdateDiscoverNewRecipe");
        for (int32_t id : discovered)
            found[size_t(id)] = 1;
    }
    void AddNewRecipeItem(int32_t id) override { Log("AddNewRecipeItem " + S(id)); }
    void AddItemStock(int32_t id, int32_t n) override { Log("AddItemStock " + S(id) + " " + S(n)); }

    // LabContestCalls
    void CheckSugorokuEnd() override { Log("CheckSugorokuEnd"); }
    void InitJpEffectAll() override { Log("InitJpEffectAll"); }

    // TripCalls
    void CheckMoveLvAndGetInterior() override { Log("CheckMoveLvAndGetInterior"); }
    void CheckMoveSaleAchievement() override { Log("CheckMoveSaleAchievement"); }
    int32_t GetMoveSaleLv() override { return moveSaleLv; }
    void CheckEquipAmountLimit() override { Log("CheckEquipAmountLimit"); }

    // TickCalls
    bool CheckHaveItem(int32_t id) override {
        return std::find(items.begin(), items.end(), id) != items.end();
    }
    int32_t GetKindItem(int32_t kind) override { return kind == 6 ? eatInItems : 0; }
    int32_t GetMakePointNow() override { return makePoints; }
    int32_t GetMakePointLimit() override { return makePointLimit; }
    void SubMakePoint(int32_t p) override {
        makePoints -= p;
        Log("SubMakePoint " + S(p));
    }
    void OpenMakingScreen() override { Log("OpenMakingScreen"); }
    void UpdateSucretConveyor() override { Log("UpdateSucretConveyor"); }
    int32_t GetHaveRecipeAmount() override { return recipes; }
    int32_t GetNowStockRecipeLimit() override { return recipeBox; }
    void EraseSelectRecipe(int32_t id) override { Log("EraseSelectRecipe " + S(id)); }
    int32_t GetNowAvailDendouAmount() override { return dendouOpen; }
    void SugorokuInit() override { Log("SugorokuInit"); }
    int32_t KyoukaRecipeId() override { return 5; }
    void InitTresureEvent() override { Log("InitTresureEvent"); }
    void ClearTripEvents() override { Log("ClearTripEvents"); }
    bool TripUnderWay() override { return tripUnderWay; }
    bool CheckMoveSaleAvail() override { return true; }
    int32_t CheckSellKind() override { return sellKind; }
    bool CheckInvestDoing() override { return investDoing; }
    bool ModeChangeEnable() override { return modeChange; }
    void WarnNearLimitMedal() override { Log("WarnNearLimitMedal"); }
    int32_t NotifyValueCount() override { return int32_t(notify.size()); }
    String NotifyValue(int32_t i) override { return String::FromUtf8(notify[size_t(i)]); }
    void RemoveNotifyValue(int32_t i) override { notify.erase(notify.begin() + i); }

    // ScreenWindows
    void Open(GameForm&, const core::Ref<game::main::SubForm>&, int32_t kind,
              const String& text) override {
        Log("window " + S(kind) + " " + text.ToUtf8());
    }

    void Install() {
        ShopCalls::Install(this);
        FloorCalls::Install(this);
        MakingCalls::Install(this);
        LabContestCalls::Install(this);
        TripCalls::Install(this);
        TickCalls::Install(this);
        ScreenWindows::Install(this);
    }
    static void Uninstall() {
        ShopCalls::Install(nullptr);
        FloorCalls::Install(nullptr);
        MakingCalls::Install(nullptr);
        LabContestCalls::Install(nullptr);
        TripCalls::Install(nullptr);
        TickCalls::Install(nullptr);
        ScreenWindows::Install(nullptr);
    }

    std::vector<std::string> log;
    bool recording = true;
    std::string throwOn;
    std::vector<Person> people;
    int32_t customersInside = 0, onStreet = 0, popSum = 0, moreFromPop = 0;
    int32_t mayCome = 0;  // customers who may come at all
    std::array<bool, 6> clerks{};
    int32_t newSweets = 0, upkeep = 0, moveSaleLv = 0;
    std::vector<int32_t> discovered;
    std::function<void()> probe;   // run as the hour's news are looked for
    std::vector<Clerk> clerkList;  // the clerk_ list, when a test walks it
    int32_t comeLimit51 = 0;
    std::vector<int32_t> items;  // owned item ids
    int32_t eatInItems = 0, makePoints = 0, makePointLimit = 10, recipes = 0, recipeBox = 10;
    int32_t dendouOpen = 0, sellKind = 0;
    bool tripUnderWay = false, investDoing = false, modeChange = true;
    std::vector<std::string> notify;  // delivered notification values
};

class ScreenTest : public WindowsTest {
  protected:
    ScreenTest() {
        calls.Install();
        screen = core::New<GameForm>();
        screen->randomScript_ = [] { return 50; };  // no passer-by unless a test says so
        ScriptRandom({});                           // every rule's draw is 0
        StateLinks::Get().saveGame = [this](bool autoSave) {
            calls.Log(autoSave ? "save auto" : "save");
        };
        StateLinks::Get().setJingle = [this](int32_t sound, int32_t) {
            calls.Log("jingle " + std::to_string(sound));
        };
        QuietShop();
    }
    // The server time known, today's login counted, the opening talks and
    // the weekday notice behind: frames go straight to the ticks.
    void QuietShop() {
        // The device clock is the headless host's virtual one.
        java::lang::JSystem::SetClockSource(
            [this] { return headless.host.VirtualClock()->NowMillis() * 1000000; });
        app_->serverUnixTime_ = AppData::GetNowTime();
        app_->SetTodayWeek();
        app_->CheckLoginBonus();
        app_->SetSaveInt(AppData::SAVEI_FLAG_FIRST_CONV, 1);
        WorldState::Get().showWeeklyBonus_ = true;
    }
    ~ScreenTest() override {
        screen = nullptr;
        java::lang::JSystem::SetClockSource(nullptr);
        Recorder::Uninstall();
        GameContext::Current().randomScript_ = nullptr;
    }
    AppData& A() { return *app_; }
    int32_t Int(game::main::SaveI slot) { return app_->GetSaveInt(slot); }
    void SetInt(game::main::SaveI slot, int32_t v) { app_->SetSaveInt(slot, v); }
    // The clock at hh:mm:ss of month m (weeks of six shown hours).
    void At(int32_t m, int32_t hh, int32_t mm = 0, int32_t ss = 0) {
        shop::At(*app_, m, hh, mm, ss);
    }
    int32_t Units() { return Int(AppData::SAVEI_TIME) + Int(AppData::SAVEI_WEEK) * 86400; }
    // One clock step; returns the clock units it added.
    int32_t Step() {
        const int32_t before = Units();
        screen->ProgressTime(0, 0);
        return Units() - before;
    }
    std::vector<std::string> Take() { return std::exchange(calls.log, {}); }
    // The lines of the log that start with one of the prefixes.
    std::vector<std::string> Only(std::initializer_list<const char*> prefixes) {
        std::vector<std::string> out;
        for (const auto& l : calls.log)
            for (const char* p : prefixes)
                if (l.rfind(p, 0) == 0) {
                    out.push_back(l);
                    break;
                }
        return out;
    }
    bool Logged(const std::string& line) const {
        return std::find(calls.log.begin(), calls.log.end(), line) != calls.log.end();
    }
    // AppData::Random answers from the list in turn (then 0).
    void ScriptRandom(std::vector<int32_t> draws) {
        scripted_ = std::move(draws);
        next_ = 0;
        bounds.clear();
        GameContext::Current().randomScript_ = [this](int32_t n) {
            bounds.push_back(n);
            return next_ < scripted_.size() ? scripted_[next_++] : 0;
        };
    }

    Recorder calls;
    core::Ref<GameForm> screen;
    std::vector<int32_t> bounds;  // of every AppData::Random asked for

  private:
    std::vector<int32_t> scripted_;
    size_t next_ = 0;
};

}  // namespace sweetshop::test
