// The reactions over a person's head: the balloon countdown, the band
// balloon before the opening, the face delays, the effect queue with the
// level-up at the end of a satisfaction effect, and the particles.
#include <deque>
#include <optional>
#include <string>

#include "game/state/AppData.h"
#include "tests/game/HeardSounds.h"
#include "tests/game/floor/FloorFixture.h"
#include "tests/game/state/DrawingFixture.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

using game::data::effect::Effect;

// The effects reach beyond the person to the clock, medals, sounds and random draws, so the
// fixture sets up all of these around a plain Human. Script fixes the draws where a test depends
// on them.
class EffectsTest : public StateTest {
  protected:
    EffectsTest() {
        WorldState::Reset();
        // HeardSounds needs the game as an argument; the optional lets it be built here, after the
        // world has been reset.
        heard_.emplace(Game());
    }
    // Some tests write the clock's surroundings or the running contest into the shared world, so
    // it is reset again for whatever test follows.
    ~EffectsTest() override { WorldState::Reset(); }
    void Clock(int32_t seconds) {
        app_->SetSaveInt(AppData::SAVEI_WEEK, 0);
        // The saved time counts four units to a second: 28799 seconds are stored as 115196.
        app_->SetSaveInt(AppData::SAVEI_TIME, seconds * 4);
    }
    // Draws given in the order asked; any other draw fails the case.
    void Script(std::deque<int32_t> draws) {
        draws_ = std::move(draws);
        // The lambda reads draws_ through this, so it takes values from the member as it stands at
        // each draw. A test that finds draws_ empty afterwards knows that exactly the scripted
        // number of draws was made.
        GameContext::Current().randomScript_ = [this](int32_t n) {
            EXPECT_FALSE(draws_.empty()) << "unexpected draw of " << n;
            if (draws_.empty())
                return 0;
            const int32_t v = draws_.front();
            draws_.pop_front();
            // A scripted value has to lie below the bound asked for, or the test would follow a
            // path that no real draw can reach.
            EXPECT_LT(v, n);
            return v;
        };
    }
    std::deque<int32_t> draws_;
    std::optional<HeardSounds> heard_;
};

// With delay 8 the eighth update uses up the delay and already shows the balloon, which gives 7
// hidden frames and then the full 20. The last 3 of the 30 updates show that it stays away and
// that all three fields are back at -1.
TEST_F(EffectsTest, ABalloonWithADelayStaysHiddenOneFrameLessThanItsDelay) {
    Human h;
    h.SetFukidashi(game::persons::FUKIDASHI_ARIGATOU, 20, 8);
    std::string shown;
    for (int32_t i = 0; i < 30; ++i) {
        h.UpdateFukidashi(true);
        shown += h.FukidashiVisible() ? '#' : '.';
    }
    EXPECT_EQ(shown, std::string(7, '.') + std::string(20, '#') + "...");
    EXPECT_EQ(h.fukidashi_, -1);
    EXPECT_EQ(h.fukidashiFrame_, -1);
    EXPECT_EQ(h.fukidashiWait_, -1);

    // Outside the update the delay is only looked at.
    h.SetFukidashi(game::persons::FUKIDASHI_OISII, 5, 3);
    // With false a waiting balloon stands still: neither the delay of 3 nor the 5 frames move.
    h.UpdateFukidashi(false);
    EXPECT_EQ(h.fukidashiWait_, 3);
    EXPECT_EQ(h.fukidashiFrame_, 5);
    h.SetFukidashi(game::persons::FUKIDASHI_OISII, 5, 0);
    // Without a delay the frames run down even with false, from 5 to 4. Only the delay depends on
    // the argument.
    h.UpdateFukidashi(false);
    EXPECT_EQ(h.fukidashiFrame_, 4);
}

TEST_F(EffectsTest, TheBandBalloonComesOnlyBeforeEightToWaitingCustomers) {
    struct Case {
        std::deque<int32_t> draws;
        int32_t balloon;
    };
    // The first draw decides whether a balloon comes at all, the second picks a group and the
    // third a balloon within it: 4 then 1 gives TANOSIMI, 4 then 0 gives OHAYOU. A first draw of 0
    // ends the matter with no further draws.
    for (const Case& c : {Case{{1, 0, 0}, game::persons::FUKIDASHI_HAYASUGITA},
                          Case{{1, 3, 1}, game::persons::FUKIDASHI_DOKIDOKI},
                          Case{{1, 2, 2}, game::persons::FUKIDASHI_MADAKANA},
                          Case{{1, 4, 1}, game::persons::FUKIDASHI_TANOSIMI},
                          Case{{1, 4, 0}, game::persons::FUKIDASHI_OHAYOU},
                          Case{{0}, game::persons::FUKIDASHI_KOREDA}}) {
        Clock(28799);
        Human h;
        // A balloon is already up, so the last case can show that it is kept, and the others that
        // it is replaced together with its frames and delay.
        h.SetFukidashi(game::persons::FUKIDASHI_KOREDA, 3, 0);
        Script(c.draws);
        h.CheckBandFukidashi();
        EXPECT_TRUE(draws_.empty());
        EXPECT_EQ(h.fukidashi_, c.balloon);
        if (c.balloon != game::persons::FUKIDASHI_KOREDA) {
            EXPECT_EQ(h.fukidashiFrame_, 30);
            EXPECT_EQ(h.fukidashiWait_, 10);
        }
    }
    // From eight on, and for clerks, nothing is drawn at all.
    Script({});
    // Exactly eight o'clock, one second after the time used above, so the limit itself already
    // counts as too late.
    Clock(28800);
    Human late;
    late.CheckBandFukidashi();
    // 20000 seconds is 5:33:20, well before eight, so here only flagClerk_ can hold the balloon
    // back.
    Clock(20000);
    Human clerk;
    clerk.flagClerk_ = true;
    clerk.CheckBandFukidashi();
    EXPECT_EQ(late.fukidashi_, -1);
    EXPECT_EQ(clerk.fukidashi_, -1);
}

// When both delays end in one update, displeasure is applied last and wins. A delay that has run
// out is not applied again, or the smile at the end would be overwritten.
TEST_F(EffectsTest, BothFaceDelaysEndingTogetherLeaveDispleasure) {
    Human h;
    h.smilePrepare_ = 1;
    h.badPrepare_ = 1;
    h.UpdateExpression();
    EXPECT_EQ(h.eatReaction_, Human::REACTION_BAD);
    h.smilePrepare_ = 2;
    h.UpdateExpression();
    EXPECT_EQ(h.eatReaction_, Human::REACTION_BAD);
    h.UpdateExpression();
    EXPECT_EQ(h.eatReaction_, Human::REACTION_SMILE);
}

TEST_F(EffectsTest, TheQueueTakesFourEffectsAndMovesUpLeavingTheDelaysInPlace) {
    Human h;
    // The arguments are kind, value, frames and an optional delay, 0 if left out. The fifth call
    // finds the four slots taken and is dropped: 500 appears nowhere.
    h.SetEffect(Human::EFFECT_USE_MONEY, 100, 2);
    h.SetEffect(Human::EFFECT_USE_MONEY, 200, 3, 60);
    h.SetEffect(Human::EFFECT_USE_MONEY, 300, 4);
    h.SetEffect(Human::EFFECT_USE_MONEY, 400, 5);
    h.SetEffect(Human::EFFECT_USE_MONEY, 500, 6);
    EXPECT_EQ(h.effectValue_, (std::array<int32_t, 4>{100, 200, 300, 400}));
    EXPECT_EQ(h.effectWait_, (std::array<int32_t, 4>{0, 60, 0, 0}));

    // An effect of 2 frames takes three updates: two count it down and the third, finding 0, ends
    // it and moves the queue up.
    for (int32_t i = 0; i < 3; ++i)
        h.UpdateEffect(true);
    EXPECT_EQ(h.effectValue_, (std::array<int32_t, 4>{200, 300, 400, kScriptEmpty}));
    EXPECT_EQ(h.effect_[3], kScriptEmpty);
    // The second effect's delay of 60 stayed in slot 1: it runs at once.
    EXPECT_EQ(h.effectWait_, (std::array<int32_t, 4>{0, 60, 0, 0}));
    h.UpdateEffect(true);
    // The effect has gone from 3 frames to 2 in its first update at the front, so it used slot 0's
    // delay of 0 and not the 60 it was queued with.
    EXPECT_EQ(h.effectFrame_[0], 2);

    h.ClearEffect();
    for (const auto* a : {&h.effect_, &h.effectValue_, &h.effectFrame_, &h.effectWait_})
        EXPECT_EQ(*a,
                  (std::array<int32_t, 4>{kScriptEmpty, kScriptEmpty, kScriptEmpty, kScriptEmpty}));
}

TEST_F(EffectsTest, TheMealsSatisfactionEffectLevelsUpInTheUpdateItsFramesRunOut) {
    Human h;
    h.money_lv_ = 3;
    h.satisfaction_ = 1000;
    h.lvUP_ = true;
    h.likeSweets_.finalTaste_ = 300;
    h.SetEffect(Human::EFFECT_SATISFACTION, 30, Human::EFFECT_SATISFACTION_FRAME, 60);
    const int32_t medals = app_->GetMedal();
    // Delay and frames together last 109 updates, and the level must not move in any of them.
    // ASSERT stops at the first wrong update, which the message names.
    for (int32_t u = 1; u < 110; ++u) {
        h.UpdateEffect(true);
        ASSERT_EQ(h.money_lv_, 3) << "update " << u;
    }
    h.UpdateEffect(true);
    EXPECT_EQ(h.money_lv_, 4);
    EXPECT_FALSE(h.lvUP_);
    // A level costs 1000 points of satisfaction, which leaves 0 of the 1000 here. The same update
    // adds 25 to the liked taste, plays one sound and pays the medal.
    EXPECT_EQ(h.satisfaction_, 0);
    EXPECT_EQ(h.eatReaction_, Human::REACTION_SMILE);
    EXPECT_EQ(h.likeSweets_.finalTaste_, 325);
    EXPECT_EQ(heard_->Plays(), (std::vector<int32_t>{14}));
    EXPECT_EQ(app_->GetMedal(), medals + 1);
    EXPECT_EQ(h.effect_[0], kScriptEmpty);
}

TEST_F(EffectsTest, LevelUpsPayMedalsByTheNewLevelWithAStarForEach) {
    struct Case {
        int32_t levelBefore, medals;
        std::vector<int32_t> vx, dx;
    };
    // The level reached counts, not the one left: 14 pays 1 medal, 15 pays 2, 50 pays 3 and 100
    // pays 5.
    for (const Case& c :
         {Case{13, 1, {0}, {0}}, Case{14, 2, {-1, 1}, {0, 0}}, Case{49, 3, {0, -1, 1}, {0, 0, 0}},
          Case{99, 5, {0, -1, 1, -2, 2}, {0, 0, 0, -3, 3}}}) {
        SCOPED_TRACE(c.levelBefore);
        Human h;
        h.x_ = 100.5f;
        h.y_ = 170;
        h.money_lv_ = c.levelBefore;
        h.satisfaction_ = 1200;
        h.lvUP_ = true;
        // With no frames and no delay the effect ends in the first update, so a single call is
        // enough for the level-up.
        h.SetEffect(Human::EFFECT_SATISFACTION, 0, 0);
        const int32_t medals = app_->GetMedal();
        h.UpdateEffect(true);
        EXPECT_EQ(h.money_lv_, c.levelBefore + 1);
        EXPECT_EQ(app_->GetMedal(), medals + c.medals);
        ASSERT_EQ(h.effectBurst_.size(), c.vx.size());
        for (size_t i = 0; i < c.vx.size(); ++i) {
            const Effect& e = h.effectBurst_[i];
            EXPECT_EQ(e.id_, 3);
            // The person's x of 100.5 is cut to 100 before the offset is added. Only the fourth
            // and fifth star start to the side, 3 pixels left and right.
            EXPECT_EQ(e.x_, float(100 + c.dx[i])) << i;
            EXPECT_EQ(e.y_, 108.0f);
            EXPECT_EQ(e.ground_height_, 125);
            // Each star flies out to its own side (the speed is drawn).
            EXPECT_EQ(e.vx_ < 0   ? -1
                      : e.vx_ > 0 ? 1
                                  : 0,
                      c.vx[i] < 0   ? -1
                      : c.vx[i] > 0 ? 1
                                    : 0)
                << i;
        }
    }
}

TEST_F(EffectsTest, ASatisfactionEffectEndsByTheSatisfactionAndTheLevel) {
    struct Case {
        int32_t level, satisfaction, mealGain;
        bool lvUp;
        int32_t levelAfter, face;
    };
    // Level 999 changes neither level nor face. At 999 points, one short of a level, the face
    // follows the meal's gain: 0 displeases, 7 pleases. With 1000 points but no lvUP_ the level
    // stays, yet the person smiles even without a gain.
    for (const Case& c : {Case{999, 1500, 10, true, 999, Human::REACTION_NOTHING},
                          Case{5, 999, 0, true, 5, Human::REACTION_BAD},
                          Case{5, 999, 7, true, 5, Human::REACTION_SMILE},
                          Case{5, 1000, 0, false, 5, Human::REACTION_SMILE}}) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.satisfaction));
        Human h;
        h.money_lv_ = c.level;
        h.satisfaction_ = c.satisfaction;
        h.eatUpSatisfaction_ = c.mealGain;
        h.lvUP_ = c.lvUp;
        h.SetEffect(Human::EFFECT_SATISFACTION, -5, 0);
        // A second effect waits behind the first, to show that the queue moves up however the
        // satisfaction effect ends.
        h.SetEffect(Human::EFFECT_USE_MONEY, 7, 3);
        h.UpdateEffect(true);
        EXPECT_EQ(h.money_lv_, c.levelAfter);
        // The effect's own value of -5 is not added to the satisfaction.
        EXPECT_EQ(h.satisfaction_, c.satisfaction);
        EXPECT_EQ(h.eatReaction_, c.face);
        EXPECT_TRUE(h.effectBurst_.empty());
        EXPECT_EQ(h.effect_[0], Human::EFFECT_USE_MONEY);
        EXPECT_EQ(h.effectValue_[0], 7);
    }
    EXPECT_TRUE(heard_->Plays().empty());

    // Outside the update the ended effect is emptied where it stands.
    Human h;
    h.SetEffect(Human::EFFECT_SATISFACTION, 1, 0);
    h.SetEffect(Human::EFFECT_USE_MONEY, 7, 3);
    // With false the queue does not move up, so slot 0 is left empty with the second effect still
    // in slot 1.
    h.UpdateEffect(false);
    EXPECT_EQ(h.effect_[0], kScriptEmpty);
    EXPECT_EQ(h.effect_[1], Human::EFFECT_USE_MONEY);
}

TEST_F(EffectsTest, AnOldParticleIsRemovedAndTheNextOneStillMoves) {
    Human h;
    // The age is checked before it is raised: 45 goes at once, while 44 becomes 45 and lasts until
    // the next update. Putting the old one first shows that removing it does not make the loop
    // skip its neighbour, which must go from 10 to 11.
    for (int32_t frame : {45, 10, 44}) {
        Effect e;
        e.frame_ = frame;
        e.ground_height_ = 100;
        h.effectBurst_.push_back(e);
    }
    EXPECT_TRUE(h.CheckBurstEffectExist());
    h.ActEffect();
    ASSERT_EQ(h.effectBurst_.size(), 2u);
    EXPECT_EQ(h.effectBurst_[0].frame_, 11);
    EXPECT_EQ(h.effectBurst_[1].frame_, 45);
    h.ActEffect();
    ASSERT_EQ(h.effectBurst_.size(), 1u);
    EXPECT_EQ(h.effectBurst_[0].frame_, 12);
    h.effectBurst_.clear();
    EXPECT_FALSE(h.CheckBurstEffectExist());
}

TEST_F(EffectsTest, TheContestScoreBalloonStandsOverTheJudgeByContest) {
    auto com = SpriteSets::Make(400);
    // The sizes tell the sets apart in the recording: balloons 26 or 36 wide, and digits that are
    // recorded as image #0 or #1.
    SpriteSets::Put(*com, 124, SpriteSets::Cells(2, 26, 14));
    SpriteSets::Put(*com, 200, SpriteSets::Cells(2, 36, 16));
    SpriteSets::Put(*com, 58, SpriteSets::Cells(13, 7, 9));
    SpriteSets::Put(*com, 192, SpriteSets::Cells(13, 7, 9, 1));
    GameContext::Current().resCom_ = com;
    Human judge;
    // Fractions make the cut to whole pixels visible. The balloon is centred on x 100: 100 - 26 /
    // 2 = 87 for the narrow one, 100 - 36 / 2 = 82 for the wide one.
    judge.x_ = 100.75f;
    judge.y_ = 170.5f;
    judge.frame_ = 7;
    struct Case {
        int32_t contest, level;
        std::string balloon;
        const char* digits;
    };
    // Contest 23 has the wide balloon and its own digits. The higher place at y 85 needs both
    // contest 22 and level 3; either one alone leaves the balloon at 115.
    for (const Case& c :
         {Case{23, 0, "image #0 82 104 10 0 36 16", "image #1"},
          Case{22, 3, "image #0 87 85", "image #0"}, Case{22, 2, "image #0 87 115", "image #0"},
          Case{5, 3, "image #0 87 115", "image #0"}}) {
        SCOPED_TRACE(c.contest);
        WorldState::Get().nowConcourId_ = c.contest;
        WorldState::Get().nowConcourLv_ = c.level;
        RecordingPainter g;
        // The score 87 accounts for the two digit images. It only happens to equal the x of the
        // narrow balloon.
        judge.DrawTempFukidashi(g, 87, -10);
        const Calls images = g.Only("image");
        ASSERT_EQ(images.size(), 3u) << "the balloon and two digits";
        // rfind from position 0 tests for a prefix, so the remaining numbers of each call are left
        // open.
        EXPECT_EQ(images[0].rfind(c.balloon, 0), 0u) << images[0];
        for (size_t i : {1, 2})
            EXPECT_EQ(images[i].rfind(c.digits, 0), 0u) << images[i];
    }
}

}  // namespace
}  // namespace sweetshop::test
