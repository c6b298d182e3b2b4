// A trip event's set-up, running values, effects and reveal.

#include "game/trip/MoveSellOccurence.h"

#include <algorithm>
#include <cmath>

#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/travel/TripSimulation.h"
#include "game/trip/MoveSalesCustomer.h"
#include "game/trip/TripState.h"
#include "game/windows/SubFormShared.h"

namespace game::trip {

using state::AppData;
using state::WorldState;
using travel::TripClock;

namespace {

// What the stored one- and two-byte fields hold, so that a reload gives
// back the trip that ran.
int32_t Short(int64_t v) {
    return int32_t(
        std::clamp<int64_t>(v, MoveSellOccurence::SHORT_MIN, MoveSellOccurence::SHORT_MAX));
}
// Used for the sales level and the treasure limit, which stop at the ends of the range instead of
// wrapping.
int32_t Byte(int64_t v) {
    return int32_t(std::clamp<int64_t>(v, -128, MoveSellOccurence::BYTE_MAX));
}

// trunc(mag x v) toward zero, as the double product gives it.
int64_t Scaled(double mag, int32_t v) {
    // Truncation treats gains and losses alike: 1.25 times 10 gives 12 and times -10 gives -12,
    // where rounding down would give -13.
    return int64_t(std::trunc(mag * double(v)));
}

// The events already on the trip. Init reads the last one to carry its values on, so a new event
// must be built before it is added here.
const Timeline& Running() {
    return save::HeldWorld::Get().allMoveSellOccurenece_;
}

int32_t Place() {
    return save::HeldWorld::Get().thisPlaceId_;
}

}  // namespace

// Does not run Init: nothing is drawn at random and no effect is applied.
MoveSellOccurence::MoveSellOccurence() = default;

MoveSellOccurence::MoveSellOccurence(int32_t textId, int32_t kind, int32_t waitAmount)
    : MoveSellOccurence(textId, kind, waitAmount, false, -1, 0) {}

MoveSellOccurence::MoveSellOccurence(int32_t textId, int32_t kind, int32_t waitAmount,
                                     bool interrupt)
    : MoveSellOccurence(textId, kind, waitAmount, interrupt, -1, 0) {}

// Building an event this way has side effects. Init draws random numbers, and some kinds raise
// boosts or flags shared outside the event, so construct one only when it is really to happen.
MoveSellOccurence::MoveSellOccurence(int32_t textId, int32_t kind, int32_t waitAmount,
                                     bool interrupt, int32_t buySweetsId, int32_t buySweetsAmount) {
    Init(textId, kind, waitAmount, interrupt, buySweetsId, buySweetsAmount);
}

// Sets up one event on top of the trip so far. With earlier events it copies the last one's values
// and applies its own kind; the first event starts from the defaults plus equipment and applies no
// kind effect. The text, place and sweets fields are filled in only after DoAffect, so effects
// must not read them.
void MoveSellOccurence::Init(int32_t textId, int32_t kind, int32_t waitAmount, bool interrupt,
                             int32_t buySweetsId, int32_t buySweetsAmount) {
    sellTime_ = 0;
    likeSweetsPoint_ = 0;
    rewardMedal_ = rewardItem_ = rewardEvent_ = -1;

    const int32_t a = AppData::Random(3);
    kind_ = kind;
    // With Random(3) giving 0 to 2 this is 1 to 3. It and kind_ must be set before CulcRandomAll,
    // which derives the other three sizes from them.
    random_small = a + 1;
    CulcRandomAll();
    InitStatusParam();

    const Timeline& list = Running();
    if (!list.empty()) {
        // Must come before the customer choice and DoAffect, since both work from the carried
        // values; GetCustomerFromPlan needs nowKutikomi_ for the stage level.
        SaveStatusParam(*list.back());
        if (kind_ == KIND_COME_CUSTOMER)
            comeCustomerId_ = GetCustomerFromPlan(Place());
        // An id still 0, also after an empty customer list, takes over the last event's customer.
        // DoAffectReleaseTime needs that id to decide whose item was found.
        if (comeCustomerId_ == 0 && list.size() >= 2)
            comeCustomerId_ = list.back()->comeCustomerId_;
        const int32_t boost = windows::SubFormShared::Get().travel.titleCustomerBoost_;
        // Four of the n draws give a title: 4 in 60 without boost, 4 in 40 with a boost of 20, and
        // certain from 56 up. The lower bound of 1 keeps the range valid for any larger boost.
        const int32_t n = std::max(60 - boost, 1);
        comeCustomerType_ = AppData::Random(n) <= 3 ? AppData::Random(18) : 0;
        DoAffect();
    } else {
        AddInitStatusParam();
        stageLv_ = 1;
        // Equipment treasure plus cargo room less equipment weight: 5 + 30 - 12 leaves 23. The sum
        // is taken in 64 bits before being squeezed into the byte range.
        haveTresureLimit_ = Byte(int64_t(Equip::GetEquipTresure()) + Trip::GetNowMaxCargo() -
                                 Equip::GetEquipWeight());
        nowHaveAmount_ = 0;
    }

    buySweetId_ = buySweetsId;
    buySweetsAmount_ = buySweetsAmount;
    placeID_ = Place();
    textId_ = textId;
    interrupt_ = interrupt;
    acted_ = false;

    const int64_t now = TripClock::Now();
    const int32_t slot = WorldState::Get().EVENT_OCCUR_PER_TIME;
    releaseTime_ = now + int64_t(waitAmount) * slot;
    // An interrupting event comes a fifth of a slot later unless its kind is exempt. With a slot
    // of 60 and a wait of 3 it is due at now + 180, or now + 192 with the extra. SetReleaseClock
    // must follow, as it reads the final releaseTime_.
    if (interrupt_ && !CheckIdTreeWarikomi(kind_))
        releaseTime_ += slot / 5;
    SetReleaseClock(now);
}

// Turns the wait into a clock time by adding the seconds still to go to the context's clock and
// carrying upwards.
void MoveSellOccurence::SetReleaseClock(int64_t now) {
    const state::GameContext& c = AppData::Context();
    releaseTimeHour_ = c.appliTimeHour_;
    releaseTimeMinute_ = c.appliTimeMinute_;
    releaseTimeSecond_ = c.appliTimeSecond_;
    releaseTimeMonth_ = c.appliTimeMonth_;
    releaseTimeDay_ = c.appliTimeDay_;
    releaseTimeSecond_ += releaseTime_ - now;
    if (releaseTimeSecond_ > 59) {
        // For 60 and over this equals dividing by 60. From 23:59:50 with 75 seconds to go, 125
        // seconds become 5 and carry 2, 61 minutes become 1 and carry 1, and hour 24 wraps to 0:
        // 0:01:05.
        releaseTimeMinute_ += (releaseTimeSecond_ - 60) / 60 + 1;
        releaseTimeSecond_ = (releaseTimeSecond_ - 60) % 60;
    }
    if (releaseTimeMinute_ > 59) {
        releaseTimeHour_ += (releaseTimeMinute_ - 60) / 60 + 1;
        releaseTimeMinute_ = (releaseTimeMinute_ - 60) % 60;
    }
    if (releaseTimeHour_ > 23)
        releaseTimeHour_ = (releaseTimeHour_ - 24) % 24;
}

// ---- running values

void MoveSellOccurence::InitStatusParam() {
    nowCharm_ = 0;
    nowKutikomi_ = 0;
    // Stamina alone starts from a base value; the others start at zero and the stage at 1. The
    // treasure limit and the amount held are not reset here because Init sets them on both of its
    // paths.
    nowStamina_ = Short(Trip::GetNowDefaultHp());
    nowMoney_ = 0;
    nowSalesLv_ = 0;
    stageLv_ = 1;
    boostItemDrop_ = 0;
    boostTitleCustomer_ = 0;
}

// Run for the first event only. Later events inherit the equipment's share through
// SaveStatusParam, so calling it again would count the same equipment twice. Charm and kutikomi
// are raised to 0 if the equipment pulls them under; stamina is not.
void MoveSellOccurence::AddInitStatusParam() {
    nowStamina_ = Short(int64_t(nowStamina_) + Equip::GetEquipStamina());
    nowCharm_ = Short(int64_t(nowCharm_) + Equip::GetEquipCharm() + Equip::GetBonusCharm());
    nowKutikomi_ =
        Short(int64_t(nowKutikomi_) + Equip::GetEquipKutikomi() + Equip::GetBonusKutikomi());
    nowCharm_ = std::max(nowCharm_, 0);
    nowKutikomi_ = std::max(nowKutikomi_, 0);
    boostItemDrop_ = Short(int64_t(boostItemDrop_) + Equip::GetEquipItemBoost());
}

// Copies what the earlier event left behind, its own effects included. What belongs to one event
// alone, such as kind, times and rewards, stays out. A new running value has to be added here, or
// it starts over at every event.
void MoveSellOccurence::SaveStatusParam(const MoveSellOccurence& from) {
    nowCharm_ = from.nowCharm_;
    nowKutikomi_ = from.nowKutikomi_;
    nowStamina_ = from.nowStamina_;
    nowMoney_ = from.nowMoney_;
    nowSalesLv_ = from.nowSalesLv_;
    stageLv_ = from.stageLv_;
    haveTresureLimit_ = from.haveTresureLimit_;
    nowHaveAmount_ = from.nowHaveAmount_;
    boostItemDrop_ = from.boostItemDrop_;
    boostTitleCustomer_ = from.boostTitleCustomer_;
}

// Both magnifiers bear on a gain: with up 0.5 and reduce 0.25, an add of 10 is 1.25 times 10, cut
// to 12. The charm and kutikomi gains work the same way with their own magnifiers.
void MoveSellOccurence::AddNowStamina(int32_t add) {
    const double mag = 1 + Equip::GetEquipStaminaUpMag() - Equip::GetEquipStaminaReduceMag();
    nowStamina_ = Short(nowStamina_ + Scaled(mag, add));
}
void MoveSellOccurence::AddNowCharm(int32_t add) {
    const double mag = 1 + Equip::GetEquipCharmUpMag() - Equip::GetEquipCharmReduceMag();
    nowCharm_ = Short(nowCharm_ + Scaled(mag, add));
}
void MoveSellOccurence::AddNowKutikomi(int32_t add) {
    const double mag = 1 + Equip::GetEquipKutikomiUpMag() - Equip::GetEquipKutikomiReduceMag();
    nowKutikomi_ = Short(nowKutikomi_ + Scaled(mag, add));
}

// Only the reduce magnifier softens a loss, and at least 1 is always taken: 3 at a reduction of
// 0.75 comes to 0.75, is cut to 0 and costs 1. Stamina has no floor here or in DoAffect, so it can
// go below zero.
void MoveSellOccurence::SubNowStamina(int32_t sub) {
    const int64_t v = Scaled(1 - Equip::GetEquipStaminaReduceMag(), sub);
    nowStamina_ = Short(nowStamina_ - std::max<int64_t>(v, 1));
}
void MoveSellOccurence::SubNowCharm(int32_t sub) {
    // With this item equipped, charm losses are skipped entirely, even the minimum of 1. Kutikomi
    // has the same exemption; stamina has none.
    if (Trip::CheckEquipItemId(ID_ITEM_KEEP_PARAM))
        return;
    const int64_t v = Scaled(1 - Equip::GetEquipCharmReduceMag(), sub);
    nowCharm_ = Short(nowCharm_ - std::max<int64_t>(v, 1));
}
void MoveSellOccurence::SubNowKutikomi(int32_t sub) {
    if (Trip::CheckEquipItemId(ID_ITEM_KEEP_PARAM))
        return;
    const int64_t v = Scaled(1 - Equip::GetEquipKutikomiReduceMag(), sub);
    nowKutikomi_ = Short(nowKutikomi_ - std::max<int64_t>(v, 1));
}

// Upper cap only. The Add methods and DoAffect stop at the storage range, not at 999, so the cap
// holds only once this has been called.
void MoveSellOccurence::CheckParamLimit() {
    nowCharm_ = std::min(nowCharm_, 999);
    nowKutikomi_ = std::min(nowKutikomi_, 999);
    nowStamina_ = std::min(nowStamina_, 999);
}

// Depends on nothing but kind_ and random_small, so the same pair gives the same sizes again. Kind
// 13 with small 2 gives 15, 25 and 57. For small 1 to 3 the ranges are 11 to 19, 17 to 34 and 43
// to 74.
void MoveSellOccurence::CulcRandomAll() {
    random_middle = kind_ % 3 + 3 * random_small + 8;
    random_large = kind_ % 4 + 7 * random_small + 10;
    random_exlarge = kind_ % 6 + 13 * random_small + 30;
}

void MoveSellOccurence::AddDropBoost(int32_t add) {
    // The boost is recorded twice: with Equip, and in the event's own tally, which SaveStatusParam
    // hands on to the next event. The two must be raised together.
    Equip::AddDropBoost(add);
    boostItemDrop_ = Short(int64_t(boostItemDrop_) + add);
}

// The shared boost is what Init reads for the title odds. This event's title was rolled before its
// effect ran, so the raise helps later events only.
void MoveSellOccurence::AddTitleBoost(int32_t add) {
    int32_t& boost = windows::SubFormShared::Get().travel.titleCustomerBoost_;
    boost = Short(int64_t(boost) + add);
    boostTitleCustomer_ = Short(int64_t(boostTitleCustomer_) + add);
}

// ---- the kinds' effects

void MoveSellOccurence::DoAffect() {
    const int32_t rs = random_small, rm = random_middle, rl = random_large, rx = random_exlarge;
    // The sign picks the path because gains and losses use different magnifiers and only losses
    // have a minimum. A zero goes to the Add side and changes nothing.
    auto all = [this](int32_t s, int32_t c, int32_t k) {
        s >= 0 ? AddNowStamina(s) : SubNowStamina(-s);
        c >= 0 ? AddNowCharm(c) : SubNowCharm(-c);
        k >= 0 ? AddNowKutikomi(k) : SubNowKutikomi(-k);
    };
    // Kinds 0 to 7 and 10 to 25 come in runs of four, smallest size first, so the kind less the
    // run's first number is the index. Kind 12 is 12 - 10 = 2, a charm gain of random_large.
    const std::array<int32_t, 4> mag{rs, rm, rl, rx};
    switch (kind_) {
        case 0:
        case 1:
        case 2:
        case 3:
            AddNowStamina(mag[size_t(kind_)]);
            break;
        case 4:
        case 5:
        case 6:
        case 7:
            SubNowStamina(mag[size_t(kind_ - 4)]);
            break;
        case 8:
            nowSalesLv_ = Byte(int64_t(nowSalesLv_) + 1);
            break;
        case 9:
            nowSalesLv_ = Byte(int64_t(nowSalesLv_) - 1);
            break;
        case 10:
        case 11:
        case 12:
        case 13:
            AddNowCharm(mag[size_t(kind_ - 10)]);
            break;
        case 14:
        case 15:
        case 16:
        case 17:
            SubNowCharm(mag[size_t(kind_ - 14)]);
            break;
        case 18:
        case 19:
        case 20:
        case 21:
            AddNowKutikomi(mag[size_t(kind_ - 18)]);
            break;
        case 22:
        case 23:
        case 24:
        case 25:
            SubNowKutikomi(mag[size_t(kind_ - 22)]);
            break;
        case KIND_COME_CUSTOMER:
            // Needs the customer and title type already chosen, which Init does before calling
            // DoAffect. The title's effect comes on top of the customer's own.
            AddNowKutikomi(MoveSalesCustomer::GetUpKutikomi(comeCustomerId_));
            AddNowCharm(MoveSalesCustomer::GetUpCharm(comeCustomerId_));
            DoTitleAffect();
            break;
        case KIND_CHANGE_CUSTOMER:
            // The stored stage level moves only here; other kinds keep the one carried over, even
            // when kutikomi has changed since.
            stageLv_ = GetStageLv(nowKutikomi_, Place());
            break;
        case 41:
            SubNowStamina(rs);
            SubNowCharm(rs);
            SubNowCharm(rs);
            break;
        case KIND_STAGE_TIME_EVENT:
            DoPlaceTimeAffect();
            break;
        case 72:
            // 72 divides by 3, so rm is 3 * rs + 8 and the gain comes to 7, 10 or 13.
            AddNowStamina(rm - 4);
            break;
        case 73:
            AddNowCharm(rm);
            break;
        case 74:
            SubNowStamina(rm);
            AddNowKutikomi(rl);
            break;
        case 76:
            AddDropBoost(80);
            break;
        case 77:
            AddNowStamina(rl);
            SubNowCharm(rm);
            SubNowKutikomi(rm);
            break;
        case 78:
            SubNowStamina(rl);
            AddNowCharm(rl);
            AddNowKutikomi(rl);
            break;
        case 79:
            all(rx, rx, rx);
            break;
        case 80:
            AddDropBoost(60);
            break;
        case 81:
            AddNowCharm(2 * rs);
            AddNowKutikomi(2 * rs);
            break;
        case 82:
            AddNowKutikomi(rm);
            AddTitleBoost(2 * rs);
            break;
        case 83:
        case 86:
            SubNowStamina(rl);
            break;
        case 84:
            AddNowStamina(rm);
            SubNowCharm(rl);
            SubNowKutikomi(rl);
            break;
        case 85:
            AddNowKutikomi(rl);
            AddDropBoost(60);
            break;
        case 87:
            AddNowCharm(rl);
            AddNowKutikomi(rl);
            AddTitleBoost(2 * rs);
            break;
        case 88:
            SubNowStamina(rl);
            SubNowCharm(rm);
            SubNowKutikomi(rm);
            break;
        case 89:
            SubNowStamina(2 * rx);
            AddNowKutikomi(rl);
            break;
        case 90:
            // Each fifth is taken of the value as its own step finds it.
            AddNowStamina(int32_t(std::trunc(0.2 * nowStamina_)));
            // The fifth is cut to a whole number and then goes through the gain magnifier: 47
            // gives 9, so 56 when no equipment alters it.
            AddNowCharm(int32_t(std::trunc(0.2 * nowCharm_)));
            AddNowKutikomi(int32_t(std::trunc(0.2 * nowKutikomi_)));
            break;
        case 91:
            AddNowStamina(2 * rs);
            AddNowCharm(rl);
            AddNowKutikomi(2 * rs);
            break;
        case 92:
            // Leaves the running values alone and raises a world flag, which nothing in this class
            // lowers again.
            WorldState::Get().buyAmount2bai_ = true;
            break;
        case 94:
            AddNowCharm(rm);
            AddDropBoost(25);
            break;
        case 95:
            AddNowStamina(rx);
            break;
        case 96:
            all(2 * rm, 2 * rm, 2 * rm);
            break;
        case 97:
            AddNowStamina(2 * rm);
            SubNowCharm(rl);
            SubNowKutikomi(rl);
            break;
        case 98:
        case 101:
            AddNowStamina(rs);
            break;
        case 99:
        case 102:
            AddNowStamina(rm);
            break;
        case 100:
        case 103:
            AddNowStamina(rx);
            break;
        case 104:
            AddNowCharm(rm);
            break;
        case 105:
            AddNowKutikomi(rx);
            break;
        case 106:
            all(rs, rs, rs);
            AddDropBoost(20);
            break;
        default:
            break;
    }
    // The floor is applied once, after all steps of the kind, so a passing dip below zero is kept
    // until then. Kind 77 with small 1 takes 13 charm: 5 becomes -8 and ends at 0, equipment
    // aside.
    nowCharm_ = std::max(nowCharm_, 0);
    nowKutikomi_ = std::max(nowKutikomi_, 0);
}

void MoveSellOccurence::DoTitleAffect() {
    // Types 0 to 2 have no effect, so a title roll can still come to nothing. The fixed amounts
    // are not final: they pass through the same magnifiers, minimum loss and keep-item rule as any
    // other change.
    switch (comeCustomerType_) {
        case 3:
            AddNowKutikomi(15);
            break;
        case 4:
            AddNowCharm(15);
            break;
        case 5:
            AddNowStamina(30);
            AddNowCharm(30);
            AddNowKutikomi(30);
            break;
        case 6:
            AddNowStamina(20);
            break;
        case 7:
            AddNowKutikomi(30);
            break;
        case 8:
            SubNowStamina(15);
            SubNowCharm(10);
            SubNowKutikomi(15);
            break;
        case 9:
            SubNowStamina(5);
            AddNowKutikomi(5);
            AddNowCharm(5);
            break;
        case 10:
            AddNowStamina(5);
            AddNowKutikomi(5);
            AddNowCharm(5);
            break;
        case 11:
            AddNowKutikomi(50);
            break;
        case 12:
            SubNowStamina(10);
            SubNowKutikomi(5);
            SubNowCharm(10);
            break;
        case 13:
            AddNowCharm(40);
            AddNowKutikomi(15);
            break;
        case 14:
            AddNowStamina(1);
            AddNowKutikomi(1);
            AddNowCharm(1);
            break;
        case 15:
            SubNowStamina(8);
            break;
        case 16:
            AddNowKutikomi(5);
            AddNowCharm(10);
            break;
        case 17:
            SubNowStamina(5);
            AddNowKutikomi(10);
            AddNowCharm(10);
            break;
        default:
            break;
    }
}

void MoveSellOccurence::DoPlaceTimeAffect() {
    const int32_t rs = random_small, rm = random_middle, rl = random_large, rx = random_exlarge;
    // Takes amounts of zero or more, each scaled by its own gain magnifier; loss is the
    // counterpart and costs at least 1 per value unless the keep item blocks it.
    auto gain = [this](int32_t s, int32_t c, int32_t k) {
        AddNowStamina(s);
        AddNowCharm(c);
        AddNowKutikomi(k);
    };
    auto loss = [this](int32_t s, int32_t c, int32_t k) {
        SubNowStamina(s);
        SubNowCharm(c);
        SubNowKutikomi(k);
    };
    // The effect follows the place the trip is at now, read from the held world, because placeID_
    // is not yet set when Init calls DoAffect.
    switch (Place()) {
        case 0:
            AddNowStamina(rm);
            break;
        case 1:
            AddDropBoost(80);
            break;
        case 2:
            AddNowCharm(3 * rs);
            AddNowKutikomi(3 * rs);
            break;
        case 3:
            AddTitleBoost(3 * rs);
            break;
        case 4: {
            // Uneven steps that no multiple of rs would give. A size outside 1 to 3 gives 0 and
            // leaves both values alone.
            const int32_t v = rs == 1 ? 11 : rs == 2 ? 28 : rs == 3 ? 47 : 0;
            if (v != 0) {
                AddNowCharm(v);
                AddNowKutikomi(v);
            }
            break;
        }
        case 5:
            SubNowCharm(rm);
            SubNowKutikomi(rl);
            break;
        case 6:
            AddTitleBoost(2 * rs);
            AddDropBoost(70);
            break;
        case 7:
            SubNowStamina(rm);
            AddNowCharm(rl);
            AddNowKutikomi(rl);
            break;
        case 8:
            SubNowStamina(rm);
            AddNowKutikomi(rx);
            break;
        case 9:
            // The smallest size gives a flat 5 to each value, less than rm, which is 11 at the
            // least.
            if (rs == 1)
                gain(5, 5, 5);
            else if (rs == 2)
                gain(rm, rm, rm);
            else if (rs == 3)
                gain(rl, rl, rl);
            break;
        case 10:
            switch (rm) {
                case 11:
                    loss(rl, rl, rl);
                    break;
                case 15:
                    gain(15, rm, rm);
                    break;
                case 16:
                    gain(rx, rx, rx);
                    break;
                default:
                    loss(rm, rm, rm);
                    break;
            }
            break;
        default:
            break;
    }
}

// ---- the customer choice and the plan tables

int32_t MoveSellOccurence::GetCustomerFromPlan(int32_t placeId) {
    // The current kutikomi and the place decide which customers can come. The list is kept in
    // comeList, so calling this replaces whatever that member held.
    const int32_t g = GetStageLv(nowKutikomi_, placeId);
    comeList = MoveSalesCustomer::GetPlaceList(placeId, g);
    const size_t n = comeList.size();
    // 0 stands for nobody; Init then falls back to the last event's customer if there are enough
    // earlier events.
    if (n == 0)
        return 0;
    std::array<int32_t, 64> w{};
    // Only as many entries as there are weight slots take part; anything after the 64th cannot be
    // chosen.
    const size_t count = std::min(n, w.size());
    const sweets::WorldSweets& sweets = sweets::WorldSweets::Get();
    for (size_t i = 0; i < count; ++i) {
        // Earlier places in the list weigh more, from 10 downwards, and an entry with id 0 starts
        // at -1. Each point of liking for the sweets on sale adds 2, so the fourth entry with a
        // liking of 2 reaches 7 + 4 = 11 and passes an unliked first entry at 10.
        w[i] = comeList[i] != 0 ? 10 - int32_t(i) : -1;
        int32_t like = 0;
        for (const auto& s : sweets.moveSaleSweets_)
            like += Trip::CheckMoveCustomerLikeSweets(*s, comeList[i], 0);
        w[i] += 2 * like;
    }
    // Keeps the earliest of equal weights and gives 0 when there is a single entry, so a list of
    // one yields that customer on every branch below.
    auto firstMax = [&] {
        size_t best = 0;
        for (size_t i = 1; i < count; ++i)
            if (w[i] > w[best])
                best = i;
        return best;
    };
    // Half the draws take the heaviest entry, the next 30 in 100 the second heaviest, the last 20
    // an entry outside those two. With weights 10, 11, 8 and 7, a draw of 20 picks index 1, 60
    // picks index 0 and 90 picks index 2.
    const int32_t r = AppData::Random(100);
    size_t index = 0;
    if (r <= 49) {
        for (size_t i = 1; i < count; ++i)
            if (w[i] >= w[index])
                index = i;
    } else if (r <= 79) {
        // Setting the weight to -1 takes the leader out, so the second search finds the runner-up.
        w[firstMax()] = -1;
        index = firstMax();
    } else {
        w[firstMax()] = -1;
        w[firstMax()] = -1;
        // Stays at the first entry if no positive weight is left, so the index is valid in every
        // case.
        index = 0;
        for (size_t i = 0; i < count; ++i)
            if (w[i] > 0) {
                index = i;
                break;
            }
    }
    return comeList[index];
}

// Repeats in the table serve as the odds, so changing an entry shifts them. The result is an event
// id for GetPlanEventResult. Only plan 0 has a table; any other plan gives event 0.
int32_t MoveSellOccurence::GetPlanOccurEvent(int32_t planId) {
    // 33 customers, 4 place events, 3 rests, 2 rumours.
    static constexpr std::array<int8_t, 42> kPlan1Event{
        13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 22, 13,
        13, 13, 13, 22, 13, 13, 13, 13, 22, 13, 13, 13, 19, 13, 20, 19, 22, 13, 20, 19, 13};
    if (planId != 0)
        return 0;
    const int32_t d = AppData::Random(42);
    return d >= 0 && d < 42 ? kPlan1Event[size_t(d)] : 0;
}

// Looks up the pair of numbers for an event id; an id without a case gives -1 twice, which callers
// must expect.
std::array<int32_t, 2> MoveSellOccurence::GetPlanEventResult(int32_t eventId) {
    switch (eventId) {
        case 0:
            return {0, 33};
        case 1:
            return {1, 5};
        case 2:
            return {2, 4};
        case 3:
            return {3, 5};
        case 4:
            return {4, 6};
        case 5:
            return {5, 7};
        case 6:
            return {6, 30};
        case 7:
        case 8:
            return {2, 1};
        case 9:
            return {2, 2};
        case 10:
        case 11:
        case 12:
            return {2, 5};
        case 13:
            return {13, 32};
        case 17:
            return {19, 1};
        case 18:
            return {20, 0};
        case 19:
            return {55, 1};
        case 20:
            return {22, 19};
        case 21:
            return {23, 10};
        case 22: {
            // The place events lie in step with the place number: place 3 gives 67 and 82. Place 0
            // falls outside that run and has its own pair.
            const int32_t p = Place();
            return p == 0 ? std::array<int32_t, 2>{24, 41} : std::array<int32_t, 2>{64 + p, 79 + p};
        }
        default:
            return {-1, -1};
    }
}

// ---- the reveal

bool MoveSellOccurence::CheckReleaseTime() {
    // Reports true once per event, on the call that reveals it. An event due at 180 gives false at
    // 179, true at 180 and false from then on, because acted_ is set.
    if (acted_ || releaseTime_ > TripClock::Now())
        return false;
    acted_ = true;
    DoAffectReleaseTime();
    return true;
}

void MoveSellOccurence::DoAffectReleaseTime() {
    // The running values were already changed by DoAffect during set-up; the reveal only records
    // discoveries and settles the reward.
    WorldState& w = WorldState::Get();
    // Guards the indexing below: a negative id turned into size_t would become a huge index.
    const bool known =
        comeCustomerId_ >= 0 && comeCustomerId_ < MoveSalesCustomer::ID_MOVE_CHARACTER_ALL;
    if (kind_ == KIND_COME_CUSTOMER) {
        if (known)
            w.moveSellDiscoverCustomer_[size_t(comeCustomerId_)] = true;
        return;
    }
    // Only the three item kinds have a rarity, which serves as the column in the discovery table
    // and as the index into the customer's items. All other kinds end here without a reward.
    const int32_t rarity = kind_ == KIND_GET_ITEM_NORMAL     ? 0
                           : kind_ == KIND_GET_ITEM_UNCOMMON ? 1
                           : kind_ == KIND_GET_ITEM_RARE     ? 2
                                                             : -1;
    if (rarity < 0)
        return;
    auto& rows = w.moveSellDiscoverItemTemp_;
    // Both row and column are checked against the table's actual size before the write, so a
    // smaller table is left untouched.
    if (known && size_t(comeCustomerId_) < rows.size() &&
        size_t(rarity) < rows[size_t(comeCustomerId_)].size())
        rows[size_t(comeCustomerId_)][size_t(rarity)] = true;
    // One reward at most is set: a treasure event comes before a medal, and a medal before the
    // customer's own item. -1 means there is none, and the fields not chosen keep the -1 from
    // Init.
    const int32_t e = CheckRewardTresureEvent(kind_, comeCustomerId_);
    const int32_t m = CheckRewardMedalEvent(kind_, comeCustomerId_);
    if (e != -1)
        rewardEvent_ = e;
    else if (m != -1)
        rewardMedal_ = m;
    else
        rewardItem_ = MoveSalesCustomer::GetHaveItem(comeCustomerId_)[size_t(rarity)];
}

// ---- classification

int32_t MoveSellOccurence::GetLogIconIdFromKind(int32_t kind) {
    // The ranges and cases cover kinds 0 to 106 without gap or overlap, so their order is free.
    // Gains and losses of one value share an icon, as 0 to 3 and 4 to 7 do. A kind outside the
    // range falls through to 0, the same icon as the stamina kinds.
    if (kind >= 0 && kind <= 7)
        return 0;
    if (kind == 8 || kind == 9)
        return 1;
    if (kind >= 10 && kind <= 17)
        return 2;
    if (kind >= 18 && kind <= 25)
        return 3;
    if (kind >= 26 && kind <= 30)
        return 4;
    if (kind >= 31 && kind <= 33)
        return 5;
    switch (kind) {
        case 34:
            return 6;
        case 35:
            return 7;
        case 36:
            return 8;
        case 37:
            return 9;
        case 38:
            return 3;
        case 39:
            return 10;
        case 40:
            return 11;
        case 41:
        case 42:
            return 12;
        case 68:
            return 14;
        case 69:
            return 15;
        case 70:
            return 16;
        case 71:
            return 17;
        default:
            break;
    }
    if ((kind >= 43 && kind <= 67) || (kind >= 72 && kind <= 79) || (kind >= 90 && kind <= 97))
        return 13;
    if (kind >= 80 && kind <= 89)
        return 12;
    if (kind >= 98 && kind <= 106)
        return 18;
    return 0;
}

// Kinds for which Init leaves out the extra fifth of a slot when they interrupt.
bool MoveSellOccurence::CheckIdTreeWarikomi(int32_t checkId) {
    return (checkId >= 26 && checkId <= 30) || checkId == 36 || checkId == 39 || checkId == 40 ||
           (checkId >= 69 && checkId <= 71);
}

bool MoveSellOccurence::CheckYobikomiEvent(int32_t kind) {
    return kind == 48 || kind == 49 || kind == 51 || kind == 75 || kind == 93;
}

// The same range that GetLogIconIdFromKind gives icon 18, so a new kind of this sort has to be
// added in both. Each of these kinds has a case in DoAffect, and those cases hold only gains and
// boosts.
bool MoveSellOccurence::CheckEquipEvent(int32_t kind) {
    return kind >= 98 && kind <= 106;
}

}  // namespace game::trip
