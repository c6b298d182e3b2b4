// The clear points: the single-precision figures, the rank letter, the
// line-by-line count and the high score kept at the end.
#include "game/windows/manage/ClearPoints.h"

#include "tests/game/windows/UpdateFixture.h"

namespace sweetshop::test {
namespace {

namespace am = game::windows::manage;
using game::state::AppData;

TEST(ClearPointFigures, SinglePrecisionProductsCutTowardZero) {
    struct Case {
        int32_t line;
        int64_t figure, points;
    } cases[] = {
        {0, 99999, 0},   {0, 100000, 1}, {0, 123456789, 1234}, {0, -250000, -2},
        {1, 999, 0},     {1, 12345, 12}, {5, 37, 3700},        {6, 8, 8000},
        {7, 162, 16200}, {8, 3, 3000},   {4, 777, 777},        {10, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(am::ClearPointsOf(c.line, c.figure), c.points) << c.line << " " << c.figure;
    EXPECT_EQ(am::RankLetter(8).ToUtf8(), "S");
    EXPECT_EQ(am::RankLetter(11).ToUtf8(), "∞");
    // A rank past the last letter gives an empty string.
    EXPECT_EQ(am::RankLetter(12).ToUtf8(), "");
}

class ClearPointsTest : public UpdateTest {
  protected:
    ClearPointsTest() {
        Game();
        am::RegisterClearPointKinds();
        App().SetSaveInt(AppData::SAVEI_BEST_TOTAL_RANK, 8);
        App().SetSaveInt(AppData::SAVEI_EXP_TOTAL_VOLUME, 4000);
        App().SetSaveInt(AppData::SAVEI_EXP_TOTAL_TASTE, 0);
        App().SetSaveInt(AppData::SAVEI_EXP_TOTAL_FLAVOR, 0);
        App().SetSaveInt(AppData::SAVEI_WIN_CONTEST_AMOUNT, 0);
    }
    static AppData& App() { return *AppData::GetInstance(); }
    // Presses decide once per frame until the window has gone.
    int32_t PressToTheEnd(SubForm* w) {
        int32_t presses = 0;
        // The limit of 20 presses ends the loop even if the window stays open, so callers check
        // afterwards that it has closed.
        while (w->CheckUsable() && presses < 20) {
            Decide();
            ++presses;
        }
        return presses;
    }
};

TEST_F(ClearPointsTest, BestRankShowsItsLetterAndFivePressesReachTheNextButton) {
    SubForm* w = Open(am::MakeClearPointForm());
    auto& parts = w->Manage();
    EXPECT_EQ(parts.edItems_[6].ToUtf8(), "S");
    EXPECT_EQ(parts.edPoints_[6], 8000);
    EXPECT_EQ(parts.edPoints_[1], 4);
    EXPECT_EQ(parts.edPoints_[4], parts.edPoints_[0] + 4);
    EXPECT_EQ(parts.edPoints_[9], parts.edPoints_[4] + parts.edPoints_[5] + 8000 +
                                      parts.edPoints_[7] + parts.edPoints_[8]);
    // select_ is the line being counted. Setting it and the five shown values back to zero makes
    // the presses start from a known point.
    w->select_ = 0;
    for (int32_t i = 0; i < 5; ++i)
        parts.edEffectPoints_[i] = 0;
    for (int32_t i = 0; i < 5; ++i) {
        // A press during the count fills the current line to its full value and moves on to the
        // next one.
        Decide();
        EXPECT_EQ(parts.edEffectPoints_[i], parts.edPoints_[i]) << i;
    }
    EXPECT_EQ(w->select_, 5);
    EXPECT_EQ(w->page_, 0);
    // With the five lines done the selection rests on the button, and this press turns the page.
    Decide();
    EXPECT_EQ(w->page_, 1);
}

TEST_F(ClearPointsTest, LinesCountUpByTheirStepWithoutKeys) {
    App().SetSaveInt(AppData::SAVEI_EXP_TOTAL_VOLUME, 0);
    SubForm* w = Open(am::MakeClearPointForm());
    auto& parts = w->Manage();
    parts.edPoints_[0] = 2500;
    parts.edEffectPoints_[0] = 0;
    w->select_ = 0;
    Step();
    EXPECT_EQ(parts.edEffectPoints_[0], 1000);
    Step();
    Step();
    EXPECT_EQ(parts.edEffectPoints_[0], 2500);
    EXPECT_EQ(w->select_, 1);
}

TEST_F(ClearPointsTest, HighScoreKeptOnlyWhenBeatenAndTheSystemRecordAlwaysSaved) {
    for (bool beaten : {false, true}) {
        App().SetSysString(AppData::SYSSAVES_HIGHSCORE_NAME, String(u"前の店"));
        App().SetSaveString(AppData::SAVES_NAME, String(u"今の店"));
        SubForm* w = Open(am::MakeClearPointForm());
        const int64_t total = w->Manage().edPoints_[9];
        // Equalling the high score does not beat it; the total has to be greater by at least one.
        App().SetHighScore(beaten ? total - 1 : total);
        PressToTheEnd(w);
        EXPECT_FALSE(w->CheckUsable());
        // Overwriting the values in memory makes sure that what is read below comes from the
        // system record written while the window closed.
        App().SetHighScore(-5);
        App().SetSysString(AppData::SYSSAVES_HIGHSCORE_NAME, String(u""));
        ASSERT_EQ(App().LoadSystem(), AppData::SystemLoad::Loaded);
        // The score reads the same in both rounds, since an unbeaten record already equals the
        // total. The shop name is what tells whether the record was replaced.
        EXPECT_EQ(App().GetHighScore(), total) << beaten;
        EXPECT_EQ(App().GetSysString(AppData::SYSSAVES_HIGHSCORE_NAME).ToUtf8(),
                  beaten ? "今の店" : "前の店");
    }
}

}  // namespace
}  // namespace sweetshop::test
