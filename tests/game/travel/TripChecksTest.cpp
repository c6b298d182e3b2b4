// The shop screen's trip checks over a real timeline: the trouble window of
// the end time, the early end, the result's announcement and its window
// order, the interiors by level and the place awards one an hour, and the
// developer commands.

#include <gtest/gtest.h>

#include "game/data/GatyaItem.h"
#include "game/travel/TripWindows.h"
#include "game/trip/MoveSalesCustomer.h"
#include "game/windows/SubForm.h"
#include "tests/game/travel/TripRun.h"

namespace sweetshop::test {
namespace {

using game::travel::TripChecks;
using M = MoveSellOccurence;
using Strings = std::vector<std::string>;

// Windows() returns recorder lines with their "window " prefix, so this holds the kind, 0, as well
// as the text, and one comparison checks both.
constexpr char kTrouble[] = "window 0 行商でトラブルが発生しました。すぐに帰宅します…。";

class TripChecksTest : public TripRunTest {
  protected:
    // A 30-minute trip to the park whose truck has arrived.
    void Out() {
        Depart(0, 0, 0);
        // Ends the departure drive by hand. While this frame count is running the trouble check
        // does nothing, so a test that left it set would pass without checking anything.
        World().nowMoveStartFrame_ = -1;
        // Windows() empties the recorder as it reads, so this drops whatever the departure opened
        // and later lists hold only the windows of the step under test.
        Windows();
    }
    static void ActAll() {
        // Marks entries as revealed whatever their release time, without moving the clock.
        for (auto& e : Timeline_())
            e->acted_ = true;
    }
    static bool TruckReturning() { return World().nowMoveEndFrame_ >= 0; }
};

TEST_F(TripChecksTest, AnEndTimeADayAheadOrHalfAYearBehindCallsTheTripOff) {
    struct Case {
        int64_t ahead;
        bool cancelled;
    };
    // The limits are 86400 s, one day, and 15552000 s, 180 days. Each pair sits one second apart
    // across a limit, and the limit itself already cancels.
    for (const Case c :
         {Case{86399, false}, Case{86400, true}, Case{-15551999, false}, Case{-15552000, true}}) {
        SCOPED_TRACE(c.ahead);
        // The cases share one world. A cancelled case leaves the return drive running and the
        // timeline empty, so both are put back before the next departure.
        World().nowMoveEndFrame_ = -1;
        Timeline_().clear();
        Out();
        Trip::SetMoveSalesEndTime(Now() + c.ahead);
        TripChecks::CheckMoveSalesTrable(*screen);
        if (c.cancelled) {
            EXPECT_EQ(Windows(), Strings{kTrouble}) << "the talk alone: no result follows";
            EXPECT_TRUE(Timeline_().empty());
            // A cancelled trip ends now; the end time is not cleared to 0 here, unlike after a
            // success.
            EXPECT_EQ(Trip::GetMoveSalesEndTime(), Now());
            EXPECT_TRUE(TruckReturning());
        } else {
            EXPECT_TRUE(Windows().empty());
            EXPECT_FALSE(Timeline_().empty());
            EXPECT_FALSE(TruckReturning());
        }
    }
}

TEST_F(TripChecksTest, NothingIsCheckedWhileTheTruckDrivesOrWithoutAnEndTime) {
    Out();
    // 90000 s is beyond the 86400 s limit, so only the running departure drive keeps this trip
    // from being called off.
    Trip::SetMoveSalesEndTime(Now() + 90000);
    World().nowMoveStartFrame_ = 5;
    TripChecks::CheckMoveSalesTrable(*screen);
    World().nowMoveStartFrame_ = -1;
    Trip::SetMoveSalesEndTime(0);
    TripChecks::CheckMoveSalesTrable(*screen);
    EXPECT_TRUE(Windows().empty());
    EXPECT_FALSE(Timeline_().empty());
}

TEST_F(TripChecksTest, TheShopChecksTroubleOnlyOnceTheServerTimeIsKnown) {
    Out();
    Trip::SetMoveSalesEndTime(Now() + 90000);
    // Both ticks see the same end time, 90000 s ahead. Only the server time changes between them,
    // so the timeline emptied by the second tick is due to that alone.
    A().serverUnixTime_ = game::state::AppData::TIME_GET_FAILED;
    screen->Tick(0);
    EXPECT_FALSE(Timeline_().empty());
    A().serverUnixTime_ = game::state::AppData::GetNowTime();
    screen->Tick(0);
    EXPECT_TRUE(Timeline_().empty());
}

TEST_F(TripChecksTest, AnEarlyEndWaitsForTheLastReveal) {
    Out();
    // 31 minutes is one more than the trip lasts, so time no longer holds the end back.
    Later(31 * 60);
    for (auto& e : Timeline_())
        e->acted_ = true;
    // One hidden entry at the back is enough to delay the success, even with the trip's time over.
    Timeline_().back()->acted_ = false;
    TripChecks::CheckMoveSaleEndAdvance();
    EXPECT_FALSE(World().moveSalesSuccessed_);
    Timeline_().back()->acted_ = true;
    TripChecks::CheckMoveSaleEndAdvance();
    EXPECT_TRUE(World().moveSalesSuccessed_);
    EXPECT_EQ(Trip::GetMoveSalesEndTime(), 0);
    EXPECT_TRUE(TruckReturning());
}

TEST_F(TripChecksTest, AFailureShowsTheResultFirstASuccessTheTalkFirst) {
    // Each window lands directly above the screen: the first one opened is on top.
    Out();
    // The flag is raised by hand, so the order of the windows is tested apart from the checks that
    // would normally raise it.
    World().moveSalesFailed_ = true;
    TripChecks::UpdateEndMoveSales(*screen);
    const Strings failed = Windows();
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_EQ(failed[0], "window 71 ");
    // rfind from position 0 can match only at the front, which makes this a starts-with test. The
    // text after the prefix is left open.
    EXPECT_EQ(failed[1].rfind("window 0 ", 0), 0u) << "then a tip";
    EXPECT_FALSE(World().moveSalesFailed_);

    // The success still needs the timeline, which the failure's announcement has left in place.
    World().moveSalesSuccessed_ = true;
    TripChecks::UpdateEndMoveSales(*screen);
    EXPECT_EQ(Windows(), (Strings{"window 0 先ほど移動販売員から連絡があり、無事に成功したみたいで"
                                  "す。\tどんなお宝をお客からゲットできたか楽しみですね!!",
                                  "window 71 "}));

    // A flag left with no timeline is cleared without a window.
    Timeline_().clear();
    World().moveSalesSuccessed_ = true;
    // A non-zero end time is set so that its return to 0 below proves the cleanup covers it as
    // well as the flag.
    Trip::SetMoveSalesEndTime(Now() + 5);
    TripChecks::UpdateEndMoveSales(*screen);
    EXPECT_TRUE(Windows().empty());
    EXPECT_FALSE(World().moveSalesSuccessed_);
    EXPECT_EQ(Trip::GetMoveSalesEndTime(), 0);
}

TEST_F(TripChecksTest, APaidOutTripLoadedAgainReopensItsBoxesWithoutASecondPayout) {
    // As a game saved while the boxes opened comes back: the log kept, the
    // end time cleared, a box still to open, the announcement flags gone.
    Out();
    Later(31 * 60);
    ActAll();
    Trip::SaveLogToPastLog();
    Trip::InitMoveSalesTime();
    Trip::InitTresureEvent();
    World().tresureEventKind_[0] = game::state::world::Travel::TRESURE_KIND_ITEM;
    World().tresureEventRare_[0] = 1;
    World().tresureEventActTime_[0] = 19;
    // The flag lives in state shared by the windows, so it is lowered first; otherwise the later
    // check that collecting has begun could pass on an old value.
    game::windows::SubForm::Shared().travel.resultOpenTresure_ = false;
    ASSERT_TRUE(game::travel::TripResult::PaidOut());

    // With every entry revealed and the time over, an unpaid trip would now succeed. This one has
    // its log saved and its end time cleared, so neither the flag nor the truck moves.
    TripChecks::CheckMoveSaleEndAdvance();
    EXPECT_FALSE(World().moveSalesSuccessed_) << "no second success";
    EXPECT_FALSE(TruckReturning());
    World().moveSalesSuccessed_ = true;  // as a save written before the fix left it
    TripChecks::UpdateEndMoveSales(*screen);
    EXPECT_EQ(Windows(), Strings{"window 71 "}) << "the result alone, no success talk";
    EXPECT_FALSE(World().moveSalesSuccessed_);
    EXPECT_TRUE(game::windows::SubForm::Shared().travel.resultOpenTresure_) << "collecting";
    TripChecks::UpdateEndMoveSales(*screen);
    EXPECT_TRUE(Windows().empty()) << "opened once";

    // Another trip's log in front is no payout of this one.
    game::save::HeldWorld::Get().movePastLog1_.pop_back();
    // The newest past log has just lost its last entry, so it no longer passes for this trip's.
    EXPECT_FALSE(game::travel::TripResult::PaidOut());
}

TEST_F(TripChecksTest, TheSalesLevelGrantsOneInteriorAnHourInTheTablesOrder) {
    using game::data::GatyaItem;
    A().SetMoveLevel(34);
    // Kind 3 is left out because it is the entrance, which the level does not grant; the last
    // check confirms that it is still missing.
    const int32_t order[] = {0, 1, 2, 4, 5, 6, 7};
    // Nothing may be owned at the start, or the hour by hour counts below would prove nothing.
    for (int32_t kind : order)
        ASSERT_FALSE(GatyaItem::CheckHaveInterior(kind, 6)) << kind;
    for (int32_t h = 0; h < 7; ++h) {
        SCOPED_TRACE(h);
        screen->HourlySchedule(0, 2, h);
        // After hour h exactly the first h + 1 kinds are owned: at h = 3 these are 0, 1, 2 and 4,
        // while 5, 6 and 7 are still missing.
        for (int32_t k = 0; k < 7; ++k)
            EXPECT_EQ(GatyaItem::CheckHaveInterior(order[k], 6), k <= h) << order[k];
        const Strings w = Windows();
        ASSERT_EQ(w.size(), 2u);
        EXPECT_EQ(w[1], "window 10 新しいインテリアを<br>もらいました！");
    }
    // All seven are owned by now, so an eighth hour opens no window.
    screen->HourlySchedule(0, 2, 7);
    EXPECT_TRUE(Windows().empty());
    EXPECT_FALSE(GatyaItem::CheckHaveInterior(3, 6)) << "no entrance by level";
}

TEST_F(TripChecksTest, APlaceMetInFullPaysOneTicketThenThreeOneAwardAnHour) {
    WorldState& w = World();
    const auto comes = game::trip::MoveSalesCustomer::GetPlaceCustomerAll(0);
    for (size_t i = 0; i < comes.size(); ++i) {
        // A zero marks a customer who does not come to this place. Leaving them undiscovered shows
        // that 100% counts only those who do.
        if (comes[i] == 0)
            continue;
        w.moveSellDiscoverCustomer_[i] = true;
        for (size_t r = 0; r < 3; ++r)
            w.moveSellDiscoverItem_[i][r] = true;
    }
    ASSERT_EQ(TripChecks::PlaceAchievement(0), 100);
    // A reference, so each later check reads the count as the latest award left it.
    auto& addTicket = SubForm::Shared().core.addTicket_;
    screen->HourlySchedule(0, 2, 23);
    EXPECT_TRUE(Windows().empty()) << "no award outside 08:00 to 22:59";
    // The place is already at 100%, which passes both thresholds, yet this hour pays only the 80%
    // award and the other waits for the next.
    screen->HourlySchedule(0, 2, 9);
    Strings got = Windows();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NE(got[0].find("80%を超えた"), std::string::npos);
    EXPECT_EQ(got[1], "window 10 お祝いにﾌﾟﾚﾐｱﾁｹｯﾄを1枚<br>もらいました");
    EXPECT_EQ(addTicket, 1);
    screen->HourlySchedule(0, 2, 10);
    got = Windows();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NE(got[0].find("100%になりました"), std::string::npos);
    // The count is 3, not 1 + 3 = 4: the first award's ticket is not carried into the second.
    EXPECT_EQ(addTicket, 3);
    screen->HourlySchedule(0, 2, 11);
    EXPECT_TRUE(Windows().empty());
}

TEST_F(TripChecksTest, DeveloperCommandsRevealTheTripAndMeetEveryone) {
    Out();
    TripChecks::EndAllMoveSaleLog();
    Trip::UpdateMoveSaleAll();
    EXPECT_TRUE(World().moveSalesSuccessed_) << "revealed and ended on the next update";
    EXPECT_EQ(Timeline_().back()->kind_, M::KIND_RETURN);
    // The first update raises the success; that every entry is revealed is asked only after this
    // second one.
    Trip::UpdateMoveSaleAll();
    EXPECT_TRUE(Trip::CheckAllMoveEventActed());

    TripChecks::DiscoverAllMoveSellCustomer();
    EXPECT_EQ(std::count(World().moveSellDiscoverCustomer_.begin(),
                         World().moveSellDiscoverCustomer_.end(), true),
              97);
}

TEST_F(TripChecksTest, AMailOrderUnderWayIsTheNotMinusOneMark) {
    EXPECT_FALSE(TripChecks::CheckMailOrderNow());
    // 0 counts as an order under way, so the check has to compare with -1; a test for non-zero
    // would miss it.
    World().now_mail_order = 0;
    EXPECT_TRUE(TripChecks::CheckMailOrderNow());
}

}  // namespace
}  // namespace sweetshop::test
