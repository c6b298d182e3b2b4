// Replays the sprite-animation fuzz target's committed seeds (written by
// mkseb, plus one cut short) and checks that the whole ones load as written.

#include <gtest/gtest.h>

#include "framework/core/EOFException.h"
#include "tests/framework/text/SebFixture.h"
#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/SebReaders.h"

namespace sebtest {
namespace {

class SebCorpus : public SebTest {};

TEST_F(SebCorpus, SeedsReplayAndLoadAsWritten) {
    auto seeds = fuzz::CorpusFiles("corpus/seb_readers");
    ASSERT_EQ(seeds.size(), 4u);
    for (const auto& [name, bytes] : seeds) {
        SCOPED_TRACE(name);
        fuzz::RunSebReaders(bytes.data(), bytes.size());
    }
    for (const auto& [name, bytes] : fuzz::CorpusFiles("regressions/seb_readers"))
        fuzz::RunSebReaders(bytes.data(), bytes.size());

    Seb kinds(Bytes(seeds["kinds_v1"]));
    EXPECT_EQ(kinds.GetLayersNum(), 5);
    EXPECT_EQ(kinds.GetPixelRect(1), tovel::vanta::type::Rect(-4, -4, 12, 8));
    Seb box(Bytes(seeds["box_v0"]));
    EXPECT_EQ(box.GetMaxFrame(), 10);
    EXPECT_EQ(Show(box.GetSprite(9, 0)),
              "tex=-2 u=0 v=0 w=600 h=2 x=-300 y=0 ru=0 rv=0 blend=2 color=80123456");
    EXPECT_EQ(Seb(Bytes(seeds["nine_layers"])).GetLayersNum(), 9);
    EXPECT_THROW(Seb(Bytes(seeds["truncated"])), core::EndOfStreamException);
}

}  // namespace
}  // namespace sebtest
