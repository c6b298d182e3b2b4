// The trip state through the game record: a reveal saved mid-way resumes
// where it stood, and the trip lists refuse a wrong count and read values
// outside their range as empty.

#include <gtest/gtest.h>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/Exception.h"
#include "game/save/BlobTable.h"
#include "game/trip/TripItemValues.h"
#include "game/trip/TripState.h"
#include "tests/game/save/SaveFixture.h"
#include "tests/game/travel/TimelineEntries.h"

namespace sweetshop::test {
namespace {

using game::trip::TimelineEntry;
using game::trip::Trip;

// Two sides of saving are checked here: a treasure reveal stopped half-way, and the readers of
// single trip lists. The first fills the static entries returned by Events, starts the reveal,
// takes a Snapshot, saves, and compares a freshly loaded game with the run that went on. The
// second builds bytes with List and hands them to one slot's reader through Read. Both work on the
// global WorldState and HeldWorld, so a snapshot has to be taken before Fresh resets them.
TimelineEntries& Events() {
    static TimelineEntries events;
    return events;
}

class TripSave : public SaveTest {
  protected:
    // Acts as a restart: the world and the context are built anew before the app, so the reveal
    // found after loading can only come from the record.
    AppData& Fresh() {
        WorldState::Reset();
        GameContext::Rebuild();
        AppDataSetup setup;
        setup.store = SaveStore::RecordStores();
        App(std::move(setup));
        app_->InitSystemSaveData();
        return *app_;
    }
    // Gathers what the reveal moves forward, together with the equipment slots. The defaulted
    // comparison covers just these members, so a value the reveal gains later must be added here
    // to be checked.
    struct Queue {
        std::array<int32_t, 50> kind, param, act, rare;
        int32_t prepare, wait, medals;
        std::array<int32_t, 5> slots;
        bool operator==(const Queue&) const = default;
    };
    static Queue Snapshot() {
        const WorldState& w = WorldState::Get();
        // The values go in by position. The four arrays share one type, so a swapped pair would
        // still compile.
        return {w.tresureEventKind_, w.tresureEventParam_,          w.tresureEventActTime_,
                w.tresureEventRare_, w.prepareMakeTresureResult_,   w.beforeTresureWait_,
                w.getTresureMedal_,  HeldWorld::Get().equipItemNow_};
    }
    static void Frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            Trip::UpdateEventItem();
            Trip::DoTresureMedal();
        }
    }
};

// Each entry gives one kind of reward, and -1 marks the rewards it lacks.
TimelineEntry Treasure(int32_t kind, int32_t event, int32_t medal, int32_t item) {
    TimelineEntry e;
    e.kind = kind;
    e.rewardEvent = event;
    e.rewardMedal = medal;
    e.rewardItem = item;
    return e;
}

TEST_F(TripSave, RevealResumesAfterALoad) {
    AppData& a = RealGame();
    LongPlayed(a, 5);
    WorldState::Get().nowMoveEndFrame_ = -1;
    Events() = {Treasure(36, -1, -1, 5), Treasure(40, -1, 4, -1), Treasure(39, 9, -1, -1)};
    HeldWorld::Get().equipItemNow_ = {3, 62, -1, 7, -1};
    Trip::SwapStockItemToEventItem();
    // A wait of 3 replaces the 50 frames that follow the truck's return.
    WorldState::Get().beforeTresureWait_ = 3;
    Frames(40);  // past the first payout and into the medals
    const Queue saved = Snapshot();
    // Without medals still in hand the save would not fall in the middle of a payout, and the
    // resume would prove little.
    ASSERT_GT(saved.medals, 0);
    GameSave::SaveGame(a, false);
    // The first game plays on from frame 40 to 85 as the reference. The loaded one starts from the
    // same 40 and must arrive at the same state.
    Frames(45);
    const Queue later = Snapshot();

    AppData& b = Fresh();
    const LoadReport r = GameSave::LoadGame(b, 0);
    ASSERT_EQ(r.result, LoadResult::Loaded) << r.error.ToUtf8() << " at " << r.step;
    EXPECT_TRUE(Snapshot() == saved);
    Frames(45);
    EXPECT_TRUE(Snapshot() == later);
}

// The reader of a blob into a scratch world.
class TripBlobs : public SaveTest {
  protected:
    // Goes straight to the slot's own reader, so an exception comes from the list itself and not
    // from a surrounding record.
    void Read(int32_t slot, const std::vector<uint8_t>& bytes) {
        game::save::Target t;
        t.world = &WorldState::Get();
        t.held = &HeldWorld::Get();
        auto in = core::New<java::io::ByteArrayInputStream>(
            ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())));
        game::save::EntryOf(slot)->read(t, *in);
    }
    // Writes a four-byte count, then exactly that many values: missing ones are filled with 0,
    // surplus ones dropped.
    static std::vector<uint8_t> List(int32_t count, int32_t width, std::vector<int32_t> values) {
        std::vector<uint8_t> b;
        auto put = [&b](int32_t v, int32_t w) {
            // The highest byte goes first. At width 2 the shifts are 8 and 0, so -5 becomes FF FB.
            for (int32_t s = 8 * (w - 1); s >= 0; s -= 8)
                b.push_back(uint8_t(uint32_t(v) >> s));
        };
        put(count, 4);
        values.resize(size_t(count), 0);
        for (int32_t v : values)
            put(v, width);
        return b;
    }
};

TEST_F(TripBlobs, CountsOtherThanTheLayoutAreRefused) {
    struct Row {
        int32_t slot, length, width;
    };
    for (const Row& r : {Row{39, 63, 1},
                         {40, 63, 1},
                         {54, 50, 2},
                         {55, 50, 2},
                         {56, 50, 2},
                         {57, 50, 2},
                         {90, 5, 4}}) {
        SCOPED_TRACE(r.slot);
        EXPECT_NO_THROW(Read(r.slot, List(r.length, r.width, {})));
        EXPECT_THROW(Read(r.slot, List(r.length - 1, r.width, {})), core::IOException);
        EXPECT_THROW(Read(r.slot, List(0, r.width, {})), core::IOException);
        // A longer list must fail too, but the kind of exception is left open.
        EXPECT_ANY_THROW(Read(r.slot, List(r.length + 1, r.width, {})));
        auto cut = List(r.length, r.width, {});
        // The count is right here and only the last byte is missing, so the reader runs off the
        // end of the data.
        cut.pop_back();
        EXPECT_ANY_THROW(Read(r.slot, cut));
    }
}

TEST_F(TripBlobs, ValuesOutsideTheirRangeBecomeEmpty) {
    // Item ids go from 0 to 62. The first id above and anything below 0 leave the slot empty,
    // which is -1.
    Read(90, List(5, 4, {0, 62, 63, -2, -1}));
    EXPECT_EQ(HeldWorld::Get().equipItemNow_, (std::array<int32_t, 5>{0, 62, -1, -1, -1}));
    // Kinds are valid up to 2, while the rarities below go up to 3.
    Read(54, List(50, 2, {-1, 0, 2, 3, -2, 32767}));
    const auto& w = WorldState::Get();
    EXPECT_EQ(std::vector<int32_t>(w.tresureEventKind_.begin(), w.tresureEventKind_.begin() + 6),
              (std::vector<int32_t>{-1, 0, 2, -1, -1, -1}));
    Read(57, List(50, 2, {3, 4, -1, -2, 1}));
    EXPECT_EQ(std::vector<int32_t>(w.tresureEventRare_.begin(), w.tresureEventRare_.begin() + 5),
              (std::vector<int32_t>{3, -1, -1, -1, 1}));
    // Parameters, act times and owned counts are kept as they come.
    Read(56, List(50, 2, {-5, 900}));
    EXPECT_EQ(w.tresureEventActTime_[0], -5);
    EXPECT_EQ(w.tresureEventActTime_[1], 900);
    // The counts are single signed bytes, so -100 comes back unchanged.
    Read(39, List(63, 1, {-100, 99}));
    EXPECT_EQ(w.haveEquipItemAll_[0], -100);
}

}  // namespace
}  // namespace sweetshop::test
