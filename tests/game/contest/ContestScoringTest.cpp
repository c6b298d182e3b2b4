// The six scores of an entered sweet: each half's ladder at its steps, the
// temperature bonus, the exact 120 that skips every later rule, and the
// contests with rules of their own (sweetness, texture, cold, fruit and
// chocolate, calories and price), in the double arithmetic the judges use.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/game/contest/ContestFixture.h"

namespace sweetshop::test {
namespace {

using Score = int32_t (*)(int32_t, int32_t, const Sweets&);

// What the scores read of a sweet; a new sweet's other values stay.
struct Made {
    // The defaults are picked to stay out of a case's way: at temperature 5 the distance bonus is
    // 0, and height 255 leaves the height half on its lowest step, 5. Check writes each of these
    // fields into the sweet, so a value changed here moves the expected score of each case that
    // does not set that field itself.
    int32_t combos = 0, colors = 0, sweet = 0, temperature = 5, calory = 0, height = 255, tex = 0,
            fruit = 0, chocolate = 0, price = 0;
};

// One row of a table. The score function is not part of it, since Check takes one function for the
// whole table; a test that mixes functions needs a struct of its own, as the completion test has.
struct Case {
    const char* what;
    int32_t id, lv;
    Made made;
    int32_t expected;
};

// Turns a Made into a real Sweets and runs one score over a table of cases. The scores are called
// as plain functions with contest, level and sweet.
class Scoring : public ContestTest {
  protected:
    // Each case starts from a newly built Sweets, so combos or colours of one row cannot leak into
    // the next. The two ASSERTs return from Check only: a wrongly built sweet drops the remaining
    // rows of this table, while the test goes on with its next Check call.
    void Check(Score score, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            Sweets s;
            const Made& m = c.made;
            // Fills the first slots of the combo array, one per wanted combo. The count is used as
            // an index without a bound, so a case must not ask for more combos than the array has
            // slots; the tables go up to 19.
            for (int32_t i = 0; i < m.combos; ++i)
                s.haveCombo_[size_t(i)] = 30;
            // Colours are switched on in this order, so 2 colours means R and G at 1 and the rest
            // as a new sweet has them. The list has seven entries, so a case may ask for at most
            // 7.
            int32_t* colors[] = {&s.colorR_, &s.colorG_, &s.colorB_, &s.colorY_,
                                 &s.colorP_, &s.colorK_, &s.colorW_};
            for (int32_t i = 0; i < m.colors; ++i)
                *colors[i] = 1;
            s.sweet_ = m.sweet;
            s.temperature_ = m.temperature;
            s.calory_ = m.calory;
            s.mostHeight_ = m.height;
            s.tex_ = m.tex;
            s.fruit_ = m.fruit;
            s.chocolate_ = m.chocolate;
            s.sellPrice_ = m.price;
            // Checks the set-up before the score: the sweet's own counting must agree with the
            // case, or a wrong score would point at the ladder when the input was at fault.
            ASSERT_EQ(s.GetHaveComboAmount(), m.combos);
            ASSERT_EQ(s.GetColorAmount(), m.colors);
            EXPECT_EQ(score(c.id, c.lv, s), c.expected)
                << c.what << " (contest " << c.id << "/" << c.lv << ")";
        }
    }
};

// Combos a, sweetness s, temperature t.
Made Cs(int32_t a, int32_t s, int32_t t = 5) {
    // Fields not named here keep Made's defaults, so price, calories, fruit and chocolate are 0
    // unless the caller adds them to the returned copy, as the tests of contests 18, 19 and 20 do.
    Made m;
    m.combos = a;
    m.sweet = s;
    m.temperature = t;
    return m;
}

TEST_F(Scoring, OriginalityAComboAndSweetness) {
    // In contest 12 the base row is 11 combos (11 / 13 = 0.85, 40 points) with sweetness 9 (50),
    // so 90; the other rows move one half at a time. The combo ladder goes by share of the need,
    // the sweetness ladder by distance: 3 short gives 40, 4 short 30, 6 short 20, 7 short 10, and
    // 6 over gives the full 60. The temperature bonus goes on the combo half: 25 degrees away from
    // 5 adds 5, so 45 + 50 = 95. With 16 combos that half is already 60, so 60 + 60 stays 120.
    Check(&Concours::CulcConcourOriginal_A,
          {
              {"4 combos, sweetness 3", 1, 1, Cs(4, 3), 100},
              {"the perfect sum is kept", 1, 1, Cs(7, 9, 30), 120},
              {"60 + 50 is held at 100", 1, 1, Cs(7, 3), 100},
              // Contest 12 level 1 needs 13 combos and sweetness 9.
              {"16 combos", 12, 1, Cs(16, 9), 100},
              {"13 combos", 12, 1, Cs(13, 9), 100},
              {"11 combos", 12, 1, Cs(11, 9), 90},
              {"9 combos", 12, 1, Cs(9, 9), 80},
              {"8 combos", 12, 1, Cs(8, 9), 70},
              {"7 combos", 12, 1, Cs(7, 9), 60},
              {"6 combos", 12, 1, Cs(6, 9), 55},
              {"sweetness 15", 12, 1, Cs(11, 15), 100},
              {"sweetness 6", 12, 1, Cs(11, 6), 80},
              {"sweetness 5", 12, 1, Cs(11, 5), 70},
              {"sweetness 3", 12, 1, Cs(11, 3), 60},
              {"sweetness 2", 12, 1, Cs(11, 2), 50},
              {"sweetness 1", 12, 1, Cs(11, 1), 45},
              // The temperature bonus rises with the distance from 5.
              {"at 30", 12, 1, Cs(11, 9, 30), 95},
              {"at -20", 12, 1, Cs(11, 9, -20), 95},
              {"at 29", 12, 1, Cs(11, 9, 29), 94},
              {"at 25", 12, 1, Cs(11, 9, 25), 94},
              {"at 24", 12, 1, Cs(11, 9, 24), 93},
              {"at 20", 12, 1, Cs(11, 9, 20), 93},
              {"at 19", 12, 1, Cs(11, 9, 19), 92},
              {"at 15", 12, 1, Cs(11, 9, 15), 92},
              {"at 14", 12, 1, Cs(11, 9, 14), 91},
              {"at 0", 12, 1, Cs(11, 9, 0), 91},
              {"at 9", 12, 1, Cs(11, 9, 9), 90},
              {"the bonus stops at 60", 12, 1, Cs(16, 15, 30), 120},
              // A bitter sweet counts by its size, but not where sweetness wins.
              {"bitter -3, contest 1", 1, 1, Cs(2, -3), 90},
              {"sweet 6, contest 10", 10, 1, Cs(4, 6), 100},
              {"sweet 5, contest 10", 10, 1, Cs(4, 5), 90},
              {"bitter -3, contest 10", 10, 1, Cs(4, -3), 40},
              {"bitter -4, contest 11", 11, 1, Cs(4, -4), 100},
              {"bitter -3, contest 11", 11, 1, Cs(4, -3), 90},
              {"sweet 5, contest 11", 11, 1, Cs(4, 5), 40},
              {"bitter -30, contest 21", 21, 1, Cs(10, -30), 60},
              {"sweet 30, contest 21", 21, 1, Cs(10, 30), 10},
          });
}

TEST_F(Scoring, OriginalityBColoursAndCalories) {
    // Sets what score B reads and leaves the rest at the defaults; t is 5 unless a row tests the
    // bonus.
    auto b = [](int32_t colors, int32_t calory, int32_t t = 5) {
        Made m;
        m.colors = colors;
        // The calorie rows sit right on a step and one below it: 360 is 0.9 of 400 and gives 40,
        // 359 falls to 30. With 2 colours of 3 worth 40, the sums are 80 and 70. The temperature
        // bonus goes on this half, so 360 kcal at 30 degrees gives 40 + 40 + 5 = 85.
        m.calory = calory;
        m.temperature = t;
        return m;
    };
    // Contest 16 level 1 needs 7 colours and 1800 kcal; contest 1 level 1 3 and 400.
    Check(&Concours::CulcConcourOriginal_B,
          {
              {"4 colours of 3", 1, 1, b(4, 400), 100},
              {"7 colours", 16, 1, b(7, 1800), 100},
              {"6 colours", 16, 1, b(6, 1800), 90},
              {"5 colours", 16, 1, b(5, 1800), 80},
              {"4 colours", 16, 1, b(4, 1800), 70},
              {"3 colours", 16, 1, b(3, 1800), 60},
              {"2 colours", 16, 1, b(2, 1800), 55},
              // Two colours give 40; the calories of 400 x 1.2, 0.9 ... 0.6.
              {"480 kcal", 1, 1, b(2, 480), 100},
              {"479 kcal", 1, 1, b(2, 479), 90},
              {"400 kcal", 1, 1, b(2, 400), 90},
              {"360 kcal", 1, 1, b(2, 360), 80},
              {"359 kcal", 1, 1, b(2, 359), 70},
              {"320 kcal", 1, 1, b(2, 320), 70},
              {"280 kcal", 1, 1, b(2, 280), 60},
              {"240 kcal", 1, 1, b(2, 240), 50},
              {"239 kcal", 1, 1, b(2, 239), 45},
              {"the bonus on the calories", 1, 1, b(2, 360, 30), 85},
              {"the perfect sum", 1, 1, b(4, 480), 120},
          });
}

TEST_F(Scoring, OriginalityCHeightAndTexture) {
    // For height less is better: at the need the half is 50, and every 8 above it costs 10 down to
    // 10 at 32 above, then 5. Ten below the need gives 60.
    auto c = [](int32_t height, int32_t tex, int32_t t = 5) {
        Made m;
        // The texture rows use a height 32 above the contest's need, which fixes the height half
        // at 10: 67 - 35, 62 - 30, 57 - 25 and 40 - 8. The texture points are then the expected
        // score less 10, so 60 for softness 0 in contest 6 means 50, and 10 for softness 6 means
        // 0. If a contest's height need changes, the height in its rows must move with it.
        m.height = height;
        m.tex = tex;
        m.temperature = t;
        return m;
    };
    // Contest 1 level 1 needs height 35 and texture 3; contest 6 level 1 30
    // and 4; contest 8 level 1 25 and 5; contest 21 level 1 8 and 34.
    Check(&Concours::CulcConcourOriginal_C,
          {
              {"height 25", 1, 1, c(25, 3), 100},
              {"height 35", 1, 1, c(35, 3), 100},
              {"height 43", 1, 1, c(43, 3), 90},
              {"height 51", 1, 1, c(51, 3), 80},
              {"height 59", 1, 1, c(59, 3), 70},
              {"height 67", 1, 1, c(67, 3), 60},
              {"height 68", 1, 1, c(68, 3), 55},
              {"texture -8 by its size", 1, 1, c(67, -8), 70},
              {"texture 1", 1, 1, c(67, 1), 50},
              {"texture 0", 1, 1, c(67, 0), 40},
              {"the bonus on the height", 1, 1, c(67, 0, 30), 45},
              // Contest 6: the softer the better, whatever the need.
              {"soft -5", 6, 1, c(62, -5), 60},
              {"soft 0", 6, 1, c(62, 0), 60},
              {"soft 1", 6, 1, c(62, 1), 50},
              {"soft 2", 6, 1, c(62, 2), 40},
              {"soft 3", 6, 1, c(62, 3), 30},
              {"soft 4", 6, 1, c(62, 4), 30},
              {"soft 5", 6, 1, c(62, 5), 20},
              {"soft 6", 6, 1, c(62, 6), 10},
              // Contests 8 and 21: the harder the better, and no size taken.
              {"hard 7", 8, 1, c(57, 7), 60},
              {"hard 5", 8, 1, c(57, 5), 50},
              {"hard 4", 8, 1, c(57, 4), 40},
              {"hard 3", 8, 1, c(57, 3), 30},
              {"hard 2", 8, 1, c(57, 2), 20},
              {"hard 1", 8, 1, c(57, 1), 10},
              {"hard -9", 8, 1, c(57, -9), 10},
              {"hard 36", 21, 1, c(40, 36), 60},
              {"hard 33", 21, 1, c(40, 33), 40},
              {"hard 30", 21, 1, c(40, 30), 10},
          });
}

TEST_F(Scoring, ContestTwentyTwoTakesTextureAndColdAlone) {
    // Leaves the temperature at 5 unless a row tests warmth, so the height half gets no distance
    // bonus and the cold bonus is 13 throughout. The row for -25 is then 5 + 50 + 13 = 68, and
    // each lower step of the texture ladder takes 10 off, down to 5 + 0 + 13 = 18.
    auto c = [](int32_t tex, int32_t t = 5) {
        Made m;
        m.height = 255;  // the height half at 5
        m.tex = tex;
        m.temperature = t;
        return m;
    };
    // Sums of 5 + texture, with the cold bonus 13 of 5 degrees.
    Check(&Concours::CulcConcourOriginal_C,
          {
              {"-25", 22, 1, c(-25), 68},
              {"-24", 22, 1, c(-24), 58},
              {"-20", 22, 1, c(-20), 58},
              {"-19", 22, 1, c(-19), 48},
              {"-15", 22, 1, c(-15), 48},
              {"-14", 22, 1, c(-14), 38},
              {"-13", 22, 1, c(-13), 38},
              {"-12", 22, 1, c(-12), 28},
              {"-7", 22, 1, c(-7), 28},
              {"-6", 22, 1, c(-6), 18},
              {"40, the need", 22, 1, c(40), 18},
              {"warm: 5 + 4 + 0 - 10 stops at 0", 22, 1, c(40, 25), 0},
          });
}

TEST_F(Scoring, ContestNineAddsTheColdBonus) {
    // Contest 9 level 1: 9 combos fill the combo half at any temperature and
    // sweetness 0 gives 20, so S = 80.
    Check(&Concours::CulcConcourOriginal_A,
          {
              {"0 degrees", 9, 1, Cs(9, 0, 0), 95},
              {"1 degree", 9, 1, Cs(9, 0, 1), 93},
              {"5 degrees", 9, 1, Cs(9, 0, 5), 93},
              {"6 degrees", 9, 1, Cs(9, 0, 6), 90},
              {"10 degrees", 9, 1, Cs(9, 0, 10), 90},
              {"11 degrees", 9, 1, Cs(9, 0, 11), 85},
              {"14 degrees", 9, 1, Cs(9, 0, 14), 85},
              {"15 degrees", 9, 1, Cs(9, 0, 15), 82},
              {"18 degrees", 9, 1, Cs(9, 0, 18), 82},
              {"19 degrees", 9, 1, Cs(9, 0, 19), 70},
              {"20 degrees", 9, 1, Cs(9, 0, 20), 70},
              {"25 degrees", 9, 1, Cs(9, 0, 25), 70},
              {"the perfect sum is not cooled", 9, 1, Cs(9, 11, 20), 120},
          });
    // The lowest sums of contest 9 stay above 0: 5 + 9 - 10.
    Made bare;
    // At 25 degrees two rules pull against each other: the distance of 20 from 5 adds 4 to the
    // calorie half, making it 9, while the same warmth costs 10 in contest 9. With 5 for no colour
    // that leaves 4, so the floor at 0 is not reached.
    bare.temperature = 25;
    Check(&Concours::CulcConcourOriginal_B,
          {{"no colour, no calories, 25 degrees", 9, 1, bare, 4}});
}

TEST_F(Scoring, ContestTwentyAddsFruitAndChocolate) {
    // Contest 20 level 1 needs 16 combos and sweetness 34: 19 and 34 give S = 110.
    auto f = [](int32_t fruit, int32_t chocolate) {
        // Both needs are met well enough for 60 + 50, so a change between rows comes from fruit
        // and chocolate alone.
        Made m = Cs(19, 34);
        m.fruit = fruit;
        m.chocolate = chocolate;
        return m;
    };
    // Both amounts count separately. Dropping fruit from 8 to 3 costs 16 (112 to 96), dropping
    // chocolate from 9 to 3 costs the same 16, and having neither costs both, 112 - 32 = 80. The
    // result may pass 100 here, unlike the plain sum. The rows fit a sum held at 100 before the
    // two amounts are added: 100 + 6 + 6 = 112 and 100 + 6 - 10 = 96.
    Check(&Concours::CulcConcourOriginal_A, {
                                                {"fruit 8, chocolate 9", 20, 1, f(8, 9), 112},
                                                {"fruit 7, chocolate 8", 20, 1, f(7, 8), 108},
                                                {"fruit 6, chocolate 7", 20, 1, f(6, 7), 106},
                                                {"fruit 5, chocolate 6", 20, 1, f(5, 6), 104},
                                                {"fruit 4, chocolate 4", 20, 1, f(4, 4), 104},
                                                {"fruit 3, chocolate 9", 20, 1, f(3, 9), 96},
                                                {"fruit 8, chocolate 3", 20, 1, f(8, 3), 96},
                                                {"none of either", 20, 1, f(0, 0), 80},
                                                {"a low score stops at 0", 20, 1, Cs(0, 0), 0},
                                                {"the perfect sum", 20, 1, Cs(19, 40), 120},
                                            });
}

TEST_F(Scoring, ContestNineteenScalesByPriceAndEighteenByCalories) {
    // The default 18 combos are 1.2 times the 15 needed, for 60, and sweetness 28 meets the need
    // of level 1, for 50. Levels 2 and 3 are called with 30 and 32 to keep the sweetness half at
    // 50.
    auto priced = [](int32_t price, int32_t combos = 18, int32_t sweet = 28) {
        Made m = Cs(combos, sweet);
        m.price = price;
        return m;
    };
    // Same sweet as above, with calories in place of the price, since contest 18 scales by them.
    // Score A takes no points from calories, so here they act as the factor alone.
    auto fed = [](int32_t calory, int32_t combos = 18, int32_t sweet = 28) {
        Made m = Cs(combos, sweet);
        m.calory = calory;
        return m;
    };
    // Contests 18 and 19 need 15 combos and sweetness 28 at level 1: S = 110.
    Check(&Concours::CulcConcourOriginal_A,
          {
              {"15,000 at the divisor 10,000", 19, 1, priced(15000), 150},
              {"price 0", 19, 1, priced(0), 0},
              {"the perfect sum whatever the price", 19, 1, priced(0, 18, 34), 120},
              {"S 90 of 15,000", 19, 1, priced(15000, 15, 25), 135},
              {"level 2 divides by 15,000", 19, 2, priced(15000, 18, 30), 100},
              {"level 3 divides by 20,000", 19, 3, priced(15000, 18, 32), 75},
              {"6000 kcal at level 1", 18, 1, fed(6000), 150},
              {"at level 2", 18, 2, fed(6000, 18, 30), 120},
              {"at level 3", 18, 3, fed(6000, 18, 32), 75},
              {"truncated: 81 x 90 / 100", 18, 3, fed(6500, 15, 29), 72},
          });
    // Height 0 gives the full 60 at each level, but the texture is still unset; used as it is, the
    // sum would not reach the 100 the scaling rows count on, hence the helper below.
    auto cFed = [](int32_t calory) {
        Made m;
        m.height = 0;
        m.calory = calory;
        return m;
    };
    // Height 0 and a texture at the need: S = 110 at every level.
    auto withTex = [](Made m, int32_t tex) {
        // The Made comes in by value, so the caller's copy keeps its texture. The needs are 28, 30
        // and 32 at levels 1 to 3, and each row passes the one of its level.
        m.tex = tex;
        return m;
    };
    // The sum is held at 100 before it is scaled: 110 becomes 100, and 6500 kcal over 5000 gives
    // 130, not 143. The divisor depends on the score as well as the level. At level 1 score A
    // divides calories by 4000 and C by 5000; at level 2 the price divisor is 15,000 for A but
    // 20,000 for C, so 30,000 gives 150.
    Check(&Concours::CulcConcourOriginal_C,
          {
              {"C at level 1 divides by 5000", 18, 1, withTex(cFed(6500), 28), 130},
              {"C at level 2 by 6500", 18, 2, withTex(cFed(6500), 30), 100},
              {"C at level 3 by 8000", 18, 3, withTex(cFed(6500), 32), 81},
              {"price C at level 2 by 20,000", 19, 2,
               [] {
                   // Built in place because both height and texture must be set besides the price:
                   // 60 for the height and 50 for the texture at level 2's need.
                   Made m;
                   m.height = 0;
                   m.tex = 30;
                   m.price = 30000;
                   return m;
               }(),
               150},
          });
    // Calories work twice in score B: they earn points in the calorie half and then act as the
    // factor. 6000 kcal fill their half well enough for a sum held at 100, and the divisors 4000,
    // 5000 and 8000 turn that into 150, 120 and 75.
    auto bFed = [](int32_t calory) {
        Made m;
        m.colors = 7;
        m.calory = calory;
        return m;
    };
    // A sum of exactly 120 would skip the scaling and return 120 at each level, so the 150 and 75
    // also show that these sweets stay off the perfect sum.
    Check(&Concours::CulcConcourOriginal_B, {
                                                {"B at level 1", 18, 1, bFed(6000), 150},
                                                {"B at level 2", 18, 2, bFed(6000), 120},
                                                {"B at level 3", 18, 3, bFed(6000), 75},
                                                {"price B at level 1 by 10,000", 19, 1,
                                                 [] {
                                                     // The calories are still needed although contest 19
                                                     // scales by price, because they fill the calorie
                                                     // half of the sum; only the factor, 15,000 / 10,000,
                                                     // comes from the price.
                                                     Made m;
                                                     m.colors = 7;
                                                     m.calory = 6000;
                                                     m.price = 15000;
                                                     return m;
                                                 }(),
                                                 150},
                                            });
}

TEST_F(Scoring, CompletionAgainstTheNeed) {
    // A table of its own, since its rows mix the three completion functions and need one final
    // value in place of a Made.
    struct Done {
        // The steps are tenths of the need: 360 of 400 is 0.9 and gives 90, 359 gives 80, and
        // below a tenth 5 is left. The top step is need x 2.2 in double, reached or passed. 30 x
        // 2.2 comes out as exactly 66, so 66 earns 120; 400 x 2.2 and 420 x 2.2 come out a hair
        // above 880 and 924, so those values stay at 100 and only 881 and 925 get there. Rewriting
        // the product as a division or in whole numbers would move these edges.
        int32_t id, lv;
        Score score;
        int32_t value, expected;
    };
    // Contest 8 level 1 needs appearance 400; contest 1 level 1 flavour 30.
    const Done cases[] = {
        {8, 1, &Concours::CulcConcourComplete_A, 881, 120},
        {8, 1, &Concours::CulcConcourComplete_A, 880, 100},
        {8, 1, &Concours::CulcConcourComplete_A, 400, 100},
        {8, 1, &Concours::CulcConcourComplete_A, 399, 90},
        {8, 1, &Concours::CulcConcourComplete_A, 360, 90},
        {8, 1, &Concours::CulcConcourComplete_A, 359, 80},
        {8, 1, &Concours::CulcConcourComplete_A, 280, 70},
        {8, 1, &Concours::CulcConcourComplete_A, 240, 60},
        {8, 1, &Concours::CulcConcourComplete_A, 200, 50},
        {8, 1, &Concours::CulcConcourComplete_A, 160, 40},
        {8, 1, &Concours::CulcConcourComplete_A, 120, 30},
        {8, 1, &Concours::CulcConcourComplete_A, 80, 20},
        {8, 1, &Concours::CulcConcourComplete_A, 40, 10},
        {8, 1, &Concours::CulcConcourComplete_A, 39, 5},
        {1, 1, &Concours::CulcConcourComplete_C, 66, 120},
        {1, 1, &Concours::CulcConcourComplete_C, 65, 100},
        // Contest 3 level 3 needs taste 420.
        {3, 3, &Concours::CulcConcourComplete_B, 924, 100},
        {3, 3, &Concours::CulcConcourComplete_B, 925, 120},
        // Without a level nothing is needed.
        {3, 4, &Concours::CulcConcourComplete_B, 0, 120},
        {3, 0, &Concours::CulcConcourComplete_A, 7, 120},
        {3, 4, &Concours::CulcConcourComplete_C, -1, 5},
    };
    // Without a level the need is 0, and 0 x 2.2 is 0: a value of 0 or more reaches the top step
    // at once, while -1 misses every step and gets the lowest 5.
    for (const Done& c : cases) {
        Sweets s;
        // All three finals get the same value, so one number per row serves whichever completion
        // score the row names.
        s.finalAppearance_ = s.finalTaste_ = s.finalFlavor_ = c.value;
        EXPECT_EQ(c.score(c.id, c.lv, s), c.expected) << c.id << "/" << c.lv << " " << c.value;
    }
}

}  // namespace
}  // namespace sweetshop::test
