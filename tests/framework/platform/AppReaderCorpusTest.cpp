// Replays the application-data fuzz target's committed seeds and crash inputs.

#include <gtest/gtest.h>

#include "tests/fuzz/AppReaders.h"
#include "tests/fuzz/Corpus.h"

namespace {

TEST(AppReaderCorpus, SeedsAndCrashInputsReadSafely) {
    int files = 0;
    for (const char* sub : {"corpus/app_readers", "regressions/app_readers"}) {
        for (const auto& [name, bytes] : fuzz::CorpusFiles(sub)) {
            SCOPED_TRACE(name);
            EXPECT_NO_THROW(fuzz::RunAppReaders(bytes.data(), bytes.size()));
            ++files;
        }
    }
    EXPECT_GE(files, 5);
}

}  // namespace
