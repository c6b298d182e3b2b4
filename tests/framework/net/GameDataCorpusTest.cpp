// The committed seeds of the game-data readers' fuzz target, replayed in every build.

#include <gtest/gtest.h>

#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/GameDataReaders.h"

namespace {

TEST(GameDataReadersCorpus, EverySeedIsReadWithoutFault) {
    auto seeds = fuzz::CorpusFiles("corpus/game_data");
    ASSERT_GE(seeds.size(), 6u);
    for (const auto& [name, bytes] : seeds) {
        SCOPED_TRACE(name);
        fuzz::RunGameDataReaders(bytes.data(), bytes.size());
    }
    for (const auto& [name, bytes] : fuzz::CorpusFiles("regressions/game_data"))
        fuzz::RunGameDataReaders(bytes.data(), bytes.size());
}

}  // namespace
