// The combo rules: one table of minimal stacks, the exclusions, the payout
// of a label and the record of the combos made.

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/sweets/SweetStack.h"

namespace sweetshop::test {
namespace {

using M = Material;

// Sets size and genre and leaves the rest at Piece's defaults, which match no rule. Put also gives
// such a piece a picture number of its own, so two sized pieces never count as the same picture by
// accident.
Piece Sized(int32_t size, int32_t genre = M::GENRE_DECO) {
    return {.genre = genre, .size = size};
}
// A main piece instead of a decoration, unlike the pair in the row for two large decorations,
// which keeps the genre at its default.
Piece Large() {
    return Sized(M::SIZE_LARGE, M::GENRE_MAIN);
}
Piece Fruit() {
    return {.fruit = 1};
}

// One stack, listed from the plate upwards; the last piece is the one evaluated. The kinds must be
// in ascending order, because the test collects them by scanning the tally from 0. The count is of
// hits, not kinds: three fruits give the single kind 0 but a count of 3.
struct Row {
    const char* name;
    std::vector<Piece> pieces;
    std::vector<int32_t> kinds;         // the tally's kinds
    int32_t count;                      // comboCount
    int32_t appearance, taste, flavor;  // the top piece's bonus by CheckDecolateComp
};

TEST_F(SweetStackTest, ComboRules) {
    // Several rows differ from a neighbour in one respect, so read them in pairs. Large on a large
    // plate scores at index 1 and not one place higher. Small on middle above large counts 2 + 3
    // and pays 60; with one more middle and one unsized piece between, it counts 2 + 5 and pays
    // 100, which is 20 for each added hit. A small piece in between brings both kinds to nothing.
    const Row rows[] = {
        {"the plate alone", {Plate()}, {}, 0, 0, 0, 0},
        {"fruit on fruit: one hit from the lower pass",
         {Plate(), Fruit(), Fruit()},
         {0},
         1,
         1,
         1,
         1},
        {"fruit on fruit on fruit", {Plate(), Fruit(), Fruit(), Fruit()}, {0}, 3, 2, 2, 2},
        {"a middle piece at index 3 on a large one: every pass",
         {Plate(), Sized(M::SIZE_SMALL), Sized(M::SIZE_LARGE), Sized(M::SIZE_MIDDLE)},
         {5},
         3,
         18,
         0,
         0},
        {"the same picture as the nearest sized piece below, an unsized piece between",
         {Plate(), Piece{.img = 7, .fruit = 1}, Piece{.size = M::SIZE_NONE},
          Piece{.img = 7, .fruit = 1}},
         {},
         0,
         0,
         0,
         0},
        {"a sauce on a sauce",
         {Plate(), Piece{.genre = M::GENRE_SAUCE, .size = M::SIZE_NONE},
          Piece{.genre = M::GENRE_SAUCE, .size = M::SIZE_NONE}},
         {2},
         1,
         0,
         0,
         0},
        {"a syrup on a solid piece: every pass",
         {Plate(), Piece{}, Piece{.size = M::SIZE_NONE, .type = M::TYPE_LIQUID}},
         {6},
         2,
         0,
         4,
         0},
        {"large on a large plate at index 1",
         {Sized(M::SIZE_LARGE, M::GENRE_DISH), Large()},
         {8},
         1,
         8,
         0,
         0},
        {"the same pair higher up",
         {Sized(M::SIZE_LARGE, M::GENRE_DISH), Sized(M::SIZE_SMALL), Large()},
         {},
         0,
         0,
         0,
         0},
        {"small on middle above large",
         {Plate(), Large(), Sized(M::SIZE_MIDDLE), Sized(M::SIZE_SMALL)},
         {5, 10},
         2 + 3,
         60,
         0,
         0},
        {"a middle or unsized piece between does not prevent it",
         {Plate(), Large(), Sized(M::SIZE_MIDDLE), Sized(M::SIZE_NONE), Sized(M::SIZE_MIDDLE),
          Sized(M::SIZE_SMALL)},
         {5, 10},
         2 + 5,
         100,
         0,
         0},
        {"a small piece between prevents it",
         {Plate(), Large(), Sized(M::SIZE_SMALL), Sized(M::SIZE_MIDDLE), Sized(M::SIZE_SMALL)},
         {},
         0,
         0,
         0,
         0},
        {"cold on cold, not on the plate",
         {Plate(), Piece{.temperature = 5}, Piece{.temperature = 9}},
         {7},
         1,
         0,
         8,
         0},
        {"red on white", {Plate(), Piece{.white = 1}, Piece{.red = 1}}, {13}, 2, 4, 0, 0},
        {"complementary colours",
         {Plate(), Piece{.yellow = 1}, Piece{.blue = 1}},
         {14},
         2,
         2,
         0,
         0},
        {"the same colour", {Plate(), Piece{.green = 1}, Piece{.green = 1}}, {11}, 2, 4, 0, 0},
        {"Japanese on the plate",
         {Piece{.genre = M::GENRE_DISH, .size = M::SIZE_MIDDLE, .wayou = -10}, Piece{.wayou = -20}},
         {15},
         1,
         2,
         0,
         2},
        {"fruit on cream", {Plate(), Piece{.id = 10}, Fruit()}, {16}, 1, 0, 2, 2},
        {"a decoration on a syrup",
         {Plate(), Piece{.genre = M::GENRE_SAUCE, .size = M::SIZE_NONE}, Piece{}},
         {2, 21},
         1 + 2,
         4,
         2,
         8},
        {"texture on texture", {Plate(), Piece{.tex = 1}, Piece{.tex = 2}}, {12}, 1, 0, 2, 0},
        {"soft on soft", {Plate(), Piece{.tex = -1}, Piece{.tex = -2}}, {22}, 1, 0, 2, 1},
        {"chestnut on chestnut cream",
         {Plate(), Piece{.id = 65}, Piece{.id = 64}},
         {19},
         1,
         2,
         2,
         0},
        {"bean paste and green tea", {Plate(), Piece{.id = 84}, Piece{.id = 23}}, {17}, 1, 1, 1, 1},
        {"two large decorations",
         {Plate(), Sized(M::SIZE_LARGE), Sized(M::SIZE_LARGE)},
         {20},
         1,
         2,
         2,
         0},
    };
    for (const Row& r : rows) {
        Sweets s;
        for (const Piece& p : r.pieces)
            Put(s, p);
        // The tally is made first, on fresh pieces. It marks them as checked, which the two later
        // steps of this loop depend on.
        auto& tally = s.GetNowComboKind(true, false, s.haveMaterial_.LastElement());
        // The returned reference is the sweet's own array, not a copy, so the next call overwrites
        // what tally shows. The kinds are copied out before that happens.
        EXPECT_EQ(&tally, &s.nowComboAll_) << r.name;
        std::vector<int32_t> kinds;
        for (int32_t k = 0; k < Sweets::COMBO_ALL; k++) {
            // A cell holds 1 for a kind found and -1 for one not found, never 0, so testing a cell
            // for truth would accept both.
            EXPECT_TRUE(tally[size_t(k)] == 1 || tally[size_t(k)] == -1);
            if (tally[size_t(k)] == 1)
                kinds.push_back(k);
        }
        EXPECT_EQ(kinds, r.kinds) << r.name;
        EXPECT_EQ(s.comboCount, r.count) << r.name;
        // The flag is set on the whole stack, the plate and pieces without a hit included.
        for (const Material& p : s.haveMaterial_)
            EXPECT_TRUE(p.checkedComp_) << r.name;

        // Evaluated once: a second tally without clearing the flags finds nothing.
        s.GetNowComboKind(true, false, s.haveMaterial_.LastElement());
        // The second call starts the count and the tally afresh instead of keeping the earlier
        // result, so with the pieces still marked it ends at 0 hits and -1 in each cell.
        EXPECT_EQ(s.comboCount, 0) << r.name;
        for (int32_t k : s.nowComboAll_)
            EXPECT_EQ(k, -1);

        // Without clearing the marks, the bonus evaluation below would pass over pieces the tally
        // has already checked.
        for (Material& p : s.haveMaterial_)
            p.checkedComp_ = false;
        const Material& top = s.haveMaterial_.LastElement();
        // The bonuses are written to the top piece's three fields, and the return value is their
        // sum. For a decoration on a syrup that is 4 + 2 + 8 = 14.
        const int32_t sum = s.CheckDecolateComp(true, false, top, ctx);
        EXPECT_EQ(top.appearanceMag_, r.appearance) << r.name;
        EXPECT_EQ(top.tasteMag_, r.taste) << r.name;
        EXPECT_EQ(top.flavorMag_, r.flavor) << r.name;
        EXPECT_EQ(sum, r.appearance + r.taste + r.flavor) << r.name;
    }
}

TEST_F(SweetStackTest, ExcludedTopPiecesWalkNothing) {
    // With any other id this stack would be fruit on fruit and score kind 0, so the id of the top
    // piece alone makes the difference.
    for (int32_t id : {31, 32, 33, 76}) {
        Sweets s;
        Stack(s, {Plate(), Fruit(), Piece{.id = id, .fruit = 1}});
        // A bonus planted on the piece below. It must still be 3 at the end, which shows that the
        // calls leave before clearing anything.
        s.haveMaterial_[1].appearanceMag_ = 3;
        s.GetNowComboKind(true, false, s.haveMaterial_.LastElement());
        EXPECT_EQ(s.comboCount, 0);
        for (int32_t k : s.nowComboAll_)
            EXPECT_EQ(k, -1);
        // Both evaluations return 0 and leave the pieces unmarked, in contrast to a stack that is
        // walked without a hit, where the marks are set.
        EXPECT_EQ(s.CheckDecolateComp(true, false, s.haveMaterial_.LastElement(), ctx), 0);
        EXPECT_EQ(s.CheckTargetDecolateComp(true, false, s.haveMaterial_.LastElement(), 0, ctx), 0);
        for (const Material& p : s.haveMaterial_)
            EXPECT_FALSE(p.checkedComp_) << id;
        EXPECT_EQ(s.haveMaterial_[1].appearanceMag_, 3);
    }
}

TEST_F(SweetStackTest, ThePlateAloneReturnsItsOwnPendingBonus) {
    Sweets s;
    Material& plate = Put(s, Plate());
    // Taste stays at 0, so the expected 5 is 2 + 0 + 3. A plate with nothing on it keeps the bonus
    // it already had and returns it, and it is still marked as checked.
    plate.appearanceMag_ = 2, plate.flavorMag_ = 3;
    EXPECT_EQ(s.CheckDecolateComp(true, false, plate, ctx), 5);
    EXPECT_TRUE(plate.checkedComp_);
}

TEST_F(SweetStackTest, ATargetWithoutARuleClearsEveryBonusAndFlashesNothing) {
    Sweets s;
    Stack(s, {Plate(), Fruit(), Fruit()});
    // Leftovers from an earlier evaluation, marks included. The call must wipe the bonuses from
    // the plate and the lower fruit as well as from the top piece.
    for (Material& p : s.haveMaterial_)
        p.appearanceMag_ = 4, p.tasteMag_ = 4, p.checkedComp_ = true;
    // The stack does hold a fruit pair, but a targeted call looks for the requested kind alone, so
    // that pair pays nothing here.
    EXPECT_EQ(s.CheckTargetDecolateComp(true, false, s.haveMaterial_.LastElement(),
                                        Sweets::COMBO_TWICE_DECO, ctx),
              0);
    for (const Material& p : s.haveMaterial_) {
        // The three bonuses are summed, which gives 0 as long as none is left; flavour was not
        // planted and has to stay at 0.
        EXPECT_EQ(p.appearanceMag_ + p.tasteMag_ + p.flavorMag_, 0);
        EXPECT_EQ(p.flash_, 0);
    }
    for (bool b : ctx.World().discoverComboList_)
        EXPECT_FALSE(b);
}

TEST_F(SweetStackTest, ALabelsPayoutFlashesThePairAndRecordsTheCombo) {
    // The partner is the index of the lower piece of the pair, counted from the plate at 0. It
    // gets the bonus icon in each case but flashes only where partnerFlashes says so.
    struct Case {
        int32_t kind;
        std::vector<Piece> pieces;
        int32_t partner;
        bool partnerFlashes;
        int32_t appearance;
    };
    // The fruit pair covers a partner that does not flash, and the last case has the plate itself
    // as partner. The payouts of 1 and 2 for these two match the same stacks in the rules table.
    const Case cases[] = {
        {Sweets::COMBO_SAME_FRUIT, {Plate(), Fruit(), Fruit()}, 1, false, 1},
        {Sweets::COMBO_LARGE_MIDDLE,
         {Plate(), Sized(M::SIZE_LARGE), Sized(M::SIZE_MIDDLE)},
         1,
         true,
         12},
        {Sweets::COMBO_WAHUU,
         {Piece{.genre = M::GENRE_DISH, .size = M::SIZE_MIDDLE, .wayou = -10}, Piece{.wayou = -20}},
         0,
         true,
         2},
    };
    for (const Case& c : cases) {
        // The list of discovered combos belongs to the world, not the sweet, so a new world keeps
        // one case from passing on what another has recorded.
        game::state::WorldState::Rebuild();
        Sweets s;
        for (const Piece& p : c.pieces)
            Put(s, p);
        // Starting from 0 lets the payout be seen as the step to 1.
        s.haveCombo_[size_t(c.kind)] = 0;
        const Material& top = s.haveMaterial_.LastElement();
        EXPECT_GT(s.CheckTargetDecolateComp(true, false, top, c.kind, ctx), 0);
        EXPECT_EQ(top.appearanceMag_, c.appearance) << c.kind;
        EXPECT_EQ(top.flash_, Sweets::FLASH_COMBO);
        const Material& partner = s.haveMaterial_[c.partner];
        EXPECT_EQ(partner.flash_, c.partnerFlashes ? Sweets::FLASH_COMBO : 0) << c.kind;
        EXPECT_EQ(partner.bonusIconDraw_, Sweets::BONUSICON_DRAWTIME) << c.kind;
        EXPECT_EQ(s.haveCombo_[size_t(c.kind)], 1);
        EXPECT_TRUE(ctx.World().discoverComboList_[size_t(c.kind)]);
        // A settled record stays settled.
        s.haveCombo_[size_t(c.kind)] = 30;
        // The marks must go before the second call, or it would find no combo and the unchanged 30
        // would prove nothing.
        for (Material& p : s.haveMaterial_)
            p.checkedComp_ = false;
        s.CheckTargetDecolateComp(true, false, top, c.kind, ctx);
        EXPECT_EQ(s.haveCombo_[size_t(c.kind)], 30);
    }
    // A preview records nothing.
    game::state::WorldState::Rebuild();
    Sweets s;
    Stack(s, {Plate(), Fruit(), Fruit()});
    // This evaluation works out the same kind of bonus as a targeted one but leaves both records
    // alone: the sweet's haveCombo_ and the world's discovered list. Recording therefore depends
    // on which of the two methods is called.
    s.CheckDecolateComp(true, false, s.haveMaterial_.LastElement(), ctx);
    EXPECT_EQ(s.haveCombo_[0], 0);
    EXPECT_FALSE(ctx.World().discoverComboList_[0]);
}

TEST_F(SweetStackTest, ChanceBonusIsOneInEveryPass) {
    Sweets s;
    Stack(s, {Plate(), Fruit(), Fruit()});
    // The accessor returns a reference to a value shared by all sweets, so this assignment
    // outlives the local sweet until something resets it.
    Sweets::chanceBonus() = 5;  // what a landing in chance mode leaves
    s.CheckDecolateComp(true, false, s.haveMaterial_.LastElement(), ctx);
    // The fruit pair pays 1, as in the rules table, so the 5 neither multiplies nor adds to it.
    // The evaluation also sets the shared value back to 1.
    EXPECT_EQ(s.haveMaterial_[2].appearanceMag_, 1);
    EXPECT_EQ(Sweets::chanceBonus(), 1);
}

}  // namespace
}  // namespace sweetshop::test
