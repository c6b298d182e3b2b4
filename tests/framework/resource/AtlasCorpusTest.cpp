// Replays the atlas fuzz target's committed seeds (and every cut of them), and
// checks what the whole ones hold.

#include <gtest/gtest.h>

#include "tests/framework/resource/AtlasFixture.h"
#include "tests/fuzz/AtlasHints.h"
#include "tests/fuzz/Corpus.h"

namespace {

using namespace atlastest;

TEST(AtlasCorpus, SeedsReplayAndHintedImagesAreFound) {
    AtlasRig rig;
    auto seeds = fuzz::CorpusFiles("corpus/atlas_hints");
    // Checked before the replay, so a missing seed folder cannot pass as an empty loop.
    ASSERT_EQ(seeds.size(), 4u);
    for (const auto& [name, bytes] : seeds) {
        SCOPED_TRACE(name);
        fuzz::RunAtlasHints(bytes.data(), bytes.size());
        // Replays each shorter prefix, from zero bytes up to one less than the whole seed, so that
        // the parser meets an end of input at every position.
        for (size_t n = 0; n < bytes.size(); ++n)
            fuzz::RunAtlasHints(bytes.data(), n);
    }
    for (const auto& [name, bytes] : fuzz::CorpusFiles("regressions/atlas_hints"))
        fuzz::RunAtlasHints(bytes.data(), bytes.size());

    // The hinted seed: "icon.png" is found, "skip" excluded, "far" runs out of the 64 x 64 atlas.
    const auto& hinted = seeds["hinted.bin"];
    auto& man = ImageAtlasManager::GetInstance();
    // The seed is one leading byte, then the hint text up to the first zero byte, then the header
    // that goes with the lookups. This view skips the leading byte and points into the seed
    // without copying.
    const std::string_view all(reinterpret_cast<const char*>(hinted.data() + 1), hinted.size() - 1);
    const size_t nul = all.find('\0');
    man.LoadImageAtlas(0, core::New<Image>(64, 64), String::FromUtf8(all.substr(0, nul)),
                       core::JArray<String>(0));
    const auto header = core::ByteArray::CopyOf(
        reinterpret_cast<const uint8_t*>(all.data() + nul + 1), int32_t(all.size() - nul - 1));
    auto icon = man.LoadImageFromAtlas(u"icon.png", header);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->GetAlphaType(), Image::ALPHATYPE_TRANSPARENT);
    // The image carries the id 0 under which the atlas was loaded above.
    EXPECT_EQ(icon->ImageAtlasId(), 0);
    EXPECT_TRUE(icon->GetAtlasRegion().IsValid());
    EXPECT_FALSE(man.LoadImageFromAtlas(u"far", header));
    // The same name that was found before is not found with a four-byte header, so the header
    // takes part in the match.
    EXPECT_FALSE(man.LoadImageFromAtlas(u"icon.png", core::ByteArray(4)));
    EXPECT_TRUE(man.IsLoadAtlas());
    EXPECT_EQ(man.GetAtlas(0)->Type(), ImageAtlas::Types::Load);
    EXPECT_EQ(man.GetAtlas(0)->HeightMap()[5].Y, 3);
}

}  // namespace
