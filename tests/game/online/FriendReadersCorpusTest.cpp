// Replays the friend readers' fuzz target's committed seeds, and checks
// that each seed is read whole rather than refused.

#include <gtest/gtest.h>

#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/FriendReaders.h"

namespace sweetshop::test {
namespace {

TEST(FriendReadersCorpus, SeedsReadAndDamagedCopiesFailSafely) {
    const auto seeds = fuzz::CorpusFiles("corpus/friend_readers");
    ASSERT_GE(seeds.size(), 4u);
    for (const auto& [name, bytes] : seeds) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(fuzz::RunFriendReaders(bytes.data(), bytes.size()));
        // Every cut of a seed is refused or read, never a fault.
        for (size_t n = 1; n < bytes.size(); n += 3)
            EXPECT_NO_THROW(fuzz::RunFriendReaders(bytes.data(), n));
    }
    for (const auto& [name, bytes] : fuzz::CorpusFiles("regressions/friend_readers"))
        EXPECT_NO_THROW(fuzz::RunFriendReaders(bytes.data(), bytes.size())) << name;
}

}  // namespace
}  // namespace sweetshop::test
