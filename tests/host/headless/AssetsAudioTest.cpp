// Packaged assets from a folder and silent audio on the virtual clock.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/headless/Clocks.h"
#include "host/headless/FolderAssets.h"
#include "host/headless/SilentAudio.h"
#include "tests/host/headless/TempDir.h"

namespace host::headless {
namespace {

// Makes the parent folders first because opening a stream does not; folders already there are no
// error, so several files can share one tree.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before a test reads it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// One OGG page holding one packet.
void AddPage(std::vector<uint8_t>& out, uint64_t granule, const std::vector<uint8_t>& body) {
    const uint8_t head[] = {'O', 'g', 'g', 'S', 0, 0};
    out.insert(out.end(), head, head + 6);
    for (int i = 0; i < 8; ++i) {
        out.push_back(uint8_t(granule >> (8 * i)));
    }
    out.insert(out.end(), 12, 0);  // serial, sequence, checksum
    // The packet length as Ogg lacing: a run of 255s closed by a smaller value. 300 bytes give
    // 255, 45; exactly 255 give 255, 0, and without that 0 the packet would run on into the next
    // page. The count must fit one byte, so the body has to stay under 65,025 bytes.
    std::vector<uint8_t> lacing;
    size_t n = body.size();
    while (n >= 255) {
        lacing.push_back(255);
        n -= 255;
    }
    lacing.push_back(uint8_t(n));
    out.push_back(uint8_t(lacing.size()));
    out.insert(out.end(), lacing.begin(), lacing.end());
    out.insert(out.end(), body.begin(), body.end());
}

// A Vorbis stream of `samples` samples at 22,050 Hz (headers only; nobody decodes it).
std::vector<uint8_t> VorbisStream(uint64_t samples) {
    // The Vorbis identification header: type and name take 7 bytes, the version 4 and the channel
    // count 1, so the rate starts at offset 12, low byte first.
    std::vector<uint8_t> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 1};
    const uint32_t rate = 22050;
    for (int i = 0; i < 4; ++i) {
        id.push_back(uint8_t(rate >> (8 * i)));
    }
    id.resize(30, 0);
    std::vector<uint8_t> out;
    AddPage(out, 0, id);
    AddPage(out, samples / 2, std::vector<uint8_t>(300, 7));
    // An all-ones granule is no position. A reader that took it for one would report an enormous
    // length; the length has to come from the last real granule, `samples`.
    AddPage(out, ~uint64_t(0), std::vector<uint8_t>(10, 7));  // no packet ends here
    AddPage(out, samples, std::vector<uint8_t>(40, 7));
    return out;
}

TEST(AssetFolder, PathsStayInsideThePackage) {
    testing::TempDir dir;
    WriteFile(dir / "pkg/Data/boot.dat", {1, 2, 3});
    WriteFile(dir / "pkg/Data/filelist.txt", {'f'});
    WriteFile(dir / "secret.txt", {'s'});
    FolderAssets assets(dir / "pkg");
    EXPECT_EQ(assets.Load("Data/boot.dat")->size(), 3u);
    EXPECT_EQ(assets.Load("Data/filelist")->at(0), 'f');        // extension supplied by the file
    EXPECT_EQ(assets.Load("Data/boot.dat.bytes")->size(), 3u);  // then without the extension
    // The two fallbacks do not combine: dropping .txt and then supplying .dat would have found
    // boot.dat.
    EXPECT_FALSE(assets.Load("Data/boot.txt"));
    // "Data//boot.dat" and "./Data/boot.dat" would open a file that exists under ordinary path
    // rules, so the refusal has to come from the form of the name, not from a failed open.
    for (const char* bad : {"../secret.txt", "Data/../../secret.txt", "/etc/passwd", "",
                            "Data//boot.dat", "Data\\boot.dat", "./Data/boot.dat"}) {
        EXPECT_FALSE(assets.Load(bad)) << bad;
    }
    EXPECT_FALSE(FolderAssets("").Load("Data/boot.dat"));
}

TEST(SilentPlayback, ClipsAreMeasuredAndPlayOnTheClock) {
    testing::TempDir dir;
    WriteFile(dir / "pkg/Sound/bgm01.ogg", VorbisStream(22050 * 2));
    WriteFile(dir / "pkg/Sound/broken.ogg", {'O', 'g', 'g', 'S', 0, 1, 2});
    auto opus = std::vector<uint8_t>();
    // An Opus header whose pre-skip is 0x0138 = 312 samples. Opus granules count at 48,000 Hz and
    // include the pre-skip, so the last page's 48,312 comes to exactly one second.
    std::vector<uint8_t> head = {'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 2, 0x38, 0x01};
    head.resize(19, 0);
    AddPage(opus, 0, head);
    AddPage(opus, 48000 + 312, {1, 2, 3});
    WriteFile(dir / "pkg/Sound/voice.ogg", opus);
    FolderAssets assets(dir / "pkg");
    FixedClock clock;
    SilentAudio audio(assets, clock);

    EXPECT_FALSE(audio.LoadClip("Sound/missing"));
    EXPECT_FALSE(audio.LoadClip("Sound/broken"));
    ASSERT_TRUE(audio.LoadClip("Sound/voice"));
    EXPECT_NEAR(audio.LoadClip("Sound/voice")->LengthSeconds(), 1.0, 1e-9);
    auto clip = audio.LoadClip("Sound/bgm01");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "Sound/bgm01");
    EXPECT_NEAR(clip->LengthSeconds(), 2.0, 1e-9);

    auto src = audio.CreateSource();
    src->Play();  // no clip: nothing
    EXPECT_FALSE(src->IsPlaying());
    src->SetClip(clip);
    src->SetVolume(3);
    EXPECT_EQ(src->Volume(), 1);
    src->Play();
    // The clock advances in microseconds: the two-second clip still sounds at 1.9 s and has ended
    // at 2.1 s.
    clock.Advance(1'900'000);
    EXPECT_TRUE(src->IsPlaying());
    clock.Advance(200'000);
    EXPECT_FALSE(src->IsPlaying());
    // Looping never ends; double pitch ends in half the time.
    src->SetLoop(true);
    // Nothing calls Play again here: whether a source sounds is worked out from the clock when
    // asked, so the earlier false does not stick.
    EXPECT_TRUE(src->IsPlaying());
    src->Stop();
    src->SetLoop(false);
    src->SetPitch(2);
    src->SetTime(0);
    src->Play();
    clock.Advance(900'000);
    EXPECT_TRUE(src->IsPlaying());
    clock.Advance(200'000);
    EXPECT_FALSE(src->IsPlaying());
}

// The log holds what a listener hears: starts, restarts while sounding and cut-offs, but
// no stop or restart of a source already silent.
TEST(SilentPlayback, TheLogHoldsWhatWasHeard) {
    testing::TempDir dir;
    WriteFile(dir / "pkg/a.ogg", VorbisStream(22050));
    WriteFile(dir / "pkg/b.ogg", VorbisStream(22050));
    FolderAssets assets(dir / "pkg");
    FixedClock clock;
    SilentAudio audio(assets, clock);
    // Reading the log also clears it, so each expectation covers only what happened since the
    // previous one.
    auto heard = [&] {
        std::string out;
        for (const HeardSound& h : audio.Heard()) {
            out += (h.play ? "+" : "-") + h.clip->Name() + " ";
        }
        audio.ClearHeard();
        return out;
    };
    auto src = audio.CreateSource(), other = audio.CreateSource();
    src->SetClip(audio.LoadClip("a"));
    src->Play();
    src->Stop();
    EXPECT_EQ(heard(), "") << "kept only once asked for";
    audio.KeepHeard(true);
    src->Stop();
    other->SetClip(audio.LoadClip("b"));
    src->Play();
    other->Play();
    clock.Advance(500'000);
    // Only the jump to 0 of a sounding source counts as a restart (+a); the seek to 0.25 leaves no
    // entry, and neither does the second Stop.
    src->SetTime(0);
    src->SetTime(0.25);
    src->Stop();
    src->Stop();
    EXPECT_EQ(heard(), "+a +b +a -a ");
    clock.Advance(600'000);  // b has ended
    other->SetTime(0);
    other->Stop();
    other->SetClip(nullptr);
    src->Play();
    // Changing the clip of a sounding source cuts off the old one (-a) and does not start the new
    // one, so no +b follows.
    src->SetClip(audio.LoadClip("b"));
    EXPECT_EQ(heard(), "+a -a ");
}

TEST(SilentPlayback, DamagedStreamsAreRefused) {
    auto good = VorbisStream(1000);
    EXPECT_NEAR(*OggLengthSeconds(good), 1000.0 / 22050, 1e-12);
    // Every truncation either parses to a shorter stream or is refused; none reads past.
    for (size_t n = 0; n < good.size(); n += 7) {
        const auto len = OggLengthSeconds(std::span(good.data(), n));
        if (len) {
            EXPECT_LE(*len, 1000.0 / 22050);
        }
    }
    auto zeroRate = good;
    // The first page's header is 27 fixed bytes and one lacing value, so its packet starts at 28
    // and the rate at 28 + 12. With a rate of zero the granule cannot be turned into seconds.
    zeroRate[28 + 12] = zeroRate[28 + 13] = zeroRate[28 + 14] = zeroRate[28 + 15] = 0;
    EXPECT_FALSE(OggLengthSeconds(zeroRate));
}

}  // namespace
}  // namespace host::headless
