// The clock step as tables: frame time per band, the night hold, the
// preparation phase, roll-overs with the year cap and the yearly steps,
// dusk and dawn values, arrivals and passers-by, and stored clocks that
// carry any values.

#include <climits>

#include "game/state/StateTables.h"
#include "game/sweets/WorldSweets.h"
#include "tests/game/screen/ScreenFixture.h"

namespace sweetshop::test {
namespace {

using Clock = ScreenTest;

// The game's draws that make the arrival pick customer id: one draw of 20
// per customer 21..84, 1 for the one who may come.
std::vector<int32_t> ArrivalOf(int32_t id) {
    std::vector<int32_t> draws(64, 0);
    draws[size_t(id - 21)] = 1;
    return draws;
}

TEST_F(Clock, FrameTimePerBandAndCustomerLimit) {
    struct Case {
        int32_t hh, mm, limit, units;
    };
    const Case cases[] = {
        {7, 0, 10, 350}, {8, 59, 10, 350}, {9, 0, 10, 90},  {9, 0, 2, 98},   {11, 59, 2, 98},
        {12, 0, 2, 93},  {14, 59, 10, 85}, {15, 0, 2, 83},  {16, 0, 2, 93},  {19, 59, 2, 93},
        {20, 0, 10, 90}, {21, 0, 10, 100}, {21, 0, 2, 100}, {22, 0, 2, 400}, {0, 59, 2, 400},
        {1, 0, 2, 300},  {4, 59, 2, 300},  {5, 0, 2, 400},  {6, 59, 2, 400},
    };
    for (const Case& c : cases) {
        At(3, c.hh, c.mm);
        World().shopCustomerLimit_ = c.limit;
        World().bottom_command_show = true;
        EXPECT_EQ(Step(), c.units) << c.hh << ":" << c.mm << " limit " << c.limit;
        EXPECT_EQ(World().bottom_command_show, c.hh != 21) << c.hh;
    }
}

TEST_F(Clock, ThePreparationPhaseRunsAtSeventyUnitsInAnyBandAndStopsWhileAShelfIsChosen) {
    SetInt(AppData::SAVEI_PREPARE_PHASE_NOW, 1);
    for (int32_t hh : {2, 7, 9, 13, 21, 23}) {
        At(0, hh, 10);
        World().selectChelfFlag_ = false;
        EXPECT_EQ(Step(), 70) << hh;
        World().selectChelfFlag_ = true;
        EXPECT_EQ(Step(), 0) << hh;
    }
}

TEST_F(Clock, AtNightTheClockWaitsForTheShopToEmpty) {
    struct Entry {
        bool present;
        float y;
    };
    struct Case {
        const char* what;
        int32_t hh, mm;
        bool shopping;  // a customer at a shelf, lower than the door
        std::vector<Entry> people;
        bool moves;
    };
    const Case cases[] = {
        {"empty shop at 22:30", 22, 30, false, {}, true},
        {"a customer inside at 22:30", 22, 30, true, {}, false},
        {"the same customer at 00:30", 0, 30, true, {}, true},
        {"someone at y 180 at 00:30", 0, 30, false, {{true, 180}}, false},
        {"someone at y 180 at 22:30", 22, 30, false, {{true, 180}}, false},
        {"someone on the door line", 3, 0, false, {{true, 170}}, true},
        {"someone on the street", 5, 0, false, {{true, 185}}, true},
        {"an absent entry inside", 23, 0, false, {{false, 100}}, true},
        {"the door line and one inside", 23, 0, false, {{true, 170}, {true, 90}}, false},
    };
    for (const Case& c : cases) {
        At(1, c.hh, c.mm);
        game::save::HeldWorld::Get().humans_.clear();
        Shopping(21, c.shopping);
        int32_t id = 30;
        for (const Entry& p : c.people)
            Standing(id++, p.present, p.y);
        // The shutter closing at night.
        SetInt(AppData::SAVEI_SHUTTER_OPEN_FLAG, 0);
        SetInt(AppData::SAVEI_DRAW_SHUTTER_FRAME, 50);
        const int32_t moved = Step();
        EXPECT_EQ(moved != 0, c.moves) << c.what;
        // A held step runs nothing after the hold: the shutter stands.
        if (!c.moves) {
            EXPECT_EQ(Int(AppData::SAVEI_DRAW_SHUTTER_FRAME), 50) << c.what;
        }
    }
}

TEST_F(Clock, WeeksMonthsAndYearsRollOver) {
    // 05:59:59 plus a closed-shop step: the next week, and a contest look,
    // which invites to contest 12 once its five are won twice.
    auto& contests = World().availConcours_;
    for (int32_t won : {2, 3, 4, 8, 9})
        contests[size_t(won)] = 3;
    At(4, 5, 59, 59);
    Step();
    EXPECT_EQ(Int(AppData::SAVEI_WEEK), 1);
    EXPECT_EQ(Int(AppData::SAVEI_MONTH), 4);
    EXPECT_GE(contests[12], 1);

    // The first step over 00:00 starts the new month and runs its hour 0,
    // which sums up the popularity again.
    SetInt(AppData::SAVEI_YEAR, 2);
    At(4, 23, 59, 59);
    World().shopPopChild_man_ = -12345;
    Step();
    EXPECT_EQ(Int(AppData::SAVEI_MONTH), 5);
    EXPECT_EQ(Int(AppData::SAVEI_WEEK), 0);
    EXPECT_NE(World().shopPopChild_man_, -12345);
    // The new month's trend: June's.
    const auto& trend = *game::sweets::WorldSweets::Get().trendSweets_;
    EXPECT_EQ(trend.imageColor_, 3);
    EXPECT_EQ(trend.temperature_, 3);

    // The yearly steps: plan 30 in the second year, clerk 13 in the eighth.
    const auto& hiring = game::state::WorldState::Get().availableClerkList_;
    ASSERT_LT(hiring[13], 0);
    auto& offered = World().investAddFlag_;
    for (int32_t year : {0, 6}) {
        offered[30] = 0;
        SetInt(AppData::SAVEI_YEAR, year);
        At(11, 23, 59, 59);
        Step();
        EXPECT_EQ(Int(AppData::SAVEI_YEAR), year + 1);
        EXPECT_EQ(Int(AppData::SAVEI_MONTH), 0);
        EXPECT_EQ(offered[30] != 0, year == 0);  // and offered in the hour that follows
        EXPECT_EQ(hiring[13] > 0, year == 6) << year;
    }
}

TEST_F(Clock, TheYearStopsBelowTheLargestInt) {
    for (int32_t year : {2147483646, INT_MAX}) {
        SetInt(AppData::SAVEI_YEAR, year);
        At(11, 23, 59, 59);
        Step();
        EXPECT_EQ(Int(AppData::SAVEI_YEAR), 2147483646) << year;
        EXPECT_EQ(Int(AppData::SAVEI_MONTH), 0);
    }
}

TEST_F(Clock, TheNewYearClearsTheYearsFigures) {
    World().salesAll2_.fill(1234);
    SetInt(AppData::SAVEI_THIS_YEAR_SALES_SUM, 99);
    SetInt(AppData::SAVEI_THIS_YEAR_SHELF_COST, 77);
    At(11, 23, 59, 59);
    Step();
    EXPECT_EQ(Int(AppData::SAVEI_MONTH), 0);
    EXPECT_EQ(World().salesAll2_[5], 2147483647);
    EXPECT_EQ(Int(AppData::SAVEI_THIS_YEAR_SALES_SUM), 0);
    EXPECT_EQ(Int(AppData::SAVEI_THIS_YEAR_SHELF_COST), 0);
}

TEST_F(Clock, DuskAndDawnValuesAtTheBandEdges) {
    // The preparation phase with a shelf being chosen holds the clock, so
    // the values are those of the set time itself.
    SetInt(AppData::SAVEI_PREPARE_PHASE_NOW, 1);
    World().selectChelfFlag_ = true;
    struct Case {
        int32_t hh, mm;
        game::state::SaveI slot;
        int32_t before, after;
    };
    const Case cases[] = {
        {18, 0, AppData::SAVEI_DARK_RATIO, 0, 255},   {18, 30, AppData::SAVEI_DARK_RATIO, 0, 223},
        {19, 59, AppData::SAVEI_DARK_RATIO, 0, 129},  {16, 0, AppData::SAVEI_EVE_RATIO, 0, 255},
        {17, 59, AppData::SAVEI_EVE_RATIO, 0, 129},   {6, 30, AppData::SAVEI_DARK_RATIO, 200, 200},
        {6, 31, AppData::SAVEI_DARK_RATIO, 0, 132},   {6, 58, AppData::SAVEI_DARK_RATIO, 0, 247},
        {6, 59, AppData::SAVEI_DARK_RATIO, 0, 255},   {6, 10, AppData::SAVEI_DARK_RATIO, 251, 255},
        {7, 0, AppData::SAVEI_EVE_RATIO, 0, 128},     {7, 28, AppData::SAVEI_EVE_RATIO, 0, 247},
        {7, 29, AppData::SAVEI_EVE_RATIO, 0, 255},    {7, 30, AppData::SAVEI_EVE_RATIO, 100, 100},
        {7, 45, AppData::SAVEI_EVE_RATIO, 251, 255},  {8, 0, AppData::SAVEI_EVE_RATIO, 251, 251},
        {20, 0, AppData::SAVEI_DARK_RATIO, 251, 251},
    };
    for (const Case& c : cases) {
        At(2, c.hh, c.mm);
        SetInt(c.slot, c.before);
        Step();
        EXPECT_EQ(Int(c.slot), c.after) << c.hh << ":" << c.mm;
    }
}

TEST_F(Clock, CustomersArriveEveryPeriodWithAFloorOfFive) {
    SetInt(AppData::SAVEI_PREPARE_PHASE_NOW, 1);
    World().selectChelfFlag_ = true;
    Person(40).comeAmountLimit_ = 1;
    // Whether customer 40, who may come and is drawn, is sent at hh:30 on a
    // frame.
    auto sent = [this](int32_t hh, int32_t frame) {
        Person(40).exist_ = false;
        ScriptRandom(ArrivalOf(40));
        At(1, hh, 30);
        World().frame_ = frame;
        Step();
        return Person(40).exist_;
    };
    // The first frame after 0 on which a customer is sent, at 09:30.
    auto period = [&sent] {
        for (int32_t frame = 1; frame < 500; ++frame)
            if (sent(9, frame))
                return frame;
        return -1;
    };
    const int32_t base = 50 * 100 / game::state::tables::CUSTOMER_MORNING_RATIO + 5;
    EXPECT_EQ(period(), base);
    World().sale_halfPrice_ = 1;
    EXPECT_EQ(period(), base - 5);
    // The largest popularity brings the period down to its floor.
    World().shopPopChild_man_ = 30000;
    EXPECT_EQ(period(), 5);

    // Outside 07:00 .. 20:59 nobody is sent.
    for (int32_t hh : {6, 21, 23})
        EXPECT_FALSE(sent(hh, 50)) << hh;
}

TEST_F(Clock, OneInAThousandArrivalsIsASpecialCustomer) {
    SetInt(AppData::SAVEI_PREPARE_PHASE_NOW, 1);
    World().selectChelfFlag_ = true;
    At(1, 10, 0);
    World().frame_ = 0;
    // Nobody drawn, then the one in a thousand: customers 67 .. 70.
    std::vector<int32_t> draws(64, 0);
    draws.insert(draws.end(), {1, 2});
    ScriptRandom(draws);
    ASSERT_FALSE(Person(69).exist_);
    Step();
    EXPECT_TRUE(Person(69).exist_);
}

TEST_F(Clock, PassersByDrawFromTheScreensOwnRandom) {
    // The case's draw first; the arrival's own side and lane draws after it.
    int32_t draw = 0;
    size_t used = 0;
    screen->randomScript_ = [&] { return used++ == 0 ? draw : 0; };
    struct Case {
        int32_t hh, popSum, onStreet, draw;
        bool drawn, sent;
    };
    const Case cases[] = {
        {12, 0, 0, 2, true, true},       // the afternoon wants one on the street
        {12, 0, 0, 3, true, false},      // 3 is not below the ratio
        {12, 0, 0, -102, true, true},    // |-102 mod 100| is 2
        {12, 0, 1, 0, false, false},     // already one there
        {9, 0, 0, 0, false, false},      // the morning wants none without popularity
        {9, 100, 1, 1, true, true},      // two wanted at a popularity of 100
        {17, 150, 1, 0, false, false},   // 150 / 100 is one
        {20, 300, 1, 0, true, true},     // 300 / 150 is two
        {23, 5000, 0, 0, false, false},  // none at night
    };
    // Customer 30 is the only passer who may come; customer 80 stands on the
    // street when a case has one there.
    Person(30).comeAmountLimit_ = 1;
    for (const Case& c : cases) {
        draw = c.draw;
        used = 0;
        At(1, c.hh, 30);
        World().shopPopChild_man_ = c.popSum;
        Person(30).exist_ = false;
        Person(80).exist_ = c.onStreet > 0;
        World().frame_ = 1;  // not an arrival frame
        Step();
        EXPECT_EQ(used > 0, c.drawn) << c.hh << " " << c.popSum;
        EXPECT_EQ(Person(30).exist_, c.sent) << c.hh << " " << c.popSum;
    }
}

TEST_F(Clock, TheBoardGamesMonthAndItsContinueQuestion) {
    World().sugorokuNow_ = true;
    World().sugorokuNeedMakePoint_ = 4;
    World().sugorokuTimeEla_ = 345600 - 98;
    At(1, 9, 0);
    Step();
    EXPECT_EQ(World().sugorokuTimeEla_, 345600);
    EXPECT_EQ(World().continueMakePoint, 4);  // the month end's first step ran

    // The question is asked once, without moving the clock; then it runs.
    World().continueMakePoint = 3;
    Take();
    At(1, 9, 0);
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(Only({"window"}),
              std::vector<std::string>{"window 1 創作Pを<co=0000ff><0>ﾎﾟｲﾝﾄ</co>消費して<br>"
                                       "来月もチャレンジしますか？"});
    EXPECT_TRUE(World().sugorokuDialog);
    EXPECT_NE(screen->dialog_, nullptr);
    EXPECT_EQ(Step(), 98);
    EXPECT_EQ(World().continueMakePoint, 3);  // not run again while points are owed
}

TEST_F(Clock, StoredClocksOutsideTheirRangesComeBackWithoutEndlessLoops) {
    struct Case {
        const char* what;
        int32_t year, month, week, time;
    };
    const Case cases[] = {
        {"month 12", 0, 12, 0, 0},
        {"month 50", 0, 50, 1, 100},
        {"a negative month", 0, -3, 2, 100},
        {"week 7", 0, 4, 7, 86000},
        {"the largest time", 0, 4, 0, INT_MAX},
        {"time 86,400 exactly", 0, 4, 3, 86400},
        {"a negative time", 0, 4, 0, -5000},
        {"the largest year at the year's end", INT_MAX, 11, 3, 86399},
    };
    for (const Case& c : cases) {
        SetInt(AppData::SAVEI_YEAR, c.year);
        SetInt(AppData::SAVEI_MONTH, c.month);
        SetInt(AppData::SAVEI_WEEK, c.week);
        SetInt(AppData::SAVEI_TIME, c.time);
        for (int32_t i = 0; i < 3; ++i)
            Step();
        EXPECT_GE(Int(AppData::SAVEI_MONTH), 0) << c.what;
        EXPECT_LE(Int(AppData::SAVEI_MONTH), 11) << c.what;
        EXPECT_LE(Int(AppData::SAVEI_TIME), 86399) << c.what;
        EXPECT_LE(Int(AppData::SAVEI_YEAR), 2147483646) << c.what;
        if (c.time > 86399) {
            EXPECT_LE(Int(AppData::SAVEI_WEEK), 3) << c.what;
        }
    }
}

}  // namespace
}  // namespace sweetshop::test
