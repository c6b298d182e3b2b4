// A piece on the making screen: landing, the sauce's sinking, particles, the
// blow-apart bounce, the highlight count-downs and drawing.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "framework/render/Graphics.h"
#include "game/persons/Human.h"
#include "game/state/GameContext.h"
#include "tests/game/sweets/SweetPixels.h"

namespace sweetshop::test {
namespace {

using M = Material;
using game::data::effect::Effect;

// Adds one helper to the shared sweet's fixture: a piece put on the stack while still in the air,
// so that a test can step Fall by hand and choose the exact frame on which it meets its row.
class MotionTest : public SweetStackTest {
  protected:
    // A falling piece of the shared sweet, not landed.
    Material& Falling(Piece p, float y, float vy, float ground) {
        // The piece is taken by value, so clearing landed here leaves the caller's own description
        // as it was.
        p.landed = false;
        Material& m = Put(Shared(), p);
        // Set after Put, so the test's height, speed and row are the ones that Fall starts from.
        m.y_ = y, m.vy_ = vy, m.groundNow_ = ground;
        return m;
    }
};

// At 170 with speed 5 a step would reach at least 175, past the row at 174, so landing has to put
// the piece back on the row. The calories feed the chance counter: 7 + 40 = 47.
TEST_F(MotionTest, APieceThatPassesItsRowInOneStepLandsExactlyOnItOnce) {
    ProductionArea(0, 20);  // quality 50: every factor 1.5
    Making().sucretSetWait_ = true;
    Making().chance_ = 7;
    Material& m = Falling(Piece{.calory = 40}, 170, 5, 174);
    m.appearance_ = 9, m.taste_ = 3, m.flavor_ = 5, m.drawX_ = 30, m.drawY_ = 100;
    m.Fall(ctx);
    EXPECT_EQ(m.y_, 174);
    EXPECT_TRUE(m.emitEffect_);
    EXPECT_EQ(Sounds(), std::vector<int32_t>{21});
    EXPECT_FALSE(Making().sucretSetWait_);
    EXPECT_EQ(Making().chance_, 47);
    EXPECT_EQ(Making().statusUpDrawTime_, 95);
    EXPECT_EQ(Making().statusDrawX_, 30);
    EXPECT_EQ(Making().statusDrawY_, 100);
    EXPECT_EQ(Making().statusUpAppearance_, 13);  // trunc(1.5 * 9)
    EXPECT_EQ(Making().statusUpTaste_, 4);        // trunc(1.5 * 3)
    EXPECT_EQ(Making().paramUpTime_, 20);
    // Two more steps on the landed piece must change nothing: a repeated landing would play sound
    // 21 again and take the counter to 87.
    m.Fall(ctx);
    m.Fall(ctx);
    EXPECT_EQ(Sounds().size(), 1u);
    EXPECT_EQ(Making().chance_, 47);
}

// Landing adds the boost to the sum (10 + 4 = 14, and flavour 2 with no boost), fixes the chance
// bonus at 5, and uses up chance mode by clearing both the flag and the counter of 300.
TEST_F(MotionTest, TheLandingFinishesTheResultAndTakesTheChanceMultiplier) {
    Sweets& s = Shared();
    s.appearance_ = 10, s.appearanceBoost_ = 4, s.flavor_ = 2;
    Making().chanceMode_ = true;
    Making().chance_ = 300;
    Falling(Piece{}, 170, 5, 174).Fall(ctx);
    EXPECT_EQ(s.finalAppearance_, 14);
    EXPECT_EQ(s.finalFlavor_, 2);
    EXPECT_EQ(Sweets::chanceBonus(), 5);
    EXPECT_FALSE(Making().chanceMode_);
    EXPECT_EQ(Making().chance_, 0);
}

// A dish goes through the rest of the landing, with the status display started and the sauce box
// and the judge's wait cleared, but its 90 calories stay out of the chance counter, which would
// otherwise read 97.
TEST_F(MotionTest, ADishLandsWithoutTouchingTheChanceCounter) {
    game::persons::Human judge;
    judge.dendouFukidashiWait_ = 9;
    Making().D_Chara_1 = &judge;
    Making().chance_ = 7;
    Making().nowDrawSauceBox_ = true;
    Piece dish = Plate();
    dish.calory = 90;
    Falling(dish, 173, 1, 174).Fall(ctx);
    EXPECT_EQ(Making().chance_, 7);
    EXPECT_EQ(Making().statusUpDrawTime_, 95);
    EXPECT_FALSE(Making().nowDrawSauceBox_);
    EXPECT_EQ(judge.dendouFukidashiWait_, 0);
    // The judge lives on this test's stack while the making state is shared, so the pointer has to
    // be cleared before the judge goes out of scope.
    Making().D_Chara_1 = nullptr;
}

// A sauce does not land at its row: it goes on down from 120 to 185, and only there sets
// emitEffect_ and plays the landing sound, once.
TEST_F(MotionTest, ASauceSinks65RowsFlashingTheSweetEveryFrame) {
    Put(Shared(), Plate());
    game::state::GameContext::Current().sousouCount_ = 4;
    Material& sauce = Falling(Piece{.genre = M::GENRE_SAUCE, .size = M::SIZE_NONE}, 100, 0, 120);
    int32_t flashing = 0, frames = 0;
    while (!sauce.emitEffect_ && frames < 200) {
        // Cleared before each step, so a 2 found afterwards was set by this very call and not left
        // from the frame before.
        Shared().haveMaterial_[0].flash_ = 0;
        sauce.Fall(ctx);
        frames++;
        // The height is read after the step, so the frame that reaches the row already counts as
        // sinking.
        if (sauce.y_ >= 120) {
            EXPECT_EQ(Shared().haveMaterial_[0].flash_, 2) << frames;
            flashing++;
        } else {
            EXPECT_EQ(Shared().haveMaterial_[0].flash_, 0) << frames;
        }
    }
    EXPECT_TRUE(sauce.emitEffect_);
    EXPECT_EQ(sauce.y_, 185);
    EXPECT_GT(flashing, 5);
    EXPECT_EQ(Sounds(), std::vector<int32_t>{21});
    EXPECT_EQ(game::state::GameContext::Current().sousouCount_, 0);
    Shared().haveMaterial_[0].flash_ = 0;
    sauce.Fall(ctx);
    EXPECT_EQ(Shared().haveMaterial_[0].flash_, 0);
    EXPECT_EQ(sauce.y_, 185);
}

// The 25 goes out as one chunk of 20, drawn at size 3, and five of 1; the 12 as one of 10 and two
// of 1. Frames 4 to 7 emit nothing, so the last two appearance chunks wait for frames 8 and 9.
TEST_F(MotionTest, ParticlesComeInBurstsOfFourFramesOneChunkPerParameter) {
    Put(Shared(), Plate());
    Material& m = Put(Shared(), Piece{});
    m.appearanceMag_ = 25;
    m.tasteMag_ = 12;
    m.drawY_ = 50;
    PutPicture(SpriteSet::Material, m.imgId_, 40, 20);
    Making().dendouNowSurvival_ = true;
    std::vector<std::pair<int32_t, int32_t>> made;  // (frame, size) of appearance particles
    for (int32_t frame = 0; frame < 40; frame++) {
        m.frame_ = frame;
        // New particles are appended, so those from this index on were made in this frame.
        const size_t before = m.effect_.size();
        m.MakeEffect(0, 0, ctx);
        for (size_t i = before; i < m.effect_.size(); i++)
            if (m.effect_[i].id_ == Effect::ID_STAR)
                made.push_back({frame, m.effect_[i].size_});
    }
    const std::vector<std::pair<int32_t, int32_t>> want = {{0, 3}, {1, 1}, {2, 1},
                                                           {3, 1}, {8, 1}, {9, 1}};
    EXPECT_EQ(made, want);
    EXPECT_EQ(m.appearanceMag_, 0);
    EXPECT_EQ(m.tasteMag_, 0);  // 10, then two of 1
    EXPECT_EQ(m.effect_.size(), 6u + 3u);
    EXPECT_EQ(m.effect_[0].y_, 66);  // trunc(0.8 x 20 + 50)
    EXPECT_EQ(m.effect_[0].x_, 61);
    // The chunk of 20 scores 20, the chunk of 10 scores 5 and each chunk of 1 scores 2, which
    // makes 39.
    EXPECT_EQ(Making().nowSuvScore_, 20 + 5 * 2 + 5 + 2 * 2);
    // Each particle drew its start speed and direction.
    EXPECT_EQ(ctx.draws.size(), 9u * 3u);
}

// Four frames on and four off: 8 and 11 are the ends of the second burst, while 5, 7 and 12 fall
// in the gaps. With a bonus of 1 a burst frame can make just one particle.
TEST_F(MotionTest, BurstFrames) {
    const std::pair<int32_t, size_t> cases[] = {{5, 0}, {7, 0}, {8, 1}, {11, 1}, {12, 0}};
    for (auto [frame, made] : cases) {
        Material m;
        m.appearanceMag_ = 1;
        m.frame_ = frame;
        m.MakeEffect(0, 0, ctx);
        EXPECT_EQ(m.effect_.size(), made) << frame;
    }
}

TEST_F(MotionTest, TheBlowApartBounce) {
    // The width of 30 decides the right-hand cases: 78 + 3 + 30 reaches 111 and turns, while 77.9
    // + 3 + 30 stops at 110.9 and does not.
    PutPicture(SpriteSet::Material, M::GetImgId(5), 30, 20);
    struct Case {
        float x, y, vx, vy, defVx;
        int32_t dir;
        float wantX, wantY, wantVy, wantVx;
        int32_t wantDir;
    };
    // Speed grows by 0.4 before the piece moves. In the first case 9.6 becomes 10, the fall to 180
    // is held at 174 and the speed turns to -4.5; the sideways speed drops from 2 to 1.6 before x
    // uses it. In the last, -51 is held at -50 and the direction flips.
    const Case cases[] = {
        {0, 170, 2, 9.6f, 2, M::DIR_RIGHT, 1.6f, 174, -4.5f, 1.6f, M::DIR_RIGHT},
        {0, 100, 2, 0, 2, M::DIR_LEFT, -2, 100.4f, 0.4f, 2, M::DIR_LEFT},
        // The right edge reaching 111 is put at 110, the piece turning left.
        {78, 100, 3, 0, 3, M::DIR_RIGHT, 80, 100.4f, 0.4f, 3, M::DIR_LEFT},
        {77.9f, 100, 3, 0, 3, M::DIR_RIGHT, 80.9f, 100.4f, 0.4f, 3, M::DIR_RIGHT},
        {-48, 100, 3, 0, 3, M::DIR_LEFT, -50, 100.4f, 0.4f, 3, M::DIR_RIGHT},
    };
    for (const Case& c : cases) {
        Material m;
        m.id_ = 5;
        m.x_ = c.x, m.y_ = c.y, m.vx_ = c.vx, m.vy_ = c.vy, m.defVx_ = c.defVx, m.dir_ = c.dir;
        m.Move(ctx);
        EXPECT_FLOAT_EQ(m.x_, c.wantX) << c.x;
        EXPECT_FLOAT_EQ(m.y_, c.wantY) << c.x;
        EXPECT_FLOAT_EQ(m.vy_, c.wantVy) << c.x;
        EXPECT_FLOAT_EQ(m.vx_, c.wantVx) << c.x;
        EXPECT_EQ(m.dir_, c.wantDir) << c.x;
    }
}

// With the shared flag set, Update makes one bounce step (100 to 100.4) and leaves the highlight,
// the frame counter and the waiting bonus alone.
TEST_F(MotionTest, WhileBlownApartPiecesOnlyBounce) {
    Material::huttobiNow_() = true;
    Material& m = Falling(Piece{}, 100, 0, 120);
    m.flash_ = 3, m.frame_ = 7, m.appearanceMag_ = 5;
    m.Update(ctx);
    EXPECT_EQ(m.flash_, 3);
    EXPECT_EQ(m.frame_, 7);
    EXPECT_TRUE(m.effect_.empty());
    EXPECT_FLOAT_EQ(m.y_, 100.4f);
}

TEST_F(MotionTest, FlashAndBonusHighlightCountDown) {
    Material& m = Put(Shared(), Piece{});
    m.flash_ = 2;
    m.Update(ctx);
    EXPECT_EQ(m.state_, M::STATE_COMBO);
    m.Update(ctx);
    EXPECT_EQ(m.state_, M::STATE_NONE);
    EXPECT_EQ(m.flash_, 0);

    // The highlight runs inside the draw pass.
    m.state_ = M::STATE_SAUCE;
    // The first draw still shows the old state, the next 14 show the combo state, and the
    // sixteenth brings the sauce state back, so the highlight must remember what it replaced.
    m.bonusIconDraw_ = Sweets::BONUSICON_DRAWTIME;
    std::vector<int32_t> states;
    for (int32_t frame = 0; frame < 17; frame++) {
        // The countdown moves on even with no graphics to paint on.
        m.Draw(nullptr, ctx);
        states.push_back(m.state_);
    }
    std::vector<int32_t> want(17, M::STATE_COMBO);
    want[0] = M::STATE_SAUCE;
    want[15] = want[16] = M::STATE_SAUCE;
    EXPECT_EQ(states, want);
    EXPECT_EQ(m.bonusIconDraw_, 0);
}

using MotionDrawTest = SweetPixelTest;

// The position drops its fractions: x is 10 + 41 = 51, and y is 150 less the picture's 30 and the
// ground offset of 2, so 118. The sauce value 3 picks the frame.
TEST_F(MotionDrawTest, DrawingAPiece) {
    PutPicture(SpriteSet::Material, 1003, 41, 30);
    Sweets& s = Shared();
    Put(s, Plate());
    s.groundOffY_ = 2;
    Material& m = Put(s, Piece{.id = 5, .img = 1003});
    m.x_ = 10.8f, m.y_ = 150.5f, m.sauce_ = 3;
    auto drawn = [&](void (Material::*draw)(Graphics*, game::data::effect::SweetContext&)) {
        return Painted([&](Graphics* g) { (m.*draw)(g, ctx); });
    };
    // Centred on the 123 wide stand, its picture's height above its row.
    const Pic piece = Seb(SpriteSet::Material, 5, 3, 10 + (123 - 41) / 2, 150 - 30 - 2);
    EXPECT_TRUE(Shows(drawn(&Material::Draw), {piece}));
    EXPECT_EQ(m.GetDrawHeight(), 118 - 10);
    // Lit: a second, additive pass, then the plain blending back.
    m.flash_ = 1;
    bool plain = false;
    // The blending state is read inside the paint call, straight after Draw, to show that the
    // additive pass does not leak into whatever is drawn next.
    const Screen lit = Painted([&](Graphics* g) {
        m.Draw(g, ctx);
        plain = g->GetRenderModeOperator() == Graphics::OP_REPL &&
                g->GetRenderModeSrcRatio() == 255 && g->GetRenderModeDstRatio() == 0;
    });
    EXPECT_TRUE(Shows(lit, {piece, piece.Lit()}));
    EXPECT_TRUE(plain);
    // Big circle decorations drop their sauce; the front layer is frame 10.
    m.id_ = 37;
    // A flash left on would add the second, additive pass to the expected picture.
    m.flash_ = 0;
    m.state_ = M::STATE_NONE;
    EXPECT_TRUE(Shows(drawn(&Material::DrawFront), {Seb(SpriteSet::Material, 37, 10, 51, 118)}));
    EXPECT_EQ(m.sauce_, 0);
    m.exist_ = false;
    EXPECT_TRUE(Shows(drawn(&Material::Draw), {}));
}

TEST_F(MotionDrawTest, TheChanceMarkIsDrawnOverLandedPiecesInChanceMode) {
    Material& m = Put(Shared(), Piece{});
    // The clip ends at column 124 and row 29 + 147 = 176, so at most 4 columns and 6 rows of the
    // mark can show.
    m.drawX_ = 120, m.drawY_ = 170;  // across the mark's clip at the bottom right
    bool unclipped = false;
    auto mark = [&] {
        return Painted([&](Graphics* g) {
            m.DrawEffect(g, ctx);
            unclipped = Unclipped(g);
        });
    };
    EXPECT_TRUE(Shows(mark(), {}));
    Making().chanceMode_ = true;
    // It blinks between its two frames every six frames.
    for (auto [frame, shown] : {std::pair{5, 0}, {7, 1}, {12, 0}}) {
        // The shown frame is the count divided by 6, odd or even: 5 gives 0, 7 gives 1, and 12
        // gives 2, which is frame 0 again.
        m.frame_ = frame;
        EXPECT_TRUE(
            Shows(mark(), {Seb(SpriteSet::Effect, 0, shown, 120, 170).Clip(0, 29, 124, 147)}))
            << frame;
        EXPECT_TRUE(unclipped);
    }
    // Chance mode is still on here, so the missing landing alone hides the mark.
    m.emitEffect_ = false;
    EXPECT_TRUE(Shows(mark(), {}));
}

TEST_F(MotionTest, ColourSets) {
    Material m;
    m.SetImgColor(M::COLOR_NAME_BLUE);
    EXPECT_EQ(m.colorB_, 1);
    m.SetImgColor(99);  // unknown: unchanged
    EXPECT_EQ(m.colorB_, 1);
    // A known colour replaces the whole set, so blue goes back to 0 when red is set.
    m.SetImgColor(M::COLOR_NAME_RED);
    EXPECT_EQ(m.colorB_, 0);
    EXPECT_EQ(m.colorR_, 1);
    // Asked directly, an unknown colour gives seven zeros, whereas SetImgColor keeps the set it
    // had.
    EXPECT_EQ(m.GetCulcImgColor(99), (std::array<int32_t, 7>{}));
    m.id_ = 5;
    m.SetSucretKind();
    EXPECT_EQ(m.sucretKind_, M::SucretKindOf(5));
}

}  // namespace
}  // namespace sweetshop::test
