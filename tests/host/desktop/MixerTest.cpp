/*
 * Drives the software mixer by hand, without a sound device, and checks the samples it produces.
 * The helpers build clips of known content, Mixed pulls a number of frames and so moves each
 * playing source forward, and ZeroCrossings and Peak reduce the output to a pitch and a loudness.
 * Sources share the fixture's mixer, so successive Mixed calls in a test continue where the last
 * one stopped. The final test goes through MixerAudio instead, from Ogg files on disk to sound.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

#include "host/desktop/Mixer.h"
#include "host/headless/FolderAssets.h"
#include "tests/host/headless/TempDir.h"
#include "tools/oggclip/OggClip.h"

namespace host::desktop {
namespace {

// Samples are interleaved stereo with the same value left and right. The clip has the mixer's own
// rate, so at pitch 1 one clip frame makes one output frame.
std::shared_ptr<PcmClip> Tone(double hz, int frames, double amplitude = 10000) {
    std::vector<int16_t> s(size_t(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        const auto v =
            int16_t(std::lrint(amplitude * std::sin(2 * std::numbers::pi * hz * i / kMixRate)));
        s[size_t(i) * 2] = s[size_t(i) * 2 + 1] = v;
    }
    return std::make_shared<PcmClip>("tone", kMixRate, std::move(s));
}

std::shared_ptr<PcmClip> Constant(int16_t v, int frames) {
    return std::make_shared<PcmClip>("dc", kMixRate, std::vector<int16_t>(size_t(frames) * 2, v));
}

std::vector<int16_t> Mixed(Mixer& m, int frames) {
    std::vector<int16_t> out(size_t(frames) * 2);
    m.Mix(out.data(), frames);
    return out;
}

// Looks at the left channel only, comparing each frame with the one before. Zero counts as
// positive, so a sample that lands exactly on zero isn't counted twice.
int ZeroCrossings(const std::vector<int16_t>& s) {
    int n = 0;
    for (size_t i = 2; i < s.size(); i += 2) {
        n += (s[i - 2] < 0) != (s[i] < 0);
    }
    return n;
}

int Peak(const std::vector<int16_t>& s) {
    int p = 0;
    for (int16_t v : s) {
        // Widened to int first, since 32768, the magnitude of the lowest sample, doesn't fit in 16
        // bits.
        p = std::max(p, std::abs(int(v)));
    }
    return p;
}

struct Fixture : ::testing::Test {
    std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>();
    std::shared_ptr<MixerSource> Source(std::shared_ptr<PcmClip> clip) {
        auto s = std::make_shared<MixerSource>(mixer);
        s->SetClip(std::move(clip));
        return s;
    }
};

using MixerTest = Fixture;

TEST_F(MixerTest, PitchResamplesAndVolumeScales) {
    auto s = Source(Tone(1000, kMixRate));
    s->SetLoop(true);
    s->SetPitch(2);
    s->Play();
    // One tenth of a second of 2 kHz crosses zero about 400 times.
    EXPECT_NEAR(ZeroCrossings(Mixed(*mixer, kMixRate / 10)), 400, 2);
    s->SetPitch(1);
    // The peak at full volume is measured rather than assumed, and serves as the yardstick for
    // half volume.
    const int full = Peak(Mixed(*mixer, 4800));
    s->SetVolume(0.5f);
    EXPECT_NEAR(Peak(Mixed(*mixer, 4800)), full / 2, 2);
}

// Four times 30000 is 120000, far outside 16 bits. The sum must stick at the limit; cut to 16 bits
// it would wrap round to -11072.
TEST_F(MixerTest, LoudSourcesSaturate) {
    std::vector<std::shared_ptr<MixerSource>> four;
    for (int i = 0; i < 4; ++i) {
        four.push_back(Source(Constant(30000, 1000)));
        four.back()->SetLoop(true);
        four.back()->Play();
    }
    for (int16_t v : Mixed(*mixer, 500)) {
        ASSERT_EQ(v, 32767);
    }
    for (auto& s : four) {
        s->SetClip(Constant(-30000, 1000));
        s->Play();
    }
    for (int16_t v : Mixed(*mixer, 500)) {
        ASSERT_EQ(v, -32768);
    }
}

// 4800 clip frames at pitch 2 last 2400 output frames. After 2399 the source is still playing, and
// one frame is left for the next call.
TEST_F(MixerTest, OneShotEndsAfterItsLengthOverPitch) {
    auto s = Source(Constant(1000, 4800));
    s->SetPitch(2);
    s->Play();
    Mixed(*mixer, 2399);
    EXPECT_TRUE(s->IsPlaying());
    const auto last = Mixed(*mixer, 10);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(last[0], 1000);
    // Index 2 is the left sample of the second frame.
    EXPECT_EQ(last[2], 0) << "silent once it ended";
}

TEST_F(MixerTest, LoopWrapsWithoutAGapAndRestartsAndStops) {
    // A ramp clip: a loop continues from its start with no silent frame.
    std::vector<int16_t> ramp;
    for (int i = 0; i < 100; ++i) {
        ramp.push_back(int16_t(100 + i));
        ramp.push_back(int16_t(100 + i));
    }
    auto s = Source(std::make_shared<PcmClip>("ramp", kMixRate, ramp));
    s->SetLoop(true);
    s->Play();
    const auto out = Mixed(*mixer, 250);
    for (int i = 0; i < 250; ++i) {
        // The clip runs from 100 to 199, so frame 99 gives 199, frame 100 gives 100 again and
        // frame 249 gives 149.
        ASSERT_EQ(out[size_t(i) * 2], 100 + i % 100) << i;
    }
    // The source stands at clip frame 50 here and would go on with 150; after the jump it gives
    // 100.
    s->SetTime(0);
    EXPECT_EQ(Mixed(*mixer, 1)[0], 100);
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(Peak(Mixed(*mixer, 10)), 0);
}

// Clips load from the packaged assets; damaged and over-long ones are missing clips
// with a log line.
TEST(MixerAudioClips, LoadDecodeAndRefuse) {
    headless::testing::TempDir dir;
    // Writes a clip where LoadClip looks for it: "snd/tone" is read from snd/tone.ogg, without the
    // ending in the name.
    const auto put = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories(dir / "snd");
        std::ofstream(dir / ("snd/" + name + ".ogg"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    };
    put("tone", sweetshop::tools::MakeOggClip(11025, 22050));
    put("long", sweetshop::tools::MakeOggClip(22050, 22050));
    put("junk", {'O', 'g', 'g', 'S', 0, 2, 9, 9, 9, 9});
    headless::FolderAssets assets(dir.path());
    std::vector<std::string> logged;
    // The limit of 20000 lies between the two good files: tone, with 11025, is loaded and long,
    // with 22050, is refused.
    MixerAudio audio(
        assets, [&](const std::string& l) { logged.push_back(l); }, 20000);

    auto tone = audio.LoadClip("snd/tone");
    ASSERT_TRUE(tone);
    // 11025 frames at 22050 per second.
    EXPECT_DOUBLE_EQ(tone->LengthSeconds(), 0.5);
    auto source = audio.CreateSource();
    source->SetClip(tone);
    source->Play();
    std::vector<int16_t> out(4800 * 2);
    audio.GetMixer().Mix(out.data(), 4800);
    EXPECT_GT(Peak(out), 100) << "the decoded tone sounds";

    EXPECT_EQ(audio.LoadClip("snd/long"), nullptr);
    EXPECT_EQ(audio.LoadClip("snd/junk"), nullptr);
    EXPECT_EQ(audio.LoadClip("snd/none"), nullptr);
    EXPECT_EQ(logged.size(), 2u) << "a line for each refused clip, none for a missing file";
}

}  // namespace
}  // namespace host::desktop
