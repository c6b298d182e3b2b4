// One business day on the headless host, 07:00 to 07:00, with a register
// clerk and no restocking, held to the floor's invariants on every tick:
// who enters and when, the goods against what was sold, the books against
// the money, and an empty, closed shop at the next opening.

#include "tests/game/floor/FloorDriver.h"
#include "tests/game/floor/VisitFixture.h"

namespace sweetshop::test {
namespace {

using BusinessDay = VisitTest;

int32_t Counted() {
    int32_t n = 0;
    for (int32_t i = 0; i < pe::kPoolSize; ++i) {
        const Human& h = *pe::PoolPerson(i);
        n += h.enterShopNow_ && !h.flagClerk_ && h.nowShelfID_ != -1 && !h.goHomeNow_;
    }
    return n;
}

TEST_F(BusinessDay, FromOpeningToOpening) {
    for (int64_t seed : {11, 12}) {
        WorldState::Reset();
        pe::CreateAllCharaData();
        pe::CreateAllClerkData();
        floor::FloorDriver d(A());
        d.Seed(seed);
        A().SetSaveInt(AppData::SAVEI_REGI_WAIT_COUNT, 0);
        shop::At(A(), 4, 7);
        const int32_t prices[4] = {250, 400, 600, 900};
        for (int32_t s = 0; s < 4; ++s)
            d.Stock(s, 12, prices[s], 400 + 100 * s, 300 + 50 * s);
        W().eatTableAvailable = {-1, -1, -1, 100};
        A().AddCoffeeStock(5);
        d.RegisterClerk();
        d.Regulars(21, 60, 4000);
        fl::AddShopPopAll(150);
        fl::CulcPopFromAllShelf();

        std::array<int32_t, 7> opening{};
        for (int32_t s = 0; s < 7; ++s)
            opening[size_t(s)] = S(s).amountsOfGoods_;
        // The month's count may be reset at the month's end: only its rises
        // are summed.
        int32_t sold = 0, soldCount = Int(AppData::SAVEI_THIS_MONTH_SELL_AMOUNT);
        const int32_t startMonth = Int(AppData::SAVEI_MONTH);

        std::array<bool, 85> inside{};
        int64_t moneyAt9 = -1, salesAt9 = 0, clockAt9 = 0, clockSalesAt9 = 0;
        int64_t moneyAt21 = -1, salesAt21 = 0, clockAt21 = 0, clockSalesAt21 = 0;
        int32_t entered = 0, problems = 0;
        bool closedChecked = false;
        while (d.ticks < 20000) {
            const int32_t limit = W().shopCustomerLimit_;
            const int32_t monthBefore = Int(AppData::SAVEI_MONTH);
            const int64_t money = A().GetNowMoney(), clock = d.clockMoney,
                          clockSales = d.clockSales;
            const int32_t visits = Int(AppData::SAVEI_ALL_VISITOR),
                          monthVisits = Int(AppData::SAVEI_THIS_MONTH_COME_AMOUNT),
                          booked = Int(AppData::SAVEI_THIS_MONTH_SALES_SUM);
            d.Tick();
            if (Int(AppData::SAVEI_MONTH) == monthBefore) {
                // What the floor moved this tick: the payments, into the
                // money and the month's sales together; every visit counted
                // twice over.
                EXPECT_EQ(
                    A().GetNowMoney() - money - (d.clockMoney - clock),
                    Int(AppData::SAVEI_THIS_MONTH_SALES_SUM) - booked - (d.clockSales - clockSales))
                    << "tick " << d.ticks;
                // (The clock clears the month's visits once a day.)
                if (Int(AppData::SAVEI_THIS_MONTH_COME_AMOUNT) >= monthVisits) {
                    EXPECT_EQ(Int(AppData::SAVEI_ALL_VISITOR) - visits,
                              Int(AppData::SAVEI_THIS_MONTH_COME_AMOUNT) - monthVisits);
                }
            }
            const int32_t count = Int(AppData::SAVEI_THIS_MONTH_SELL_AMOUNT);
            if (count > soldCount)
                sold += count - soldCount;
            soldCount = count;
            const int32_t t = A().GetTime();
            const bool nextDay = Int(AppData::SAVEI_MONTH) != startMonth;
            for (const std::string& p : floor::FloorProblems())
                if (problems++ < 5)
                    ADD_FAILURE() << p << " at " << t << " seed " << seed;
            for (int32_t i = 21; i < pe::kPoolSize; ++i) {
                const Human& h = P(i);
                const bool now = h.enterShopNow_ && h.nowShelfID_ != -1;
                if (now && !inside[size_t(i)]) {
                    ++entered;
                    EXPECT_TRUE(t >= 32400 || h.enterForced_ != 0) << i << " at " << t;
                    EXPECT_LE(Counted(), limit) << i << " at " << t;
                }
                inside[size_t(i)] = now;
            }
            if (moneyAt9 < 0 && t >= 32400 && !nextDay) {
                moneyAt9 = A().GetNowMoney();
                salesAt9 = A().GetThisMonth(AppData::Ledger::Sales);
                clockAt9 = d.clockMoney;
                clockSalesAt9 = d.clockSales;
            }
            if (moneyAt21 < 0 && t >= 75600 && !nextDay) {
                moneyAt21 = A().GetNowMoney();
                salesAt21 = A().GetThisMonth(AppData::Ledger::Sales);
                clockAt21 = d.clockMoney;
                clockSalesAt21 = d.clockSales;
            }
            if (!closedChecked && nextDay && t >= 3600) {
                // Closed: the queue empty and every table free.
                closedChecked = true;
                EXPECT_EQ(Int(AppData::SAVEI_REGI_WAIT_COUNT), 0);
                for (int32_t table : W().eatTableAvailable)
                    EXPECT_TRUE(table == -1 || table == 100) << table;
            }
            if (nextDay && t >= 7 * 3600)
                break;
        }
        ASSERT_TRUE(closedChecked) << "the day did not end, seed " << seed;
        EXPECT_GT(entered, 10) << seed;
        for (int32_t i = 0; i < pe::kPoolSize; ++i)
            EXPECT_FALSE(P(i).exist_ && !P(i).flagClerk_) << "still present at 07:00: " << i;

        // Every piece that left a shelf was paid for: a clerk stood at the
        // register all day, so nobody gave up with goods.
        int32_t left = 0;
        for (int32_t s = 0; s < 7; ++s) {
            left += opening[size_t(s)] - S(s).amountsOfGoods_;
            EXPECT_EQ(W().shelfReserve_[size_t(s)], S(s).amountsOfGoods_) << s;
        }
        EXPECT_GT(sold, 0);
        EXPECT_EQ(left, sold);

        // 09:00 to 21:00: the money moved by the payments and by what the
        // clock booked, nothing else.
        ASSERT_GE(moneyAt9, 0);
        ASSERT_GE(moneyAt21, 0);
        const int64_t payments = (salesAt21 - salesAt9) - (clockSalesAt21 - clockSalesAt9);
        EXPECT_GT(payments, 0);
        EXPECT_EQ(moneyAt21 - moneyAt9, payments + (clockAt21 - clockAt9));
    }
}

TEST_F(BusinessDay, TheDoorOpensStaysOpenAndClosesForAWaitingCustomer) {
    floor::FloorDriver d(A());
    shop::At(A(), 4, 9, 7);
    Human& h = Customer(30, 112, 185);
    h.AddScript(game::persons::SCR_WAIT_DOOR);
    std::vector<int32_t> frames;
    for (int32_t tick = 0; tick < 60; ++tick) {
        if (h.scriptLength_ >= 1)
            h.Script();
        d.Screen().CheckAutoDoorOpen();
        frames.push_back(W().autoDoorOpenFrame_);
    }
    // Through once the door stands half open; it opens on to 20, stays
    // while the customer has just passed, then closes.
    EXPECT_EQ(h.scriptLength_, 0);
    EXPECT_EQ(frames[0], 1);
    EXPECT_EQ(frames[19], 20);
    EXPECT_EQ(frames[28], 20);  // ten ticks fully open
    EXPECT_EQ(frames[29], 19);
    EXPECT_EQ(frames[48], 0);
    EXPECT_EQ(frames[59], 0);
    EXPECT_FALSE(W().doorOpenFlag_);

    // Before 09:06:40 the door does not move.
    shop::At(A(), 4, 9, 6);
    h.AddScript(game::persons::SCR_WAIT_DOOR);
    h.Script();
    d.Screen().CheckAutoDoorOpen();
    EXPECT_EQ(W().autoDoorOpenFrame_, 0);
}

}  // namespace
}  // namespace sweetshop::test
