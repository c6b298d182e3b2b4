// Replays the picture fuzz target's committed seeds and checks that the whole
// ones read as written.

#include <gtest/gtest.h>

#include "framework/render/Image.h"
#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/ImageReaders.h"

namespace {

using tovel::vanta::ui::Image;

core::ByteArray Bytes(const std::vector<uint8_t>& v) {
    return core::ByteArray::CopyOf(v.data(), int32_t(v.size()));
}

// The count is asserted first, so a seed added or lost has to be reflected here. Truncated seeds
// and the regression files have no expected values: the readers just have to get through them.
TEST(ImageCorpus, SeedsReplayAndReadAsWritten) {
    auto seeds = fuzz::CorpusFiles("corpus/image_readers");
    ASSERT_EQ(seeds.size(), 5u);
    for (const auto& [name, bytes] : seeds) {
        SCOPED_TRACE(name);
        fuzz::RunImageReaders(bytes.data(), bytes.size());
        // Every cut of a seed fails cleanly too.
        for (size_t n = 0; n < bytes.size(); ++n)
            fuzz::RunImageReaders(bytes.data(), n);
    }
    for (const auto& [name, bytes] : fuzz::CorpusFiles("regressions/image_readers"))
        fuzz::RunImageReaders(bytes.data(), bytes.size());

    EXPECT_EQ(Image::GetAreaSize(Bytes(seeds["app0_sof0.jpg"]))[0], 320);
    EXPECT_EQ(Image::GetPaletteInfo(Bytes(seeds["local_table.gif"]))[1], 2);
    const auto png = host::soft::DecodePng(seeds["rgba_2x2.png"]);
    // Has to stop the test on failure, since the next check dereferences the optional.
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, 2);
    Image img(8, 8);
    img.LoadOptimize(Bytes(seeds["blocks.opt"]), nullptr);
    EXPECT_EQ(img.OptimizePass(), 2);
    // 300 does not fit in one byte, so this source x also shows that the field is read at its full
    // width.
    EXPECT_EQ((*img.GetOptimize(1, 0, 1))[Image::OPT_SRCX], 300);
}

}  // namespace
