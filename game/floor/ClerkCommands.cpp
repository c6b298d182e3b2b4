// The script commands of a clerk's work: the hall clerk's waiting, patrol,
// register duty and restocking, and the kitchen clerk's kneading, dough,
// ovens and carrying. Each returns how its row ends, as the interpreter's
// own commands do.

#include <algorithm>

#include "game/data/ShopObjects.h"
#include "game/making/KitchenLine.h"
#include "game/making/OwnedItems.h"
#include "game/persons/FloorShared.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/save/SaveParts.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"

namespace game::persons {

using data::Shelf;
using data::ShopObjects;
using state::AppData;
using state::WorldState;

namespace {

// Clock times count seconds from midnight, so these are 9:00 and 22:00. The patrol tests them as a
// half-open range: 32400 is already working time, 79200 no longer is.
constexpr int32_t kOpenHour = 32400, kPatrolEnd = 79200;
constexpr int32_t kTalkFrom = 36000, kTalkTo = 72000;
// Caps purchaseAmount_ while the patrol plans a trip. ScrGoAndTakeStock later replaces that figure
// with one limited by CarryCapacity, whose table also ends at 12.
constexpr int32_t kCarryMax = 12;
constexpr int32_t kItemOvenBatch = 7;
constexpr int32_t kDoughX = 50, kDoughY = 109;
// Indexed by nowUseTableId_, so the index must be 0 to 3; ScrTakeDough checks this before reading.
constexpr int32_t kWorkX[4] = {84, 116, 148, 133};
constexpr int32_t kWorkY = 115;
constexpr int32_t kTakeStockX = 197, kTakeStockY = 144;

// The test is "at least", so a shelf holding more than its maximum counts as full too.
bool Full(const Shelf& s) {
    return s.amountsOfGoods_ >= s.maxAmountsOfGoods_;
}

// Gives null for an id outside the shelf list. The negative test must come before the cast, which
// would turn -1 into a huge index.
Shelf* ShelfAt(int32_t id) {
    auto& shelves = ShopObjects::Get().shelf_;
    if (id < 0 || size_t(id) >= shelves.size())
        return nullptr;
    return &shelves[size_t(id)];
}

// Shelves go in pairs: 0 and 1, 2 and 3, 4 and 5, with 6 and above sharing the last pose. The
// caller has already ruled out ids without a shelf.
int32_t ClerkPose(int32_t shelf) {
    if (shelf <= 1)
        return Human::STATE_CHARGE_FRONT_LEFT;
    if (shelf <= 3)
        return Human::STATE_CHARGE_FRONT_RIGHT;
    if (shelf <= 5)
        return Human::STATE_CHARGE_BACK_LEFT;
    return Human::STATE_CHARGE_BACK_RIGHT;
}

// Kneading may end only on these frames of the pose's cycle.
bool KneadEndFrame(int32_t f) {
    // A frame in a gap has to wait for the next window: 150 is refused and 164 is the next one
    // accepted. The windows above 228 can be reached because ScrClerkCooking wraps the frame only
    // while effort is still being gathered.
    return (f >= 0 && f <= 147) || (f >= 164 && f <= 170) || (f >= 196 && f <= 202) ||
           (f >= 230 && f <= 236) || (f >= 264 && f <= 270);
}

// Multiplying in 64 bits keeps a large speed from overflowing. The division drops the fraction, so
// 50 gives 37.
int32_t ThreeQuarters(int32_t speed) {
    return int32_t(int64_t(speed) * 3 / 4);
}

int32_t Time() {
    return AppData::GetInstance()->GetTime();
}

}  // namespace

// Sends the clerk to a waiting place staggered by wait_stock_no_, so that clerks with different
// numbers don't stand on one spot. Number 0 stands at the row's point shifted by (-6, -7), number
// 2 at (+6, +5). The row holds until Move reports arrival.
ScriptStep Human::ScrMoveStock(const ScriptRow& row) {
    state_ = STATE_MOVE;
    const int64_t w = wait_stock_no_;
    const float tx = float(int64_t(row[1]) + 6 * w - 6), ty = float(int64_t(row[2]) + 6 * w - 7);
    if (!Move(x_, y_, tx, ty, row[3]))
        return ScriptStep::Hold;
    RemoveScript(0);
    haveChargeKago_ = false;
    SetWaitTurn();
    return ScriptStep::Continue;
}

// Decides a hall clerk's next job, in order of urgency: a customer at the register, then the
// working hours, then the shelf most in need of goods. Its own row goes first, so whatever it
// queues is what runs next. A chosen shelf is reserved here and given back by ChargeEnd when the
// restock finishes.
ScriptStep Human::ScrClerkPatrol() {
    RemoveScript(0);
    state_ = STATE_WAIT;
    direction_ = DIRECTION_DOWN;

    // goToRegiNow_ makes AnyClerkBoundForRegi true for the others at once, so a second clerk
    // doesn't set out for the same customer.
    if (!AnyClerkBoundForRegi() && CustomerWaitsAtRegi()) {
        ClearScript();
        goToRegiNow_ = true;
        const int32_t s = nowChargeShelfId_;
        if ((s >= 0 && s <= 6) || s == ID_SHELF_REGI_SIDE || s == ID_SHELF_KITCHEN) {
            AddScript(SCR_MOVE, 192, 134, speed_);
            AddScript(SCR_MOVE_REGI_RECEPTION, POS_REGI_X, POS_REGI_Y, speed_);
        }
    }
    // Row 0 is the walk to the via point and row 1 the register itself. Finding the pair here
    // means the clerk is spoken for, and no shelf may be chosen on top of it.
    if (scriptLength_ >= 2 && script_[1][0] == SCR_MOVE_REGI_RECEPTION)
        return ScriptStep::Continue;

    const int32_t now = Time();
    if (now < kOpenHour || now >= kPatrolEnd) {
        RemoveScript(0);
        return ScriptStep::End;
    }

    WorldState& w = WorldState::Get();
    auto& shelves = ShopObjects::Get().shelf_;
    // choice stays 0 when no shelf qualifies, so later steps must check shelf 0 again before
    // trusting it.
    int32_t choice = 0, fewest = 0;
    bool any = false;
    for (int32_t k = 0; k < int32_t(shelves.size()); ++k) {
        const Shelf& s = shelves[size_t(k)];
        if (!s.available_ || !w.chargeAvailableShelf_[size_t(k)] || Full(s))
            continue;
        // The strict comparison keeps the lowest index on a tie: with 5, 3 and 3 pieces, shelf 1
        // is chosen.
        if (!any || s.amountsOfGoods_ < fewest) {
            any = true;
            choice = k;
            fewest = s.amountsOfGoods_;
        }
    }
    sucretKind_ = shelves[size_t(choice)].goods_.sucretKind_;

    // With no stock for the neediest shelf, the conveyor decides instead. The first available item
    // that fits some open, unfilled shelf settles the kind, and the emptiest shelf of that kind
    // becomes the choice.
    if (making::GetAvailableSucretKindAmount(sucretKind_) == 0) {
        bool found = false;
        for (const data::TempSucret& t : ShopObjects::Get().sucretOnConveyor) {
            if (!t.available_)
                continue;
            for (int32_t k = 0; k < int32_t(shelves.size()); ++k) {
                const Shelf& s = shelves[size_t(k)];
                if (!s.available_ || Full(s) || s.goods_.sucretKind_ != t.sucretKind_)
                    continue;
                // found starts false, so the first match overwrites the fewest left over from the
                // search above.
                if (!found || s.amountsOfGoods_ < fewest) {
                    found = true;
                    choice = k;
                    fewest = s.amountsOfGoods_;
                }
            }
            if (found) {
                sucretKind_ = t.sucretKind_;
                break;
            }
        }
        if (!found)
            return ScriptStep::Continue;
    }

    Shelf& shelf = shelves[size_t(choice)];
    // Catches the default choice of 0 when no shelf needed anything.
    if (choice == 0 && Full(shelf))
        return ScriptStep::Continue;
    // The conveyor search ignores reservations, so a shelf another clerk is serving is turned away
    // here.
    if (CloseTimeDontAct() || !w.chargeAvailableShelf_[size_t(choice)])
        return ScriptStep::Continue;

    nowChargeShelfId_ = nowChargingId_ = choice;
    // The smaller of free room and stock: a shelf holding 12 of 20 with 5 pieces in stock gives
    // min(8, 5) = 5.
    nowChargeAmount_ = std::min(shelf.maxAmountsOfGoods_ - shelf.amountsOfGoods_,
                                making::GetAvailableSucretKindAmount(shelf.goods_.sucretKind_));
    // Reserves the shelf, so other patrols pass over it in the search above.
    w.chargeAvailableShelf_[size_t(choice)] = false;
    haveAmount_ = nowChargeAmount_;
    purchaseAmount_ = std::min(nowChargeAmount_, kCarryMax);
    if (!shelf.available_)
        purchaseAmount_ = 0;
    if (purchaseAmount_ > 0) {
        AddScript(SCR_GO_AND_TAKE_STOCK, kTakeStockX, kTakeStockY, speed_);
        return ScriptStep::Continue;
    }
    // Nothing to carry, so the reservation made just above is undone; otherwise the shelf would
    // stay closed to all patrols.
    pickSucretFlag_ = false;
    w.chargeAvailableShelf_[size_t(choice)] = true;
    return ScriptStep::Continue;
}

// Walks to the stock at three quarters of the row's speed, stands there for TAKE_WAIT_TIME ticks,
// then loads up and hands over to the shelf walk.
ScriptStep Human::ScrGoAndTakeStock(const ScriptRow& row) {
    state_ = STATE_MOVE;
    if (!Move(x_, y_, float(row[1]), float(row[2]), ThreeQuarters(row[3])))
        return ScriptStep::Hold;
    // The row stays queued while takeWait_ counts, so each tick comes back here. The frame is
    // reset only on the first one, to start the pose from its beginning.
    if (takeWait_ < TAKE_WAIT_TIME) {
        if (takeWait_ == 0)
            frame_ = 0;
        state_ = STATE_TAKING_STOCK;
        ++takeWait_;
        return ScriptStep::Hold;
    }
    RemoveScript(0);
    Shelf* shelf = ShelfAt(nowChargeShelfId_);
    const int32_t kind = shelf ? shelf->goods_.sucretKind_ : 0;
    // Counted anew, because the stock may have shrunk since the patrol planned the trip.
    int32_t n = shelf ? std::min(nowChargeAmount_, making::GetAvailableSucretKindAmount(kind)) : 0;
    if (n <= 0) {
        AddScript(SCR_MOVE_STOCK, STOCK_X, STOCK_Y, speed_);
        return ScriptStep::End;
    }
    // The clerk's skill limits the load: a charge_ of 99 carries 2 pieces, 180 carries 4.
    n = std::min(n, CarryCapacity(charge_));
    nowChargeAmount_ = n;
    WorldState::Get().chargeAvailableShelf_[size_t(nowChargeShelfId_)] = false;
    haveAmount_ = purchaseAmount_ = n;
    // The rare count has to be asked for before the removal on the next line, while the pieces are
    // still in stock.
    haveRareAmount = making::SeekRareSucretKind(kind, n);
    making::RemoveConveyorSucretKind(kind, n);
    pickSucretFlag_ = true;
    haveChargeKago_ = true;
    ChargeShelf(nowChargeShelfId_);
    // Cleared for the next trip, which would otherwise skip the wait.
    takeWait_ = 0;
    chargeCountThisShelf_ = 0;
    return ScriptStep::Continue;
}

// Fills the shelf piece by piece once the clerk has arrived. The row holds throughout, and
// chargeCount_ serves as the clock: 0 on arrival, then one more each tick until it reaches
// chargeCountThisShelf_.
ScriptStep Human::ScrMoveShelfCharge(const ScriptRow& row) {
    nowCharging_ = true;
    if (!Walk(row))
        return ScriptStep::Hold;
    Shelf* shelf = ShelfAt(nowChargeShelfId_);
    if (!shelf) {
        FloorShared::Get().LogOnce(ScriptFault::IndexOutOfRange, u"restocked shelf out of range");
        ChargeEnd();
        return ScriptStep::End;
    }
    // CHARGE_TIME_PER_GOODS must stay above 30, the highest pace step, or perPiece could reach
    // zero and the modulo below would divide by it.
    const int32_t perPiece = CHARGE_TIME_PER_GOODS - ChargePaceStep(charge_);
    // Fixed once per load, since purchaseAmount_ shrinks as pieces are placed. ChargeEnd sets it
    // back to 0.
    if (chargeCountThisShelf_ == 0 && purchaseAmount_ >= 1)
        chargeCountThisShelf_ = perPiece * purchaseAmount_;

    if (chargeCount_ < 1) {
        if (!Full(*shelf)) {
            state_ = ClerkPose(nowChargeShelfId_);
            ++chargeCount_;
            return ScriptStep::Hold;
        }
        // Kept reserved: the queue's next clearing or the watchdog frees it.
        purchaseAmount_ = haveAmount_ = 0;
        RemoveScript(0);
        AddScript(SCR_MOVE_STOCK, STOCK_X, STOCK_Y, speed_);
        AddScript(SCR_CLERK_PATROL);
        return ScriptStep::End;
    }
    if (chargeCountThisShelf_ <= chargeCount_) {
        ChargeEnd();
        return ScriptStep::End;
    }
    const int32_t before = chargeCount_++;
    // With perPiece 10 and 3 pieces the total is 30, and pieces land when before is 8, 18 and 28.
    // The shift by 2 gets the last piece down before the total ends the job.
    if ((before + 2) % perPiece != 0)
        return ScriptStep::Hold;

    --purchaseAmount_;
    // The shelf may have been filled meanwhile; the rest of the load is then dropped and costs
    // nothing.
    if (Full(*shelf)) {
        purchaseAmount_ = haveAmount_ = 0;
        ChargeEnd();
        return ScriptStep::End;
    }
    const auto id = size_t(nowChargeShelfId_);
    ++shelf->amountsOfGoods_;
    ++WorldState::Get().shelfReserve_[id];
    const int32_t cost = shelf->goods_.foodCost_;
    AppData& app = *AppData::GetInstance();
    // Material is paid for as each piece is placed, not when it is taken from stock. The same cost
    // goes into the money, the month's material total and, as a minus, the shelf's own total.
    app.SubMoney(cost);
    app.AddThisMonthMaterialCost(cost);
    screen::GameForm::ShelfAddTotalSumMoney(nowChargeShelfId_, -cost);
    // Rare pieces are used up first: with 2 rare in a load of 5, the first two placed show the
    // effect.
    if (haveRareAmount > 0) {
        --haveRareAmount;
        shelf->SetEffect(Shelf::EFFECT_ID_INTEREST, 0, 20);
    }
    return ScriptStep::Hold;
}

ScriptStep Human::ScrMoveRegiReception(const ScriptRow& row) {
    if (!Walk(row))
        return ScriptStep::Hold;
    RemoveScript(0);
    // Snaps to the exact register position, whatever small distance the walk left.
    x_ = float(POS_REGI_X);
    y_ = float(POS_REGI_Y);
    // Any value above zero makes AnyClerkBoundForRegi report the register as staffed.
    iamRegiNow_ = 60;
    return ScriptStep::Continue;
}

// Settles what a clerk waiting at the stock does next: stay, go to the register, or carry goods
// that are on the conveyor.
ScriptStep Human::ScrTakeStock() {
    RemoveScript(0);
    state_ = STATE_WAIT;
    if (AnyClerkBoundForRegi()) {
        // The register is covered, so the waiting row is queued again; the checks below can still
        // take the front row off.
        AddScript(SCR_TAKE_STOCK);
    } else if (CustomerWaitsAtRegi()) {
        ClearScript();
        goToRegiNow_ = true;
        const int32_t s = nowChargeShelfId_;
        if (s >= 0 && s <= 6) {
            AddScript(SCR_MOVE, 170, 155, speed_);
            AddScript(SCR_MOVE_REGI_RECEPTION, POS_REGI_X, POS_REGI_Y, speed_);
        } else if (s == ID_SHELF_REGI_SIDE) {
            AddScript(SCR_MOVE, 201, 155, speed_);
            AddScript(SCR_MOVE, 201, 134, speed_);
            AddScript(SCR_MOVE_REGI_RECEPTION, POS_REGI_X, POS_REGI_Y, speed_);
        }
        // Must leave here, as the RemoveScript(0) calls below would drop the first step of the
        // route just queued.
        return ScriptStep::End;
    }
    const int32_t now = Time();
    if (!ShopObjects::Get().sucretOnConveyor.empty() &&
        std::any_of(ShopObjects::Get().sucretOnConveyor.begin(),
                    ShopObjects::Get().sucretOnConveyor.end(),
                    [](const data::TempSucret& t) { return t.available_; })) {
        RemoveScript(0);
        carryNow_ = true;
        haveAmount_ = purchaseAmount_ = nowChargeAmount_;
    } else if (now < 36000 || now >= 72000) {
        RemoveScript(0);
    }
    direction_ = DIRECTION_DOWN;
    return ScriptStep::End;
}

// Runs the kitchen cycle's middle part: without dough it sends the clerk to fetch some, then it
// gathers effort in makingSpeedSum_, and at last waits for a frame on which the pose may end.
// Setting konekoneEndFrame_ to 1 passes control to KonekoneEndAct.
ScriptStep Human::ScrClerkCooking() {
    RemoveScript(0);
    if (!haveDough_) {
        AddScript(SCR_TAKE_DOUGH, kDoughX, kDoughY, speed_ - 20);
        return ScriptStep::Continue;
    }
    if (makingSpeedSum_ <= COOK_SLESHOLD) {
        if (state_ != STATE_COOK)
            frame_ = 0;
        state_ = STATE_COOK;
        if (!CloseTimeDontAct2())
            makingSpeedSum_ += 2;
        if (frame_ >= 228)
            frame_ = 0;
        const int32_t now = Time();
        // The checks short-circuit, so the random number is drawn only between 10:00 and 20:00
        // with no bubble showing. Reordering them would change the sequence of random draws.
        if (now >= kTalkFrom && now < kTalkTo && fukidashi_ == -1 && AppData::Random(200) == 1 &&
            ClerkKitchenSpeakable())
            SetFukidashi(FUKIDASHI_KONEKONE, 30, 0);
        return ScriptStep::Continue;
    }
    if (KneadEndFrame(frame_)) {
        konekoneEndFrame_ = 1;
        frame_ = 0;
    }
    return ScriptStep::Continue;
}

ScriptStep Human::ScrTakeDough(const ScriptRow& row) {
    if (!Walk(row))
        return ScriptStep::Hold;
    // The pose is timed by queueing the row again, aimed at the clerk's own position, so Walk has
    // next to nothing left to cover.
    if (pickDoughFrame_ <= DOUGH_PICK_FRAME) {
        state_ = STATE_PICK_DOUGH;
        ++pickDoughFrame_;
        RemoveScript(0);
        AddScript(SCR_TAKE_DOUGH, core::FloatToInt(x_), core::FloatToInt(y_), 10);
        return ScriptStep::End;
    }
    // An empty pile: wait here for the refill rather than take nothing.
    auto& pile = ShopObjects::Get().doughStock_;
    // pickDoughFrame_ is left past its limit and the row stays queued, so the next tick comes
    // straight back to this test.
    if (pile.empty()) {
        state_ = STATE_PICK_DOUGH;
        return ScriptStep::Hold;
    }
    pickDoughFrame_ = 0;
    RemoveScript(0);
    haveDough_ = true;
    // Read before the removal, because front() needs a piece and the pile may be empty afterwards.
    haveDoughRare_ = pile.front().rare_;
    making::RemoveDough();

    // The lowest table that no kitchen clerk holds is taken. If all four are held, nowUseTableId_
    // keeps its value, and at -1 the clerk kneads where it stands.
    bool taken[4] = {};
    const auto n = int32_t(save::HeldWorld::Get().clerk_.size());
    for (int32_t i = 0; i < n; ++i)
        if (const Human* c = ClerkAt(i); c && c->exist_ && c->role_ == ROLE_KITCHEN &&
                                         c->nowUseTableId_ >= 0 && c->nowUseTableId_ < 4)
            taken[c->nowUseTableId_] = true;
    for (int32_t p = 0; p < 4; ++p)
        if (!taken[p]) {
            nowUseTableId_ = p;
            break;
        }
    if (nowUseTableId_ >= 0 && nowUseTableId_ < 4)
        AddScript(SCR_MOVE, kWorkX[nowUseTableId_], kWorkY, speed_ - 20);
    AddScript(SCR_CLERK_COOKING);
    return ScriptStep::Continue;
}

// Plays the loading of an oven over 30 runs, each queueing the next. The oven is marked in use on
// run 10 and starts baking on run 30, when the dough leaves the clerk's hands.
ScriptStep Human::ScrClerkOvenIn() {
    RemoveScript(0);
    if (state_ != STATE_OPEN_OVEN)
        frame_ = 0;
    state_ = STATE_OPEN_OVEN;
    if (ovenInCount_ > 29)
        return ScriptStep::End;
    auto& ovens = ShopObjects::Get().oven_;
    data::Oven* oven = nowUseOvenId_ >= 0 && size_t(nowUseOvenId_) < ovens.size()
                           ? &ovens[size_t(nowUseOvenId_)]
                           : nullptr;
    // A bad id is logged but the count goes on, so the clerk still finishes the pose and returns
    // to kneading instead of getting stuck.
    if (!oven)
        FloorShared::Get().LogOnce(ScriptFault::IndexOutOfRange, u"oven out of range");
    ++ovenInCount_;
    if (ovenInCount_ == 10 && oven) {
        oven->inNow_ = true;
        oven->makingAmount_ = 0;
    }
    if (ovenInCount_ == 30) {
        ovenInCount_ = 0;
        if (oven) {
            oven->makingNow_ = true;
            // One draw in three gives a batch of 3, the others 2; the item's bonus is added on
            // top.
            oven->makingAmount_ = AppData::Random(3) == 1 ? 3 : 2;
            oven->makingAmount_ += making::GetKindItem(kItemOvenBatch);
            oven->frame_ = 0;
            // Copied before the clerk's own flag is cleared below, or the rarity would be lost.
            oven->rare_ = haveDoughRare_;
        }
        haveDough_ = false;
        haveDoughRare_ = false;
        AddScript(SCR_CLERK_COOKING);
        return ScriptStep::End;
    }
    AddScript(SCR_CLERK_OVEN_IN);
    return ScriptStep::End;
}

ScriptStep Human::ScrMoveCarrySucret(const ScriptRow& row) {
    if (!Walk(row))
        return ScriptStep::Hold;
    RemoveScript(0);
    AppData& app = *AppData::GetInstance();
    // The pieces only change columns: carrying 4 turns ready 5 and stock 20 into 9 and 16, with
    // the sum unchanged.
    app.SetSaveInt(AppData::SAVEI_EXHIBITION_READY_SUCRET,
                   app.GetSaveInt(AppData::SAVEI_EXHIBITION_READY_SUCRET) + purchaseAmount_);
    app.SetSaveInt(AppData::SAVEI_STOCK_SUCRET,
                   app.GetSaveInt(AppData::SAVEI_STOCK_SUCRET) - purchaseAmount_);
    carryNow_ = false;
    AddScript(SCR_MOVE, 200, 122, speed_ - 20);
    AddScript(SCR_MOVE_RETURN_COCKROOM, 120, 122, speed_ - 20);
    return ScriptStep::Continue;
}

}  // namespace game::persons
