// Replays the game-state fuzz target's committed seeds and crash inputs, and
// checks that the system-record seed, written by hand from the record layout,
// loads as it was meant.

#include <gtest/gtest.h>

#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/GameStateReaders.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

// Feeds every file of two corpus folders to the fuzz target's readers and lets no exception
// escape. The second test takes one seed by name, puts it into the memory store as record 0 of
// store 0, and checks the values LoadSystem gets from it.
TEST(StateCorpus, SeedsAndCrashInputsReadSafely) {
    int files = 0;
    for (const char* sub : {"corpus/game_state", "regressions/game_state"}) {
        for (const auto& [name, bytes] : fuzz::CorpusFiles(sub)) {
            SCOPED_TRACE(name);
            EXPECT_NO_THROW(fuzz::RunGameStateReaders(bytes.data(), bytes.size()));
            ++files;
        }
    }
    // Without a minimum, a missing or empty folder would leave the loops idle and the test green.
    EXPECT_GE(files, 6);
}

TEST_F(StateTest, SystemRecordSeedLoadsOverTheDefaults) {
    auto seeds = fuzz::CorpusFiles("corpus/game_state");
    // Must stop here on failure: seeds[] would insert an empty vector, and size() - 1 would then
    // give a length of -1.
    ASSERT_EQ(seeds.count("system_record"), 1u);
    const std::vector<uint8_t>& seed = seeds["system_record"];
    // The record begins at the seed's second byte.
    store_->records[{0, 0}] = ByteArray::CopyOf(seed.data() + 1, int32_t(seed.size() - 1));
    AppData& app = App();
    ASSERT_EQ(app.LoadSystem(), AppData::SystemLoad::Loaded);
    EXPECT_EQ(app.GetSysInt(AppData::SYSSAVEI_VER), 216);
    EXPECT_EQ(app.GetSysInt(AppData::SYSSAVEI_BGM_LEVEL), 3);
    EXPECT_EQ(app.GetSysInt(AppData::SYSSAVEI_PADMODE), 1);
    EXPECT_EQ(app.GetSysLong(AppData::SYSSAVEL_HIGHSCORE), 123456);
    EXPECT_EQ(app.GetSysString(AppData::SYSSAVES_HIGHSCORE_NAME).ToUtf8(), "本店");
    EXPECT_EQ(app.GetSysString(AppData::SYSSAVES_SAVE1_MONEY).ToUtf8(), "500000");
    EXPECT_EQ(Vec(app.GetSysBlob(AppData::SYSSAVEB_PRODUCTION)), Vec(Bytes({1, 2})));

    // Only the first 30 bytes of the record: a cut one must be reported as Damaged, not Loaded.
    store_->records[{0, 0}] = ByteArray::CopyOf(seed.data() + 1, 30);
    EXPECT_EQ(App().LoadSystem(), AppData::SystemLoad::Damaged);
}

}  // namespace
}  // namespace sweetshop::test
