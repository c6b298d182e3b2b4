// The committed seeds of the packed-body fuzz target, replayed in every build.

#include <gtest/gtest.h>

#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/PackedBodies.h"

namespace {

TEST(PackedBodiesCorpus, EverySeedIsReadWithoutFault) {
    auto seeds = fuzz::CorpusFiles("corpus/packed_bodies");
    ASSERT_GE(seeds.size(), 6u);
    for (const auto& [name, bytes] : seeds) {
        SCOPED_TRACE(name);
        fuzz::RunPackedBodies(bytes.data(), bytes.size());
    }
    for (const auto& [name, bytes] : fuzz::CorpusFiles("regressions/packed_bodies"))
        fuzz::RunPackedBodies(bytes.data(), bytes.size());
}

}  // namespace
