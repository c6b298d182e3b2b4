// The particles of the shop floor, the windows, the hall of fame and the
// trend points, the straight flight, and the judges of the making screen.

#include <cmath>
#include <iterator>

#include "game/data/effect/ComboPopup.h"
#include "game/data/effect/Effect.h"
#include "game/data/effect/EffectList.h"
#include "game/sweets/Sweets.h"
#include "tests/game/data/effect/ParticleSheets.h"
#include "tests/game/data/effect/RecordingContext.h"

namespace sweetshop::test {
namespace {

using game::data::effect::Effect;
using game::data::effect::Judge;
using game::state::MakingState;
using game::sweets::Sweets;

// The sets loaded on a headless screen, over the scripted game state.
class ScreenEffectTest : public ContextTest {
  protected:
    ParticleScreen screen;
};

// The sweet being made's final appearance and its bonus points.
std::pair<int32_t, int32_t> Appearance() {
    const Sweets& s = Sweets::GetInstance();
    return {s.finalAppearance_, s.appearanceMag_};
}

// A particle at rest, one step away from the floor and the wall.
Effect Falling(float x, float y, float vx, int32_t dir, int32_t ground = 0) {
    Effect e;
    e.x_ = x, e.y_ = y, e.vx_ = e.defVx_ = vx, e.vy_ = 0, e.dir_ = dir;
    e.ground_height_ = ground;
    return e;
}

TEST_F(ScreenEffectTest, EachScreensFloorWallAndStep) {
    struct Case {
        const char* name;
        void (Effect::*update)();
        int32_t ground;
        float floor, wall;
        bool whole;  // the step is the whole part of |vx|
    };
    const Case cases[] = {
        {"making", &Effect::Update, 50, 173, 120, false},
        {"shop", &Effect::UpdateShop, 10, 176, 240, false},
        {"window", &Effect::UpdateSubform, 10, 251, 240, false},
        {"hall", &Effect::UpdateDendou, 10, 42, 122, false},
        {"hall medal", &Effect::UpdateDendouMedal, 10, 26, 122, false},
        {"trend", &Effect::UpdateTrendPoint, 10, 226, 240, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Floor: a fall that passes the line stops on it and bounces.
        Effect e = Falling(100, c.floor - 0.2f, 2.5f, Effect::DIR_RIGHT, c.ground);
        e.vy_ = 1;
        (e.*c.update)();
        EXPECT_EQ(e.y_, c.floor);
        EXPECT_FLOAT_EQ(e.vy_, -1.4f * 0.25f);
        EXPECT_FLOAT_EQ(e.vx_, 2.0f);  // a fifth lost at the bounce
        EXPECT_FLOAT_EQ(e.x_, 102);
        EXPECT_EQ(e.frame_, 1);
        // Step in the air.
        e = Falling(50, 0, 1.75f, Effect::DIR_RIGHT, c.ground);
        (e.*c.update)();
        EXPECT_FLOAT_EQ(e.x_, c.whole ? 51 : 51.75f);
        // Right wall turns the particle; the left wall is -5 for all.
        e = Falling(c.wall - 1, 0, 3, Effect::DIR_RIGHT, c.ground);
        (e.*c.update)();
        EXPECT_EQ(e.x_, c.wall);
        EXPECT_EQ(e.dir_, Effect::DIR_LEFT);
        e = Falling(-4, 0, 3, Effect::DIR_LEFT, c.ground);
        (e.*c.update)();
        EXPECT_EQ(e.x_, -5);
        EXPECT_EQ(e.dir_, Effect::DIR_RIGHT);
        // A negative speed to the left moves right, except where the step
        // is the speed's whole size.
        e = Falling(50, 0, -2, Effect::DIR_LEFT, c.ground);
        (e.*c.update)();
        EXPECT_EQ(e.x_, c.whole ? 48 : 52);
    }
}

TEST_F(ScreenEffectTest, ConstructorsDrawInTheirOrder) {
    struct Case {
        const char* name;
        std::deque<int32_t> script;
        Effect (*make)();
        std::vector<int32_t> bounds;
        float vx, vy, defVx, defVy;
        int32_t dir, frame, carries;
    };
    const Case cases[] = {
        {"shop",
         {2, 1},
         [] { return Effect(1, 1, 10, 20, 5, true); },
         {3, 2},
         1,
         -2,
         1,
         -2,
         1,
         0,
         0},
        {"shop medal",
         {0, 0},
         [] { return Effect(3, 1, 10, 20, 5, true); },
         {3, 2},
         0,
         -4,
         1,
         -4,
         0,
         0,
         0},
        {"burst box",
         {1, 1, 4, 2, 3},
         [] { return Effect(6, 1, 10, 20, 5, true, -3); },
         {3, 2, 5, 5, 5},
         -3.0f * 14 / 10,
         float(-4 * 13) / 10,
         1,
         -3,
         1,
         0,
         0},
        {"burst medal",
         {0, 0, 39},
         [] { return Effect(3, 2, 10, 20, 5, true, 5); },
         {3, 2, 40},
         5.0f * 119 / 100,
         -4,
         1,
         -4,
         0,
         0,
         0},
        {"crystal",
         {2, 0, 3},
         [] { return Effect(3, 1, 10, 20, 5, true, false, -15.0f); },
         {3, 2, 4},
         -1.5f,
         -2,
         -1.5f,
         -2,
         Effect::DIR_LEFT,
         3,
         0},
        {"note",
         {1},
         [] { return Effect(1, 1, 10, 20, 5, true, 0, 0); },
         {2},
         1,
         -3,
         1,
         -3,
         1,
         0,
         0},
        {"hall",
         {6, 0, 1},
         [] { return Effect(1, 3, 10, 20, 5, true, 0, 0, 0); },
         {7, 3, 2},
         3,
         -5,
         3,
         -5,
         1,
         0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.script = c.script;
        ctx.draws.clear();
        const Effect e = c.make();
        EXPECT_EQ(ctx.draws, c.bounds);
        EXPECT_FLOAT_EQ(e.vx_, c.vx);
        EXPECT_FLOAT_EQ(e.vy_, c.vy);
        EXPECT_FLOAT_EQ(e.defVx_, c.defVx);
        EXPECT_FLOAT_EQ(e.defVy_, c.defVy);
        EXPECT_EQ(e.dir_, c.dir);
        EXPECT_EQ(e.frame_, c.frame);
        EXPECT_EQ(e.addThisParam_, c.carries);
        EXPECT_EQ(e.ground_height_, 5);
        EXPECT_EQ(e.absoluteVx_, 0);
    }
}

TEST_F(ScreenEffectTest, StraightFlightStartsOnceAndMovesWithoutAFrame) {
    Effect e = Falling(10, 20, 0, 0);
    e.SetSpeed(40, 0, 10);
    EXPECT_EQ(e.absoluteVx_, 3);
    EXPECT_EQ(e.absoluteVy_, -2);
    e.SetSpeed(0, 0, 1);  // one under way: unchanged
    EXPECT_EQ(e.absoluteVx_, 3);
    e.AbsoluteMove();
    EXPECT_EQ(e.x_, 13);
    EXPECT_EQ(e.y_, 18);
    EXPECT_EQ(e.frame_, 0);
    Effect z = Falling(10, 20, 0, 0);
    z.SetSpeed(40, 0, 0);  // no steps: no speed
    EXPECT_EQ(z.absoluteVx_, 0);
    EXPECT_EQ(z.absoluteVy_, 0);
}

TEST_F(ScreenEffectTest, AFlightOfNothingKeepsFallingAndAnyModeStillDelivers) {
    for (int32_t mode : {MakingState::MODE_CREATE, 7}) {
        SCOPED_TRACE(mode);
        Fresh();
        MakingState::Get().makingMode_ = mode;
        Effect e;
        e.id_ = Effect::ID_STAR, e.size_ = 2, e.addThisParam_ = 1, e.frame_ = 33;
        e.x_ = 100, e.y_ = 210;  // within 10 of its point: the flight comes out (0, 0)
        e.Draw(nullptr);
        EXPECT_EQ(e.absoluteVx_, 0);
        EXPECT_EQ(e.absoluteVy_, 0);
        std::vector<float> ys;
        for (int i = 0; i < 10; ++i) {
            e.Update();
            ys.push_back(e.y_);
            e.Draw(nullptr);
        }
        EXPECT_EQ(ys[0], 173);  // gravity, not a flight, puts it on the floor
        if (mode == 7) {
            EXPECT_EQ(e.absoluteVx_ + e.absoluteVy_, 0);  // no flight in other modes
        }
        EXPECT_EQ(Appearance(), std::make_pair(10, 10)) << "handed over once";
    }
}

TEST_F(ScreenEffectTest, ShopParticlesDrawByKindAndAge) {
    struct Case {
        int32_t id, size, frame;
        Shows pics;
    };
    // At (50.7, 80.2): medals and stars at their picture's offsets, the medal
    // sized by the combo set's image 13 (12 x 14), the star stretched from
    // the effect set's image 0 (8 x 6).
    const Case cases[] = {
        {3, 2, 7, {Sprite(SpriteSet::Effect, 5, 2, 50 - 24 + 10, 80 - 28 + 10)}},
        {3, 1, 124, {Sprite(SpriteSet::Effect, 5, 5, 48, 76)}},
        {3, 1, 125, {}},
        {1, 3, 4, {Sprite(SpriteSet::Effect, 11, 3, 47, 80)}},
        {1, 2, 14, {Sprite(SpriteSet::Effect, 11, 1, 47, 80)}},
        {1, 1, 15, {}},
        {0, 2, 61, {Picture(SpriteSet::Effect, 0, 50 - 16 + 10, 80 - 12 + 10, 16, 12)}},
        {0, 2, 62, {}},
        {5, 1, 0, {}},
    };
    // From the list's columns each particle draws as itself, spread out so
    // that none hides another, and at one place they draw in their order.
    game::data::effect::EffectList spread, stacked;
    Shows apart, over;
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        Effect e;
        e.id_ = c.id, e.size_ = c.size, e.frame_ = c.frame, e.x_ = 50.7f, e.y_ = 80.2f;
        EXPECT_TRUE(screen.Draws([&](Graphics* g) { e.DrawShop(g); }, c.pics))
            << c.id << " " << c.size << " " << c.frame;
        // The rest of a particle's state never changes its drawing.
        e.vx_ = -3.5f, e.vy_ = 2, e.dir_ = Effect::DIR_LEFT, e.comboImgId_ = 4;
        e.addThisParam_ = 1, e.ground_height_ = 9, e.absoluteVx_ = 1;
        stacked.push_back(e);
        over.insert(over.end(), c.pics.begin(), c.pics.end());
        const int32_t dx = int32_t(k % 3) * 70, dy = int32_t(k / 3) * 60;
        e.x_ += float(dx), e.y_ += float(dy);
        spread.push_back(e);
        for (Shown p : c.pics) {
            p.x += dx, p.y += dy;
            apart.push_back(p);
        }
    }
    EXPECT_TRUE(screen.Draws([&](Graphics* g) { spread.DrawShop(g); }, apart));
    EXPECT_TRUE(screen.Draws([&](Graphics* g) { stacked.DrawShop(g); }, over));
}

TEST_F(ScreenEffectTest, CrystalsFaceTheirFlightAndHideBelowTheLine) {
    Effect right(3, 2, 30, 40, 0, true, false, 20.0f);
    right.frame_ = 6;  // f = 3
    Effect left(3, 2, 30, 40, 0, true, false, -20.0f);
    left.frame_ = 6;
    EXPECT_TRUE(screen.Draws([&](Graphics* g) { right.DrawTrendPointEffect(g); },
                             {Sprite(SpriteSet::Com, 319, 7, 27, 37)}));
    EXPECT_TRUE(screen.Draws([&](Graphics* g) { left.DrawTrendPointEffect(g); },
                             {Sprite(SpriteSet::Com, 319, 4, 27, 37)}));
    // Bounced below y 63 it keeps moving but is not drawn.
    right.y_ = 63.9f;
    EXPECT_TRUE(screen.Draws([&](Graphics* g) { right.DrawTrendPointEffect(g); },
                             {Sprite(SpriteSet::Com, 319, 7, 27, 60)}));
    right.y_ = 64;
    EXPECT_TRUE(screen.Draws([&](Graphics* g) { right.DrawTrendPointEffect(g); }, {}));
    const float x = right.x_;
    right.UpdateTrendPoint();
    EXPECT_NE(right.x_, x);
}

TEST_F(ScreenEffectTest, HallOfFameParticleFliesToTheScoreAndFeedsTheGaugeOnce) {
    MakingState::Get().dendouSaitenFrame_ = -1;
    Effect e(1, 2, 22, 100, 0, true, 0, 0, 0);
    e.frame_ = 26;
    EXPECT_TRUE(screen.Draws([&](Graphics* g) { e.DrawDendou(g); },
                             {Sprite(SpriteSet::Effect, 84, 5, 22, 100)}));
    EXPECT_EQ(e.absoluteVx_, 0);
    e.frame_ = 27;
    EXPECT_TRUE(screen.Draws([&](Graphics* g) { e.DrawDendou(g); },
                             {Sprite(SpriteSet::Effect, 84, 5, 22, 100)}));
    EXPECT_EQ(e.absoluteVx_, 4);   // (62 - 22) / 10
    EXPECT_EQ(e.absoluteVy_, 11);  // (216 - 100) / 10
    for (int32_t f : {36, 37, 80}) {
        e.frame_ = f;
        EXPECT_TRUE(screen.Draws([&](Graphics* g) { e.DrawDendou(g); }, {})) << f;
    }
    EXPECT_EQ(Appearance(), std::make_pair(5, 5));
    EXPECT_EQ(MakingState::Get().statusUpAppearance_, 5);
    EXPECT_EQ(MakingState::Get().statusUpDrawTime_, 40);
    EXPECT_EQ(MakingState::Get().dendou_manzoku_gauge, 5);
    // With the score showing, the flight aims at the upper point.
    MakingState::Get().dendouSaitenFrame_ = 3;
    Effect up(1, 4, 62, 100, 0, true, 0, 0, 0);
    up.frame_ = 27;
    up.DrawDendou(nullptr);
    EXPECT_EQ(up.absoluteVy_, 5);  // (156 - 100) / 10
    up.frame_ = 36;
    up.DrawDendou(nullptr);
    EXPECT_EQ(MakingState::Get().dendou_manzoku_gauge, 15);  // size 4 carries 10
    EXPECT_EQ(Appearance(), std::make_pair(15, 15));
    // The flight moves it in the hall of fame's tick.
    up.UpdateDendou();
    EXPECT_EQ(up.y_, 105);
}

TEST_F(ScreenEffectTest, HallOfFameMedalsAndTreasureBoxes) {
    struct Case {
        int32_t id, size, frame;
        Shows pics;
    };
    // At (40, 40); the medals sized by the combo set's image 13 (12 x 14).
    const Case cases[] = {
        {3, 1, 9, {Sprite(SpriteSet::Effect, 5, 3, 38, 36)}},
        {3, 2, 9, {Sprite(SpriteSet::Effect, 75, 4, 26, 22)}},
        {3, 3, 9, {}},
        {5, 1, 0, {Sprite(SpriteSet::Com, 218, 0, 40, 40)}},
        {7, 1, 0, {Sprite(SpriteSet::Com, 218, 2, 40, 40)}},
        {1, 1, 0, {}},
    };
    for (const Case& c : cases) {
        Effect e;
        e.id_ = c.id, e.size_ = c.size, e.frame_ = c.frame, e.x_ = 40, e.y_ = 40;
        EXPECT_TRUE(screen.Draws([&](Graphics* g) { e.DrawDendouMedal(g); }, c.pics))
            << c.id << " " << c.size;
    }
}

TEST(Judge, SpriteByFigureAndState) {
    struct Case {
        int32_t id, state, seb;
    };
    const Case cases[] = {
        {Judge::ID_MAN, Judge::STATE_STAND, 0},     {Judge::ID_MAN, Judge::STATE_CLAP, 4},
        {Judge::ID_MAN, Judge::STATE_HAPPY, 9},     {Judge::ID_WOMAN, Judge::STATE_STAND, 1},
        {Judge::ID_WOMAN, Judge::STATE_CLAP, 5},    {Judge::ID_CHILD, Judge::STATE_STAND, 2},
        {Judge::ID_CHILD, Judge::STATE_CLAP, 9},    {Judge::ID_CHIYOKO, Judge::STATE_STAND, 3},
        {Judge::ID_CHIYOKO, Judge::STATE_HAPPY, 9}, {7, Judge::STATE_STAND, 9},
    };
    for (const Case& c : cases) {
        Judge j(10, 108, c.id, 1);
        j.sebId_ = 9;  // what it showed before
        j.ChangeState(c.state);
        j.Update();
        EXPECT_EQ(j.sebId_, c.seb) << c.id << " " << c.state;
        EXPECT_EQ(j.frame_, 1);
    }
    Judge j(0, 114, Judge::ID_WOMAN, 1);
    j.ChangeState(Judge::STATE_CLAP);
    j.Reset();
    EXPECT_EQ(j.state_, Judge::STATE_STAND);
    EXPECT_EQ(Judge().sebId_, 0);
}

}  // namespace
}  // namespace sweetshop::test
