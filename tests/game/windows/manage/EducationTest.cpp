// Clerk education: the random gains, the diminishing by base stat and the
// cap, the great success and its coin, and the window's four states, keys
// and medal spending.
#include "game/making/OwnedItems.h"
#include "tests/game/windows/manage/StaffFixture.h"

namespace sweetshop::test {
namespace {

namespace ed = game::windows::manage::educate;
using tovel::vanta::ui::Canvas;

// The gain is a level's lowest value plus one draw: 4 + 0..2 at level 1, 10 + 0..5 at level 2, 18
// + 0..9 at level 3. Level 7 behaves as level 3.
TEST_F(StaffTest, GrowthRangesByLevel) {
    struct Case {
        int32_t level, draw, gain, bound;
    };
    for (const Case& c : {Case{1, 0, 4, 3}, Case{1, 2, 6, 3}, Case{2, 0, 10, 6}, Case{2, 5, 15, 6},
                          Case{3, 0, 18, 10}, Case{3, 9, 27, 10}, Case{7, 9, 27, 10}}) {
        // Cleared so that the comparison sees just the bound asked for by this one call.
        bounds.clear();
        Draws({c.draw});
        EXPECT_EQ(ed::Growth(c.level), c.gain) << c.level;
        EXPECT_EQ(bounds, std::vector<int32_t>{c.bound}) << c.level;
    }
    EXPECT_EQ(ed::Growth(0), 0);  // no draw
    EXPECT_EQ(ed::Growth(-3), 0);
}

TEST(EducateRules, GainDiminishedByBaseStat) {
    struct Case {
        int32_t gain, base, out;
    };
    // The bases sit on both sides of the steps: 200/201, 400/401, 480/481, 580/581 and 650/651. Up
    // to 200 the gain passes whole; above 650 it is divided by 20 and truncated, so 27 gives 1 and
    // 18 gives 0.
    for (const Case& c : {Case{27, 651, 1}, Case{18, 651, 0}, Case{40, 650, 2}, Case{32, 581, 2},
                          Case{30, 580, 2}, Case{30, 481, 2}, Case{30, 480, 5}, Case{30, 401, 5},
                          Case{30, 400, 10}, Case{30, 301, 10}, Case{15, 250, 9}, Case{15, 201, 9},
                          Case{15, 200, 15}, Case{59, 9899, 2}})
        EXPECT_EQ(ed::Diminish(c.gain, c.base), c.out) << c.gain << " on " << c.base;
}

TEST(EducateRules, CourseTableAndUnknownIds) {
    EXPECT_EQ(ed::Name(3).ToUtf8(), "DVD鑑賞");
    EXPECT_EQ(ed::Medal(8), 50);
    EXPECT_EQ(ed::Difficult(7), 14);
    EXPECT_EQ(ed::ParamGrowth(4), (std::array<int32_t, 3>{1, 2, 2}));
    // Courses run from 0 to 8. The ids just outside give an empty name and zeros instead of
    // reading past the table.
    for (int32_t bad : {-1, 9}) {
        EXPECT_EQ(ed::Name(bad).ToUtf8(), "");
        EXPECT_EQ(ed::Medal(bad), 0);
        EXPECT_EQ(ed::Difficult(bad), 0);
        EXPECT_EQ(ed::ParamGrowth(bad), (std::array<int32_t, 3>{}));
    }
}

// Course 8 rolls all three stats at level 3 (bound 10) and its difficulty
// is 12; the coin (bound 2) follows a roll of 1 from the 14th great success.
TEST_F(StaffTest, ResolvingACourse) {
    struct Case {
        const char* name;
        std::array<int32_t, 3> stats, boosts;
        int32_t greatSoFar;
        std::vector<int32_t> draws;
        std::array<int32_t, 3> gains, after;
        bool great;
        std::vector<int32_t> bounds;
    };
    // Draws are used in order: three stat rolls, the success roll, then the coin where it applies.
    // In the first case 9, 0, 5 give 27, 18, 23; times 2.2 they are 59, 39, 50; the bases 700,
    // 100, 250 turn those into 2, 39, 31.
    const std::vector<Case> cases = {
        {"great success: x 2.2 truncated, then diminished",
         {700, 100, 250},
         {0, 0, 0},
         0,
         {9, 0, 5, 1},
         {2, 39, 31},
         {702, 139, 281},
         true,
         {10, 10, 10, 12}},
        {"plain: base 651+ divides by 20, 18 gives 0",
         {700, 700, 700},
         {0, 0, 0},
         0,
         {9, 0, 0, 0},
         {1, 0, 0},
         {701, 700, 700},
         false,
         {10, 10, 10, 12}},
        {"9999 with 100 from items still shows its gain and stays",
         {9999, 0, 0},
         {100, 0, 0},
         0,
         {9, 0, 0, 0},
         {1, 18, 18},
         {9999, 18, 18},
         false,
         {10, 10, 10, 12}},
        {"base charge 9998 takes 1 of a gain of 2",
         {0, 0, 9998},
         {0, 0, 0},
         0,
         {0, 0, 9, 1},
         {39, 39, 1},
         {39, 39, 9999},
         true,
         {10, 10, 10, 12}},
        {"13 before: the roll of 1 and a coin of 0 is no great success",
         {0, 0, 0},
         {0, 0, 0},
         13,
         {0, 0, 0, 1, 0},
         {18, 18, 18},
         {18, 18, 18},
         false,
         {10, 10, 10, 12, 2}},
        {"13 before: the roll of 1 and a coin of 1",
         {0, 0, 0},
         {0, 0, 0},
         13,
         {0, 0, 0, 1, 1},
         {39, 39, 39},
         {39, 39, 39},
         true,
         {10, 10, 10, 12, 2}},
        {"12 before: no coin",
         {0, 0, 0},
         {0, 0, 0},
         12,
         {0, 0, 0, 1},
         {39, 39, 39},
         {39, 39, 39},
         true,
         {10, 10, 10, 12}},
    };
    for (const Case& c : cases) {
        Human& h = Clerk(0);
        // Each case writes all the stats, boosts and the count, because Resolve changes the clerk
        // and the same one serves every case.
        h.makingSpeed_ = c.stats[0], h.speed_ = c.stats[1], h.charge_ = c.stats[2];
        h.item_boost_make = c.boosts[0], h.item_boost_speed = c.boosts[1];
        h.item_boost_charge = c.boosts[2];
        h.greatSuccessAmount_ = c.greatSoFar;
        bounds.clear();
        script.assign(c.draws.begin(), c.draws.end());
        const ed::Outcome o = ed::Resolve(h, 8);
        // The reported gain and the stored stat can differ. At 9999 with 100 from items the gain
        // is 1 and the stat stays, while 9998 without items has its gain of 2 cut to 1.
        EXPECT_EQ(o.gain, c.gains) << c.name;
        EXPECT_EQ((std::array<int32_t, 3>{h.makingSpeed_, h.speed_, h.charge_}), c.after) << c.name;
        EXPECT_EQ(o.great, c.great) << c.name;
        // The count grows only on a great success; a roll of 1 lost to the coin leaves it at 13.
        EXPECT_EQ(h.greatSuccessAmount_, c.greatSoFar + (c.great ? 1 : 0)) << c.name;
        // The bounds fix the number and order of the draws, and the empty script below shows that
        // none was left over.
        EXPECT_EQ(bounds, c.bounds) << c.name;
        EXPECT_TRUE(script.empty()) << c.name;
    }
}

class EducationTest : public StaffTest {
  protected:
    // Opening the window draws a comment, so a value has to be scripted first. The default of 1
    // differs from the 0 that the tests draw later, which lets them notice a new comment.
    SubForm* OpenEducate(int32_t comment = 1) {
        Draws({comment});
        return Open(game::windows::manage::MakeEducateForm());
    }
    static auto& P(SubForm* w) { return w->Manage(); }
};

TEST_F(EducationTest, ACourseRunsThroughItsStatesAndTheClosingPressStartsNothing) {
    // Enough for two runs of course 0, so a second course started by mistake would show in the
    // medals.
    Medals(6);
    // The sum is a saved total, so it is compared with its value from before the course.
    const int32_t educated = App().GetSaveInt(AppData::SAVEI_CLERK_EDUCATE_AMOUNT_SUM);
    SubForm* w = OpenEducate();
    EXPECT_EQ(Labels(*w), "|戻る|");
    Draws({0});  // the comment of this course
    Decide();    // course 0: 3 medals
    EXPECT_EQ(App().GetMedal(), 3);
    EXPECT_EQ(P(w).educateNow_, 46);
    EXPECT_EQ(M().commentId, 0);
    EXPECT_TRUE(W().autoSave_);
    EXPECT_EQ(Labels(*w), "||");
    Step({Canvas::KEY_SOFT2});  // no back label while training
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_EDUCATE);
    // The counter stood at 46; the soft key's step and these 44 bring it to 1, the last frame
    // before the result.
    Steps(44);
    EXPECT_EQ(P(w).educateNow_, 1);
    // Scripted only now because the rolls are made in the step where the counter runs out, not
    // when the course starts.
    Draws({2, 0});  // charge at level 1 rolls 6; difficulty 5 rolls no success
    Step();
    EXPECT_EQ(Clerk(0).charge_, 6);
    EXPECT_EQ(P(w).educateUp_charge_, 6);
    EXPECT_EQ(P(w).educateDrawUpStatus_, 110);
    EXPECT_EQ(App().GetSaveInt(AppData::SAVEI_CLERK_EDUCATE_AMOUNT_SUM), educated + 1);
    // The gains show for 110 frames, and only when that count is used up does the balloon start at
    // 50.
    Steps(110);
    EXPECT_EQ(P(w).educateDrawFukidashi_, 50);
    Step();
    EXPECT_EQ(P(w).educateDrawFukidashi_, 49);
    // The same key would start a course in the idle state. The 3 medals left would pay for it, so
    // their staying at 3 shows the press was used up by the balloon.
    Decide();  // dismisses the balloon only
    EXPECT_EQ(P(w).educateDrawFukidashi_, 0);
    EXPECT_EQ(P(w).educateNow_, 0);
    EXPECT_EQ(App().GetMedal(), 3);
    EXPECT_EQ(Labels(*w), "|戻る|");
    Back();
    EXPECT_NE(TopKind(), WindowKinds::TYPE_EDUCATE);
    // All the scripted draws were taken, so the course rolled as often as expected.
    EXPECT_TRUE(script.empty());
}

TEST_F(EducationTest, MedalsSpentOnlyWhenEnough) {
    // One medal short: the press must bring up the message and leave both the medals and the state
    // alone.
    Medals(2);
    SubForm* w = OpenEducate();
    Decide();  // course 0 costs 3
    EXPECT_EQ(App().GetMedal(), 2);
    EXPECT_EQ(P(w).educateNow_, 0);
    EXPECT_EQ(TopText(), "満足ﾒﾀﾞﾙが足りません");
    // The message window is on top and would take the next press, so it is removed first.
    Top()->Pop();
    Step();
    Medals(3);
    Draws({1});
    Decide();
    // Having exactly the price is enough, and it leaves zero.
    EXPECT_EQ(App().GetMedal(), 0);
    EXPECT_EQ(P(w).educateNow_, 46);
}

TEST_F(EducationTest, RowsWrapByFiveOrOverNineCoursesWithTheItem) {
    SubForm* w = OpenEducate();
    Step({Canvas::KEY_UP});
    EXPECT_EQ(w->select_, 4);
    Step({Canvas::KEY_DOWN});
    EXPECT_EQ(w->select_, 0);

    game::making::AddHaveItem(ed::kItemMoreCourses);
    Step({Canvas::KEY_UP});
    // select_ is the row on screen and scrollPageNow_ the first course shown; their sum is the
    // course. Up from course 0 wraps to 8, shown as row 4 with the list scrolled by 4.
    EXPECT_EQ(w->select_ + SubForm::Shared().core.scrollPageNow_, 8);
    EXPECT_EQ(w->select_, 4);
    Step({Canvas::KEY_DOWN});
    EXPECT_EQ(w->select_ + SubForm::Shared().core.scrollPageNow_, 0);
    Step({Canvas::KEY_UP});
    Step({Canvas::KEY_UP});
    EXPECT_EQ(w->select_ + SubForm::Shared().core.scrollPageNow_, 7);
    // The course started is the one shown highlighted: ﾌﾗﾝｽ語講座, 36 medals.
    Medals(40);
    Draws({0});
    Decide();
    // 40 less the 36 of course 7 leaves 4. Going by the row without the scroll would start another
    // course.
    EXPECT_EQ(App().GetMedal(), 4);
}

TEST_F(EducationTest, LeftAndRightCycleTheEmployedClerks) {
    OpenEducate();
    Step({Canvas::KEY_LEFT});
    // The fixture employs three clerks, so left from slot 0 goes round to slot 2.
    EXPECT_EQ(M().clerkSelectNow_, 2);
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(M().clerkSelectNow_, 0);

    // With one clerk the empty slots are passed over, and both keys come back to slot 0.
    W().clerkManage_ = {7, -1, -1, -1, -1, -1};
    Step({Canvas::KEY_LEFT});
    EXPECT_EQ(M().clerkSelectNow_, 0);
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(M().clerkSelectNow_, 0);
}

TEST_F(EducationTest, TheClerkWindowsFormReturnsToItsDataPage) {
    Draws({0});
    // The argument is the clerk's slot; this form also reserves the status page that is to be
    // shown again afterwards.
    Open(game::windows::manage::MakeEducateForm(2));
    EXPECT_EQ(M().clerkSelectNow_, 2);
    EXPECT_TRUE(M().charaStatusDrawFlagReserve_);
    EXPECT_EQ(M().commentId, 0);
}

TEST_F(EducationTest, WithoutAClerkItClosesAtOnce) {
    W().clerkManage_.fill(-1);
    M().clerkSelectNow_ = 0;
    OpenEducate();
    // Opening succeeds even with every slot empty; the window closes itself in its first update.
    Step();
    EXPECT_NE(TopKind(), WindowKinds::TYPE_EDUCATE);
}

TEST_F(EducationTest, ASlotNamingNoClerkStartsNoCourse) {
    // 99 is not the empty mark, so the slot counts as filled and the window stays open, but no
    // clerk has that id. A press must then cost nothing, and the back key must still work.
    W().clerkManage_ = {99, -1, -1, -1, -1, -1};
    SubForm* w = OpenEducate();
    Medals(3);
    Decide();
    EXPECT_EQ(App().GetMedal(), 3);
    EXPECT_EQ(P(w).educateNow_, 0);
    Back();
    EXPECT_NE(TopKind(), WindowKinds::TYPE_EDUCATE);
}

}  // namespace
}  // namespace sweetshop::test
