/*
 * Decodes clips made by the project's own generator and compares channels, rate and frame count
 * with what was asked for, then feeds the decoder junk, empty and shortened input. No sound files
 * are needed, since each stream is built in memory.
 */
#include <gtest/gtest.h>

#include "host/headless/SilentAudio.h"
#include "host/headless/VorbisDecoder.h"
#include "tools/oggclip/OggClip.h"

namespace {

using host::headless::DecodeOggVorbis;
using sweetshop::tools::MakeOggClip;

TEST(VorbisDecoder, GeneratedClipsDecodeToTheirExactLength) {
    struct Case {
        int64_t frames;
        int rate;
        int channels;
    } cases[] = {{22050, 22050, 1}, {12345, 44100, 2}, {1, 8000, 1}};
    for (const Case& c : cases) {
        const auto ogg = MakeOggClip(c.frames, c.rate, c.channels);
        const auto pcm = DecodeOggVorbis(ogg);
        ASSERT_TRUE(pcm) << c.frames;
        EXPECT_EQ(pcm->channels, c.channels);
        EXPECT_EQ(pcm->rate, c.rate);
        EXPECT_EQ(pcm->Frames(), c.frames);
        EXPECT_DOUBLE_EQ(*host::headless::OggLengthSeconds(ogg), double(c.frames) / c.rate);
    }
    // The tone is there: not a silent stream.
    const auto pcm = DecodeOggVorbis(MakeOggClip(4410, 44100));
    // Starting from zero, this finds the highest positive sample; full scale is 32767.
    int16_t peak = 0;
    for (int16_t s : pcm->samples)
        peak = std::max<int16_t>(peak, s);
    EXPECT_GT(peak, 4000);
}

TEST(VorbisDecoder, NotVorbisGivesNothingAndACutStreamWhatDecoded) {
    // It has the Ogg page signature but ends long before a page header is complete.
    const std::vector<uint8_t> junk = {'O', 'g', 'g', 'S', 0, 1, 2, 3};
    EXPECT_FALSE(DecodeOggVorbis(junk));
    EXPECT_FALSE(DecodeOggVorbis({}));
    auto ogg = MakeOggClip(220500, 22050);  // several audio pages
    // Ten seconds of sound lose their last quarter of bytes, so the end of the stream is missing
    // and fewer frames than 220500 must come out.
    ogg.resize(ogg.size() * 3 / 4);
    const auto part = DecodeOggVorbis(ogg);
    ASSERT_TRUE(part);
    EXPECT_GT(part->Frames(), 0);
    EXPECT_LT(part->Frames(), 220500);
}

}  // namespace
