// The contest battle's set-up, clock and result over the window class and a
// started game: the entered sweet's adjustments, the winner's windows and
// counters, the loser's consolation, fast forward and contest 23's blows.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "game/contest/ContestWindows.h"
#include "game/data/Character.h"
#include "game/data/ShopObjects.h"
#include "game/making/RecipeBox.h"
#include "game/persons/Human.h"
#include "game/state/GameContext.h"
#include "game/state/WorldState.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/TripState.h"
#include "game/windows/SubForm.h"
#include "tests/game/contest/ContestFixture.h"
#include "tests/game/state/DrawingFixture.h"

namespace sweetshop::test {
namespace {

using game::persons::Human;
using game::state::Delay;
using game::state::Flag;
using game::state::WorldState;
using game::sweets::WorldSweets;
using game::windows::SubForm;
using game::windows::WindowKinds;

class BattleTest : public ContestTest {
  protected:
    BattleTest() {
        game::contest::InstallContestWindowKinds();
        // The new game's first clerk, in the slot the roster keeps filled.
        WorldState::Get().clerkManage_ = {1, 9, -1, -1, -1, -1};
    }

    // A recipe in slot 0 entered into contest id at level lv.
    static void Enter(int32_t id, int32_t lv, int32_t value, int32_t calory = 0, int32_t medals = 0,
                      const std::function<void(Sweets&)>& more = {}) {
        auto s = core::New<Sweets>();
        if (more)
            more(*s);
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
    static game::windows::shared::Contest& C() { return SubForm::Shared().contest; }
    static Human& P(game::windows::shared::Person& p) { return *static_cast<Human*>(p.get()); }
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
            game::contest::DrawBattle(w, game::state::Paint(painter));
    }
    RecordingPainter painter;
    int32_t Top() {
        auto* w = dynamic_cast<SubForm*>(manager->GetTopForm().get());
        return w ? w->type_ : -1;
    }
    // The first page of the window pushed last (the lowest on the stack).
    std::string LastText() {
        for (int32_t i = 0; i < manager->GetFormsNum(); ++i)
            if (auto* w = dynamic_cast<SubForm*>(manager->GetForm(i).get()))
                return w->textAry_.Length() > 0 ? w->textAry_[0].ToUtf8() : std::string();
        return std::string();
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
        int32_t doubled;    // 0 none, 1 completion A
        int8_t stored = 0;  // the calorie level the recipe holds
    };
    // The level is the sweet's own, whatever a stale record says.
    const Row rows[] = {
        {1, 0, 0, 1, 1, 0},         // as scored
        {1, 900, 0, 0.2, 1, 0},     // calorie level 5
        {1, 0, 2, 1, 0.8, 0},       // two medals: originality only
        {1, 0, 7, 1, 0.2, 0},       // seven keep a fifth, as five
        {4, 900, 0, 0.2, 1, 1},     // the doubling before the factor
        {1, 0, 0, 1, 1, 0, 5},      // a stale level 5 on a light sweet
        {1, 900, 0, 0.2, 1, 0, 1},  // a stale level 1 on a heavy one
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "contest " << r.id << " calory " << r.calory
                                        << " medals " << r.medals << " stored " << +r.stored);
        Enter(r.id, 1, 300, r.calory, r.medals,
              [&](Sweets& made) { made.calory_over_amount = r.stored; });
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
        const char* last;  // the start of the window pushed last, nearest the battle's place
    };
    // The sad event, the two-medal talk and the once-only hint; the third
    // loss adds four talks, the tenth and the fifteenth a column each.
    const Row rows[] = {
        {0, 2, 3, "独創性を高めた"},
        {2, 12, 7, "今回は特別に私の満足ﾒﾀﾞﾙを10枚"},
        {9, 2, 4, "コンクールに勝てなくなってきましたね…ここでマル得ちよコラムコーナーです!!"},
        {14, 2, 4, "コンクールに勝てなくなってきましたね…ここで第２回マル得ちよコラムコーナー"},
    };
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
        if (hint || r.lossesBefore > 0) {
            EXPECT_EQ(LastText().rfind(r.last, 0), 0u) << LastText();
        }
        EXPECT_EQ(app.GetMedal(), medals + r.medals);
        EXPECT_EQ(WorldState::Get().GetFlag(Flag::FLAG_LOSE_AND_ORG_100), hint);
        EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_LOSE_CONTEST_AMOUNT), r.lossesBefore + 1);
        EXPECT_EQ(WorldState::Get().GetDelay(Delay::DELAY_CONCOUR_LOSE), 100);
        manager->RemoveAllForms();
    }
}

// The winner by points, with the rivals' six draws each scripted: the
// player takes every tie, rival 1 a tie between the rivals.
TEST_F(BattleTest, TiesGoToThePlayerThenToRivalOne) {
    struct Row {
        int32_t value, medals;  // the recipe: 336 points with 22 and one medal, 323 with 21
        int32_t draw1, draw2;   // each of a rival's six draws: 348 less six times this
        int32_t my, r1, r2, winner;
        bool clerkClaps, rival1Claps, rival2Claps;
    };
    const Row rows[] = {
        {22, 1, 2, 3, 336, 336, 330, 3, false, true, true},
        {22, 1, 3, 2, 336, 330, 336, 3, false, true, true},
        {21, 0, 0, 0, 323, 348, 348, 1, true, false, true},
        {21, 0, 1, 0, 323, 342, 348, 2, true, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.my << " " << r.r1 << " " << r.r2);
        // Two names, two comments, then rival 1's six and rival 2's six.
        std::vector<int32_t> draws = {0, 0, 0, 0};
        draws.insert(draws.end(), 6, r.draw1);
        draws.insert(draws.end(), 6, r.draw2);
        ScriptRandom(draws);
        Enter(1, 1, r.value, 0, r.medals);
        ASSERT_NE(Battle(), nullptr);
        EXPECT_EQ(bounds, (std::vector<int32_t>{13, 13, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}));
        auto& c = C();
        EXPECT_EQ(c.sum_my_shop, r.my);
        EXPECT_EQ(c.sum_rival_1, r.r1);
        EXPECT_EQ(c.sum_rival_2, r.r2);
        EXPECT_EQ(c.winnerIs_, r.winner);
        EXPECT_EQ(P(c.Clerk_1).clapDontSmile_, r.clerkClaps);
        EXPECT_EQ(P(c.Rival_1).clapDontSmile_, r.rival1Claps);
        EXPECT_EQ(P(c.Rival_2).clapDontSmile_, r.rival2Claps);
        manager->RemoveAllForms();
    }
}

// What a win hands out beyond the money, by contest, level and the wins
// before it: the windows top first (the first pushed on top), the save ints
// of contests 16 and 17, the extra prize, a new customer's greeting and the
// clerks offered at the 6th and 20th wins.
TEST_F(BattleTest, AWinsWindowsAndCountersFollowTheContestAndTheCount) {
    constexpr int32_t E = WindowKinds::TYPE_EVENT, T = WindowKinds::TYPE_TALK,
                      S = WindowKinds::TYPE_GET_CONCOUR_TRESURE_RESULT;
    struct Row {
        int32_t id, lv, winsBefore;
        std::vector<int32_t> windows;
        int32_t overLimit, overLimit99999;  // save ints 40 and 97
        bool extraPrize;
        int32_t clerkOffered;  // the candidate list's index, -1 none
    };
    const Row rows[] = {
        {1, 1, 0, {E, E, T}, 0, 0, false, -1},       {16, 1, 0, {E, E, T}, 1, 0, false, -1},
        {17, 3, 0, {E, E, S, T, E}, 0, 1, true, -1}, {9, 1, 0, {E, E, T, E}, 0, 0, true, -1},
        {11, 3, 0, {E, E, T, T, E}, 0, 0, true, -1},  // customer 43 greets
        {10, 1, 0, {E, E, S, T}, 0, 0, false, -1},   {1, 1, 5, {E, E, T}, 0, 0, false, 4},
        {1, 1, 19, {E, E, T}, 0, 0, false, 11},
    };
    AppData& app = *AppData::GetInstance();
    auto& hiring = WorldState::Get().availableClerkList_;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.id << "/" << r.lv << " after " << r.winsBefore);
        app.SetSaveInt(AppData::SAVEI_FLAG_OVER_LIMIT, 0);
        app.SetSaveInt(AppData::SAVEI_FLAG_OVER_LIMIT_99999, 0);
        app.SetSaveInt(AppData::SAVEI_WIN_CONTEST_AMOUNT, r.winsBefore);
        hiring[4] = -5;
        hiring[11] = -12;
        game::trip::Trip::SetMakePointLimit(10);
        Enter(r.id, r.lv, 5000);
        ASSERT_NE(Battle(), nullptr);
        C().winnerIs_ = 3;  // the points are another test's
        FinishByTouch();
        ASSERT_EQ(Windows(), r.windows);
        EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_FLAG_OVER_LIMIT), r.overLimit);
        EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_FLAG_OVER_LIMIT_99999), r.overLimit99999);
        EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_WIN_CONTEST_AMOUNT), r.winsBefore + 1);
        EXPECT_EQ(game::trip::Trip::GetMakePointLimit(), r.extraPrize ? 11 : 10);
        EXPECT_EQ(hiring[4] > 0, r.clerkOffered == 4);
        EXPECT_EQ(hiring[11] > 0, r.clerkOffered == 11);
        EXPECT_EQ(WorldState::Get().availConcours_[size_t(r.id)], r.lv + 1);
        if (r.extraPrize) {
            auto* extra = dynamic_cast<SubForm*>(manager->GetForm(0).get());
            ASSERT_NE(extra, nullptr);
            EXPECT_EQ(extra->textAry_[0].ToUtf8(), "副賞で創作ﾎﾟｲﾝﾄ限界ｱｯﾌﾟ<br>をもらいました!!");
        }
        if (r.id == 11) {
            const int32_t at = manager->GetFormsNum() - 3;
            auto* greeting = dynamic_cast<SubForm*>(manager->GetForm(at).get());
            ASSERT_NE(greeting, nullptr);
            EXPECT_EQ(greeting->humanCharaIndex_, 43);
            EXPECT_EQ(greeting->textAry_[0].ToUtf8(),
                      "はじめまして。今日から拙者が考案した、お菓子を限界まで食べないといけない"
                      "厳しい修業をしようと思います…");
        }
        manager->RemoveAllForms();
    }
}

// Contest 23 is won by beating the judges, not by points: a total above
// both rivals' with judge 2 left standing is a loss.
TEST_F(BattleTest, ContestTwentyThreeWithAJudgeStandingIsLostWhateverTheTotal) {
    // Original enough to outscore both rivals.
    Enter(23, 1, 200000, 0, 0, [](Sweets& s) {
        s.haveCombo_.fill(30);
        s.colorR_ = s.colorG_ = s.colorB_ = s.colorY_ = s.colorP_ = s.colorK_ = s.colorW_ = 1;
        s.sweet_ = 60;
        s.mostHeight_ = 0;
        s.tex_ = 60;
        s.temperature_ = 30;
    });
    SubForm* w = Battle();
    ASSERT_NE(w, nullptr);
    auto& c = C();
    ASSERT_EQ(c.winnerIs_, 3);
    ASSERT_GT(c.sum_my_shop, std::max(c.sum_rival_1, c.sum_rival_2));
    P(c.Judge_2).hp_ = 1000000;
    AppData& app = *AppData::GetInstance();
    const int32_t medals = app.GetMedal();
    while (w->frame_ < 1149)
        Step(*w);
    EXPECT_TRUE(P(c.Judge_1).beated_);
    EXPECT_TRUE(P(c.Judge_3).beated_);
    EXPECT_FALSE(SubForm::LastWin());
    FinishByTouch();
    EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_LOSE_CONTEST_AMOUNT), 1);
    EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_WIN_CONTEST_AMOUNT), 0);
    EXPECT_EQ(app.GetMedal(), medals + 2);
    EXPECT_EQ(WorldState::Get().availConcours_[23], 1);
    EXPECT_EQ(WorldState::Get().GetDelay(Delay::DELAY_CONCOUR_LOSE), 100);
}

// A damaged save with the first clerk slot empty: a debug build stops
// there; any other takes the first filled slot.
TEST_F(BattleTest, AnEmptyFirstClerkSlotTakesTheFirstFilledOne) {
    Enter(1, 1, 300);
    WorldState::Get().clerkManage_ = {-1, -1, 5, -1, -1, -1};
    EXPECT_DEBUG_DEATH(Battle(), "clerk slot 0 is empty");
#ifdef NDEBUG
    EXPECT_EQ(P(C().Clerk_1).id_, 5);
#endif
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
            Step(*w);  // drawn too: the stage reads the tables as well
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

// The stage through the recorder with sprites of its own: each sprite an
// image of its own, its frames cut 10 apart.
class StageTest : public BattleTest {
  protected:
    StageTest() {
        auto com = SpriteSets::Make(320, 8);
        SpriteSets::Put(*com, 58, SpriteSets::Cells(10, 8, 10, 1));    // digits
        SpriteSets::Put(*com, 102, SpriteSets::Cells(1, 60, 60, 2));   // spot light
        SpriteSets::Put(*com, 124, SpriteSets::Cells(1, 26, 20, 3));   // score balloon
        SpriteSets::Put(*com, 129, SpriteSets::Cells(8, 240, 60, 4));  // score board
        SpriteSets::Put(*com, 154, SpriteSets::Cells(3, 16, 16, 5));   // trophy
        game::state::GameContext::Current().resCom_ = com;
        auto back = SpriteSets::Make(2, 8);
        SpriteSets::Put(*back, 1, SpriteSets::Cells(1, 240, 1020, 7));  // curtain
        game::state::GameContext::Current().resBack_ = back;
    }
    struct Img {
        int32_t frame, x, y;
        bool operator==(const Img&) const = default;
        friend void PrintTo(const Img& i, std::ostream* os) {
            *os << "frame " << i.frame << " at " << i.x << "," << i.y;
        }
    };
    // Draws the stage at frame f (after its update) and returns what image
    // name showed, in order.
    std::vector<Img> At(SubForm& w, int32_t f, const std::string& name) {
        w.frame_ = f - 1;
        painter.Take();
        Step(w);
        return Drawn(name);
    }
    std::vector<Img> Drawn(const std::string& name) const {
        std::vector<Img> out;
        for (const std::string& c : painter.Only("image " + name + " ")) {
            float x, y, u;
            std::sscanf(c.c_str() + 7 + name.size(), "%f %f %f", &x, &y, &u);
            out.push_back({int32_t(u) / 10, int32_t(x), int32_t(y)});
        }
        return out;
    }
    // The line of the first call naming image name, and of the call before.
    std::string Before(const std::string& name) const {
        for (size_t i = 1; i < painter.calls.size(); ++i)
            if (painter.calls[i].rfind("image " + name + " ", 0) == 0)
                return painter.calls[i - 1];
        return "";
    }
};

TEST_F(StageTest, TheCurtainFallsAndRisesAndTheSpotLightsSweep) {
    Enter(1, 1, 300);
    SubForm* w = Battle();
    ASSERT_NE(w, nullptr);
    using V = std::vector<Img>;
    EXPECT_EQ(At(*w, 870, "#7"), V{});
    struct Curtain {
        int32_t frame, y;
    };
    // Its top edge at 80, covering the clip at 560, back up, gone at -30.
    for (const Curtain c :
         {Curtain{871, 80}, Curtain{877, 560}, Curtain{1041, 480}, Curtain{1060, -30}}) {
        EXPECT_EQ(At(*w, c.frame, "#7"), (V{{0, 0, c.y}})) << c.frame;
        EXPECT_EQ(Before("#7"), "clip 0 23 240 157") << c.frame;
    }
    // Two lights mirrored by the sweep table, drawn additively.
    EXPECT_EQ(At(*w, 880, "#2"), (V{{0, 26, 124}, {0, 158, 124}}));
    EXPECT_EQ(Before("#2"), "mode 1 150 255");
    EXPECT_EQ(At(*w, 913, "#2"), (V{{0, 191, 124}, {0, -7, 124}}));
    EXPECT_EQ(At(*w, 975, "#2").size(), 2u);
    EXPECT_EQ(Before("#2"), "mode 1 75 255") << "fading from 970";
    // Then the light on the winner, here the player's clerk.
    ASSERT_EQ(C().winnerIs_, 3);
    EXPECT_EQ(At(*w, 998, "#2"), (V{{0, 0, 124}}));
    EXPECT_EQ(Before("#2"), "mode 1 50 255");
    EXPECT_EQ(At(*w, 1045, "#2"), V{});
}

TEST_F(StageTest, BalloonsRiseAndTheOriginalityIsRevealedDigitByDigit) {
    Enter(1, 1, 300);
    SubForm* w = Battle();
    ASSERT_NE(w, nullptr);
    auto& c = C();
    // Judge 1's balloon over rival 1 starts a pixel low and settles 3 high.
    struct Rise {
        int32_t frame, y;
    };
    for (const Rise r :
         {Rise{196, 116}, Rise{197, 114}, Rise{198, 113}, Rise{199, 112}, Rise{201, 112}}) {
        std::vector<int32_t> ys;
        for (const Img& b : At(*w, r.frame, "#3"))
            if (b.x == 162 - 13)
                ys.push_back(b.y);
        EXPECT_EQ(ys, std::vector<int32_t>{r.y}) << r.frame;
    }
    // Rival 2's row (y 235) with an originality sum of 7, rival 1's (y 217)
    // with 168: ones at x 136, tens at 128, hundreds at 120.
    c.rival_1_org_sum = 168;
    c.rival_2_org_sum = 7;
    auto row = [&](int32_t y) {
        std::vector<Img> out;
        for (const Img& d : Drawn("#1"))
            if (d.y == y && d.x >= 120 && d.x < 150)
                out.push_back(d);
        return out;
    };
    using V = std::vector<Img>;
    At(*w, 895, "#1");
    EXPECT_EQ(row(235).size(), 1u) << "a turning ones digit";
    EXPECT_EQ(row(217).size(), 1u);
    for (const int32_t f : {900, 930, 960, 992}) {
        At(*w, f, "#1");
        EXPECT_EQ(row(235), (V{{7, 136, 235}})) << "only the ones digit, at " << f;
        EXPECT_EQ(row(217).size(), f < 940 ? 2u : 3u) << f;
    }
    EXPECT_EQ(row(217), (V{{8, 136, 217}, {6, 128, 217}, {1, 120, 217}})) << "settled at 990";
}

// The last contest keeps board frame 7 and has no totals, reveal, lit row,
// trophy or spot lights.
TEST_F(StageTest, ContestTwentyThreeShowsNoBoard) {
    Enter(23, 1, 300);
    SubForm* w = Battle();
    ASSERT_NE(w, nullptr);
    for (const int32_t f : {60, 200, 560, 900, 995, 1000, 1100}) {
        SCOPED_TRACE(f);
        for (const Img& b : At(*w, f, "#4"))
            EXPECT_EQ(b, (Img{7, 0, 200}));
        EXPECT_TRUE(Drawn("#5").empty()) << "no trophy";
        EXPECT_TRUE(Drawn("#2").empty()) << "no spot light";
        EXPECT_TRUE(painter.Only("mode 1 ").empty());
        for (const Img& d : Drawn("#1"))
            EXPECT_TRUE(d.y != 217 && d.y != 235 && d.y != 253) << d.x << "," << d.y;
    }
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
