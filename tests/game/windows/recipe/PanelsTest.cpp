// The parameter, popularity and detail panels on a recording painter.

#include <gtest/gtest.h>

#include "game/making/ProductionAreas.h"
#include "game/windows/recipe/SweetPanels.h"
#include "tests/game/windows/recipe/RecipeFixture.h"

namespace sweetshop::test {
namespace {

using game::windows::recipe::ShownParam;
namespace recipe = game::windows::recipe;

// Panels are drawn on a painter that records its calls, so a test reads digits, marks and texts
// back from the recorded sprites. Param clears the record before each draw, which keeps one
// frame's sprites apart from the next.
class PanelsTest : public RecipeTest {
  protected:
    std::vector<Sprite> Param(Sweets& s, int32_t frame = 0) {
        g.calls.clear();
        recipe::DrawParamData(g, s, 0, 0, frame);
        return Sprites(g);
    }
    // The grade letters' frames and x, one per parameter row.
    std::vector<std::pair<int, int>> Letters(const std::vector<Sprite>& all) {
        std::vector<std::pair<int, int>> out;
        for (const Sprite& s : Only(all, 'c', 100))
            out.emplace_back(s.picture, s.x);
        return out;
    }
    RecordingPainter g;
};

TEST_F(PanelsTest, TheShownValueIsTheStrengthenedProducedFinalPlusBonusHeldAtTheLimit) {
    struct Case {
        double strengthening, production;
        // In the first case 100 * 1.06 * 1.25 is 132.5, cut to 132. In the last, 999 * 1.03 * 1.1
        // is 1131.87 but 1130 is shown, so the value is cut to a whole number between the two
        // factors as well. The limit mark belongs to a value that equals the limit: 9999 has it,
        // 9998 does not.
        int32_t final, bonus, limit;
        ShownParam shown;
    } cases[] = {
        {1.06, 1.25, 100, 0, 9999, {132, false}},   {1.0, 1.0, 100, 0, 9999, {100, false}},
        {1.0, 1.0, 9000, 999, 9999, {9999, true}},  {1.0, 1.0, 9000, 998, 9999, {9998, false}},
        {1.03, 1.1, 999, 0, 999999, {1130, false}},
    };
    for (const Case& c : cases) {
        const ShownParam p =
            recipe::ShowParam(c.strengthening, c.production, c.final, c.bonus, c.limit);
        EXPECT_EQ(p.value, c.shown.value) << c.final << " + " << c.bonus;
        EXPECT_EQ(p.atLimit, c.shown.atLimit) << c.final << " + " << c.bonus;
    }
    // Two taste strengthenings are the 1.06.
    RecipeBuilder r;
    r.Finals(10, 100, 10);
    // Each strengthening adds 0.03 to the factor, so two of them give the same 132 as the first
    // case above.
    r.Get().kyoukaAmountTaste_ = 2;
    EXPECT_EQ(recipe::ShownParams(r, true, 1.25, 9999)[1].value, 132);
}

TEST_F(PanelsTest, GradeLettersFollowTheValueAndTheRaisedLimit) {
    const double m = game::making::GetProductMag();
    ASSERT_GT(m, 0);
    struct Case {
        int32_t value;
        bool overLimit;
        // 60 is the last value of the lowest grade. 3000 still has grade 5 under the normal limit
        // and jumps to 8 once the raised limit is on, so the flag changes the scale and not only
        // its end.
        int grade;
    } cases[] = {{60, false, 0},   {61, false, 1},  {132, false, 1},  {2999, false, 5},
                 {3000, false, 5}, {3000, true, 8}, {10000, true, 11}};
    for (const Case& c : cases) {
        Data().SetSaveInt(game::state::SAVEI_FLAG_OVER_LIMIT, c.overLimit ? 1 : 0);
        // The limit is set to 999999 by its difference, so that 10000 is not held back before it
        // is graded.
        Data().AddParamLimit(999999 - Data().GetParamLimit());
        // A final of 1 contributes the whole part of the production factor, and the bonus makes up
        // the rest. With a factor of 1.25, for example, that is 1, and a bonus of 60 brings the
        // taste to 61.
        RecipeBuilder r;
        // The shown taste is the value itself.
        r.Finals(1, 1, 1).Bonus(0, c.value - int32_t(m * 1), 0);
        const auto all = Param(r);
        // The digits are checked first, because the grade says something only if the intended
        // value was really shown.
        ASSERT_EQ(Number(all, 58, 122), c.value);
        EXPECT_EQ(Letters(all).at(1).first, c.grade) << c.value;
    }
}

TEST_F(PanelsTest, GradeLettersMoveWithTheWidestValue) {
    Data().AddParamLimit(999999 - Data().GetParamLimit());
    const double m = game::making::GetProductMag();
    struct Case {
        int32_t taste;
        bool english;
        // The place follows the number of digits: 175 up to three, 173 for four, and for five 163
        // or, in English, 166.
        int x;
    } cases[] = {{999, false, 175},
                 {1000, false, 173},
                 {9999, false, 173},
                 {10000, false, 163},
                 {10000, true, 166}};
    for (const Case& c : cases) {
        SetEnglish(c.english);
        RecipeBuilder r;
        r.Finals(1, 1, 1).Bonus(0, c.taste - int32_t(m * 1), 0);
        // Only the taste is wide here, yet the letters of all rows are checked: they move together
        // and stay in one column.
        for (const auto& [frame, x] : Letters(Param(r)))
            EXPECT_EQ(x, c.x) << c.taste << (c.english ? " en" : " jp");
    }
    // The language is a shared setting, so it goes back before another test draws.
    SetEnglish(false);
}

TEST_F(PanelsTest, ALimitBlinksItsMarkAndBonusesBlinkTheirSigns) {
    Data().AddParamLimit(9999 - Data().GetParamLimit());
    RecipeBuilder r;
    // The taste adds up to more than 9999 and is held there, which brings the limit mark. The
    // appearance has a bonus of 0 and so gets no sign, while taste, flavour and price each get
    // one.
    r.Finals(1, 1, 1).Bonus(0, 9999, 5, 120);
    auto shown = Param(r, 0);
    EXPECT_EQ(Number(shown, 58, 122), Data().GetParamLimit());
    // The mark appears once, on the taste's row at y 122, since no other value reaches the limit.
    ASSERT_EQ(Only(shown, 'c', 368).size(), 1u);
    EXPECT_EQ(Only(shown, 'c', 368)[0].y, 122);
    // The plus signs of the taste, the flavour and the price bonus.
    const auto signs = Only(shown, 'c', 120);
    std::vector<std::pair<int, int>> placed;
    // Picture 11 of the digits is the plus sign; the other pictures are the bonus figures and are
    // passed over.
    for (const Sprite& s : signs)
        if (s.picture == 11)
            placed.emplace_back(s.x, s.y);
    EXPECT_EQ(placed, (std::vector<std::pair<int, int>>{{173, 131}, {197, 152}, {75, 187}}));
    // Frame 12: the limit mark is off; frame 10: the bonuses are off.
    EXPECT_FALSE(Has(Param(r, 12), 'c', 368));
    EXPECT_FALSE(Has(Param(r, 10), 'c', 120));
    // Without a bonus nothing blinks.
    RecipeBuilder plain;
    plain.Finals(100, 100, 100);
    EXPECT_FALSE(Has(Param(plain, 0), 'c', 120));
    EXPECT_FALSE(Has(Param(plain, 0), 'c', 368));
    // The shelf information shows no price bonus.
    g.calls.clear();
    // The last argument turns the price bonus off, so nothing may be drawn on its row at y 187.
    recipe::DrawParamData(g, r, 0, 0, 0, false);
    for (const Sprite& s : Only(Sprites(g), 'c', 120))
        EXPECT_NE(s.y, 187);
}

TEST_F(PanelsTest, PopularityBarsAndValuesByAgeAndSex) {
    RecipeBuilder r;
    // Two values for each of the three ages, one for each sex.
    r.Pop({100, 50, 0, 26, 99, 100});
    recipe::DrawSucretPop(g, r);
    std::vector<std::string> clips;
    for (const auto& c : g.Only("clip"))
        clips.push_back(c);
    // A bar is clipped to its value's share of 26 pixels, cut to a whole number: 50 gives 13, 26
    // gives 6 from 6.76, and 99 gives 25 from 25.74. A value of 0 still sets a clip, with no
    // width.
    EXPECT_EQ(clips, (std::vector<std::string>{"clip 54 111 26 8", "clip 86 111 13 8",
                                               "clip 54 136 0 8", "clip 86 136 6 8",
                                               "clip 54 161 25 8", "clip 86 161 26 8"}));
    const auto all = Sprites(g);
    // The digits of both values stand on one line and are read as a single number.
    EXPECT_EQ(Number(all, 58, 118), 10050);  // 100 then 50 on the children's row
    EXPECT_TRUE(Texts(g, "女性"));
}

TEST_F(PanelsTest, CaloriesOverTheLimitAreRed) {
    for (bool over : {false, true}) {
        RecipeBuilder r;
        r.Pieces({0, 27});
        // The calorie limit is that of the main material, so the second piece is marked as main
        // and given a limit of 5000.
        r.Get().haveMaterial_[1].genre_ = game::sweets::Material::GENRE_MAIN;
        r.Get().haveMaterial_[1].caloryLimit_ = 5000;
        r.Get().calory_ = over ? 99999 : 10;
        g.calls.clear();
        recipe::DrawSucretMoreDetail(g, r);
        bool red = false, found = false;
        for (const auto& c : g.Only("text "))
            if (c.find("kcal") != std::string::npos) {
                found = true;
                red = c.find("#ff0000") != std::string::npos;
            }
        // Without this, a panel that drew no calories at all would pass for one that is not red.
        ASSERT_TRUE(found);
        EXPECT_EQ(red, over);
        // Drawing also writes the result of the comparison to the recipe, so the recipe passed in
        // does not stay unchanged.
        EXPECT_EQ(r.Get().calory_over, over);
    }
}

TEST_F(PanelsTest, TheMedalMarksShowOnlyWithAMedal) {
    RecipeBuilder none, one;
    one.Medals(1);
    // The record is not cleared between the two halves: the recipe without a medal leaves it
    // empty, so the list at the end must hold exactly the two marks of the other.
    recipe::DrawOrder(g, none, 26, 87);
    recipe::DrawMiniOrder(g, none, 26, 87);
    EXPECT_TRUE(Sprites(g).empty());
    recipe::DrawOrder(g, one, 26, 87);
    recipe::DrawMiniOrder(g, one, 5, 6);
    EXPECT_EQ(Sprites(g), (std::vector<Sprite>{{'c', 191, 0, 26, 87}, {'c', 190, 0, 5, 6}}));
}

// The names run from 0 to 22, and an id on either side of that gives an empty text.
TEST_F(PanelsTest, ComboNamesEndAtTwentyTwo) {
    EXPECT_EQ(Sweets::GetRecipeCaptionId(0).ToUtf8(), "ﾌﾙｰﾂｺﾝﾎﾞ");
    EXPECT_EQ(Sweets::GetRecipeCaptionId(22).ToUtf8(), "ﾌﾝﾜｰﾘｺﾝﾎﾞ");
    EXPECT_EQ(Sweets::GetRecipeCaptionId(23).ToUtf8(), "");
    EXPECT_EQ(Sweets::GetRecipeCaptionId(-1).ToUtf8(), "");
}

TEST_F(PanelsTest, TheMonthlyTrendPageShowsTwelveMonthsInTwoColumns) {
    RecipeBuilder r;
    r.Pieces({0, 27});
    recipe::DrawAllTrendBoostWindow(g, r);
    const auto months = Only(Sprites(g), 'c', 40);
    // Per month its number's digits and the month mark (frame 11).
    int marks = 0;
    // The months' digits share the sheet with the mark, and 10 to 12 have two of them, so the
    // marks alone are counted. Each must stand in one of the two columns, at x 57 or 153.
    for (const Sprite& s : months)
        if (s.picture == 11) {
            ++marks;
            EXPECT_TRUE(s.x == 57 || s.x == 153);
        }
    EXPECT_EQ(marks, 12);
    EXPECT_TRUE(Texts(g, "各月の流行"));
}

}  // namespace
}  // namespace sweetshop::test
