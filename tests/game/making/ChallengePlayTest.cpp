// The hall-of-fame challenge's rules on the making screen under a scripted
// random source: the judges' segments and likes, the borders, the curtain,
// the gauge and its glows, the prizes and their pieces, the settlement, the
// used materials, and the forecast bar as drawn.

#include <algorithm>
#include <set>

#include "framework/core/Config.h"
#include "framework/lang/Language.h"
#include "game/data/Dendou.h"
#include "game/persons/Roster.h"
#include "game/state/WorldState.h"
#include "tests/game/making/MakingDrawFixture.h"

namespace sweetshop::test {
namespace {

using game::data::Dendou;
using game::data::effect::Effect;

// Sets the making screen to its challenge mode and checks the rules one at a time, by writing the
// shared state, calling a single step and reading the result. Random draws come from a list that a
// test loads with Script, so each prize, segment and like can be worked out by hand. Much of the
// state lives outside the fixture, in M(), WorldState and the configuration, so tests set the
// fields they depend on and some put values back at the end. The drawing tests read recorded calls
// instead of pixels, and the last tests follow the form stack.
class ChallengePlay : public MakingDrawTest {
  protected:
    ChallengePlay() {
        game::persons::CreateAllCharaData();
        // The mode is kept both in the shared state and on the screen object, and both must say
        // challenge.
        M().makingMode_ = MakingForm::MODE_DENDOU;
        screen->mode_ = MakingForm::MODE_DENDOU;
        // Hands out the scripted values in order, then 0 once they run out. Each is clamped to
        // 0..n-1, so a scripted 6 asked for with n = 3 gives 2, and n of 0 or less gives 0.
        AppData::Context().randomScript_ = [this](int32_t n) {
            const int32_t v = next < draws.size() ? draws[next++] : 0;
            return std::clamp(v, 0, std::max(n, 1) - 1);
        };
    }
    // The script captures this fixture, so it must be removed before the fixture is gone.
    ~ChallengePlay() override { AppData::Context().randomScript_ = nullptr; }
    // Rewinds as well as replaces, so each script starts at its first value whatever was drawn
    // before.
    void Script(std::vector<int32_t> d) {
        draws = std::move(d);
        next = 0;
    }
    std::vector<int32_t> draws;
    size_t next = 0;
};

TEST_F(ChallengePlay, JudgesTakeDistinctSegmentsInTheirGapsAndFourDifferentLikes) {
    struct Case {
        int32_t judges, gap;
        std::vector<int32_t> gaps;
    };
    // With three judges, segment 10 and gaps of 4 and 4 give segments 10, 2 and 6 on a ring of
    // twelve. Five judges with gaps 2, 3, 2, 3 sit on 10, 0, 3, 5 and 8. The gaps add up to less
    // than 12, so no segment comes up twice.
    for (const Case& c : {Case{3, 0, {4, 4}}, Case{4, 0, {3, 3, 3}}, Case{5, 0, {2, 3, 2, 3}}}) {
        SCOPED_TRACE(c.judges);
        M().dendouJudgeMax_ = c.judges;
        // Segment 10 first, then the widest gap each time; likes from a = 5.
        std::vector<int32_t> d{10};
        // A draw counts from 0, so the script holds one less than the gap it should produce: 3 for
        // a gap of 4.
        for (int32_t g : c.gaps)
            d.push_back(g - 1);
        // The likes are drawn after all segments, three draws for each judge, so these values have
        // to follow the gaps in the script.
        for (int32_t j = 0; j < c.judges; ++j)
            d.insert(d.end(), {5, 1, 1});
        Script(d);
        screen->CulcAllDendouJudgeLike();
        std::set<int32_t> segments;
        int32_t prev = -1;
        for (int32_t stage = 1; stage <= 5; ++stage) {
            const int32_t id = MakingForm::JudgeId(stage);
            // Stages past the number of judges must hold -1 in the id and in all four likes.
            if (stage > c.judges) {
                EXPECT_EQ(id, -1);
                EXPECT_EQ(*MakingForm::JudgeLikes(stage), (std::array<int32_t, 4>{-1, -1, -1, -1}));
                continue;
            }
            segments.insert(id);
            if (prev >= 0) {
                // Adding 12 keeps the difference positive where the ring wraps: from 10 to 2 it is
                // (2 - 10 + 12) % 12 = 4.
                EXPECT_EQ((id - prev + 12) % 12, c.gaps[size_t(stage - 2)]);
            }
            prev = id;
            const auto& likes = *MakingForm::JudgeLikes(stage);
            const auto& table = *screen->LikeTable(id);
            EXPECT_EQ(std::set<int32_t>(likes.begin(), likes.end()).size(), 4u);
            // a = 5, r1 = r2 = 1: entries 5, 0, 2, 4 of the table.
            EXPECT_EQ(likes, (std::array<int32_t, 4>{table[5], table[0], table[2], table[4]}));
        }
        EXPECT_EQ(int32_t(segments.size()), c.judges);
        EXPECT_EQ(MakingForm::JudgeId(1), 10);
    }
}

TEST_F(ChallengePlay, BordersByDifficultyAndStageAndTheDeveloperSwitch) {
    M().nowDendouDiff_ = 2;
    // At difficulty 2 the border rises by 20 a stage, from 220 to 260.
    for (auto [stage, border] : {std::pair{1, 220}, {2, 240}, {3, 260}}) {
        M().dendouJudgeNowStage_ = stage;
        MakingForm::CulcAndSetDendouBorder();
        EXPECT_EQ(M().dendouNowBorder_, border);
    }
    // The stage is still 3 from the loop, so 260 is the border the switch would replace.
    game::state::WorldState::Get().dendouEasy_ = true;
    MakingForm::CulcAndSetDendouBorder();
    EXPECT_EQ(M().dendouNowBorder_, tovel::common::cfg::Config::DEBUG ? 5 : 260)
        << "the switch is read by debug builds only";
    // WorldState is shared with other tests, so the switch is put back.
    game::state::WorldState::Get().dendouEasy_ = false;
}

TEST_F(ChallengePlay, TheCurtainOpensAfterTheWaitOfTheLikesAnnouncedAndClosesOnlyBelowTheLast) {
    M().dendouJudgeMax_ = 5;
    Script({0});
    screen->CulcAllDendouJudgeLike();
    // With five judges the wait falls by 35 frames for every two stages: 205, 170, 135.
    for (auto [stage, wait] : {std::pair{1, 205}, {3, 170}, {5, 135}}) {
        SCOPED_TRACE(stage);
        // The curtain starts closed at offset 0; the loop below counts the updates until it has
        // passed 129.
        M().nunoZureX_ = 0;
        screen->DressJudge(stage);
        EXPECT_EQ(M().nunoOpenWait_, wait);
        int frames = 0;
        // The limit of 400 ends the loop if the curtain does not move, and the checks after it
        // then fail instead of the test hanging.
        while (M().nunoZureX_ <= 129 && frames < 400) {
            MakingForm::UpdateScreenNuno();
            ++frames;
        }
        // The bounds allow one frame less than the wait, and up to 25 more for the opening
        // movement itself.
        EXPECT_GE(frames, wait - 1);
        EXPECT_LE(frames, wait + 25);
        EXPECT_EQ(M().nunoZureX_, 130);
        // A wait of -1 means none is running, the same value SetNunoClose leaves alone for the
        // last judge below.
        EXPECT_EQ(M().nunoOpenWait_, -1);
    }
    // Stage 4 of 5 still has a judge to follow, so the closing wait is taken.
    M().dendouJudgeNowStage_ = 4;
    MakingForm::SetNunoClose(40);
    EXPECT_EQ(M().nunoCloseWait_, 40);
    M().nunoCloseWait_ = -1;
    M().dendouJudgeNowStage_ = 5;
    MakingForm::SetNunoClose(40);
    EXPECT_EQ(M().nunoCloseWait_, -1) << "the last judge's curtain stays open";
}

TEST_F(ChallengePlay, GaugeGainsShakeGlowAndStopAtTheCap) {
    // Starts 6 below the cap of 396, so the gains of 5 and 1 fit exactly and the gain of 10 adds
    // nothing.
    M().dendou_manzoku_gauge = 390;
    M().dendouUpEffect_.fill(-1);
    MakingForm::AddDendouManzokuGauge(5);
    EXPECT_EQ(M().dendou_manzoku_gauge, 395);
    EXPECT_EQ(M().dendou_manzoku_gauge_bure, 3);
    MakingForm::AddDendouManzokuGauge(1);
    EXPECT_EQ(M().dendou_manzoku_gauge, 396);
    MakingForm::AddDendouManzokuGauge(10);
    EXPECT_EQ(M().dendou_manzoku_gauge, 396);
    // One glow for each call, whatever the amount: the gain of 10 that the cap swallowed has
    // started one too.
    EXPECT_EQ(std::count(M().dendouUpEffect_.begin(), M().dendouUpEffect_.end(), 1), 3);
    // Thirty glows at most; a gain beyond them still counts.
    M().dendou_manzoku_gauge = 0;
    // Three glows are still running from above, so the slots fill before the 31 gains are through,
    // yet the gauge counts every one.
    for (int i = 0; i < 31; ++i)
        MakingForm::AddDendouManzokuGauge(1);
    EXPECT_EQ(M().dendou_manzoku_gauge, 31);
    // No glow outlives 29 updates; a value of 0 or less marks a free slot.
    for (int f = 0; f < 29; ++f)
        MakingForm::UpdateDendouUpEffect();
    EXPECT_TRUE(std::all_of(M().dendouUpEffect_.begin(), M().dendouUpEffect_.end(),
                            [](int32_t v) { return v <= 0; }));
}

TEST_F(ChallengePlay, ThreeJudgesAtDifficultyTwoPayOneThenOnePlusFourThenOnePlusEight) {
    M().dendouJudgeMax_ = 3;
    M().nowDendouDiff_ = 2;
    // The second entry counts pieces worth 2. The pairs are therefore 1 and 0, then 1 and 2, then
    // 1 and 4, for 1, 5 and 9 medals.
    for (auto [stage, medals] : {std::pair{1, 1}, {2, 5}, {3, 9}}) {
        M().dendouJudgeNowStage_ = stage;
        const auto r = screen->GetRewardDendouMedal();
        EXPECT_EQ(r[0], 1);
        EXPECT_EQ(r[0] + 2 * r[1], medals) << "stage " << stage;
        // The pending counts equal this call's reward alone, so they are set anew at each stage
        // and do not add up.
        EXPECT_EQ(screen->addBurstMedal_1, r[0]);
        EXPECT_EQ(screen->addBurstMedal_2, r[1]);
    }
}

TEST_F(ChallengePlay, GreatSatisfactionSoonAfterSatisfactionDropsThePendingSmallPrizes) {
    M().dendouJudgeMax_ = 4;
    M().nowDendouDiff_ = 1;
    M().dendouJudgeNowStage_ = 1;
    M().dendouNowBorder_ = 200;
    // -1 and false stand for a judge who has shown neither satisfaction nor great satisfaction
    // yet; either one already set would keep its prize from being paid.
    M().manzokuFrame_ = -1;
    M().dendouShowResult_ = false;
    screen->daimanzokuFlag_ = false;
    screen->effectDendouBurstMedal_.clear();
    // Satisfaction: two pieces worth 1, bronze b = 3 (two boxes).
    Script({3, 0, 0});
    // 210 is over the border of 200 but under the cap of 396, so only the plain satisfaction is
    // reached.
    M().dendou_manzoku_gauge = 210;
    screen->UpdateDendouVerdict();
    EXPECT_EQ(screen->addBurstMedal_1, 2);
    EXPECT_EQ(screen->addBurstBox_blond, 2);
    // Sends off some of the pending pieces, so the great satisfaction below meets prizes that are
    // partly in flight and partly still waiting.
    screen->UpdateBurstMedal();
    EXPECT_EQ(screen->effectDendouBurstMedal_.size(), 3u) << "one piece of each kind a frame";
    // Great satisfaction: gold {0, 0, 0, 1, 1, 1, 2}[6].
    Script({6});
    M().dendou_manzoku_gauge = 396;
    screen->UpdateDendouVerdict();
    EXPECT_EQ(screen->addBurstMedal_1, 0);
    EXPECT_EQ(screen->addBurstMedal_2, 1);
    EXPECT_EQ(screen->addBurstBox_blond, 0);
    EXPECT_EQ(screen->addBurstBox_silver, 1);
    EXPECT_EQ(screen->addBurstBox_gold, 2);
    EXPECT_TRUE(screen->daimanzokuFlag_);
    // Paid once per judge: the next frames pay no great satisfaction again.
    screen->addBurstBox_gold = 0;
    screen->UpdateDendouVerdict();
    EXPECT_EQ(screen->addBurstBox_gold, 0);
    EXPECT_GE(M().manzokuFrame_, 1) << "the satisfaction is not drawn again";
}

TEST_F(ChallengePlay, LandedPiecesAreCollectedOneAFrameInListOrderAndMedalsAddUp) {
    // Clears the 50 slots of both effects, since the scan at the end counts the rising numbers in
    // use.
    for (int32_t i = 0; i < 50; ++i) {
        MakingForm::InitUpEffect(i);
        MakingForm::InitUpHanabiEffect(i);
    }
    M().dendouNowGetMedal_ = 0;
    M().dendouNowGetBoxGold_ = 0;
    auto& pieces = screen->effectDendouBurstMedal_;
    pieces.clear();
    // The pending counts must start empty: UpdateBurstMedal also sends off waiting pieces, and the
    // list could then not become empty after two updates.
    screen->InitBurstMedal();
    screen->InitBurstBox();
    // Placing y_ at 259 by hand skips the fall, so the piece is collected as soon as its turn
    // comes.
    auto landed = [](int32_t id, int32_t size) {
        Effect e(id, size, 60, 66, 260, true, 0);
        e.y_ = 259;
        return e;
    };
    pieces.push_back(landed(Effect::ID_BOX_GOLD, 1));
    pieces.push_back(landed(Effect::ID_MEDAL, 1));
    // Both pieces have landed, but the box is first in the list and is the only one taken in this
    // frame; the medal follows in the next.
    screen->UpdateBurstMedal();
    EXPECT_EQ(M().dendouNowGetBoxGold_, 1);
    EXPECT_EQ(M().dendouNowGetMedal_, 0);
    EXPECT_EQ(screen->drawMedalFrameBure_, 3);
    screen->UpdateBurstMedal();
    EXPECT_EQ(M().dendouNowGetMedal_, 1);
    EXPECT_TRUE(pieces.empty());
    // A second medal worth 1 within 16 frames: one rising number of 2.
    for (int f = 0; f < 10; ++f)
        MakingForm::UpdateUpEffectAll();
    // Only 10 updates have passed since the first medal's number appeared, so this one joins it: 1
    // + 1 = 2, at the new x of 70 and with its frame count back at 0.
    MakingForm::SetUpEffect(MakingForm::UP_EFFECT_TYPE_MEDAL, 1, 70, 228);
    int32_t shown = 0;
    for (size_t i = 0; i < 50; ++i)
        if (M().upEffect_[i] > 0 && M().upEffectType_[i] == MakingForm::UP_EFFECT_TYPE_MEDAL) {
            ++shown;
            EXPECT_EQ(M().upEffect_[i], 2);
            EXPECT_EQ(M().upEffectX_[i], 70);
            EXPECT_EQ(M().upEffectFrame_[i], 0);
        }
    EXPECT_EQ(shown, 1);
}

TEST_F(ChallengePlay, SettlementSetsOrAddsThePendingMedalsAndTurnsBoxesIntoItemsGoldFirst) {
    auto& w = game::state::WorldState::Get();
    // From 0 the seven medals become the total; the next three are added to it, 7 + 3 = 10, and
    // the challenge's own count is emptied so the same medals are not paid twice.
    w.getDendouMedal_ = 0;
    M().dendouNowGetMedal_ = 7;
    screen->AddGetMedalToHaveMedalSuccess();
    EXPECT_EQ(w.getDendouMedal_, 7);
    M().dendouNowGetMedal_ = 3;
    screen->AddGetMedalToHaveMedalSuccess();
    EXPECT_EQ(w.getDendouMedal_, 10);
    EXPECT_EQ(M().dendouNowGetMedal_, 0);

    M().nowDendouDiff_ = 1;
    M().dendouNowGetBoxBlond_ = 2;
    M().dendouNowGetBoxSilver_ = 1;
    M().dendouNowGetBoxGold_ = 1;
    // Kinds are 2 for gold, 1 for silver and 0 for bronze. One gold, one silver and two bronze
    // fill the first four entries in that order, and -1 marks the end.
    MakingForm::CulcNowDendouGetAllTresure();
    EXPECT_EQ(std::vector<int32_t>(M().dendouBoxKind.begin(), M().dendouBoxKind.begin() + 5),
              (std::vector<int32_t>{2, 1, 0, 0, -1}));
    // Index 3 is the last box won and must have an item; index 4 is the first entry past them and
    // must have none.
    EXPECT_GE(M().dendouBoxItemId[3], 0);
    EXPECT_EQ(M().dendouBoxItemId[4], -1);
}

TEST_F(ChallengePlay, AMaterialUsedForOneJudgeIsGoneForTheNext) {
    Lists().availMain_ = {MaterialList::At(0), MaterialList::At(2), MaterialList::At(13)};
    // The list points into the shared material table, so marks left by other tests are cleared
    // before two are set here.
    for (auto& p : Lists().availMain_)
        p->used_ = false;
    Lists().availMain_[0]->used_ = true;
    Lists().availMain_[2]->used_ = true;
    // Index 2 would lie past the end of the list once a single entry is left, so the selection has
    // to go back to 0.
    M().listMainNow_ = 2;
    screen->DeleteUsedMaterial();
    ASSERT_EQ(Lists().availMain_.size(), 1u);
    EXPECT_EQ(Lists().availMain_[0]->id_, 2);
    EXPECT_EQ(M().listMainNow_, 0);
    Lists().availMain_[0]->used_ = false;
}

TEST_F(ChallengePlay, TheForecastBarIsEmptyBeforeTwoPiecesHaveSentTheirEffect) {
    // 130 is the offset at which the curtain has finished opening.
    M().nunoZureX_ = 130;
    M().dendou_eat_wait = false;
    M().dontShowTiyokoMessage_ = 0;
    M().dendouNowBorder_ = 200;
    Sweet().ResetSweets();
    Sweet().AddMaterial(12);
    // This is the only piece, so one effect has been sent where the bar needs two.
    Sweet().haveMaterial_[0].emitEffect_ = true;
    rec.Clear();
    screen->DrawManzokuYosou(nullptr);
    bool emptyBar = false;
    for (const DrawCall& c : rec.Of(DrawCall::Fill))
        if (c.w == 2 && c.x == 2)
            emptyBar = c.h == 0;
    // The bar is still drawn, but with a height of 0. It is picked out among the fills by its x
    // and width, both 2.
    EXPECT_TRUE(emptyBar);
    const auto pointer = rec.Sprites('C', 276);
    ASSERT_EQ(pointer.size(), 3u);
    EXPECT_EQ(pointer[2].frame, 2);
    EXPECT_EQ(pointer[2].y, 160);
}

TEST_F(ChallengePlay, TheGaugeHoldsItsFillAtTheRedLineAndIsHiddenOutsideJudging) {
    M().dendouSaitenFrame_ = -1;
    rec.Clear();
    screen->DrawManzokuGauge(nullptr);
    EXPECT_TRUE(rec.calls.empty()) << "no gauge before the serve or between judges";
    M().dendouSaitenFrame_ = 40;
    // With no shake the drawn positions depend on the gauge and the border alone.
    M().dendou_manzoku_gauge_bure = 0;
    M().dendouNowBorder_ = 240;
    // One above the border of 240, the tightest case in which the fill has to reach the line.
    M().dendou_manzoku_gauge = 241;
    rec.Clear();
    screen->DrawManzokuGauge(nullptr);
    const auto fills = rec.Of(DrawCall::Fill);
    const auto lines = rec.Of(DrawCall::Line);
    ASSERT_EQ(fills.size(), 3u);
    ASSERT_EQ(lines.size(), 1u);
    // The fill's top at or above the red line.
    EXPECT_LE(fills[2].y, lines[0].y);
    EXPECT_EQ(fills[2].y + fills[2].h, 153);
}

// The answers of the quit and rescue questions, each from a challenge with
// or without winnings: where play goes, the flags, the tickets and the
// medals that reach the shop.
TEST_F(ChallengePlay, TheQuitAndRescueAnswersEndTheChallengeAsTheyShould) {
    using Flag = game::state::Flag;
    auto& w = game::state::WorldState::Get();
    struct Case {
        const char* name;
        int32_t dialog;
        bool yes;
        int32_t medals, tickets;
        bool left;           // the answer ended the visit
        int32_t pushedKind;  // the window now on top (-1: none new)
        bool failed, makingSuspend, dendouSuspend;
        int32_t shopMedals;
    };
    // The rate depends on the language, so the ticket case is given exactly the price of one
    // rescue and must end with none left.
    const int32_t rate = AppData::TicketRate(1);
    const Case cases[] = {
        {"quit, nothing won", MakingForm::DIALOG_ID_QUIT, true, 0, 0, true, -1, false, false, false,
         0},
        {"quit, winnings: the rescue is asked", MakingForm::DIALOG_ID_QUIT, true, 3, 0, false,
         WindowKinds::TYPE_DIALOG, false, true, true, 0},
        {"quit declined", MakingForm::DIALOG_ID_QUIT, false, 3, 0, false, -1, false, true, true, 0},
        {"rescue declined", MakingForm::DIALOG_ID_RESCUE, false, 3, 0, true, -1, true, false, false,
         0},
        {"rescue without tickets", MakingForm::DIALOG_ID_RESCUE, true, 3, 0, true,
         WindowKinds::TYPE_TALK_AND_GO_SHOP, false, true, false, 0},
        {"rescue with a ticket", MakingForm::DIALOG_ID_RESCUE, true, 3, rate, true,
         WindowKinds::TYPE_GET_DENDOU_TRESURE_RESULT, false, true, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.dendouFailed_ = false;
        w.getDendouMedal_ = 0;
        // Both flags start set, so a false in the table means that the answer cleared the flag and
        // a true that it left it alone.
        w.SetFlag(Flag::FLAG_MAKING_SUSPEND, true);
        w.SetFlag(Flag::FLAG_DENDOU_SUSPEND, true);
        // Takes away whatever the player holds, so the count is exactly what the case asks for.
        App().SubPlatinumMedal(App().GetPlatinumMedal(), 0);
        App().AddPlatinumMedal(c.tickets, 0);
        M().dendouNowGetMedal_ = c.medals;
        M().dendouNowGetBoxBlond_ = M().dendouNowGetBoxSilver_ = M().dendouNowGetBoxGold_ = 0;
        // The second flag is set only for the rescue question, which comes after the quit question
        // has been answered with yes.
        M().yameruNow_ = true;
        M().yameruNow2_ = c.dialog == MakingForm::DIALOG_ID_RESCUE;
        M().dropOut_ = false;
        // Two pieces still on their way, so a case that ends the visit can show that they are
        // dropped.
        screen->addBurstMedal_1 = 2;
        auto d = SubForm::MakeDialog(core::String(u"?"), core::String(u"はい\tいいえ"));
        d->dialogId_ = c.dialog;
        // The result is the index of the chosen option in the tab-separated list: 0 for "はい", 1
        // for "いいえ".
        d->result_ = c.yes ? 0 : 1;
        screen->dialog_ = nullptr;
        const std::vector<int32_t> before = Stack();
        EXPECT_EQ(screen->AnswerDendouDialog(d), c.left);
        std::vector<int32_t> expected = before;
        if (c.pushedKind != -1)
            expected.push_back(c.pushedKind);
        EXPECT_EQ(Stack(), expected);
        // Removes the window this answer opened, so that the next case does not start with it on
        // the stack. The cast leaves out forms that are not windows.
        for (int32_t i = 0; i < manager->GetFormsNum(); ++i)
            if (auto* win = dynamic_cast<SubForm*>(manager->GetForm(i).get());
                win && win->CheckUsable() && win->type_ == c.pushedKind)
                manager->Pop(win);
        EXPECT_EQ(w.dendouFailed_, c.failed);
        EXPECT_EQ(w.GetFlag(Flag::FLAG_MAKING_SUSPEND), c.makingSuspend);
        EXPECT_EQ(w.GetFlag(Flag::FLAG_DENDOU_SUSPEND), c.dendouSuspend);
        EXPECT_EQ(w.getDendouMedal_, c.shopMedals);
        EXPECT_EQ(App().GetPlatinumMedal(), 0) << "a rescue spends the rate of tickets";
        if (c.left) {
            EXPECT_EQ(screen->addBurstMedal_1, 0) << "pieces still pending are lost";
        }
        // In this table only the paid rescue brings medals to the shop, and it is also the only
        // answer that sets dropOut_.
        EXPECT_EQ(M().dropOut_, c.shopMedals > 0);
    }
}

// "はい" to the rescue spends the language's rate of tickets: one in
// Japanese, ten in another language, so one ticket rescues only in Japanese.
TEST_F(ChallengePlay, TheRescueSpendsTheLanguagesRateOfTickets) {
    using tovel::vanta::util::Language;
    auto& w = game::state::WorldState::Get();
    // The language setting is shared by the whole process, so it is kept here and put back at the
    // end for the tests that follow.
    const int32_t was = tovel::common::cfg::Config::LANGUAGE;
    for (int32_t language : {int32_t(Language::JAPANESE), int32_t(Language::ENGLISH)}) {
        Language::ResetForTest();
        tovel::common::cfg::Config::LANGUAGE = language;
        const int32_t rate = language == Language::JAPANESE ? 1 : 10;
        ASSERT_EQ(AppData::TicketRate(1), rate);
        // In Japanese 1 ticket leaves 0 and 10 leave 9; in English 1 ticket is not enough and
        // stays, and 10 leave 0.
        for (int32_t tickets : {0, 1, 10}) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", " << tickets);
            const bool rescued = tickets >= rate;
            w.getDendouMedal_ = 0;
            App().SubPlatinumMedal(App().GetPlatinumMedal(), 0);
            App().AddPlatinumMedal(tickets, 0);
            M().dendouNowGetMedal_ = 3;
            M().yameruNow_ = M().yameruNow2_ = true;
            M().dropOut_ = false;
            auto d = SubForm::MakeDialog(core::String(u"?"), core::String(u"はい\tいいえ"));
            d->dialogId_ = MakingForm::DIALOG_ID_RESCUE;
            d->result_ = 0;
            screen->dialog_ = nullptr;
            std::vector<int32_t> expected = Stack();
            // Yes is answered in every round, so the ticket count alone decides between the prize
            // result and the talk that leads back to the shop.
            expected.push_back(rescued ? WindowKinds::TYPE_GET_DENDOU_TRESURE_RESULT
                                       : WindowKinds::TYPE_TALK_AND_GO_SHOP);
            EXPECT_TRUE(screen->AnswerDendouDialog(d));
            EXPECT_EQ(Stack(), expected);
            // A refused rescue takes nothing: the tickets stay and the three medals do not reach
            // the shop.
            EXPECT_EQ(App().GetPlatinumMedal(), rescued ? tickets - rate : tickets);
            EXPECT_EQ(w.getDendouMedal_, rescued ? 3 : 0);
            EXPECT_EQ(M().dropOut_, rescued);
            // Closes the window just opened; otherwise it would still be on the stack when the
            // next round takes its expected list.
            for (int32_t i = 0; i < manager->GetFormsNum(); ++i)
                if (auto* win = dynamic_cast<SubForm*>(manager->GetForm(i).get());
                    win && win->CheckUsable() && win->type_ == expected.back())
                    manager->Pop(win);
        }
    }
    Language::ResetForTest();
    tovel::common::cfg::Config::LANGUAGE = was;
}

}  // namespace
}  // namespace sweetshop::test
