// The recovery of a damaged record killed at random instants: a damaged
// current and a whole previous generation, the player accepts the previous
// one and the game saves; whatever instant the kill lands on, the next start
// finds a whole generation. Run over files and over preference entries, the
// program's own store.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "framework/core/ClockTime.h"
#include "framework/core/Config.h"
#include "framework/resource/RecordStore.h"
#include "tests/game/save/SaveFixture.h"

namespace sweetshop::test {
namespace {

using tovel::common::cfg::Config;
using tovel::vanta::util::ClockTime;
using tovel::vanta::util::RecordStore;

constexpr int kKills = 300;

int64_t FixedClock() {
    return 1'700'000'000'000;
}

enum class Damaged { GameRecord, SystemRecord };

// A kill leaves the page cache as it was, so memory-backed files show what a
// disk would, without waiting for it: the fixture's data folder goes there.
struct InMemoryFolder {
    InMemoryFolder() {
        const char* was = std::getenv("TMPDIR");
        saved = was ? was : "";
        had = was != nullptr;
        if (std::filesystem::is_directory("/dev/shm"))
            ::setenv("TMPDIR", "/dev/shm", 1);
    }
    ~InMemoryFolder() {
        if (had)
            ::setenv("TMPDIR", saved.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    std::string saved;
    bool had = false;
};

class RecoveryCrash : private InMemoryFolder,
                      public SaveTest,
                      public ::testing::WithParamInterface<std::tuple<Damaged, bool>> {
  protected:
    RecoveryCrash() { ClockTime::SetDeviceClock(&FixedClock); }

    bool Prefs() const { return std::get<1>(GetParam()); }
    std::string Current() const {
        return std::get<0>(GetParam()) == Damaged::GameRecord ? "0001" : "0000";
    }
    void UseStore() {
        if (!Prefs())
            return;
        Config::APPLI_TYPE = Config::APPLITYPE_ANDROID;
        Config::VANTA_EDITOR = false;
        Config::DEBUG = false;
    }
    // The stored bytes of a record file or entry, as they are.
    std::vector<uint8_t> Raw(const std::string& name) {
        if (Prefs())
            return fx.Host().GetByteStore().Get(name).value_or(std::vector<uint8_t>{});
        return FileBytes(name);
    }
    void PutRaw(const std::string& name, const std::vector<uint8_t>& bytes) {
        if (Prefs()) {
            fx.Host().GetByteStore().Put(name, bytes);
            return;
        }
        std::ofstream(Rs(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    static void Mark(AppData& a, int64_t g) {
        auto v = a.GetCounterValues();
        v[0] = g;
        a.SetCounterValues(v);
        WorldState::Get().salesAll2_[0] = int32_t(g);
        a.SetSysInt(game::state::SYSSAVEI_BGM_LEVEL, int32_t(g % 5));
    }
    // The start before the kill: the damaged record offered back and, for
    // the system record, the game loaded. Each answers what a player sees.
    AppData& Start() {
        AppData& b = Fresh();
        if (std::get<0>(GetParam()) == Damaged::SystemRecord) {
            EXPECT_EQ(b.LoadSystem(), AppData::SystemLoad::PreviousOffered);
            EXPECT_EQ(GameSave::LoadGame(b, 0).result, LoadResult::Loaded);
        } else {
            EXPECT_EQ(b.LoadSystem(), AppData::SystemLoad::Loaded);
            EXPECT_EQ(GameSave::LoadGame(b, 0).result, LoadResult::PreviousOffered);
        }
        return b;
    }
    bool Accept(AppData& b) {
        return std::get<0>(GetParam()) == Damaged::SystemRecord ? b.AcceptPreviousSystem()
                                                                : GameSave::AcceptPrevious(b);
    }
};

TEST_P(RecoveryCrash, EveryStartAfterAKillFindsAWholeGeneration) {
    UseStore();
    AppData& first = RealGame();
    LongPlayed(first, 31, WorldSize{2, 5, 5, 3, 100});
    Mark(first, 1);
    GameSave::SaveGame(first, false);
    Mark(first, 2);
    GameSave::SaveGame(first, false);
    // Both records at generation 2 over generation 1, the chosen one's
    // current file damaged.
    std::map<std::string, std::vector<uint8_t>> files;
    for (const char* name : {"0000", "0000.prev", "0001", "0001.prev"})
        files[name] = Raw(name);
    files[Current()][files[Current()].size() / 2] ^= 0x21;
    const auto lay = [&] {
        for (const auto& [name, bytes] : files)
            PutRaw(name, bytes);
    };
    // What a whole generation holds: generation 1 of the damaged record,
    // 2 of the other, or the new save's.
    const bool game = Current() == "0001";
    const int64_t moneyBefore = game ? 1 : 2, bgmBefore = game ? 2 : 1;

    // How long the accepting and the save take (the median of a few), so
    // the kills fall over them.
    std::vector<int64_t> spans;
    for (int i = 0; i < 5; ++i) {
        lay();
        AppData& timed = Start();
        const auto t0 = std::chrono::steady_clock::now();
        ASSERT_TRUE(Accept(timed));
        Mark(timed, 3);
        GameSave::SaveGame(timed, false);
        spans.push_back(std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - t0)
                            .count());
    }
    std::sort(spans.begin(), spans.end());
    int64_t windowUs = std::max<int64_t>(200, spans[2]);

    std::mt19937 rng(Prefs() ? 871 : 178);
    int inWindow = 0, offeredAgain = 0, kills = 0;
    // At least kKills, and on until more than half that many have landed in
    // the window: a loaded machine stretches the child's pace, so the share
    // that lands varies from run to run.
    for (int kill = 0; kill < kKills || (inWindow <= kKills / 2 && kill < 3 * kKills); ++kill) {
        kills = kill + 1;
        lay();
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            AppData& b = Start();
            const char ready = 'r', done = 'd';
            if (::write(fds[1], &ready, 1) != 1 || !Accept(b))
                ::_exit(2);
            Mark(b, 100 + kill);
            GameSave::SaveGame(b, false);
            if (::write(fds[1], &done, 1) != 1)
                ::_exit(2);
            for (;;)
                ::pause();
        }
        ::close(fds[1]);
        char got = 0;
        ASSERT_EQ(::read(fds[0], &got, 1), 1) << "the child did not start";
        const int64_t wait =
            std::uniform_int_distribution<int64_t>(0, windowUs + windowUs / 4)(rng);
        std::this_thread::sleep_for(std::chrono::microseconds(wait));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
        // The span follows the child's own pace: shorter after a kill that
        // came too late, a little longer after one in time.
        const bool inTime = ::read(fds[0], &got, 1) != 1;
        inWindow += inTime;
        windowUs = std::max<int64_t>(200, inTime ? windowUs * 33 / 32 : windowUs * 3 / 4);
        ::close(fds[0]);

        // The next start: whole records, from before the accepting or after.
        AppData& next = Fresh();
        const AppData::SystemLoad sys = next.LoadSystem();
        ASSERT_TRUE(sys == AppData::SystemLoad::Loaded ||
                    sys == AppData::SystemLoad::PreviousOffered)
            << "kill " << kill << ": system record " << int(sys) << " "
            << next.GetSystemLoadError().ToUtf8();
        if (sys == AppData::SystemLoad::PreviousOffered) {
            ASSERT_TRUE(next.AcceptPreviousSystem());
        }
        const int32_t bgm = next.GetSysInt(game::state::SYSSAVEI_BGM_LEVEL);
        EXPECT_TRUE(bgm == bgmBefore || bgm == (100 + kill) % 5) << "kill " << kill << ": " << bgm;
        const LoadReport rep = GameSave::LoadGame(next, 0);
        ASSERT_TRUE(rep.result == LoadResult::Loaded || rep.result == LoadResult::PreviousOffered)
            << "kill " << kill << ": " << rep.Message().ToUtf8();
        if (rep.result == LoadResult::PreviousOffered) {
            ++offeredAgain;
            ASSERT_TRUE(GameSave::AcceptPrevious(next));
        }
        const int64_t money = next.GetNowMoney();
        EXPECT_TRUE(money == moneyBefore || money == 100 + kill)
            << "kill " << kill << ": generation " << money;
        EXPECT_EQ(WorldState::Get().salesAll2_[0], int32_t(money)) << "one generation whole";
    }
    // Enough kills landed between the accepting and the end of the save.
    EXPECT_GT(inWindow, kKills / 2) << kills << " kills";
    RecordProperty("kills", kills);
    RecordProperty("kills_in_window", inWindow);
    RecordProperty("offered_again", offeredAgain);
}

INSTANTIATE_TEST_SUITE_P(
    Records, RecoveryCrash,
    ::testing::Combine(::testing::Values(Damaged::GameRecord, Damaged::SystemRecord),
                       ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == Damaged::GameRecord ? "Game" : "System") +
               (std::get<1>(info.param) ? "Preferences" : "Files");
    });

}  // namespace
}  // namespace sweetshop::test
