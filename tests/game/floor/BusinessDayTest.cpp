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
    for (int32_t i = 0; i < fl::kPoolSize; ++i) {
        const Human& h = *fl::PoolPerson(i);
        n += h.enterShopNow_ && !h.flagClerk_ && h.nowShelfID_ != -1 && !h.goHomeNow_;
    }
    return n;
}

TEST_F(BusinessDay, FromOpeningToOpening) {
    for (int64_t seed : {11, 12}) {
        WorldState::Reset();
        game::save::RecordKinds::Reset();
        fl::CreateAllCharaData();
        fl::CreateAllClerkData();
        floor::FloorDriver d(A());
        d.Seed(seed);
        A().SetSaveInt(AppData::SAVEI_REGI_WAIT_COUNT, 0);
        shop::At(A(), 4, 7);
        const int32_t prices[4] = {250, 400, 600, 900};
        for (int32_t s = 0; s < 4; ++s)
            d.Stock(s, 12, prices[s], 60 + 20 * s, 80 + 30 * s);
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
        int64_t moneyAt9 = -1, salesAt9 = 0, clockAt9 = 0;
        int64_t moneyAt21 = -1, salesAt21 = 0, clockAt21 = 0;
        int32_t entered = 0, problems = 0;
        bool closedChecked = false;
        while (d.ticks < 20000) {
            const int32_t limit = W().shopCustomerLimit_;
            d.Tick();
            const int32_t count = Int(AppData::SAVEI_THIS_MONTH_SELL_AMOUNT);
            if (count > soldCount)
                sold += count - soldCount;
            soldCount = count;
            const int32_t t = A().GetTime();
            const bool nextDay = Int(AppData::SAVEI_MONTH) != startMonth;
            for (const std::string& p : floor::FloorProblems())
                if (problems++ < 5)
                    ADD_FAILURE() << p << " at " << t << " seed " << seed;
            for (int32_t i = 21; i < fl::kPoolSize; ++i) {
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
            }
            if (moneyAt21 < 0 && t >= 75600 && !nextDay) {
                moneyAt21 = A().GetNowMoney();
                salesAt21 = A().GetThisMonth(AppData::Ledger::Sales);
                clockAt21 = d.clockMoney;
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
        for (int32_t i = 0; i < fl::kPoolSize; ++i)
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
        EXPECT_GT(salesAt21 - salesAt9, 0);
        EXPECT_EQ(moneyAt21 - moneyAt9, (salesAt21 - salesAt9) + (clockAt21 - clockAt9));
    }
}

}  // namespace
}  // namespace sweetshop::test
