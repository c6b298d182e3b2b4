// One person's update as tables of single updates: the rescues of stuck
// persons, the register clerk's stay and bow, the dice, idle clerks' new
// work, and the closing-time tests.
#include <string>

#include "framework/app/FormBase.h"
#include "game/persons/Roster.h"
#include "game/state/AppData.h"
#include "game/state/MakingState.h"
#include "tests/framework/app/FormTestSupport.h"
#include "tests/game/OwnedItemsSetup.h"
#include "tests/game/floor/FloorFixture.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

using game::state::MakingState;
namespace pe = game::persons;

// Fixture for single-person updates: it starts a game with all customers and clerks created, sets
// the clock to ten in the morning and puts the shop screen on top. The tests pose one person
// through its fields and script, run Update and read the fields back. WorldState is shared beyond
// a test, so it is reset both before and after.
class UpdateTest : public StateTest {
  protected:
    UpdateTest() {
        WorldState::Reset();
        MakingState::Rebuild();
        Game();
        pe::CreateAllCharaData();
        pe::CreateAllClerkData();
        Clock(36000);
        // The shop screen on top: the no-move rescue runs only then.
        forms_.Push(core::New<tovel::vanta::form::FormBase>(AppData::FORMID_GAME));
        forms_.Execute();
    }
    ~UpdateTest() override { WorldState::Reset(); }
    // Takes seconds since midnight, while the save slot counts in quarters of a second: 36000 is
    // stored as 144000.
    void Clock(int32_t seconds) {
        app_->SetSaveInt(AppData::SAVEI_WEEK, 0);
        app_->SetSaveInt(AppData::SAVEI_TIME, seconds * 4);
    }
    // Hands out pool person 30 on each call, so whatever is not set here, counters and script rows
    // included, carries over from an earlier call in the same test. oldX_ and oldY_ are set to the
    // standing place, so the first update already sees a person who has not moved.
    static Human& Customer(float x, float y) {
        Human& h = *pe::PoolPerson(30);
        h.exist_ = true;
        h.x_ = x;
        h.y_ = y;
        h.oldX_ = core::FloatToInt(x);
        h.oldY_ = core::FloatToInt(y);
        h.state_ = Human::STATE_WAIT;
        h.AddScript(game::persons::SCR_WAIT, 100000);
        return h;
    }
    // The index counts from 0 and a clerk's id is one higher, so Clerk(2, role) is the clerk with
    // id 3. Position and script are left for the caller to set.
    static Human& Clerk(int32_t index, int32_t role) {
        Human& c = *pe::ClerkAt(index);
        c.exist_ = true;
        c.role_ = role;
        c.speed_ = 100;
        return c;
    }
    static void Updates(Human& h, int32_t n) {
        for (int32_t i = 0; i < n; ++i)
            h.Update();
    }
    formtest::FormManagerBase forms_;
};

// A customer standing at 80 gains 1 an update, so the count reads 10 after ten updates and the
// eleventh rescues. Half a pixel off, at 80.5, nothing is counted. A stuck pick away from the
// shelf spots is held until update 41; on a shelf spot both reasons add up to 2 an update, giving
// 10 after five updates and the rescue on the sixth.
TEST_F(UpdateTest, AShelfRescueCountsOnlyOnAnExactSpotAndSendsTheCustomerHome) {
    struct Case {
        float x, y;
        bool picking;  // moving with a pick at the head and nothing in hand
        int32_t perUpdate, rescueAt;
    };
    for (const Case& c :
         {Case{80, 170, false, 1, 11}, Case{80.5f, 170, false, 0, 0}, Case{120, 146, false, 1, 11},
          Case{100, 160, true, 1, 41}, Case{80, 170, true, 2, 6}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        Human& h = Customer(c.x, c.y);
        // Customer has just added a wait row; it must go so that the row under test is at the head
        // and scriptLength_ stays 1.
        h.ClearScript();
        h.AddScript(c.picking ? game::persons::SCR_PICK_SUCRET : game::persons::SCR_WAIT, 100000);
        h.waitTimeCount_ = 0;
        // A pick past its last count holds, with nothing in hand.
        h.pickCount_ = c.picking ? 10 : 0;
        h.state_ = c.picking ? Human::STATE_MOVE : Human::STATE_WAIT;
        // A case without a rescue has rescueAt 0 and is watched for 59 updates instead, with its
        // count expected to stay 0.
        const int32_t limit = c.rescueAt ? c.rescueAt : 60;
        for (int32_t u = 1; u < limit; ++u) {
            h.Update();
            ASSERT_EQ(h.waitTimeCount_, std::min(u * c.perUpdate, 1000)) << "update " << u;
            ASSERT_EQ(h.scriptLength_, 1);
        }
        if (!c.rescueAt)
            continue;
        const int32_t frame = h.frame_;
        h.pickSucretFlag_ = false;
        h.Update();
        // The way home from the shelves replaces the script.
        EXPECT_EQ(h.script_[0], (ScriptRow{SCR_MOVE_ENTRANCE, 120, 170, h.speed_ - 20}));
        EXPECT_EQ(h.waitTimeCount_, 0);
        EXPECT_EQ(h.frame_, frame) << "the rescue ends the update";
    }
}

// Six updates, an absence of three and four more updates give 10, not 13 and not 4: absence
// neither raises nor clears the count. The next update is then the eleventh counted one and
// rescues.
TEST_F(UpdateTest, TheShelfCountSurvivesBetweenVisits) {
    Human& h = Customer(80, 170);
    Updates(h, 6);
    h.exist_ = false;
    Updates(h, 3);
    h.exist_ = true;
    Updates(h, 4);
    EXPECT_EQ(h.waitTimeCount_, 10);
    h.Update();
    EXPECT_EQ(h.script_[0][0], SCR_MOVE_ENTRANCE);
}

TEST_F(UpdateTest, AKitchenClerkWalkingTooLongIsSentBackToCooking) {
    Human& c = Clerk(8, Human::ROLE_KITCHEN);
    c.x_ = 189;
    c.y_ = 120;
    c.speed_ = 1;
    c.haveDough_ = true;  // so the cooking it is sent back to kneads
    // The target is so far off at speed 1 that the walk cannot end by arrival; a change of the
    // head row can only come from the rescue.
    c.AddScript(game::persons::SCR_MOVE, -30000, 120, 1);
    for (int32_t u = 1; u <= 100; ++u) {
        c.Update();
        ASSERT_EQ(c.script_[0][0], SCR_MOVE) << "update " << u;
        ASSERT_EQ(c.nazo_count, u);
    }
    // Update 101: a count of 100 is still tolerated, the next one replaces the walk.
    c.Update();
    EXPECT_EQ(c.script_[0][0], SCR_CLERK_COOKING);

    // A hall clerk's walk is never counted.
    Human& hall = Clerk(0, Human::ROLE_CHARGE_AND_REGI);
    // Starts above zero so that the check shows the count being cleared, not just left unraised.
    hall.nazo_count = 50;
    hall.AddScript(game::persons::SCR_MOVE, -30000, 155, 1);
    hall.Update();
    EXPECT_EQ(hall.nazo_count, 0);
}

// Without a register clerk the count equals the number of updates up to 300, and update 301 sends
// the customer to the entrance and clears it. With one, each update clears the count and then
// raises it, so it reads 1 throughout and the limit is never reached.
TEST_F(UpdateTest, TheNoMoveRescueFiresAtThreeHundredAndOneWithoutARegisterClerk) {
    for (const bool regiClerk : {false, true}) {
        SCOPED_TRACE(regiClerk ? "with a register clerk" : "without");
        WorldState::Get().existRegiClerk_ = regiClerk;
        Human& h = Customer(100, 160);
        h.noWaitCount = 0;
        for (int32_t u = 1; u <= 300; ++u) {
            h.Update();
            // The register clerk restarts the count before it is raised.
            ASSERT_EQ(h.noWaitCount, regiClerk ? 1 : u);
        }
        h.Update();
        EXPECT_EQ(h.script_[0][0], regiClerk ? SCR_WAIT : SCR_MOVE_ENTRANCE);
        EXPECT_EQ(h.noWaitCount, regiClerk ? 1 : 0);
        // The next Customer call returns the same person and adds a row; an entrance row left here
        // would stay in front of it.
        h.ClearScript();
    }
    // Standing on a fractional place, queued or eating: never counted.
    WorldState::Get().existRegiClerk_ = false;
    struct Case {
        float x;
        int32_t queuePlace, state;
    };
    // Each case breaks just one condition of the rescue and keeps the other two. Nothing here sets
    // noWaitCount back after the pass above left it at 1, so the expected 0 also needs the updates
    // to clear it.
    for (const Case& c : {Case{100.5f, 0, Human::STATE_WAIT}, Case{100, 2, Human::STATE_WAIT},
                          Case{100, 0, Human::STATE_EAT}}) {
        Human& h = Customer(c.x, 160);
        h.regiWaitCount_ = c.queuePlace;
        h.state_ = c.state;
        Updates(h, 5);
        EXPECT_EQ(h.noWaitCount, 0) << c.x << " " << c.queuePlace << " " << c.state;
        h.ClearScript();
    }
}

TEST_F(UpdateTest, TheNoMoveRescueRunsOnlyWhileTheShopScreenIsOnTop) {
    forms_.Push(core::New<tovel::vanta::form::FormBase>(AppData::FORMID_SUB));
    forms_.Execute();
    Human& h = Customer(100, 160);
    Updates(h, 10);
    EXPECT_EQ(h.noWaitCount, 0);
}

// While the saved queue count is above zero, iamRegiNow_ stays at 60 and the update itself puts
// the clerk at the register, (175, 134), facing down. Once the queue is empty it falls by 1 an
// update: 59 updates bring it to 1, and the sixtieth ends the stay and gives the walk back.
TEST_F(UpdateTest, ARegisterClerkStaysWhileCustomersQueueThenWalksBack) {
    Human& c = Clerk(0, Human::ROLE_CHARGE_AND_REGI);
    c.iamRegiNow_ = 60;
    c.goToRegiNow_ = true;
    app_->SetSaveInt(AppData::SAVEI_REGI_WAIT_COUNT, 3);
    for (int32_t u = 0; u < 5; ++u) {
        c.Update();
        ASSERT_EQ(c.iamRegiNow_, 60);
        ASSERT_EQ(c.state_, Human::STATE_REGI);
        ASSERT_EQ(c.direction_, Human::DIRECTION_DOWN);
    }
    EXPECT_EQ(c.x_, 175.0f);
    EXPECT_EQ(c.y_, 134.0f);
    app_->SetSaveInt(AppData::SAVEI_REGI_WAIT_COUNT, 0);
    for (int32_t left = 59; left >= 1; --left) {
        c.Update();
        ASSERT_EQ(c.iamRegiNow_, left);
        ASSERT_TRUE(c.goToRegiNow_);
    }
    c.Update();
    EXPECT_EQ(c.iamRegiNow_, 0);
    EXPECT_FALSE(c.goToRegiNow_);
    // Guards the reads of rows 0 and 1; further rows may follow them.
    ASSERT_GE(c.scriptLength_, 2);
    EXPECT_EQ(c.script_[0], (ScriptRow{SCR_MOVE, 193, 134, 100}));
    EXPECT_EQ(c.script_[1], (ScriptRow{SCR_MOVE_STOCK, 201, 155, 100}));
}

// The poses are one letter an update, s for standing and b for bowing. Without item 8 there are 12
// standing and 8 bowing updates, with it 7 and 8, and one more standing update closes both.
TEST_F(UpdateTest, TheGreetingBowStandsThenBowsForTheRestOfItsFrames) {
    for (const bool shortBow : {false, true}) {
        SCOPED_TRACE(shortBow ? "with item 8" : "without");
        SetOwnedItems(8, shortBow ? 1 : 0);
        // A different clerk for each pass, so the second does not inherit the first one's bow or
        // bubble.
        Human& c = Clerk(shortBow ? 1 : 0, Human::ROLE_CHARGE_AND_REGI);
        c.iamRegiNow_ = 60;
        // One customer in the queue keeps the clerk at the register for the length of the bow.
        app_->SetSaveInt(AppData::SAVEI_REGI_WAIT_COUNT, 1);
        app_->SetSaveInt(AppData::SAVEI_OZIGI_COUNT, 1);
        c.Update();
        EXPECT_EQ(c.fukidashi_, FUKIDASHI_ARIGATOU);
        EXPECT_EQ(c.fukidashiFrame_, 20);
        EXPECT_EQ(c.fukidashiWait_, 7) << "a delay of 8, counted once already";
        EXPECT_EQ(app_->GetSaveInt(AppData::SAVEI_OZIGI_COUNT), 0);
        std::string poses(1, c.state_ == Human::STATE_OZIGI ? 'b' : 's');
        // The pose is read after the update, so the last letter belongs to the update that brought
        // ozigiNow_ to 0.
        while (c.ozigiNow_ > 0) {
            c.Update();
            poses += c.state_ == Human::STATE_OZIGI ? 'b' : 's';
        }
        const std::string stand(shortBow ? 7 : 12, 's');
        EXPECT_EQ(poses, stand + "bbbbbbbb" + "s");
    }
}

TEST_F(UpdateTest, TheDieTurnsInJackpotModeOnEveryNinthBoardFrame) {
    Human& h = Customer(100, 160);
    h.SetSugorokuNo(9);
    EXPECT_EQ(h.GetSugorokuNo(), 6);
    WorldState& w = WorldState::Get();
    struct Case {
        int32_t jpPoint, frame, before, after;
    };
    // 18 is a multiple of nine and 19 is not; the die turns only at 5 points, goes from 6 round to
    // 1, and a die at 0 stays at 0.
    for (const Case& c : {Case{5, 18, 6, 1}, Case{5, 18, 3, 4}, Case{5, 19, 6, 6},
                          Case{4, 18, 6, 6}, Case{5, 18, 0, 0}}) {
        w.sugorokuJpPoint_ = c.jpPoint;
        w.sugorokuFrame_ = c.frame;
        h.sugorokuNo_ = c.before;
        h.Update();
        EXPECT_EQ(h.sugorokuNo_, c.after) << c.jpPoint << " " << c.frame << " " << c.before;
    }
}

// 32400 is 9:00 and 82800 is 23:00, in seconds. Both limits are tested on each side: closed from
// 23:00 on, open again from 9:00 on. CloseTimeDontAct stays false at all of these times.
TEST_F(UpdateTest, TheKitchenClosesBeforeNineAndAfterElevenAtNight) {
    Human h;
    struct Case {
        int32_t time;
        bool closed;
    };
    for (const Case& c : {Case{82799, false}, Case{82800, true}, Case{32399, true},
                          Case{32400, false}, Case{50000, false}}) {
        Clock(c.time);
        EXPECT_EQ(h.CloseTimeDontAct2(), c.closed) << c.time;
        EXPECT_FALSE(h.CloseTimeDontAct());
    }
}

// New work is appended behind a waiting row instead of replacing it, and five updates must not
// append it twice. A kitchen clerk at y 146 first gets walks to the kitchen instead of the cooking
// row.
TEST_F(UpdateTest, AnIdleClerkGetsItsNewWorkOnceEvenBehindAWaitingRow) {
    struct Case {
        int32_t role;
        float y;
        bool waiting;
        std::vector<int32_t> commands;
    };
    for (const Case& c :
         {Case{Human::ROLE_CHARGE_AND_REGI,
               155,
               false,
               {game::persons::SCR_MOVE_STOCK, game::persons::SCR_CLERK_PATROL}},
          Case{Human::ROLE_CHARGE_AND_REGI,
               155,
               true,
               {game::persons::SCR_WAIT, game::persons::SCR_MOVE_STOCK,
                game::persons::SCR_CLERK_PATROL}},
          Case{Human::ROLE_KITCHEN, 120, false, {game::persons::SCR_CLERK_COOKING}},
          Case{Human::ROLE_KITCHEN,
               120,
               true,
               {game::persons::SCR_WAIT, game::persons::SCR_CLERK_COOKING}},
          Case{Human::ROLE_KITCHEN,
               146,
               true,
               {game::persons::SCR_WAIT, game::persons::SCR_MOVE, game::persons::SCR_MOVE}}}) {
        SCOPED_TRACE(std::to_string(c.role) + " " + std::to_string(c.y) + " " +
                     std::to_string(c.waiting));
        // Every case uses the same clerk, so the fields that steer the choice are set again each
        // time.
        Human& k = Clerk(2, c.role);
        k.ClearScript();
        k.x_ = 193;
        k.y_ = c.y;
        k.iamRegiNow_ = 0;
        k.nowChargeShelfId_ = 3;
        if (c.waiting)
            k.AddScript(game::persons::SCR_WAIT, 100000);
        // The new rows start at the next update, so no walk has begun.
        Updates(k, c.waiting ? 5 : 1);
        ASSERT_EQ(k.scriptLength_, int32_t(c.commands.size()));
        for (size_t i = 0; i < c.commands.size(); ++i)
            EXPECT_EQ(k.script_[int32_t(i)][0], c.commands[i]) << "row " << i;
        EXPECT_EQ(k.nowChargeShelfId_, c.role == Human::ROLE_KITCHEN ? 10 : 3);
    }
    // Reads the rows left by the last case, the kitchen clerk at y 146, so that case has to stay
    // last in the table.
    Human& k = *pe::ClerkAt(2);
    EXPECT_EQ(k.script_[1], (ScriptRow{SCR_MOVE, 193, 146, 100}));
    EXPECT_EQ(k.script_[2], (ScriptRow{SCR_MOVE, 193, 120, 100}));
}

TEST_F(UpdateTest, AnAbsentPersonStopsAfterItsCountersAndDropsItsParticles) {
    Human& h = *pe::PoolPerson(3);
    // One below the largest int32_t: the next update gives 0 instead of counting on to the limit.
    h.frame_ = 2147483646;
    h.money_lv_ = 0;
    h.regiWalk_ = 2;
    h.enterForced_ = 4;
    h.fukidashi_ = 5;
    h.fukidashiFrame_ = 10;
    h.fukidashiWait_ = 0;
    h.effectBurst_.emplace_back();
    h.Update();
    EXPECT_EQ(h.frame_, 0);
    EXPECT_EQ(h.money_lv_, 1);
    EXPECT_EQ(h.regiWalk_, 1);
    EXPECT_TRUE(h.effectBurst_.empty());
    EXPECT_EQ(h.enterForced_, 4);
    EXPECT_EQ(h.fukidashiFrame_, 10);
}

// A level of 4 turns 1000 into 1820. enterForced_ falls from 2 to 1 here, whereas an absent person
// keeps it.
TEST_F(UpdateTest, ThePresentPersonsSpendingMoneyIsSetEveryUpdate) {
    Human& h = Customer(100, 160);
    h.defaultMoney_ = 1000;
    h.money_lv_ = 4;
    h.enterForced_ = 2;
    h.Update();
    EXPECT_EQ(h.boostMoney_, 1820);
    EXPECT_EQ(h.enterForced_, 1);
}

TEST_F(UpdateTest, TheStockPlacesNumberThePresentHallClerksOfTheFirstRosterEntries) {
    auto& roster = WorldState::Get().clerkManage_;
    roster = {3, -1, 5, 7, -1, -1};
    for (int32_t id : {3, 5, 7}) {
        Human& c = Clerk(id - 1, Human::ROLE_CHARGE_AND_REGI);
        // 9 marks a place that SetWaitTurn has not written.
        c.wait_stock_no_ = 9;
    }
    Human& caller = Customer(100, 160);
    caller.wait_stock_no_ = 9;
    caller.SetWaitTurn();
    // Three ids listed: the first three entries are looked at, 7 is not.
    EXPECT_EQ(pe::SeekClerkFromId(3)->wait_stock_no_, 0);
    EXPECT_EQ(pe::SeekClerkFromId(5)->wait_stock_no_, 1);
    EXPECT_EQ(pe::SeekClerkFromId(7)->wait_stock_no_, 9);
    EXPECT_EQ(caller.wait_stock_no_, 9);

    // Two ids are listed, so the first two entries are looked at. Clerk 3 now works in the kitchen
    // and is passed over without using up a number, so clerk 5 gets 0.
    roster = {3, 5, -1, -1, -1, -1};
    pe::SeekClerkFromId(3)->role_ = Human::ROLE_KITCHEN;
    pe::SeekClerkFromId(3)->wait_stock_no_ = 9;
    caller.SetWaitTurn();
    EXPECT_EQ(pe::SeekClerkFromId(3)->wait_stock_no_, 9);
    EXPECT_EQ(pe::SeekClerkFromId(5)->wait_stock_no_, 0);
}

}  // namespace
}  // namespace sweetshop::test
