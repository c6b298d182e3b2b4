// The clerks' work over the real kitchen line with a scripted conveyor: the
// restocking pace and capacity by skill, the waiting places, the patrol's
// hours and shelf choice, a full shelf, the pieces' cost and sparkle; the
// kitchen's hours, the end of kneading, the oven choice and loading, the
// dough pile and the work places.
#include <set>
#include <string>

#include "game/data/ShopObjects.h"
#include "game/making/KitchenLine.h"
#include "game/persons/Roster.h"
#include "game/state/AppData.h"
#include "tests/game/OwnedItemsSetup.h"
#include "tests/game/floor/FloorFixture.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

using game::data::Dough;
using game::data::Shelf;
using game::data::ShopObjects;
using game::data::TempSucret;
namespace pe = game::persons;
namespace mk = game::making;

// Each test starts from a reset world at 10:30 (37800 seconds) with every shelf full at 20 of 20,
// of kind 9 and unreserved. No shelf needs goods until a test lowers one, so the shelves a test
// names are the only candidates for restocking.
class ClerkWorkTest : public StateTest {
  protected:
    ClerkWorkTest() {
        WorldState::Reset();
        Game();
        pe::CreateAllCharaData();
        pe::CreateAllClerkData();
        Clock(36000 + 1800);
        for (Shelf& s : ShopObjects::Get().shelf_) {
            s.available_ = true;
            s.maxAmountsOfGoods_ = 20;
            s.amountsOfGoods_ = 20;
            s.goods_.sucretKind_ = 9;
        }
        WorldState::Get().chargeAvailableShelf_.fill(true);
    }
    ~ClerkWorkTest() override { WorldState::Reset(); }
    // Tests give the time in seconds of the day; the saved value is four times that with the week
    // held at 0, so nine o'clock, 32400, is stored as 129600.
    void Clock(int32_t seconds) {
        app_->SetSaveInt(AppData::SAVEI_WEEK, 0);
        app_->SetSaveInt(AppData::SAVEI_TIME, seconds * 4);
    }
    // Hands out the roster's own clerk, not a copy, so the code under test sees it too. Only
    // presence, role, speed and position are set: script, skill, goods and reservations stay as an
    // earlier loop pass left them, and the tests that reuse a clerk must clear those themselves.
    static Human& Clerk(int32_t index, int32_t role, float x, float y) {
        Human& c = *pe::ClerkAt(index);
        c.exist_ = true;
        c.role_ = role;
        c.speed_ = 100;
        c.x_ = x;
        c.y_ = y;
        return c;
    }
    // Sweets waiting in the basket, in arrival order.
    static void Conveyor(int32_t kind, int32_t n, int32_t rare = 0) {
        auto& list = ShopObjects::Get().sucretOnConveyor;
        for (int32_t i = 0; i < n; ++i) {
            // The first `rare` pieces of the call are the rare ones: Conveyor(4, 14, 1) queues one
            // rare piece and then 13 plain ones.
            TempSucret& t = list.emplace_back(0, 0, kind, i < rare);
            t.available_ = true;
            // The list has already grown by this piece, hence the minus one. Numbering runs on
            // over several calls: one piece of kind 4 and then three of kind 2 get 0, 1, 2 and 3.
            t.kagoNo_ = int32_t(list.size()) - 1;
        }
    }
    // Changes only the kind and the count; the capacity of 20 from the constructor stays, so a
    // shelf given 15 pieces has room for 5.
    static Shelf& ShelfOf(int32_t id, int32_t kind, int32_t goods) {
        Shelf& s = ShopObjects::Get().shelf_[size_t(id)];
        s.goods_.sucretKind_ = kind;
        s.amountsOfGoods_ = goods;
        return s;
    }
    static int32_t Head(const Human& h) { return h.scriptLength_ ? h.script_[0][0] : -1; }
};

// A clerk standing at shelf 0's spot with n pieces in its basket.
Human& AtShelf0(Human& c, int32_t n) {
    // The clerk's shelf ids and the cleared availability flag together make up a reservation, as
    // the patrol would have left it. Restocking has to undo both at its end, which the pace test
    // checks.
    c.nowChargeShelfId_ = c.nowChargingId_ = 0;
    WorldState::Get().chargeAvailableShelf_[0] = false;
    c.purchaseAmount_ = c.haveAmount_ = n;
    // The row's target is the spot where the callers put the clerk, so no update goes into walking
    // and the placing can be counted from the first one.
    c.AddScript(game::persons::SCR_MOVE_SHELF_CHARGE, 44, 170, 100);
    return c;
}

TEST_F(ClerkWorkTest, RestockingPlacesOnePieceEveryFortyLessThePaceStepAndEndsAfterTheLast) {
    struct Case {
        int32_t charge, perPiece;
    };
    // The pairs 70/71 and 1200/1201 sit on either side of a step in the pace, and 5000 shows that
    // it never drops below 10 updates a piece. With p = 40 the five pieces land on updates 39, 79,
    // 119, 159 and 199.
    for (const Case& k : {Case{0, 40}, Case{70, 37}, Case{71, 36}, Case{1200, 11}, Case{1201, 10},
                          Case{5000, 10}}) {
        SCOPED_TRACE(std::to_string(k.charge));
        WorldState::Get().shelfReserve_[0] = 0;
        // Brings the balance to exactly zero, so that the -35 expected below is purely five pieces
        // at a food cost of 7.
        app_->SubMoney(int32_t(app_->GetNowMoney()));
        Shelf& s = ShelfOf(0, 9, 0);
        s.goods_.foodCost_ = 7;
        Human& c = AtShelf0(Clerk(0, Human::ROLE_CHARGE_AND_REGI, 44, 170), 5);
        c.charge_ = k.charge;
        // The same clerk serves all six cases; a count left over from the one before would shift
        // the update of the first piece.
        c.chargeCount_ = 0;
        c.chargeCountThisShelf_ = 0;
        // The month's cost keeps adding up over the cases, so it is compared as a difference,
        // unlike the balance, which is zeroed each time.
        const int32_t cost0 = app_->GetThisMonthMaterialCost();
        std::vector<int32_t> placed;
        int32_t endedAt = 0;
        // The longest case ends on update 201, well inside the limit of 400; the limit only keeps
        // a clerk that never finishes from hanging the test.
        for (int32_t u = 1; u <= 400 && !endedAt; ++u) {
            const int32_t before = s.amountsOfGoods_;
            c.Script();
            if (s.amountsOfGoods_ != before)
                placed.push_back(u);
            if (Head(c) != game::persons::SCR_MOVE_SHELF_CHARGE)
                endedAt = u;
        }
        const int32_t p = k.perPiece;
        EXPECT_EQ(placed,
                  (std::vector<int32_t>{p - 1, 2 * p - 1, 3 * p - 1, 4 * p - 1, 5 * p - 1}));
        // The row is left two updates after the last piece: with p = 10 the fifth lands on update
        // 49 and the row ends on 51.
        EXPECT_EQ(endedAt, 5 * p + 1);
        EXPECT_EQ(s.amountsOfGoods_, 5);
        EXPECT_EQ(WorldState::Get().shelfReserve_[0], 5);
        EXPECT_EQ(app_->GetNowMoney(), -35) << "the money may go below zero";
        EXPECT_EQ(app_->GetThisMonthMaterialCost() - cost0, 35);
        EXPECT_TRUE(WorldState::Get().chargeAvailableShelf_[0]);
        EXPECT_EQ(c.nowChargingId_, -1);
        ASSERT_EQ(c.scriptLength_, 2);
        EXPECT_EQ(c.script_[0], (ScriptRow{SCR_MOVE_STOCK, 201, 155, 100}));
        EXPECT_EQ(c.script_[1][0], SCR_CLERK_PATROL);
        c.ClearScript();
    }
}

TEST_F(ClerkWorkTest, ARarePieceMakesTheShelfSparkleOncePerRarePiece) {
    Shelf& s = ShelfOf(0, 9, 0);
    Human& c = AtShelf0(Clerk(0, Human::ROLE_CHARGE_AND_REGI, 44, 170), 3);
    // At this skill a piece takes 10 updates, so the first is placed on update 9 and the second on
    // update 19, after the further ten below. The rare piece goes onto the shelf before the plain
    // ones.
    c.charge_ = 1201;
    c.haveRareAmount = 1;
    for (int32_t u = 0; u < 9; ++u)
        c.Script();
    ASSERT_EQ(s.amountsOfGoods_, 1);
    EXPECT_EQ(s.effect_->id[0], Shelf::EFFECT_ID_INTEREST);
    EXPECT_EQ(s.effect_->frame[0], 20);
    EXPECT_EQ(s.effect_->id[1], Shelf::EMPTY_SLOT);
    for (int32_t u = 0; u < 10; ++u)
        c.Script();
    ASSERT_EQ(s.amountsOfGoods_, 2);
    EXPECT_EQ(s.effect_->id[1], Shelf::EMPTY_SLOT) << "no rare piece left";
}

// The carried pieces are dropped from the clerk's counts without reaching the shelf. Unlike a
// normal finish, this way out does not hand the shelf back, so the reservation lasts until
// CheckAndResetChargeTime ends it.
TEST_F(ClerkWorkTest, AShelfFullOnTheFirstUpdateSendsTheClerkBackStillReserved) {
    Shelf& s = ShelfOf(0, 9, 20);
    Human& c = AtShelf0(Clerk(0, Human::ROLE_CHARGE_AND_REGI, 44, 170), 4);
    c.Script();
    EXPECT_EQ(s.amountsOfGoods_, 20);
    EXPECT_EQ(c.purchaseAmount_, 0);
    EXPECT_EQ(c.haveAmount_, 0);
    ASSERT_EQ(c.scriptLength_, 2);
    EXPECT_EQ(c.script_[0][0], SCR_MOVE_STOCK);
    EXPECT_EQ(c.script_[1][0], SCR_CLERK_PATROL);
    auto& free = WorldState::Get().chargeAvailableShelf_;
    EXPECT_FALSE(free[0]);
    // The watchdog counts calls: after 200 of them the shelf is still taken, and call 201 frees
    // it.
    for (int32_t t = 0; t < 200; ++t)
        mk::CheckAndResetChargeTime();
    EXPECT_FALSE(free[0]);
    mk::CheckAndResetChargeTime();
    EXPECT_TRUE(free[0]) << "the watchdog frees it";
}

TEST_F(ClerkWorkTest, TheStockTakingCarriesWhatTheSkillAllowsOffTheConveyor) {
    struct Case {
        int32_t charge, carried;
    };
    for (const Case& k : {Case{99, 2}, Case{100, 3}, Case{2499, 11}, Case{2500, 12}}) {
        SCOPED_TRACE(std::to_string(k.charge));
        ShopObjects::Get().sucretOnConveyor.clear();
        // With 14 pieces waiting and 20 asked for, the clerk's skill is the only limit that can
        // bite, even at the largest load of 12. The rare piece is at the front, so the smallest
        // load of 2 includes it as well.
        Conveyor(4, 14, 1);
        ShelfOf(3, 4, 0);
        Human& c = Clerk(0, Human::ROLE_CHARGE_AND_REGI, 197, 144);
        c.charge_ = k.charge;
        c.nowChargeShelfId_ = c.nowChargingId_ = 3;
        c.nowChargeAmount_ = 20;
        c.AddScript(game::persons::SCR_GO_AND_TAKE_STOCK, 197, 144, 100);
        // Ten updates pass in the taking state and the eleventh picks everything up at once. The
        // wait counter then returns to 0, so the next visit waits its full time again.
        for (int32_t u = 1; u <= 10; ++u) {
            c.Script();
            ASSERT_EQ(c.state_, Human::STATE_TAKING_STOCK);
        }
        c.Script();
        EXPECT_EQ(c.purchaseAmount_, k.carried);
        EXPECT_EQ(c.haveRareAmount, 1);
        EXPECT_EQ(mk::GetAvailableSucretKindAmount(4), 14 - k.carried);
        EXPECT_TRUE(c.haveChargeKago_);
        EXPECT_EQ(c.takeWait_, 0);
        // Shelf 3 is reached past the stock's right side.
        ASSERT_EQ(c.scriptLength_, 2);
        EXPECT_EQ(c.script_[0], (ScriptRow{SCR_MOVE, 201, 155, 100}));
        EXPECT_EQ(c.script_[1], (ScriptRow{SCR_MOVE_SHELF_CHARGE, 204, 170, 100}));
        c.ClearScript();
    }
}

TEST_F(ClerkWorkTest, AConveyorEmptiedWhileTheClerkWalkedSendsItBackToTheStock) {
    ShelfOf(3, 4, 0);
    Human& c = Clerk(0, Human::ROLE_CHARGE_AND_REGI, 197, 144);
    c.nowChargeShelfId_ = c.nowChargingId_ = 3;
    c.nowChargeAmount_ = 20;
    // The ten updates of waiting are set as already done, so the single Script call below is the
    // one that reaches for the pieces, and the conveyor holds none.
    c.takeWait_ = 10;
    c.AddScript(game::persons::SCR_GO_AND_TAKE_STOCK, 197, 144, 100);
    c.Script();
    ASSERT_EQ(c.scriptLength_, 1);
    EXPECT_EQ(c.script_[0], (ScriptRow{SCR_MOVE_STOCK, 201, 155, 100}));
    EXPECT_FALSE(c.haveChargeKago_);
}

TEST_F(ClerkWorkTest, TwoHallClerksWaitDiagonallyAtTheStock) {
    WorldState::Get().clerkManage_[0] = 1;
    WorldState::Get().clerkManage_[1] = 2;
    Human& a = Clerk(0, Human::ROLE_CHARGE_AND_REGI, 150, 150);
    Human& b = Clerk(1, Human::ROLE_CHARGE_AND_REGI, 150, 150);
    // Only the first clerk gets the waiting turn. Both then walk with the same row to (201, 155),
    // yet end up six pixels apart on each axis, so the final place depends on the turn and not on
    // the row alone.
    a.SetWaitTurn();
    for (Human* h : {&a, &b}) {
        h->AddScript(game::persons::SCR_MOVE_STOCK, 201, 155, 300);
        for (int32_t u = 0; u < 200 && h->scriptLength_; ++u)
            h->Script();
    }
    EXPECT_EQ(a.x_, 195);
    EXPECT_EQ(a.y_, 148);
    EXPECT_EQ(b.x_, 201);
    EXPECT_EQ(b.y_, 154);
}

TEST_F(ClerkWorkTest, ThePatrolChoosesTheEmptiestShelfUntilTenAtNight) {
    Conveyor(9, 6);
    ShelfOf(2, 9, 15);
    ShelfOf(5, 9, 3);
    // Shelves 5 and 6 tie at 3 pieces and the lower id wins. Shelf 5 has room for 17, but the
    // conveyor holds only 6, so 6 is the amount to fetch.
    ShelfOf(6, 9, 3);
    struct Case {
        int32_t time;
        bool works;
    };
    // The opening second, 32400, counts as working time, while the closing one, 79200, no longer
    // does.
    for (const Case& k :
         {Case{32399, false}, Case{32400, true}, Case{79199, true}, Case{79200, false}}) {
        SCOPED_TRACE(std::to_string(k.time));
        Clock(k.time);
        Human& c = Clerk(0, Human::ROLE_CHARGE_AND_REGI, 195, 148);
        c.AddScript(game::persons::SCR_CLERK_PATROL);
        // A second row shows what the patrol does to the rest of the script: outside working hours
        // it is wiped along with the patrol, during them it stays and the walk to the stock is
        // queued behind it.
        c.AddScript(game::persons::SCR_WAIT, 5);
        c.Script();
        if (!k.works) {
            EXPECT_EQ(c.scriptLength_, 0) << "the next row goes too";
            continue;
        }
        EXPECT_EQ(c.nowChargingId_, 5);
        EXPECT_EQ(c.nowChargeAmount_, 6) << "at most what the conveyor holds";
        EXPECT_FALSE(WorldState::Get().chargeAvailableShelf_[5]);
        EXPECT_EQ(Head(c), SCR_WAIT);
        ASSERT_EQ(c.scriptLength_, 2);
        EXPECT_EQ(c.script_[1], (ScriptRow{SCR_GO_AND_TAKE_STOCK, 197, 144, 100}));
        c.ClearScript();
        // Clearing a script also gives back the clerk's reserved shelf. Without that, the next
        // case would find shelf 5 taken.
        EXPECT_TRUE(WorldState::Get().chargeAvailableShelf_[5]);
    }
}

TEST_F(ClerkWorkTest, WithoutTheEmptiestShelfsKindThePatrolFollowsTheConveyor) {
    ShelfOf(0, 1, 0);  // the emptiest, but no kind 1 is baked
    ShelfOf(3, 2, 5);
    ShelfOf(5, 2, 5);
    ShelfOf(6, 2, 7);
    // The conveyor is searched in arrival order: kind 4 comes first but matches no shelf, so kind
    // 2 is taken. Its shelves 3 and 5 tie at 5 pieces, below the 7 of shelf 6.
    Conveyor(4, 1);  // on no shelf
    Conveyor(2, 3);
    Human& c = Clerk(0, Human::ROLE_CHARGE_AND_REGI, 195, 148);
    c.AddScript(game::persons::SCR_CLERK_PATROL);
    c.Script();
    EXPECT_EQ(c.sucretKind_, 2);
    EXPECT_EQ(c.nowChargingId_, 3) << "the lower id of the tie";
    EXPECT_EQ(c.nowChargeAmount_, 3);

    ShopObjects::Get().sucretOnConveyor.clear();
    Conveyor(4, 2);
    // A second clerk is used because the first still has its errand and its hold on shelf 3.
    Human& d = Clerk(1, Human::ROLE_CHARGE_AND_REGI, 195, 148);
    d.AddScript(game::persons::SCR_CLERK_PATROL);
    d.Script();
    EXPECT_EQ(d.nowChargingId_, -1) << "nothing matches a shelf";
    EXPECT_EQ(d.scriptLength_, 0);
}

TEST_F(ClerkWorkTest, AWaitingCustomerSendsThePatrolToTheRegisterUnlessAClerkIsThere) {
    // Shelf 1 is empty and its kind is waiting on the conveyor, so restocking is possible in both
    // halves; the trip to the register in the second half is therefore a matter of priority, not
    // of having nothing else to do.
    ShelfOf(1, 9, 0);
    Conveyor(9, 3);
    pe::PoolPerson(12)->waitRegiNowCount_ = 1;
    Human& other = Clerk(1, Human::ROLE_CHARGE_AND_REGI, 175, 134);
    other.iamRegiNow_ = 20;
    Human& c = Clerk(0, Human::ROLE_CHARGE_AND_REGI, 195, 148);
    c.AddScript(game::persons::SCR_CLERK_PATROL);
    c.Script();
    EXPECT_EQ(c.nowChargingId_, 1) << "the register is served";
    c.ClearScript();

    other.iamRegiNow_ = 0;
    c.AddScript(game::persons::SCR_CLERK_PATROL);
    c.Script();
    EXPECT_TRUE(c.goToRegiNow_);
    EXPECT_EQ(c.nowChargingId_, -1);
    ASSERT_EQ(c.scriptLength_, 2);
    EXPECT_EQ(c.script_[0][0], SCR_MOVE) << "the walk has started";
    EXPECT_EQ(c.script_[1], (ScriptRow{SCR_MOVE_REGI_RECEPTION, 175, 134, 100}));
}

TEST_F(ClerkWorkTest, KneadingGrowsOnlyFromNineInTheMorningToBeforeEleven) {
    struct Case {
        int32_t time, grown;
    };
    // Kneading counts from 32400 up to and including 82799. Outside those hours the clerk still
    // takes the cooking state and uses up its script row; only the progress stands still.
    for (const Case& k : {Case{32399, 0}, Case{32400, 2}, Case{82799, 2}, Case{82800, 0}}) {
        SCOPED_TRACE(std::to_string(k.time));
        Clock(k.time);
        Human& c = Clerk(8, Human::ROLE_KITCHEN, 84, 115);
        c.haveDough_ = true;
        c.makingSpeedSum_ = 100;
        c.AddScript(game::persons::SCR_CLERK_COOKING);
        c.Script();
        EXPECT_EQ(c.makingSpeedSum_, 100 + k.grown);
        EXPECT_EQ(c.state_, Human::STATE_COOK);
        EXPECT_EQ(c.scriptLength_, 0);
    }
}

TEST_F(ClerkWorkTest, KneadingEndsOnTheNextAllowedFrameThenTheClerkGoesToTheHighestFreeOven) {
    auto& ovens = ShopObjects::Get().oven_;
    ovens[1].available_ = ovens[2].available_ = true;
    Human& c = Clerk(8, Human::ROLE_KITCHEN, 84, 115);
    c.haveDough_ = true;
    c.state_ = Human::STATE_COOK;
    c.makingSpeedSum_ = 401;
    c.frame_ = 149;
    int32_t u = 0;
    while (c.konekoneEndFrame_ == 0 && u < 100) {
        c.Update();
        ++u;
    }
    EXPECT_EQ(u, 15) << "frames 150 to 164";
    EXPECT_EQ(c.frame_, 0);
    // After kneading ends there is a pause: nine updates choose no oven, and the tenth does.
    for (int32_t k = 0; k < 9; ++k)
        c.Update();
    EXPECT_EQ(c.nowUseOvenId_, -1);
    c.Update();
    EXPECT_EQ(c.konekoneEndFrame_, 0);
    EXPECT_EQ(c.nowUseOvenId_, 2);
    EXPECT_EQ(c.makingSpeedSum_, 0);
    ASSERT_GE(c.scriptLength_, 1);
    // The last row is checked rather than the first, since the update may already have put a
    // walking step in front of it.
    EXPECT_EQ(c.script_[c.scriptLength_ - 1], (ScriptRow{SCR_MOVE_OVEN_AND_OPEN, 126, 110, 80}));
    EXPECT_EQ(c.openDir_, Human::DIRECTION_RIGHT);
}

TEST_F(ClerkWorkTest, TheOvenIsOpenedFromTheSideTheClerkStandsOn) {
    struct Case {
        float x;
        // Oven 0 is opened from x 62 facing right or from x 79 facing left. A clerk at 62 uses the
        // left place, while one at 63 is already past it and goes to 79. In the third case oven 3
        // would come first, but another clerk has it, so oven 2 is opened from 143.
        int32_t free, busyByOther, oven, target, dir;
    };
    // free and busyByOther are bit masks over ovens 0..3.
    for (const Case& k : {Case{62, 0b0001, 0, 0, 62, Human::DIRECTION_RIGHT},
                          Case{63, 0b0001, 0, 0, 79, Human::DIRECTION_LEFT},
                          Case{127, 0b1100, 0b1000, 2, 143, Human::DIRECTION_LEFT},
                          Case{100, 0b0000, 0, -1, 0, 0}, Case{100, 0b0011, 0b0011, -1, 0, 0}}) {
        SCOPED_TRACE(std::to_string(k.x) + " " + std::to_string(k.free));
        auto& ovens = ShopObjects::Get().oven_;
        for (int32_t o = 0; o < 4; ++o)
            ovens[size_t(o)].available_ = (k.free >> o & 1) != 0;
        // Each busy oven gets a clerk of its own, from 9 upwards: mask 0b0011 gives oven 0 to
        // clerk 9 and oven 1 to clerk 10.
        for (int32_t o = 0, other = 9; o < 4; ++o)
            if (k.busyByOther >> o & 1)
                Clerk(other++, Human::ROLE_KITCHEN, 0, 0).nowUseOvenId_ = o;
        Human& c = Clerk(8, Human::ROLE_KITCHEN, k.x, 115);
        c.haveDough_ = true;
        c.openDir_ = 0;
        c.makingSpeedSum_ = 402;
        // The pause after kneading is set as finished, so the direct call chooses an oven at once.
        c.konekoneEndFrame_ = 10;
        c.KonekoneEndAct();
        EXPECT_EQ(c.nowUseOvenId_, k.oven);
        EXPECT_EQ(c.makingSpeedSum_, 0);
        EXPECT_EQ(c.konekoneEndFrame_, 0);
        EXPECT_TRUE(c.haveDough_);
        if (k.oven == -1) {
            // The progress is back at zero but the dough is kept, so without a free oven the whole
            // kneading starts over.
            EXPECT_EQ(c.scriptLength_, 0) << "it kneads again where it stands";
        } else {
            ASSERT_EQ(c.scriptLength_, 1);
            EXPECT_EQ(c.script_[0], (ScriptRow{SCR_MOVE_OVEN_AND_OPEN, k.target, 110, 80}));
            EXPECT_EQ(c.openDir_, k.dir);
        }
        // An oven counts as busy through the clerk that holds its id, so every clerk used here
        // must let go or the next case would start with ovens taken.
        for (int32_t i = 8; i < 20; ++i) {
            pe::ClerkAt(i)->ClearScript();
            pe::ClerkAt(i)->nowUseOvenId_ = -1;
            pe::ClerkAt(i)->exist_ = false;
        }
    }
}

TEST_F(ClerkWorkTest, LoadingAnOvenTakesThirtyUpdatesAndBakesABatchWithOneMorePerItemSeven) {
    struct Case {
        int32_t items;
        std::set<int32_t> batches;
    };
    for (const Case& k : {Case{0, {2, 3}}, Case{2, {4, 5}}}) {
        SCOPED_TRACE(k.items);
        const int32_t items = k.items;
        SetOwnedItems(7, items);
        std::set<int32_t> seen;
        // The batch size varies from one loading to the next by one piece; forty runs collect the
        // sizes that occur, and the set must match exactly.
        for (int32_t run = 0; run < 40; ++run) {
            auto& oven = ShopObjects::Get().oven_[1];
            // A fresh oven drops the baking state of the previous run, and with it the
            // availability, which is therefore set again.
            oven = game::data::Oven(0, 0);
            oven.available_ = true;
            Human& c = Clerk(8, Human::ROLE_KITCHEN, 94, 110);
            c.haveDough_ = c.haveDoughRare_ = true;
            c.nowUseOvenId_ = 1;
            c.AddScript(game::persons::SCR_CLERK_OVEN_IN);
            for (int32_t u = 1; u <= 29; ++u) {
                c.Script();
                // The dough is in the oven from the tenth update on, but baking starts only with
                // the thirtieth.
                ASSERT_EQ(oven.inNow_, u >= 10) << u;
                ASSERT_FALSE(oven.makingNow_);
                ASSERT_EQ(c.state_, Human::STATE_OPEN_OVEN);
            }
            c.Script();
            ASSERT_TRUE(oven.makingNow_);
            EXPECT_TRUE(oven.rare_);
            EXPECT_FALSE(c.haveDough_);
            EXPECT_EQ(c.ovenInCount_, 0);
            ASSERT_EQ(c.scriptLength_, 1);
            EXPECT_EQ(c.script_[0][0], SCR_CLERK_COOKING);
            seen.insert(oven.makingAmount_);
            c.ClearScript();
        }
        EXPECT_EQ(seen, k.batches);
    }
}

TEST_F(ClerkWorkTest, TheDoughTakingPicksFourUpdatesAndALoneClerkAlternatesItsWorkPlaces) {
    auto& pile = ShopObjects::Get().doughStock_;
    mk::ResetDough();
    // Dough is taken from the front of the pile, so the rare piece goes to the first round and the
    // later rounds must come out plain.
    pile.front().rare_ = true;
    const size_t n0 = pile.size();
    Human& c = Clerk(8, Human::ROLE_KITCHEN, 50, 109);
    const int32_t expect[] = {0, 1, 0};
    for (int32_t round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        c.haveDough_ = false;
        c.AddScript(game::persons::SCR_TAKE_DOUGH, 50, 109, 80);
        for (int32_t u = 0; u < 4; ++u) {
            c.Script();
            ASSERT_EQ(c.state_, Human::STATE_PICK_DOUGH);
            ASSERT_FALSE(c.haveDough_);
            // While picking, the row stays at the head of the script with its last value lowered
            // from 80 to 10; the fifth update takes the dough and replaces it with the walk to the
            // table.
            ASSERT_EQ(c.script_[0], (ScriptRow{SCR_TAKE_DOUGH, 50, 109, 10}));
        }
        c.Script();
        EXPECT_TRUE(c.haveDough_);
        EXPECT_EQ(c.haveDoughRare_, round == 0);
        EXPECT_EQ(pile.size(), n0 - size_t(round) - 1);
        EXPECT_EQ(c.nowUseTableId_, expect[round]);
        const int32_t x = expect[round] == 0 ? 84 : 116;
        ASSERT_EQ(c.scriptLength_, 2);
        EXPECT_EQ(c.script_[0], (ScriptRow{SCR_MOVE, x, 115, 80}));
        EXPECT_EQ(c.script_[1][0], SCR_CLERK_COOKING);
        c.ClearScript();
        // Back on the pile's spot, so that the next round also begins with picking and not with a
        // walk.
        c.x_ = 50;
        c.y_ = 109;
    }
}

TEST_F(ClerkWorkTest, OnAnEmptyDoughPileTheClerkWaitsAtItUntilAPieceIsThere) {
    auto& pile = ShopObjects::Get().doughStock_;
    pile.clear();
    Human& c = Clerk(8, Human::ROLE_KITCHEN, 50, 109);
    c.AddScript(game::persons::SCR_TAKE_DOUGH, 50, 109, 80);
    // Twenty updates are far more than the four of picking, so only the empty pile holds the clerk
    // here. Once a piece arrives, the very next update takes it; the picking time does not start
    // again.
    for (int32_t u = 0; u < 20; ++u)
        c.Script();
    EXPECT_FALSE(c.haveDough_);
    ASSERT_EQ(c.scriptLength_, 1);
    EXPECT_EQ(c.script_[0][0], SCR_TAKE_DOUGH);
    EXPECT_EQ(c.state_, Human::STATE_PICK_DOUGH);
    mk::ChargeDoughStock();
    ASSERT_EQ(pile.size(), 1u);
    c.Script();
    EXPECT_TRUE(c.haveDough_);
    EXPECT_TRUE(pile.empty());
}

TEST_F(ClerkWorkTest, EmptyHandsAndTheUncalledRegisterAdjustment) {
    Human& c = Clerk(0, Human::ROLE_CHARGE_AND_REGI, 175, 134);
    c.haveChargeKago_ = c.haveDough_ = true;
    c.ovenInCount_ = c.konekoneEndFrame_ = c.haveAmount_ = c.purchaseAmount_ = 5;
    c.nowUseTableId_ = 2;
    c.state_ = Human::STATE_COOK;
    c.SetHaveNothing();
    EXPECT_FALSE(c.haveChargeKago_ || c.haveDough_);
    EXPECT_EQ(c.ovenInCount_ + c.konekoneEndFrame_ + c.haveAmount_ + c.purchaseAmount_, 0);
    EXPECT_EQ(c.nowUseTableId_, -1);
    EXPECT_EQ(c.state_, Human::STATE_WAIT);

    // It tests 12 pixels below the register's spot, so a clerk standing
    // there gets the walk.
    c.AdjustRegiPos();
    ASSERT_EQ(c.scriptLength_, 1);
    EXPECT_EQ(c.script_[0], (ScriptRow{SCR_MOVE_REGI_RECEPTION, 175, 134, kScriptEmpty}));
    c.ClearScript();
    c.y_ = 146;
    c.AdjustRegiPos();
    EXPECT_EQ(c.scriptLength_, 0);
}

TEST_F(ClerkWorkTest, OnlyOneKitchenClerkTalksAtATime) {
    Human& a = Clerk(8, Human::ROLE_KITCHEN, 84, 115);
    Human& b = Clerk(9, Human::ROLE_KITCHEN, 116, 115);
    Human& hall = Clerk(0, Human::ROLE_CHARGE_AND_REGI, 195, 148);
    EXPECT_TRUE(a.ClerkKitchenSpeakable());
    // A speech bubble over a hall clerk does not count; only one over another kitchen clerk keeps
    // this one silent.
    hall.fukidashi_ = 3;
    EXPECT_TRUE(a.ClerkKitchenSpeakable());
    b.fukidashi_ = game::persons::FUKIDASHI_KONEKONE;
    EXPECT_FALSE(a.ClerkKitchenSpeakable());
}

}  // namespace
}  // namespace sweetshop::test
