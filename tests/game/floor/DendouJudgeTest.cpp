// The judge's side of the hall-of-fame challenge: scores and their notes,
// the bonus announcements, patience and complaint, the balloon's texts, and
// the judge's effects.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>

#include "game/floor/DendouJudge.h"
#include "game/floor/FloorDraw.h"
#include "game/persons/FloorShared.h"
#include "game/sweets/SweetMaterial.h"
#include "tests/game/floor/TastingFixture.h"

namespace sweetshop::test {
namespace {

using game::data::effect::Effect;

// Sets the fields of one hall-of-fame judge directly, calls a single rule, then reads the fields
// or the recorded drawing calls. The chain under test runs from likes and a shared bonus to a
// score, from the score to queued notes, from the queue to flying effects, and from landing notes
// to fireworks and status points. Known likes and the bonus are static, and the announcement count
// sits in FloorShared, so they outlive a change of judge. Random results are scripted with Draws
// just before the call that uses them. The judge stands at (40, 190), and expected places are
// offsets from there.
class DendouTest : public TastingTest {
  protected:
    DendouTest() {
        judge.InitAllLikeFrame();
        // Marks all small fireworks free (-1). In a new person their frames are 0, which counts as
        // taken, so no landing note could start one.
        judge.InitDendouUpHanabi();
        judge.SetDendouFukidashi(-1, -1, -1);
        judge.SetDendouEatLimit();
        judge.x_ = 40;
        judge.y_ = 190;
        judge.state_ = Human::STATE_WAIT;
        Making().makingMode_ = MakingState::MODE_DENDOU;
    }
    // Slot n holding a like of kind, made known.
    void Like(int32_t n, int32_t kind) {
        // Slot returns a view whose members refer to the judge's own fields, so writing through
        // this local copy still changes the judge.
        auto s = judge.Slot(n);
        s.frame = 80;
        s.kind = kind;
        // The known flag is static and indexed by slot, not stored in the judge; a kind without it
        // does not count in the total score.
        Human::LikeAdded(n) = true;
    }
    // What the queued notes are worth together: a small one 1, a middle one 5, a large one 10. So
    // (12, 1, 2) in Notes is 120 + 5 + 2 = 127.
    int32_t NotePoints() const {
        return judge.dendou_emit_onpu_1 + 5 * judge.dendou_emit_onpu_3 +
               10 * judge.dendou_emit_onpu_5;
    }
    // Large notes come first, then middle, then small, the reverse of the order in which
    // NotePoints adds them.
    std::tuple<int, int, int> Notes() const {
        return {judge.dendou_emit_onpu_5, judge.dendou_emit_onpu_3, judge.dendou_emit_onpu_1};
    }
    void ClearNotes() {
        judge.dendou_emit_onpu_1 = judge.dendou_emit_onpu_3 = judge.dendou_emit_onpu_5 = 0;
    }
    // Draws the balloon on a fresh recorder and keeps only its text calls, so an empty result
    // means that no text was shown.
    Calls Texts() {
        RecordingPainter g;
        judge.DrawDendouFukidashi(g);
        return g.Only("text");
    }

    Human judge;
};

TEST_F(DendouTest, FourFulfilledLikesAtFullFireAndTheWobble) {
    SweetChocoFruit();
    Sweet().cream_ = 3;
    Like(1, game::persons::LIKE_KIND_SWEET);
    Like(2, game::persons::LIKE_KIND_CHOCOLATE);
    Like(3, game::persons::LIKE_KIND_FRUITY);
    Like(4, game::persons::LIKE_KIND_CREAM);
    // 81 is just enough for the bonus to add 1 to the fire; at 80 it still adds nothing, as the
    // table in TheSmallRulesOfTheJudge shows.
    Human::AddDendouBonus(81);
    judge.frame_ = 4;
    EXPECT_EQ(judge.GetDendouSaitenPoint(1, false), 120);
    EXPECT_EQ(judge.GetDendouSaitenPoint(2, false), 127);
    EXPECT_EQ(judge.GetDendouSaitenPoint(3, false), 135);
    EXPECT_EQ(judge.GetDendouSaitenPoint(4, false), 150);
    // The total is the plain sum of the slots: 120 + 127 + 135 + 150 = 532.
    EXPECT_EQ(judge.GetAllDendouSaitenPoint(false), 532);
    // With the wobble on, the total moves around the steady 532, here from 8 below to 16 above.
    // The sign of the frame matters: 1 gives 540 but -1 gives 524, while 31 gives 524 and -31
    // gives 540.
    for (const auto& [frame, sum] : {std::pair{4, 532},
                                     {1, 540},
                                     {3, 524},
                                     {5, 544},
                                     {9, 548},
                                     {31, 524},
                                     {33, 540},
                                     {-1, 524},
                                     {-31, 540}}) {
        judge.frame_ = frame;
        EXPECT_EQ(judge.GetAllDendouSaitenPoint(true), sum) << "frame " << frame;
    }
    // Only slots made known count; all likes missed score 30 each.
    Human::LikeAdded(4) = false;
    // Slot 4 takes its 150 with it: 532 - 150 = 382.
    EXPECT_EQ(judge.GetAllDendouSaitenPoint(false), 382);
    Human::InitDendouBonus();
    for (int32_t n = 1; n <= 4; ++n)
        judge.Slot(n).kind = game::persons::LIKE_KIND_BITTER;
    // Slot 4 is still unknown from the step above, so only three missed likes count: 3 * 30 = 90.
    EXPECT_EQ(judge.GetAllDendouSaitenPoint(false), 90);
    EXPECT_EQ(judge.GetDendouSaitenPoint(7, false), 80) << "no slot: the base";
}

TEST_F(DendouTest, TastedSlotsBecomeNotesThatAddUpToTheScore) {
    // Slot 2 at fire 5 scores 127; a missed slot at fire 1 scores 33.
    SweetChocoFruit();
    Sweet().cream_ = 3;
    Like(1, game::persons::LIKE_KIND_SWEET);
    Like(2, game::persons::LIKE_KIND_CHOCOLATE);
    Like(3, game::persons::LIKE_KIND_FRUITY);
    Like(4, game::persons::LIKE_KIND_CREAM);
    Human::AddDendouBonus(81);
    // The scripted draw shifts the score by r - 5, so 5 is the neutral value and leaves 127 as it
    // is.
    Draws({5});
    judge.DendouSaiten(2);
    EXPECT_EQ(Notes(), std::make_tuple(12, 1, 2));

    for (int32_t r = 0; r <= 10; ++r) {
        ClearNotes();
        Draws({r});
        judge.DendouSaiten(2);
        // Draws 0 to 10 move the points from 122 to 132, and the notes must add up to that
        // exactly, with nothing lost in the split.
        EXPECT_EQ(NotePoints(), 127 + r - 5) << r;
        // A fulfilled like is split greedily, so after the tens at most one 5 and four 1s remain.
        // For 132 that is 13 large notes and 2 small ones.
        EXPECT_LE(judge.dendou_emit_onpu_3, 1);
        EXPECT_LE(judge.dendou_emit_onpu_1, 4);
    }

    Human::InitDendouBonus();
    // Slot 1 stays fulfilled, and with the bonus cleared it is the only thing that still raises
    // the fire.
    judge.like_2_kind = judge.like_3_kind = judge.like_4_kind = game::persons::LIKE_KIND_BITTER;
    ASSERT_EQ(judge.GetDendouSaitenPoint(2, false), 33);
    ClearNotes();
    Draws({5});
    judge.DendouSaiten(2);
    // A missed like is split in another way: no large notes, and mostly small ones. Here 2 * 5 +
    // 23 = 33.
    EXPECT_EQ(Notes(), std::make_tuple(0, 2, 23));
    for (int32_t r = 0; r <= 10; ++r) {
        ClearNotes();
        Draws({r});
        judge.DendouSaiten(2);
        EXPECT_EQ(NotePoints(), 33 + r - 5) << r;
        EXPECT_EQ(judge.dendou_emit_onpu_5, 0);
    }
}

TEST_F(DendouTest, ASlotNeverMadeKnownGivesAHandfulOfSmallNotes) {
    SweetChocoFruit();
    Like(1, game::persons::LIKE_KIND_SWEET);
    Like(3, game::persons::LIKE_KIND_CHOCOLATE);
    // Like has just set the flag, so it is taken back here; the slot keeps its kind and frame and
    // only its being known is missing.
    Human::LikeAdded(3) = false;
    for (int32_t r = 0; r < 4; ++r) {
        ClearNotes();
        // This case scripts two draws, where a known slot needs one. The result is 10 + r small
        // notes, so 10 to 13, whatever kind the slot holds.
        Draws({10, r});
        judge.DendouSaiten(3);
        EXPECT_EQ(Notes(), std::make_tuple(0, 0, 10 + r));
    }
}

TEST_F(DendouTest, TheBonusAnnouncesSlotTwoAtOnceAndSlotThreeAfterSlotTwosLike) {
    Making().dendouJudgeNowStage_ = 2;
    Making().dendouJudge2_like = {2, 5, 9, 11};
    // Hands over the first entry of the stage's list, 2, so that the next like due is the second
    // entry, 5.
    judge.AddNewLikeFrame(2, 30);
    // Clears the balloon that the call above put up, so that what shows later can only come from
    // the bonus.
    judge.SetDendouFukidashi(-1, -1, -1);
    Human::AddDendouBonus(44);
    judge.UpdateDendouLimited();
    EXPECT_FALSE(Human::LikeAdded(2)) << "44 is not enough";

    // Bonuses add up: 44 + 1 = 45 reaches the threshold.
    Human::AddDendouBonus(1);
    judge.UpdateDendouLimited();
    EXPECT_TRUE(Human::LikeAdded(2));
    EXPECT_FALSE(Human::LikeAdded(3)) << "slot 2's like has not shown yet";
    EXPECT_EQ(judge.dendouFukidashiStringId_, Human::DENDOU_STR_ID_HASEI_ASOUSOU);
    EXPECT_EQ(judge.dendouFukidashiFrame_, 25);
    EXPECT_EQ(FloorShared::Get().sousouCount_, 1);
    // Being announced and being shown are separate steps: the slot is flagged as known, but its
    // like has no frame yet.
    EXPECT_EQ(judge.like_2_frame, -1);

    // The announcement ends: the judge's next like takes slot 2.
    for (int32_t u = 0; u < 25; ++u)
        judge.UpdateDendouFukidashi(true);
    // Twenty-five updates bring the balloon's count from 25 down to 0, which does not end it yet.
    // The 26th does, and only that one puts the like in the slot.
    EXPECT_EQ(judge.like_2_frame, -1);
    judge.UpdateDendouLimited();
    EXPECT_FALSE(Human::LikeAdded(3));
    judge.UpdateDendouFukidashi(true);
    EXPECT_EQ(judge.like_2_kind, 5);
    EXPECT_EQ(judge.like_2_frame, 0);
    // Ids 39 to 42 are the texts that reveal a like, so the balloon passes straight from the
    // announcement to the reveal.
    EXPECT_GE(judge.dendouFukidashiStringId_, 39);
    EXPECT_LE(judge.dendouFukidashiStringId_, 42);

    // The bonus is still 45; slot 3 opens only because slot 2's like now has a frame.
    judge.UpdateDendouLimited();
    EXPECT_TRUE(Human::LikeAdded(3));
    EXPECT_FALSE(Human::LikeAdded(4));
    EXPECT_EQ(FloorShared::Get().sousouCount_, 2);
}

TEST_F(DendouTest, TheBalloonWaitsStaysThenEnds) {
    // A kind of -1 fills no slot and only puts up a balloon: 2 frames long, text 23, not strong,
    // after a wait of 2.
    judge.AddNewLikeFrame(-1, 2, 23, false, 2);
    judge.UpdateDendouFukidashi(false);
    EXPECT_EQ(judge.dendouFukidashiWait_, 2) << "the wait counts only in the frame update";
    EXPECT_TRUE(Texts().empty());
    judge.UpdateDendouFukidashi(true);
    judge.UpdateDendouFukidashi(true);
    EXPECT_EQ(judge.dendouFukidashiWait_, 0);
    // Once the wait is used up the stay has already dropped from 2 to 1, so a wait of 2 does not
    // add two full frames.
    EXPECT_EQ(judge.dendouFukidashiFrame_, 1);
    EXPECT_EQ(Texts().size(), 1u);
    judge.UpdateDendouFukidashi(true);
    EXPECT_TRUE(Texts().empty()) << "frame 0";
    // The balloon is hidden at 0, but its ids are cleared only by this further update.
    judge.UpdateDendouFukidashi(true);
    EXPECT_EQ(judge.dendouFukidashi_, -1);
    EXPECT_EQ(judge.dendouFukidashiStringId_, -1);
    EXPECT_EQ(judge.dendouFukidashiWait_, -1);
}

TEST_F(DendouTest, TheJudgeHurriesOneShortOfTheLimitAndComplainsOnceNoLikeIsNew) {
    Making().costNow_ = 3;
    judge.UpdateDendouLimited();
    EXPECT_EQ(Making().costMax_, 5);
    EXPECT_EQ(judge.state_, Human::STATE_WAIT);

    // 50 is the last frame that still holds back the complaint and 51 the first that lets it
    // through. The hurried state does not wait for it.
    judge.like_1_frame = 50;  // an icon still young
    Making().costNow_ = 4;
    judge.UpdateDendouLimited();
    EXPECT_EQ(judge.state_, Human::STATE_HURRY);
    EXPECT_NE(judge.dendouFukidashiStringId_, Human::DENDOU_STR_ID_HURRY);
    EXPECT_FALSE(Making().redFlash_);

    judge.like_1_frame = 51;
    judge.UpdateDendouLimited();
    EXPECT_EQ(judge.dendouFukidashiStringId_, Human::DENDOU_STR_ID_HURRY);
    EXPECT_EQ(judge.dendouFukidashiFrame_, 30);
    EXPECT_TRUE(judge.dendouFukidashiImpact_);
    EXPECT_TRUE(Making().redFlash_);
    // Lowered by hand so that a renewal to 30 can be told from a count left alone.
    judge.dendouFukidashiFrame_ = 3;
    judge.UpdateDendouLimited();
    EXPECT_EQ(judge.dendouFukidashiFrame_, 30) << "renewed while it holds";

    // No complaint while the sweet is being eaten, a result shows or is
    // decided, or "oh, and ..." is up.
    auto quiet = [&](const char* what, auto&& set, auto&& unset) {
        judge.dendouFukidashiFrame_ = 3;
        set();
        judge.UpdateDendouLimited();
        EXPECT_EQ(judge.dendouFukidashiFrame_, 3) << what;
        unset();
    };
    quiet(
        "eating", [&] { Making().dendou_eat_wait = true; },
        [&] { Making().dendou_eat_wait = false; });
    quiet(
        "a result", [&] { Making().dendouResultNow_ = 0; },
        [&] { Making().dendouResultNow_ = -1; });
    quiet(
        "decided", [&] { Making().resultDendou_ = true; }, [&] { Making().resultDendou_ = false; });
    quiet(
        "announcing", [&] { judge.dendouFukidashiStringId_ = 1; },
        [&] { judge.dendouFukidashiStringId_ = 2; });
    quiet(
        "revealing", [&] { judge.dendouFukidashiStringId_ = 42; },
        [&] { judge.dendouFukidashiStringId_ = 2; });

    // At the limit the judge stops hurrying for good.
    Human calm;
    calm.InitAllLikeFrame();
    calm.SetDendouEatLimit();
    calm.state_ = Human::STATE_WAIT;
    Making().costNow_ = 5;
    calm.UpdateDendouLimited();
    EXPECT_TRUE(calm.notBeHurry_);
    EXPECT_EQ(calm.state_, Human::STATE_WAIT);
    // Back to one short of the limit, where the first judge began to hurry; notBeHurry_ now
    // prevents it.
    Making().costNow_ = 4;
    calm.UpdateDendouLimited();
    EXPECT_EQ(calm.state_, Human::STATE_WAIT);
}

TEST_F(DendouTest, BalloonTextsAndTheAnnouncedLikesOverride) {
    Sweet().AddMaterial(57);
    judge.AddNewLikeFrame(-1, 10, 28);
    const std::string name = game::sweets::Material::GetName(57).ToUtf8();
    // Text 28 is built around the name of the sweet's material. The place is the judge's (40, 190)
    // moved by +20 and -12.
    EXPECT_EQ(Texts(), (Calls{"text " + name + "好きです 60 178 2 #141414"}));
    judge.AddNewLikeFrame(-1, 10, 24);
    EXPECT_EQ(Texts(), (Calls{"text 興味なし 60 178 2 #141414"}));
    // Only the count changes, while the balloon keeps id 24. The text differs all the same, so the
    // override is decided when drawing and not when the balloon is set.
    FloorShared::Get().sousouCount_ = 2;
    EXPECT_EQ(Texts(), (Calls{"text          が好き 60 178 2 #141414"}));
    judge.AddNewLikeFrame(-1, 10, 28);
    EXPECT_EQ(Texts(), (Calls{"text          が好き 60 178 2 #141414"}));
    FloorShared::Get().sousouCount_ = 3;
    EXPECT_EQ(Texts(), (Calls{"text          がいいな 60 178 2 #141414"}));

    // The balloon itself: plain, or strong and shaking.
    auto balloon = [&] {
        RecordingPainter g;
        judge.DrawDendouFukidashi(g);
        return Only(Sprites(g), 'c', 228);
    };
    judge.frame_ = 5;
    EXPECT_EQ(balloon(), (std::vector<Sprite>{{'c', 228, 0, 0, 172}}));
    // Same frame as the plain balloon above, but the strong one uses picture 1 and sits one lower;
    // at frame 10 it is back at 172, which is the shaking.
    judge.AddNewLikeFrame(-1, 10, 2, true);
    EXPECT_EQ(balloon(), (std::vector<Sprite>{{'c', 228, 1, 0, 173}}));
    judge.frame_ = 10;
    EXPECT_EQ(balloon(), (std::vector<Sprite>{{'c', 228, 1, 0, 172}}));
    EXPECT_EQ(Human::DendouString(43), nullptr);
}

TEST_F(DendouTest, CommentsOnTheMaterialUnderTheCursor) {
    GameContext::Current().resMaterial_ = SpriteSets::Make(4, 200);
    Like(1, game::persons::LIKE_KIND_SWEET);
    Like(2, game::persons::LIKE_KIND_HOT);
    Like(3, game::persons::LIKE_KIND_RICH);
    game::sweets::Material m;
    m.sweet_ = 2;
    m.temperature_ = 15;
    m.calory_ = 241;
    // One point for each like met: sweet, hot and rich. 15 is the lowest temperature that counts
    // as hot, as 14 loses the point.
    EXPECT_EQ(judge.CheckDendouMaterialLike(m), 3);
    EXPECT_EQ(judge.nowLikeHot_, 1);
    m.temperature_ = 14;
    // 2 and not 5: each check starts from zero and does not add to the one before.
    EXPECT_EQ(judge.CheckDendouMaterialLike(m), 2);
    Making().makingMode_ = MakingState::MODE_CREATE;
    EXPECT_EQ(judge.CheckDendouMaterialLike(m), 0);
    Making().makingMode_ = MakingState::MODE_DENDOU;

    Draws({2});
    // The talk id depends on the material and on the scripted draw, so both are set before each
    // call.
    EXPECT_EQ(judge.GetDendouTalkId(m), 38);
    m.sweet_ = 0;
    m.calory_ = 0;
    Draws({1});
    EXPECT_EQ(judge.GetDendouTalkId(m), 31);

    // The id falls as more likes are met, 24 - n, and from two likes on the balloon is strong.
    for (const auto& [n, id, impact] :
         {std::tuple{1, 23, false}, {2, 22, true}, {3, 21, true}, {4, 20, true}}) {
        judge.SetDendouLikeComment(n);
        EXPECT_EQ(judge.dendouFukidashiStringId_, id);
        EXPECT_EQ(judge.dendouFukidashiImpact_, impact);
        EXPECT_EQ(judge.dendouFukidashiFrame_, 16);
    }
    judge.SetDendouMainLikeComment(2);
    EXPECT_EQ(judge.dendouFukidashiStringId_, 27);
    // No like met takes the comment away instead of leaving the last one up.
    judge.SetDendouLikeComment(0);
    EXPECT_EQ(judge.dendouFukidashiFrame_, -1);
    judge.AddNewLikeFrame(-1, 25, 1);
    judge.SetDendouLikeComment(3);
    EXPECT_EQ(judge.dendouFukidashiStringId_, 1) << "the announcement stays";
}

TEST_F(DendouTest, QueuedNotesLeaveOneOfEachSizePerFrame) {
    judge.dendou_emit_onpu_5 = 3;
    judge.dendou_emit_onpu_1 = 2;
    std::vector<size_t> counts;
    for (int32_t f = 0; f < 4; ++f) {
        judge.UpdateEmitDendouEffect();
        counts.push_back(judge.effectBurst_.size());
    }
    // The first two updates send one small and one large note each, the third sends the last large
    // one, and the fourth finds the queues empty: 2, 4, 5, 5.
    EXPECT_EQ(counts, (std::vector<size_t>{2, 4, 5, 5}));
    // These refer to elements inside effectBurst_, so they must be read before the next update
    // adds a note and may move the storage.
    const Effect& small = judge.effectBurst_[0];
    const Effect& large = judge.effectBurst_[1];
    EXPECT_EQ(std::make_tuple(small.size_, int(small.x_), int(small.y_), small.ground_height_),
              std::make_tuple(1, 43, 155, 192));
    EXPECT_EQ(std::make_tuple(large.size_, int(large.x_), int(large.y_), large.ground_height_),
              std::make_tuple(3, 39, 155, 185));
    judge.dendou_emit_onpu_3 = 1;
    judge.UpdateEmitDendouEffect();
    EXPECT_EQ(judge.effectBurst_.back().size_, 2);
    EXPECT_EQ(int(judge.effectBurst_.back().x_), 41);
}

TEST_F(DendouTest, LandingNotesStartSmallFireworksWhileAnyIsFree) {
    // Adds a large note at a chosen age, so that a single update brings it to the step under test.
    auto note = [&](int32_t frame, float x) {
        Effect e(1, 3, int32_t(x), 100, 185, false, 0, 0, 0);
        e.frame_ = frame;
        e.absoluteVx_ = 0.5f;  // a straight flight, no randomness
        judge.effectBurst_.push_back(e);
    };
    // The expired note sits between two living ones, so a removal that skipped or repeated its
    // neighbour would show in the frames below.
    note(39, 60);
    note(70, 61);
    note(10, 62);
    judge.ActEffectDendou();
    ASSERT_EQ(judge.effectBurst_.size(), 2u) << "the one past 70 is gone";
    EXPECT_EQ(judge.effectBurst_[0].frame_, 40);
    EXPECT_EQ(judge.effectBurst_[1].frame_, 11) << "each note advanced exactly once";
    // Turning 40 is the landing: the note stays in the list and starts a firework of 16 frames at
    // its own x.
    EXPECT_EQ(judge.dendouManzokuUpHanabiFrame_[0], 16);
    EXPECT_EQ(judge.dendouManzokuUpHanabiX_[0], 60);
    EXPECT_EQ(judge.dendouManzokuUpHanabiFrame_[1], -1);

    // Takes the other 29 fireworks, so the next landing finds none free and must be dropped
    // without overwriting one.
    for (int32_t k = 1; k < 30; ++k)
        judge.SetDendouUpHanabi(k, k);
    judge.effectBurst_.clear();
    note(39, 80);
    judge.ActEffectDendou();
    for (int32_t k = 0; k < 30; ++k)
        EXPECT_NE(judge.dendouManzokuUpHanabiX_[size_t(k)], 80);

    // A fresh person has no free firework until they are freed.
    Human fresh;
    fresh.SetDendouUpHanabi(5, 5);
    EXPECT_EQ(fresh.dendouManzokuUpHanabiFrame_[0], 0);

    // In the hall of fame the notes past their life go, none is moved.
    judge.effectBurst_.clear();
    note(71, 1);
    note(12, 2);
    // This variant only removes: the note at 12 stays at 12, where ActEffectDendou would have made
    // it 13.
    judge.ActEffectDendou2();
    ASSERT_EQ(judge.effectBurst_.size(), 1u);
    EXPECT_EQ(judge.effectBurst_[0].frame_, 12);
}

TEST_F(DendouTest, FireworksRunTheirPicturesDown) {
    judge.dendouManzokuUpHanabiFrame_[0] = 16;
    judge.dendouManzokuUpHanabiX_[0] = 70;
    judge.dendouManzokuUpHanabiY_[0] = 90;
    std::vector<int> pictures;
    // Seventeen updates run the count from 16 to -1, which marks it free. Two of the 17 frames
    // draw nothing; the other 15 show pictures 0 to 4 for three frames each.
    for (int32_t f = 0; f < 17; ++f) {
        RecordingPainter g;
        judge.DrawDendouUpHanabi(g);
        for (const Sprite& s : Sprites(g)) {
            EXPECT_EQ(s, (Sprite{'e', 3, s.picture, 70, 100}));
            pictures.push_back(s.picture);
        }
        judge.UpdateDendouUpHanabi();
    }
    EXPECT_EQ(pictures, (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}));
    EXPECT_EQ(judge.dendouManzokuUpHanabiFrame_[0], -1);

    judge.SetHanabi();
    judge.SetSpecialHanabi();
    std::vector<Sprite> big;
    // Longer than either firework, 12 and 16 frames, so the sizes below also prove that both stop
    // by themselves.
    for (int32_t f = 0; f < 18; ++f) {
        RecordingPainter g;
        judge.DrawHanabi(g);
        judge.DrawSpecialHanabi(g);
        for (const Sprite& s : Sprites(g))
            big.push_back(s);
        judge.UpdateHanabi();
        judge.UpdateSpecialHanabi();
    }
    const auto fireworks = Only(big, 'e', 66), special = Only(big, 'e', 70);
    ASSERT_EQ(fireworks.size(), 12u);
    ASSERT_EQ(special.size(), 16u);
    EXPECT_EQ(fireworks.front(), (Sprite{'e', 66, 0, 16, 140}));
    EXPECT_EQ(fireworks.back().picture, 3);
    EXPECT_EQ(special.front(), (Sprite{'e', 70, 0, 6, 58}));
    EXPECT_EQ(special[2].picture, 1);
    // Sixteen frames over pictures 0 to 7, two frames each; the third sprite is therefore already
    // picture 1.
    EXPECT_EQ(special.back().picture, 7);
    EXPECT_EQ(judge.drawHanabi_, 0);
}

// Figure sheets whose every cut sits at u = 5000, so the parts of the
// judge's body are told from the effects drawn over it.
void FigureSheets() {
    auto sheet = SpriteSets::Make(340, 140);
    std::string t = "frames 120\nlayer\n";
    for (int f = 0; f < 120; ++f)
        t += "key " + std::to_string(f) + " tex=0 w=4 h=4 u=5000 v=0\n";
    for (int32_t anim = 0; anim < 340; ++anim)
        SpriteSets::Put(*sheet, anim, t);
    auto& c = GameContext::Current();
    c.resBodyLower_ = c.resBodyUpper_ = c.resHead_ = sheet;
}
// Counts body sprites in a range of recorded calls. Other kinds of call fail the scan, and u is
// compared only after all four numbers were read.
int BodyParts(Calls::const_iterator from, Calls::const_iterator to) {
    return int(std::count_if(from, to, [](const std::string& c) {
        int image;
        float x, y, u;
        return std::sscanf(c.c_str(), "image #%d %f %f %f", &image, &x, &y, &u) == 4 && u == 5000;
    }));
}

TEST_F(DendouTest, AFlashRestartsAndDrawsTheJudgeAgainAdditively) {
    FigureSheets();
    judge.exist_ = true;
    judge.bodyLower_ = judge.bodyUpper_ = judge.head_ = 1;
    judge.SetFlash();
    for (int32_t f = 0; f < 3; ++f)
        judge.UpdateDendouLimited();
    EXPECT_EQ(judge.flash_, 5);
    // Restarting sets the flash back to 8 and does not add to the 5 left.
    judge.SetFlash();
    EXPECT_EQ(judge.flash_, 8);
    // The body, then the body again inside the additive mode.
    RecordingPainter g;
    judge.DendouDraw(g);
    const Calls& c = g.calls;
    const auto mode = std::find(c.begin(), c.end(), "mode 1 255 200");
    // The search starts at the opening call. If that was never recorded, both iterators are the
    // end, so the assertion below covers both cases.
    const auto end = std::find(mode, c.end(), "/mode");
    ASSERT_NE(end, c.end());
    const int body = BodyParts(c.begin(), mode);
    EXPECT_GT(body, 0);
    EXPECT_EQ(BodyParts(mode, end), body);
    EXPECT_EQ(BodyParts(end, c.end()), 0);
    judge.flash_ = 0;
    RecordingPainter once;
    judge.DendouDraw(once);
    EXPECT_EQ(BodyParts(once.calls.begin(), once.calls.end()), body);
    EXPECT_TRUE(once.Only("mode").empty());

    // Over the figure: the fireworks and notes, once even while flashing.
    judge.judgeFlag_ = true;
    judge.drawHanabi_ = 12;
    judge.drawSpecialHanabi_ = 16;
    judge.SetDendouUpHanabi(70, 90);
    // Starting a firework sets 16; 15 is a frame on which its picture is drawn.
    judge.dendouManzokuUpHanabiFrame_[0] = 15;
    for (int32_t flash : {0, 8}) {
        judge.flash_ = flash;
        RecordingPainter over;
        judge.DendouDraw(over);
        const auto sprites = Sprites(over);
        EXPECT_EQ(Only(sprites, 'e', 66).size(), 1u) << flash;
        EXPECT_EQ(Only(sprites, 'e', 70).size(), 1u) << flash;
        EXPECT_EQ(Only(sprites, 'e', 3).size(), 1u) << flash;
    }
}

TEST_F(DendouTest, FlamesShowTheFireAmount) {
    judge.frame_ = 9;  // picture 2
    // Returns the flames' x relative to the judge, in drawing order.
    auto xs = [&](int32_t amount) {
        RecordingPainter g;
        judge.DrawDendouFire(g, amount);
        std::vector<int> out;
        for (const Sprite& s : Sprites(g)) {
            EXPECT_EQ(s.seb, 227);
            EXPECT_EQ(s.picture, 2);
            EXPECT_EQ(s.y, 154);
            out.push_back(s.x - 40);
        }
        return out;
    };
    EXPECT_TRUE(xs(0).empty());
    EXPECT_TRUE(xs(-2).empty());
    EXPECT_EQ(xs(1), (std::vector<int>{-3}));
    // Up to five flames are spaced 8 apart around -3: the first of five is at -3 - 2 * 8 = -19.
    EXPECT_EQ(xs(5), (std::vector<int>{-19, -11, -3, 5, 13}));
    // Six are not centred: the row starts at 1 and runs to the right.
    EXPECT_EQ(xs(6), (std::vector<int>{1, 9, 17, 25, 33, 41}));
}

TEST_F(DendouTest, ArrivingNotesHandTheirPointsOverUnlessAShelfIsBeingChosen) {
    Effect e(1, 3, 50, 100, 185, false, 0, 0, 0);
    e.frame_ = 40;
    judge.effectBurst_.push_back(e);
    // Drawing is what hands the points over. While the flag is set the note keeps them, so the
    // same note can still pay out in the second draw.
    WorldState::Get().selectChelfFlag_ = true;
    RecordingPainter g;
    judge.DrawEffectBurstDendou(g);
    EXPECT_EQ(Making().statusUpAppearance_, 0);
    WorldState::Get().selectChelfFlag_ = false;
    judge.DrawEffectBurstDendou(g);
    // 10 is the worth of a large note, the same weight that NotePoints uses.
    EXPECT_EQ(Making().statusUpAppearance_, 10);
}

TEST_F(DendouTest, TheSmallRulesOfTheJudge) {
    EXPECT_TRUE(Human::CheckExtraJudge(85));
    EXPECT_TRUE(Human::CheckExtraJudge(99));
    EXPECT_FALSE(Human::CheckExtraJudge(100));
    EXPECT_TRUE(Human::CheckExtraJudge(102));
    EXPECT_FALSE(Human::CheckExtraJudge(104));
    EXPECT_TRUE(Human::CheckExtraJudge(105));
    // 104 is refused by the check above and accepted only by this one.
    EXPECT_TRUE(Human::CheckExtraJudgeMotipon(104));
    EXPECT_EQ(judge.GetManzokuYosou(), 0);
    for (const auto& [bonus, fire] : {std::pair{80, 0}, {81, 1}, {250, 1}, {251, 2}}) {
        // Needed in each round because bonuses add up; without it the second round would stand at
        // 161.
        Human::InitDendouBonus();
        Human::AddDendouBonus(bonus);
        EXPECT_EQ(Human::CulcDendouBonusFire(), fire) << bonus;
    }
    // 16 and -1 must leave the count alone, so the 2 below comes from the two calls with 15.
    judge.CulcDendouLike(16);
    judge.CulcDendouLike(-1);
    judge.CulcDendouLike(15);
    judge.CulcDendouLike(15);
    EXPECT_EQ(judge.nowLikeSimple_, 2);
    judge.InitDendouLike();
    EXPECT_EQ(judge.nowLikeSimple_, 0);
    judge.DendouSaitenTalk(3);
    EXPECT_EQ(judge.dendouFukidashi_, -1);
    judge.DendouSaitenTalk(4);
    EXPECT_EQ(judge.dendouFukidashiStringId_, 12);
    EXPECT_EQ(judge.dendouFukidashiFrame_, 24);
    EXPECT_TRUE(judge.dendouFukidashiImpact_);
    EXPECT_EQ(judge.eatReaction_, Human::REACTION_SMILE);

    judge.SetFlash();
    EXPECT_EQ(judge.flash_, 8);

    // The making screen's start of a visit frees the judging.
    EXPECT_FALSE(FloorShared::Get().IsTheJudge(&judge + 1));
    Human::LikeAdded(2) = true;
    FloorShared::Get().ResetJudging();
    EXPECT_TRUE(FloorShared::Get().IsTheJudge(&judge + 1));
    EXPECT_FALSE(Human::LikeAdded(2));
    // The last round of the table above left the bonus at 251, so 0 shows that the reset clears it
    // too.
    EXPECT_EQ(Human::GetDendouBonus(), 0);
}

}  // namespace
}  // namespace sweetshop::test
