// The recipe lab's windows driven by keys: the course offers, the course
// list's start of a run, the strengthening window's gauges and its
// confirmation, and the event scenes' timing.

#include <gtest/gtest.h>

#include "framework/render/Canvas.h"
#include "game/screen/LabBoard.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/TripState.h"
#include "game/windows/manage/BurstPool.h"
#include "game/windows/recipe/Lab.h"
#include "tests/game/windows/recipe/RecipeFixture.h"

namespace sweetshop::test {
namespace {

namespace recipe = game::windows::recipe;
using game::windows::WindowKinds;

TEST(LabCourses, OffersGrowWithTheStrengtheningsAndStopAtTheLastCourse) {
    struct Case {
        int32_t rank, amount;
        // The three steps of a course, each with its making points and the metal to collect. In
        // the last course they ask for 250, 500 and 1000 without strengthenings. Twenty
        // strengthenings make that eleven times as much, 2750 and 5500, but the third stops at
        // 9999 instead of 11000.
        std::array<int32_t, 3> points, metal;
    };
    const Case cases[] = {
        {0, 0, {4, 6, 10}, {50, 100, 200}},         {4, 2, {14, 18, 22}, {240, 480, 960}},
        {10, 20, {30, 40, 50}, {2750, 5500, 9999}}, {9, 0, {28, 36, 42}, {330, 440, 880}},
        {11, 0, {30, 40, 50}, {250, 500, 1000}},  // above the table: the last course
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        const recipe::CourseOffer o = recipe::OfferOf(c.rank, c.amount);
        EXPECT_EQ(o.makePoint, c.points);
        EXPECT_EQ(o.rareMetal, c.metal);
    }
}

// The box holds three blank recipes, and recipe 1 is the one the tests carry through the lab.
// Course fills the information slot and opens the course list, the keys make the choice, and
// CloseTalks and Answer deal with the windows that come up on the way to a run.
class LabWindows : public RecipeTest {
  protected:
    LabWindows() {
        auto& box = game::sweets::WorldSweets::Get().allRecipe_;
        box.clear();
        for (int32_t i = 0; i < 3; ++i) {
            box.push_back(core::New<Sweets>());
            box.back()->recipeId_ = i;
            box.back()->recipeAvailable_ = true;
        }
        Recipe(1).name_ = String(u"ロールケーキ");
        // The board's state is shared, so each test puts it back to its start before a run can
        // begin.
        game::screen::SugorokuInit();
        game::trip::Trip::SetMakePointLimit(20);
    }
    static Sweets& Recipe(int32_t i) {
        return *game::sweets::WorldSweets::Get().allRecipe_[size_t(i)];
    }
    static WorldState& W() { return WorldState::Get(); }
    // The course list for recipe 1 shown in the lab's detail window.
    SubForm* Course() {
        // The reference is to the shared pointer itself, so the new sweets replace those shown
        // before. This has to happen before the list opens, as the list takes its recipe from
        // there.
        auto& info = SubForm::Shared().recipe.infoSweets_;
        info = core::New<Sweets>();
        Recipe(1).CopySweets(*info);
        return Open(recipe::MakeSelectKyoukaRecipeForm(String(), 0, 0));
    }
    // The dialog on top answered, then a frame of the window below.
    void Answer(int32_t result) {
        SubForm* d = Top();
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->type_, WindowKinds::TYPE_DIALOG);
        d->result_ = result;
        d->Pop();
        Step();
    }
    void CloseTalks() {
        // Each talk gets a frame after it closes, so the window waiting behind it can open the
        // next one. Ten rounds are the most, in case the talks never end.
        for (int i = 0; i < 10 && TopKind() == WindowKinds::TYPE_TALK; ++i) {
            Top()->Pop();
            Step();
        }
    }
};

TEST_F(LabWindows, ExactPointsStartTheRunInTheCoursesOrder) {
    // The first step of the lowest course costs 4 points, exactly what is held, so a balance equal
    // to the price is enough.
    game::trip::Trip::SetMakePointNow(4);
    SubForm* list = Course();
    list->select_ = 0;
    Decide();
    // The host's talk shows first, then the question.
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_TALK);
    CloseTalks();
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG);
    EXPECT_EQ(TopText(), "創作Pが<co=0000ff>4ﾎﾟｲﾝﾄ</co>必要です。<br>よろしいですか？");
    Answer(0);
    // The points are paid at the start of the run, and the goal of 50 and the price of 4 are the
    // first step's values in the course table.
    EXPECT_EQ(game::trip::Trip::GetMakePointNow(), 0);
    EXPECT_TRUE(W().sugorokuNow_);
    EXPECT_EQ(W().tiyokoPointNorma_, 50);
    EXPECT_EQ(W().sugorokuNeedMakePoint_, 4);
    EXPECT_EQ(W().sugorokuRewardPoint_, 1);
    EXPECT_EQ(W().sugorokuTimeEla_, 0);
    // The lab works on its own copy of the recipe, known by the id of the one in the box.
    EXPECT_EQ(recipe::LabSlot().recipeId_, 1);
    EXPECT_EQ(recipe::LabSlot().name_.ToUtf8(), "ロールケーキ");
    EXPECT_TRUE(SubForm::Shared().manage.tempPop_);
    // The event scene shows first, then the start talk.
    EXPECT_EQ(Stack(), (std::vector<int32_t>{WindowKinds::TYPE_TALK,
                                             WindowKinds::TYPE_LABO_EVENT_CHALLENGE}));
}

TEST_F(LabWindows, AWednesdayStartRunsTheThirdLapFromItsFirstLanding) {
    // The weekday has to be set before the course is decided, since the start of the run reads it.
    GameContext::Current().nowWeek_ = game::state::AppData::WEEK_WEDNESDAY;
    game::trip::Trip::SetMakePointNow(10);
    Course()->select_ = 0;
    Decide();
    CloseTalks();
    Answer(0);
    // The weekday is taken away before the board moves, so everything below rests on what the
    // start has set.
    GameContext::Current().nowWeek_ = -1;
    namespace lab = game::screen;
    ASSERT_TRUE(W().sugorokuNow_);
    EXPECT_EQ(W().nowSugorokuLoop_, 2);  // the banner shows lap 3
    EXPECT_EQ(lab::Timers().sugorokuLoopExtendEffect, 46);
    EXPECT_EQ(lab::GetSugorokuPlusAmount1(), 3);
    EXPECT_EQ(lab::GetSugorokuPlusAmount2(), 15);
    EXPECT_EQ(lab::GetSugorokuPlusAmount3(), 30);
    // Three steps go into the stock, and 27 updates carry the piece to its first landing, which
    // already pays by the third lap's amounts.
    lab::AddSugorokuDiceStock(3);
    for (int32_t i = 0; i < 27; ++i)
        lab::UpdateSugoroku();
    EXPECT_EQ(W().tiyokoHavePoint_, 3);  // square 4, + amount 1
}

TEST_F(LabWindows, AGreyedStepIsIgnoredAndAShortfallOffersTheHeal) {
    // With a limit of 8 the third step's 10 points could never be held, so it is greyed and the
    // key does nothing. The first step's 4 are within the limit but more than the 3 held, and that
    // is the case a refill can help.
    game::trip::Trip::SetMakePointLimit(8);
    game::trip::Trip::SetMakePointNow(8);
    SubForm* list = Course();
    list->select_ = 2;  // 10 points, above the limit of 8
    Decide();
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_SELECT_KYOUKA_COURSE);
    game::trip::Trip::SetMakePointNow(3);
    list->select_ = 0;
    Decide();
    // The shortfall's dialog comes at once, without the host's talk that goes before the question
    // of a payable step.
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG);
    EXPECT_EQ(TopText(), "<co=ff0000>創作ﾎﾟｲﾝﾄが足りません。</co><br>ﾌﾟﾚﾐｱﾁｹｯﾄ1枚で全回復します");
    Data().AddPlatinumMedal(1, 0);
    Answer(0);
    EXPECT_EQ(Data().GetPlatinumMedal(), 0);
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_SPECIAL_MINI_MAKE_HEAL);
    // The ticket only refills the points; the run has to be asked for again.
    EXPECT_FALSE(W().sugorokuNow_);
}

class Strengthen : public LabWindows {
  protected:
    // The arguments are the points to spend and the strengthening the recipe already has. All of
    // it is written to the box's recipe first and then copied to the lab's slot, and the reward is
    // set before the window opens on them.
    SubForm* Window(int32_t points, int32_t volume = 0, int32_t sweet = 0) {
        Recipe(1).kyoukaAmountVolume_ = volume;
        Recipe(1).kyoukaAmountSweet_ = sweet;
        Recipe(1).sweet_ = 2;
        recipe::LabSlot().ResetToNew();
        Recipe(1).CopySweets(recipe::LabSlot());
        W().sugorokuRewardPoint_ = points;
        return Open(recipe::MakeKyoukaRecipeForm(String()));
    }
    void Press(int32_t key, int n = 1) {
        for (int i = 0; i < n; ++i)
            Step({key});
    }
    // The reward less what the gauges take up at the moment; nothing is written to the recipe
    // until it is confirmed.
    static int32_t Rest() { return recipe::CulcTempRestKyoukaPoint(); }
    static auto& R() { return SubForm::Shared().recipe; }
};

TEST_F(Strengthen, AppearanceStopsAtTenStepsOverTheRecipesLife) {
    // Eight steps were used up before, so two of the four presses count and the gauge stops at 2.
    // That costs 2 of the 5 points. The gauge counts only the steps of this visit.
    Window(5, 8);
    Press(Canvas::KEY_RIGHT, 4);
    EXPECT_EQ(R().recipeKyoukaGaugeVolume_, 2);
    EXPECT_EQ(Rest(), 3);
    Press(Canvas::KEY_LEFT, 4);
    EXPECT_EQ(R().recipeKyoukaGaugeVolume_, 0);  // never below the first value
}

TEST_F(Strengthen, SweetnessMovesBothWaysWithinFiveAndEachStepFromZeroCosts) {
    // The recipe starts at -4, and the bounds are -5 and 5 in total. To the left one step is
    // possible, a gauge of -1; to the right the gauge ends at 9, since -4 + 9 = 5.
    SubForm* w = Window(20, 0, -4);
    w->select_ = 3;
    Press(Canvas::KEY_LEFT, 3);
    EXPECT_EQ(R().recipeKyoukaGaugeSweet_, -1);
    EXPECT_EQ(Rest(), 19);
    // Ten of the twelve presses count. The price is the gauge's distance from zero and not the
    // number of presses: the step back to 0 returns a point, and the nine after it leave 20 - 9 =
    // 11.
    Press(Canvas::KEY_RIGHT, 12);
    EXPECT_EQ(R().recipeKyoukaGaugeSweet_, 9);
    EXPECT_EQ(Rest(), 11);
}

TEST_F(Strengthen, WithAllPointsSpentOnlyAStepBackTowardZeroIsAllowed) {
    SubForm* w = Window(2);
    w->select_ = 3;
    Press(Canvas::KEY_RIGHT, 2);
    ASSERT_EQ(Rest(), 0);
    // A third step away from zero would need a point that is not there, so the gauge stays at 2.
    Press(Canvas::KEY_RIGHT);
    EXPECT_EQ(R().recipeKyoukaGaugeSweet_, 2);
    // The step back frees a point, so it has to be allowed even with nothing left.
    Press(Canvas::KEY_LEFT);
    EXPECT_EQ(R().recipeKyoukaGaugeSweet_, 1);
    EXPECT_EQ(Rest(), 1);
    Press(Canvas::KEY_RIGHT);  // spent again
    w->select_ = 4;
    // This gauge stands at 0, where a step to the left would cost as much as one to the right;
    // with no points it does not move.
    Press(Canvas::KEY_LEFT);
    EXPECT_EQ(R().recipeKyoukaGaugeTex_, 0);
    EXPECT_EQ(Rest(), 0);
}

TEST_F(Strengthen, TheConfirmationWritesTheBoxsRecipeAndEmptiesTheSlot) {
    SubForm* w = Window(3);
    // One step of appearance and two of sweetness downwards use up exactly the three points.
    Press(Canvas::KEY_RIGHT);
    w->select_ = 3;
    Press(Canvas::KEY_LEFT, 2);
    ASSERT_EQ(Rest(), 0);
    Soft(u"強化");
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_DIALOG);
    EXPECT_EQ(TopText(), "この設定で強化しますか？");
    Answer(0);
    const Sweets& s = Recipe(1);
    // A confirmation counts as one strengthening, however many steps it holds.
    EXPECT_EQ(s.GetKyoukaAmount(), 1);
    EXPECT_EQ(s.kyoukaAmountVolume_, 1);
    EXPECT_EQ(s.kyoukaAmountSweet_, -2);
    // The sweetness began at 2 and takes the two steps down at once.
    EXPECT_EQ(s.sweet_, 0);
    EXPECT_EQ(recipe::LabSlot().recipeId_, -1);
    EXPECT_EQ(recipe::LabSlot().kyoukaAmountVolume_, 0);  // the copy is not written
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_LABO_EVENT_OK);
    EXPECT_EQ(TopText(), "おめでとう!!<br>ﾚｼﾋﾟ強化に成功しました");
    EXPECT_EQ(Data().popupBuffer_.Size(), 1);
}

TEST_F(LabWindows, EventScenesCloseFromFrame120AndTheFailureExplodesAt56) {
    SubForm* ng = Open(recipe::MakeLaboEventNGForm(String(u"無念…")));
    // The pool of running explosions. A slot is in use when it holds anything but the free mark,
    // so counting those gives the live bursts.
    auto& live = SubForm::Shared().manage.effExplode_;
    auto count = [&] {
        return std::count_if(live.begin(), live.end(),
                             [](int32_t k) { return k != game::windows::manage::kBurstFree; });
    };
    Steps(54);  // opening it ran its first frame
    EXPECT_EQ(count(), 0);
    Step();
    EXPECT_EQ(ng->frame_, 56);
    // All three bursts start in the same frame; one frame earlier there were none.
    EXPECT_EQ(count(), 3);
    Steps(62);
    ASSERT_EQ(ng->frame_, 118);
    Decide();  // frame 119
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_LABO_EVENT_NG);
    Decide();  // frame 120
    EXPECT_NE(TopKind(), WindowKinds::TYPE_LABO_EVENT_NG);
}

TEST_F(LabWindows, TheSuccessScenePicksItsProfessorOnceWhenMade) {
    Draws({2});
    Open(recipe::MakeLaboEventOKForm(String(u"おめでとう!!")));
    EXPECT_EQ(SubForm::Shared().recipe.hakaseAction_, 2);
    // Other draws are laid ready before the scene runs on. If the professor were picked in each
    // frame, the value would turn to 3.
    Draws({3, 3, 3});
    Steps(5);
    EXPECT_EQ(SubForm::Shared().recipe.hakaseAction_, 2);
}

}  // namespace
}  // namespace sweetshop::test
