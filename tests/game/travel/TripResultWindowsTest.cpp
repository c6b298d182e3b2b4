// The trip result window and the treasure list over hand-made timelines:
// the experience by completion, a failed trip's half takings, its ticket and
// give-up dialogs, the finger's faster count, the list's pages and the
// hand-over's window order.

#include <gtest/gtest.h>

#include "framework/input/Touch.h"
#include "framework/render/Canvas.h"
#include "game/travel/TripWindows.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubForm.h"
#include "tests/game/state/DrawingFixture.h"
#include "tests/game/travel/TripRun.h"

namespace sweetshop::test {
namespace {

using game::travel::TripChecks;
using game::travel::TripResult;
using game::windows::KindRegistry;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::TouchEvent;
using M = MoveSellOccurence;

// Trip writes a departure and a closing event to the held timeline, Sold and Treasures slip events
// in between, and OpenResult then puts the result window on the manager's stack. Decide and Answer
// drive that window through its registered update, and Stack turns the open windows into text that
// can be compared. Trip has to come before the helpers that insert, and the timeline should be
// complete before the window opens. Money, tickets, flags and the end time live in shared game
// state, so the tests read them from there and not from the window.
class TripResultTest : public TripRunTest {
  protected:
    TripResultTest() { Timeline_().clear(); }
    // A trip of place and minutes that ran for seconds and ended with kind.
    void Trip(int32_t place, int32_t minutes, int64_t ran, int32_t endKind) {
        // Starting from an empty list lets one test build several trips in a row.
        Timeline_().clear();
        auto first = core::New<M>();
        first->kind_ = M::KIND_DEPARTURE;
        first->placeID_ = place;
        first->sellTime_ = minutes;
        // The time run is the distance between the two release times; the completion tests vary it
        // through ran.
        first->releaseTime_ = Now() - ran;
        first->acted_ = true;
        Timeline_().push_back(first);
        auto last = core::New<M>();
        last->kind_ = endKind;
        last->releaseTime_ = Now();
        last->acted_ = true;
        Timeline_().push_back(last);
    }
    // Units of trip sweet 1 sold, before the closing event.
    void Sold(int32_t units) {
        auto e = core::New<M>();
        e->kind_ = M::KIND_ITEM_SELLS_LOW;
        e->buySweetId_ = 1;
        e->buySweetsAmount_ = units;
        e->acted_ = true;
        // Inserting before the last element keeps the closing event at the back. On an empty
        // timeline there would be no element to step back over.
        Timeline_().insert(Timeline_().end() - 1, e);
    }
    void Treasures(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            auto e = core::New<M>();
            e->kind_ = M::KIND_GET_ITEM_NORMAL;
            e->rewardItem_ = 0;
            e->acted_ = true;
            Timeline_().insert(Timeline_().end() - 1, e);
        }
    }
    SubForm* OpenResult() {
        // The fixture keeps its own reference, so the raw pointer returned here stays valid after
        // the window has left the stack.
        result = TripResult::MakeMoveSalesResultForm();
        manager->Push(result);
        Frame();
        return result.get();
    }
    // Runs the update registered for the window's type directly, so one call is one update and no
    // other window moves.
    static void Update(SubForm& w) { KindRegistry::Get().Of(w.type_).update(w); }
    static void Decide(SubForm& w) {
        // The key state is decided between the click and the update and once more afterwards, so
        // the press belongs to this one update.
        Canvas::GetInstance()->KeyClick(CanvasInput::KEY_SELECT);
        Canvas::GetInstance()->GetCurrentKeypad()->DecideKeyState();
        Update(w);
        Canvas::GetInstance()->GetCurrentKeypad()->DecideKeyState();
    }
    // Puts an already answered dialog on the window, whether or not the window had asked. The id
    // says which question is meant, and the answer is 0 for はい and 1 for いいえ.
    void Answer(SubForm& w, int32_t id, int32_t answer) {
        w.Travel().dialogId_ = id;
        w.dialog_ = SubForm::MakeDialog(core::String(u"?"), core::String(u"はい\tいいえ"));
        w.dialog_->result_ = answer;
        Update(w);
    }
    // From the top of the stack down: each window's kind and first text.
    std::vector<std::string> Stack() {
        std::vector<std::string> out;
        for (int32_t i = manager->GetFormsNum() - 1; i >= 0; --i) {
            auto* w = dynamic_cast<SubForm*>(manager->GetForm(i).get());
            if (!w)
                continue;
            // The first entry of the text array wins over the single text, and a null text reads
            // as empty. Such a window appears as its kind and a space.
            std::string text = w->textAry_ && w->textAry_.size() > 0 ? w->textAry_[0].ToUtf8()
                               : w->text_.IsNull()                   ? ""
                                                                     : w->text_.ToUtf8();
            out.push_back(std::to_string(w->type_) + " " + text);
        }
        return out;
    }
    bool Shows(const std::string& entry) {
        // The list is taken once, because iterators from two calls to Stack would belong to
        // different vectors.
        const auto stack = Stack();
        return std::find(stack.begin(), stack.end(), entry) != stack.end();
    }
    static game::windows::shared::Travel& T() { return SubForm::Shared().travel; }
    core::Ref<SubForm> result;
};

TEST_F(TripResultTest, ExperienceByCompletionBandAfterAFailureThenScaled) {
    struct Case {
        int32_t completion;
        bool success;
        int32_t exp;
    };
    // Space for 480 minutes: 50000 at full length.
    for (const Case c : {Case{10, false, 100}, Case{30, false, 600}, Case{50, false, 1500},
                         Case{70, false, 2800}, Case{90, false, 4500}, Case{100, false, 5000},
                         Case{50, true, 25000}, Case{100, true, 50000}}) {
        // 10% of 480 minutes is 2880 s of running time.
        Trip(10, 480, int64_t(c.completion) * 480 * 60 / 100, c.success ? 35 : 37);
        // Success pays the full 50000 scaled by completion, so 50% gives 25000. A failure keeps
        // only a share of that scaled amount, and the share grows with completion: 2% of 5000 is
        // 100, 6% of 25000 is 1500, and from 90% on it is a tenth, 4500 of 45000.
        EXPECT_EQ(TripResult::TripExp(Timeline_(), c.success), c.exp)
            << c.completion << " " << c.success;
    }
    Trip(10, 480, 1000 * 60 * 60, 35);
    EXPECT_EQ(TripResult::Completion(Timeline_()), 100) << "at most the whole trip";
    // A selling time of 0 would be the divisor, so it has to read as no completion.
    Trip(10, 0, 100, 35);
    EXPECT_EQ(TripResult::Completion(Timeline_()), 0) << "no selling time";
    // Places run from 0 to 10, so 11 is the first without a base value.
    EXPECT_EQ(TripResult::BaseExp(11, 30), 0);
}

TEST_F(TripResultTest, AFailedTripShowsHalfItsTakingsRaisedToTen) {
    // Sweet ids count from 1, so the units sold under id 1 take their price from entry 0. Half of
    // 999 is raised to 500.
    game::sweets::WorldSweets::Get().moveSaleSweets_[0]->sellPrice_ = 333;
    Trip(0, 30, 600, M::KIND_RETURN_FAILED);
    Sold(3);  // 999
    World().SetFlag(game::state::Flag::FLAG_FIRST_MOVESELL_FAILED);
    SubForm* w = OpenResult();
    // The window's count is set ahead by hand, which spares the test 200 updates before it draws.
    w->frame_ = 200;
    RecordingPainter g;
    TripResult::DrawMoveSalesResult(g, *w);
    EXPECT_FALSE(g.Only("text 売上合計(50%)").empty());
    EXPECT_FALSE(g.Only("text 500Ｇ").empty());
    EXPECT_FALSE(g.Only("text 失敗").empty());
}

TEST_F(TripResultTest, AFailedTripThatSoldNothingGoesHomeAfterOneConfirmation) {
    Trip(0, 30, 600, M::KIND_RETURN_FAILED);
    SubForm* w = OpenResult();
    w->frame_ = 300;
    Decide(*w);
    EXPECT_EQ(Stack().front(), "0 ではこれから帰還させます。");
    EXPECT_TRUE(Timeline_().empty());
    // The log receives both events of the trip, the departure and the closing one, before the
    // timeline is emptied.
    EXPECT_EQ(game::save::HeldWorld::Get().movePastLog1_.size(), 2u);
    EXPECT_EQ(Trip::GetMoveSalesEndTime(), 0);
}

TEST_F(TripResultTest, CollectingAFailedTripWantsATicketOrGivesTheGoodsUp) {
    Trip(0, 30, 600, M::KIND_RETURN_FAILED);
    Sold(2);
    // An end time other than 0 is stored first, so the 0 expected below shows that giving up
    // clears it.
    Trip::SetMoveSalesEndTime(Now() - 10);
    SubForm* w = OpenResult();
    w->frame_ = 300;
    // With goods sold the same key opens a question, where the trip without sales went home at
    // once.
    Decide(*w);
    EXPECT_EQ(w->Travel().dialogId_, TripResult::DIALOG_COLLECT);
    // Too few tickets: nothing is spent or collected.
    Answer(*w, TripResult::DIALOG_COLLECT, 0);
    EXPECT_TRUE(Shows("0 ﾌﾟﾚﾐｱﾁｹｯﾄを持っていません。"));
    EXPECT_FALSE(Timeline_().empty());
    // いいえ asks whether to give the goods up; いいえ to that goes on.
    Answer(*w, TripResult::DIALOG_COLLECT, 1);
    EXPECT_EQ(w->Travel().dialogId_, TripResult::DIALOG_GIVE_UP);
    Answer(*w, TripResult::DIALOG_GIVE_UP, 1);
    EXPECT_FALSE(Timeline_().empty());
    Answer(*w, TripResult::DIALOG_GIVE_UP, 0);
    EXPECT_TRUE(Timeline_().empty());
    EXPECT_EQ(Trip::GetMoveSalesEndTime(), 0);
    // Half a year later no trouble is found in an old end time.
    Later(180 * 86400);
    Windows();
    TripChecks::CheckMoveSalesTrable(*screen);
    EXPECT_TRUE(Windows().empty());
}

TEST_F(TripResultTest, ATicketCollectsAFailedTripsTakingsWithoutCountingIt) {
    game::sweets::WorldSweets::Get().moveSaleSweets_[0]->sellPrice_ = 100;
    Trip(0, 30, 600, M::KIND_RETURN_FAILED);
    Sold(2);
    // Sold changes only the timeline. The payout works from the running sum, so that is set to the
    // same 2 x 100, of which the failed trip pays 100.
    Trip::SetMoveSalesUriageSum(200);
    Trip::SetMoveSalesEndTime(Now() - 10);
    A().AddPlatinumMedal(1, 0);
    const int64_t money = A().GetNowMoney();
    const int32_t trips = A().GetSaveInt(game::state::AppData::SAVEI_GYOUSYOU_AMOUNT);
    SubForm* w = OpenResult();
    Answer(*w, TripResult::DIALOG_COLLECT, 0);
    EXPECT_EQ(A().GetPlatinumMedal(), 0);
    EXPECT_EQ(A().GetNowMoney(), money + 100);
    // The trip counter stays as it was, although the takings were collected.
    EXPECT_EQ(A().GetSaveInt(game::state::AppData::SAVEI_GYOUSYOU_AMOUNT), trips);
    EXPECT_EQ(Trip::GetMoveSalesEndTime(), 0);
}

TEST_F(TripResultTest, AFingerOnTheWindowCountsThreeTimesAsFast) {
    Trip(10, 480, 480 * 60, M::KIND_RETURN);
    SubForm* w = OpenResult();
    const int32_t before = w->frame_;
    TouchEvent e;
    w->OnTouchCamera(TouchEvent::TYPE_DOWN, 0, e);
    w->Update();
    EXPECT_EQ(w->frame_, before + 3);
    // Lifting the finger brings the count back to one a frame: 3 + 1 makes 4.
    w->OnTouchCamera(TouchEvent::TYPE_LEAVE, 0, e);
    w->Update();
    EXPECT_EQ(w->frame_, before + 4);
}

TEST_F(TripResultTest, TheTreasureListPagesOnlyPastTenEntries) {
    // Ten entries fill one page, 11 need a second and 20 just fill two, so both sides of the limit
    // are covered.
    for (int32_t n : {10, 11, 20}) {
        Trip(0, 30, 600, M::KIND_RETURN);
        Treasures(n);
        auto w = TripResult::MakeMoveSalesTresureResultForm();
        RecordingPainter g;
        TripResult::DrawMoveSalesTresureResult(g, *w);
        EXPECT_EQ(w->header_.ToUtf8(), n <= 10 ? "獲得宝箱詳細" : "獲得宝箱詳細 1/2") << n;
    }
}

TEST_F(TripResultTest, TheHandOverShowsThePointTalkTheListTalkThenTheList) {
    Trip(0, 30, 600, M::KIND_RETURN);
    Treasures(1);
    SubForm* w = OpenResult();
    // What the hand-over reads is set by hand, so the check can run on the open window without
    // playing a reveal first.
    T().resultOpenTresure_ = true;
    T().gyousyouGetPointToMedal_ = 1;
    World().prepareMakeTresureResult_ = 1;
    TripResult::CheckMakeTresureResultWindow(*w);
    Frame();
    const auto stack = Stack();
    ASSERT_GE(stack.size(), 3u);
    // A search from the back that may only match at 0 is a test for the beginning, so the rest of
    // the long talk can change freely.
    EXPECT_EQ(stack[0].rfind("0 創作P回復を獲得した際に", 0), 0u);
    // The stack reads from the top down, which is the order the player meets the windows in: point
    // talk, list talk, then the list, kind 73.
    EXPECT_EQ(stack[1], "0 今回の移動販売で獲得したｱｲﾃﾑは次の通りです。");
    EXPECT_EQ(stack[2].rfind("73 ", 0), 0u);
    for (const auto& s : stack)
        EXPECT_NE(s.rfind("71 ", 0), 0u) << "the result window has closed";
    // The point talk comes once.
    EXPECT_TRUE(World().GetFlag(game::state::Flag::FLAG_GYOUSYOU_GET_POINT_TO_MEDAL));
}

}  // namespace
}  // namespace sweetshop::test
