// Replays the sweets-record fuzz target's committed seeds and crash inputs.

#include <gtest/gtest.h>

#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/SweetsReaders.h"

namespace sweetshop::test {
namespace {

TEST(SweetsCorpus, SeedsAndCrashInputsReadSafely) {
    int files = 0;
    for (const char* sub : {"corpus/sweets_records", "regressions/sweets_records"}) {
        for (const auto& [name, bytes] : fuzz::CorpusFiles(sub)) {
            SCOPED_TRACE(name);
            EXPECT_NO_THROW(fuzz::RunSweetsReaders(bytes.data(), bytes.size()));
            ++files;
        }
    }
    EXPECT_GE(files, 3);
}

}  // namespace
}  // namespace sweetshop::test
