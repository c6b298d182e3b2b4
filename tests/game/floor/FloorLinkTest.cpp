// The shop screen's calls answered by the real pool and clerk list: the
// tick's walk updates the persons, resets one who walked off screen, and
// removes a clerk by shifting the later ones down.
#include "game/floor/FloorLink.h"
#include "game/floor/Roster.h"
#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "tests/game/floor/FloorFixture.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

using game::main::FloorCalls;
using game::save::HeldWorld;
using game::save::RecordKinds;
namespace fl = game::floor;

// The calls, the roster links and the record kinds are set process-wide through static functions,
// so each case installs them afresh and the destructor takes them out again; otherwise they would
// reach into the next test.
class FloorLinkTest : public StateTest {
  protected:
    // The pool and the clerk list are filled last, once the world is reset and the floor
    // installed.
    FloorLinkTest() {
        WorldState::Reset();
        Game();
        RecordKinds::Reset();
        fl::InstallFloor();
        fl::CreateAllCharaData();
        fl::CreateAllClerkData();
    }
    ~FloorLinkTest() override {
        FloorCalls::Install(nullptr);
        fl::RosterLinks::Reset();
        RecordKinds::Reset();
        WorldState::Reset();
    }
};

TEST_F(FloorLinkTest, TheTicksWalkReachesTheRealPersons) {
    FloorCalls& floor = FloorCalls::Get();
    ASSERT_EQ(floor.PersonCount(), 85);
    ASSERT_EQ(floor.ClerkCount(), 20);
    Human& h = *fl::PoolPerson(12);
    h.exist_ = true;
    h.x_ = 271.75f;
    h.y_ = -3.5f;
    h.frame_ = 4;
    // A long wait keeps the person where they stand, so the update shows in the frame alone and
    // the position can be checked exactly.
    h.AddScript(SCR_WAIT, 1000);
    EXPECT_TRUE(floor.PersonPresent(12));
    EXPECT_FALSE(floor.PersonPresent(13));
    floor.UpdatePerson(12);
    EXPECT_EQ(h.frame_, 5);
    EXPECT_EQ(floor.PersonFrame(12), 5);
    // Positions are cut toward zero, not rounded down: 271.75 reads as 271 and -3.5 as -3, where a
    // floor would give -4.
    EXPECT_EQ(floor.PersonX(12), 271);
    EXPECT_EQ(floor.PersonY(12), -3);

    // Each field a visit leaves behind is set first, so that the checks after the call prove it
    // was cleared.
    h.purchaseAmount_ = 2;
    h.pickSucretFlag_ = true;
    h.dashNow_ = true;
    h.SetFukidashi(FUKIDASHI_KAEROU, 10, 0);
    floor.SendPersonHome(12);
    EXPECT_FALSE(h.exist_);
    EXPECT_EQ(h.scriptLength_, 0);
    EXPECT_EQ(h.purchaseAmount_, 0);
    EXPECT_FALSE(h.pickSucretFlag_);
    EXPECT_FALSE(h.dashNow_);
    EXPECT_EQ(h.fukidashi_, -1);

    // Out of range: the neutral answers.
    EXPECT_FALSE(floor.PersonPresent(85));
    EXPECT_EQ(floor.ClerkFukidashi(-1), -1);
    // The pool's places run from 0 to 84, so 85 is the first one past the end; the call has to
    // return without touching anyone.
    floor.UpdatePerson(85);
}

TEST_F(FloorLinkTest, ClerksAreUpdatedAndARemovalShiftsTheLaterOnesDown) {
    FloorCalls& floor = FloorCalls::Get();
    Human& c = *fl::ClerkAt(1);
    c.exist_ = true;
    c.frame_ = 0;
    floor.UpdateClerk(1);
    EXPECT_EQ(floor.ClerkFrame(1), 1);
    EXPECT_TRUE(floor.ClerkPresent(1));
    floor.SetClerkFukidashi(1, FUKIDASHI_OHAYOU, 30, 4);
    EXPECT_EQ(floor.ClerkFukidashi(1), FUKIDASHI_OHAYOU);
    EXPECT_EQ(floor.ClerkFukidashiWait(1), 4);
    floor.RemoveClerk(0);
    EXPECT_EQ(floor.ClerkCount(), 19);
    // Clerk ids start at 1, so the clerk with id 2 began at index 1 and now stands at index 0,
    // with the balloon set above still on them.
    EXPECT_EQ(fl::ClerkAt(0)->id_, 2);
    EXPECT_EQ(floor.ClerkFukidashi(0), FUKIDASHI_OHAYOU);
}

TEST_F(FloorLinkTest, TheRegisterClerkIsTheFirstRosterSlotsHallClerk) {
    auto& roster = WorldState::Get().clerkManage_;
    roster = {-1, 9, 4, 2, -1, -1};
    // The empty slot (-1) and the kitchen clerk 9 are passed over, so clerk 4 answers ahead of
    // clerk 2, who comes later in the roster.
    fl::SeekClerkFromId(9)->role_ = Human::ROLE_KITCHEN;
    EXPECT_EQ(FloorCalls::Get().RegisterClerkId(), 4);
    roster = {9, -1, -1, -1, -1, -1};
    EXPECT_EQ(FloorCalls::Get().RegisterClerkId(), -1);
}

TEST_F(FloorLinkTest, TheWagesArePaidForThePresentClerks) {
    for (int32_t i : {0, 3, 7}) {
        fl::ClerkAt(i)->salary_ = 1000 * (i + 1);
        // Clerk 7 is absent, so their 8000 must stay out of the sum.
        fl::ClerkAt(i)->exist_ = i != 7;
    }
    EXPECT_EQ(app_->GetRunningCostHuman(), 1000 + 4000);
}

TEST_F(FloorLinkTest, TheStartUpPutsPersonsBehindTheGameRecordsPools) {
    const RecordKinds& kinds = RecordKinds::Get();
    ASSERT_TRUE(kinds.customer);
    ASSERT_TRUE(kinds.clerk);
    EXPECT_EQ(kinds.customers, 85);
    EXPECT_EQ(kinds.clerks, 20);
    // The held list is emptied before the factory is asked, and the person it then makes carries
    // id 0.
    HeldWorld::Get().humans_.clear();
    auto first = kinds.customer();
    auto* person = dynamic_cast<Human*>(first.get());
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->id_, 0);
}

}  // namespace
}  // namespace sweetshop::test
