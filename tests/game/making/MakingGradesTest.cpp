// The grade tables, the end comment and the final values' cap.
#include <tuple>

#include "game/making/MakingForm.h"
#include "game/making/MakingGrades.h"
#include "game/state/AppData.h"
#include "game/sweets/Sweets.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

using game::making::MakingForm;
using game::state::AppData;
using game::sweets::Sweets;
namespace grades = game::making::grades;

// Checks the making screen's grading, end comment, final values and reward slots without running a
// whole session. The graders are static functions compared with literal rows or with the threshold
// tables. The other cases write shared state first, either the Sweets instance or the slots behind
// MakingForm::S(), then call the function and read the same fields back. The constructor resets
// the world state for each case, and OverLimit writes the save flag that CheckGrade depends on.
class GradesTest : public StateTest {
  protected:
    GradesTest() {
        game::state::WorldState::Reset();
        Game();
    }
    void OverLimit(bool on) {
        AppData::GetInstance()->SetSaveInt(game::state::SAVEI_FLAG_OVER_LIMIT, on ? 1 : 0);
    }
};

TEST_F(GradesTest, ParameterGradeUnlocksSAndInfinityWithTheLimitFlag) {
    // Neighbouring rows straddle a step: 60 is still grade 0 and 61 is grade 1. Without the flag
    // the grade stops at 5, so 10000 gives 5, while with it 3000 gives 8 and 10000 gives 11.
    const std::tuple<int32_t, int32_t, int32_t> rows[] = {
        // value, without the flag, with it
        {60, 0, 0},  {61, 1, 1},  {150, 1, 1},  {151, 2, 2},  {321, 3, 3},  {551, 4, 4},
        {800, 4, 4}, {801, 5, 5}, {2999, 5, 5}, {3000, 5, 8}, {9999, 5, 8}, {10000, 5, 11},
    };
    for (const auto& [value, plain, unlocked] : rows) {
        // The flag stays in the save between rows, so it has to be cleared again before the plain
        // check.
        OverLimit(false);
        EXPECT_EQ(MakingForm::CheckGrade(value), plain) << value;
        OverLimit(true);
        EXPECT_EQ(MakingForm::CheckGrade(value), unlocked) << value;
    }
}

TEST_F(GradesTest, TablesGiveTheFirstThresholdExceeded) {
    using Fn = int32_t (*)(int32_t);
    struct Table {
        const char* name;
        Fn grade;
        const grades::Thresholds& above;
    };
    const Table tables[] = {
        {"sampling", &MakingForm::CheckSamplingPopGrade, grades::kSamplingPop},
        {"visitors", &MakingForm::CheckMonthlyComeAmountGrade, grades::kMonthlyComeAmount},
        {"pieces", &MakingForm::CheckMonthlySalesAmountGrade, grades::kMonthlySalesAmount},
        {"money", &MakingForm::CheckMonthlySalesMoneyGrade, grades::kMonthlySalesMoney},
        {"total", &MakingForm::CheckMonthlyTotlaGrade, grades::kMonthlyTotal},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(t.grade(0), 0);
        for (size_t i = 0; i < t.above.size(); ++i) {
            // Thresholds run from the highest down, so entry i belongs to grade 11 - i: entry 0 is
            // grade 11 and entry 10 is grade 1.
            const int32_t v = t.above[i];
            if (v < 0)
                continue;  // a grade the table skips
            const int32_t grade = int32_t(11 - i);
            EXPECT_EQ(t.grade(v + 1), grade) << v;
            // The comparison is strict, so the threshold itself falls to a lower grade. That need
            // not be the next number down, because of skipped grades: 66 visitors give 8 but 65
            // give 5.
            EXPECT_LT(t.grade(v), grade) << v;
        }
    }
    EXPECT_EQ(MakingForm::CheckSamplingPopGrade(1000), 11);
    EXPECT_EQ(MakingForm::CheckSamplingPopGrade(999), 10);
    EXPECT_EQ(MakingForm::CheckMonthlyComeAmountGrade(66), 8);
    EXPECT_EQ(MakingForm::CheckMonthlyComeAmountGrade(65), 5);
    // The count tables have no grades 6 and 7.
    for (int32_t v = 0; v < 400; ++v) {
        const int32_t g = MakingForm::CheckMonthlySalesAmountGrade(v);
        EXPECT_TRUE(g != 6 && g != 7) << v;
    }
}

TEST_F(GradesTest, EndCommentByTheLeadingValueAndItsSize) {
    // Columns are appearance, taste, flavour and the expected text. The largest value picks the
    // family of comments and its size picks one of three: up to 299, 300 to 599, and 600 or more.
    const std::tuple<int32_t, int32_t, int32_t, const char*> rows[] = {
        {100, 100, 600, "ほぅ…芳醇な香りですね!!"},
        {100, 100, 299, "甘い匂いがします。"},
        {100, 100, 300, "ふんわり優しい香り…!!"},
        {100, 600, 100, "これはよだれが止まりません!!早く食べたいです。"},
        {100, 299, 100, "おいしそうですね。"},
        {100, 599, 100, "とてもおいしそうですね!!"},
        {600, 100, 100, "はっ…うっとりしてしまいました。"},
        {299, 100, 100, "なかなかのいい感じですね。"},
        {300, 100, 100, "見栄えが素晴らしいですね!!"},
        // Ties: appearance over taste, either over flavour.
        {500, 500, 500, "見栄えが素晴らしいですね!!"},
        {500, 500, 501, "ふんわり優しい香り…!!"},
        {100, 650, 650, "これはよだれが止まりません!!早く食べたいです。"},
    };
    Sweets sweet;
    for (const auto& [a, t, f, want] : rows) {
        sweet.finalAppearance_ = a;
        sweet.finalTaste_ = t;
        sweet.finalFlavor_ = f;
        EXPECT_EQ(MakingForm::GetEndComment(sweet).ToUtf8(), want) << a << " " << t << " " << f;
    }
}

TEST_F(GradesTest, FinalValuesAreRawPlusBoostAndCappedWhenDrawn) {
    Sweets& s = Sweets::GetInstance();
    s.appearance_ = 700;
    s.appearanceBoost_ = 400;
    s.taste_ = 10;
    s.tasteBoost_ = 5;
    // The sum is stored as it is, 700 + 400 = 1100 and 10 + 5 = 15. The cap is checked separately
    // through Draw.
    MakingForm::CulcResult();
    EXPECT_EQ(s.finalAppearance_, 1100);
    EXPECT_EQ(s.finalTaste_, 15);
    const int32_t limit = AppData::GetInstance()->GetParamLimit();
    // One above the limit, whatever the limit is, so the draw must cut it by exactly one while the
    // taste of 15 stays untouched.
    s.finalAppearance_ = limit + 1;
    MakingForm screen;
    screen.Draw(nullptr);
    EXPECT_EQ(s.finalAppearance_, limit);
    EXPECT_EQ(s.finalTaste_, 15);
}

TEST_F(GradesTest, RewardSlotsRiseAndFree) {
    auto& m = MakingForm::S();
    m.upEffect_[3] = 1;
    m.upEffectY_[3] = 100;
    m.upHanabiEffect_[4] = 1;
    // Forty updates are the last at which slot 3 is still in use; the one after them frees it and
    // sets its fields to -1.
    for (int i = 0; i < 40; ++i) {
        MakingForm::UpdateUpEffectAll();
        MakingForm::UpdateUpHanabiEffectAll();
    }
    EXPECT_EQ(m.upEffectFrame_[3], 40);
    EXPECT_EQ(m.upEffectY_[3], 100 - 4);  // frames 18, 24, 30 and 36
    MakingForm::UpdateUpEffectAll();
    MakingForm::UpdateUpHanabiEffectAll();
    EXPECT_EQ(m.upEffect_[3], -1);
    EXPECT_EQ(m.upEffectY_[3], -1);
    EXPECT_EQ(m.upHanabiEffect_[4], -1);
    MakingForm::AddMedal();
    // Adds to the single medal of the call without an argument, so the total is 1 + 4 = 5.
    MakingForm::AddMedal(4);
    EXPECT_EQ(m.medalAmount_, 5);
}

}  // namespace
}  // namespace sweetshop::test
