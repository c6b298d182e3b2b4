// The animated update: blow-off of a too-high stack, syrups, new pieces'
// values, the combo tally and the labels.

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/sweets/SweetStack.h"

namespace sweetshop::test {
namespace {

using M = Material;
using game::state::MakingState;

// Steps sweets through their update and checks what is left behind: the over-height countdown,
// which piece a syrup colours, and when values, combos and labels count. Random numbers come from
// ctx.script and are logged in ctx.draws, so a test can fix them and count them. Some flags are
// static and outlive one sweet.
class UpdateTest : public SweetStackTest {
  protected:
    // Seven pieces whose top rests at row 14: over height in the create mode.
    Sweets& HighStack() {
        Sweets& s = Shared();
        Put(s, Plate());
        for (int32_t i = 0; i < 6; i++)
            Put(s, Piece{.height = 30});
        // AdjustSweetsGround must come first: it fills in groundNow_, and copying that to y_ puts
        // each piece at rest with no fall to wait for.
        s.AdjustSweetsGround();
        for (Material& p : s.haveMaterial_)
            p.y_ = p.groundNow_;
        return s;
    }
    void Frame(Sweets& s) {
        s.Update(ctx);
        for (Material& p : s.haveMaterial_) {
            p.Draw(nullptr, ctx);
            p.DrawEffect(nullptr, ctx);
        }
    }
};

TEST_F(UpdateTest, ATooHighStackFliesApartAndIsEmptied99UpdatesLater) {
    Sweets& s = HighStack();
    ASSERT_EQ(s.haveMaterial_.LastElement().groundNow_, 14);
    // Per piece, bottom first: speed 1..3, rise -3..-2, direction.
    for (int32_t i = 0; i < 7; i++)
        ctx.script.insert(ctx.script.end(), {i % 3, 1, i % 2});
    Frame(s);
    EXPECT_TRUE(Material::huttobiNow_());
    EXPECT_FALSE(s.huttobiflag_);
    EXPECT_EQ(s.OverHeight_, 100);
    // Each piece takes three numbers below 3, 2 and 2. Piece 2 gets {2, 1, 0}: speed 1 + 2 = 3 and
    // rise -3 + 1 = -2. Piece 3 gets {0, 1, 1} and goes left.
    std::vector<int32_t> want;
    for (int32_t i = 0; i < 7; i++)
        want.insert(want.end(), {3, 2, 2});
    EXPECT_EQ(ctx.draws, want);
    // The particles' draws are not mixed in: none were made.
    EXPECT_FLOAT_EQ(s.haveMaterial_[2].defVx_, 3);
    EXPECT_EQ(s.haveMaterial_[3].dir_, M::DIR_LEFT);
    // The first frame set 100 and each later one takes one off: 98 more leave 2 with the stack
    // whole, and the next empties it.
    for (int32_t i = 0; i < 98; i++)
        Frame(s);
    EXPECT_EQ(s.haveMaterial_.Size(), 7);
    EXPECT_EQ(s.OverHeight_, 2);
    Frame(s);
    EXPECT_EQ(s.haveMaterial_.Size(), 0);
    EXPECT_FALSE(Material::huttobiNow_());
    EXPECT_TRUE(s.huttobiflag_);
    EXPECT_EQ(ctx.draws.size(), 21u);
}

TEST_F(UpdateTest, InTheHallOfFameTheStackNeverFlies) {
    Making().makingMode_ = MakingState::MODE_DENDOU;
    Sweets& s = HighStack();
    // A blow-off is over after 100 frames, so a stack that did fly would be gone by now.
    for (int32_t i = 0; i < 150; i++)
        Frame(s);
    EXPECT_FALSE(Material::huttobiNow_());
    EXPECT_TRUE(ctx.draws.empty());
    EXPECT_EQ(s.haveMaterial_.Size(), 7);
}

TEST_F(UpdateTest, ACountdownThatStopsBeingOverHeightStaysWhereItStopped) {
    Sweets& s = HighStack();
    for (int32_t i = 0; i < 5; i++)
        Frame(s);
    ASSERT_EQ(s.OverHeight_, 96);
    Making().makingMode_ = MakingState::MODE_DENDOU;
    for (int32_t i = 0; i < 200; i++)
        Frame(s);
    EXPECT_EQ(s.OverHeight_, 96);
    EXPECT_TRUE(Material::huttobiNow_());  // the pieces keep bouncing
    EXPECT_EQ(s.haveMaterial_.Size(), 7);
    // The flag is static and the mode change left it set; the reset clears it, so it does not
    // reach the next sweet.
    s.ResetSweets(ctx);
    EXPECT_FALSE(Material::huttobiNow_());
}

TEST_F(UpdateTest, ALandedSyrupColoursTheFirstPieceThatCanTakeIt) {
    struct Case {
        const char* name;
        std::vector<Piece> below;  // the syrup goes on top
        int32_t taker;
    };
    const Piece syrup{.genre = M::GENRE_SAUCE, .size = M::SIZE_NONE, .type = M::TYPE_LIQUID};
    const Case cases[] = {
        {"past a big circle decoration", {Plate(), Piece{}, Piece{.id = 37}}, 1},
        {"a big circle on the plate", {Plate(), Piece{.id = 37}}, 0},
        {"past absent and back pieces", {Plate(), Piece{}, Piece{.depth = M::DEPTH_BACK}}, 1},
        {"straight onto the piece below", {Plate(), Piece{}, Piece{}}, 2},
    };
    // A new sweet per case, with the syrup put last: indexes in the result match those in below,
    // and the spent syrup is the last element.
    for (const Case& c : cases) {
        Sweets s;
        for (const Piece& p : c.below)
            Put(s, p);
        Put(s, syrup).sauce_ = 4;
        s.Update(ctx);
        for (int32_t i = 0; i < int32_t(c.below.size()); i++)
            EXPECT_EQ(s.haveMaterial_[i].sauce_, i == c.taker ? 4 : 0) << c.name << " " << i;
        EXPECT_FALSE(s.haveMaterial_.LastElement().exist_) << c.name;
    }
    // Without animation only big circle decorations let it through.
    Sweets s;
    // The stack of the third case, where the animated update coloured piece 1; here the back piece
    // 2 takes the syrup.
    Stack(s, {Plate(), Piece{}, Piece{.depth = M::DEPTH_BACK}});
    Put(s, syrup).sauce_ = 4;
    s.UpdateWithoutEffect(ctx);
    EXPECT_EQ(s.haveMaterial_[2].sauce_, 4);
}

TEST_F(UpdateTest, ANewPiecesValuesJoinTheSweetOnce) {
    Sweets& s = Shared();
    Material& p = Put(s, Plate());
    p.appearance_ = 4, p.taste_ = 5, p.flavor_ = 6, p.foodCost_ = 13, p.havePara_ = true;
    // Two updates on purpose: values joined twice would give 8, 10 and 12. The food cost of 13
    // reads 20, a full ten.
    s.Update(ctx);
    s.Update(ctx);
    EXPECT_EQ(s.appearance_, 4);
    EXPECT_EQ(s.taste_, 5);
    EXPECT_EQ(s.flavor_, 6);
    EXPECT_EQ(s.foodCost_, 20);
}

TEST_F(UpdateTest, TheTallyRunsOnLandedTopPiecesOtherThanTheWaterySyrups) {
    Sweets& s = Shared();
    Stack(s, {Plate(), Piece{.fruit = 1}, Piece{.fruit = 1}});
    Sweets::dendouEndFrameExtend_() = true;
    s.Update(ctx);
    EXPECT_EQ(s.NowComboKindAll_()[0], 1);
    EXPECT_EQ(Making().forceEndWait_, 30);
    EXPECT_FALSE(Sweets::dendouEndFrameExtend_());
    s.Update(ctx);  // every update; the flags make it find nothing new
    EXPECT_EQ(s.NowComboKindAll_()[0], -1);

    // Id 32 is a watery syrup; as the top piece it holds back the tally, so even the fruit piece
    // below stays unchecked.
    Sweets other;
    Stack(other, {Plate(), Piece{.fruit = 1}, Piece{.id = 32, .fruit = 1}});
    other.Update(ctx);
    EXPECT_FALSE(other.NowComboKindAliased());
    EXPECT_FALSE(other.haveMaterial_[1].checkedComp_);
}

TEST_F(UpdateTest, LabelsPayOutOnLandingAndLeaveAfterTheirTime) {
    Sweets& s = Shared();
    Stack(s, {Plate(), Piece{.fruit = 1}, Piece{.fruit = 1}});
    s.Update(ctx);
    // The update before has already marked these pieces as checked; clearing the flags lets the
    // pair be found afresh when a label lands.
    for (Material& p : s.haveMaterial_)
        p.checkedComp_ = false;
    s.AddComboPopup(Sweets::GetRecipeCaptionId(0), 0, 0);
    s.AddComboPopup(Sweets::GetRecipeCaptionId(5), 1, 5);
    EXPECT_FALSE(s.NowComboNothing());
    int32_t updates = 0;
    // The cap of 200 turns labels that never leave into a failed count instead of a hang. The
    // second label, at place 1, runs 30 frames behind.
    while (!s.NowComboNothing() && updates < 200) {
        Frame(s);
        updates++;
    }
    EXPECT_EQ(updates, 81);  // the second label: frame 30 + 50 passed
    EXPECT_EQ(Making().comboAmountNow_, 2);
    EXPECT_EQ(s.haveCombo_[0], 1);
    EXPECT_EQ(s.haveCombo_[5], 0);  // nothing to pay for kind 5
    EXPECT_TRUE(ctx.World().discoverComboList_[0]);
    EXPECT_EQ(Sounds(), std::vector<int32_t>{11});
    // The payout's bonus rose as particles into the sweet.
    EXPECT_EQ(s.appearanceMag_, 1);
    EXPECT_EQ(s.tasteMag_, 1);
    EXPECT_EQ(s.flavorMag_, 1);
    EXPECT_EQ(s.finalAppearance_, 1);
}

}  // namespace
}  // namespace sweetshop::test
