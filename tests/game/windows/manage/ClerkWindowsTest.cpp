// The role window, the finishing talk and the making-clerk window with its
// hand-over to the making screen.
#include "game/making/MakingForm.h"
#include "game/persons/Roster.h"
#include "game/windows/manage/ClerkWindows.h"
#include "tests/game/windows/UpdateFixture.h"

namespace sweetshop::test {
namespace {

using game::making::MakingForm;
using game::persons::Human;
using game::state::WorldState;
namespace mg = game::windows::manage;

// The constructor builds the clerk roster before any test asks ClerkAt for a person, then
// registers the window kinds the forms here belong to. Tests arrange the shared world and read
// back what the windows wrote.
class ClerkWindowsTest : public UpdateTest {
  protected:
    ClerkWindowsTest() {
        game::persons::CreateAllClerkData();
        mg::InstallClerkWindowKinds();
    }
    // Every slot is reset to -1 first, so the slots after the last id stay empty. Ids start at one
    // while ClerkAt counts from zero: id 7 is ClerkAt(6). The list must not be longer than the
    // slot array, as the index is not checked.
    static void Hire(std::initializer_list<int32_t> ids) {
        auto& slots = WorldState::Get().clerkManage_;
        slots.fill(-1);
        size_t i = 0;
        for (int32_t id : ids)
            slots[i++] = id;
    }
    // Returned by reference, so a test can plant a stale slot before a window opens and read the
    // same variable afterwards.
    static int32_t& Slot() { return SubForm::Shared().manage.clerkSelectNow_; }
    // The walks a clerk has been given: its script rows.
    static int32_t Rows(const Human& h) { return h.scriptLength_; }
};

TEST_F(ClerkWindowsTest, RoleConfirmedRestartsTheWalkEvenWhenUnchanged) {
    Hire({4, 7});
    // Slot 1 of {4, 7} names id 7, the person fetched on the next line.
    WorldState::Get().clerkSelectNow2_ = 1;
    Human& clerk = *game::persons::ClerkAt(6);
    // The second 0 repeats the role just given, so that round shows the walk comes from confirming
    // and not from a change of role.
    for (int32_t choice : {1, 0, 0}) {
        SCOPED_TRACE(choice);
        // Emptied each round; otherwise rows left from the previous round would satisfy the check
        // at the end.
        clerk.ClearScript();
        Open(mg::MakeChangeRoleForm(String(u"ダミー文字列"), choice));
        EXPECT_EQ(Labels(*Top()), "|戻る|");
        Decide();
        EXPECT_EQ(TopKind(), -1);
        EXPECT_EQ(clerk.role_, choice == 1 ? Human::ROLE_CHARGE_AND_REGI : Human::ROLE_KITCHEN);
        EXPECT_GT(Rows(clerk), 0);  // walking to the new job
    }
}

TEST_F(ClerkWindowsTest, RoleFlipsWithTheSideKeysAndBackChangesNothing) {
    Hire({4});
    WorldState::Get().clerkSelectNow2_ = 0;
    Human& clerk = *game::persons::ClerkAt(3);
    clerk.role_ = Human::ROLE_KITCHEN;
    Open(mg::MakeChangeRoleForm(String(u"ダミー文字列"), 0));
    // With two choices the side keys wrap: right goes 0 to 1, then left goes to 0 and left again
    // goes round to 1.
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(Shared().manage.charaRoleChangeSelect_, 1);
    Step({Canvas::KEY_LEFT});
    Step({Canvas::KEY_LEFT});
    EXPECT_EQ(Shared().manage.charaRoleChangeSelect_, 1);
    // The window's choice stands at 1 here while the clerk is in the kitchen, so an unchanged role
    // proves that leaving by the back key drops the choice.
    Back();
    EXPECT_EQ(TopKind(), -1);
    EXPECT_EQ(clerk.role_, Human::ROLE_KITCHEN);
}

TEST_F(ClerkWindowsTest, FinishingTalkGivesWayToTheMakingClerkWindow) {
    Hire({2});
    Open(mg::MakeTalkAndClerkForm(String(u"一頁目\t二頁目")));
    EXPECT_EQ(Labels(*Top()), "|戻る|");
    SubForm* talk = Top();
    // A press may only finish writing the page instead of turning it, so several are allowed. The
    // limit of five makes a stuck window fail the test rather than hang it.
    for (int i = 0; i < 5 && talk->textIdx_ == 0; ++i)
        Decide();
    EXPECT_EQ(talk->textIdx_, 1);  // the second page
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_TALK_AND_CLERK);
    for (int i = 0; i < 5 && TopKind() == WindowKinds::TYPE_TALK_AND_CLERK; ++i)
        Decide();
    EXPECT_EQ(TopKind(), WindowKinds::TYPE_MAKING_CLERK);
    // The talk window is replaced, not covered: nothing remains beneath the new one.
    EXPECT_EQ(Stack(), std::vector<int32_t>{WindowKinds::TYPE_MAKING_CLERK});
    EXPECT_EQ(Labels(*Top()), "||");
}

TEST_F(ClerkWindowsTest, MakingClerkSlotIsKeptInRange) {
    Hire({2, 5, 9});
    // Only slots 0 to 2 are filled, so 5 is out of range and opening must bring it back to 0.
    Slot() = 5;  // left by another window
    Open(mg::MakeMakingClerkForm());
    EXPECT_EQ(Slot(), 0);
    Step({Canvas::KEY_LEFT});
    EXPECT_EQ(Slot(), 2);
    // The title counts from one: slot 2 of three clerks reads 3/3.
    EXPECT_EQ(mg::GetClerkDataPage(*Top()).title.ToUtf8(), "仕上げる店員選択 3/3");
    Step({Canvas::KEY_RIGHT});
    EXPECT_EQ(Slot(), 0);
    const mg::ClerkDataPage page = mg::GetClerkDataPage(*Top());
    EXPECT_EQ(page.title.ToUtf8(), "仕上げる店員選択 1/3");
    EXPECT_TRUE(page.arrows);
    // A person set in humanId_ hides the arrows even though three clerks are still hired.
    Shared().core.humanId_ = 4;
    EXPECT_FALSE(mg::GetClerkDataPage(*Top()).arrows);
}

TEST_F(ClerkWindowsTest, OneClerkShowsOneOfOneWithoutArrows) {
    Hire({6});
    Open(mg::MakeMakingClerkForm());
    const mg::ClerkDataPage page = mg::GetClerkDataPage(*Top());
    EXPECT_EQ(page.title.ToUtf8(), "仕上げる店員選択 1/1");
    EXPECT_FALSE(page.arrows);
}

TEST_F(ClerkWindowsTest, HandOverWritesTheMakingState) {
    Hire({2, 5});
    auto& s = MakingForm::S();
    // Nonzero leftovers, so that the zeros checked after the hand-over can only come from a reset.
    s.statusUpAppearance_ = s.statusUpTaste_ = s.statusUpFlavor_ = 9;
    s.logCameraY = 12;
    s.logTouchScrollSlide_ = 3;
    Open(mg::MakeMakingClerkForm());
    // Moves from id 2 to id 5, which tells the chosen clerk apart from the first one.
    Step({Canvas::KEY_RIGHT});
    Decide();
    EXPECT_EQ(TopKind(), -1);
    EXPECT_EQ(s.statusUpAppearance_ + s.statusUpTaste_ + s.statusUpFlavor_, 0);
    EXPECT_EQ(s.selectCategory_, MakingForm::CATEGORY_CLERK);
    EXPECT_EQ(s.logCameraY, 0);
    EXPECT_EQ(s.logTouchScrollSlide_, 0);
    EXPECT_EQ(s.useSkillBeforeWait_, 56);
    EXPECT_TRUE(s.clerkAttackNow_);
    const Human& walker = MakingForm::O().useSkillHuman_;
    EXPECT_EQ(walker.id_, 5);
    EXPECT_TRUE(walker.exist_);
    EXPECT_EQ(walker.x_, 145.0f);
    EXPECT_EQ(walker.y_, 180.0f);
    EXPECT_EQ(walker.speed_, 130);
    EXPECT_EQ(walker.direction_, 2);
    // Fatal on a wrong count, because the rows are indexed directly below.
    ASSERT_EQ(Rows(walker), 3);
    using game::persons::kScriptEmpty;
    // The walk keeps y at 180 and goes from x 145 to 105, at the same 130 that speed_ holds.
    EXPECT_EQ(walker.script_[0],
              (game::persons::ScriptRow{game::persons::SCR_MOVE, 105, 180, 130}));
    EXPECT_EQ(walker.script_[1],
              (game::persons::ScriptRow{game::persons::SCR_WAIT, 23, 1, kScriptEmpty}));
    EXPECT_EQ(walker.script_[2],
              (game::persons::ScriptRow{game::persons::SCR_WAIT_ATTACK, 40, 1, kScriptEmpty}));
}

TEST_F(ClerkWindowsTest, NoHiredClerkStillHandsOver) {
    Hire({});
    // A slot left over with nobody hired; the window must still open, close and set the wait.
    Slot() = 3;
    Open(mg::MakeMakingClerkForm());
    Decide();
    EXPECT_EQ(TopKind(), -1);
    EXPECT_EQ(MakingForm::S().useSkillBeforeWait_, 56);
    EXPECT_FALSE(MakingForm::O().useSkillHuman_.exist_);
    // The screen's skill phase then runs with nobody and ends.
    MakingForm screen;
    // The slot may be negative when nobody is hired, hence the clamp to 0 in the loop below.
    screen.selectClerk_ = Slot();
    for (int i = 0; i < 31; ++i)
        screen.SelectClerkAttack(screen.selectClerk_ < 0 ? 0 : screen.selectClerk_);
    EXPECT_TRUE(MakingForm::S().endPrepare_);
}

TEST_F(ClerkWindowsTest, MaleFigureByHead) {
    // Heads 21 to 43 count as male, both ends included; each end is tested with its neighbour
    // outside.
    for (const auto& [head, male] :
         {std::pair{20, false}, std::pair{21, true}, std::pair{43, true}, std::pair{44, false}}) {
        WorldState::Get().myself_head = head;
        EXPECT_EQ(mg::CheckMySelfIsMale(), male) << head;
    }
}

}  // namespace
}  // namespace sweetshop::test
