// Shop interior styles, login days, the lottery campaign and weekly bonuses.

#include "game/windows/manage/Lottery.h"
#include "tests/game/state/ClockFixture.h"

namespace sweetshop::test {
namespace {

// Copies the array into a vector, which compares with a plain list of values and is printed by the
// test library when a check fails.
std::vector<int32_t> List(const core::JArray<int32_t>& a) {
    return std::vector<int32_t>(a.begin(), a.end());
}

TEST_F(ClockTest, ObtainedStylesAndTheRemodelLists) {
    // The first setup leaves style 0 as the one obtained style of a kind, so each list starts as
    // {0}.
    AppData::FirstInitInteriorAvail();
    EXPECT_EQ(List(AppData::GetListAvailInterior(AppData::TYPE_INTERIOR_SELECT_YANE)),
              std::vector<int32_t>{0});
    AppData::EnableInterior(AppData::INTERIOR_KIND_YANE, 5);
    EXPECT_EQ(List(AppData::GetListAvailInterior(AppData::TYPE_INTERIOR_SELECT_YANE)),
              (std::vector<int32_t>{0, 5}));
    // Enabling a style does two things: it adds the id to the list and sets the style's new mark.
    EXPECT_TRUE(WorldState::Get().newFlagInteriorYane_[5]);
    AppData::EnableInterior(AppData::INTERIOR_KIND_INNER_SHOP, 8);
    EXPECT_EQ(List(AppData::GetListAvailInterior(AppData::TYPE_INTERIOR_SELECT_INNER_SHOP)),
              (std::vector<int32_t>{0, 8}));
    // 82 and 83 lie between the window types in the table below but have no list of their own; 77
    // and 88 are just outside. All of them give an empty list and no exception.
    for (int32_t type : {82, 83, 77, 88, -1})
        EXPECT_TRUE(List(AppData::GetListAvailInterior(type)).empty()) << type;
    // Each window type reaches its own kind only.
    const std::pair<int32_t, int32_t> windows[] = {{78, 0}, {79, 1}, {84, 2}, {80, 3},
                                                   {87, 4}, {81, 5}, {86, 6}, {85, 7}};
    for (auto [type, kind] : windows) {
        // Setting the styles back each round matters. Otherwise a type that wrongly read the kind
        // of an earlier round would still find style 3 there and pass.
        AppData::FirstInitInteriorAvail();
        AppData::EnableInterior(kind, 3);
        EXPECT_EQ(List(AppData::GetListAvailInterior(type)), (std::vector<int32_t>{0, 3})) << type;
    }
}

TEST_F(ClockTest, EnablingAStyleOutOfRangeIsRefusedAndChangesNothing) {
    AppData::FirstInitInteriorAvail();
    // The limit depends on the kind: roofs end at style 7 and the inner shop at 8, so 8 is refused
    // here and 9 below.
    EXPECT_THROW(AppData::EnableInterior(AppData::INTERIOR_KIND_YANE, 8),
                 core::ArgumentOutOfRangeException);
    EXPECT_THROW(AppData::EnableInterior(AppData::INTERIOR_KIND_INNER_SHOP, 9),
                 core::ArgumentOutOfRangeException);
    EXPECT_THROW(AppData::EnableInterior(AppData::INTERIOR_KIND_SHUTTER, -1),
                 core::ArgumentOutOfRangeException);
    // An unknown kind is ignored silently, unlike a bad style id of a known kind, which throws.
    EXPECT_NO_THROW(AppData::EnableInterior(8, 2));
    EXPECT_NO_THROW(AppData::EnableInterior(-1, 2));
    for (int32_t type = 78; type <= 87; ++type) {
        const auto list = List(AppData::GetListAvailInterior(type));
        // Types 82 and 83 stay empty; the others still hold just the starting style.
        EXPECT_TRUE(list.empty() || list == std::vector<int32_t>{0}) << type;
    }
    // Element 7 is the last roof. Its mark being clear shows that the refused id 8 was not cut
    // down to the nearest valid one.
    EXPECT_FALSE(WorldState::Get().newFlagInteriorYane_[7]);
}

TEST_F(ClockTest, EveryStyleAtOnceOnlyInDebugBuilds) {
    AppData::FirstInitInteriorAvail();
    // Without the debug flag SetAllInteriorAvailable does nothing, so the list stays at the
    // starting style.
    Debug(false);
    AppData::SetAllInteriorAvailable();
    EXPECT_EQ(List(AppData::GetListAvailInterior(AppData::TYPE_INTERIOR_SELECT_TABLE)),
              std::vector<int32_t>{0});
    Debug(true);
    AppData::SetAllInteriorAvailable();
    EXPECT_EQ(AppData::GetListAvailInterior(AppData::TYPE_INTERIOR_SELECT_TABLE).Length(), 8);
    EXPECT_EQ(AppData::GetListAvailInterior(AppData::TYPE_INTERIOR_SELECT_INNER_SHOP).Length(), 9);
    // The debug path sets the new marks too, up to the last inner shop style.
    EXPECT_TRUE(WorldState::Get().newFlagInteriorInnerShop_[8]);
}

TEST(Interior, NamesCostsAndShutterMovement) {
    EXPECT_EQ(AppData::GetInteriorNameInnerShop(8), u"老舗な内装");
    EXPECT_EQ(AppData::GetInteriorNameYane(7), u"カントリーな屋根");
    EXPECT_EQ(AppData::GetInteriorNameTable(3), u"キュートなﾃｰﾌﾞﾙｾｯﾄ");
    EXPECT_EQ(AppData::GetInteriorNameShutter(1), u"モダンなｼｬｯﾀｰ");
    EXPECT_EQ(AppData::GetInteriorName(AppData::INTERIOR_KIND_KADAN, 2), u"ポップな花だん");
    EXPECT_EQ(AppData::GetInteriorName(AppData::INTERIOR_KIND_HISASHI, 6), u"グルメなひさし");
    // Names are looked up with a range check: an id past either end, or an unknown kind as below,
    // gives an empty string and no exception.
    for (int32_t id : {8, -1})
        EXPECT_EQ(AppData::GetInteriorNameYane(id), u"") << id;
    EXPECT_EQ(AppData::GetInteriorName(8, 0), u"");

    EXPECT_EQ(AppData::GetInteriorCostInnerShop(-1), 0);
    // The cost of the inner shop has no upper limit on the id: a negative one costs nothing, but
    // 99 is priced at 40 like a real style.
    EXPECT_EQ(AppData::GetInteriorCostInnerShop(99), 40);
    const std::pair<int32_t (*)(int32_t), int32_t> costs[] = {
        {AppData::GetInteriorCostYane, 20},    {AppData::GetInteriorCostHisashi, 10},
        {AppData::GetInteriorCostHashira, 15}, {AppData::GetInteriorCostGenkan, 20},
        {AppData::GetInteriorCostKadan, 15},   {AppData::GetInteriorCostShutter, 20},
        {AppData::GetInteriorCostTable, 20},
    };
    for (auto [cost, value] : costs) {
        EXPECT_EQ(cost(0), value);
        EXPECT_EQ(cost(-1), 0);
    }

    for (int32_t id : {2, 3, 5, 6, 7})
        EXPECT_TRUE(AppData::CheckShutterTate(id)) << id;
    // Both ends outside the styles, -1 and 8, answer false just as styles 0, 1 and 4 do.
    for (int32_t id : {0, 1, 4, 8, -1})
        EXPECT_FALSE(AppData::CheckShutterTate(id)) << id;
    EXPECT_EQ(AppData::GetYaneImgId(7), 71);
    // An id past the last roof gives image 0, not an exception.
    EXPECT_EQ(AppData::GetYaneImgId(8), 0);
}

TEST_F(ClockTest, CurrentAndReservedStylesHaveTheirOwnSlots) {
    AppData& app = Game();
    app.SetInteriorShutter(5);
    app.SetReserveInteriorShutter(3);
    app.SetReserveInteriorInnerWall(2);
    // The slots are read directly, so a setter that wrote the current style into the reserved
    // slot, or the reverse, would show.
    EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_INTERIOR_SHUTTER), 5);
    EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_RESERVE_INTERIOR_SHUTTER), 3);
    EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_RESERVE_INTERIOR_INNER_WALL), 2);
    EXPECT_TRUE(app.NowShutterMoveTate());
    // Reserved style 3 is still one for which CheckShutterTate answers true. The false below
    // therefore proves that the answer comes from the current style, now 4.
    app.SetInteriorShutter(4);
    EXPECT_FALSE(app.NowShutterMoveTate());
}

// The real date of SetTodayWeek, written directly.
void Today(AppData& app, int32_t y, int32_t m, int32_t d) {
    app.SetSaveInt(AppData::SAVEI_NOW_LOGIN_YEAR, y);
    app.SetSaveInt(AppData::SAVEI_NOW_LOGIN_MONTH, m);
    app.SetSaveInt(AppData::SAVEI_NOW_LOGIN_DAY, d);
}

TEST_F(ClockTest, ALoginDayCountsOnceAndAnyOtherDateCounts) {
    // This instant is noon on 31 March 2024 in Tokyo. The dates below are written by hand, so the
    // clock only supplies a valid server time.
    AppData& app = GameAt(1711854000000);
    Today(app, 2024, 3, 31);
    // A counted day returns the new total; a day already counted returns -1. The second call with
    // the same date therefore gives -1 and the total stays at 1.
    EXPECT_EQ(app.CheckLoginBonus(), 1);
    EXPECT_EQ(app.CheckLoginBonus(), -1);
    Today(app, 2024, 4, 1);
    EXPECT_EQ(app.CheckLoginBonus(), 2);
    // Counting also copies today into the slots of the previous login, which the next call
    // compares with. The test is for a different date, not a later one.
    EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_BEFORE_LOGIN_MONTH), 4);
    Today(app, 2023, 12, 1);  // a clock set back
    EXPECT_EQ(app.CheckLoginBonus(), 3);
    // Without a server time no day is counted, even though the date is new, and the total stays at
    // 3.
    app.serverUnixTime_ = AppData::TIME_GET_FAILED;
    Today(app, 2024, 5, 1);
    EXPECT_EQ(app.CheckLoginBonus(), -1);
    EXPECT_EQ(app.GetTotalLoginAmount(), 3);
}

TEST_F(ClockTest, CampaignDaysAndTheEndTheLotteryShows) {
    AppData& app = Game();
    struct Case {
        int32_t month, day;
        bool campaign;
        std::pair<int32_t, int32_t> end;
    };
    // Two windows are covered: the 13th to the 20th, and the 28th to the 5th of the next month. In
    // the second, the end month depends on the side of the month's change: 6/3 ends on 6/5, but
    // 6/30 on 7/5, and 12/28 wraps to 1/5.
    const Case cases[] = {
        {12, 12, false, {12, 20}}, {12, 13, true, {12, 20}},  {12, 20, true, {12, 20}},
        {12, 21, false, {12, 20}}, {12, 27, false, {12, 20}}, {12, 28, true, {1, 5}},
        {12, 31, true, {1, 5}},    {6, 3, true, {6, 5}},      {6, 30, true, {7, 5}},
        {6, 6, false, {6, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.month << "/" << c.day);
        app.SetSaveInt(AppData::SAVEI_NOW_LOGIN_MONTH, c.month);
        // This call must come before the two end functions. They take no arguments, and nothing
        // else in the loop passes the day on to them.
        EXPECT_EQ(app.CheckGatyaCampaign(0, 0, c.day), c.campaign);
        EXPECT_EQ(std::pair(game::windows::manage::GetCampEndMonth(),
                            game::windows::manage::GetCampEndDay()),
                  c.end);
    }
}

TEST_F(ClockTest, TheNewLotteryMarkComesOncePerCampaignWindow) {
    AppData& app = Game();
    // Stands in for a login: it writes the previous and the present day, then runs the campaign
    // check, whose answer is whether today lies in a window.
    auto day = [&](int32_t before, int32_t today) {
        app.SetSaveInt(AppData::SAVEI_BEFORE_LOGIN_DAY, before);
        app.SetSaveInt(AppData::SAVEI_NOW_LOGIN_DAY, today);
        return app.CheckGatyaCampaign(0, 0, today);
    };
    // A new game's id 1 is left alone on a campaign day.
    ASSERT_EQ(app.GetNowGatyaCampaignID(), 1);
    EXPECT_TRUE(day(14, 15));
    EXPECT_EQ(app.GetNowGatyaCampaignID(), 1);
    EXPECT_FALSE(AppData::CheckNewGatya());

    EXPECT_FALSE(day(15, 21));
    EXPECT_EQ(app.GetNowGatyaCampaignID(), AppData::CAMPAIGN_ID_OUTSIDE);
    // Coming in from outside sets the mark and moves the id from outside to announced, so the id
    // remembers that this window has had its mark.
    EXPECT_TRUE(day(21, 28));
    EXPECT_TRUE(AppData::CheckNewGatya());
    EXPECT_EQ(app.GetNowGatyaCampaignID(), AppData::CAMPAIGN_ID_ANNOUNCED);
    // Inside the same window, across the month: id and mark are left alone.
    AppData::SetNewGatya(false);
    // The 31st and the 1st belong to the same window. The mark was cleared by hand just before, so
    // a second announcement would show.
    EXPECT_TRUE(day(31, 1));
    EXPECT_FALSE(AppData::CheckNewGatya());
    EXPECT_EQ(app.GetNowGatyaCampaignID(), AppData::CAMPAIGN_ID_ANNOUNCED);
    // Leaving the window makes the id 200 before the campaign check runs.
    AppData::SetNewGatya(true);
    // From the 5th to the 6th the window closes: the mark goes out unseen and the id is ready for
    // the next window.
    EXPECT_FALSE(day(5, 6));
    EXPECT_FALSE(AppData::CheckNewGatya());
    EXPECT_EQ(app.GetNowGatyaCampaignID(), AppData::CAMPAIGN_ID_OUTSIDE);
}

TEST_F(ClockTest, WeeklyBonusesFollowTheirWeekday) {
    // The index is the kind and the value the weekday, 0 being Sunday: kind 0 falls on Tuesday
    // (2), kind 6 on Sunday. No weekday appears twice.
    const int32_t dayOf[7] = {2, 1, 3, 4, 6, 5, 0};  // by kind
    // Week -1 matches no entry, so no bonus runs on it.
    for (int32_t week = -1; week <= 6; ++week) {
        AppData::Context().nowWeek_ = week;
        EXPECT_FALSE(AppData::WeeklyBonusNow(7));
        EXPECT_FALSE(AppData::WeeklyBonusNow(-1));
        for (int32_t kind = 0; kind < 7; ++kind)
            EXPECT_EQ(AppData::WeeklyBonusNow(kind), week == dayOf[kind]) << week << " " << kind;
        EXPECT_EQ(AppData::TodayIsTuesday(), week == 2);
        EXPECT_EQ(AppData::GetNowYoubi(), week);
    }
    AppData::Context().nowWeek_ = 0;
    // The switch for all bonuses counts only with the debug flag. On a Sunday the contest bonus is
    // off, so a true here without debug would come from the switch.
    WorldState::Get().allWeekly_ = true;
    Debug(false);
    EXPECT_FALSE(AppData::WeeklyBonusNow(AppData::WEEKLY_BONUS_CONCOUR));
    Debug(true);
    for (int32_t kind = 0; kind < 7; ++kind)
        EXPECT_TRUE(AppData::WeeklyBonusNow(kind));
}

TEST_F(ClockTest, LotteryPrizesWaitingForTheShopScreen) {
    AppData& app = Game();
    // A stored 1 does not mean true, nor do 0 and the clear value. The slot must be written
    // through its setter, not as a plain 0 or 1.
    for (int32_t stored : {1, 0, AppData::SOUSAKU_P_UP_CLEAR}) {
        app.SetSaveInt(AppData::SAVEI_FLAG_GATYA_GET_SOUSAKU_P_UP, stored);
        EXPECT_FALSE(app.GetFlagGatyaGetSousakuPointUp()) << stored;
    }
    app.SetFlagGatyaGetSousakuPointUp(true);
    EXPECT_TRUE(app.GetFlagGatyaGetSousakuPointUp());
    app.SetFlagGatyaGetSousakuPointUp(false);
    EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_FLAG_GATYA_GET_SOUSAKU_P_UP),
              AppData::SOUSAKU_P_UP_CLEAR);
    app.AddGatyaGetSousakuAmount();
    app.AddGetMedalEstimate(30);
    app.AddGetMedalEstimate(12);
    EXPECT_EQ(app.GetGatyaGetSousakuAmount(), 1);
    // The medals add up, 30 + 12 = 42, while the other counter goes up by one a call.
    EXPECT_EQ(app.GetGetMedalEstimate(), 42);
}

// Days since 1970 and weekday (0 Sunday) of an instant in Tokyo.
int64_t TokyoDay(int64_t ms) {
    // Adding nine hours before the division puts the change of day at midnight in Tokyo.
    return (ms + 9 * 3600000LL) / 86400000LL;
}

TEST_F(ClockTest, TwoRealYearsOfPlay) {
    constexpr int64_t kDay = 86400000;
    const int64_t start = 1704499200000;  // 2024-01-06 09:00 in Tokyo
    AppData& app = GameAt(start);
    int32_t logins = 0, marks = 0, windows = 0;
    bool wasMarked = false, wasInWindow = false;
    // 731 days are the 366 from 6 January 2024 and the 365 after them, so the run ends on 5
    // January 2026.
    for (int64_t day = 0; day < 731; ++day) {
        // Counted from 09:00, these are 09:00, 14:00 and 23:00 in Tokyo: three checks on one date,
        // of which only the first may count as a login.
        for (int64_t hour : {0, 5, 14}) {
            SetNow(start + day * kDay + hour * 3600000);
            // The order matters. The server time must be valid and SetTodayWeek must have written
            // today's date before CheckLoginBonus compares it.
            app.serverUnixTime_ = AppData::GetNowTime();
            app.SetTodayWeek();
            if (app.CheckLoginBonus() != -1)
                ++logins;
            const bool marked = AppData::CheckNewGatya();
            // Only the change from unmarked to marked counts, as the mark stays on over many
            // checks. The windows below are counted the same way.
            marks += marked && !wasMarked;
            wasMarked = marked;
            // Day 0 was a Thursday, so adding 4 makes Sunday 0. The first day is number 19728, and
            // 19732 % 7 = 6, a Saturday.
            const int32_t weekday = int32_t((TokyoDay(now_) + 4) % 7);
            EXPECT_EQ(AppData::GetNowYoubi(), weekday);
            const int32_t dayOf[7] = {2, 1, 3, 4, 6, 5, 0};
            for (int32_t kind = 0; kind < 7; ++kind)
                ASSERT_EQ(AppData::WeeklyBonusNow(kind), weekday == dayOf[kind]);
            const int32_t d = app.GetSaveInt(AppData::SAVEI_NOW_LOGIN_DAY);
            const bool inWindow = (d >= 13 && d <= 20) || d <= 5 || d >= 28;
            windows += inWindow && !wasInWindow;
            wasInWindow = inWindow;
            EXPECT_EQ(AppData::CheckGatyaCampaignNow(), inWindow);
        }
    }
    EXPECT_EQ(logins, 731);
    EXPECT_EQ(app.GetTotalLoginAmount(), 731);
    // Two windows open in each of the 24 months. The run starts on the 6th, outside a window, and
    // its last day is the 5th, so none is cut off.
    EXPECT_EQ(windows, 48);
    // Equal counts mean one mark for a window, neither missed nor repeated.
    EXPECT_EQ(marks, windows);
}

}  // namespace
}  // namespace sweetshop::test
