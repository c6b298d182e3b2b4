// The hall-of-fame challenges in a new game on the headless host on a
// Sunday: the shop fills its list frame by frame with the weekly special;
// the sub-menu opens the list window, which pages and takes a challenge to
// the making screen in its hall-of-fame mode; the prize window then grants
// hand-filled boxes and talks the player back to the shop. The frames of
// both windows are written when SWEETSHOP_KEEP_PNG names a folder.
#include <string>

#include "game/boot/FormManager.h"
#include "game/data/Dendou.h"
#include "game/halloffame/ChallengeList.h"
#include "game/halloffame/PrizeWindow.h"
#include "game/making/MakingForm.h"
#include "game/persons/Human.h"
#include "game/state/MakingState.h"
#include "game/sweets/Sweets.h"
#include "game/trip/TripState.h"
#include "tests/game/main/ManageRun.h"

namespace sweetshop::test {
namespace {

using game::data::Dendou;

// 2026-01-04 12:00 UTC, a Sunday.
constexpr int64_t kSundayNoon = 1767225600000LL + (3 * 24 + 12) * 3600000LL;

class HallOfFameRun : public ManageRun {
  protected:
    using MakingForm = game::making::MakingForm;
    using MakingState = game::state::MakingState;
    static std::vector<Dendou>& Offers() { return game::data::DendouOffers::Get().availDendouAll_; }
    static MakingState& M() { return MakingState::Get(); }
    static MakingForm& Screen() { return *MakingForm::GetInstance(); }

    // The challenge alone on the list, taken from the sub-menu.
    void Take(GameRun& run, int32_t judges, int32_t diff) {
        Dendou d;
        d.id_ = Dendou::DENDOU_ID_NORMAL;
        d.endTerm_ = game::state::AppData::GetNowRealTime() + 50000;
        d.judgeAmount_ = judges;
        d.diff_ = diff;
        d.needMakeP_ = 1;
        d.feature_ = 0;
        Offers().assign(1, d);
        SubMenu(run, 0, 3);
        ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_DENDOU)) << Stack();
        Press(run, K::Return);
        ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG) << Stack();
        Press(run, K::Return, 8);
        ASSERT_TRUE(
            run.RunUntil([&] { return run.TopId() == game::state::AppData::FORMID_MAKING; }, 100))
            << Stack();
    }
    // Until the screen takes a choice (the curtain open, the pieces landed).
    static bool Choosable(GameRun& run, int limit = 600) {
        return run.RunUntil([] { return !Screen().CantSelectNowIs(); }, limit);
    }
    // The highlighted row placed, once the screen takes it.
    static void PlaceRow(GameRun& run) {
        ASSERT_TRUE(Choosable(run)) << "stage " << M().dendouJudgeNowStage_;
        Press(run, K::Return, 2);
    }
    // Frames until the judge on stage has been judged and the next one (or
    // the end) is reached: the stage number changes or a window opens.
    static bool JudgedUntil(GameRun& run, const std::function<bool()>& done, int limit = 2500) {
        return run.RunUntil(done, limit);
    }
};

TEST_F(HallOfFameRun, TheListFillsTheWindowStartsAChallengeAndThePrizesLeadBackToTheShop) {
    GameRun run(assets, data.path, nullptr, 300, kSundayNoon);
    NewGameAtShop(run);
    AppData& app = run.State();
    ASSERT_TRUE(app.CheckGetServerTimeIs());
    ASSERT_EQ(AppData::GetNowYoubi(), AppData::WEEK_SUNDAY);
    WorldState::Get().SetFlag(Flag::FLAG_DENDOU_APPEAR);
    WorldState::Get().SetFlag(Flag::FLAG_FIRST_DENDOU);
    game::trip::Trip::SetMakePointLimit(19);
    game::trip::Trip::SetMakePointNow(19);

    // One challenge a frame to the target of 7, the weekly special among them.
    ASSERT_TRUE(run.RunUntil([] { return Offers().size() >= 7; }, 200));
    run.host->Run(10);
    EXPECT_EQ(Offers().size(), 7u);
    EXPECT_TRUE(game::halloffame::CheckDendouWeeklyExist());

    SubMenu(run, 0, 3);  // "殿堂ﾁｬﾚﾝｼﾞ"
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_DENDOU)) << Stack();
    ASSERT_EQ(Offers()[0].id_, Dendou::DENDOU_ID_TILL_MEDAL_SPECIAL);
    run.host->Run(2);
    run.SavePng("hof_list_weekly.png");
    Press(run, K::RightArrow);
    EXPECT_EQ(TopWindow()->select_, 1);
    run.SavePng("hof_list_ordinary.png");
    // A challenge that ran out while the window is open is still shown.
    Offers()[2].endTerm_ = AppData::GetNowRealTime() - 5;
    Press(run, K::RightArrow);
    run.SavePng("hof_list_timed_out.png");

    // Taken: the confirmation, then the making screen in mode 1.
    const Dendou taken = Offers()[2];
    Press(run, K::Return);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG) << Stack();
    Press(run, K::Return, 8);
    ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_MAKING; }, 100))
        << Stack();
    const auto& s = game::state::MakingState::Get();
    EXPECT_EQ(s.makingMode_, game::state::MakingState::MODE_DENDOU);
    EXPECT_EQ(
        std::make_tuple(s.dendouJudgeMax_, s.nowDendouDiff_, s.nowDendouType_, s.nowDendouFeature_),
        std::make_tuple(taken.judgeAmount_, taken.diff_, taken.id_, taken.feature_));
    EXPECT_EQ(game::trip::Trip::GetMakePointNow(), 19 - taken.needMakeP_);
    EXPECT_TRUE(WorldState::Get().GetFlag(Flag::FLAG_DENDOU_SUSPEND));
    // A full gauge: the real-time heal's notice would otherwise cover the prizes.
    game::trip::Trip::SetMakePointNow(19);

    // The challenge's end, by hand: three boxes won.
    auto& m = game::state::MakingState::Get();
    m.dendouBoxItemId.fill(-1);
    m.dendouBoxKind.fill(-1);
    m.dendouBoxItemId[0] = 12, m.dendouBoxKind[0] = Dendou::DENDOU_BOX_KIND_GOLD;
    m.dendouBoxItemId[1] = 7, m.dendouBoxKind[1] = Dendou::DENDOU_BOX_KIND_SILVER;
    m.dendouBoxItemId[2] = 2, m.dendouBoxKind[2] = Dendou::DENDOU_BOX_KIND_BLOND;
    const int32_t points = app.GetDendouPoint();
    run.State().frmMaking_->Push(game::halloffame::MakeGetDendouTresureResultForm());
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_GET_DENDOU_TRESURE_RESULT)) << Stack();
    run.host->Run(4);
    run.SavePng("hof_prizes.png");
    Press(run, K::Return);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_TALK_AND_GO_SHOP) << Stack();
    EXPECT_FALSE(WorldState::Get().GetFlag(Flag::FLAG_DENDOU_SUSPEND));
    EXPECT_GT(app.GetDendouPoint(), points);
    for (int i = 0; i < 10 && run.TopId() != AppData::FORMID_GAME; ++i)
        Press(run, K::Return, 10);
    ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_GAME; }, 200)) << Stack();
}

// Three judges under the scripted keys: judge 1 served by the right soft
// key and its dialog, judge 2 served by itself once the budget is used up,
// judge 3 by the key again; the borders lowered so that any sweet satisfies.
// Success shows the medals of that moment, then the prize window; the shop
// then pays the medals out one a frame.
TEST_F(HallOfFameRun, AThreeJudgeChallengeIsPlayedToSuccessAndItsMedalsReachTheShop) {
    GameRun run(assets, data.path, nullptr, 301, kSundayNoon + 24 * 3600000LL);
    NewGameAtShop(run);
    WorldState::Get().SetFlag(Flag::FLAG_DENDOU_APPEAR);
    WorldState::Get().SetFlag(Flag::FLAG_FIRST_DENDOU);
    game::trip::Trip::SetMakePointLimit(19);
    game::trip::Trip::SetMakePointNow(19);
    M().DENDOU_BORDER_DIFF_1 = {5, 5, 5, 5, 5};
    Take(run, 3, 1);
    EXPECT_EQ(M().dendouJudgeNowStage_, 1);
    EXPECT_EQ(M().dendouNowBorder_, 5);
    run.host->Run(120);
    run.SavePng("hof_curtain_opening.png");

    // Judge 1: a base and a topping, then "完成" and "はい".
    PlaceRow(run);
    PlaceRow(run);
    ASSERT_TRUE(Choosable(run));
    Press(run, K::RightShift, 4);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG) << Stack();
    Press(run, K::Return, 4);
    ASSERT_TRUE(run.RunUntil([] { return M().dendouSaitenFrame_ > 150; }, 300));
    run.SavePng("hof_judging.png");
    ASSERT_TRUE(JudgedUntil(run, [] { return M().manzokuFrame_ >= 2; }));
    run.host->Run(6);
    run.SavePng("hof_satisfied_bursting.png");
    EXPECT_GE(M().dendou_manzoku_gauge, 5);
    ASSERT_TRUE(JudgedUntil(run, [] { return M().dendouJudgeNowStage_ == 2; }));
    EXPECT_GT(M().dendouNowGetMedal_ + M().dendouNowGetBoxBlond_, 0);

    // Judge 2: pieces until the budget of 5 is used up; it serves itself.
    // Each piece from the next row: a placed one is not offered twice.
    for (int i = 0; i < 12 && !M().dendou_eat_wait && M().costNow_ < M().costMax_; ++i) {
        if (!Choosable(run, 300))
            break;
        Press(run, K::Return, 2);
        Press(run, K::DownArrow, 2);
    }
    ASSERT_TRUE(run.RunUntil([] { return M().dendou_eat_wait; }, 400))
        << M().costNow_ << "/" << M().costMax_ << " result " << M().resultNow_ << " category "
        << M().selectCategory_ << " pieces "
        << game::sweets::Sweets::GetInstance().haveMaterial_.Size() << " combos "
        << game::sweets::Sweets::GetInstance().NowComboNothing();
    EXPECT_GE(M().costNow_, M().costMax_) << "served by itself once the budget was used up";
    ASSERT_TRUE(JudgedUntil(run, [] { return M().dendouJudgeNowStage_ == 3; }));

    // Judge 3, the last: no curtain closes after it and the end check wins.
    PlaceRow(run);
    PlaceRow(run);
    ASSERT_TRUE(Choosable(run));
    Press(run, K::RightShift, 4);
    Press(run, K::Return, 4);
    int32_t shownMedals = -1;
    ASSERT_TRUE(run.RunUntil(
        [&] {
            if (TopKind() == WindowKinds::TYPE_EVENT && shownMedals < 0)
                shownMedals = WorldState::Get().getDendouMedal_;
            return TopKind() == WindowKinds::TYPE_EVENT;
        },
        2500))
        << Stack();
    EXPECT_EQ(M().nunoCloseWait_, -1);
    EXPECT_GT(shownMedals, 0) << "the medals moved to the shop with the success";
    EXPECT_EQ(M().dendouNowGetMedal_, 0);
    run.host->Run(4);
    run.SavePng("hof_success.png");
    for (int i = 0; i < 10 && TopKind() == WindowKinds::TYPE_EVENT; ++i)
        Press(run, K::Return, 8);
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_GET_DENDOU_TRESURE_RESULT)) << Stack();
    run.host->Run(4);
    run.SavePng("hof_prize_window.png");
    for (int i = 0; i < 20 && run.TopId() != game::state::AppData::FORMID_GAME; ++i)
        Press(run, K::Return, 10);
    ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == game::state::AppData::FORMID_GAME; }, 300))
        << Stack();
    // One medal a frame.
    const int32_t pending = WorldState::Get().getDendouMedal_;
    if (pending > 1) {
        run.host->Run(1);
        EXPECT_EQ(WorldState::Get().getDendouMedal_, pending - 1);
    }
    ASSERT_TRUE(run.RunUntil([] { return WorldState::Get().getDendouMedal_ == 0; }, 400));
}

// The first judge's whole tasting drawn over the real content, a picture
// every 20 frames from its arrival to the last note. The gauge is set just
// under its cap once the sweet is served, so that the notes' particles fill
// it in the draw pass and the great satisfaction is drawn as its pieces
// burst.
TEST_F(HallOfFameRun, AJudgesTastingIsDrawnToAGreatSatisfaction) {
    GameRun run(assets, data.path, nullptr, 303, kSundayNoon + 24 * 3600000LL);
    NewGameAtShop(run);
    WorldState::Get().SetFlag(Flag::FLAG_DENDOU_APPEAR);
    WorldState::Get().SetFlag(Flag::FLAG_FIRST_DENDOU);
    game::trip::Trip::SetMakePointLimit(19);
    game::trip::Trip::SetMakePointNow(19);
    Take(run, 3, 1);
    game::persons::Human& judge = MakingForm::O().D_Chara_1;
    int32_t frame = 0, balloons = 0;
    auto step = [&](int n) {
        for (int i = 0; i < n; ++i) {
            run.host->Run(1);
            if (judge.dendouFukidashiWait_ == 0 && judge.dendouFukidashiFrame_ > 0)
                ++balloons;
            if (frame % 20 == 0)
                run.SavePng("hof_tasting_" + std::to_string(10000 + frame).substr(1) + ".png");
            ++frame;
        }
    };
    while (Screen().CantSelectNowIs() && frame < 600)
        step(1);
    ASSERT_LT(frame, 600) << "the curtain opened";
    for (int piece = 0; piece < 2; ++piece) {
        Press(run, K::Return, 2);
        while (Screen().CantSelectNowIs() && frame < 1200)
            step(1);
    }
    Press(run, K::RightShift, 4);
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG) << Stack();
    Press(run, K::Return, 4);
    while (M().dendouSaitenFrame_ < 1 && frame < 1500)
        step(1);
    M().dendou_manzoku_gauge = MakingForm::DENDOU_GAUGE_MAX - 6;
    while (!Screen().daimanzokuFlag_ && frame < 2500)
        step(1);
    ASSERT_TRUE(Screen().daimanzokuFlag_) << "gauge " << M().dendou_manzoku_gauge;
    EXPECT_EQ(M().dendou_manzoku_gauge, MakingForm::DENDOU_GAUGE_MAX);
    EXPECT_GT(Screen().addBurstMedal_2 + Screen().addBurstBox_gold + Screen().addBurstBox_silver, 0)
        << "the great satisfaction's pieces wait to burst";
    step(8);
    run.SavePng("hof_great_satisfaction.png");
    EXPECT_FALSE(Screen().effectDendouBurstMedal_.empty()) << "pieces are falling";
    EXPECT_GT(balloons, 100) << "the judge spoke its likes and comments";
}

// A second judge left below its border: the talk of two pages, then the
// rescue question, answered "はい" with a ticket: the winnings are kept and
// the prize window opens.
TEST_F(HallOfFameRun, AFailedChallengeIsRescuedWithATicket) {
    GameRun run(assets, data.path, nullptr, 302, kSundayNoon + 24 * 3600000LL);
    NewGameAtShop(run);
    WorldState::Get().SetFlag(Flag::FLAG_DENDOU_APPEAR);
    WorldState::Get().SetFlag(Flag::FLAG_FIRST_DENDOU);
    game::trip::Trip::SetMakePointLimit(19);
    game::trip::Trip::SetMakePointNow(19);
    run.State().AddPlatinumMedal(game::state::AppData::TicketRate(1), 0);
    const int32_t tickets = run.State().GetPlatinumMedal();
    M().DENDOU_BORDER_DIFF_1 = {5, 395, 395, 395, 395};
    Take(run, 3, 1);
    for (int judge = 1; judge <= 2; ++judge) {
        PlaceRow(run);
        ASSERT_TRUE(Choosable(run));
        Press(run, K::RightShift, 4);
        Press(run, K::Return, 4);
        if (judge == 1) {
            ASSERT_TRUE(JudgedUntil(run, [] { return M().dendouJudgeNowStage_ == 2; }));
        }
    }
    ASSERT_TRUE(run.RunUntil([] { return TopKind() == WindowKinds::TYPE_TALK; }, 2500)) << Stack();
    EXPECT_TRUE(M().dendouFailedNow_);
    run.SavePng("hof_failed_talk.png");
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_DIALOG)) << Stack();
    Press(run, K::Return, 6);
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_GET_DENDOU_TRESURE_RESULT)) << Stack();
    EXPECT_EQ(run.State().GetPlatinumMedal(), tickets - game::state::AppData::TicketRate(1));
    EXPECT_TRUE(M().dropOut_ || M().dendouFailedNow_);
    run.SavePng("hof_rescued_prizes.png");
}

}  // namespace
}  // namespace sweetshop::test
