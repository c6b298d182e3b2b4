// The trip decided at departure: every slot's event, customer, purchase and
// treasure, appended to the running timeline in the order they happen.

#include "game/travel/TripSimulation.h"

#include <algorithm>

#include "game/data/Shelf.h"
#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/MoveSalesCustomer.h"
#include "game/trip/MoveSellOccurence.h"
#include "game/trip/TripState.h"
#include "game/windows/SubFormShared.h"

namespace game::trip {

using state::AppData;
using state::WorldState;
using travel::TripClock;
using M = MoveSellOccurence;

namespace {

// Each row keeps minutes equal to slotMinutes times slots, as in 8 * 30 = 240. CulcMoveSaleAll
// picks the row by the selected time plan, takes the event interval from slotMinutes and stops
// inserting extra events once the slot number reaches slots.
struct TimePlan {
    int32_t minutes, slotMinutes, slots;
};
constexpr std::array<TimePlan, 5> kTimePlans{
    {{30, 3, 10}, {60, 4, 15}, {120, 6, 20}, {240, 8, 30}, {480, 12, 40}}};

// Customers between two tactics events, by tactics plan.
constexpr std::array<int32_t, 8> kTacticsCustomers{3, 4, 6, 5, 6, 5, 8, 12};
constexpr std::array<int32_t, 11> kPlaceMinutes{25, 45, 45, 50, 50, 45, 90, 45, 25, 45, 25};
// By the best liking 1..5: the pieces' multiplier and the stamina cost, in %.
constexpr std::array<int32_t, 5> kAmountMag{105, 110, 115, 120, 130};
constexpr std::array<int32_t, 5> kDamageMag{95, 83, 71, 60, 48};

// The equipment that adds an event on a timer: item, interval, (text, kind).
struct EquipTimer {
    int32_t item, seconds, text, kind;
};
// Row order matters twice: timers due in the same slot append in this order, and equipCount in
// CulcMoveSaleAll counts by the same index.
constexpr std::array<EquipTimer, 6> kEquipTimers{{{32, 900, 84, 101},
                                                  {33, 1800, 85, 102},
                                                  {34, 3600, 86, 103},
                                                  {28, 1800, 87, 104},
                                                  {29, 1800, 88, 105},
                                                  {30, 3600, 89, 106}}};

Timeline& Running() {
    return save::HeldWorld::Get().allMoveSellOccurenece_;
}

// Appends an inserted event of the slot's wait.
MoveSellOccurence& Add(int32_t text, int32_t kind, int32_t wait) {
    Timeline& list = Running();
    list.push_back(core::New<M>(text, kind, wait, true));
    return *list.back();
}

int32_t Plan() {
    return save::HeldWorld::Get().planNow_[0];
}

// Sweets are numbered from 1 to 3 here and in the sale event, while the underlying array starts at
// 0.
sweets::Sweets& TripSweet(int32_t n) {
    return *sweets::WorldSweets::Get().moveSaleSweets_[size_t(n - 1)];
}

}  // namespace

// An id outside the table gives 0, which the caller must test before dividing by it. Place 0 gives
// 25 * 60 = 1500, or plain 25 when event_minute_to_second makes minutes run as seconds.
int32_t Trip::GetPerSecondFromPlace(int32_t placeId) {
    if (placeId < 0 || placeId >= int32_t(kPlaceMinutes.size()))
        return 0;
    const int32_t m = kPlaceMinutes[size_t(placeId)];
    return WorldState::Get().event_minute_to_second ? m : m * 60;
}

// Scores a sweet from 1 to 5: up to 2 points for quality, 3 for the favourite kind, 1 each for
// matching sweetness and texture, then an adjustment for price. The clamp comes last, so a surplus
// can absorb the price penalty: 2 + 3 + 1 + 1 = 7, minus 1 for a dear sweet, still ends as 5.
int32_t Trip::CheckMoveCustomerLikeSweets(const sweets::Sweets& s, int32_t c, int32_t) {
    const MoveLikeSweets f = MoveSalesCustomer::GetLikeSweets(c);
    const int32_t q = int32_t(s.finalAppearance_ >= f.finalAppearance_) +
                      int32_t(s.finalTaste_ >= f.finalTaste_) +
                      int32_t(s.finalFlavor_ >= f.finalFlavor_);
    int32_t a = std::min(q, 2);
    if (MoveSalesCustomer::GetCharaLikeType(c) == s.sucretKind_)
        a += 3;
    // The liked codes 6, 3 and 0 select the bands above 5, 2 to 5 and below 2. The bands do not
    // overlap, and another code matches nothing.
    auto classMatch = [](int32_t liked, int32_t v) {
        switch (liked) {
            case 6:
                return v > 5;
            case 3:
                return v >= 2 && v <= 5;
            case 0:
                return v < 2;
            default:
                return false;
        }
    };
    a += int32_t(classMatch(f.sweet_, s.sweet_));
    a += int32_t(classMatch(f.tex_, s.tex_));
    // Customer 1 gains a point and skips the price test. Others lose one when the price exceeds
    // their money, and customer 2 loses a second.
    if (c == 1) {
        a = std::min(a + 1, 5);
    } else if (s.sellPrice_ > MoveSalesCustomer::GetMoney(c)) {
        a = std::max(a - 1, 1);
        if (c == 2)
            a = std::max(a - 1, 1);
    }
    return std::clamp(a, 1, 5);
}

// The last timeline entry must be the customer's arrival, because the id and charm are read from
// it. Appends the sale, then possibly a treasure event and a tactics event, all with the same wait
// w.
void Trip::WarikomiComeCustomer(bool, int32_t w) {
    WorldState& world = WorldState::Get();
    Timeline& list = Running();
    ++world.nowComeCustomerAmount_;
    const int32_t c = list.back()->comeCustomerId_;
    const int32_t C = list.back()->nowCharm_;

    std::array<int32_t, 3> like{};
    for (int32_t n = 1; n <= 3; ++n)
        like[size_t(n - 1)] = CheckMoveCustomerLikeSweets(TripSweet(n), c, 0);
    // The best liking among the three sweets scales the pieces and the stamina cost, whereas the
    // liking of the sweet drawn below chooses the row and the sale text.
    const int32_t best = *std::max_element(like.begin(), like.end());

    // The draws, in this order: the sweet, then the pieces' row.
    const int32_t u = std::clamp(AppData::Random(3), 0, 2);
    const int32_t L = like[size_t(u)];
    const int32_t p = TripSweet(u + 1).sellPrice_;
    // The row: the boost, the draw's span and floor, the charm's share of
    // the limit.
    struct Row {
        int32_t boostDiv, span, floor, limitDiv;
    };
    static constexpr std::array<Row, 5> kRows{
        {{30, 2, 1, 90}, {20, 3, 2, 80}, {10, 4, 3, 80}, {7, 5, 4, 70}, {5, 7, 4, 60}}};
    const Row& row = kRows[size_t(L - 1)];
    // At liking 1 this boost is left out of the draw, yet it still feeds the customer's limit and
    // least amount.
    const int32_t b = C / row.boostDiv;
    // The row's own draw, then the limit's, then the least amount's.
    const int64_t drawn = int64_t(L == 1 ? 0 : b) + AppData::Random(row.span) + row.floor;
    const int64_t limit = int64_t(MoveSalesCustomer::GetBuyLimit(c, b)) + C / row.limitDiv;
    const int64_t bound = std::min(drawn, limit);
    // The least amount is applied after the limit, so it wins when the two conflict. With charm
    // 100 and liking 3, b is 10; a draw of 2 gives 10 + 2 + 3 = 15, and if that stands, a best
    // liking of 4 makes it 15 * 120 / 100 = 18.
    const int64_t X = std::max<int64_t>(bound, MoveSalesCustomer::GetBuyMinAmount(c, b));
    int64_t n = X * kAmountMag[size_t(best - 1)] / 100;
    if (L == 1)
        n += C / 30;
    // The doubling serves one sale only, so the flag is cleared as soon as it is used.
    if (world.buyAmount2bai_) {
        n *= 2;
        world.buyAmount2bai_ = false;
    }
    // A customer who cannot afford even one piece buys a third, or a tenth at liking 1: 18 becomes
    // 6 or 1. The clamp below still leaves at least one piece sold.
    if (p > MoveSalesCustomer::GetMoney(c))
        n = L == 1 ? n / 10 : n / 3;
    // A purchase is stored in a byte.
    n = std::clamp<int64_t>(n, 1, M::BYTE_MAX);

    static constexpr std::array<int32_t, 5> kSaleText{2, 3, 4, 5, 5};
    const int32_t t = kSaleText[size_t(L - 1)];
    list.push_back(core::New<M>(t, t + 24, w, true, u + 1, int32_t(n)));
    M& sale = *list.back();
    M& arrival = *list[list.size() - 2];

    const int32_t d =
        int32_t(int64_t(MoveSalesCustomer::GetBuyDamage(c)) * kDamageMag[size_t(best - 1)] / 100);
    // The sale entry already exists at this point, so the cost has to be taken from both entries.
    // A buy damage of 10 at best liking 3 costs 10 * 71 / 100 = 7.
    arrival.SubNowStamina(d);
    sale.SubNowStamina(d);
    arrival.likeSweetsPoint_ = best;
    sale.likeSweetsPoint_ = best;
    // The sum is made in 64 bits and capped, so a large purchase cannot overflow the stored money.
    sale.nowMoney_ = int32_t(std::min<int64_t>(int64_t(sale.nowMoney_) + n * p, INT32_MAX));

    // The weekly bonus raises only the amount used for the treasure draw; the pieces sold and the
    // money earned stay as they are.
    int64_t offered = n;
    if (AppData::WeeklyBonusNow(5))
        offered = n + AppData::Random(10) + 2;
    MoveSalesCustomer customer(c);
    const std::array<int32_t, 2> drop =
        customer.GetNowDropItem(offered < 258 ? int32_t(offered / 2) : 128);
    const int32_t P = Plan();
    // A second value of -1 means no treasure dropped. Otherwise the first value, held to 0..2,
    // selects the event kind.
    if (drop[1] == -1) {
        if (P == 4)
            Add(79, 94, w);
        return;
    }
    const int32_t r = std::clamp(drop[0], 0, 2);
    const M& last = *list.back();
    // The treasure queue has 50 slots: a trip never carries more.
    const int32_t room = std::min(last.haveTresureLimit_, state::world::Travel::TRESURE_AMOUNT_MAX);
    if (last.nowHaveAmount_ < room) {
        static constexpr std::array<int32_t, 3> kTreasure{36, 39, 40};
        // The carried count goes up on the new treasure entry, so the next room check must read
        // the latest entry.
        M& e = Add(16, kTreasure[size_t(r)], w);
        ++e.nowHaveAmount_;
        if (r >= 1 && P == 6)
            Add(81, 96, w);
    } else {
        // With no room left the treasure is not counted; the event kind, 69 to 71, still tells
        // which rank was dropped.
        Add(53, 69 + r, w);
        if (P == 7)
            Add(82, 97, w);
    }
}

// Builds the whole trip in one pass. Each slot appends its regular event first, then the sale,
// tactics, stage change, place, equipment and plan 5 events; later steps read the entries that
// earlier ones added, so this order must hold.
void Trip::CulcMoveSaleAll() {
    WorldState& world = WorldState::Get();
    save::HeldWorld& held = save::HeldWorld::Get();
    auto& boosts = windows::SubFormShared::Get().travel;
    // A trip given up or cancelled hands nothing on.
    boosts.itemDropBoost_ = 0;
    boosts.titleCustomerBoost_ = 0;
    const TripClock::Hold clock;

    world.nowComeCustomerAmount_ = 0;
    world.buyAmount2bai_ = false;
    const int32_t plan = windows::SubFormShared::Get().travel.thisPlanTimeSelectId_;
    const bool seconds = world.event_minute_to_second;
    // Stays 0 for an unknown time plan, in which case the slots receive their regular events and
    // no inserted ones.
    int32_t a = 0;
    if (plan >= 0 && plan < int32_t(kTimePlans.size())) {
        const TimePlan& tp = kTimePlans[size_t(plan)];
        world.EVENT_OCCUR_PER_TIME = seconds ? tp.slotMinutes : tp.slotMinutes * 60;
        a = tp.slots;
    }
    // At least 1, since the trip length is divided by it.
    const int32_t slot = std::max(world.EVENT_OCCUR_PER_TIME, 1);
    const int32_t place = held.thisPlaceId_;
    const int32_t P = held.planNow_[0];
    Timeline& list = Running();

    int32_t stage = 1, placeCount = 0, restCount = 0;
    std::array<int32_t, kEquipTimers.size()> equipCount{};
    if (P != -1) {
        if (list.empty())
            Add(14, M::KIND_DEPARTURE, -1);
        if (P == 0)
            Add(75, M::KIND_PASSIVE_TACTICS_1, 0);
        const int64_t T = int64_t(held.thisPlanTime_) * (seconds ? 1 : 60);
        const int32_t placeSeconds = GetPerSecondFromPlace(place);
        // Slot numbering continues from the regular events already in the list; inserted events do
        // not take a number.
        int32_t regular = 0;
        for (const auto& ev : list)
            regular += int32_t(!ev->interrupt_);
        // A 30 minute trip with 3 minute slots runs 1800 / 180 = 10 times.
        for (int64_t k = 0; k < T / slot; ++k, ++regular) {
            const int32_t e = M::GetPlanOccurEvent(0);
            const std::array<int32_t, 2> tk = M::GetPlanEventResult(e);
            const int32_t w = (P == 0 ? 1 : 0) + regular;
            list.push_back(core::New<M>(tk[0], tk[1], w));
            if (w >= a)
                continue;
            if (e == M::PLAN_EVENT_COME_CUSTOMER)
                WarikomiComeCustomer(false, w);

            const int32_t need =
                P >= 0 && P < int32_t(kTacticsCustomers.size()) ? kTacticsCustomers[size_t(P)] : 0;
            // Plan 2 needs 6 customers, so the sixth brings its event and the count restarts. A
            // plan outside the table needs 0 and resets each time without adding an event.
            if (world.nowComeCustomerAmount_ >= need) {
                if (P >= 0 && P <= 7)
                    Add(56 + P, M::KIND_EVENT_TACTICS_1 + P, w);
                world.nowComeCustomerAmount_ = 0;
                if (P == 3) {
                    Add(64, M::KIND_COME_CUSTOMER, w);
                    WarikomiComeCustomer(false, w);
                    // The extra customer is not counted towards the next tactics event, so the
                    // increment made by WarikomiComeCustomer is undone.
                    --world.nowComeCustomerAmount_;
                }
            }

            // Read after the sale and tactics events so that their effect on nowKutikomi_ counts
            // in this slot. A change in either direction triggers the events below.
            const int32_t s2 = M::GetStageLv(list.back()->nowKutikomi_, place);
            if (s2 != stage) {
                Add(18, M::KIND_CHANGE_CUSTOMER, w);
                for (int32_t item = 25; item <= 27; ++item)
                    if (CheckEquipItemId(item))
                        Add(54, 98 + item - 25, w);
                if (P == 1) {
                    Add(76, 91, w);
                } else if (P == 2) {
                    Add(77, 92, w);
                } else if (P == 3) {
                    Add(78, 93, w);
                    Add(64, M::KIND_COME_CUSTOMER, w);
                    WarikomiComeCustomer(false, w);
                    --world.nowComeCustomerAmount_;
                }
                stage = s2;
            }

            // Time between the first and latest entries. The place event and each timer add at
            // most one event per slot and catch up later: at 1500 seconds per event, 3100 elapsed
            // means two are due, spread over two slots.
            const int64_t E = list.back()->releaseTime_ - list.front()->releaseTime_;
            if (placeSeconds > 0 && placeCount < E / placeSeconds) {
                Add(52, M::KIND_STAGE_TIME_EVENT, w);
                ++placeCount;
            }
            for (size_t i = 0; i < kEquipTimers.size(); ++i) {
                const EquipTimer& t = kEquipTimers[i];
                if (!CheckEquipItemId(t.item))
                    continue;
                const int32_t every = seconds ? t.seconds / 60 : t.seconds;
                if (equipCount[i] < E / every) {
                    Add(t.text, t.kind, w);
                    ++equipCount[i];
                }
            }
            // One event for every 40 entries, inserted ones included.
            if (P == 5 && restCount < int32_t(list.size()) / 40) {
                Add(80, 95, w);
                ++restCount;
            }
        }
    }

    // The list can be empty only when no plan is set, because any other plan adds a departure
    // above.
    if (list.empty())
        return;
    // The first entry carries the price, main material picture and name of all three sweets for
    // the trip, and they are written again on every call.
    M& first = *list.front();
    std::array<int32_t*, 3> price{&first.sucretSellPrice_1, &first.sucretSellPrice_2,
                                  &first.sucretSellPrice_3};
    std::array<int32_t*, 3> material{&first.sucretMainMaterial_1, &first.sucretMainMaterial_2,
                                     &first.sucretMainMaterial_3};
    std::array<core::String*, 3> name{&first.sucretName_1, &first.sucretName_2,
                                      &first.sucretName_3};
    for (int32_t n = 1; n <= 3; ++n) {
        const sweets::Sweets& s = TripSweet(n);
        *price[size_t(n - 1)] = s.sellPrice_;
        *material[size_t(n - 1)] = data::Shelf::GetShelfMaterialDrawID(s.GetMainMaterialId());
        *name[size_t(n - 1)] = s.name_;
    }
}

void Trip::CulcMoveSaleAllCustomerId() {}

}  // namespace game::trip
