// The trip log window over hand-made timelines on a 300-pixel screen: the
// rows a frame draws and where, the scroll limits, the fling, the follow
// rule, a visit read in time order, the ticket heal and the trip menu's
// actions answered through its dialog.

#include <gtest/gtest.h>

#include "framework/input/Touch.h"
#include "game/boot/GameView.h"
#include "game/travel/TripWindows.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubForm.h"
#include "tests/game/state/DrawingFixture.h"
#include "tests/game/travel/TripRun.h"

namespace sweetshop::test {
namespace {

using game::travel::TripLog;
using game::windows::KindRegistry;
using tovel::vanta::ui::TouchEvent;
using M = MoveSellOccurence;

// The expected camera positions build on this height: with n rows shown, the newest row is reached
// at n * 35 - 300 + 35.
constexpr int32_t kH = 300;

class TripLogTest : public TripRunTest {
  protected:
    // The height is set before any window is made, because the scroll positions depend on it, and
    // the timeline is emptied so that a test sees only the entries it adds.
    TripLogTest() {
        game::boot::GameView::GetInstance()->SetHeight(kH);
        Timeline_().clear();
    }

    // An event of kind at now + in seconds, revealed when already due.
    core::Ref<M> Event(int32_t kind, int64_t in, int32_t stamina = 100) {
        auto e = core::New<M>();
        e->kind_ = kind;
        e->releaseTime_ = Now() + in;
        // An entry due exactly now, with in = 0, already counts as revealed.
        e->acted_ = in <= 0;
        e->nowStamina_ = stamina;
        return e;
    }
    // n plain events, all shown, the stamina falling by one each.
    void Plain(int32_t n) {
        // Release times climb one second per entry from 100 seconds ago, so Plain(3) gives -100,
        // -99 and -98 with stamina 100, 99 and 98. Entry 100 falls due exactly now, so up to 101
        // entries come out revealed.
        for (int32_t i = 0; i < n; ++i)
            Timeline_().push_back(Event(M::KIND_CHANGE_CUSTOMER, -100 + i, 100 - i));
    }
    core::Ref<SubForm> Open() {
        auto w = TripLog::MakeRunningLogForm();
        TripLog::CulcShowLogMax();
        // The camera is placed last, so a test that opens the log begins at its newest row.
        TripLog::SetLogScrollLatest();
        return w;
    }
    static game::windows::shared::Travel& T() { return SubForm::Shared().travel; }
    static std::vector<TripLog::Row> Rows() {
        std::array<TripLog::Row, 25> rows;
        // LogRows reports how many rows it filled; only those are copied, since the rest of the
        // buffer holds nothing to read.
        const int32_t n = TripLog::LogRows(rows);
        return {rows.begin(), rows.begin() + n};
    }
    // The shown events' kinds from the top of the screen down.
    static std::vector<int32_t> KindsTopDown() {
        // Rows run from the lowest on screen to the highest, so they are walked backwards. The
        // shown field is an index into the window's own list of events, not a screen position.
        auto rows = Rows();
        std::vector<int32_t> out;
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            out.push_back(T().nowLogVector_[size_t(it->shown)]->kind_);
        return out;
    }
    // Sets the flag from the clock in both directions: an entry not yet due is hidden again, even
    // if a test had revealed it.
    static void Reveal() {
        for (auto& e : Timeline_())
            e->acted_ = e->releaseTime_ <= game::state::AppData::GetNowTime();
    }
};

TEST_F(TripLogTest, AShortLogKeepsItsNewestRowUnderTheTopBarWhateverTheDrag) {
    Plain(3);
    auto w = Open();
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.back().shown, 2);
    // The 17 leads from a row's base to its top, so origin and base together must also come to 17
    // here.
    EXPECT_EQ(TripLog::RowOrigin() + rows.back().base + 17, 34) << "the newest row's top";
    TouchEvent e;
    for (int32_t dy : {60, -60}) {
        e.y = 100;
        e.dy = dy;
        w->OnTouchCamera(TouchEvent::TYPE_GRID_DRAG, 0, e);
        // Three rows give 105 - 300 + 35 = -160. A log shorter than the screen has this one
        // position, below zero, and a drag either way leaves it there.
        EXPECT_EQ(T().logCameraY, 3 * 35 - kH + 35) << dy;
    }
}

TEST_F(TripLogTest, ALongLogScrollsWithinItsLinesAndDragsInTheBottomBandDoNot) {
    Plain(30);
    auto w = Open();
    // 1050 - 300 + 35 = 785, the upper scroll limit for thirty rows.
    const double newest = 30 * 35 - kH + 35;
    EXPECT_EQ(T().logCameraY, newest);
    TouchEvent e;
    e.dy = -100;
    e.y = kH - 40;  // the bottom band
    w->OnTouchCamera(TouchEvent::TYPE_GRID_DRAG, 0, e);
    EXPECT_EQ(T().logCameraY, newest);
    // y = 259 is the lowest point that still scrolls; at 260 the bottom band begins. The drag that
    // was just ignored now moves the camera from 785 to 685.
    e.y = kH - 41;
    w->OnTouchCamera(TouchEvent::TYPE_GRID_DRAG, 0, e);
    EXPECT_EQ(T().logCameraY, newest - 100);
    // Far more than the 100 left to the limit, so the camera must be cut back to 785 and not end
    // at 5685.
    e.dy = 5000;
    w->OnTouchCamera(TouchEvent::TYPE_GRID_DRAG, 0, e);
    EXPECT_EQ(T().logCameraY, newest) << "never past the newest row";
    e.dy = -5000;
    w->OnTouchCamera(TouchEvent::TYPE_GRID_DRAG, 0, e);
    EXPECT_EQ(T().logCameraY, 0) << "never below the oldest";
}

TEST_F(TripLogTest, TheFlingSlowsByItsFiveFactors) {
    Plain(400);
    auto w = Open();
    struct Case {
        int32_t updates;
        double speed;
    };
    // The factor depends on how many updates have passed: 0.95 for the first 11, 0.85 for the next
    // 11, 0.65 for 13, 0.3 for 18, then 0.1. Each product builds on the one before, so a is about
    // 0.569 and b about 0.095.
    const double a = std::pow(0.95, 11), b = a * std::pow(0.85, 11), c = b * std::pow(0.65, 13),
                 d = c * std::pow(0.3, 18);
    // Each of the first four cases stops on the last update of its factor, at 11, 22, 35 and 53,
    // and the fifth takes one step with 0.1. A boundary shifted by one would change the product.
    for (const Case k : {Case{11, a}, Case{22, b}, Case{35, c}, Case{53, d}, Case{54, d * 0.1}}) {
        T().logCameraY = 5000;
        // Starting from a speed of one makes what is left equal to the product of the factors; the
        // minus sign must survive the slowing.
        T().logTouchScrollSlide_ = -1;
        // The frame counter selects the factor, so every case has to restart it along with the
        // speed.
        T().logTouchScrollSlideFrame_ = 0;
        T().logSlideOn_ = true;
        for (int32_t i = 0; i < k.updates; ++i)
            TripLog::SlideLogScroll();
        EXPECT_NEAR(T().logTouchScrollSlide_, -k.speed, 1e-12) << k.updates;
    }
    T().logSlideOn_ = false;  // the finger is down: no fling
    const double at = T().logCameraY;
    TripLog::SlideLogScroll();
    EXPECT_EQ(T().logCameraY, at);
}

TEST_F(TripLogTest, AScrolledAwayPlayerStaysWhileRowsArriveAndFollowsAtTheNewest) {
    Plain(20);
    // Two entries still hidden, due after 10 and 20 seconds, supply the rows that arrive while the
    // player is reading.
    Timeline_().push_back(Event(M::KIND_CHANGE_CUSTOMER, 10));
    Timeline_().push_back(Event(M::KIND_CHANGE_CUSTOMER, 20));
    auto w = Open();
    TripLog::FollowNewest(*w);
    const double newest = 20 * 35 - kH + 35;
    ASSERT_EQ(T().logCameraY, newest);
    // The newest position is 435, so this looks 200 above the limit's far side, at 235. The next
    // row raises the newest position to 470, but the camera must stay.
    T().logCameraY = newest - 200;
    Later(10);
    Reveal();
    TripLog::FollowNewest(*w);
    EXPECT_EQ(T().logCameraY, newest - 200) << "stays where the player looks";
    // Going back to the newest row turns following on again: when the 22nd row arrives, the camera
    // moves from 470 to 505 by itself.
    TripLog::SetLogScrollLatest();
    Later(10);
    Reveal();
    TripLog::FollowNewest(*w);
    EXPECT_EQ(T().logCameraY, 22 * 35 - kH + 35) << "follows again from the newest row";
}

TEST_F(TripLogTest, AReturnOrAGiveUpShowsAtOnce) {
    for (int32_t kind : {M::KIND_RETURN, M::KIND_RETURN_FAILED}) {
        Timeline_().clear();
        Plain(2);
        // The entry is an hour away and not revealed, so only its kind can bring it to the top of
        // the log and mark the log as ended.
        Timeline_().push_back(Event(kind, 3600));
        Open();
        const auto kinds = KindsTopDown();
        ASSERT_FALSE(kinds.empty());
        EXPECT_EQ(kinds.front(), kind);
        EXPECT_TRUE(TripLog::CheckNowLogEnd(T().nowLogVector_));
    }
}

TEST_F(TripLogTest, ARevealedRowStaysWhenTheClockHasGoneBack) {
    Plain(2);
    Timeline_().push_back(Event(M::KIND_CHANGE_CUSTOMER, 600));
    Timeline_().back()->acted_ = true;  // revealed before the device clock was set back
    Open();
    EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(TripLogTest, AVisitShowsItsArrivalThenItsSaleThenItsOutcomeBelow) {
    Plain(2);
    Timeline_().push_back(Event(M::KIND_COME_CUSTOMER, 0));
    Timeline_().push_back(Event(M::KIND_ITEM_SELLS_LOW, 10));
    Timeline_().push_back(Event(M::KIND_GET_ITEM_NORMAL, 20));
    Open();
    const int32_t plain = M::KIND_CHANGE_CUSTOMER;
    // Elsewhere the newest row is on top, but a visit reads downwards in time: the arrival stays
    // first and the sale and outcome are put in beneath it, above the older rows.
    EXPECT_EQ(KindsTopDown(), (std::vector<int32_t>{M::KIND_COME_CUSTOMER, plain, plain}));
    // Reveal() is not called, so the entry's flag stays down; reaching its release time is enough
    // for the row to show.
    Later(10);
    EXPECT_EQ(KindsTopDown(),
              (std::vector<int32_t>{M::KIND_COME_CUSTOMER, M::KIND_ITEM_SELLS_LOW, plain, plain}));
    Later(10);
    EXPECT_EQ(KindsTopDown(), (std::vector<int32_t>{M::KIND_COME_CUSTOMER, M::KIND_ITEM_SELLS_LOW,
                                                    M::KIND_GET_ITEM_NORMAL, plain, plain}));
}

TEST_F(TripLogTest, AVisitsArrivalRowCarriesTheArrivalsChange) {
    Plain(2);  // stamina 100, 99
    Timeline_().push_back(Event(M::KIND_COME_CUSTOMER, -1, 90));
    Timeline_().push_back(Event(M::KIND_ITEM_SELLS_LOW, -1, 80));
    Timeline_().push_back(Event(M::KIND_GET_ITEM_NORMAL, -1, 80));
    Open();
    // The visit fills slots 2, 3 and 4. Its ends change places and the middle stays, so slot 4
    // shows event 2, slot 3 shows event 3 and slot 2 shows event 4.
    EXPECT_EQ(TripLog::DisplayedOf(4), 2) << "the outcome's slot shows the arrival";
    // Changes are stored by slot, not by event. Slot 4 holds the arrival's 90 - 99 = -9 and not
    // the outcome's own change, which is 80 - 80 = 0.
    EXPECT_EQ(T().allParamChange_[4][0], -9) << "with the arrival's change";
    EXPECT_EQ(TripLog::DisplayedOf(3), 3);
    EXPECT_EQ(TripLog::DisplayedOf(2), 4);
}

TEST_F(TripLogTest, ABadTimelineStaysInsideItsList) {
    // A visit cut by a damaged save: lookups at F - 2 and F + 2 stay inside.
    for (const std::vector<int32_t>& kinds : {std::vector<int32_t>{M::KIND_GET_ITEM_NORMAL},
                                              {M::KIND_ITEM_SELLS_LOW},
                                              {M::KIND_COME_CUSTOMER, M::KIND_ITEM_SELLS_LOW},
                                              {M::KIND_GET_NO_ITEM_RARE, 26}}) {
        Timeline_().clear();
        for (int32_t k : kinds)
            Timeline_().push_back(Event(k, -1));
        Open();
        // Runs one step past each end of the list. Those two calls only have to return; just the
        // positions inside must give an index inside.
        for (int32_t at = -1; at <= int32_t(kinds.size()); ++at) {
            const int32_t shown = TripLog::DisplayedOf(at);
            if (at >= 0 && at < int32_t(kinds.size())) {
                EXPECT_TRUE(shown >= 0 && shown < int32_t(kinds.size())) << at;
            }
        }
        for (const auto& r : Rows())
            EXPECT_LT(size_t(r.shown), kinds.size());
    }
}

TEST_F(TripLogTest, HostileEventsFromASaveDrawWithinTheirTables) {
    // Ids a damaged record may carry: every one is bounded before it picks a
    // frame, a price or a text.
    struct Case {
        int32_t kind, customer, stage, sweet, place, text;
    };
    // Bad values come from both sides, negative and too large, and the last two cases carry kinds
    // that are out of range themselves.
    for (const Case c : {Case{M::KIND_COME_CUSTOMER, 500, 99, 9, -5, 9999},
                         Case{M::KIND_ITEM_SELLS_EXLARGE, -3, -1, -1, 120, -7},
                         Case{M::KIND_GET_ITEM_RARE, 97, 0, 4, 11, 300}, Case{250, 0, 6, 0, 0, 0},
                         Case{-4, 96, 1, 3, 10, 1}}) {
        Timeline_().clear();
        // Three entries of the same kind give each one neighbours, so lookups to the entries
        // around it are made as well.
        for (int32_t i = 0; i < 3; ++i) {
            auto e = Event(c.kind, -10 + i);
            e->comeCustomerId_ = c.customer;
            e->stageLv_ = c.stage;
            e->buySweetId_ = c.sweet;
            e->placeID_ = c.place;
            e->textId_ = c.text;
            Timeline_().push_back(e);
        }
        auto w = Open();
        RecordingPainter g;
        TripLog::DrawLog(g, *w, true);
        TripLog::DrawMoveSaleTopBar(g, T().nowLogVector_);
        // What is drawn is left open. The case passes when both drawing calls get through the bad
        // ids and something reaches the painter.
        EXPECT_FALSE(g.calls.empty()) << c.kind;
    }
    // An empty log draws its frame and nothing of a first or last event.
    Timeline_().clear();
    auto w = Open();
    RecordingPainter g;
    TripLog::DrawLog(g, *w, true);
    // The start time label needs a first event, so it must be missing when the log is empty.
    EXPECT_TRUE(g.Only("text 開始時刻").empty());
}

TEST_F(TripLogTest, AHealRaisesEveryLaterRowButNotTheOpeningChanges) {
    Plain(3);
    // A hidden entry due in a minute, to show that a heal also reaches rows the player has not
    // seen yet.
    Timeline_().push_back(Event(M::KIND_CHANGE_CUSTOMER, 60, 90));
    auto w = Open();
    manager->Push(w);
    // A copy taken before the heal. Worked out again, the third row's change would jump from 98 -
    // 99 = -1 to 598 - 99 = 499.
    const auto changes = T().allParamChange_;
    A().AddPlatinumMedal(2, 0);
    TripLog::HealMoveSaleUseTicket(*w, 500);
    EXPECT_EQ(A().GetPlatinumMedal(), 1);
    // The heal starts at the last revealed row: 98 becomes 598 and the hidden 90 becomes 590,
    // while the two earlier rows keep their values.
    const std::vector<int32_t> want{100, 99, 598, 590};
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(Timeline_()[i]->nowStamina_, want[i]) << i;
    EXPECT_EQ(Trip::GetMoveSalesStamina(), 598);
    EXPECT_EQ(T().allParamChange_, changes);

    // Spends the ticket the first heal left over, so the second call finds none and must change
    // nothing.
    A().SubPlatinumMedal(1, 0);
    TripLog::HealMoveSaleUseTicket(*w, 500);
    EXPECT_EQ(Timeline_()[2]->nowStamina_, 598) << "no ticket, no heal";
}

// The menu's answers arrive through the pending dialog.
class TripMenuTest : public TripLogTest {
  protected:
    // The base constructor has emptied the timeline, so these tests depart on a real trip and let
    // the game's own update reveal its first minute.
    TripMenuTest() {
        Depart(0, 0, 0);
        World().nowMoveStartFrame_ = -1;
        Later(60);
        Trip::UpdateMoveSaleAll();
        log = Open();
        manager->Push(log);
        Frame();
    }
    // The answer to the menu's choice: 0 "はい", 1 "いいえ".
    void Answer(int32_t select, int32_t answer) {
        log->select_ = select;
        log->dialog_ = SubForm::MakeDialog(core::String(u"?"), core::String(u"はい\tいいえ"));
        log->dialog_->result_ = answer;
        // Runs the window's registered update directly with the answer already in the dialog, so
        // no touch or key has to be played.
        KindRegistry::Get().Of(65).update(*log);
    }
    std::string TopText() {
        // The reference is kept in a local so that the form stays alive while the plain pointer
        // below reads from it.
        auto top = manager->GetTopForm();
        auto* w = dynamic_cast<SubForm*>(top.get());
        if (!w)
            return "";
        // A talk may hold its text as a list of pages or as a single string; the first page is
        // preferred, and a form of another type gives an empty string.
        if (w->textAry_ && w->textAry_.size() > 0)
            return w->textAry_[0].ToUtf8();
        return w->text_.IsNull() ? "" : w->text_.ToUtf8();
    }
    core::Ref<SubForm> log;
};

TEST_F(TripMenuTest, GivingUpCutsAfterTheLastRevealAndKeepsTheLog) {
    const size_t shown = size_t(Trip::GetReleasedEvent());
    // Guards the index shown - 1 below and makes sure the trip has got beyond its first entry.
    ASSERT_GT(shown, 1u);
    Timeline_()[shown - 1]->acted_ = false;  // a reveal out of order:
    Timeline_()[shown]->acted_ = true;       // what it did stays in the log
    Answer(0, 0);
    EXPECT_EQ(TopText(), "では今回の行商をあきらめてすぐに帰宅させますね。");
    const auto& past = game::save::HeldWorld::Get().movePastLog1_;
    // The cut comes after the highest revealed index, which is now shown. That keeps shown + 1
    // entries, and the give-up entry makes shown + 2: with three revealed at first, five are
    // saved.
    ASSERT_EQ(past.size(), shown + 2);
    EXPECT_EQ(past.back()->kind_, M::KIND_RETURN_FAILED);
    EXPECT_EQ(past.back()->textId_, M::TEXTID_EVENT_AKIRAMERU);
    EXPECT_TRUE(Timeline_().empty());
    EXPECT_EQ(Trip::GetMoveSalesEndTime(), 0);
    EXPECT_GE(World().nowMoveEndFrame_, 0);
}

TEST_F(TripMenuTest, ReturningNowSpendsATicketAndEndsAsASuccess) {
    // Agreeing without a ticket only opens the refusal and leaves the trip running.
    Answer(1, 0);
    EXPECT_EQ(TopText(), "ﾌﾟﾚﾐｱﾁｹｯﾄを持っていません。");
    EXPECT_FALSE(World().moveSalesSuccessed_);
    A().AddPlatinumMedal(1, 0);
    // Declining must leave the ticket unspent, so that the one added above is still there for the
    // final answer.
    Answer(1, 1);
    EXPECT_EQ(log->select_, -1) << "いいえ cancels";
    EXPECT_EQ(A().GetPlatinumMedal(), 1);
    Answer(1, 0);
    EXPECT_EQ(A().GetPlatinumMedal(), 0);
    EXPECT_TRUE(World().moveSalesSuccessed_);
    EXPECT_EQ(Timeline_().back()->kind_, M::KIND_RETURN);
    EXPECT_EQ(Timeline_().back()->textId_, M::TEXTID_RETURN_FORCE);
}

TEST_F(TripMenuTest, AHomewardOrEndedTripRefusesTheActions) {
    // The success is flagged but the log has no return entry yet, which gives the homeward talk;
    // once that entry is in, the answer changes to the ended one.
    World().moveSalesSuccessed_ = true;
    Answer(0, 0);
    EXPECT_EQ(TopText(), "帰路に着いていますので待ちましょう。");
    EXPECT_FALSE(Timeline_().empty());
    Timeline_().push_back(Event(M::KIND_RETURN, 0));
    // The window decides from its own list, so the return entry is added there as well as to the
    // timeline.
    T().nowLogVector_.push_back(Timeline_().back());
    // Counted after the homeward talk has opened, so that talk is included.
    const int32_t forms = manager->GetFormsNum();
    for (int32_t select : {0, 1, 2})
        Answer(select, 0);
    // Each talk lands directly above the log, under the ones before it.
    ASSERT_EQ(manager->GetFormsNum(), forms + 3);
    // The log sits at forms - 2, so the three new talks take forms - 1 to forms + 1 and push the
    // homeward talk up to forms + 2.
    for (int32_t i = 0; i < 3; ++i) {
        auto* w = dynamic_cast<SubForm*>(manager->GetForm(forms - 1 + i).get());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->textAry_[0].ToUtf8(), "現在見ている行商は終了しています") << i;
    }
    EXPECT_FALSE(Timeline_().empty());
}

}  // namespace
}  // namespace sweetshop::test
