// The behaviour-script queue and the interpreter's hold / continue / end
// rules, with the mended faults: a head without behaviour, a full queue, an
// empty appended command and the per-update row limit.

#include <optional>
#include <vector>

#include "tests/game/HeardSounds.h"
#include "tests/game/floor/FloorFixture.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

using ScriptTest = FloorTest;

// What a removed or cleared row must look like. Comparing all four cells also catches an argument
// left over from an earlier command.
constexpr ScriptRow kEmptyRow{kScriptEmpty, kScriptEmpty, kScriptEmpty, kScriptEmpty};

TEST_F(ScriptTest, WaitCountsDownInItsRowAndTheNextRowStartsInTheSameUpdate) {
    // The wait counts down in its own first argument: 3 leaves 2, then 1, and the third update
    // ends the row and goes on to the balloon. 0 and -4 still take one update, just as 1 does.
    const struct {
        int32_t a;
        int32_t finishesIn;
    } cases[] = {{3, 3}, {1, 1}, {0, 1}, {-4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a);
        Human h;
        Place(h, 50, 50);
        h.AddScript(game::persons::SCR_WAIT, c.a, 1);
        h.AddScript(game::persons::SCR_SET_FUKIDASHI, game::persons::FUKIDASHI_OISII, 30, 2);
        for (int32_t update = 1; update <= c.finishesIn; ++update) {
            // Spoiled before every update, so the 0 expected afterwards shows that the wait resets
            // the pose each time and not just when it starts.
            h.frame_ = 9;
            h.Script();
            EXPECT_EQ(h.frame_, 0) << "b = 1 holds the pose";
            if (update < c.finishesIn) {
                EXPECT_EQ(h.scriptLength_, 2);
                EXPECT_EQ(h.script_[0][1], c.a - update);
                EXPECT_EQ(h.fukidashi_, -1);
            }
        }
        EXPECT_EQ(h.scriptLength_, 0);
        EXPECT_EQ(h.fukidashi_, FUKIDASHI_OISII);
        EXPECT_EQ(h.fukidashiFrame_, 30);
        EXPECT_EQ(h.fukidashiWait_, 2);
    }
}

TEST_F(ScriptTest, WaitAttackHoldsThePoseOnlyWhileItRuns) {
    Human h;
    Place(h, 0, 0);
    // With a count of 2 the first update leaves the flag set and the second, which ends the row,
    // clears it, so the flag does not outlive its row.
    h.AddScript(game::persons::SCR_WAIT_ATTACK, 2, 0);
    h.Script();
    EXPECT_TRUE(h.attackNow_);
    h.Script();
    EXPECT_FALSE(h.attackNow_);
    EXPECT_EQ(h.scriptLength_, 0);
}

TEST_F(ScriptTest, WhichRowsRunInAnUpdate) {
    // A walk to the person's own spot finishes at once and the balloon runs
    // behind it; a balloon ends the update, so a walk behind it waits.
    Human here;
    Place(here, 120, 146);
    here.AddScript(game::persons::SCR_MOVE, 120, 146, 100);
    here.AddScript(game::persons::SCR_SET_FUKIDASHI, game::persons::FUKIDASHI_KOREDA, 10, 0);
    here.Script();
    EXPECT_EQ(here.scriptLength_, 0);
    EXPECT_EQ(here.fukidashi_, FUKIDASHI_KOREDA);

    Human later;
    Place(later, 100, 100);
    later.AddScript(game::persons::SCR_SET_FUKIDASHI, game::persons::FUKIDASHI_KOREDA, 10, 0);
    later.AddScript(game::persons::SCR_MOVE, 100, 140, 100);
    later.Script();
    EXPECT_EQ(later.fukidashi_, FUKIDASHI_KOREDA);
    EXPECT_EQ(later.y_, 100.0f);
    ASSERT_EQ(later.scriptLength_, 1);
    later.Script();
    // A last argument of 100 gives one unit per update here: y goes from 100 to 101 on the way to
    // 140, so the walk is still under way.
    EXPECT_EQ(later.y_, 101.0f);
    EXPECT_EQ(later.state_, Human::STATE_MOVE);
}

// The door's chime is heard through the game's sound set, which a game state holds.
class DoorTest : public StateTest {
  protected:
    // heard is an optional so that it can be built in the body, after the world is reset, from the
    // game that the StateTest base already holds. On the way out it is destroyed before that base,
    // so it does not outlast the game.
    DoorTest() {
        WorldState::Reset();
        heard.emplace(Game());
    }
    ~DoorTest() override { WorldState::Reset(); }
    std::optional<HeardSounds> heard;
};

TEST_F(DoorTest, AtTheDoorTheWaitBecomesTheHeadAndRunsAtOnce) {
    // At door frame 3 the wait stays as the head and three rows remain; at 10 and 12 it ends as
    // well and two are left. Passing turns the person DOWN from y 150 and UP from 190 but keeps
    // LEFT at 180. Sound 26 belongs to a person coming in; one who is leaving passes without it.
    const struct {
        int32_t doorFrame;
        bool leaving;
        float y;
        int32_t length, state, direction;
        std::vector<int32_t> sounds;
    } cases[] = {
        {3, false, 150, 3, Human::STATE_WAIT_AUTO_DOOR, Human::DIRECTION_LEFT, {}},
        {10, false, 150, 2, Human::STATE_MOVE, Human::DIRECTION_DOWN, {26}},
        {12, true, 190, 2, Human::STATE_MOVE, Human::DIRECTION_UP, {}},
        {12, false, 180, 2, Human::STATE_MOVE, Human::DIRECTION_LEFT, {26}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doorFrame);
        WorldState& w = WorldState::Get();
        w.autoDoorOpenFrame_ = c.doorFrame;
        // Preset to a value other than 0, so that the 0 expected after a pass shows that passing
        // restarts this count.
        w.autoDoorOpenFullFrame_ = 7;
        Human h;
        h.x_ = 60;
        h.y_ = c.y;
        h.direction_ = Human::DIRECTION_LEFT;
        h.goHomeNow_ = c.leaving;
        // The target is the person's own spot, so the walk ends at once and the door wait takes
        // its place within this one update.
        h.AddScript(game::persons::SCR_MOVE_ENTRANCE, 60, int32_t(c.y), 190);
        h.AddScript(game::persons::SCR_WAIT, 5);
        h.AddScript(game::persons::SCR_MOVE, 0, 0, 100);
        h.Script();
        EXPECT_EQ(h.scriptLength_, c.length);
        EXPECT_EQ(h.state_, c.state);
        EXPECT_EQ(h.direction_, c.direction);
        EXPECT_EQ(heard->Plays(), c.sounds);
        // Indexed from the tail because the door wait may still be in front: with length 3 the two
        // rows are 1 and 2, with length 2 they are 0 and 1.
        EXPECT_EQ(h.script_[c.length - 2][0], SCR_WAIT) << "the two rows stay behind";
        EXPECT_EQ(h.script_[c.length - 1][0], SCR_MOVE);
        if (c.length == 3) {
            EXPECT_EQ(h.script_[0][0], SCR_WAIT_DOOR);
        } else {
            EXPECT_EQ(w.autoDoorOpenFullFrame_, 0);
        }
    }
}

TEST_F(ScriptTest, WalksThatQueueTheirFollowUp) {
    const struct {
        int32_t command, next;
    } cases[] = {
        {game::persons::SCR_MOVE_SEEK_SHELF, game::persons::SCR_SEEK_SHELF},
        // Cooking runs at once and, with no dough in hand, goes for some.
        {game::persons::SCR_MOVE_RETURN_COCKROOM, game::persons::SCR_TAKE_DOUGH},
        {game::persons::SCR_MOVE_OVEN_AND_OPEN, game::persons::SCR_CLERK_OVEN_IN},
        {game::persons::SCR_GO_TABLE_AND_EAT, game::persons::SCR_EAT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Human h;
        Place(h, 30, 198);
        h.frame_ = 5;
        // Place put the person on the target already, so each walk arrives in the first update and
        // its follow-up gets its turn in the same call.
        h.AddScript(c.command, 30, 198, 100);
        h.Script();
        // The seek look-around ends the update itself; the others' follow-up
        // holds or queues itself again.
        if (c.next == game::persons::SCR_SEEK_SHELF) {
            EXPECT_EQ(h.scriptLength_, 0);
        } else {
            ASSERT_EQ(h.scriptLength_, 1);
            EXPECT_EQ(h.script_[0][0], c.next);
        }
        if (c.command == game::persons::SCR_GO_TABLE_AND_EAT) {
            // frame_ was 5 before the update, so 0 shows that the meal starts its pose count
            // afresh.
            EXPECT_EQ(h.frame_, 0);
            EXPECT_EQ(h.state_, Human::STATE_EAT);
        }
    }
}

TEST_F(ScriptTest, EatingStartsItsClockOnceAndHoldsUntilTheMealEnds) {
    for (bool drink : {false, true}) {
        Human h;
        Place(h, 0, 0);
        // Three pieces set the clock to 90, or 110 with a drink; the same update takes one off,
        // which gives the 89 and 109 expected below.
        h.purchaseAmount_ = 3;
        h.eatInDrinkFlag_ = drink;
        h.AddScript(game::persons::SCR_EAT);
        h.Script();
        EXPECT_EQ(h.state_, Human::STATE_EAT);
        // Set, then counted down by the meal's first frame.
        EXPECT_EQ(h.eatTime_, drink ? 109 : 89);
        // Moved close to the end by hand: a clock set again on the second update would read 89 or
        // 109 instead of 3, and frame_ would not keep its 8.
        h.eatTime_ = 4;
        h.frame_ = 8;
        h.Script();
        EXPECT_EQ(h.eatTime_, 3) << "started only once";
        EXPECT_EQ(h.frame_, 8);
        EXPECT_EQ(h.scriptLength_, 1);
    }
}

TEST_F(ScriptTest, TheJudgeOrdersAfterTenFramesAndNoBalloon) {
    Human h;
    Place(h, 0, 0);
    h.dendouFukidashi_ = -1;
    h.AddScript(game::persons::SCR_DENDOU_ORDER, game::persons::LIKE_KIND_CREAM);
    h.AddScript(game::persons::SCR_DENDOU_SAITEN);
    // Runs nine updates, one short of the ten the order needs, so the order is still the head
    // afterwards.
    for (int i = 1; i < 10; ++i)
        h.Script();
    EXPECT_EQ(h.orderFrame_, 9);
    EXPECT_EQ(h.state_, Human::STATE_ORDER);
    // The next update would be the tenth, but a balloon other than -1 keeps both rows in the
    // queue. The order ends in the first update after the balloon has gone, so the frame count
    // alone is not enough.
    h.dendouFukidashi_ = 4;
    h.Script();
    EXPECT_EQ(h.scriptLength_, 2) << "a balloon showing holds the order";
    h.dendouFukidashi_ = -1;
    h.Script();
    EXPECT_EQ(h.orderFrame_, 0);
    EXPECT_EQ(h.like_1_kind, LIKE_KIND_CREAM) << "the like is told";
    EXPECT_GE(h.dendouFukidashiStringId_, 39);
    ASSERT_EQ(h.scriptLength_, 1);
    EXPECT_EQ(h.state_, Human::STATE_DENDOU_SAITEN) << "the judging runs in the same update";
    EXPECT_TRUE(h.notBeHurry_);
    EXPECT_EQ(h.eatReaction_, 0);
    // eatReaction_ was 0 with the earlier string and becomes the smile in the update after this id
    // is set, so the reaction depends on which string is showing.
    h.dendouFukidashiStringId_ = Human::DENDOU_STR_ID_GOTISOUSAMA;
    h.Script();
    EXPECT_EQ(h.eatReaction_, Human::REACTION_SMILE);
    EXPECT_EQ(h.scriptLength_, 1) << "judging holds until the queue is cleared";
}

TEST_F(ScriptTest, QueueOperations) {
    Human h;
    Place(h, 0, 0);
    h.AddScript(game::persons::SCR_WAIT, 1);
    h.RemoveScript(0);
    EXPECT_EQ(h.scriptLength_, 0);
    EXPECT_EQ(h.script_[0], kEmptyRow);
    h.RemoveScript(0);  // nothing on an empty queue
    EXPECT_EQ(h.scriptLength_, 0);

    h.AddScript(game::persons::SCR_MOVE, 1, 2, 3);
    h.AddScript(game::persons::SCR_EAT);
    // The last argument of InsertScript is the index, and the ones before it fill the row. WAIT
    // goes in at 0 ahead of MOVE and EAT, SEEK_SHELF at 3, which equals the length and so is the
    // tail, and SET_EFFECT at 2, pushing EAT and SEEK_SHELF back by one. Cells not given stay
    // kScriptEmpty.
    h.InsertScript(game::persons::SCR_WAIT, 7, 0);
    h.InsertScript(game::persons::SCR_SEEK_SHELF, 3);
    h.InsertScript(game::persons::SCR_SET_EFFECT, 1, 2, 2);
    ASSERT_EQ(h.scriptLength_, 5);
    const ScriptRow want[] = {
        {game::persons::SCR_WAIT, 7, kScriptEmpty, kScriptEmpty},
        {game::persons::SCR_MOVE, 1, 2, 3},
        {game::persons::SCR_SET_EFFECT, 1, 2, kScriptEmpty},
        {game::persons::SCR_EAT, kScriptEmpty, kScriptEmpty, kScriptEmpty},
        {game::persons::SCR_SEEK_SHELF, kScriptEmpty, kScriptEmpty, kScriptEmpty},
    };
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(h.script_[i], want[i]) << i;
    // Taking out row 1 moves rows 2 to 4 up by one, so SET_EFFECT is now at 1, and the freed last
    // row must be emptied too.
    h.RemoveScript(1);
    EXPECT_EQ(h.script_[1], want[2]);
    EXPECT_EQ(h.script_[4], kEmptyRow);
    h.ClearScript();
    EXPECT_EQ(h.scriptLength_, 0);
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(h.script_[i], kEmptyRow);
}

TEST_F(ScriptTest, ClearingARestockingClerkGivesTheShelfBack) {
    WorldState& w = WorldState::Get();
    Human h;
    Place(h, 0, 0, true);
    // The clerk has shelf 4 reserved and six pieces in hand. Clearing the queue has to undo both,
    // since the row that would have finished the restocking is dropped with it.
    h.nowChargingId_ = 4;
    h.pickSucretFlag_ = true;
    h.purchaseAmount_ = 6;
    h.AddScript(game::persons::SCR_MOVE_SHELF_CHARGE, 40, 146, 180);
    h.ClearScript();
    EXPECT_TRUE(w.chargeAvailableShelf_[4]);
    EXPECT_EQ(h.nowChargingId_, -1);
    EXPECT_FALSE(h.pickSucretFlag_);
    EXPECT_EQ(h.purchaseAmount_, 0);
    // The other six flags must stay false: clearing frees the clerk's own shelf and does not open
    // the rest.
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(w.chargeAvailableShelf_[i], i == 4);

    // A reservation outside the shelves frees nothing and still ends.
    h.nowChargingId_ = 9;
    h.ClearScript();
    EXPECT_EQ(h.nowChargingId_, -1);
    EXPECT_TRUE(Logged(ScriptFault::IndexOutOfRange));
}

TEST_F(ScriptTest, AHeadWithoutBehaviourHoldsInsteadOfHanging) {
    for (int32_t command : {int32_t(game::persons::SCR_MOVE_MAKE_SUCRET),
                            int32_t(game::persons::SCR_CLERK_COOKING_WAIT), 32, -1, kScriptEmpty}) {
        SCOPED_TRACE(command);
        Clean();
        Human h;
        Place(h, 0, 0);
        // InsertScript is used because AddScript refuses kScriptEmpty, which is one of the
        // commands tried here.
        ASSERT_TRUE(h.InsertScript(command, 0));
        h.AddScript(game::persons::SCR_SET_FUKIDASHI, 1, 1, 1);
        h.Script();
        // The second update shows that the hold lasts: the head is neither dropped nor skipped, so
        // the balloon behind it does not get to run.
        h.Script();
        EXPECT_EQ(h.scriptLength_, 2);
        EXPECT_EQ(h.script_[0][0], command);
        EXPECT_EQ(h.fukidashi_, -1);
        EXPECT_TRUE(Logged(ScriptFault::UnknownCommand));
    }
}

TEST_F(ScriptTest, OneUpdateRunsAtMostSixtyFourRows) {
    Human h;
    Place(h, 0, 0);
    // A queue at its usual capacity refuses a 33rd row, too few to reach the row limit, so this
    // one is given the long capacity.
    h.script_.capacity = game::persons::ScriptQueue::LONG_ROWS;
    // A wait of 0 ends in the update that starts it and lets the next row run, so without a limit
    // all 100 would go in one call. With it 64 run and 36 remain, which the second update
    // finishes.
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(h.AddScript(SCR_WAIT, 0));
    h.Script();
    EXPECT_EQ(h.scriptLength_, 100 - Human::SCRIPT_ROWS_PER_UPDATE);
    EXPECT_TRUE(Logged(ScriptFault::RowCap));
    h.Script();
    EXPECT_EQ(h.scriptLength_, 0);
}

TEST_F(ScriptTest, AFullQueueAndBadIndexesAreRefusedAndLeaveTheQueueAsItWas) {
    Human h;
    Place(h, 0, 0);
    for (int i = 0; i < 32; ++i)
        ASSERT_TRUE(h.AddScript(SCR_WAIT, i));
    // Kept for comparison because the length alone would miss a refused insert that had already
    // shifted or overwritten rows.
    const auto before = h.script_.rows;
    EXPECT_FALSE(h.AddScript(SCR_EAT));
    EXPECT_FALSE(h.InsertScript(SCR_EAT, 0));
    EXPECT_EQ(h.scriptLength_, 32);
    EXPECT_EQ(h.script_.rows, before);
    EXPECT_TRUE(Logged(ScriptFault::QueueFull));

    Human s;
    Place(s, 0, 0);
    s.AddScript(game::persons::SCR_WAIT, 1);
    // With one row in the queue the valid indexes are 0 and 1: 2 would leave a gap behind the
    // tail, and -1 lies before the head.
    EXPECT_FALSE(s.InsertScript(SCR_EAT, 2));
    EXPECT_FALSE(s.InsertScript(SCR_EAT, -1));
    EXPECT_TRUE(s.InsertScript(SCR_EAT, 1)) << "at the length is the tail";
    EXPECT_EQ(s.scriptLength_, 2);
    EXPECT_TRUE(Logged(ScriptFault::InsertPastLength));

    // An empty command would leave an unwritten row as the head.
    Human e;
    Place(e, 0, 0);
    EXPECT_FALSE(e.AddScript(kScriptEmpty));
    EXPECT_EQ(e.scriptLength_, 0);
    e.Script();
    // The refused row left the queue empty, so Script finds no head to report. The same value put
    // in through InsertScript does log this fault.
    EXPECT_FALSE(Logged(ScriptFault::UnknownCommand));
}

TEST_F(ScriptTest, AnEffectKindOutsideTheTableEndsTheStepWithoutRunningIt) {
    Human h;
    Place(h, 0, 0);
    h.AddScript(game::persons::SCR_SET_EFFECT, 5, 100);
    h.Script();
    // The refused row is still in the queue. The length of 1 further down means something else:
    // there the effect ran and was removed, and the balloon row is the one left waiting.
    EXPECT_EQ(h.scriptLength_, 1);
    EXPECT_TRUE(Logged(ScriptFault::ArgumentOutOfRange));
    Human ok;
    Place(ok, 0, 0);
    ok.AddScript(game::persons::SCR_SET_EFFECT, Human::EFFECT_SATISFACTION, 100);
    ok.AddScript(game::persons::SCR_SET_FUKIDASHI, 1, 1, 1);
    ok.Script();
    EXPECT_EQ(ok.scriptLength_, 1) << "an effect ends the update";
}

}  // namespace
}  // namespace sweetshop::test
