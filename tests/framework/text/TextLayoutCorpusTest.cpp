// Replays the text fuzz target's committed seeds.

#include <gtest/gtest.h>

#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/TextLayoutReaders.h"

namespace {

TEST(TextLayoutCorpus, SeedsReplay) {
    auto seeds = fuzz::CorpusFiles("corpus/text_layout");
    ASSERT_FALSE(seeds.empty());
    for (const auto& [name, bytes] : seeds) {
        SCOPED_TRACE(name);
        fuzz::RunTextLayoutReaders(bytes.data(), bytes.size());
    }
    core::Hooks::Reset();  // the readers leave their hooks installed
}

}  // namespace
