// Damaged save files at the start, case by case: what the boot asks, what the
// title says, which generation the player gets on yes, and what stays on
// disk; a save after the answer loses no whole generation.

#include <filesystem>
#include <map>

#include "framework/core/ClockTime.h"
#include "game/main/BootForm.h"
#include "tests/game/save/SaveFixture.h"

namespace sweetshop::test {
namespace {

using game::main::BootForm;
using tovel::vanta::util::ClockTime;
namespace fs = std::filesystem;

int64_t FixedClock() {
    return 1'700'000'000'000;
}

using Files = std::vector<std::vector<uint8_t>>;
enum Which : uint8_t { kGame = 1, kSystem = 2, kBoth = 3 };

struct Case {
    const char* what;
    Which which;
    char how;  // 't' cut to half, 'f' a byte flipped, 'z' zero length, 'm' missing
    bool previousWhole;
    // What the player meets: the boot's question, then the title's.
    bool bootAsks;
    const char* title;  // "" continues at once, "restore" offers the previous one, "failed"
    // The game after yes: 1 or 2 the generation, 0 none (the title's new game).
    int64_t money;
    // The BGM level of the system record in place: its generation.
    int32_t system;
};

constexpr Case kCases[] = {
    {"game cut to half", kGame, 't', true, false, "restore", 1, 2},
    {"game flipped", kGame, 'f', true, false, "restore", 1, 2},
    {"game emptied", kGame, 'z', true, false, "restore", 1, 2},
    {"game missing", kGame, 'm', true, false, "", 1, 2},
    {"game flipped, previous damaged", kGame, 'f', false, false, "failed", 0, 2},
    {"game emptied, previous damaged", kGame, 'z', false, false, "failed", 0, 2},
    {"game missing, previous damaged", kGame, 'm', false, false, "failed", 0, 2},
    {"system cut to half", kSystem, 't', true, true, "", 2, 1},
    {"system flipped", kSystem, 'f', true, true, "", 2, 1},
    {"system emptied", kSystem, 'z', true, true, "", 2, 1},
    {"system missing", kSystem, 'm', true, false, "", 2, 1},
    {"system flipped, previous damaged", kSystem, 'f', false, true, "", 2, 0},
    {"system emptied, previous damaged", kSystem, 'z', false, true, "", 2, 0},
    {"system missing, previous damaged", kSystem, 'm', false, true, "", 2, 0},
    {"both flipped", kBoth, 'f', true, true, "restore", 1, 1},
    {"both emptied", kBoth, 'z', true, true, "restore", 1, 1},
    {"both missing", kBoth, 'm', true, false, "", 1, 1},
    {"both cut to half, previous damaged", kBoth, 't', false, true, "failed", 0, 0},
    {"both emptied, previous damaged", kBoth, 'z', false, true, "failed", 0, 0},
};

class DamagedFiles : public SaveTest {
  protected:
    DamagedFiles() { ClockTime::SetDeviceClock(&FixedClock); }
    void Put(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(Rs(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    void Damage(const std::string& name, char how) {
        std::vector<uint8_t> b = FileBytes(name);
        switch (how) {
            case 't':
                b.resize(b.size() / 2);
                break;
            case 'f':
                b[b.size() / 2] ^= 0x10;
                break;
            case 'z':
                b.clear();
                break;
            default:
                fs::remove(Rs(name));
                return;
        }
        Put(name, b);
    }
    // Names in rs/ that start with prefix, with their bytes.
    std::vector<std::vector<uint8_t>> Kept(const std::string& prefix) {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& e : fs::directory_iterator(fx.DataPath() + "/rs"))
            if (e.path().filename().string().rfind(prefix, 0) == 0)
                out.push_back(FileBytes(e.path().filename().string()));
        return out;
    }
    static void Mark(AppData& a, int64_t g) {
        auto v = a.GetCounterValues();
        v[0] = g;
        a.SetCounterValues(v);
        a.SetSysInt(game::state::SYSSAVEI_BGM_LEVEL, int32_t(g));
    }
    // The start as the boot and the title make it, every question answered
    // yes; the generation of the game in place (0: a new game) and what the
    // player was told.
    struct Start {
        bool bootAsked = false;
        std::string title;
        std::string message;
        int64_t money = 0;
        int32_t bgm = 0;
        AppData* app = nullptr;
    };
    Start Boot() {
        Start s;
        AppData& b = Fresh();
        BootForm::OpenSystemRecord(b, [&] { return s.bootAsked = true; });
        if (b.GetSysInt(game::state::SYSSAVEI_SAVE_EXIST) != 1) {
            s.title = "new game";
        } else {
            const LoadReport r = GameSave::LoadGame(b, 0);
            s.message = r.Message().ToUtf8();
            if (r.result == LoadResult::PreviousOffered) {
                s.title = "restore";
                EXPECT_TRUE(GameSave::AcceptPrevious(b));
            } else if (r.result == LoadResult::Failed) {
                s.title = "failed";
                GameSave::DeclinePrevious();
            }
        }
        s.bgm = b.GetSysInt(game::state::SYSSAVEI_BGM_LEVEL);
        if (!b.HasSaveData()) {
            // The player's new game.
            b.SetSaveData(AppData::NewSaveData());
            ListInstalls(b);
            LongPlayed(b, 9);
            auto v = b.GetCounterValues();
            v[0] = 0;
            b.SetCounterValues(v);
        }
        s.money = b.GetNowMoney();
        s.app = &b;
        return s;
    }
};

TEST_F(DamagedFiles, EachCaseAsksAsItShouldAndLosesNoWholeGeneration) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(fx.DataPath() + "/rs");
        AppData& a = RealGame();
        LongPlayed(a, 5);
        Mark(a, 1);
        GameSave::SaveGame(a, false);
        Mark(a, 2);
        GameSave::SaveGame(a, false);
        std::vector<std::string> names;
        if (c.which & kGame)
            names.push_back("0001");
        if (c.which & kSystem)
            names.push_back("0000");
        std::map<std::string, std::vector<uint8_t>> damaged;
        for (const std::string& n : names) {
            Damage(n, c.how);
            if (!c.previousWhole)
                Damage(n + ".prev", 'f');
            damaged[n] = FileBytes(n);
        }
        const auto before = [&](const std::string& n) { return FileBytes(n); };
        const std::vector<uint8_t> gamePrev = before("0001.prev"), sysPrev = before("0000.prev");

        const Start s = Boot();
        EXPECT_EQ(s.bootAsked, c.bootAsks);
        EXPECT_EQ(s.title, c.title) << s.message;
        if (std::string(c.title) == "failed") {
            EXPECT_EQ(s.message.rfind("ロードに失敗しました<br>ｴﾗｰID1:", 0), 0u) << s.message;
        }
        EXPECT_EQ(s.money, c.money);
        EXPECT_EQ(s.bgm, c.system == 0
                             ? AppData::NewSystemData()->ints[game::state::SYSSAVEI_BGM_LEVEL]
                             : c.system);
        // A recovered file is kept aside as it was, and the whole previous
        // generation it gave way to is still in its place.
        if (c.previousWhole && c.how != 'm') {
            if (c.which & kGame) {
                EXPECT_EQ(Kept("kept-game-current-"), Files({damaged["0001"]}));
                EXPECT_EQ(FileBytes("0001"), gamePrev);
                EXPECT_EQ(FileBytes("0001.prev"), gamePrev);
            }
            if (c.which & kSystem) {
                EXPECT_EQ(Kept("damaged-system-"), Files({damaged["0000"]}));
                EXPECT_EQ(FileBytes("0000.prev"), sysPrev);
            }
        }
        // The damaged game record of a failed load is kept whole before the
        // new game's save replaces it.
        const int64_t played = c.money == 0 ? 7 : c.money + 10;
        Mark(*s.app, played);
        GameSave::SaveGame(*s.app, false);
        if (std::string(c.title) == "failed" && c.how != 'm' && c.how != 'z') {
            EXPECT_EQ(Kept("kept-game-current-"), Files({damaged["0001"]}));
        }

        // The next start continues the game just saved, asking nothing.
        const Start again = Boot();
        EXPECT_FALSE(again.bootAsked);
        EXPECT_EQ(again.title, "");
        EXPECT_EQ(again.money, played);
    }
}

// A damaged settings record whose previous generation was written before
// the first save: put back, it still knows the saved game, which the title
// continues rather than starting a new one over it.
TEST_F(DamagedFiles, ASettingsRecordFromBeforeTheFirstSaveStillFindsTheGame) {
    AppData& a = RealGame();
    a.SaveSystem();
    LongPlayed(a, 5);
    Mark(a, 1);
    GameSave::SaveGame(a, false);
    Damage("0000", 'f');

    const Start s = Boot();
    EXPECT_TRUE(s.bootAsked);
    EXPECT_EQ(s.title, "") << s.message;
    EXPECT_EQ(s.money, 1);
}

// The restore offer left unanswered for a game begun after it: the held
// generation is not put in later, and the damaged record is kept aside
// before the new game's first save rotates it.
TEST_F(DamagedFiles, AnOfferLeftForAnotherGameIsDeclined) {
    AppData& a = RealGame();
    LongPlayed(a, 5);
    Mark(a, 1);
    GameSave::SaveGame(a, false);
    Mark(a, 2);
    GameSave::SaveGame(a, false);
    Damage("0001", 'f');
    const std::vector<uint8_t> damaged = FileBytes("0001");

    AppData& b = Fresh();
    BootForm::OpenSystemRecord(b, [] { return true; });
    ASSERT_EQ(GameSave::LoadGame(b, 0).result, LoadResult::PreviousOffered);
    GameSave::ForgetGame();
    b.SetSaveData(AppData::NewSaveData());
    Mark(b, 7);
    EXPECT_FALSE(GameSave::AcceptPrevious(b));
    EXPECT_EQ(b.GetNowMoney(), 7);
    GameSave::SaveGame(b, false);
    EXPECT_EQ(Kept("kept-game-current-"), Files({damaged}));
}

}  // namespace
}  // namespace sweetshop::test
