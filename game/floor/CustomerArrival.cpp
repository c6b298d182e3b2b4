// Customers coming from the street: the arrival itself, who may come, the
// group popularities and the customer limit, bands, the counts, greetings,
// route repair and the preparation phase.

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "game/data/ShopObjects.h"
#include "game/floor/CustomerGreetings.h"
#include "game/floor/Customers.h"
#include "game/floor/Progress.h"
#include "game/making/KitchenLine.h"
#include "game/making/ProductionAreas.h"
#include "game/persons/FloorShared.h"
#include "game/persons/Roster.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"

namespace game::floor {

using namespace persons;

using state::AppData;
using state::WorldState;

namespace {

// These are 64 ids, which is exactly what the 64-slot arrays below hold. Widening the range means
// enlarging those arrays.
constexpr int32_t kFirstCustomer = 21, kLastCustomer = 84;
constexpr int32_t kNine = 32400;

AppData& App() {
    return *AppData::GetInstance();
}

// Null when the current form is not a GameForm, so callers must test the result.
screen::GameForm* Screen() {
    return dynamic_cast<screen::GameForm*>(App().frmGame_.get());
}

auto& Shelves() {
    return data::ShopObjects::Get().shelf_;
}

int32_t SaveInt(state::SaveI slot) {
    return App().GetSaveInt(slot);
}

// Flags a counted customer for the screen's drawing, when a screen runs.
void MarkInside(screen::GameForm* screen, int32_t place) {
    if (screen && place >= 0 && size_t(place) < screen->comeShopCustomer.size())
        screen->comeShopCustomer[size_t(place)] = true;
}

void ClearInside(screen::GameForm* screen) {
    if (screen)
        screen->comeShopCustomer.fill(false);
}

// The month's seasonal bonus per group (child man .. elder woman).
int32_t SeasonBonus(int32_t group, int32_t month) {
    // Rows are groups in the order used by CheckComeCustomerNeedPop, columns are months counted
    // from 0: group 0 in month 2 gets 50. The month is checked below, but group must already be 0
    // to 5.
    static constexpr int32_t kTable[6][12] = {
        {0, 0, 50, 0, 0, 0, 0, 0, 0, 0, 30, 50},   {0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 30, 50},
        {0, 0, 50, 30, 0, 0, 0, 0, 0, 0, 30, 50},  {0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 30, 50},
        {50, 0, 50, 30, 0, 0, 0, 0, 0, 0, 30, 50}, {50, 50, 0, 0, 0, 0, 0, 0, 0, 0, 30, 50},
    };
    if (month < 0 || month > 11)
        return 0;
    return kTable[group][month];
}

}  // namespace

double ProductMag() {
    return making::GetProductMag();
}

// Draws from the screen's own generator while one runs and from the street's otherwise, so the
// same call may advance either sequence.
int32_t ScreenRandom(int32_t n) {
    if (screen::GameForm* screen = Screen())
        return screen->NextScreenRandom(n);
    return FloorShared::Get().streetRandom_.NextInt(n);
}

// The shorter forms only fill in defaults; the six-argument one does the work.
void ComeShop(int32_t id, bool enterShop) {
    ComeShop(id, enterShop, false, false, 0, false);
}
void ComeShop(int32_t id, bool enterShop, bool forceEnter) {
    ComeShop(id, enterShop, forceEnter, false, 0, false);
}
void ComeShop(int32_t id, bool enterShop, bool forceEnter, bool ignoreInvalidTime,
              int32_t nowBand) {
    ComeShop(id, enterShop, forceEnter, ignoreInvalidTime, nowBand, false);
}

// Puts one person on the street and, if allowed, sends them shopping. Everyone gets a walk right
// across first; whoever fails the entry test keeps just that walk and passes by.
void ComeShop(int32_t id, bool enterShop, bool forceEnter, bool ignoreInvalidTime, int32_t nowBand,
              bool noMedal) {
    // The pickers below return -1 when nobody can come, so their result may be passed in
    // unchecked.
    if (id == -1)
        return;
    WorldState& w = WorldState::Get();
    AppData& app = App();
    // Stepped up through the function, so the last value tells how far an arrival got.
    w.errCode_ = 20100;
    Human* h = PoolPerson(id);
    // Someone already out must not be restarted, as their script and position would be
    // overwritten.
    if (!h || h->exist_)
        return;
    // Friends get their own umbrella; the rest draw 0 to 2, which gives kinds 1 to 3.
    if (app.GetThisMonthWeather() == 1)
        h->haveUmbrella_ = h->CheckFriend() ? Human::HAVE_UMBRELLA_4 : 1 + AppData::Random(3);
    h->ClearScript();
    const int32_t base = noMedal ? 239 : 236;
    const bool left = ScreenRandom(2) == 1;
    // Spreads people over the width of the street, from -10 to 23. With base 236 and lane 5 the
    // walk starts at y 253 and aims for y 259.
    const int32_t lane = ScreenRandom(34) - 10;
    int32_t targetX;
    h->y_ = float(base + 12 + lane);
    if (left) {
        h->x_ = 2;
        // A forced entry starts close to base, at base - 3 to base - 1, in place of the random
        // lane.
        if (forceEnter) {
            h->y_ = float(base - 3 + AppData::Random(3));
            h->x_ = noMedal ? 4 : 10;
        }
        targetX = 300;
    } else {
        h->x_ = 240;
        if (forceEnter) {
            h->y_ = float(base - 3 + AppData::Random(3));
            h->x_ = noMedal ? 239 : 233;
        }
        targetX = -40;
    }
    h->AddScript(SCR_MOVE, targetX, base + 18 + lane, h->speed_);
    h->exist_ = true;
    w.errCode_ = 20101;
    w.errCode_ = 20102;
    (void)app.GetTime();
    w.errCode_ = 20103;
    // Forced entry skips both the customer limit and the opening hour.
    if (forceEnter) {
        h->DoShoppingAll(true);
        h->enterForced_ = 9;
        return;
    }
    w.errCode_ = 20104;
    // enterShop is tested first, so a mere passer-by doesn't trigger the count, which also
    // rewrites the screen's flags. Before 9:00 only callers that set ignoreInvalidTime get
    // through.
    if (enterShop && GetCustomerWithoutEatinAmount() < w.shopCustomerLimit_ &&
        (app.GetTime() >= kNine || ignoreInvalidTime)) {
        w.errCode_ = 20105;
        if (ignoreInvalidTime)
            h->DoShoppingAll(true, nowBand);
        else
            h->DoShoppingAll();
        w.errCode_ = 20106;
    }
}

// Picks in two draws: each id first has to win a one in twenty chance, then one of the winners is
// chosen evenly. About 4 calls in 100 have no winner at all and return -1 even with everybody
// eligible.
int32_t GetComeAvailableId() {
    std::array<int32_t, 64> avail;  // the screen's tempList_avail
    int32_t n = 0;
    const PoolPass pool;
    for (int32_t id = kFirstCustomer; id <= kLastCustomer; ++id) {
        // Drawn before the person is looked at, so a call uses the same number of first-round
        // draws whoever is in the pool.
        if (AppData::Random(20) != 1)
            continue;
        const Human* h = pool[id];
        if (!h)
            continue;
        if (h->comeAmountLimit_ > 0 || h->comeAmountCount_ > 0)
            avail[size_t(n++)] = id;
    }
    return n == 0 ? -1 : avail[size_t(AppData::Random(n))];
}

// Unlike GetComeAvailableId there is no first lottery: everyone with a limit above zero has an
// even chance, and -1 means there is no such person.
int32_t GetComePasserId() {
    std::array<int32_t, 64> passers;  // the screen's tempList_tikaku
    int32_t n = 0;
    const PoolPass pool;
    for (int32_t id = kFirstCustomer; id <= kLastCustomer; ++id) {
        const Human* h = pool[id];
        if (h && h->comeAmountLimit_ > 0)
            passers[size_t(n++)] = id;
    }
    return n == 0 ? -1 : passers[size_t(AppData::Random(n))];
}

// Starts at a random id from 20 to 83 and steps upwards, going from 84 back to 20. The 65 steps
// visit every id once, so -1 means that truly nobody is eligible.
int32_t GetAbsolutelyComeAvailableId() {
    int32_t id = 20 + AppData::Random(64);
    for (int32_t step = 0; step < 65; ++step) {
        // Only real customers who may come: a limit of -1 marks a friend
        // being removed, and id 20 is a clerk's twin in the pool.
        const Human* h = id >= kFirstCustomer ? PoolPerson(id) : nullptr;
        if (h && h->comeAmountLimit_ > 0 && !h->exist_)
            return id;
        id = id >= kLastCustomer ? 20 : id + 1;
    }
    return -1;
}

// Refills the remaining visits of ids 21 to 70 only; 71 to 84 keep their counts.
void SetComeAvailableAmount() {
    for (int32_t id = kFirstCustomer; id <= 70; ++id)
        if (Human* h = PoolPerson(id))
            h->comeAmountCount_ = h->comeAmountLimit_;
}

// Grows by 1 per 120 points and stops at 240, with a bonus on top. A sum of 5999 gives 49 + 10 =
// 59, and 6000 gives 50 + 20 = 70.
int32_t GetMoreComeFromPop() {
    const int32_t s = GetShopPopSum();
    const int32_t a = s < 28920 ? s / 120 : 240;
    if (s >= 6000)
        return a + 20;
    if (s >= 5000)
        return a + 10;
    return a;
}

int32_t GetShopPopSum() {
    const WorldState& w = WorldState::Get();
    return w.shopPopChild_man_ + w.shopPopChild_woman_ + w.shopPopYoung_man_ +
           w.shopPopYoung_woman_ + w.shopPopElder_man_ + w.shopPopElder_woman_;
}

// Rebuilds the six group popularities from their boosts plus the open shelves. Starting over each
// time keeps repeated calls from piling up. The customer limit depends on the sum, so it is
// renewed at the end.
void CulcPopFromAllShelf() {
    WorldState& w = WorldState::Get();
    w.shopPopChild_man_ = w.shopPopChild_man_Boost;
    w.shopPopChild_woman_ = w.shopPopChild_woman_Boost;
    w.shopPopYoung_man_ = w.shopPopYoung_man_Boost;
    w.shopPopYoung_woman_ = w.shopPopYoung_woman_Boost;
    w.shopPopElder_man_ = w.shopPopElder_man_Boost;
    w.shopPopElder_woman_ = w.shopPopElder_woman_Boost;
    for (data::Shelf& s : Shelves()) {
        if (!s.available_)
            continue;
        // Must run before the shelf's pop fields are read below.
        s.CulcPopAll();
        const int32_t bonus = s.goods_.bonusPop_;
        // The bonus goes to all six groups, so a bonus of 5 raises the popularity sum by 30.
        w.shopPopChild_man_ += s.popChild_man_ + bonus;
        w.shopPopChild_woman_ += s.popChild_woman_ + bonus;
        w.shopPopYoung_man_ += s.popYoung_man_ + bonus;
        w.shopPopYoung_woman_ += s.popYoung_woman_ + bonus;
        w.shopPopElder_man_ += s.popElder_man_ + bonus;
        w.shopPopElder_woman_ += s.popElder_woman_ + bonus;
    }
    SetShopCustomerLimit();
}

// Does two things with the popularity sum: reports the investment plans it has reached and works
// out how many customers may be in the shop.
void SetShopCustomerLimit() {
    // Pairs of needed sum and plan number. They must stay in ascending order, since the loop
    // breaks at the first one not reached: a sum of 1000 reports 31, 8, 35 and 14. Reached plans
    // are reported again on each call.
    static constexpr std::array<std::array<int32_t, 2>, 13> kPlans{{{100, 31},
                                                                    {500, 8},
                                                                    {800, 35},
                                                                    {1000, 14},
                                                                    {1200, 15},
                                                                    {1450, 40},
                                                                    {1980, 41},
                                                                    {2100, 21},
                                                                    {2700, 44},
                                                                    {3300, 45},
                                                                    {3900, 22},
                                                                    {4600, 24},
                                                                    {4980, 48}}};
    WorldState& w = WorldState::Get();
    const int32_t s = GetShopPopSum();
    for (const auto& plan : kPlans) {
        if (s < plan[0])
            break;
        OnNewInvestFlag(plan[1]);
    }
    // The base is held between 2 and 10 and the extras come after, so they can exceed 10. At 15:30
    // a sum of 4600 gives 41, cut to 10, then 2 for the steps at 4000 and 4500 and 1 for the hour,
    // which makes 13.
    int32_t limit = s / 110;
    if (AppData::Random(5) == 1)
        ++limit;
    if (limit <= 2)
        limit = 2;
    if (limit >= 11)
        limit = 10;
    for (int32_t step : {4000, 4500, 5000, 5500})
        if (s >= step)
            ++limit;
    const int32_t t = App().GetTime();
    if (t >= 54000 && t < 57600)
        ++limit;
    limit += 5 * screen::GameForm::GetNowSales();
    if (w.sale_halfPrice_ > 0)
        limit += 2;
    w.shopCustomerLimit_ = limit;
}

// Every group has to meet the person's need; one shortfall refuses them. A popularity of 120 with
// a boost of 20 counts as 140, and a seasonal 50 lifts it to 190.
bool CheckComeCustomerNeedPop(const Human& human) {
    const WorldState& w = WorldState::Get();
    const int32_t m = SaveInt(state::SAVEI_MONTH);
    // The current popularity already holds the base: it counts twice here.
    const int32_t have[6] = {
        w.shopPopChild_man_ + w.shopPopChild_man_Boost,
        w.shopPopChild_woman_ + w.shopPopChild_woman_Boost,
        w.shopPopYoung_man_ + w.shopPopYoung_man_Boost,
        w.shopPopYoung_woman_ + w.shopPopYoung_woman_Boost,
        w.shopPopElder_man_ + w.shopPopElder_man_Boost,
        w.shopPopElder_woman_ + w.shopPopElder_woman_Boost,
    };
    const int32_t need[6] = {human.needPopChild_man_, human.needPopChild_woman_,
                             human.needPopYoung_man_, human.needPopYoung_woman_,
                             human.needPopElder_man_, human.needPopElder_woman_};
    for (int32_t g = 0; g < 6; ++g)
        if (have[g] + SeasonBonus(g, m) < need[g])
            return false;
    return true;
}

// Changes the boosts only. The current popularities and the customer limit follow at the next
// CulcPopFromAllShelf.
void AddShopPopAll(int32_t add) {
    WorldState& w = WorldState::Get();
    w.shopPopChild_man_Boost += add;
    w.shopPopChild_woman_Boost += add;
    w.shopPopYoung_man_Boost += add;
    w.shopPopYoung_woman_Boost += add;
    w.shopPopElder_man_Boost += add;
    w.shopPopElder_woman_Boost += add;
}

void ReduceAllShelfBonusPoint() {
    for (data::Shelf& s : Shelves())
        s.goods_.ReduceBonusPoint();
}

void ResetAllShelfBonusPoint() {
    for (data::Shelf& s : Shelves())
        s.goods_.InitBonusPoint();
}

// Lets a waiting band in gradually, one member on every fourth frame, until the saved sum is used
// up. The sum drops by one per attempt, whether or not someone could come.
void AppearBandCustomer() {
    WorldState& w = WorldState::Get();
    AppData& app = App();
    if (app.GetSaveInt(state::SAVEI_NOW_BAND_AMOUNT_SUM) < 1 || w.frame_ % 4 != 0)
        return;
    MakeCustomerBand(1);
    app.SetSaveInt(state::SAVEI_NOW_BAND_AMOUNT_SUM,
                   app.GetSaveInt(state::SAVEI_NOW_BAND_AMOUNT_SUM) - 1);
}

void MakeCustomerBand(int32_t amount) {
    AppData& app = App();
    // Read once before the loop, so everyone made in this call gets the same number although the
    // saved amount rises with each of them.
    const int32_t band = app.GetSaveInt(state::SAVEI_NOW_BAND_AMOUNT);
    if (screen::GameForm* screen = Screen())
        screen->nowBandNumber = band;
    for (int32_t i = 0; i < amount; ++i) {
        // ignoreInvalidTime is set, so bands may enter before 9:00, but the customer limit still
        // applies to them.
        ComeShop(GetAbsolutelyComeAvailableId(), true, false, true, band, false);
        app.SetSaveInt(state::SAVEI_NOW_BAND_AMOUNT,
                       app.GetSaveInt(state::SAVEI_NOW_BAND_AMOUNT) + 1);
    }
}

int32_t GetExistCustomer() {
    int32_t n = 0;
    // The callback returns false so that Find never stops early and serves as a plain loop over
    // the pool.
    PoolPass().Find(kPoolSize, [&n](int32_t, const Human& h) {
        n += h.exist_ && !h.flagClerk_;
        return false;
    });
    return n;
}

// Counts customers inside and flags each for the screen. GetCustomerWithoutEatinAmount writes the
// same flags by a different rule, so they show whichever of the two ran last.
int32_t GetCustomerAmount() {
    screen::GameForm* screen = Screen();
    ClearInside(screen);
    int32_t n = 0;
    const PoolPass pool;
    for (int32_t i = 0; i < kPoolSize; ++i) {
        const Human* h = pool[i];
        if (h && h->enterShopNow_ && !h->flagClerk_ && h->nowShelfID_ != -1 && h->y_ < 220 &&
            h->exist_) {
            ++n;
            MarkInside(screen, i);
        }
    }
    return n;
}

// The count ComeShop holds against the limit. Customers going home are left out, so their places
// open up before they have left.
int32_t GetCustomerWithoutEatinAmount() {
    screen::GameForm* screen = Screen();
    ClearInside(screen);
    int32_t n = 0;
    const PoolPass pool;
    for (int32_t i = 0; i < kPoolSize; ++i) {
        const Human* h = pool[i];
        if (h && h->enterShopNow_ && !h->flagClerk_ && h->nowShelfID_ != -1 && !h->goHomeNow_) {
            ++n;
            MarkInside(screen, i);
        }
    }
    return n;
}

// Gives the longest wait of any customer present, not a number of people; 0 when there is none.
int32_t GetCustomerRegiAmount() {
    int32_t most = 0;
    PoolPass().Find(kPoolSize, [&most](int32_t, const Human& h) {
        if (h.exist_ && !h.flagClerk_)
            most = std::max(most, h.regiWaitCount_);
        return false;
    });
    return most;
}

int32_t GetAvailableCustomerAmount() {
    int32_t n = 0;
    const PoolPass pool;
    for (int32_t id = kFirstCustomer; id <= kLastCustomer; ++id)
        if (const Human* h = pool[id]; h && h->comeAmountLimit_ > 0)
            ++n;
    return n;
}

// The list lives in WorldState and is refilled on each call, so a kept reference changes with the
// next one. Ids are packed at the front and the remaining slots hold -1.
const std::array<int32_t, 64>& GetAvailableCustomerList() {
    auto& list = WorldState::Get().retGetAvail;
    list.fill(-1);
    size_t n = 0;
    const PoolPass pool;
    for (int32_t id = kFirstCustomer; id <= kLastCustomer; ++id)
        if (const Human* h = pool[id]; h && h->comeAmountLimit_ > 0)
            list[n++] = h->id_;
    return list;
}

int32_t GetHaveTableAmount() {
    const auto& tables = WorldState::Get().eatTableAvailable;
    return int32_t(std::count_if(tables.begin(), tables.end(),
                                 [](int32_t t) { return t != WorldState::DONT_HAVE_TABLE; }));
}

core::String FirstComeComment(int32_t id) {
    // The greetings start at id 21: id 74 reads entry 53, and ids outside the range get an empty
    // text.
    if (id < kFirstCustomer || id > 74)
        return core::String(u"");
    return core::String(std::u16string_view(kFirstComeGreetings[size_t(id - kFirstCustomer)]));
}

// An entry of 1 means a greeting is due and 2 that it is done. It becomes 2 even without a screen,
// so a greeting missed that way isn't made up later.
void CheckFirstComeInShopAndTalk() {
    auto& due = WorldState::Get().checkFirstComeInCustomer_;
    screen::GameForm* screen = Screen();
    for (int32_t id = 0; id < int32_t(due.size()); ++id) {
        // These six are passed over before their entry is read, so it is left as it stands.
        if (id == 21 || id == 22 || id == 23 || id == 44 || id == 45 || id == 46)
            continue;
        if (due[size_t(id)] != 1)
            continue;
        if (screen)
            screen->Talk(boot::MyFormBase::LT(FirstComeComment(id)), id);
        due[size_t(id)] = 2;
    }
}

// Clears a shelf out of everybody's plans. Customers lose it from their route, and those bound for
// it right now are turned away according to how far they have got; clerks filling it go back to
// the stock.
void EraseAllCustomerRootToShelf(int32_t shelfId) {
    const PoolPass pool;
    for (int32_t i = 0; i < kPoolSize; ++i) {
        Human* h = pool[i];
        if (!h || !h->exist_ || h->flagClerk_)
            continue;
        h->EraseRootToShelf(shelfId);
        if (h->nowShelfID_ != shelfId || h->goHomeNow_ || !h->enterShopNow_)
            continue;
        // Nothing picked yet: someone inside goes home, someone still outside walks on across the
        // street. From x 150 the target is -40, from x 100 it is 300.
        if (!h->pickSucretFlag_ && !h->putSucretRegiFlag_) {
            h->ClearScript();
            if (h->y_ <= 224)
                h->GoHomeFromShelf(1);
            else
                h->AddScript(SCR_MOVE, h->x_ > 120 ? -40 : 300, int32_t(h->y_ + 1), h->speed_);
        } else if (!h->putSucretRegiFlag_ && h->scriptLength_ >= 1 &&
                   h->script_[0][0] == SCR_PICK_SUCRET) {
            // Caught in the middle of picking: the amount and flag are cleared first, so the
            // customer leaves with nothing to pay for. Those who have finished picking carry on to
            // the register.
            h->pickSucretAmount_ = 0;
            h->pickSucretFlag_ = false;
            h->ClearScript();
            h->SetFukidashi(-1, -1, -1);
            h->GoHomeFromShelf(1);
        }
    }
    for (int32_t i = 0; i < kClerkCount; ++i) {
        Human* c = ClerkAt(i);
        if (!c || !c->exist_ || !c->nowCharging_ || c->nowChargingId_ != shelfId)
            continue;
        c->nowCharging_ = false;
        c->ClearScript();
        c->AddScript(SCR_MOVE_STOCK, Human::STOCK_X, Human::STOCK_Y, c->speed_);
        c->AddScript(SCR_CLERK_PATROL);
    }
}

void EraseAllTargetStock(int32_t id) {
    making::RemoveConveyorSucretKind(id, making::GetExistSucretKindAmount(id));
    auto& list = data::ShopObjects::Get().sucretOnConveyor;
    // Runs from the back, because erasing shifts the later entries down and a forward loop would
    // skip the one after each hit.
    for (size_t i = list.size(); i-- > 0;)
        if (list[i].sucretKind_ == id)
            list.erase(list.begin() + std::ptrdiff_t(i));
}

// Resets ovens, clerks and conveyor for a new preparation phase, then fills the shelves if that
// effect is on.
void InitPreparePhase() {
    for (data::Oven& oven : data::ShopObjects::Get().oven_)
        oven.Init();
    PrepareClerkSort();
    data::ShopObjects::Get().sucretOnConveyor.clear();
    if (WorldState::Get().allShelfFullCharge_)
        for (int32_t id = 0; id < 7; ++id)
            FullChargeShelf(id);
}

// Fills the shelf without taking any money, unlike the piece by piece restocking. Closed shelves
// stay as they are.
void FullChargeShelf(int32_t id) {
    if (id < 0 || id >= 7)
        return;
    data::Shelf& s = Shelves()[size_t(id)];
    if (s.available_)
        s.amountsOfGoods_ = s.maxAmountsOfGoods_;
}

void UpdatePopular() {
    WorldState& w = WorldState::Get();
    int32_t sum = w.popularBoost_;
    PoolPass().Find(kPoolSize, [&sum](int32_t, const Human& h) {
        // Level 1 adds nothing and each level above it adds 2, so level 3 adds 4. The total is
        // capped at 395 below.
        sum += 2 * h.money_lv_ - 2;
        return false;
    });
    w.popular_ = std::min(sum, 395);
}

// Sets the month's share of popular_: 1 in month 0, 3 in months 3, 7, 8 and 11, otherwise 2. It
// shows once UpdatePopular runs, and a month out of range leaves the old boost in place.
void CustomerTrendMonth() {
    const int32_t m = SaveInt(state::SAVEI_MONTH);
    if (m < 0 || m > 11)
        return;
    int32_t boost = 2;
    if (m == 0)
        boost = 1;
    else if (m == 3 || m == 7 || m == 8 || m == 11)
        boost = 3;
    WorldState::Get().popularBoost_ = boost;
}

}  // namespace game::floor
