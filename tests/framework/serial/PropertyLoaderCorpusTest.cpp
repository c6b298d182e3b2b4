// Replays the property-loader fuzz target's committed seeds and every crash
// input it has found, so that a fixed fault stays fixed in the ordinary builds.

#include <gtest/gtest.h>

#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/PropertyLoaders.h"

namespace {

TEST(PropertyLoaderCorpusTest, SeedsAndCrashInputsLoadSafely) {
    int files = 0;
    for (const char* sub : {"corpus/property_loaders", "regressions/property_loaders"}) {
        for (const auto& [name, bytes] : fuzz::CorpusFiles(sub)) {
            SCOPED_TRACE(name);
            EXPECT_NO_THROW(fuzz::RunPropertyLoaders(bytes.data(), bytes.size()));
            ++files;
        }
    }
    EXPECT_GE(files, 10);
}

}  // namespace
