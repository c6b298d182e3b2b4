// Resting rows, the top of the stack and the over-height test.

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/sweets/SweetStack.h"

namespace sweetshop::test {
namespace {

using game::state::MakingState;

// The bottom of the stacks below. It rests on row 174, and its height of 10 puts a base directly
// above it on 174 - 10 = 164, unless the plate's size changes that.
Piece Dish(int32_t size = Material::SIZE_MIDDLE) {
    return {.genre = Material::GENRE_DISH, .size = size, .height = 10};
}
// Id 200 has no rule of its own in these rows, unlike 46 and 48, so height and size decide where
// the next piece rests.
Piece Base(int32_t height, int32_t size = Material::SIZE_MIDDLE, int32_t id = 200) {
    return {.genre = Material::GENRE_MAIN, .size = size, .height = height, .id = id};
}
// Genre and size stay at the defaults of Piece; the depth, the height and, for pieces with a
// special rule, the id make the difference.
Piece Deco(int32_t depth, int32_t height, int32_t id = 200) {
    return {.depth = depth, .height = height, .id = id};
}

TEST_F(SweetStackTest, RestingRows) {
    using M = Material;
    // The pieces are given bottom first, and rows holds one expected value for each of them in the
    // same order.
    struct Row {
        const char* name;
        std::vector<Piece> pieces;
        std::vector<int32_t> rows;
    };
    // Rows count downward, so a higher stack means smaller numbers. Without a special rule a row
    // is the one below less that piece's height: 174, then 174 - 10 = 164 over the plate, then 164
    // - 30 = 134 over a base of 30. The special rules show as offsets from this, such as 170
    // instead of 164 for a second plate, or 105 instead of 124 for a back decoration over base 46.
    const Row rows[] = {
        {"a plate alone", {Dish()}, {174}},
        {"two plates: the upper 6 lower than the height sum", {Dish(), Dish()}, {174, 170}},
        {"a large plate under a middle base lifts the pieces above by 6",
         {Dish(M::SIZE_LARGE), Base(30), Deco(M::DEPTH_CENTER, 5)},
         {174, 158, 128}},
        {"a middle plate does not", {Dish(), Base(30), Deco(M::DEPTH_CENTER, 5)}, {174, 164, 134}},
        {"a front decoration without a base rests 5 lower",
         {Dish(), Deco(M::DEPTH_FRONT, 8)},
         {174, 169}},
        {"on a base it does not", {Dish(), Base(30), Deco(M::DEPTH_FRONT, 8)}, {174, 164, 134}},
        {"a front piece sinks past back and centre decorations down to the base",
         {Dish(), Base(30), Deco(M::DEPTH_CENTER, 6), Deco(M::DEPTH_FRONT, 4)},
         {174, 164, 134, 134}},
        {"a centre piece sinks past front decorations",
         {Dish(), Base(30), Deco(M::DEPTH_FRONT, 6), Deco(M::DEPTH_CENTER, 4)},
         {174, 164, 134, 134}},
        {"a fall-to-main piece falls through to the base",
         {Dish(), Base(30), Deco(M::DEPTH_CENTER, 6), Deco(M::DEPTH_CENTER, 4, 8)},
         {174, 164, 134, 134}},
        {"an inset decoration sinks its own height into the base",
         {Dish(), Base(30), Deco(M::DEPTH_CENTER, 6), Deco(M::DEPTH_CENTER, 4, 36)},
         {174, 164, 134, 138}},
        {"three big circle decorations lie one on another",
         {Dish(), Base(30), Deco(M::DEPTH_BACK, 6, 37), Deco(M::DEPTH_BACK, 6, 58),
          Deco(M::DEPTH_BACK, 6, 59)},
         {174, 164, 170, 164, 158}},
        {"tower 48: 175 less the big circle heights at and below",
         {Dish(), Base(40, M::SIZE_LARGE, 48), Deco(M::DEPTH_BACK, 6, 37),
          Deco(M::DEPTH_BACK, 4, 58)},
         {174, 164, 169, 165}},
        {"tower 46: 148 less them",
         {Dish(), Base(40, M::SIZE_LARGE, 46), Deco(M::DEPTH_BACK, 6, 37)},
         {174, 164, 142}},
        {"both towers: the second sum adds to the first",
         {Dish(), Base(40, M::SIZE_LARGE, 46), Base(40, M::SIZE_LARGE, 48),
          Deco(M::DEPTH_BACK, 6, 37)},
         {174, 164, 124, 136}},
        {"a back decoration above base 46",
         {Dish(), Base(40, M::SIZE_LARGE, 46), Deco(M::DEPTH_BACK, 5)},
         {174, 164, 105}},
        {"above base 48",
         {Dish(), Base(40, M::SIZE_LARGE, 48), Deco(M::DEPTH_BACK, 5)},
         {174, 164, 130}},
        {"above a base of height 20", {Dish(), Base(20), Deco(M::DEPTH_BACK, 5)}, {174, 164, 138}},
        {"a small centre decoration over tower 48 rests 2 higher",
         {Dish(), Base(40, M::SIZE_LARGE, 48), Deco(M::DEPTH_CENTER, 5)},
         {174, 164, 122}},
    };
    for (const Row& r : rows) {
        Sweets s;
        for (const Piece& p : r.pieces)
            Put(s, p);
        // A row depends on the pieces around it, so the rows are worked out once the whole stack
        // is in place.
        s.AdjustSweetsGround();
        std::vector<int32_t> got;
        for (const Material& p : s.haveMaterial_)
            got.push_back(int32_t(p.groundNow_));
        EXPECT_EQ(got, r.rows) << r.name;
    }
}

TEST_F(SweetStackTest, ABackDecorationBelowEveryBaseKeepsItsRowOverATower) {
    // Taken literally, the tower's lift would apply to the kept row on every
    // pass and the decoration would climb off the screen.
    Sweets s;
    // The decoration lies beneath the base and so has none to rest on. Its height still counts for
    // the base: 174 - 10 - 5 = 159.
    Stack(s, {Dish(), Deco(Material::DEPTH_BACK, 5), Base(40, Material::SIZE_LARGE, 48)});
    // A lift added to the kept row would build up from pass to pass, so the test repeats the call
    // instead of checking one result.
    for (int32_t pass = 0; pass < 3; pass++)
        s.AdjustSweetsGround();
    EXPECT_EQ(s.haveMaterial_[1].groundNow_, 174);
    EXPECT_EQ(s.haveMaterial_[2].groundNow_, 159);
}

TEST_F(SweetStackTest, TopOfTheStackReadsThePictureHeights) {
    // Consistency with the picture sizes given to the context, not figures
    // of the rules themselves.
    PutPicture(SpriteSet::Material, Material::GetImgId(5), 40, 30);
    PutPicture(SpriteSet::Material, Material::GetImgId(9), 20, 12);
    Sweets s;
    Stack(s, {Plate()});
    // The plate alone leaves the result at 255, the value mostHeight_ has in a new sweet.
    EXPECT_EQ(s.GetMostHeight(ctx), 255);
    // A piece's top is its y less the height of its picture, cut to a whole number: 150.7 - 30
    // gives 120 and 100 - 12 gives 88. Without a picture the top is y itself, here 90. The
    // smallest number is the highest point, so 88 wins.
    Put(s, Piece{.id = 5}).y_ = 150.7f;
    Put(s, Piece{.id = 9, .landed = false}).y_ = 100;
    Put(s, Piece{.id = 300}).y_ = 90;  // outside the ids: no picture
    EXPECT_EQ(s.GetMostHeight(ctx), 88);
    EXPECT_EQ(s.GetMostHeightDendou(ctx), 90);  // landed pieces only
    // emitEffect_ is the landed mark that GetMostHeightDendou goes by. Clearing it on the piece at
    // 90 leaves 120 as the highest.
    s.haveMaterial_[3].emitEffect_ = false;
    EXPECT_EQ(s.GetMostHeightDendou(ctx), 120);
    s.SetMostHeight(ctx);
    EXPECT_EQ(s.mostHeight_, 88);
}

TEST_F(SweetStackTest, OverHeightOnlyWhileCreating) {
    Sweets s;
    EXPECT_FALSE(s.CheckOverHeight(ctx));
    Stack(s, {Plate()});
    EXPECT_FALSE(s.CheckOverHeight(ctx));
    // The row is written straight into the piece; an AdjustSweetsGround call before the check
    // would replace it.
    Put(s, Piece{}).groundNow_ = 41;
    EXPECT_FALSE(s.CheckOverHeight(ctx));
    // The limit includes 40: in MODE_CREATE this row is already over height.
    s.haveMaterial_[1].groundNow_ = 40;
    const std::pair<int32_t, bool> modes[] = {{MakingState::MODE_CREATE, true},
                                              {MakingState::MODE_DENDOU, false},
                                              {MakingState::MODE_SURVIVAL, false}};
    // The stack stays the same through the loop, so the mode alone changes the answer.
    for (auto [mode, over] : modes) {
        Making().makingMode_ = mode;
        EXPECT_EQ(s.CheckOverHeight(ctx), over) << mode;
    }
}

TEST_F(SweetStackTest, GravityMaxDropsEveryPieceOntoItsRow) {
    Sweets s;
    Stack(s, {Plate(), Piece{.landed = false}});
    // 79 is the y at which AddMaterial starts a piece, so there is a distance left to fall.
    s.haveMaterial_[1].y_ = 79;
    s.AdjustSweetsGround();
    // One update after GravityMax is enough for the landing: y ends exactly on the row, without
    // overshooting, and the landed mark is set.
    s.GravityMax();
    s.UpdateWithoutEffect(ctx);
    EXPECT_EQ(s.haveMaterial_[1].y_, s.haveMaterial_[1].groundNow_);
    EXPECT_TRUE(s.haveMaterial_[1].emitEffect_);
    EXPECT_TRUE(Sweets::CheckFallToMain(92));
    EXPECT_FALSE(Sweets::CheckFallToMain(37));
}

}  // namespace
}  // namespace sweetshop::test
