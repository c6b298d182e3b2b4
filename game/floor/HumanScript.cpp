// The behaviour-script interpreter, with the simple commands. It holds on a
// row it has no behaviour for and runs a bounded number of rows per update,
// so neither a bad plan nor a bad saved game can hang the tick.

#include "game/data/ShopObjects.h"
#include "game/persons/FloorShared.h"
#include "game/persons/Human.h"
#include "game/state/ShopSounds.h"

namespace game::persons {

namespace {

// Goes through unsigned because overflow of a signed integer is undefined in C++.
int32_t Decrement(int32_t v) {
    return int32_t(uint32_t(v) - 1u);  // wraps as the game's ints do
}

}  // namespace

// Runs rows from the head until one holds or ends the update, the plan is empty, or the cap is
// hit. Rows left at the cap stay queued for the next update.
void Human::Script() {
    for (int32_t n = 0; scriptLength_ >= 1; ++n) {
        if (n == SCRIPT_ROWS_PER_UPDATE) {
            FloorShared::Get().LogOnce(ScriptFault::RowCap, u"row limit of one update reached");
            return;
        }
        // Hold and End both stop here. In the cases written out below, End comes after the row was
        // removed, while Hold leaves it at the head to run again.
        if (RunHead() != ScriptStep::Continue)
            return;
    }
}

// A walking row carries x, y and speed in cells 1 to 3. The start is the current position, so the
// course is worked out anew each time; true means arrived.
bool Human::Walk(const ScriptRow& row) {
    state_ = STATE_MOVE;
    return Move(x_, y_, float(row[1]), float(row[2]), row[3]);
}

ScriptStep Human::RunHead() {
    // The reference is for writing back to the stored row, the copy for reading. The copy stays
    // valid when RemoveScript or AddScript changes the plan underneath.
    ScriptRow& head = script_[0];
    const ScriptRow row = head;
    switch (row[0]) {
        case SCR_WAIT:
        case SCR_WAIT_ATTACK: {
            const bool attack = row[0] == SCR_WAIT_ATTACK;
            // The flag cell is not cleared, so frame_ is set back to 0 on every update of the wait
            // and not just the first.
            if (row[2] == 1)
                frame_ = 0;
            if (attack)
                attackNow_ = true;
            // The count is kept in the row itself. A count of 3 holds for two updates and lets the
            // third go on to the next row; 1, 0 or a negative count does not hold at all.
            head[1] = Decrement(row[1]);
            if (head[1] > 0)
                return ScriptStep::Hold;
            if (attack)
                attackNow_ = false;
            RemoveScript(0);
            return ScriptStep::Continue;
        }
        case SCR_MOVE:
            state_ = STATE_MOVE;
            UpdateTakeOutOnpu();
            if (!Walk(row))
                return ScriptStep::Hold;
            RemoveScript(0);
            return ScriptStep::Continue;
        case SCR_MOVE_ENTRANCE:
            if (!Walk(row))
                return ScriptStep::Hold;
            RemoveScript(0);
            // Goes in at the front, so the door is dealt with before whatever else is planned.
            InsertScript(SCR_WAIT_DOOR, 0);
            return ScriptStep::Continue;
        case SCR_WAIT_DOOR: {
            state::WorldState& w = state::WorldState::Get();
            // The row stays at the head until the door's open counter reaches 10.
            if (w.autoDoorOpenFrame_ < 10) {
                state_ = STATE_WAIT_AUTO_DOOR;
                return ScriptStep::Hold;
            }
            w.autoDoorOpenFullFrame_ = 0;
            state_ = STATE_MOVE;
            // Between 170 and 185 neither test matches and the facing from the walk is kept.
            if (y_ <= 170)
                direction_ = DIRECTION_DOWN;
            else if (y_ >= 185)
                direction_ = DIRECTION_UP;
            // The sound is for people coming in; someone on the way home passes without it.
            if (!goHomeNow_)
                state::PlaySound(26);
            RemoveScript(0);
            return ScriptStep::End;
        }
        case SCR_MOVE_SEEK_SHELF:
            if (!Walk(row))
                return ScriptStep::Hold;
            RemoveScript(0);
            AddScript(SCR_SEEK_SHELF);
            return ScriptStep::Continue;
        case SCR_SEEK_SHELF:
            state_ = STATE_MOVE;
            RemoveScript(0);
            return ScriptStep::End;
        case SCR_GO_HOME:
            state_ = STATE_MOVE;
            // The row is removed after this call, so GoHomeFromRegi has to leave it at index 0.
            // Otherwise RemoveScript(0) would drop a different row.
            GoHomeFromRegi();
            RemoveScript(0);
            return ScriptStep::End;
        case SCR_SET_EFFECT: {
            const auto& frames = FloorShared::Get().EFFECT_FRAME;
            // The kind comes from the plan and indexes a table, so it is checked first. A bad kind
            // is logged and the row stays at the head.
            if (row[1] < 0 || size_t(row[1]) >= frames.size()) {
                FloorShared::Get().LogOnce(ScriptFault::ArgumentOutOfRange,
                                           u"effect kind out of range");
                return ScriptStep::Hold;
            }
            SetEffect(row[1], row[2], frames[size_t(row[1])]);
            RemoveScript(0);
            return ScriptStep::End;
        }
        case SCR_SET_FUKIDASHI:
            fukidashi_ = row[1];
            fukidashiFrame_ = row[2];
            fukidashiWait_ = row[3];
            RemoveScript(0);
            return ScriptStep::End;
        case SCR_MOVE_RETURN_COCKROOM:
            if (!Walk(row))
                return ScriptStep::Hold;
            RemoveScript(0);
            AddScript(SCR_CLERK_COOKING);
            return ScriptStep::Continue;
        case SCR_MOVE_OVEN_AND_OPEN:
            if (!Walk(row))
                return ScriptStep::Hold;
            RemoveScript(0);
            AddScript(SCR_CLERK_OVEN_IN);
            return ScriptStep::Continue;
        case SCR_GO_TABLE_AND_EAT:
            if (!Walk(row))
                return ScriptStep::Hold;
            RemoveScript(0);
            AddScript(SCR_EAT);
            frame_ = 0;
            return ScriptStep::Continue;
        case SCR_EAT:
            // A state other than STATE_EAT marks the first update of the meal, when the timer is
            // set: three goods take 3 * 20 + 30 = 90, or 110 with a drink. The state must change
            // after this test, or the timer would not be set.
            if (state_ != STATE_EAT) {
                frame_ = 0;
                eatTime_ = purchaseAmount_ * 20 + (eatInDrinkFlag_ ? 50 : 30);
            }
            state_ = STATE_EAT;
            if (!DoEatTillEnd())
                return ScriptStep::Hold;
            RemoveScript(0);
            // The amount feeds the eating time above, so it is cleared once the meal is over. The
            // way home is planned after the row is gone, and its first step can run in this same
            // update.
            purchaseAmount_ = 0;
            pickSucretFlag_ = false;
            eatReaction_ = REACTION_NOTHING;
            GoHomeFromTable(nowEatTableID_);
            return ScriptStep::Continue;
        case SCR_DENDOU_ORDER:
            state_ = STATE_ORDER;
            orderNow_ = true;
            ++orderFrame_;
            // Needs ten updates and no open dendou bubble. While a bubble is still up the counter
            // keeps rising, so the row passes as soon as the bubble closes.
            if (orderFrame_ < 10 || dendouFukidashi_ != -1)
                return ScriptStep::Hold;
            AddNewLikeFrame(row[1], 30);
            orderFrame_ = 0;
            RemoveScript(0);
            return ScriptStep::Continue;
        case SCR_DENDOU_SAITEN: {
            state_ = STATE_DENDOU_SAITEN;
            notBeHurry_ = true;
            if (dendouFukidashiStringId_ == DENDOU_STR_ID_GOTISOUSAMA)
                eatReaction_ = REACTION_SMILE;
            // The counters are copied in order, so entry k - 1 belongs to the number k that
            // DendouSaiten receives. The test is for equality: a counter scores in an update that
            // finds it at exactly 39.
            const int32_t attack[4] = {like_1_attack_frame, like_2_attack_frame,
                                       like_3_attack_frame, like_4_attack_frame};
            for (int32_t k = 1; k <= 4; ++k)
                if (attack[k - 1] == 39)
                    DendouSaiten(k);
            // This row does not remove itself, so scoring goes on until something else changes the
            // plan.
            return ScriptStep::Hold;
        }
        case SCR_PICK_SUCRET:
            return ScrPickSucret();
        case SCR_BUY:
            return ScrBuy();
        case SCR_MOVE_SHELF:
            return ScrMoveShelf(row);
        case SCR_MOVE_REGI:
            return ScrMoveRegi(row);
        case SCR_CLERK_PATROL:
            return ScrClerkPatrol();
        case SCR_MOVE_SHELF_CHARGE:
            return ScrMoveShelfCharge(row);
        case SCR_TAKE_STOCK:
            return ScrTakeStock();
        case SCR_MOVE_REGI_RECEPTION:
            return ScrMoveRegiReception(row);
        case SCR_CLERK_COOKING:
            return ScrClerkCooking();
        case SCR_MOVE_CARRY_SUCRET:
            return ScrMoveCarrySucret(row);
        case SCR_CLERK_OVEN_IN:
            return ScrClerkOvenIn();
        case SCR_TAKE_DOUGH:
            return ScrTakeDough(row);
        case SCR_MOVE_STOCK:
            return ScrMoveStock(row);
        case SCR_GO_AND_TAKE_STOCK:
            return ScrGoAndTakeStock(row);
        default:
            // 18, 21, the empty cell or anything else: no rule runs or
            // removes such a row, so it waits for whoever replans.
            FloorShared::Get().LogOnce(ScriptFault::UnknownCommand,
                                       u"head row without behaviour held");
            return ScriptStep::Hold;
    }
}

}  // namespace game::persons
