// Round trips of long-played worlds, and saves killed at random moments.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "framework/core/ClockTime.h"
#include "framework/resource/RecordStore.h"
#include "game/trip/TripState.h"
#include "tests/game/save/SaveFixture.h"

namespace sweetshop::test {
namespace {

using tovel::vanta::util::ClockTime;
using tovel::vanta::util::RecordStore;

int64_t FixedClock() {
    return 1'700'000'000'000;
}

class RoundTripTest : public SaveTest {
  protected:
    RoundTripTest() { ClockTime::SetDeviceClock(&FixedClock); }
    static std::vector<uint8_t> Record(int32_t rc) {
        return Vec(RecordStore::OpenRecordStore(0)->ReadRecord(rc));
    }
};

TEST_F(RoundTripTest, FiftyLongPlayedWorldsComeBackByteForByte) {
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        SCOPED_TRACE(seed);
        std::filesystem::remove_all(fx.DataPath() + "/rs");
        AppData& a = RealGame();
        LongPlayed(a, seed);
        a.serverUnixTime_ = AppData::GetNowTime();
        a.SetTodayWeek();  // what the load's clock step sets
        // The carried slots come back as they were loaded.
        for (int32_t slot : game::save::kCarriedSlots)
            a.SetSaveBlob(game::state::SaveB(slot), Bytes({int(seed), slot, 0xFF}));
        GameSave::SaveGame(a, false);
        const auto world = WorldBlobs(a);
        const auto game = Record(1), system = Record(0);
        const int32_t points = a.GetMakePNow(), limit = a.GetMakePLimit(),
                      wait = a.GetSaveInt(AppData::SAVEI_HEAL_WAIT_TIME);

        AppData& b = Fresh();
        const LoadReport r = GameSave::LoadGame(b, 0);
        ASSERT_EQ(r.result, LoadResult::Loaded) << r.error.ToUtf8() << " at " << r.step;
        // The load heals the gauge for no time away: a gauge over its limit
        // comes back at the limit, and a full one's countdown at the whole
        // period. The rest is as saved.
        EXPECT_EQ(b.GetMakePNow(), std::min(points, limit));
        EXPECT_EQ(b.GetSaveInt(AppData::SAVEI_HEAL_WAIT_TIME),
                  points >= limit ? game::trip::Trip::HEAL_MAKE_POINT_TIME : wait);
        b.SetMakePNow(points);
        b.SetSaveInt(AppData::SAVEI_HEAL_WAIT_TIME, wait);
        EXPECT_EQ(FirstDifference(world, WorldBlobs(b)), "");
        for (int32_t slot : game::save::kCarriedSlots)
            EXPECT_EQ(Vec(b.GetSaveBlob(game::state::SaveB(slot))),
                      Vec(Bytes({int(seed), slot, 0xFF})));
        GameSave::SaveGame(b, false);
        EXPECT_EQ(RecordDifference(Record(1), game), "") << "the game record";
        EXPECT_EQ(Record(0), system) << "the system record";
    }
}

// A child saves a long-played world over and over, each generation g with g
// in its money and arrays, and reports each finished save; the parent kills
// it at a random moment, loads what is on disk and hands that on to the next.
TEST_F(RoundTripTest, SavesKilledAtAnyMomentAlwaysLeaveALoadableGeneration) {
    AppData& first = RealGame();
    LongPlayed(first, 99);
    auto mark = [](AppData& a, int64_t g) {
        auto v = a.GetCounterValues();
        v[0] = g;
        a.SetCounterValues(v);
        WorldState::Get().salesAll2_[0] = int32_t(g);
        WorldState::Get().productionNeedExpTaste_[5] = int32_t(g);
        HeldWorld::Get().equipItemNow_[2] = int32_t(g % 63);  // an item id
    };
    mark(first, 1);
    GameSave::SaveGame(first, false);
    // How long a save takes, so the kills fall all over it.
    const int64_t saveUs = SaveMicros(first, 5, false);

    std::mt19937 rng(12345);
    AppData* app = &first;
    int64_t g = 1;
    int loadedPrevious = 0;
    for (int kill = 0; kill < 200; ++kill) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            for (int64_t next = g + 1;; ++next) {
                mark(*app, next);
                GameSave::SaveGame(*app, false);
                if (::write(fds[1], &next, sizeof next) != sizeof next)
                    ::_exit(2);
            }
        }
        ::close(fds[1]);
        const int status = KillWithin(child, rng, saveUs);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
        int64_t reported = g, r = 0;
        while (::read(fds[0], &r, sizeof r) == sizeof r)
            reported = r;
        ::close(fds[0]);

        AppData& b = Fresh();
        ASSERT_EQ(b.LoadSystem(), AppData::SystemLoad::Loaded) << "kill " << kill;
        const LoadReport rep = GameSave::LoadGame(b, 0);
        ASSERT_EQ(rep.result, LoadResult::Loaded)
            << "kill " << kill << ": " << rep.error.ToUtf8() << " at " << rep.step;
        const int64_t loaded = b.GetNowMoney();
        EXPECT_TRUE(loaded == reported || loaded == reported + 1)
            << "kill " << kill << ": generation " << loaded << ", last reported " << reported;
        EXPECT_EQ(WorldState::Get().salesAll2_[0], int32_t(loaded)) << "one generation whole";
        EXPECT_EQ(HeldWorld::Get().equipItemNow_[2], int32_t(loaded % 63));
        loadedPrevious += rep.generation == 2;
        g = loaded;
        app = &b;
    }
    RecordProperty("loaded_previous_generation", loadedPrevious);
}

}  // namespace
}  // namespace sweetshop::test
