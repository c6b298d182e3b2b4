// A business day with customers and the new game's staff at work (clerk 1
// in the hall restocking and serving, clerk 9 in the kitchen baking) over
// the real kitchen line, held to the floor's invariants on every tick: every
// queued customer served, the shelves restocked, the ovens baking, and the
// money moved only by the payments, the food costs and the clock. And the
// customer call answered by the floor.

#include "game/making/KitchenLine.h"
#include "tests/game/floor/FloorDriver.h"
#include "tests/game/floor/VisitFixture.h"

namespace sweetshop::test {
namespace {

namespace mk = game::making;
using game::screen::GameForm;

class StaffedDay : public VisitTest {
  protected:
    static bool Buying(const Human& h) {
        return h.exist_ && !h.flagClerk_ && h.scriptLength_ > 0 && h.script_[0][0] == pe::SCR_BUY;
    }
};

TEST_F(StaffedDay, EveryQueuedCustomerIsServedAndTheBooksAgree) {
    floor::FloorDriver d(A());
    d.Seed(21);
    d.workingClerks = true;
    A().SetSaveInt(AppData::SAVEI_REGI_WAIT_COUNT, 0);
    shop::At(A(), 4, 7);
    const int32_t prices[3] = {300, 450, 700};
    for (int32_t s = 0; s < 3; ++s) {
        Shelf& shelf = d.Stock(s, 6, prices[s], 450 + 100 * s, 350 + 50 * s);
        shelf.goods_.sucretKind_ = shelf.sucretKind_ = s;
        shelf.goods_.foodCost_ = 20 + 5 * s;
    }
    W().chargeAvailableShelf_.fill(true);
    W().eatTableAvailable = {-1, -1, -1, 100};
    for (auto& o : ShopObjects::Get().oven_)
        o.available_ = true;
    mk::ResetDough();
    floor::StaffHallAndKitchen();
    d.Regulars(21, 60, 4000);
    fl::AddShopPopAll(150);
    fl::CulcPopFromAllShelf();

    const int32_t startMonth = Int(AppData::SAVEI_MONTH);
    std::array<bool, pe::kPoolSize> buying{};
    int32_t served = 0, gaveUp = 0, placed = 0, bakes = 0, problems = 0;
    bool closedChecked = false;
    while (d.ticks < 20000) {
        const int32_t monthBefore = Int(AppData::SAVEI_MONTH);
        const int64_t money = A().GetNowMoney(), clock = d.clockMoney;
        const int64_t clockSales = d.clockSales, clockMaterial = d.clockMaterial;
        const int32_t sales = A().GetThisMonth(AppData::Ledger::Sales);
        const int32_t material = A().GetThisMonth(AppData::Ledger::MaterialCost);
        std::array<int32_t, 3> goods{};
        for (int32_t s = 0; s < 3; ++s)
            goods[size_t(s)] = S(s).amountsOfGoods_;
        bool baking[4];
        for (size_t o = 0; o < 4; ++o)
            baking[o] = ShopObjects::Get().oven_[o].makingNow_;

        d.Tick();

        if (Int(AppData::SAVEI_MONTH) == monthBefore) {
            // The payments into the money and the sales; the food costs of
            // the placed pieces out of the money into the material cost.
            const int64_t paid =
                A().GetThisMonth(AppData::Ledger::Sales) - sales - (d.clockSales - clockSales);
            const int64_t food = A().GetThisMonth(AppData::Ledger::MaterialCost) - material -
                                 (d.clockMaterial - clockMaterial);
            ASSERT_EQ(A().GetNowMoney() - money - (d.clockMoney - clock), paid - food)
                << "tick " << d.ticks;
        }
        for (int32_t s = 0; s < 3; ++s)
            if (S(s).amountsOfGoods_ > goods[size_t(s)])
                placed += S(s).amountsOfGoods_ - goods[size_t(s)];
        for (size_t o = 0; o < 4; ++o)
            bakes += ShopObjects::Get().oven_[o].makingNow_ && !baking[o];
        for (int32_t i = 21; i < pe::kPoolSize; ++i) {
            const Human& h = P(i);
            const bool now = Buying(h);
            // A served customer leaves the register with the purchase; one
            // who gave up has it cleared.
            if (buying[size_t(i)] && !now)
                ++(h.purchaseAmount_ > 0 ? served : gaveUp);
            buying[size_t(i)] = now;
        }
        for (const std::string& p : floor::FloorProblems())
            if (problems++ < 5)
                ADD_FAILURE() << p << " at " << A().GetTime();

        const bool nextDay = Int(AppData::SAVEI_MONTH) != startMonth;
        const int32_t t = A().GetTime();
        if (!closedChecked && nextDay && t >= 3600) {
            // Closed: the queue empty and nobody left inside.
            closedChecked = true;
            EXPECT_EQ(Int(AppData::SAVEI_REGI_WAIT_COUNT), 0);
            EXPECT_EQ(game::floor::GetCustomerAmount(), 0);
        }
        if (nextDay && t >= 7 * 3600)
            break;
    }
    ASSERT_TRUE(closedChecked) << "the day did not end";
    EXPECT_GT(served, 10);
    EXPECT_EQ(gaveUp, 0) << "the hall clerk leaves its restocking for the register";
    EXPECT_GE(bakes, 5) << "the kitchen clerk keeps the ovens busy";
    EXPECT_GT(placed, 5) << "the shelves are restocked";
}

TEST_F(StaffedDay, TheCustomerCallBringsInOneWhoMayComeAndIsRefusedWhenAllAreIn) {
    floor::FloorDriver d(A());
    shop::At(A(), 4, 10);
    Stock(0, 10, 300);
    for (int32_t id = 21; id < pe::kPoolSize; ++id)
        P(id).comeAmountLimit_ = 0;
    d.Regulars(30, 31, 4000);
    EXPECT_EQ(game::floor::GetAvailableCustomerAmount(), 2);
    ASSERT_FALSE(GameForm::CantUseCommandYobikomi());

    GameForm::DoCommandYobikomi(true);
    const int32_t first = P(30).exist_ ? 30 : 31;
    ASSERT_TRUE(P(first).exist_) << "one of the two who may come was called";
    EXPECT_NE(P(first).enterForced_, 0);
    EXPECT_FALSE(GameForm::CantUseCommandYobikomi()) << "one more may still come";

    GameForm::DoCommandYobikomi(true);
    EXPECT_TRUE(P(30).exist_ && P(31).exist_);
    EXPECT_EQ(game::floor::GetAbsolutelyComeAvailableId(), -1);
    EXPECT_TRUE(GameForm::CantUseCommandYobikomi()) << "everyone who may come is in";
}

}  // namespace
}  // namespace sweetshop::test
