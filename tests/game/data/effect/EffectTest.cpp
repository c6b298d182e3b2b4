// The making screen's particles: draws, motion, sprites, flight and arrival.

#include "game/data/effect/Effect.h"

#include <gtest/gtest.h>

#include <array>

#include "game/persons/Human.h"
#include "game/sweets/Sweets.h"
#include "tests/game/data/effect/ParticleSheets.h"
#include "tests/game/data/effect/RecordingContext.h"

namespace sweetshop::test {
namespace {

using game::data::effect::Effect;
using game::state::MakingState;
using game::sweets::Sweets;

using EffectTest = ContextTest;

// The sweet being made's final values and bonus points, appearance, taste
// and flavour.
std::array<int32_t, 6> SweetValues() {
    const Sweets& s = Sweets::GetInstance();
    // The order matters to the arrival test: index p is a final value and p + 3 is the bonus for
    // the same quality.
    return {s.finalAppearance_, s.finalTaste_, s.finalFlavor_,
            s.appearanceMag_,   s.tasteMag_,   s.flavorMag_};
}

TEST_F(EffectTest, ConstructorsDrawSpeedThenDirectionFromTheSharedSource) {
    // The script feeds the three draws in order, each value below the bound recorded for it in
    // ctx.draws: 3 of 4 gives a speed of 4, 0 of 4 gives -5 upwards, 1 of 2 gives left.
    ctx.script = {3, 0, 1};
    Effect piece(Effect::ID_ONPU, 2, 61, 90);
    EXPECT_EQ(ctx.draws, (std::vector<int32_t>{4, 4, 2}));
    EXPECT_FLOAT_EQ(piece.vx_, 4);
    EXPECT_FLOAT_EQ(piece.vy_, -5);
    EXPECT_FLOAT_EQ(piece.defVx_, 4);
    EXPECT_FLOAT_EQ(piece.defVy_, -5);
    EXPECT_EQ(piece.dir_, Effect::DIR_LEFT);
    // A piece that carries a value starts at 1; the combo effect below starts at 0.
    EXPECT_EQ(piece.addThisParam_, 1);
    EXPECT_EQ(piece.x_, 61);
    EXPECT_EQ(piece.y_, 90);

    // Cleared so that the next check sees the second constructor's draws alone.
    ctx.draws.clear();
    ctx.script = {2, 5, 0};
    Effect combo(Effect::ID_COMBO, 7, 1, 10, 20);
    EXPECT_EQ(ctx.draws, (std::vector<int32_t>{3, 6, 2}));
    EXPECT_FLOAT_EQ(combo.vx_, 3);
    EXPECT_FLOAT_EQ(combo.vy_, -2);
    EXPECT_EQ(combo.dir_, Effect::DIR_RIGHT);
    EXPECT_EQ(combo.comboImgId_, 7);
    EXPECT_EQ(combo.addThisParam_, 0);
}

TEST_F(EffectTest, MoveBouncesOnTheFloorAndTurnsAtTheWalls) {
    struct Case {
        float x, y, vx, vy;
        int32_t dir;
        float wantX, wantY, wantVx, wantVy;
        int32_t wantDir;
    };
    // Gravity adds 0.4 to vy_ before the move, so y 100 at rest becomes 100.4. On the floor vx_
    // drops to 0.8 of itself before x moves (50 + 1.6), and vy_ becomes 1.4 * -0.25 = -0.35. At a
    // wall x is held at 120 or -5 and only dir_ turns; vx_ stays positive, since dir_ carries the
    // side.
    const Case cases[] = {
        // Floor: 172 + 1.4 passes 173: held there, a quarter of the speed back up.
        {50, 172, 2, 1, Effect::DIR_RIGHT, 51.6f, 173, 1.6f, -0.35f, Effect::DIR_RIGHT},
        {119, 100, 3, 0, Effect::DIR_RIGHT, 120, 100.4f, 3, 0.4f, Effect::DIR_LEFT},
        {-4, 100, 3, 0, Effect::DIR_LEFT, -5, 100.4f, 3, 0.4f, Effect::DIR_RIGHT},
        // A direction that is neither does not move sideways.
        {10, 100, 3, 0, 7, 10, 100.4f, 3, 0.4f, 7},
    };
    for (const Case& c : cases) {
        Effect e;
        e.x_ = c.x, e.y_ = c.y, e.vx_ = e.defVx_ = c.vx, e.vy_ = c.vy, e.dir_ = c.dir;
        e.Update();
        EXPECT_FLOAT_EQ(e.x_, c.wantX) << c.x;
        EXPECT_FLOAT_EQ(e.y_, c.wantY) << c.x;
        EXPECT_FLOAT_EQ(e.vx_, c.wantVx) << c.x;
        EXPECT_FLOAT_EQ(e.vy_, c.wantVy) << c.x;
        EXPECT_EQ(e.dir_, c.wantDir) << c.x;
        EXPECT_EQ(e.frame_, 1);
    }
}

TEST_F(EffectTest, StraightFlightIgnoresGravityAndWalls) {
    Effect e;
    // The nonzero absolute speed replaces the usual motion: x ends at 123, beyond the wall at 120,
    // and vy_ stays 3 without the 0.4 of gravity.
    e.x_ = 118, e.y_ = 10, e.absoluteVx_ = 5, e.absoluteVy_ = -1, e.vy_ = 3;
    e.Update();
    EXPECT_FLOAT_EQ(e.x_, 123);
    EXPECT_FLOAT_EQ(e.y_, 9);
    EXPECT_FLOAT_EQ(e.vy_, 3);
}

TEST_F(EffectTest, SpriteAndFrameFollowTheAgeAndSize) {
    struct Case {
        int32_t id, size, frame, seb, sebFrame;
    };
    // The frame is a base of 0, 4 or 8 for sizes 1 to 3, plus a phase of 1 to 3. The phase changes
    // at ages 1 and 4, restarts with the second sprite at 23, then changes at 37 and 39. A star of
    // size 2 at age 37 gives 4 + 2 = 6. Ages stop at 41, because drawing at 42 hands the value
    // over.
    const Case cases[] = {
        {Effect::ID_STAR, 2, 0, 21, 5},    {Effect::ID_STAR, 2, 1, 21, 6},
        {Effect::ID_STAR, 2, 3, 21, 6},    {Effect::ID_STAR, 2, 4, 21, 7},
        {Effect::ID_STAR, 2, 22, 21, 7},   {Effect::ID_STAR, 2, 23, 84, 5},
        {Effect::ID_STAR, 2, 36, 84, 5},   {Effect::ID_STAR, 2, 37, 84, 6},
        {Effect::ID_STAR, 2, 38, 84, 6},   {Effect::ID_STAR, 2, 39, 84, 7},
        {Effect::ID_STAR, 2, 41, 84, 7},   {Effect::ID_ONPU, 3, 4, 22, 11},
        {Effect::ID_ONPU, 1, 30, 86, 1},   {Effect::ID_FLAVOR, 1, 2, 23, 2},
        {Effect::ID_FLAVOR, 4, 40, 85, 3},  // an odd size draws at base 0
    };
    ParticleScreen screen;
    for (const Case& c : cases) {
        Effect e;
        e.id_ = c.id, e.size_ = c.size, e.frame_ = c.frame, e.addThisParam_ = 1;
        // Fractions are there to show that the draw point is cut to whole pixels, 12 and 30.
        e.x_ = 12.7f, e.y_ = 30.9f;
        EXPECT_TRUE(screen.Draws([&](Graphics* g) { e.Draw(g); },
                                 {Sprite(SpriteSet::Effect, c.seb, c.sebFrame, 12, 30)}))
            << c.id << " " << c.size << " " << c.frame;
    }
    // Kinds without a making-screen sprite draw nothing and carry nothing.
    for (int32_t id : {Effect::ID_COMBO, Effect::ID_MEDAL, 5}) {
        // Age 42 with a parameter of 1 is what makes the other kinds hand over their value, so
        // zeros here mean that the kind itself is refused.
        Effect e;
        e.id_ = id, e.size_ = 1, e.frame_ = 42, e.addThisParam_ = 1;
        EXPECT_TRUE(screen.Draws([&](Graphics* g) { e.Draw(g); }, {})) << id;
        EXPECT_EQ(SweetValues(), (std::array<int32_t, 6>{})) << id;
    }
}

TEST_F(EffectTest, FlightStartsAtFrame33TowardsTheTargetOfTheMode) {
    struct Case {
        int32_t mode, id;
        float vx, vy;
    };
    // Speeds are a tenth of the distance, cut towards zero: 49.5 / 10 gives 4, and for the common
    // point 7.5 / 10 gives 0 and 116 / 10 gives 11.
    const Case cases[] = {
        {MakingState::MODE_CREATE, Effect::ID_ONPU, 4, 13},  // (104 - 54.5) / 10, (231 - 100) / 10
        {MakingState::MODE_CREATE, Effect::ID_FLAVOR, 4, 14},
        {MakingState::MODE_DENDOU, Effect::ID_ONPU, 0, 11},  // the common point (62, 216)
        {MakingState::MODE_SURVIVAL, Effect::ID_STAR, 0, 11},
        {7, Effect::ID_STAR, 0, 0},  // no target in other modes
    };
    for (const Case& c : cases) {
        Making().makingMode_ = c.mode;
        Effect e;
        e.id_ = c.id, e.size_ = 1, e.addThisParam_ = 1, e.x_ = 54.5f, e.y_ = 100;
        e.frame_ = 32;
        // Draw starts the flight, not Update, so the age is set by hand and the position stays at
        // the start point. Age 32 is the last one without a flight speed.
        e.Draw(nullptr);
        EXPECT_EQ(e.absoluteVx_, 0);
        e.frame_ = 33;
        e.Draw(nullptr);
        EXPECT_FLOAT_EQ(e.absoluteVx_, c.vx) << c.mode << " " << c.id;
        EXPECT_FLOAT_EQ(e.absoluteVy_, c.vy) << c.mode << " " << c.id;
    }
}

TEST_F(EffectTest, ArrivalHandsTheValueOverOnceAtFrame42) {
    struct Case {
        int32_t id, size, param, value;
    };
    // Sizes 1, 2 and 3 are worth 1, 10 and 20, and sizes outside that range are worth 0. The kind
    // picks the quality: star 0, note 1, flavour 2.
    const Case cases[] = {
        {Effect::ID_STAR, 1, 0, 1}, {Effect::ID_ONPU, 2, 1, 10}, {Effect::ID_FLAVOR, 3, 2, 20},
        {Effect::ID_STAR, 4, 0, 0}, {Effect::ID_STAR, 0, 0, 0},
    };
    // The value joins what the sweet has: its final value and its bonus.
    const std::array<int32_t, 6> before = {100, 200, 300, 7, 8, 9};
    for (const Case& c : cases) {
        Fresh();
        Sweets& s = Sweets::GetInstance();
        s.finalAppearance_ = 100, s.finalTaste_ = 200, s.finalFlavor_ = 300;
        s.appearanceMag_ = 7, s.tasteMag_ = 8, s.flavorMag_ = 9;
        // A starting 5 shows that the displayed rise is added to, not overwritten; it is
        // subtracted again below.
        Making().statusUpTaste_ = 5;
        Effect e;
        e.id_ = c.id, e.size_ = c.size, e.addThisParam_ = 1, e.frame_ = 41;
        e.Draw(nullptr);
        EXPECT_EQ(SweetValues(), before);
        e.frame_ = 42;
        e.Draw(nullptr);
        // One draw past the arrival must not add the value a second time.
        e.frame_ = 43;
        e.Draw(nullptr);
        std::array<int32_t, 6> after = before;
        // For the second case, taste goes from 200 to 210 and its bonus from 8 to 18.
        after[size_t(c.param)] += c.value;
        after[size_t(c.param) + 3] += c.value;
        EXPECT_EQ(SweetValues(), after) << c.id << " " << c.size;
        // The parameter moves from 1 to 2 on arrival, even for a size worth 0, and the display
        // time is set to 40 then too.
        EXPECT_EQ(e.addThisParam_, 2);
        const int32_t shown[] = {Making().statusUpAppearance_, Making().statusUpTaste_ - 5,
                                 Making().statusUpFlavor_};
        EXPECT_EQ(shown[c.param], c.value);
        EXPECT_EQ(Making().statusUpDrawTime_, 40);
    }
}

TEST_F(EffectTest, HallOfFameArrivalFlashesTheJudgeAndFeedsItsBonus) {
    game::persons::Human judge;
    Making().D_Chara_1 = &judge;
    // Only modes 1 and 2 reach the judge, although one is present in all four.
    for (auto [mode, judged] : {std::pair{0, false}, {1, true}, {2, true}, {5, false}}) {
        Making().makingMode_ = mode;
        judge.flash_ = 0;
        // The bonus total is static and outlives each particle, so it is reset for every mode.
        game::persons::Human::InitDendouBonus();
        Effect e;
        e.id_ = Effect::ID_ONPU, e.size_ = 2, e.addThisParam_ = 1, e.frame_ = 42;
        e.Draw(nullptr);
        EXPECT_EQ(judge.flash_, judged ? 8 : 0) << mode;
        EXPECT_EQ(game::persons::Human::GetDendouBonus(), judged ? 10 : 0) << mode;
    }
    // The judge is a local, so the making state must let go of it before the test returns.
    Making().D_Chara_1 = nullptr;
}

}  // namespace
}  // namespace sweetshop::test
