// Replays the fuzz target's committed seeds and every crash input it has
// found, so that a fixed fault stays fixed in the ordinary builds too.

#include <gtest/gtest.h>

#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/RecordReaders.h"

namespace {

TEST(RecordReaderCorpusTest, SeedsAndCrashInputsReadSafely) {
    int files = 0;
    for (const char* sub : {"corpus/record_readers", "regressions/record_readers"}) {
        for (const auto& [name, bytes] : fuzz::CorpusFiles(sub)) {
            SCOPED_TRACE(name);
            EXPECT_NO_THROW(fuzz::RunRecordReaders(bytes.data(), bytes.size()));
            ++files;
        }
    }
    EXPECT_GE(files, 6);
}

}  // namespace
