#pragma once
// The shop floor run headless, for whole visits, business days and soaks:
// the shop screen's clock (GameForm::ProgressTime: arrivals, passers-by,
// the hour's schedule) and the floor's steps of the simulation tick in its
// order (the walks of FloorLists.h, Human::Update), the door among them; a register clerk at the
// counter; and the invariant checker, run after every tick.
//
// By default the clerks are not updated, so a register clerk placed with
// RegisterClerk stays at the counter; with workingClerks set they work as
// the tick has them (after the customers), with the kitchen line's ovens,
// conveyor, dough and restock watchdog.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/ShopObjects.h"
#include "game/floor/Customers.h"
#include "game/floor/FloorLists.h"
#include "game/making/KitchenLine.h"
#include "game/persons/FloorShared.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/WorldState.h"
#include "tests/game/screen/ScreenFloorFixture.h"

namespace sweetshop::test::floor {

using game::persons::Human;

// Clerk 1 in the hall and at the register, clerk 9 in the kitchen, both
// standing in the shop at a working pace, as a staffed day starts.
inline std::pair<Human*, Human*> StaffHallAndKitchen() {
    auto& roster = game::state::WorldState::Get().clerkManage_;
    roster[0] = 1;
    roster[1] = 9;
    Human* hall = game::persons::ClerkAt(0);
    Human* kitchen = game::persons::ClerkAt(8);
    for (Human* c : {hall, kitchen}) {
        c->exist_ = true;
        c->speed_ = 190;
        c->charge_ = 120;
        c->x_ = 189;
        c->y_ = 120;
    }
    hall->role_ = Human::ROLE_CHARGE_AND_REGI;
    kitchen->role_ = Human::ROLE_KITCHEN;
    return {hall, kitchen};
}

// The invariants of the floor; each broken one as a line naming it.
inline std::vector<std::string> FloorProblems(bool shelvesUntouched = true) {
    namespace fl = game::floor;
    namespace pe = game::persons;
    using game::state::WorldState;
    std::vector<std::string> out;
    auto fail = [&out](const std::string& what, int32_t who) {
        out.push_back(what + " (" + std::to_string(who) + ")");
    };
    WorldState& w = WorldState::Get();
    auto& shelves = game::data::ShopObjects::Get().shelf_;
    AppData& app = *AppData::GetInstance();

    bool customerPresent = false;
    // Seen values without a heap: the soak asks this after every tick.
    struct Seen {
        std::array<int32_t, game::persons::kPoolSize> v;
        size_t n = 0;
        bool insert(int32_t x) {
            if (std::find(v.begin(), v.begin() + long(n), x) != v.begin() + long(n))
                return false;
            v[n++] = x;
            return true;
        }
    } places, tables;
    for (int32_t i = 0; i < pe::kPoolSize; ++i) {
        const Human* h = pe::PoolPerson(i);
        if (!h) {
            fail("missing person", i);
            continue;
        }
        if (h->id_ != i)
            fail("id is not its place", i);
        if (h->scriptLength_ < 0 || h->scriptLength_ > h->script_.capacity)
            fail("script outside its queue", i);
        if (h->nowShelfID_ < -1 || h->nowShelfID_ > 6 || h->pickShelfNowId_ < -1 ||
            h->pickShelfNowId_ > 6)
            fail("shelf index out of range", i);
        if (h->nowEatTableID_ != Human::NO_EAT_TABLE &&
            (h->nowEatTableID_ < 0 || h->nowEatTableID_ > 3))
            fail("table index out of range", i);
        if (h->fukidashi_ < -1 || h->fukidashi_ > 68 || h->drinkKind_ < 0 || h->drinkKind_ > 2)
            fail("balloon or drink out of range", i);
        if (h->regiWaitCount_ < 0)
            fail("negative queue place", i);
        if (h->nowEatTableID_ != Human::NO_EAT_TABLE && !tables.insert(h->nowEatTableID_))
            fail("two persons hold one table", i);
        if (!h->exist_ || h->flagClerk_)
            continue;
        customerPresent = true;
        bool queued = false;
        for (int32_t r = 0; r < h->scriptLength_ && r < h->script_.capacity; ++r)
            queued = queued || h->script_[r][0] == game::persons::SCR_BUY;
        if (queued && !places.insert(h->regiWaitCount_))
            fail("two queued customers on one place", i);
    }
    for (int32_t t = 0; t < 4; ++t) {
        const int32_t holder = w.eatTableAvailable[size_t(t)];
        if (holder == -1 || holder == WorldState::DONT_HAVE_TABLE)
            continue;
        const Human* h = pe::PoolPerson(holder);
        if (!h || h->nowEatTableID_ != t)
            fail("held table whose holder sits elsewhere", t);
    }
    const int32_t queue = app.GetSaveInt(AppData::SAVEI_REGI_WAIT_COUNT);
    if (queue < 0)
        fail("negative register queue", queue);
    if (!customerPresent && queue != 0)
        fail("register queue with nobody present", queue);
    for (int32_t s = 0; s < 7; ++s) {
        const auto& shelf = shelves[size_t(s)];
        const int32_t reserve = w.shelfReserve_[size_t(s)];
        if (reserve < 0)
            fail("negative shelf reserve", s);
        if (shelvesUntouched && reserve > shelf.amountsOfGoods_)
            fail("reserve above the goods", s);
        if (shelf.amountsOfGoods_ < 0 || shelf.amountsOfGoods_ > shelf.maxAmountsOfGoods_)
            fail("goods outside the capacity", s);
    }
    int32_t atRegister = 0;
    for (int32_t c = 0; c < pe::kClerkCount; ++c)
        if (const Human* h = pe::ClerkAt(c);
            h && h->exist_ && (h->goToRegiNow_ || h->iamRegiNow_ > 0))
            ++atRegister;
    if (atRegister > 1)
        fail("clerks at the register", atRegister);
    return out;
}

// One shop screen's clock and the floor of the world, stepped tick by tick.
class FloorDriver {
  public:
    explicit FloorDriver(AppData& app) : app_(app), screen_(core::New<GameForm>()) {
        app_.frmGame_ = screen_;
        Seed(1);
    }
    ~FloorDriver() { app_.frmGame_ = nullptr; }
    FloorDriver(const FloorDriver&) = delete;
    FloorDriver& operator=(const FloorDriver&) = delete;

    // Every source of the run from one seed.
    void Seed(int64_t seed) {
        game::state::GameContext::Current().randomScript_ = nullptr;
        screen_->randomScript_ = nullptr;
        AppData::SetRandomSeed(seed);
        screen_->SeedRandom(seed + 1);
        game::persons::FloorShared::Get().random_.SetSeed(seed + 2);
        game::persons::FloorShared::Get().streetRandom_.SetSeed(seed + 3);
    }

    // Shelf place in use with amount pieces of goods at price (capacity 20),
    // all free to promise.
    game::data::Shelf& Stock(int32_t place, int32_t amount, int32_t price, int32_t appearance,
                             int32_t taste) {
        auto& s = game::data::ShopObjects::Get().shelf_[size_t(place)];
        s.available_ = true;
        s.kind_ = game::data::Shelf::KIND_NORMAL_MIDDLE;
        s.maxAmountsOfGoods_ = 20;
        s.amountsOfGoods_ = amount;
        s.trendBoost_ = 3;
        s.goods_.sellPrice_ = price;
        s.goods_.finalAppearance_ = appearance;
        s.goods_.finalTaste_ = taste;
        s.goods_.calory_ = 150;  // a few pieces a customer
        static constexpr const char16_t* kNames[7] = {
            u"ぷりん", u"けーき", u"まかろん", u"たると", u"どーなつ", u"ぜりー", u"ぱふぇ"};
        s.goods_.name_ = core::String(std::u16string_view(kNames[place]));
        game::state::WorldState::Get().shelfReserve_[size_t(place)] = amount;
        return s;
    }
    // Clerk list entry 0 at the register, as the clerks' work will put it.
    Human& RegisterClerk() {
        Human& c = *game::persons::ClerkAt(0);
        c.exist_ = true;
        c.iamRegiNow_ = 60;
        c.state_ = Human::STATE_REGI;
        c.x_ = float(Human::POS_REGI_X);
        c.y_ = float(Human::POS_REGI_Y);
        return c;
    }
    // Customers first..last may come, with the money to buy.
    void Regulars(int32_t first, int32_t last, int32_t money) {
        for (int32_t id = first; id <= last; ++id) {
            Human& h = *game::persons::PoolPerson(id);
            h.comeAmountLimit_ = h.comeAmountCount_ = 1;
            h.defaultMoney_ = h.boostMoney_ = money;
            if (h.speed_ <= 40)
                h.speed_ = 150;
        }
    }

    // One tick: the frame's band arrival, then the tick's floor calls in
    // their order, the clock among them.
    void Tick() {
        namespace fl = game::floor;
        namespace pe = game::persons;
        game::state::WorldState& w = game::state::WorldState::Get();
        fl::AppearBandCustomer();
        pe::CheckDoubleClerk();
        if (w.frame_ % 5 == 0)
            Human::CheckRegiWait0();
        w.frame_ = w.frame_ == INT32_MAX ? 0 : w.frame_ + 1;
        const int64_t before = app_.GetNowMoney();
        const int32_t sales = app_.GetThisMonth(AppData::Ledger::Sales);
        const int32_t material = app_.GetThisMonth(AppData::Ledger::MaterialCost);
        screen_->ProgressTime(0, 0);
        clockMoney += app_.GetNowMoney() - before;
        clockSales += app_.GetThisMonth(AppData::Ledger::Sales) - sales;
        clockMaterial += app_.GetThisMonth(AppData::Ledger::MaterialCost) - material;
        pe::CulcAndSetExistRegiClerk();
        // Present persons only: an absent one keeps its particles here.
        for (int32_t i = 0; i < pe::kPoolSize; ++i)
            if (const Human* h = pe::PoolPerson(i); h && h->exist_)
                fl::UpdatePersonAndReset(i);
        if (workingClerks)
            for (int32_t i = 0; pe::ClerkAt(i); ++i) {
                Human& c = *pe::ClerkAt(i);
                if (!c.exist_)
                    continue;
                c.Update();
                if (fl::ClerkOffScreen(c.GetDrawX()))
                    pe::RemoveClerk(i);
            }
        screen_->CheckAutoDoorOpen();
        if (workingClerks) {
            for (auto& oven : game::data::ShopObjects::Get().oven_)
                oven.Update();
            game::making::UpdateSucretConveyor();
            game::making::UpdateSucretStock();
            game::making::CheckAndResetChargeTime();
        }
        fl::UpdatePopular();
        fl::CustomerTrendMonth();
        ++ticks;
    }

    GameForm& Screen() { return *screen_; }

    WindowStack windows;
    int64_t clockMoney = 0;     // what the clock's steps moved
    int64_t clockSales = 0;     // and booked as sales
    int64_t clockMaterial = 0;  // and as food costs
    bool workingClerks = false;
    int64_t ticks = 0;

  private:
    AppData& app_;
    core::Ref<GameForm> screen_;
};

}  // namespace sweetshop::test::floor
