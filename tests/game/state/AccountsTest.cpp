// The shop's books, the monthly counters, the error log and the small
// counters and services of the game state.

#include <map>
#include <tuple>

#include "tests/game/OwnedItemsSetup.h"
#include "tests/game/state/ClockFixture.h"
#include "tests/game/state/PopupQueue.h"

namespace sweetshop::test {
namespace {

using Ledger = AppData::Ledger;

// Month and year slots of each ledger, as the game record numbers them.
constexpr std::pair<int32_t, int32_t> kLedgerSlots[AppData::LEDGER_ALL] = {
    {66, 87}, {67, 88}, {79, 89}, {80, 90}, {81, 91},
    {82, 92}, {83, 93}, {84, 94}, {85, 95}, {86, 96},
};

// Reads a slot by its bare number, so a test can check where in the game record a booking landed
// and not only what a getter returns.
int32_t Slot(AppData& app, int32_t i) {
    return app.GetSaveInt(game::state::SaveI(i));
}

TEST_F(ClockTest, MonthBookingsReachTheYearAndYearBookingsStayThere) {
    AppData& app = Game();
    for (int32_t i = 0; i < AppData::LEDGER_ALL; ++i) {
        SCOPED_TRACE(i);
        const auto [month, year] = kLedgerSlots[i];
        // A month booking goes to both slots, a year booking to the year alone. Traced: month 100
        // and year 100, then year 200, then the correction of -30 lowers both, to 70 and 170.
        app.AddThisMonth(Ledger(i), 100);
        EXPECT_EQ(Slot(app, month), 100);
        EXPECT_EQ(Slot(app, year), 100);
        app.AddThisYear(Ledger(i), 100);
        EXPECT_EQ(app.GetThisMonth(Ledger(i)), 100);
        EXPECT_EQ(app.GetThisYear(Ledger(i)), 200);
        app.AddThisMonth(Ledger(i), -30);
        EXPECT_EQ(app.GetThisMonth(Ledger(i)), 70);
        EXPECT_EQ(app.GetThisYear(Ledger(i)), 170);
    }
    // The named operations reach their own ledger.
    app.AddThisMonthShopCost(5);
    app.ClearThisMonthSales();
    // The loop left each ledger at 70 for the month and 170 for the year. The cost of 5 makes that
    // 75 and 175, while clearing the month's sales leaves the year's 170 standing.
    EXPECT_EQ(Slot(app, 83), 75);
    EXPECT_EQ(app.GetThisYearShopCost(), 175);
    EXPECT_EQ(app.GetThisMonthSales(), 0);
    EXPECT_EQ(app.GetThisYearSales(), 170);
}

TEST_F(ClockTest, ResetsClearOneSideOnlyAndTheYearResetsTheSalesMarks) {
    AppData& app = Game();
    // Each ledger gets a different amount, 1 for the first, 2 for the second and so on, so that a
    // value read from the wrong ledger cannot pass.
    for (int32_t i = 0; i < AppData::LEDGER_ALL; ++i)
        app.AddThisMonth(Ledger(i), i + 1);
    // Any value other than the expected mark would do here; it shows later that the year reset
    // really writes the whole array.
    WorldState::Get().salesAll2_.fill(12);
    app.ResetAllMonthSale();
    for (int32_t i = 0; i < AppData::LEDGER_ALL; ++i) {
        EXPECT_EQ(app.GetThisMonth(Ledger(i)), 0);
        EXPECT_EQ(app.GetThisYear(Ledger(i)), i + 1);
    }
    // The years now hold i + 2 and the months 1, so the year reset has something to clear on its
    // own side and something to leave alone on the other.
    for (int32_t i = 0; i < AppData::LEDGER_ALL; ++i)
        app.AddThisMonth(Ledger(i), 1);
    app.ResetAllYearSale();
    for (int32_t i = 0; i < AppData::LEDGER_ALL; ++i) {
        EXPECT_EQ(app.GetThisMonth(Ledger(i)), 1);
        EXPECT_EQ(app.GetThisYear(Ledger(i)), 0);
    }
    for (int32_t mark : WorldState::Get().salesAll2_)
        EXPECT_EQ(mark, 2147483647);
}

TEST_F(ClockTest, TotalsAndCountersSaturateAtThe32BitRange) {
    AppData& app = Game();
    app.AddThisMonthSales(2147483000);
    // The sum would be 2147484000, which is 353 past the largest 32-bit value. Both the month and
    // the year must stop at the limit instead of wrapping to a negative total.
    app.AddThisMonthSales(1000);
    EXPECT_EQ(app.GetThisMonthSales(), 2147483647);
    EXPECT_EQ(app.GetThisYearSales(), 2147483647);
    app.AddThisYearMaterialCost(-2147483647);
    // The sum would be -2147483652, four below the lowest 32-bit value, so the total stops at that
    // lowest value. The expectation is written as a subtraction because 2147483648 does not fit an
    // int literal.
    app.AddThisYearMaterialCost(-5);
    EXPECT_EQ(app.GetThisYearMaterialCost(), -2147483647 - 1);
    app.AddThisMonthComeAmount(2147483647);
    app.AddThisMonthComeAmount(1);
    EXPECT_EQ(app.GetThisMonthComeAmount(), 2147483647);
    app.AddAccessCounter(2147483647);
    // The access counter has a limit of its own below the 32-bit one, and a second huge addition
    // must not wrap on the way to it.
    app.AddAccessCounter(2147483647);
    EXPECT_EQ(app.GetAccessCounter(), AppData::ACCESS_COUNTER_MAX);
}

TEST_F(ClockTest, MonthlyCountsCoffeeExperienceAndTheAccessCounter) {
    AppData& app = Game();
    app.AddThisMonthComeAmount(3);
    app.AddThisMonthSellAmount(2);
    // The two monthly counts are cleared separately: this call must leave the sell amount at 2.
    app.InitThisMonthComeAmount();
    EXPECT_EQ(app.GetThisMonthComeAmount(), 0);
    EXPECT_EQ(app.GetThisMonthSellAmount(), 2);

    app.ClearCoffeeStock();
    // Taking from an empty stock is refused with false and leaves 0, not -1. Callers have to look
    // at the result to know whether a cup was there.
    EXPECT_FALSE(app.SubCoffeeStock());
    EXPECT_EQ(app.GetCoffeeStockAmount(), 0);
    app.AddCoffeeStock();
    EXPECT_TRUE(app.SubCoffeeStock());
    EXPECT_EQ(app.GetCoffeeStockAmount(), 0);

    app.AddExpVolume(4);
    app.AddExpTaste(5);
    app.AddExpFlavor(6);
    // The three slots are packed into one decimal number, 4 * 100 + 5 * 10 + 6, so one comparison
    // also catches swapped slots: taste and volume exchanged would read 546.
    EXPECT_EQ(Slot(app, 73) * 100 + Slot(app, 74) * 10 + Slot(app, 75), 456);

    app.SetSaveInt(AppData::SAVEI_ACCESS_COUNTER, 99999990);
    // 99999990 + 20 would be 100000010, so the counter stops at its limit of eight nines.
    app.AddAccessCounter(20);
    EXPECT_EQ(app.GetAccessCounter(), 99999999);
}

TEST_F(ClockTest, TheSuddenEventCountdownDrawsOnceAndIsLoweredByItsOddlyNamedOperation) {
    AppData& app = Game();
    // The same seed is set twice. The first run records the charge and the draw after it; the
    // second repeats the sequence by hand. If the operation drew twice, the following Random(1000)
    // would come from another place in the sequence.
    AppData::SetRandomSeed(77);
    app.InitNowEventCharge();
    const int32_t charge = app.GetNowEventCharge();
    const int32_t next = AppData::Random(1000);
    AppData::SetRandomSeed(77);
    EXPECT_EQ(charge, 3000 + AppData::Random(2000));
    EXPECT_EQ(AppData::Random(1000), next);  // exactly one draw consumed

    // The range has 2000 values and is drawn 20000 times, about ten times per value, so both ends
    // are expected to turn up. The upper end is 4999 because Random(2000) stops at 1999.
    int32_t lo = 5000, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        app.InitNowEventCharge();
        lo = std::min(lo, app.GetNowEventCharge());
        hi = std::max(hi, app.GetNowEventCharge());
    }
    EXPECT_EQ(lo, 3000);
    EXPECT_EQ(hi, 4999);

    app.SetSaveInt(AppData::SAVEI_SUDDEN_EVENT_CHARGE, 4999);
    app.SetSaveInt(AppData::SAVEI_THIS_MONTH_SELL_AMOUNT, 9);
    // Despite its name this lowers the event countdown, 4999 - 4 = 4995. The monthly sell amount
    // is set to 9 beforehand to show that it is not touched.
    app.SubThisMonthSellAmount(4);
    EXPECT_EQ(app.GetNowEventCharge(), 4995);
    EXPECT_EQ(app.GetThisMonthSellAmount(), 9);
}

TEST_F(ClockTest, TheErrorLogKeepsItsLast1024UnitsWhole) {
    AppData& app = Game();
    const std::u16string base(1000, u'a');
    struct Case {
        std::u16string before, line;
        std::u16string kept;
    };
    const std::u16string pair = u"\U0001F370";  // two units
    const Case cases[] = {
        {base, std::u16string(24, u'b'), base + std::u16string(24, u'b')},
        {u"x" + base, std::u16string(24, u'b'), base + std::u16string(24, u'b')},
        // The cut would split the pair at the front: the pair goes whole.
        {pair + base, std::u16string(23, u'b'), base + std::u16string(23, u'b')},
    };
    // Lengths traced: 1000 + 24 fits the 1024 units exactly; 1001 + 24 is one too many and drops
    // the x; 1002 + 23 is also one too many, but cutting one unit would leave half a pair, so two
    // go and 1023 remain.
    for (const Case& c : cases) {
        app.SetSysString(AppData::SYSSAVES_ERROR, String(c.before));
        app.AddErrorLog(String(c.line));
        EXPECT_EQ(app.GetSysString(AppData::SYSSAVES_ERROR).view(), c.kept);
    }
    app.SetSysString(AppData::SYSSAVES_ERROR, String());
    // Counted after the log is emptied, so the difference of one belongs to AddErrorLog alone.
    const size_t writes = store_->writes.size();
    app.AddErrorLog(String(u"http_utl:503\n"));
    EXPECT_EQ(app.GetSysString(AppData::SYSSAVES_ERROR), u"http_utl:503\n");
    EXPECT_EQ(store_->writes.size(), writes + 1);  // the record is written
}

TEST_F(ClockTest, TheErrorLogNeverThrows) {
    App();  // no system record in memory
    EXPECT_NO_THROW(app_->AddErrorLog(String(u"line\n")));
}

TEST_F(ClockTest, RecycleRivalsMakingWaitAndTheLastDish) {
    AppData& app = Game();
    app.SetSaveInt(AppData::SAVEI_RECYCLE_POINT, 9990);
    app.AddRecyclePoint(20);
    EXPECT_EQ(app.GetRecyclePoint(), 9999);
    // One point short: the payment is refused and the balance stays at 199. Paying exactly the
    // balance is allowed and ends at 0.
    app.SetSaveInt(AppData::SAVEI_RECYCLE_POINT, 199);
    EXPECT_FALSE(app.SubRecyclePoint(200));
    EXPECT_EQ(app.GetRecyclePoint(), 199);
    EXPECT_TRUE(app.SubRecyclePoint(199));
    EXPECT_EQ(app.GetRecyclePoint(), 0);

    // A fresh world holds negative entries in both places. The first call fills them with place +
    // 1 and queues one pop-up; the second returns false and must not queue another, which the
    // single entry below confirms.
    auto& hiring = WorldState::Get().availableClerkList_;
    EXPECT_LT(hiring[18], 0);
    EXPECT_LT(hiring[19], 0);
    EXPECT_FALSE(app.CheckRivalEmployable());
    EXPECT_TRUE(app.SetRivalEmployable());
    EXPECT_FALSE(app.SetRivalEmployable());
    EXPECT_TRUE(app.CheckRivalEmployable());
    EXPECT_EQ(hiring[18], 19);  // the rivals, hiring-list places 18 and 19
    EXPECT_EQ(hiring[19], 20);
    EXPECT_EQ(QueuedPopups(), std::vector<std::string>{"店員候補が追加されました/40"});

    // The wait stops at zero: 30 - 50 gives 0, not -20. The last case leaves 250 behind, which is
    // why making is still unavailable after the loop.
    for (auto [from, sub, left] : {std::tuple{30, 50, 0}, {0, 50, 0}, {300, 50, 250}}) {
        app.SetWaitMakingRest(from);
        app.SubWaitMakingRest(sub);
        EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_WAIT_MAKING_REST), left) << from;
    }
    EXPECT_FALSE(app.CheckMakingAvail());
    app.SetWaitMakingRest(0);
    EXPECT_TRUE(app.CheckMakingAvail());

    // 55 and 91 come back as stored, while 4, 0 and -1 are answered with 3, so the getter does not
    // hand out whatever the record holds.
    for (auto [stored, dish] : {std::pair{55, 55}, {91, 91}, {4, 3}, {0, 3}, {-1, 3}}) {
        app.SetBeforeSelectDish(stored);
        EXPECT_EQ(app.GetBeforeSelectDish(), dish) << stored;
    }

    app.SetSaveInt(AppData::SAVEI_TIME_SPEND_GYOUSYOU, 0);
    // 125 minutes split into 2 hours and 5 minutes.
    app.AddTimeSpendGyousyou(125);
    EXPECT_EQ(app.GetTimeSpendGyousyouHour(), 2);
    EXPECT_EQ(app.GetTimeSpendGyousyouMinute(), 5);
}

TEST_F(ClockTest, ClerkMaximumAndStockTraysCountOwnedItems) {
    // The maximum starts at 3 and grows by one per owned item, up to 6: two items give 5, but five
    // give 6 and not 8. The tray amount below is the plain count.
    EXPECT_EQ(AppData::GetClerkMax(), 3);
    SetOwnedItems(4, 2);
    EXPECT_EQ(AppData::GetClerkMax(), 5);
    SetOwnedItems(4, 5);
    EXPECT_EQ(AppData::GetClerkMax(), 6);
    SetOwnedItems(2, 7);
    EXPECT_EQ(AppData::GetStockToreiAmount(), 7);
}

TEST(LanguageStyle, CodesThatBeginWithJaZhOrKo) {
    const std::pair<std::u16string_view, bool> cases[] = {
        {u"ja-JP", true},  {u"zh-TW", true}, {u"KO", true}, {u"Ja", true},
        {u"en-US", false}, {u"j", false},    {u"", false},  {u"xja", false},
    };
    // The first two letters decide, in either case; a code that is too short or has the letters
    // further in does not match.
    for (auto [code, style] : cases)
        EXPECT_EQ(AppData::IsJapaneseStyleCode(String(std::u16string(code))), style)
            << String(std::u16string(code)).ToUtf8();
    EXPECT_FALSE(AppData::IsJapaneseStyleCode(String()));
    // Unlike the style check this one does not accept a region suffix: ko passes and ko-KR does
    // not.
    EXPECT_FALSE(AppData::IsKOCode(String(u"ko-KR")));
    EXPECT_TRUE(AppData::IsKOCode(String(u"ko")));
    EXPECT_FALSE(AppData::IsKOCode(String()));
}

TEST_F(ClockTest, HallOfFamePointsQueueTheirPopUp) {
    AppData& app = Game();
    // Each call queues its own pop-up showing the amount of that call, not the running total of
    // 20.
    app.AddDendouPoint(25);
    app.AddDendouPoint(-5);
    EXPECT_EQ(app.GetDendouPoint(), 20);
    EXPECT_EQ(QueuedPopups(), (std::vector<std::string>{"ﾁｬﾚﾝｼﾞ成功!!殿堂ﾎﾟｲﾝﾄ +25/70",
                                                        "ﾁｬﾚﾝｼﾞ成功!!殿堂ﾎﾟｲﾝﾄ +-5/70"}));
}

TEST_F(ClockTest, AFailedSaveAfterTravellingSalesIsLoggedAndRetried) {
    AppData& app = Game();
    // Held by reference, so the checks below read the flag as it stands after each save.
    const bool& autoSave = WorldState::Get().autoSave_;
    app.SaveMoveSaleMedal();
    EXPECT_EQ(store_->GameSaves(), 1);
    EXPECT_FALSE(autoSave);
    // From here writes fail. The call must still return normally, and the raised flag is what
    // tells the rest of the game that a save is owed.
    store_->full = true;
    EXPECT_NO_THROW(app.SaveMoveSaleMedal());
    EXPECT_TRUE(autoSave);
}

TEST_F(ClockTest, PushWithoutAFormManagerAndTheInertServices) {
    AppData& app = Game();
    // With no form manager to take the form, Push reports false instead of failing.
    EXPECT_FALSE(app.Push(nullptr));
    EXPECT_TRUE(app.CallIntroduction(0));
    EXPECT_TRUE(app.CallTwitter(String(u"t"), String(u"x"), 1));
}

}  // namespace
}  // namespace sweetshop::test
