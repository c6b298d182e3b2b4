// The clerks' own operations: the walk to a shelf and the end of a restock,
// the oven chosen after kneading, the kitchen's one-voice rule and empty
// hands, plus the skill tables the restocking commands read.

#include "game/data/ShopObjects.h"
#include "game/making/KitchenLine.h"
#include "game/persons/FloorShared.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/save/SaveParts.h"

namespace game::persons {

namespace {

// One row of a skill table: value applies from this threshold on.
struct Step {
    int32_t from, value;
};

// Each row holds from its threshold up to the next one.
constexpr Step kChargePace[] = {{1, 3},    {71, 4},   {83, 5},    {95, 6},   {111, 7},  {121, 8},
                                {141, 9},  {171, 10}, {211, 11},  {231, 12}, {261, 13}, {301, 14},
                                {321, 15}, {351, 16}, {391, 17},  {441, 18}, {471, 19}, {531, 20},
                                {581, 21}, {621, 22}, {721, 23},  {751, 24}, {781, 25}, {841, 26},
                                {881, 27}, {951, 28}, {1000, 29}, {1201, 30}};
constexpr Step kCarry[] = {{0, 2},   {100, 3}, {180, 4},  {250, 5},   {460, 6},  {600, 7},
                           {720, 8}, {810, 9}, {900, 10}, {1400, 11}, {2500, 12}};

// Stops at the first threshold above v, so the rows must be in ascending order. A pace skill of 90
// passes 1, 71 and 83, stops at 95 and gives 5. Anything under the first row gives below.
constexpr int32_t Lookup(const Step* table, size_t n, int32_t v, int32_t below) {
    int32_t out = below;
    for (size_t i = 0; i < n && v >= table[i].from; ++i)
        out = table[i].value;
    return out;
}

// These pin the edges at compile time: under the first row, on the last row, and just short of a
// threshold.
static_assert(Lookup(kChargePace, std::size(kChargePace), 0, 0) == 0);
static_assert(Lookup(kChargePace, std::size(kChargePace), 1201, 0) == 30);
static_assert(Lookup(kCarry, std::size(kCarry), 99, 0) == 2);

// A walk in two legs: a via point first, then the place to stand at the shelf.
struct ShelfWalk {
    int32_t viaX, viaY, x, y;
};
// Indexed by shelf id, 0 to 6.
constexpr ShelfWalk kShelfWalk[7] = {
    {197, 155, 44, 170}, {197, 155, 84, 170}, {197, 155, 164, 170}, {201, 155, 204, 170},
    {197, 150, 44, 146}, {197, 150, 84, 146}, {197, 150, 124, 146}};

// f only reads: the list is looked up once for the walk.
template <typename F>
void ForEachClerk(F&& f) {
    auto& clerks = save::HeldWorld::Get().clerk_;
    const auto n = int32_t(clerks.size());
    for (int32_t i = 0; i < n; ++i)
        if (const Human* c = PersonIn(clerks, i))
            f(*c);
}

}  // namespace

// The result is taken off the ticks per piece, so a higher skill fills faster. A skill below 1
// gives 0, the slowest pace.
int32_t Human::ChargePaceStep(int32_t charge) {
    return Lookup(kChargePace, std::size(kChargePace), charge, 0);
}

int32_t Human::CarryCapacity(int32_t charge) {
    return Lookup(kCarry, std::size(kCarry), charge, 0);
}

// Queues both legs of the walk; the second row, SCR_MOVE_SHELF_CHARGE, also does the filling. An
// id outside 0 to 6 changes the state but queues nothing.
void Human::ChargeShelf(int32_t shelfId) {
    state_ = STATE_MOVE;
    if (shelfId < 0 || shelfId >= 7)
        return;
    const ShelfWalk& w = kShelfWalk[shelfId];
    AddScript(SCR_MOVE, w.viaX, w.viaY, speed_);
    AddScript(SCR_MOVE_SHELF_CHARGE, w.x, w.y, speed_);
}

// Closes a restock, finished or broken off: frees the shelf, empties the hands, resets the
// counters and sends the clerk back to the stock and on patrol.
void Human::ChargeEnd() {
    auto& free = state::WorldState::Get().chargeAvailableShelf_;
    // The reservation has to be released before nowChargingId_ becomes -1 below, or nobody would
    // know which shelf to free.
    if (nowChargingId_ >= 0 && size_t(nowChargingId_) < free.size())
        free[size_t(nowChargingId_)] = true;
    haveAmount_ = 0;
    purchaseAmount_ = 0;
    carryNow_ = false;
    chargeCount_ = 0;
    // Takes off the filling row, which held until now, before the new rows are added.
    RemoveScript(0);
    nowCharging_ = false;
    pickSucretFlag_ = false;
    state_ = STATE_MOVE;
    nowChargingId_ = -1;
    haveChargeKago_ = false;
    chargeCountThisShelf_ = 0;
    AddScript(SCR_MOVE_STOCK, STOCK_X, STOCK_Y, speed_);
    AddScript(SCR_CLERK_PATROL);
}

// Counts out the end of the kneading pose, then picks an oven. Zero means idle; ScrClerkCooking
// starts the count at 1, so the call that acts is the KONE_END_FRAME-th one.
void Human::KonekoneEndAct() {
    if (konekoneEndFrame_ < 1)
        return;
    if (++konekoneEndFrame_ < KONE_END_FRAME + 1)
        return;
    konekoneEndFrame_ = 0;
    nowUseOvenId_ = GetAvailableOvenId();
    if (nowUseOvenId_ != -1) {
        // Each oven has a standing place on either side. For oven 2 they are 126 and 143: a clerk
        // at 133 goes to 143 and opens facing left, one at 116 goes to 126 and faces right.
        const int32_t left = 62 + 32 * nowUseOvenId_, right = 79 + 32 * nowUseOvenId_;
        int32_t target;
        if (x_ <= float(left)) {
            openDir_ = DIRECTION_RIGHT;
            target = left;
        } else {
            openDir_ = DIRECTION_LEFT;
            target = right;
        }
        AddScript(SCR_MOVE_OVEN_AND_OPEN, target, 110, speed_ - 20);
        nowUseTableId_ = -1;
    }
    // Also reset when no oven was free; the clerk then keeps dough and table and has to gather the
    // effort again before the next try.
    makingSpeedSum_ = 0;
}

// Returns the highest-numbered oven that is available and not claimed by a kitchen clerk, or -1.
// The calling clerk's own nowUseOvenId_ counts as a claim too.
int32_t Human::GetAvailableOvenId() const {
    const auto& ovens = data::ShopObjects::Get().oven_;
    int32_t found = -1;
    for (int32_t k = 0; k < int32_t(ovens.size()); ++k) {
        if (!ovens[size_t(k)].available_)
            continue;
        bool used = false;
        ForEachClerk([&](const Human& c) {
            used = used || (c.exist_ && c.role_ == ROLE_KITCHEN && c.nowUseOvenId_ == k);
        });
        if (!used)
            found = k;
    }
    return found;
}

// False while any kitchen clerk, this one included, has a bubble showing, so the kitchen speaks
// with one voice.
bool Human::ClerkKitchenSpeakable() const {
    bool speakable = true;
    ForEachClerk([&](const Human& c) {
        speakable = speakable && !(c.role_ == ROLE_KITCHEN && c.fukidashi_ != -1);
    });
    return speakable;
}

// Leaves the script queue, nowChargingId_ and the shelf's reservation alone; a running restock is
// closed by ChargeEnd.
void Human::SetHaveNothing() {
    haveChargeKago_ = false;
    haveDough_ = false;
    ovenInCount_ = 0;
    konekoneEndFrame_ = 0;
    haveAmount_ = 0;
    purchaseAmount_ = 0;
    nowUseTableId_ = -1;
    state_ = STATE_WAIT;
}

// Nothing calls it; it tests a spot 12 below the register's.
void Human::AdjustRegiPos() {
    if (x_ != 175.0f || y_ != 146.0f)
        AddScript(SCR_MOVE_REGI_RECEPTION, POS_REGI_X, POS_REGI_Y, kScriptEmpty);
}

bool Human::AnyClerkBoundForRegi() {
    bool bound = false;
    ForEachClerk([&](const Human& c) {
        // goToRegiNow_ covers the walk there and iamRegiNow_ the time at the post, so there is no
        // gap on arrival for a second clerk to slip into.
        bound = bound || (c.exist_ && (c.goToRegiNow_ || c.iamRegiNow_ > 0));
    });
    return bound;
}

bool Human::CustomerWaitsAtRegi() {
    return PoolPass().Find(INT32_MAX,
                           [](int32_t, const Human& h) { return h.waitRegiNowCount_ >= 1; });
}

}  // namespace game::persons
