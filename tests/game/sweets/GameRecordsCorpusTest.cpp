// Replays the game-record fuzz target's committed seeds and crash inputs.

#include <gtest/gtest.h>

#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/GameRecordReaders.h"

namespace sweetshop::test {
namespace {

TEST(GameRecordsCorpus, SeedsAndCrashInputsReadSafely) {
    int files = 0;
    for (const char* sub : {"corpus/game_records", "regressions/game_records"}) {
        for (const auto& [name, bytes] : fuzz::CorpusFiles(sub)) {
            SCOPED_TRACE(name);
            EXPECT_NO_THROW(fuzz::RunGameRecordReaders(bytes.data(), bytes.size()));
            ++files;
        }
    }
    EXPECT_GE(files, 3);
}

}  // namespace
}  // namespace sweetshop::test
