// One business day of the new game's staff (clerk 1 in the hall, clerk 9 in
// the kitchen) over the real kitchen line: dough, ovens, conveyor and the
// restock watchdog. Customers are a stand-in that takes a piece off a shelf
// now and then, so the shelves need restocking all day.
#include <string>

#include "game/data/ShopObjects.h"
#include "game/making/KitchenLine.h"
#include "game/persons/Roster.h"
#include "game/state/AppData.h"
#include "tests/game/floor/FloorDriver.h"
#include "tests/game/floor/FloorFixture.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

using game::data::Shelf;
using game::data::ShopObjects;
namespace pe = game::persons;
namespace mk = game::making;

class ClerkDay : public StateTest {
  protected:
    ClerkDay() {
        WorldState::Reset();
        Game();
        pe::CreateAllCharaData();
        pe::CreateAllClerkData();
    }
    ~ClerkDay() override { WorldState::Reset(); }
    void Clock(int32_t seconds) {
        app_->SetSaveInt(AppData::SAVEI_WEEK, seconds / 21600);
        app_->SetSaveInt(AppData::SAVEI_TIME, seconds % 21600 * 4);
    }
};

TEST_F(ClerkDay, TheShelvesAreRestockedAndTheOvensBakeAllDayAndTheBooksAgree) {
    WorldState& w = WorldState::Get();
    const auto [hallAt, kitchenAt] = floor::StaffHallAndKitchen();
    Human& hall = *hallAt;
    Human& kitchen = *kitchenAt;
    auto& shop = ShopObjects::Get();
    for (int32_t i = 0; i < 3; ++i) {
        Shelf& s = shop.shelf_[size_t(i)];
        s.available_ = true;
        s.maxAmountsOfGoods_ = 8;
        s.amountsOfGoods_ = 2;
        s.goods_.sucretKind_ = s.sucretKind_ = i;
        s.goods_.foodCost_ = 5 + i;
    }
    w.chargeAvailableShelf_.fill(true);
    for (auto& o : shop.oven_)
        o.available_ = true;
    mk::ResetDough();
    app_->SubMoney(int32_t(app_->GetNowMoney()));
    const int32_t cost0 = app_->GetThisMonthMaterialCost();

    int32_t placed = 0, sold = 0, bakes = 0;
    int64_t foodCosts = 0;
    constexpr int32_t kOpen = 32400, kTicks = 2500, kSecondsPerTick = 18;
    for (int32_t tick = 0; tick < kTicks; ++tick) {
        Clock(kOpen + tick * kSecondsPerTick);
        std::array<int32_t, 3> before{};
        for (size_t i = 0; i < 3; ++i)
            before[i] = shop.shelf_[i].amountsOfGoods_;
        bool baking[4];
        for (size_t o = 0; o < 4; ++o)
            baking[o] = shop.oven_[o].makingNow_;
        hall.Update();
        kitchen.Update();
        for (auto& o : shop.oven_)
            o.Update();
        mk::UpdateSucretStock();
        mk::UpdateSucretConveyor();
        mk::CheckAndResetChargeTime();
        for (size_t i = 0; i < 3; ++i) {
            const Shelf& s = shop.shelf_[i];
            ASSERT_GE(s.amountsOfGoods_, 0) << tick;
            ASSERT_LE(s.amountsOfGoods_, s.maxAmountsOfGoods_) << tick;
            ASSERT_GE(s.amountsOfGoods_, before[i]) << "only clerks touch the goods here";
            placed += s.amountsOfGoods_ - before[i];
            foodCosts += int64_t(s.amountsOfGoods_ - before[i]) * s.goods_.foodCost_;
        }
        for (size_t o = 0; o < 4; ++o)
            bakes += shop.oven_[o].makingNow_ && !baking[o] ? 1 : 0;
        if (hall.nowChargingId_ >= 0) {
            ASSERT_FALSE(w.chargeAvailableShelf_[size_t(hall.nowChargingId_)]) << tick;
        }
        ASSERT_LE(hall.scriptLength_, 8) << tick;
        ASSERT_LE(kitchen.scriptLength_, 8) << tick;
        // The stand-in customers buy a piece every 100 ticks, round the shelves.
        if (tick % 100 == 99) {
            Shelf& s = shop.shelf_[size_t(tick / 100 % 3)];
            if (s.amountsOfGoods_ > 0) {
                --s.amountsOfGoods_;
                ++sold;
            }
        }
    }
    EXPECT_GE(bakes, 5) << "the kitchen clerk keeps the ovens busy";
    // What the ovens bake is what the shelves receive: all but the few on
    // the conveyor at closing.
    EXPECT_GE(placed, 8);
    EXPECT_GE(placed + int32_t(shop.sucretOnConveyor.size()), bakes - 1);
    EXPECT_GT(sold, 10);
    EXPECT_EQ(app_->GetNowMoney(), -foodCosts) << "each placed piece paid at its food cost";
    EXPECT_EQ(app_->GetThisMonthMaterialCost() - cost0, foodCosts);
}

}  // namespace
}  // namespace sweetshop::test
