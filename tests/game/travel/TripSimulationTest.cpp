// The trip decided at departure: the invariants of every timeline over all
// places, time plans and tactics plans, and the tables whose draws are fixed.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/state/AppData.h"
#include "game/trip/MoveSalesCustomer.h"
#include "tests/game/travel/TripRun.h"

namespace sweetshop::test {
namespace {

using game::trip::MoveSalesCustomer;
using M = MoveSellOccurence;

// Trips are either simulated whole from a seed or taken apart with scripted draws. TripSimulation
// runs Depart, which fills the held timeline, and walks the result against rules that hold for
// each place, time plan and tactics plan. TripTables sets the place, sweets and draws by hand and
// compares single functions with exact numbers. The place, the sweets and the boosts are global
// state that the trip code reads, so a test sets them before the call.
constexpr int32_t kSlotMinutes[] = {3, 4, 6, 8, 12};
// Both tables are indexed by time plan, and their products are the trip lengths: 3 x 10 is 30
// minutes, 12 x 40 is 480.
constexpr int32_t kSlots[] = {10, 15, 20, 30, 40};

// The kind follows the liking: 1 gives 26, 2 gives 27, 3 gives 28, and 4 and 5 share 29.
bool Sale(int32_t kind) {
    return kind >= 26 && kind <= 29;
}
// These three kinds add one to the carried amount.
bool Treasure(int32_t kind) {
    return kind == 36 || kind == 39 || kind == 40;
}
// These kinds stand behind a sale when there is no room left for another treasure.
bool CargoFull(int32_t kind) {
    return kind >= 69 && kind <= 71;
}

class TripSimulation : public TripRunTest, public ::testing::WithParamInterface<int32_t> {
  protected:
    std::vector<uint8_t> Run(int32_t place, int32_t timePlan, int32_t plan, int64_t seed) {
        // Without a script the draws come from the generator seeded in the next line, so the whole
        // trip depends on the seed.
        GameContext::Current().randomScript_ = nullptr;
        game::state::AppData::SetRandomSeed(seed);
        // The drop's pity counts are the trip's inputs too.
        Trip::InitCountNotTresureRare();
        Trip::InitCountNotTresureUncommon();
        Depart(place, timePlan, plan);
        // The stored bytes let two whole timelines be compared in one step.
        return Stored(Timeline_());
    }
};

TEST_P(TripSimulation, TimelinesKeepTheirInvariants) {
    const int32_t plan = GetParam();
    for (int32_t place = 0; place < 11; ++place)
        for (int32_t timePlan = 0; timePlan < 5; ++timePlan)
            for (int64_t seed : {1, 77}) {
                SCOPED_TRACE(testing::Message()
                             << "place " << place << " time " << timePlan << " seed " << seed);
                const std::vector<uint8_t> once = Run(place, timePlan, plan, seed);
                const int64_t start = Now();
                const int64_t end = Trip::GetMoveSalesEndTime();
                // Kept before the second Run, which builds the held timeline anew. The checks
                // below walk the first run's events.
                const Timeline list = Timeline_();
                ASSERT_EQ(Run(place, timePlan, plan, seed), once) << "the same seed, the same trip";

                const int32_t slot = kSlotMinutes[timePlan] * 60, a = kSlots[timePlan];
                const M& first = *list[0];
                EXPECT_EQ(first.kind_, 34);
                // The departure lies four fifths of a slot before the start: 144 s for a slot of
                // 180 s.
                EXPECT_EQ(first.releaseTime_, start - slot * 4 / 5);
                if (plan == 0) {
                    EXPECT_EQ(std::tuple(list[1]->textId_, list[1]->kind_), std::tuple(75, 90));
                }
                // However large the trip's own limit is, 50 treasures are the most it can carry,
                // which is also the length of the reveal queue.
                const int32_t room = std::min(first.haveTresureLimit_, 50);

                int32_t regular = 0, placeEvents = 0;
                for (size_t i = 1; i < list.size(); ++i) {
                    const M& e = *list[i];
                    const M& before = *list[i - 1];
                    EXPECT_LE(e.releaseTime_, end);
                    // Charm and word of mouth stop at 0. Stamina has no such check because it may
                    // fall below.
                    EXPECT_GE(e.nowCharm_, 0);
                    EXPECT_GE(e.nowKutikomi_, 0);
                    placeEvents += int32_t(e.kind_ == 68);
                    // Only regular events sit on the slot grid. Inserted ones lie between them and
                    // are not counted.
                    if (!e.interrupt_) {
                        // Plan 0 has its extra event first, so its regular ones take slots 1 to a
                        // instead of 0 to a - 1. On a 30-minute trip the tenth then falls at 1800
                        // s, the end itself.
                        const int32_t w = regular + (plan == 0 ? 1 : 0);
                        EXPECT_EQ(e.releaseTime_, start + int64_t(w) * slot);
                        ++regular;
                        if (plan == 0 && w == a) {
                            EXPECT_EQ(i, list.size() - 1) << "the last slot adds nothing";
                            // The checks below expect a sale behind an arrival, and nothing can
                            // follow this last event.
                            continue;
                        }
                    }
                    if (e.kind_ == 32) {
                        // The stage comes from the word of mouth before the arrival, since the
                        // customer's own gain is already in the event's value.
                        const auto stage = M::GetStageLv(before.nowKutikomi_, place);
                        const auto allowed = MoveSalesCustomer::GetPlaceList(place, stage);
                        EXPECT_NE(std::find(allowed.begin(), allowed.end(), e.comeCustomerId_),
                                  allowed.end());
                        // Stops the test before the next line reads past the end of the list.
                        ASSERT_LT(i + 1, list.size());
                        const M& sale = *list[i + 1];
                        ASSERT_TRUE(Sale(sale.kind_)) << "kind " << sale.kind_;
                        EXPECT_GE(sale.buySweetId_, 1);
                        EXPECT_LE(sale.buySweetId_, 3);
                        EXPECT_GE(sale.buySweetsAmount_, 1);
                        EXPECT_LE(sale.buySweetsAmount_, 127);
                        EXPECT_EQ(sale.likeSweetsPoint_, e.likeSweetsPoint_);
                        EXPECT_EQ(sale.nowStamina_, e.nowStamina_) << "the cost is taken once";
                        // The prices are those noted on the departure event. Sweet ids count from
                        // 1, hence the step back by one in the index.
                        const int32_t prices[] = {first.sucretSellPrice_1, first.sucretSellPrice_2,
                                                  first.sucretSellPrice_3};
                        // Four pieces at 800 must raise the takings by exactly 3200 over the
                        // arrival's.
                        EXPECT_EQ(int64_t(sale.nowMoney_) - e.nowMoney_,
                                  int64_t(sale.buySweetsAmount_) * prices[sale.buySweetId_ - 1]);
                    }
                    if (Treasure(e.kind_)) {
                        EXPECT_TRUE(Sale(before.kind_));
                        EXPECT_EQ(e.nowHaveAmount_, before.nowHaveAmount_ + 1);
                        EXPECT_LE(e.nowHaveAmount_, room);
                    } else if (CargoFull(e.kind_)) {
                        EXPECT_TRUE(Sale(before.kind_));
                        // The refusal needs a full load on the event before it.
                        EXPECT_GE(before.nowHaveAmount_, room);
                    } else {
                        // Every other kind passes the carried amount on unchanged.
                        EXPECT_EQ(e.nowHaveAmount_, before.nowHaveAmount_);
                    }
                }
                EXPECT_EQ(regular, a);
                const int64_t E = list.back()->releaseTime_ - first.releaseTime_;
                // One place event is allowed for each full interval since the departure. At place
                // 6, with 5400 s between them, the 29376 s of an eight-hour trip leave room for
                // five. The interval is a divisor, so it must not be 0 for places 0 to 10.
                EXPECT_LE(placeEvents, E / Trip::GetPerSecondFromPlace(place));
            }
}

// The upper end is left out, so the plans run from 0 to 7.
INSTANTIATE_TEST_SUITE_P(EveryTacticsPlan, TripSimulation, ::testing::Range(0, 8));

class TripTables : public TripRunTest {
  protected:
    // A customer whose liked sweetness and texture are both classes and who
    // buys at least 4 at a time.
    int32_t ClassedCustomer() {
        ScriptRandom({});
        // The search begins at 3 because customers 1 and 2 have liking rules of their own.
        for (int32_t c = 3; c < 97; ++c) {
            const auto f = MoveSalesCustomer::GetLikeSweets(c);
            // Liked marks a mismatch with 0 or 6, so the customer's own wish has to be one of the
            // class values.
            auto classed = [](int32_t v) { return v == 0 || v == 3 || v == 6; };
            if (classed(f.sweet_) && classed(f.tex_) && MoveSalesCustomer::GetMoney(c) > 10 &&
                MoveSalesCustomer::GetBuyLimit(c, 0) >= 4)
                return c;
        }
        // The callers assert an id above 0, so a failed search stops them here.
        return -1;
    }
    // A sweet the customer likes to the given degree (before the price).
    static void Liked(game::sweets::Sweets& s, int32_t c, int32_t q, bool genre, bool sweet,
                      bool tex) {
        const auto f = MoveSalesCustomer::GetLikeSweets(c);
        // q is the number of qualities that meet the customer's wish: 999999 passes and -1 fails,
        // filled in from the first to the third.
        s.finalAppearance_ = q >= 1 ? 999999 : -1;
        s.finalTaste_ = q >= 2 ? 999999 : -1;
        s.finalFlavor_ = q >= 3 ? 999999 : -1;
        s.sucretKind_ = genre ? MoveSalesCustomer::GetCharaLikeType(c) : -7;
        auto pick = [](int32_t liked, bool match) {
            if (match)
                return liked;
            // A mismatch is a class the customer does not want: 6 for a wish of 0, otherwise 0.
            return liked == 0 ? 6 : 0;
        };
        s.sweet_ = pick(f.sweet_, sweet);
        s.tex_ = pick(f.tex_, tex);
        // The price is reset with each call, so a test that wants a dear sweet sets its price
        // afterwards.
        s.sellPrice_ = 1;
    }
};

TEST_F(TripTables, LikingOfASweet) {
    const int32_t c = ClassedCustomer();
    ASSERT_GT(c, 0);
    const int32_t money = MoveSalesCustomer::GetMoney(c);
    struct Case {
        int32_t q;
        bool genre, sweet, tex, dear;
        int32_t customer, liking;
    };
    // Quality gives up to 2, and sweetness and texture add 1 each, so 2 + 1 + 1 is 4. One above
    // the purse, 2 + 1 - 1 leaves 2. For customer 2 the price counts double: 4 - 2 is 2.
    const Case cases[] = {
        {0, false, false, false, false, c, 1},  // nothing: clamped up to 1
        {1, false, false, false, false, c, 1},
        {3, false, false, false, false, c, 2},  // q counts at most 2
        {2, true, false, false, false, c, 5},
        {2, false, true, false, false, c, 3},
        {2, false, true, true, false, c, 4},
        {2, true, true, true, false, c, 5},   // clamped down to 5
        {2, false, true, false, true, c, 2},  // above the purse: one less
        {0, false, false, false, true, c, 1},
        {2, false, false, false, false, 1, 3},  // customer 1 likes one more
        {2, false, false, false, true, 1, 3},   // and never minds the price
        {2, false, true, true, true, 2, 2},     // customer 2 minds it twice
    };
    for (const Case& k : cases) {
        game::sweets::Sweets s;
        Liked(s, k.customer, k.q, k.genre, k.sweet, k.tex);
        if (k.dear)
            s.sellPrice_ = (k.customer == c ? money : MoveSalesCustomer::GetMoney(k.customer)) + 1;
        EXPECT_EQ(Trip::CheckMoveCustomerLikeSweets(s, k.customer, 0), k.liking)
            << "q " << k.q << " genre " << k.genre << " customer " << k.customer;
    }
}

TEST_F(TripTables, CustomerChoiceByTheDraw) {
    // Place 0, stage 1: the list's weights with no sweet liked are 10 - i + 6.
    auto& sweets = game::sweets::WorldSweets::Get().moveSaleSweets_;
    const auto list = MoveSalesCustomer::GetPlaceList(0, 1);
    ASSERT_GE(list.size(), 4u);
    // Beyond every purse, matching nothing: every customer there likes each
    // sweet to 1, so the weights fall strictly with the index.
    for (auto& s : sweets) {
        // The mismatches are chosen for the first customer only. The price set after this call is
        // what brings the others down to 1 as well.
        Liked(*s, list[0], 0, false, false, false);
        s->sellPrice_ = INT32_MAX;
    }
    // Checks the premise: a single higher liking would change the order of the weights and make
    // the expected indices meaningless.
    for (int32_t id : list)
        ASSERT_EQ(Trip::CheckMoveCustomerLikeSweets(*sweets[0], id, 0), 1) << id;
    game::save::HeldWorld::Get().thisPlaceId_ = 0;
    struct Case {
        int32_t draw;
        size_t index;
    };
    // The weights only rank the customers. The draw out of 100 then gives the first 50 chances,
    // the second 30 and the third 20, however close their weights are.
    const Case cases[] = {{0, 0}, {49, 0}, {50, 1}, {79, 1}, {80, 2}, {99, 2}};
    for (const Case& k : cases) {
        M e;
        ScriptRandom({k.draw});
        EXPECT_EQ(e.GetCustomerFromPlan(0), list[k.index]) << "draw " << k.draw;
        // Exactly one draw with bound 100 was made. A second draw would shift the later results of
        // a seeded trip.
        EXPECT_EQ(bounds, std::vector<int32_t>{100});
    }
}

TEST_F(TripTables, PlanEventTables) {
    game::save::HeldWorld::Get().thisPlaceId_ = 0;
    // The pair for 22 depends on the held place, so the place is set before each lookup.
    EXPECT_EQ(M::GetPlanEventResult(22), (std::array<int32_t, 2>{24, 41}));
    game::save::HeldWorld::Get().thisPlaceId_ = 7;
    EXPECT_EQ(M::GetPlanEventResult(22), (std::array<int32_t, 2>{71, 86}));
    EXPECT_EQ(M::GetPlanEventResult(13), (std::array<int32_t, 2>{13, 32}));
    EXPECT_EQ(M::GetPlanEventResult(15), (std::array<int32_t, 2>{-1, -1}));
    ScriptRandom({33});
    EXPECT_EQ(M::GetPlanOccurEvent(0), 19);
    EXPECT_EQ(M::GetPlanOccurEvent(3), 0);
    int32_t counts[23] = {};
    // Going through all 42 draws counts the whole table: 33 + 4 + 3 + 2 is 42, so no draw leads to
    // another event.
    for (int32_t d = 0; d < 42; ++d) {
        ScriptRandom({d});
        ++counts[M::GetPlanOccurEvent(0)];
    }
    EXPECT_EQ(std::tuple(counts[13], counts[22], counts[19], counts[20]), std::tuple(33, 4, 3, 2));
    EXPECT_EQ(Trip::GetPerSecondFromPlace(6), 5400);
    // An unknown place gives 0, which a caller must not divide by.
    EXPECT_EQ(Trip::GetPerSecondFromPlace(11), 0);
    WorldState::Get().event_minute_to_second = true;
    // With minutes run as seconds the interval shrinks by 60: 5400 becomes 90.
    EXPECT_EQ(Trip::GetPerSecondFromPlace(6), 90);
    WorldState::Get().event_minute_to_second = false;
}

// The effects by kind, from a running value of 100 each, draws all 0 (rs 1).
TEST_F(TripTables, EffectsByKind) {
    struct Case {
        int32_t kind, place;
        int32_t stamina, charm, kutikomi;
    };
    // kind 68 at rs 1: rm 13, rl 17, rx 45 (68 % 3 = 2, 68 % 4 = 0, 68 % 6 = 2).
    const Case cases[] = {
        {0, 0, 101, 100, 100},  {7, 0, 100 - 44, 100, 100},  // rx of kind 7: 1 + 13 + 30
        {41, 0, 99, 98, 100},   {68, 0, 113, 100, 100},     {68, 4, 100, 111, 111},
        {68, 10, 87, 87, 87},   {74, 0, 87, 100, 119},      {90, 0, 120, 120, 120},
        {96, 0, 122, 122, 122},
    };
    for (const Case& k : cases) {
        game::save::HeldWorld::Get().thisPlaceId_ = k.place;
        M e;
        e.kind_ = k.kind;
        e.random_small = 1;
        // The random amounts are derived from the kind and random_small, so both have to be set
        // before this call.
        e.CulcRandomAll();
        e.nowStamina_ = e.nowCharm_ = e.nowKutikomi_ = 100;
        e.DoAffect();
        EXPECT_EQ(std::tuple(e.nowStamina_, e.nowCharm_, e.nowKutikomi_),
                  std::tuple(k.stamina, k.charm, k.kutikomi))
            << "kind " << k.kind << " place " << k.place;
    }
    // Losses take at least 1 and never push charm or word of mouth below 0.
    M low;
    low.kind_ = 41;
    low.random_small = 1;
    // Kind 41 takes 1 from stamina and 2 from charm here. Stamina goes from 0 to -1, while charm
    // would reach -1 from 1 and stops at 0.
    low.nowStamina_ = 0;
    low.nowCharm_ = 1;
    low.DoAffect();
    EXPECT_EQ(std::tuple(low.nowStamina_, low.nowCharm_), std::tuple(-1, 0));
    // Kind 90 takes each fifth as its own step finds it, truncated.
    M fifth;
    fifth.kind_ = 90;
    // A fifth of 14 is 2, which makes 16. A fifth of -3 truncates to 0, and the negative charm is
    // then raised to 0.
    fifth.nowStamina_ = 14;
    fifth.nowCharm_ = -3;
    fifth.DoAffect();
    EXPECT_EQ(std::tuple(fifth.nowStamina_, fifth.nowCharm_), std::tuple(16, 0));
    // A title's effect after the customer's own gains.
    M titled;
    titled.kind_ = 32;
    titled.comeCustomerId_ = 0;
    titled.comeCustomerType_ = 11;
    titled.DoAffect();
    EXPECT_EQ(titled.nowKutikomi_, 1 + 50) << "the customer's floor of 1, then the title's 50";
}

TEST_F(TripTables, PurchaseRowsAndTheirBounds) {
    const int32_t c = ClassedCustomer();
    ASSERT_GT(c, 0);
    auto& sweets = game::sweets::WorldSweets::Get().moveSaleSweets_;
    // Builds the two events a purchase needs, the departure and a slot event with the customer.
    // The sale is inserted behind them at index 2, so the list starts afresh for each purchase.
    auto arrive = [&](int32_t charm) {
        Timeline_().clear();
        ScriptRandom({});
        Timeline_().push_back(core::New<M>(14, 34, -1, true));
        Timeline_().push_back(core::New<M>(13, 33, 1));
        Timeline_().back()->comeCustomerId_ = c;
        Timeline_().back()->nowCharm_ = charm;
    };
    // Quality gives 2, sweetness makes 3, texture 4, and the genre reaches 5 without the texture.
    // All three sweets are made alike, so the liking is the same whichever one is bought.
    auto likeAll = [&](int32_t L, int32_t price) {
        const bool sweet = L >= 3, tex = L >= 4, genre = L == 5;
        for (auto& s : sweets) {
            Liked(*s, c, L >= 2 ? 2 : 0, genre, sweet, tex && !genre);
            s->sellPrice_ = price;
        }
    };
    // Charm 0, every draw 0: the row's floor, times the liking's multiplier.
    const int32_t expected[] = {1, 2, 3, 4, 5};  // 1, 2x1.1, 3x1.15, 4x1.2, 4x1.3
    for (int32_t L = 1; L <= 5; ++L) {
        likeAll(L, 1);
        arrive(0);
        ScriptRandom({});
        Trip::WarikomiComeCustomer(false, 1);
        const M& sale = *Timeline_()[2];
        EXPECT_EQ(sale.kind_, 24 + (L == 5 ? 5 : L + 1));
        EXPECT_EQ(sale.buySweetsAmount_, expected[L - 1]) << "liking " << L;
    }
    // Above the purse: a third, a tenth for a liking of 1, never below 1.
    likeAll(1, MoveSalesCustomer::GetMoney(c) + 1);
    arrive(0);
    ScriptRandom({});
    Trip::WarikomiComeCustomer(false, 1);
    // A tenth of the single piece truncates to 0, so this is the floor at work.
    EXPECT_EQ(Timeline_()[2]->buySweetsAmount_, 1);
    // A purchase that would be 200 pieces is stored as the 127 a byte holds.
    likeAll(5, 1);
    arrive(9000);
    WorldState::Get().buyAmount2bai_ = true;
    ScriptRandom({});
    Trip::WarikomiComeCustomer(false, 1);
    EXPECT_EQ(Timeline_()[2]->buySweetsAmount_, 127);
    EXPECT_FALSE(WorldState::Get().buyAmount2bai_) << "the doubling is spent on one sale";
    // Drops whatever was put behind the sale, so that only the departure, the arrival and the sale
    // are stored and read back.
    Timeline_().resize(3);
    const Timeline back = [&] {
        auto bytes = Stored(Timeline_());
        auto in = core::New<java::io::ByteArrayInputStream>(
            core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())));
        Timeline l;
        game::trip::ReadTimeline(*in, l);
        return l;
    }();
    // The amount is stored as a signed byte, in which 200 would come back as -56.
    EXPECT_EQ(back[2]->buySweetsAmount_, 127);
}

TEST_F(TripTables, DepartureResetsTheRunningBoosts) {
    auto& t = game::windows::SubFormShared::Get().travel;
    // Both values are set high on purpose, so that a leftover from an earlier trip would show.
    t.itemDropBoost_ = 300;
    t.titleCustomerBoost_ = 40;
    Depart(1, 0, 1);
    // What the trip raised them to, not what a given-up trip left.
    int32_t drops = 0;
    for (const auto& e : Timeline_())
        drops = std::max(drops, int32_t(e->boostItemDrop_));
    EXPECT_EQ(t.itemDropBoost_, drops);
    EXPECT_LT(t.titleCustomerBoost_, 40);
}

}  // namespace
}  // namespace sweetshop::test
