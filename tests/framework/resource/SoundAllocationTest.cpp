#include <gtest/gtest.h>

#include "framework/resource/SoundPlayer.h"
#include "tests/CountingNew.h"
#include "tests/framework/resource/SoundFixture.h"

namespace {

using core::Ref;
using sweetshop::test::SoundFixture;
using tovel::vanta::util::SoundBase;
using tovel::vanta::util::SoundOGG;
using tovel::vanta::util::SoundPlayer;

class SoundAllocationTest : public ::testing::Test, protected SoundFixture {};

// A game plays its effects in frames that must not allocate: the ports are a
// fixed pool, and taking one, restarting a sound in place, changing volumes
// and stopping all get by without the heap once the sounds are loaded.
TEST_F(SoundAllocationTest, PlayingLoadedSoundsAllocatesNothing) {
    const Ref<SoundPlayer> player = SoundPlayer::GetInstance();
    std::vector<Ref<SoundOGG>> sounds;
    for (const char* name : {"se1", "se2", "se3", "se4", "jingle"})
        sounds.push_back(
            SoundOGG::Load(core::String::FromUtf8(std::string("snd/") + name + ".ogg")));
    auto bgm = SoundOGG::Load(core::String(u"snd/bgm.ogg"));
    bgm->SetSoundType(SoundPlayer::TYPE_BGM);
    bgm->SetLoop(SoundPlayer::LOOP_INFINITY);
    player->Play(bgm);                              // the playing list takes its room here
    player->SetVolume(SoundPlayer::TYPE_BGM, 127);  // and the list of those a volume reaches

    const int64_t before = allocations.load();
    for (int round = 0; round < 3; ++round) {
        for (const auto& s : sounds)  // five effects over three free ports: one displaced
            player->Play(s);
        player->Play(sounds[4]);                                // sounding: restarted in place
        player->SetVolume(SoundPlayer::TYPE_BGM, 100 + round);  // reaches the music
        player->SetMute(SoundPlayer::TYPE_BGM, round == 1);
        sounds[0]->Stop();
        AdvanceMs(600);  // every effect has ended; the next round frees their ports
    }
    const int64_t made = allocations.load() - before;
    EXPECT_EQ(made, 0);

    // The pool still works: the music kept its port, the last effects hold theirs.
    EXPECT_EQ(player->GetPortSound(0).get(), bgm.get());
    EXPECT_EQ(bgm->GetState(), SoundBase::PLAYING);
    EXPECT_FLOAT_EQ(player->GetAudioSource(bgm.get())->Volume(), 102.0f / 255);
    player->Play(sounds[1]);
    EXPECT_EQ(sounds[1]->GetState(), SoundBase::PLAYING);
    EXPECT_EQ(player->GetPlayingList().size(), 1u);
}

}  // namespace
