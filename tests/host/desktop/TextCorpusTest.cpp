// Replays the desktop text fuzz target's committed seeds.

#include <gtest/gtest.h>

#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/DesktopTextReaders.h"

namespace {

TEST(DesktopTextCorpus, SeedsReplay) {
    auto seeds = fuzz::CorpusFiles("corpus/desktop_text");
    ASSERT_FALSE(seeds.empty());
    for (const auto& [name, bytes] : seeds) {
        SCOPED_TRACE(name);
        fuzz::RunDesktopText(bytes.data(), bytes.size());
    }
}

}  // namespace
