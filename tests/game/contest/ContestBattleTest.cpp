// The contest battle's set-up, clock and result over the window class and a
// started game: the entered sweet's adjustments, the winner's windows and
// counters, the loser's consolation, fast forward and contest 23's blows.
#include <gtest/gtest.h>

#include "game/contest/ContestWindows.h"
#include "game/data/Character.h"
#include "game/data/ShopObjects.h"
#include "game/floor/Human.h"
#include "game/making/RecipeBox.h"
#include "game/state/WorldState.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/SubForm.h"
#include "tests/game/contest/ContestFixture.h"
#include "tests/game/state/DrawingFixture.h"

namespace sweetshop::test {
namespace {

using game::data::WorldSweets;
using game::floor::Human;
using game::main::Delay;
using game::main::Flag;
using game::main::SubForm;
using game::main::WindowKinds;
using game::main::WorldState;

class BattleTest : public ContestTest {
  protected:
    BattleTest() { game::contest::InstallContestWindowKinds(); }

    // A recipe in slot 0 entered into contest id at level lv.
    static void Enter(int32_t id, int32_t lv, int32_t value, int32_t calory = 0,
                      int32_t medals = 0) {
        auto s = core::New<Sweets>();
        s->finalAppearance_ = s->finalTaste_ = s->finalFlavor_ = value;
        s->calory_ = calory;
        s->haveOrder_ = medals;
        game::making::AddNewRecipe(*s, false);
        game::making::GetSelectRecipe(0).CopySweets(*WorldSweets::Get().concour_sweets);
        WorldState::Get().nowConcourId_ = id;
        WorldState::Get().nowConcourLv_ = lv;
        WorldState::Get().availConcours_[size_t(id)] = lv;
    }
    SubForm* Battle() { return Open(SubForm::MakeConcourSamplingForm(core::String())); }
    static game::main::shared::Contest& C() { return SubForm::Shared().contest; }
    static Human& P(game::main::shared::Person& p) { return *static_cast<Human*>(p.get()); }
    // Updates with a finger down until the battle closes; the updates run.
    int32_t FinishByTouch() {
        C().concourTurbo_ = true;
        int32_t n = 0;
        while (Top() == WindowKinds::TYPE_CONCOUR_SAMPLING && n < 2000) {
            Frame();
            ++n;
        }
        return n;
    }
    // One update, then the stage drawn once, as the running game does.
    void Step(SubForm& w) {
        Frame();
        if (Top() == WindowKinds::TYPE_CONCOUR_SAMPLING)
            game::contest::DrawBattle(w, game::main::Paint(painter));
    }
    RecordingPainter painter;
    int32_t Top() {
        auto* w = dynamic_cast<SubForm*>(manager->GetTopForm().get());
        return w ? w->type_ : -1;
    }
    // The windows above the battle's place, top first.
    std::vector<int32_t> Windows() {
        std::vector<int32_t> kinds;
        for (int32_t i = manager->GetFormsNum() - 1; i >= 0; --i)
            if (auto* w = dynamic_cast<SubForm*>(manager->GetForm(i).get()))
                kinds.push_back(w->type_);
        return kinds;
    }
};

// The six scores after the battle's own adjustments, from the scores of
// the copy it fought with: the theme doubling first, then calories, then
// medals on originality only.
TEST_F(BattleTest, TheEntrysScoresAreAdjustedInTheirOrder) {
    struct Row {
        int32_t id, calory, medals;
        double caloryFactor, medalFactor;
        int32_t doubled;  // 0 none, 1 completion A
    };
    const Row rows[] = {
        {1, 0, 0, 1, 1, 0},      // as scored
        {1, 900, 0, 0.2, 1, 0},  // calorie level 5
        {1, 0, 2, 1, 0.8, 0},    // two medals: originality only
        {1, 0, 7, 1, 0.2, 0},    // seven keep a fifth, as five
        {4, 900, 0, 0.2, 1, 1},  // the doubling before the factor
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << "contest " << r.id << " calory " << r.calory << " medals " << r.medals);
        Enter(r.id, 1, 300, r.calory, r.medals);
        ASSERT_NE(Battle(), nullptr);
        const auto& c = C();
        const Sweets& s = *c.samplingSweets_;
        EXPECT_EQ(c.caloryOver_, r.calory > 0);
        auto adj = [&](int32_t raw, double f, bool twice) {
            return int32_t((twice ? raw * 2 : raw) * f);
        };
        EXPECT_EQ(c.orgPoint_A,
                  int32_t(adj(Concours::CulcConcourOriginal_A(r.id, 1, s), r.caloryFactor, false) *
                          r.medalFactor));
        EXPECT_EQ(c.comPoint_A,
                  adj(Concours::CulcConcourComplete_A(r.id, 1, s), r.caloryFactor, r.doubled == 1));
        EXPECT_EQ(c.comPoint_B,
                  adj(Concours::CulcConcourComplete_B(r.id, 1, s), r.caloryFactor, false));
        EXPECT_EQ(c.sum_my_shop, c.orgPoint_A + c.orgPoint_B + c.orgPoint_C + c.comPoint_A +
                                     c.comPoint_B + c.comPoint_C);
        EXPECT_EQ(c.sum_rival_1, c.rival_1_org_sum + c.rival_1_com_sum);
        manager->RemoveAllForms();
    }
}

TEST_F(BattleTest, AWinPaysInItsWindowsAndMarksTheRecipeAndItsShelf) {
    Enter(1, 1, 5000);
    for (auto& shelf : game::data::ShopObjects::Get().shelf_)
        shelf.goods_.recipeId_ = 100;
    game::data::ShopObjects::Get().shelf_[2].goods_.recipeId_ = 0;
    game::data::ShopObjects::Get().shelf_[4].goods_.recipeId_ = 0;
    ASSERT_NE(Battle(), nullptr);
    ASSERT_EQ(C().winnerIs_, 3) << C().sum_my_shop << " against " << C().sum_rival_1;
    EXPECT_TRUE(P(C().Rival_1).clapDontSmile_);
    EXPECT_TRUE(P(C().Rival_2).clapDontSmile_);
    EXPECT_FALSE(P(C().Clerk_1).clapDontSmile_);
    AppData& app = *AppData::GetInstance();
    const int32_t wins = app.GetSaveInt(AppData::SAVEI_WIN_CONTEST_AMOUNT);
    FinishByTouch();
    const auto kinds = Windows();
    ASSERT_GE(kinds.size(), 3u);
    // The money, the typed prize, the shop's talk: first pushed on top.
    EXPECT_EQ(kinds[0], WindowKinds::TYPE_EVENT);
    EXPECT_EQ(kinds[1], WindowKinds::TYPE_EVENT);
    EXPECT_EQ(kinds[2], WindowKinds::TYPE_TALK);
    EXPECT_EQ(SubForm::Shared().core.addMoney_, 20000);
    auto& w = WorldState::Get();
    EXPECT_EQ(w.availConcours_[1], 2);
    EXPECT_EQ(w.sale_concour_, 800);
    EXPECT_EQ(w.GetDelay(Delay::DELAY_CONCOUR_WIN), 100);
    EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_WIN_CONTEST_AMOUNT), wins + 1);
    EXPECT_EQ(WorldSweets::Get().allRecipe_[0]->haveOrder_, 2);
    EXPECT_EQ(game::data::ShopObjects::Get().shelf_[2].goods_.haveOrder_, 2);
    EXPECT_EQ(game::data::ShopObjects::Get().shelf_[4].goods_.haveOrder_, 0) << "first shelf only";
    EXPECT_EQ(WorldSweets::Get().concour_sweets->recipeId_, -1);
}

TEST_F(BattleTest, LossesConsoleAndTheThirdGivesTenMedalsMore) {
    struct Row {
        int32_t lossesBefore;
        int32_t medals;
        size_t windows;
    };
    // The sad event, the two-medal talk and the once-only hint; the third
    // loss adds four talks.
    const Row rows[] = {{0, 2, 3}, {2, 12, 7}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lossesBefore);
        AppData& app = *AppData::GetInstance();
        app.SetSaveInt(AppData::SAVEI_LOSE_CONTEST_AMOUNT, r.lossesBefore);
        WorldState::Get().SetFlag(Flag::FLAG_LOSE_AND_ORG_100, false);
        Enter(1, 1, 0);
        ASSERT_NE(Battle(), nullptr);
        ASSERT_NE(C().winnerIs_, 3);
        const int32_t medals = app.GetMedal();
        FinishByTouch();
        const bool hint = C().orgPoint_A + C().orgPoint_B + C().orgPoint_C <= 100;
        EXPECT_EQ(Windows().size(), r.windows - (hint ? 0 : 1));
        EXPECT_EQ(Windows().front(), WindowKinds::TYPE_EVENT);
        EXPECT_EQ(app.GetMedal(), medals + r.medals);
        EXPECT_EQ(WorldState::Get().GetFlag(Flag::FLAG_LOSE_AND_ORG_100), hint);
        EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_LOSE_CONTEST_AMOUNT), r.lossesBefore + 1);
        EXPECT_EQ(WorldState::Get().GetDelay(Delay::DELAY_CONCOUR_LOSE), 100);
        manager->RemoveAllForms();
    }
}

TEST_F(BattleTest, AFingerRunsTheClockThreeTimesAndEndsItAtTheLastFrame) {
    Enter(1, 1, 300);
    SubForm* w = Battle();
    ASSERT_NE(w, nullptr);
    const int32_t start = w->frame_;
    C().concourTurbo_ = true;
    Frame();
    EXPECT_EQ(w->frame_, start + 3);
    // From frame 0 a finger closes it at the first update at or past 1150.
    w->frame_ = 0;
    EXPECT_EQ(FinishByTouch(), 384);
}

TEST_F(BattleTest, WithoutATouchTheBattleWaitsAtItsEnd) {
    Enter(1, 1, 300);
    ASSERT_NE(Battle(), nullptr);
    for (int32_t n = 0; n < 5000; ++n)
        Frame();
    EXPECT_EQ(Top(), WindowKinds::TYPE_CONCOUR_SAMPLING);
}

TEST_F(BattleTest, ContestTwentyThreesBlowsLandWhenTheyAreDrawn) {
    Enter(23, 1, 5000);
    SubForm* w = Battle();
    ASSERT_NE(w, nullptr);
    auto& c = C();
    c.rival_1_com_a = c.rival_2_com_a = 99;
    c.comPoint_A = 100;
    Human& j1 = P(c.Judge_1);
    ASSERT_EQ(j1.hp_, 1700);
    struct At {
        int32_t frame, hp;
    };
    for (const At s : {At{196, 1007}, At{376, 314}, At{556, 0}}) {
        w->frame_ = s.frame - 1;
        Step(*w);
        EXPECT_EQ(j1.hp_, s.hp) << "at " << s.frame;
    }
    EXPECT_TRUE(j1.beated_);
    EXPECT_FALSE(c.drawFukidashiJudge1_);
    int32_t puffs = 0;
    for (const int32_t life : c.smokeConc_)
        puffs += life > 0;
    EXPECT_EQ(puffs, 3);
}

TEST_F(BattleTest, TheFinalAttackIsSharedByTheJudgesStanding) {
    Enter(23, 1, 5000);
    SubForm* w = Battle();
    ASSERT_NE(w, nullptr);
    auto& c = C();
    P(c.Judge_1).hp_ = 0;
    P(c.Judge_3).hp_ = 0;
    const int32_t strength =
        7 * (c.orgPoint_A + c.orgPoint_B + c.orgPoint_C + c.rival_1_org_sum + c.rival_2_org_sum);
    const int32_t before = P(c.Judge_2).hp_;
    w->frame_ = 992;
    Step(*w);
    EXPECT_EQ(c.targetCount, 1);
    EXPECT_EQ(P(c.Judge_2).hp_, std::max(before - strength, 0)) << "all of it on judge 2";
    Step(*w);
    EXPECT_EQ(P(c.Judge_2).hp_, std::max(before - strength, 0)) << "once";
}

// A booked pair from a damaged save: default looks, no fee, no prize, and
// no table read out of its range.
TEST_F(BattleTest, ABookedContestOutsideTheTablesStillEnds) {
    struct Row {
        int32_t id, lv;
    };
    for (const Row r : {Row{0, 1}, Row{24, 1}, Row{-1, 1}, Row{1, 4}}) {
        SCOPED_TRACE(testing::Message() << r.id << "/" << r.lv);
        Enter(1, 1, 300);
        WorldState::Get().nowConcourId_ = r.id;
        WorldState::Get().nowConcourLv_ = r.lv;
        SubForm* w = Battle();
        ASSERT_NE(w, nullptr);
        for (int32_t n = 0; n < 1200; ++n)
            Frame();
        FinishByTouch();
        EXPECT_NE(Top(), WindowKinds::TYPE_CONCOUR_SAMPLING);
        EXPECT_EQ(WorldSweets::Get().concour_sweets->recipeId_, -1);
        manager->RemoveAllForms();
    }
}

// What the stage's drawing moves: a running total climbing by ten, the
// music's stop state, the jingle once; contest 23 has neither board nor
// jingle.
TEST_F(BattleTest, TheStageMovesTheTotalsTheMusicAndTheJingle) {
    Enter(1, 1, 300);
    SubForm* w = Battle();
    ASSERT_NE(w, nullptr);
    auto& c = C();
    c.rival_1_com_a = 100;
    c.rival_1_com_b = 100;
    c.rival_1_com_c = 87;
    w->frame_ = 203;
    Step(*w);
    EXPECT_EQ(c.com_rival_1_end, 287);
    EXPECT_EQ(c.com_rival_1_now, 10);
    for (int32_t n = 0; n < 40; ++n)
        Step(*w);
    EXPECT_EQ(c.com_rival_1_now, 287);

    w->frame_ = 869;
    Step(*w);
    EXPECT_EQ(c.last_concour_bgm_stop, 1) << "asked at 870";
    Step(*w);
    EXPECT_EQ(c.last_concour_bgm_stop, 2) << "stopped by the next update";
    w->frame_ = 1049;
    EXPECT_FALSE(c.jiglePlayed);
    Step(*w);
    EXPECT_TRUE(c.jiglePlayed);
    EXPECT_EQ(c.last_concour_bgm_stop, 0);
    manager->RemoveAllForms();

    Enter(23, 1, 300);
    w = Battle();
    ASSERT_NE(w, nullptr);
    w->frame_ = 1049;
    Step(*w);
    EXPECT_FALSE(C().jiglePlayed);
    EXPECT_EQ(C().com_rival_1_now, 0) << "no board in the last contest";
}

TEST_F(BattleTest, ATwentyFirstPuffIsDropped) {
    SubForm::InitSmokeConcAll();
    for (int32_t k = 0; k < 21; ++k)
        SubForm::SetSmokeConc(k, 10);
    const auto& c = C();
    EXPECT_EQ(c.smokeConcX_[19], 19);
    EXPECT_EQ(std::count(c.smokeConc_.begin(), c.smokeConc_.end(), 60), 20);
}

TEST(ContestRules, RivalNamesJudgeLooksAndRunningTotals) {
    EXPECT_EQ(SubForm::GetConcourRivalName(1, 3).ToUtf8(), "");
    EXPECT_EQ(SubForm::CulcPointRole(280, 287), 287);
    EXPECT_EQ(SubForm::CulcPointRole(270, 287), 280);
    EXPECT_EQ(SubForm::CulcPointRole(287, 287), 287);
    game::data::Character judge(0);
    const int32_t head = judge.head_, lower = judge.bodyLower_;
    SubForm::ChangeJudgeGraphic(judge, 15, 1, 1);
    EXPECT_EQ(judge.head_, head) << "contest 15 keeps its looks";
    SubForm::ChangeJudgeGraphic(judge, 12, 3, 1);
    EXPECT_EQ(judge.head_, 81);
    EXPECT_EQ(judge.bodyUpper_, 112);
    EXPECT_EQ(judge.bodyLower_, lower);
    SubForm::ChangeJudgeGraphic(judge, 23, 2, 3);
    EXPECT_EQ(judge.head_, 105);
    EXPECT_EQ(judge.bodyLower_, 74);
}

TEST(ContestRules, DifficultyMarksAndTrophies) {
    using game::contest::DifficultyMarks;
    using M = std::array<int32_t, 3>;
    EXPECT_EQ(DifficultyMarks(16, 3), (M{6, 6, 6}));
    EXPECT_EQ(DifficultyMarks(17, 3), (M{8, 8, 8}));
    EXPECT_EQ(DifficultyMarks(20, 2), (M{12, 12, 12}));
    EXPECT_EQ(DifficultyMarks(23, 1), (M{15, 15, 15}));
    for (int32_t id = 1; id <= 16; ++id)
        for (int32_t lv = 1; lv <= 3; ++lv)
            for (const int32_t m : DifficultyMarks(id, lv)) {
                EXPECT_GE(m, 1);
                EXPECT_LE(m, id == 16 && lv == 3 ? 6 : 5);
            }
    // Each theme adds one to its own mark (needs 60/50/60, 70/80/80, 100/100/80).
    EXPECT_EQ(DifficultyMarks(2, 1), (M{1, 1, 2}));
    EXPECT_EQ(DifficultyMarks(3, 1), (M{1, 2, 1}));
    EXPECT_EQ(DifficultyMarks(4, 1), (M{3, 2, 1}));
    EXPECT_EQ(DifficultyMarks(1, 3), (M{3, 3, 3})) << "340/370/340";
    using game::contest::TrophyFrames;
    EXPECT_EQ(TrophyFrames(1), (M{-1, -1, -1}));
    EXPECT_EQ(TrophyFrames(3), (M{1, 0, -1}));
    EXPECT_EQ(TrophyFrames(4), (M{2, 1, 0}));
    EXPECT_EQ(game::contest::EntryFee(1, 1, true), Concours::GetExpense(1, 1) / 2);
}

}  // namespace
}  // namespace sweetshop::test
