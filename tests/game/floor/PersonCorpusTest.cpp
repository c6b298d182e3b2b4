// Replays the record fuzz target's seeds and crash inputs through the person
// reader, so a fixed fault stays fixed in the ordinary builds too; the
// person seeds must load and run.

#include <gtest/gtest.h>

#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/PersonReaders.h"

namespace {

TEST(PersonCorpusTest, SeedsAndCrashInputsReadSafely) {
    int loaded = 0;
    for (const char* sub : {"corpus/record_readers", "regressions/record_readers"}) {
        for (const auto& [name, bytes] : fuzz::CorpusFiles(sub)) {
            SCOPED_TRACE(name);
            bool ran = false;
            EXPECT_NO_THROW(ran = fuzz::RunPersonReaders(bytes.data(), bytes.size()));
            if (name.rfind("person_", 0) == 0) {
                EXPECT_TRUE(ran);
                ++loaded;
            }
        }
    }
    EXPECT_GE(loaded, 2);
}

}  // namespace
