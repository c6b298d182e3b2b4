// The parameter rules of the recalculation, one table of small stacks.

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/sweets/SweetStack.h"

namespace sweetshop::test {
namespace {

// Marks a value the row does not check. It has to lie outside what the rules can give, or a real
// expectation would be skipped.
constexpr int32_t ANY = -9999;

// Rows are filled by position, so the order of the fields is part of the table. Fields left off at
// the end keep ANY and go unchecked.
struct Row {
    const char* name;
    std::vector<Piece> pieces;
    // The current production area at its level: what its skills give.
    int32_t area = 0, level = 0;
    // When set, the recalculation applies neither the area's skills nor the calorie floor: 30 + 5
    // stays 35 where the floor would make it 40.
    bool firstBoot = false;
    int32_t calory = ANY, temperature = ANY, tex = ANY, sweet = ANY, imageColor = ANY, wayou = ANY,
            sucret = ANY;
};

Piece Base(int32_t calory, int32_t temperature, int32_t tex) {
    return {
        .genre = Material::GENRE_MAIN, .calory = calory, .temperature = temperature, .tex = tex};
}

Piece Dish(int32_t calory, int32_t tex) {
    Piece p = Plate();
    // The plate's temperature of 50 shows whether it is wrongly counted in the average: with a
    // base of 12 the result must be 12, not 31.
    p.calory = calory, p.tex = tex, p.temperature = 50;
    return p;
}

Piece Wayou(int32_t w) {
    return {.wayou = w};
}

// A tie between red and blue goes to red, and so does a stack without colour. A balance of 31 on
// either side of zero is enough to leave SUCRET_DAGASHI, while 20 and -5 stay in it.
TEST_F(SweetStackTest, ParameterRules) {
    // A base counts at least 10 calories after the skill: 50 - 60 becomes 10, which with a plate
    // of 30 makes 40. Texture starts at 3 and adds up over the pieces: 3 + 1 + 2 = 6. Temperature
    // is the average above the plate, 0 if nothing is there, and -7 / 2 gives -3. In the balance a
    // zero piece takes 10 off a positive sum, so 40, 0, 0 ends at 20 and 5, 0 at -5; the sum is
    // held between -100 and 100.
    const Row rows[] = {
        {"plate and base, skills off", {Dish(30, 1), Base(200, 12, 2)}, 0, 0, false, 230, 12, 6, 0},
        {"base below the calorie floor", {Dish(30, 0), Base(5, 0, 0)}, 0, 0, false, 40},
        {"calorie skill -60 on 50", {Dish(30, 0), Base(50, 0, 0)}, 7, 4, false, 40},
        {"the plate has no floor", {Dish(3, 0), Base(50, 0, 0)}, 7, 4, false, 13},
        {"first boot: no skills (sweetness 4, calories -60), no floor",
         {Dish(30, 1), Base(5, 12, 2)},
         7,
         9,
         true,
         35,
         12,
         6,
         0},
        {"sweetness 2 and texture 1 once per piece above the plate",
         {Dish(30, 1), Base(100, 12, 2), Base(100, 13, 1)},
         2,
         4,
         false,
         230,
         (12 + 13) / 2,
         3 + 4 + 2,
         4},
        {"temperature 3 once per piece above the plate",
         {Dish(30, 1), Base(100, 12, 2), Base(100, 13, 1)},
         1,
         4,
         false,
         230,
         (12 + 13 + 3 * 2) / 2,
         3 + 4,
         0},
        {"a plate alone", {Dish(30, 4)}, 10, 9, false, 30, 0, 7, 0},
        {"temperature truncates toward zero",
         {Dish(0, 0), Base(0, -7, 0), Base(0, 0, 0)},
         0,
         0,
         false,
         ANY,
         -3},
        {"red 4, blue 4, white 3: red",
         {Piece{.red = 4, .blue = 4, .white = 3}},
         0,
         0,
         false,
         ANY,
         ANY,
         ANY,
         ANY,
         Sweets::COLOR_R},
        {"red 4, blue 5: blue",
         {Piece{.red = 4}, Piece{.blue = 5}},
         0,
         0,
         false,
         ANY,
         ANY,
         ANY,
         ANY,
         Sweets::COLOR_B},
        {"no colour: red", {Plate()}, 0, 0, false, ANY, ANY, ANY, ANY, Sweets::COLOR_R},
        {"balance 40, 0, 0",
         {Plate(), Wayou(40), Wayou(0), Wayou(0)},
         0,
         0,
         false,
         ANY,
         ANY,
         ANY,
         ANY,
         ANY,
         20,
         Sweets::SUCRET_DAGASHI},
        {"balance crosses zero",
         {Plate(), Wayou(5), Wayou(0)},
         0,
         0,
         false,
         ANY,
         ANY,
         ANY,
         ANY,
         ANY,
         -5,
         Sweets::SUCRET_DAGASHI},
        {"balance -50, -60",
         {Plate(), Wayou(-50), Wayou(-60)},
         0,
         0,
         false,
         ANY,
         ANY,
         ANY,
         ANY,
         ANY,
         -100,
         Sweets::SUCRET_WAGASHI},
        {"balance -31",
         {Plate(), Wayou(-31)},
         0,
         0,
         false,
         ANY,
         ANY,
         ANY,
         ANY,
         ANY,
         -31,
         Sweets::SUCRET_WAGASHI},
        {"balance 31",
         {Plate(), Wayou(31)},
         0,
         0,
         false,
         ANY,
         ANY,
         ANY,
         ANY,
         ANY,
         31,
         Sweets::SUCRET_YOUGASHI},
        {"balance 120",
         {Plate(), Wayou(120)},
         0,
         0,
         false,
         ANY,
         ANY,
         ANY,
         ANY,
         ANY,
         100,
         Sweets::SUCRET_YOUGASHI},
    };
    for (const Row& r : rows) {
        Sweets s;
        for (const Piece& p : r.pieces)
            Put(s, p);
        // The area outlives the sweet of one row, so it is set for each; 0, 0 turns the skills off
        // again after a row that had them. It must be in place before the recalculation.
        ProductionArea(r.area, r.level);
        s.UpdateWithoutEffect(r.firstBoot, ctx);
        // Expected value first, actual value second; the loop below relies on this.
        const std::pair<int32_t, int32_t> checks[] = {
            {r.calory, s.calory_}, {r.temperature, s.temperature_}, {r.tex, s.tex_},
            {r.sweet, s.sweet_},   {r.imageColor, s.imageColor_},   {r.wayou, s.wayou_},
            {r.sucret, s.sucret_}};
        // Must stay in step with checks, since one index picks both the pair and the name shown on
        // failure.
        const char* names[] = {"calory",     "temperature", "tex",   "sweet",
                               "imageColor", "wayou",       "sucret"};
        for (size_t c = 0; c < std::size(checks); c++)
            if (checks[c].first != ANY) {
                EXPECT_EQ(checks[c].second, checks[c].first) << r.name << ": " << names[c];
            }
    }
}

TEST_F(SweetStackTest, SumsCountPiecesThatNoLongerExist) {
    Sweets s;
    Stack(s, {Dish(30, 0), Base(100, 10, 0), Piece{.calory = 50, .fruit = 2, .cream = 1}});
    // The piece is marked as gone but still in the list. The sums do not look at exist_, so its 50
    // calories stay in: 30 + 100 + 50 = 180.
    s.haveMaterial_[2].exist_ = false;
    s.UpdateWithoutEffect(ctx);
    EXPECT_EQ(s.calory_, 180);
    EXPECT_EQ(s.fruit_, 2);
    EXPECT_EQ(s.cream_, 1);
    EXPECT_EQ(s.CulcLevel1Calory(), 0);  // pieces without master ids
}

TEST_F(SweetStackTest, CalorieLimitAndOverCalorieLevel) {
    // Piece 1 a base: its limit. Otherwise piece 2's, whatever its genre.
    Sweets s;
    Stack(s, {Plate(), Piece{.genre = Material::GENRE_MAIN, .caloryLimit = 400},
              Piece{.caloryLimit = 900}});
    EXPECT_EQ(s.GetCaloryLimit(), 400);
    s.haveMaterial_[1].genre_ = Material::GENRE_DECO;
    EXPECT_EQ(s.GetCaloryLimit(), 900);
    Sweets two;
    Stack(two, {Plate(), Piece{.caloryLimit = 900}});
    // Piece 1 is no base and there is no piece 2, so no limit can be taken and the result is 0, as
    // for an empty sweet.
    EXPECT_EQ(two.GetCaloryLimit(), 0);
    EXPECT_EQ(Sweets().GetCaloryLimit(), 0);

    // Back to a base, so the limit for the levels below is 400 again.
    s.haveMaterial_[1].genre_ = Material::GENRE_MAIN;
    // The level rises just past a mark: with a limit of 400, 600 is still level 1 and 601 is 2,
    // 1200 is still 4 and 1201 is 5. Exactly at the limit is not over.
    const std::pair<int32_t, int32_t> levels[] = {{1201, 5}, {1200, 4}, {1000, 3},
                                                  {801, 3},  {601, 2},  {600, 1},
                                                  {401, 1},  {400, 0},  {100, 0}};
    for (auto [calory, level] : levels) {
        // calory_ is written directly and no recalculation follows, which would replace it with
        // the sum of the pieces.
        s.calory_ = calory;
        s.SetCaloryOverAmount();
        EXPECT_EQ(s.calory_over_amount, level) << calory;
        EXPECT_EQ(s.calory_over, level != 0) << calory;
        // The excess stops at zero: 100 against a limit of 400 gives 0, not -300.
        EXPECT_EQ(s.GetOverCaloryAmount(), std::max(calory - 400, 0)) << calory;
    }
}

TEST_F(SweetStackTest, ColourAmountCountsTheColoursPresent) {
    Sweets s;
    Stack(s, {Piece{.red = 1, .white = 2}, Piece{.black = 1}});
    s.CulcColor();
    // The count is of colours, not of points: red, white and black make 3, although the points add
    // up to 1 + 2 + 1 = 4.
    EXPECT_EQ(s.GetColorAmount(), 3);
    EXPECT_EQ(s.colorW_, 2);
}

}  // namespace
}  // namespace sweetshop::test
