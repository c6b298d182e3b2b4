// Replays the bridge fuzz target's committed seeds and crash inputs.

#include <gtest/gtest.h>

#include "tests/fuzz/BridgeReaders.h"
#include "tests/fuzz/Corpus.h"

namespace {

TEST(BridgeReaderCorpus, SeedsAndCrashInputsReadSafely) {
    int files = 0;
    for (const char* sub : {"corpus/bridge_readers", "regressions/bridge_readers"}) {
        for (const auto& [name, bytes] : fuzz::CorpusFiles(sub)) {
            SCOPED_TRACE(name);
            EXPECT_NO_THROW(fuzz::RunBridgeReaders(bytes.data(), bytes.size()));
            ++files;
        }
    }
    EXPECT_GE(files, 8);
}

}  // namespace
