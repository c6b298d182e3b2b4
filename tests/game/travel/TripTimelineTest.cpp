// A trip event: its stored form against bytes written by hand from the
// record's layout, the values bounded to what that layout holds, and the
// set-up from the event before it.

#include <gtest/gtest.h>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/EOFException.h"
#include "framework/core/Exception.h"
#include "tests/game/travel/TripRun.h"

namespace sweetshop::test {
namespace {

using M = MoveSellOccurence;

// The fields every event stores after its release time.
Rec& Fields(Rec& b, int32_t kind, int32_t text, int32_t rs, int32_t stamina, int32_t money) {
    // The record is returned so that a caller can chain on the part that depends on the kind: the
    // boost marker and what follows it.
    b.B(kind).B(text).B(1).B(rs);
    b.B(9).B(30).B(0).B(4).B(1);  // hour, minute, second, month, day
    b.S(5).S(7).S(stamina).I(money).B(0);
    return b;
}

// Event 0 stores its full release time. Each later event starts with a short offset counted from
// event 0, not from its neighbour: 600 gives 1'000'600, and -100 gives 999'900 although event 2
// lies at 1'001'200.
std::vector<uint8_t> FourEvents() {
    Rec b;
    b.I(4);
    // Event 0: the head, then a departure.
    b.L(1'000'000).S(120).B(12).I(500).I(600).I(700).B(3).B(4).B(5);
    b.Str("Choco").I(-1).I(0).B(6);
    Fields(b, 34, 14, 2, 150, 0).B(100).B(0).B(0).B(0xFF).B(0).B(1).B(0);
    // Event 1: the passive event, boosts not stored.
    b.S(600);
    Fields(b, 90, 75, 3, 160, 0).B(100).B(0).B(0).B(0xFF).B(0).B(1).B(0);
    // Event 2: a sale with its boosts behind marker 156 and its liking.
    b.S(1200);
    // Marker 156 announces two shorts, here boostItemDrop_ 80 and boostTitleCustomer_ 6. After
    // marker 100 the customer bytes follow at once.
    Fields(b, 27, 3, 1, 140, 4200).B(156).S(80).S(6);
    // Customer 45, type 3, sweet 2, amount 10, stage 2, carried amount 0, liking 4. The liking
    // byte belongs to the sale; the other three events end without one.
    b.B(45).B(3).B(2).B(10).B(2).B(0).B(4);
    // Event 3: a treasure with its three rewards.
    b.S(-100);
    Fields(b, 36, 16, 1, 140, 4200).B(100).B(45).B(0).B(0xFF).B(0).B(2);
    // Medal -1, item 12 and event -1 come before the carried amount of 1.
    b.B(0xFF).B(12).B(0xFF).B(1);
    return b.b;
}

Timeline Read(const std::vector<uint8_t>& bytes) {
    auto in = core::New<java::io::ByteArrayInputStream>(
        core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())));
    Timeline list;
    game::trip::ReadTimeline(*in, list);
    return list;
}

class TripTimeline : public TripRunTest {};

TEST_F(TripTimeline, StoredTimelineReadsToItsFields) {
    const std::vector<uint8_t> bytes = FourEvents();
    const Timeline list = Read(bytes);
    ASSERT_EQ(list.size(), 4u);
    const M& e0 = *list[0];
    EXPECT_EQ(e0.releaseTime_, 1'000'000);
    EXPECT_EQ(e0.sellTime_, 120);
    EXPECT_EQ(e0.sucretSellPrice_3, 700);
    EXPECT_EQ(e0.sucretMainMaterial_2, 4);
    EXPECT_EQ(e0.sucretName_1, core::String(u"Choco"));
    EXPECT_TRUE(e0.sucretName_2.IsNull()) << "count -1 is no name";
    EXPECT_EQ(e0.sucretName_3, core::String(u""));
    EXPECT_EQ(e0.kind_, 34);
    EXPECT_TRUE(e0.acted_);
    EXPECT_EQ(e0.buySweetId_, -1) << "a byte 0xFF comes back as -1";

    const M& e1 = *list[1];
    EXPECT_EQ(e1.releaseTime_, 1'000'600);
    EXPECT_EQ(e1.placeID_, 6) << "event 0's place";
    EXPECT_EQ(e1.haveTresureLimit_, 12) << "event 0's cargo limit";
    // None of these three numbers is in the stored bytes. The reader works them out again from
    // what is stored, so a change to that derivation also changes events already saved.
    EXPECT_EQ(std::tuple(e1.random_middle, e1.random_large, e1.random_exlarge),
              std::tuple(17, 33, 69));
    EXPECT_EQ(e1.boostItemDrop_, e0.boostItemDrop_) << "marker 100 keeps event 0's boosts";

    const M& e2 = *list[2];
    EXPECT_EQ(std::tuple(e2.random_middle, e2.random_large, e2.random_exlarge),
              std::tuple(11, 20, 46));
    EXPECT_EQ(std::tuple(e2.boostItemDrop_, e2.boostTitleCustomer_), std::tuple(80, 6));
    EXPECT_EQ(std::tuple(e2.comeCustomerId_, e2.comeCustomerType_, e2.buySweetId_,
                         e2.buySweetsAmount_, e2.stageLv_, e2.likeSweetsPoint_),
              std::tuple(45, 3, 2, 10, 2, 4));
    EXPECT_EQ(e2.nowMoney_, 4200);
    EXPECT_EQ(e2.rewardItem_, -1) << "a sale stores no rewards";

    const M& e3 = *list[3];
    EXPECT_EQ(e3.releaseTime_, 1'000'000 - 100) << "the offset is a signed short";
    // Event 3 has marker 100, so it takes event 2's boosts and not event 0's: the values run on
    // from event to event.
    EXPECT_EQ(std::tuple(e3.boostItemDrop_, e3.boostTitleCustomer_), std::tuple(80, 6));
    EXPECT_EQ(std::tuple(e3.rewardMedal_, e3.rewardItem_, e3.rewardEvent_), std::tuple(-1, 12, -1));
    EXPECT_EQ(e3.nowHaveAmount_, 1);
    EXPECT_EQ(e3.likeSweetsPoint_, 0);

    // Comparing whole blobs also pins the field order and the writer's choice of marker, which the
    // field checks above could miss.
    EXPECT_EQ(Stored(list), bytes) << "written again, the same bytes";
    EXPECT_EQ(Stored(Read(Stored(list))), bytes);
}

TEST_F(TripTimeline, EmptyTimelineIsTheCountAlone) {
    EXPECT_EQ(Stored({}), Rec().I(0).b);
    EXPECT_TRUE(Read(Rec().I(0).b).empty());
}

TEST_F(TripTimeline, DamagedBlobsFailAndKeepTheList) {
    std::vector<uint8_t> cut = FourEvents();
    // The cut falls inside event 3's rewards, so three complete events have been read by the time
    // the stream runs out.
    cut.resize(cut.size() - 3);
    const std::vector<std::vector<uint8_t>> bad = {
        Rec().I(2'000'000'000).b,  // more events than bytes: nothing is made
        cut,
        Rec().I(-1).b,
    };
    for (const auto& bytes : bad) {
        auto in = core::New<java::io::ByteArrayInputStream>(
            core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())));
        // The list starts with one marked event. Clearing it, or appending to it before the whole
        // blob has been read, would show in the size or the kind.
        Timeline list = {core::New<M>()};
        list[0]->kind_ = 35;
        EXPECT_THROW(game::trip::ReadTimeline(*in, list), core::IOException);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0]->kind_, 35) << "no half-read timeline is kept";
    }
}

// The marker is the writer's: boosts go with an event from index 2 on whose
// boosts differ from the event before it.
TEST_F(TripTimeline, BoostsAreStoredWhereTheyChangeFromEventTwo) {
    Timeline list;
    const int32_t drops[] = {0, 40, 40, 70};
    for (int32_t d : drops) {
        list.push_back(core::New<M>());
        list.back()->boostItemDrop_ = d;
    }
    // Event 1's 40 is lost, so it reads as 0. Event 2 is compared with the true 40 before it,
    // counts as unchanged and inherits that 0. Event 3 differs (70 against 40), is stored, and is
    // right again.
    const Timeline back = Read(Stored(list));
    EXPECT_EQ(back[1]->boostItemDrop_, 0) << "event 1's boosts are never stored";
    EXPECT_EQ(back[2]->boostItemDrop_, 0) << "equal to event 1's true value: not stored either";
    EXPECT_EQ(back[3]->boostItemDrop_, 70);
}

TEST_F(TripTimeline, RunningValuesStayWithinTheirStoredFields) {
    Timeline_().clear();
    M e;
    e.nowStamina_ = 30000;
    // The heals would add up to 40000, but stamina is stored as a signed short, so the sum stops
    // at 32767 instead of wrapping when written.
    for (int32_t i = 0; i < 20; ++i)
        e.AddNowStamina(500);  // ticket heals
    EXPECT_EQ(e.nowStamina_, 32767);
    e.nowCharm_ = 0;
    e.SubNowCharm(3);
    EXPECT_EQ(e.nowCharm_, -3) << "the effects' own floor comes after them";
    const Timeline back = Read(Stored({core::New<M>(e)}));
    EXPECT_EQ(back[0]->nowStamina_, 32767);
}

TEST_F(TripTimeline, SetUpDrawsAndMagnitudes) {
    // Kind 68's magnitudes by the first draw.
    for (int32_t a = 0; a < 3; ++a) {
        // A new event starts from the last one in the timeline, so the list is emptied before each
        // round.
        Timeline_().clear();
        ScriptRandom({a});
        const M e(52, 68, 0, true);
        EXPECT_EQ(e.random_middle, 13 + 3 * a);
        EXPECT_EQ(e.random_exlarge, 45 + 13 * a);
    }
    // A later event: Random(3), then Random(60 - boost), then Random(18) on a
    // draw of at most 3.
    Timeline_().clear();
    // The constructor takes the text before the kind, the reverse of Fields: this departure is
    // text 14, kind 34.
    Timeline_().push_back(core::New<M>(14, 34, -1, true));
    game::windows::SubFormShared::Get().travel.titleCustomerBoost_ = 20;
    // The second draw of 3 is just low enough to allow a third, whose 7 becomes the customer type.
    // With the boost at 20 the second bound is 60 - 20 = 40. Below, a draw of 4 ends it after two
    // calls and the type stays 0.
    ScriptRandom({1, 3, 7});
    const M titled(2, 33, 1);
    EXPECT_EQ(bounds, (std::vector<int32_t>{3, 40, 18}));
    EXPECT_EQ(titled.comeCustomerType_, 7);
    ScriptRandom({1, 4});
    const M plain(2, 33, 1);
    EXPECT_EQ(bounds, (std::vector<int32_t>{3, 40}));
    EXPECT_EQ(plain.comeCustomerType_, 0);
    // 60 - 100 would give a bound of -40; it is held at 1.
    game::windows::SubFormShared::Get().travel.titleCustomerBoost_ = 100;
    ScriptRandom({});
    const M capped(2, 33, 1);
    EXPECT_EQ(bounds[1], 1) << "never below 1";
}

TEST_F(TripTimeline, EventsStartFromTheEventBefore) {
    Timeline_().clear();
    ScriptRandom({});
    Timeline_().push_back(core::New<M>(14, 34, -1, true));
    EXPECT_EQ(Timeline_()[0]->comeCustomerId_, 0);
    // With only the departure, a plain event carries no customer.
    Timeline_()[0]->comeCustomerId_ = 9;
    const M second(55, 1, 1);
    EXPECT_EQ(second.comeCustomerId_, 0);
    const M arrival(13, 32, 1);
    EXPECT_NE(arrival.comeCustomerId_, 0) << "an arrival chooses its customer";

    Timeline_().push_back(core::New<M>(arrival));
    // Only the copy in the timeline is changed, so finding 77 and 3 in the closing event proves
    // they came from the list.
    Timeline_().back()->nowStamina_ = 77;
    Timeline_().back()->nowHaveAmount_ = 3;
    const M closing(15, 35, 0, true);
    EXPECT_EQ(closing.comeCustomerId_, arrival.comeCustomerId_) << "carried from the event before";
    EXPECT_EQ(closing.nowStamina_, 77);
    EXPECT_EQ(closing.nowHaveAmount_, 3);
}

TEST_F(TripTimeline, ReleaseClockPastMidnightKeepsTheDay) {
    Timeline_().clear();
    auto& c = game::state::AppData::Context();
    c.appliTimeHour_ = 23;
    c.appliTimeMinute_ = 50;
    c.appliTimeSecond_ = 40;
    c.appliTimeMonth_ = 12;
    c.appliTimeDay_ = 31;
    // A wait of 2 slots of 720 seconds is 24 minutes, so 23:50:40 becomes 0:14:40. The hour wraps
    // while month and day stay 12 and 31; releaseTime_ holds the true moment.
    WorldState::Get().EVENT_OCCUR_PER_TIME = 720;
    ScriptRandom({});
    const M e(13, 33, 2);
    EXPECT_EQ(e.releaseTime_, Now() + 1440);
    EXPECT_EQ(std::tuple(e.releaseTimeHour_, e.releaseTimeMinute_, e.releaseTimeSecond_),
              std::tuple(0, 14, 40));
    EXPECT_EQ(std::tuple(e.releaseTimeMonth_, e.releaseTimeDay_), std::tuple(12, 31));
    // The departure is an inserted event of wait -1: 4/5 of a slot early.
    const M departure(14, 34, -1, true);
    // 4/5 of 720 is 576 seconds.
    EXPECT_EQ(departure.releaseTime_, Now() - 576);
}

}  // namespace
}  // namespace sweetshop::test
