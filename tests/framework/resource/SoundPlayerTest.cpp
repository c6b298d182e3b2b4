/*
 * Checks how the player hands out its ports, applies volumes and mutes, runs a jingle and stands
 * calls from several threads. The tests play the fixture's clips, step the virtual clock and read
 * the outcome from the port a sound sits on, the state of the sound and the volume of its audio
 * source. Rules with several outcomes are tables of cases run in one test, with SoundPlayer::Init
 * called before each case.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "framework/app/AppHooks.h"
#include "framework/app/FormHooks.h"
#include "framework/resource/SoundPlayer.h"
#include "tests/framework/resource/SoundFixture.h"

namespace {

using core::Ref;
using sweetshop::test::SoundFixture;
using tovel::vanta::util::SoundBase;
using tovel::vanta::util::SoundOGG;
using tovel::vanta::util::SoundPlayer;

constexpr int32_t BGM = SoundPlayer::TYPE_BGM;
constexpr int32_t SE = SoundPlayer::TYPE_SE;
constexpr int32_t LOOP = SoundPlayer::LOOP_INFINITY;

// The test framework makes a new object for each test, so the fixture base resets the player and
// installs a new host every time.
class SoundPlayerTest : public ::testing::Test, protected SoundFixture {
  protected:
    // Sets type and loop before the sound is ever played. The defaults give a one-shot effect.
    static Ref<SoundOGG> Sound(const char* name, int32_t type = SE, int32_t loop = 0) {
        auto s = SoundOGG::Load(core::String::FromUtf8(std::string("snd/") + name + ".ogg"));
        s->SetSoundType(type);
        s->SetLoop(loop);
        return s;
    }
    static Ref<SoundPlayer> P() { return SoundPlayer::GetInstance(); }
    // The port holding the sound, -1 for none.
    static int Port(const Ref<SoundOGG>& s) {
        // Compares the objects and not the clips, so two sounds loaded from the same clip are told
        // apart.
        for (int i = 0; i < P()->GetPortMax(); ++i)
            if (P()->GetPortSound(i).get() == s.get())
                return i;
        return -1;
    }
    // -1 stands for a sound without a source. No check expects it, so a lost port fails the volume
    // checks instead of passing for silence.
    static float Volume(const Ref<SoundOGG>& s) {
        auto source = P()->GetAudioSource(s.get());
        return source ? source->Volume() : -1.0f;
    }
};

// Four ports held by a looping piece and three effects: who takes which
// port next, by the priorities of the newcomer and of what holds the ports.
TEST_F(SoundPlayerTest, PortsGoByPriorityFinishedSoundsFirst) {
    // The port numbers follow from the set-up: the looping bgm takes port 0 and the three other
    // sounds take 1 to 3. Where a newcomer wins, it gets 1, the first of the equals; -1 means it
    // got no port at all.
    struct Case {
        const char* what;
        int32_t type, loop;
        int64_t afterMs;       // time passed before the newcomer plays
        bool musicHoldsPorts;  // one-shot music in place of the three effects
        int expectedPort;
    } cases[] = {
        {"an effect displaces the first effect", SE, 0, 0, false, 1},
        {"one-shot music does too", BGM, 0, 0, false, 1},
        {"a looping piece does too", SE, LOOP, 0, false, 1},
        {"finished effects free their ports", SE, 0, 600, false, 1},
        {"an effect cannot displace music", SE, 0, 0, true, -1},
        {"one-shot music displaces one-shot music", BGM, 0, 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the sounds of the previous case would still hold the ports and bgm would
        // not land on port 0.
        SoundPlayer::Init(false);
        auto bgm = Sound("bgm", BGM, LOOP);
        P()->Play(bgm);
        std::vector<Ref<SoundOGG>> held;
        for (const char* name : {"se1", "se2", "se3"}) {
            held.push_back(c.musicHoldsPorts ? Sound(name, BGM) : Sound(name));
            P()->Play(held.back());
        }
        ASSERT_EQ(Port(bgm), 0);
        ASSERT_EQ(Port(held[2]), 3);
        // 600 ms outlast the 500 ms effects, which leaves ports 1 to 3 free, while the looping bgm
        // keeps port 0.
        AdvanceMs(c.afterMs);
        auto next = Sound("se4", c.type, c.loop);
        P()->Play(next);
        EXPECT_EQ(Port(next), c.expectedPort);
        EXPECT_EQ(Port(bgm), 0);
        // Only a real displacement stops held[0] early. After 600 ms it has ended by itself, so
        // its state would prove nothing, and with -1 nothing was displaced.
        if (c.expectedPort == 1 && c.afterMs == 0) {
            EXPECT_EQ(held[0]->GetState(), SoundBase::PAUSED);
        }
    }
}

// A single port makes two loops compete. The displaced one loses the port but not its entry in the
// list, so the size is 2 after the displacement and still 2 after the replay, which must not enter
// the sound twice.
TEST_F(SoundPlayerTest, DisplacedLoopKeepsItsPlaceInThePlayingList) {
    SoundPlayer::Init(false);
    P()->SetPortMax(1);
    auto first = Sound("bgm", BGM, LOOP);
    auto second = Sound("bgm2", BGM, LOOP);
    P()->Play(first);
    P()->Play(second);
    EXPECT_EQ(Port(second), 0);
    EXPECT_EQ(Port(first), -1);
    EXPECT_EQ(P()->GetPlayingList().size(), 2u);
    P()->Play(first);  // played again, it takes a port again
    EXPECT_EQ(Port(first), 0);
    EXPECT_EQ(P()->GetPlayingList().size(), 2u);
}

TEST_F(SoundPlayerTest, ReplayRestartsOnTheSamePortWithTheNewVolume) {
    auto se = Sound("se1");
    auto other = Sound("se2");
    // Taking port 0 with another sound first puts se on port 1, so a restart that moved to a
    // different port would be noticed.
    P()->Play(other);
    P()->Play(se);
    ASSERT_EQ(Port(se), 1);
    AdvanceMs(300);
    // 51 of 255 is 0.2. The one-shot already playing stays at the starting volume of 127 until it
    // is played again.
    P()->SetVolume(SE, 51);
    EXPECT_FLOAT_EQ(Volume(se), 127.0f / 255);  // one-shots keep their volume
    P()->Play(se);
    EXPECT_EQ(Port(se), 1);
    EXPECT_FLOAT_EQ(Volume(se), 51.0f / 255);
    AdvanceMs(499);  // 0.8 s in: playing only because it restarted at 0.3 s
    EXPECT_EQ(se->GetState(), SoundBase::PLAYING);
    // 300 + 499 + 1 = 800 ms, which is 500 ms after the restart: at exactly its length the clip
    // already counts as ended.
    AdvanceMs(1);
    EXPECT_EQ(se->GetState(), SoundBase::PAUSED);
}

// A muted one-shot effect is dropped and takes no port. Muted looping music does start and runs at
// volume 0, so that it can be heard once the mute is lifted.
TEST_F(SoundPlayerTest, MutedEffectsStartNothingMutedMusicStartsSilent) {
    P()->SetMute(SE, true);
    auto se = Sound("se1");
    P()->Play(se);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(P()->GetPortSound(i));
    EXPECT_EQ(se->GetState(), SoundBase::PAUSED);

    P()->SetMute(BGM, true);
    auto bgm = Sound("bgm", BGM, LOOP);
    P()->Play(bgm);
    EXPECT_EQ(bgm->GetState(), SoundBase::PLAYING);
    EXPECT_FLOAT_EQ(Volume(bgm), 0.0f);
    // Lifting the mute reaches the source that is already running and brings back 127, so the mute
    // must not overwrite the stored volume.
    P()->SetMute(BGM, false);
    EXPECT_FLOAT_EQ(Volume(bgm), 127.0f / 255);
}

TEST_F(SoundPlayerTest, MasterSwitchSilencesLoopsAtOnceAndLaterStarts) {
    auto loop = Sound("se1", SE, LOOP);
    P()->Play(loop);
    P()->SetMasterVolume(SE, 0);
    EXPECT_FLOAT_EQ(Volume(loop), 0.0f);
    auto later = Sound("se2");
    P()->Play(later);
    EXPECT_FLOAT_EQ(Volume(later), 0.0f);
    // 7 reads back as 1 and the loop returns to 127, not to a multiple of it: the master volume is
    // a switch, not a scale.
    P()->SetMasterVolume(SE, 7);
    EXPECT_EQ(P()->GetMasterVolume(SE), 1);
    EXPECT_FLOAT_EQ(Volume(loop), 127.0f / 255);

    // Inside the engine's editor volumes are cut to a tenth.
    tovel::common::cfg::Config::VANTA_EDITOR = true;
    // 200 / 10 = 20 of 255. The editor flag is class-wide; the fixture puts it back for the next
    // test.
    P()->SetVolume(SE, 200);
    EXPECT_FLOAT_EQ(Volume(loop), 20.0f / 255);
}

// The music is silenced during the jingle and comes back 1000 ms after its
// end, unless the game set a music volume meanwhile.
TEST_F(SoundPlayerTest, JingleRestoresTheMusicASecondAfterItsEnd) {
    struct Case {
        const char* what;
        bool portFree;
        int32_t setDuringAfterTime;  // -1: none
        int32_t finalVolume;
    } cases[] = {
        {"restored", true, -1, 127},
        {"the game's volume wins", true, 200, 200},
        {"a jingle without a port", false, -1, 127},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundPlayer::Init(false);
        auto bgm = Sound("bgm", BGM, LOOP);
        P()->Play(bgm);
        // Three looping effects on ports 1 to 3 and bgm on port 0 leave nothing that the one-shot
        // jingle may displace.
        if (!c.portFree)
            for (const char* name : {"se1", "se2", "se3"})
                P()->Play(Sound(name, SE, LOOP));
        auto jingle = Sound("jingle");
        P()->PlayJingle(jingle);
        // The stored music volume and the running source both drop to 0 at once, even when the
        // jingle gets no port.
        EXPECT_EQ(P()->GetVolume(BGM), 0);
        EXPECT_FLOAT_EQ(Volume(bgm), 0.0f);

        int64_t ended = -1;
        // Each step polls first and advances the clock last, so t is the time since PlayJingle.
        // The 500 ms clip is therefore seen to end at t = 500, while a jingle without a port
        // counts as ended at the first poll, t = 0.
        for (int64_t t = 0; t <= 3000; t += 100) {
            P()->UpdateJingle();
            if (ended < 0 && P()->GetJingleState() == SoundPlayer::JingleState::End)
                ended = t;
            // The game sets its volume halfway through the wait of 1000 ms, so the restore at the
            // end has to leave the 200 alone.
            if (ended >= 0 && t == ended + 500 && c.setDuringAfterTime >= 0)
                P()->SetVolume(BGM, c.setDuringAfterTime);
            // The checks at 900 and 1000 ms enclose the moment of the restore. With the jingle
            // ending at 500 they fall on t = 1400 and 1500, well inside the 3000 ms of the loop.
            if (ended >= 0 && t == ended + 900) {
                EXPECT_EQ(P()->GetJingleState(), SoundPlayer::JingleState::End);
            }
            if (ended >= 0 && t == ended + 1000) {
                EXPECT_EQ(P()->GetJingleState(), SoundPlayer::JingleState::None);
            }
            AdvanceMs(100);
        }
        EXPECT_EQ(ended, c.portFree ? 500 : 0);
        EXPECT_EQ(P()->GetVolume(BGM), c.finalVolume);
        EXPECT_FLOAT_EQ(Volume(bgm), c.finalVolume / 255.0f);
    }
}

TEST_F(SoundPlayerTest, PortCountChangesBothWays) {
    std::vector<Ref<SoundOGG>> sounds;
    for (const char* name : {"se1", "se2", "se3", "se4"}) {
        sounds.push_back(Sound(name, SE, LOOP));
        P()->Play(sounds.back());
    }
    // Growing from 4 to 6 ports leaves the sounds where they are and adds empty ports at the end.
    P()->SetPortMax(6);
    EXPECT_EQ(P()->GetPortMax(), 6);
    EXPECT_EQ(Port(sounds[3]), 3);
    EXPECT_FALSE(P()->GetPortSound(5));
    // Shrinking to 2 cuts off ports 2 and 3: sounds[2] loses its port and stops, while sounds[1]
    // stays on port 1.
    P()->SetPortMax(2);
    EXPECT_EQ(P()->GetPortMax(), 2);
    EXPECT_EQ(Port(sounds[1]), 1);
    EXPECT_EQ(Port(sounds[2]), -1);
    EXPECT_EQ(sounds[2]->GetState(), SoundBase::PAUSED);
    EXPECT_THROW(P()->SetPortMax(-1), core::ArgumentOutOfRangeException);
}

TEST_F(SoundPlayerTest, ClipPlaysForExactlyItsLengthOverThePitch) {
    for (float pitch : {1.0f, 2.0f}) {
        SCOPED_TRACE(pitch);
        auto se = Sound("se1");
        se->SetPitch(pitch);
        P()->Play(se);
        // Pitch 2 halves the time, 500 / 2 = 250 ms, so the clip must still play at 249 and have
        // ended at 250. At pitch 1 the limits are 499 and 500.
        AdvanceMs(int64_t(500 / pitch) - 1);
        EXPECT_EQ(se->GetState(), SoundBase::PLAYING);
        AdvanceMs(1);
        EXPECT_EQ(se->GetState(), SoundBase::PAUSED);
    }
    // A missing file does not make loading throw. The sound exists in the state NO_DATA, and
    // playing it changes nothing.
    auto missing = SoundOGG::Load(u"snd/none.ogg");
    EXPECT_EQ(missing->GetState(), SoundBase::NO_DATA);
    P()->Play(missing);
    EXPECT_EQ(missing->GetState(), SoundBase::NO_DATA);
    // Having no source and having one that does not play are both accepted.
    auto source = P()->GetAudioSource(missing.get());
    EXPECT_TRUE(!source || !source->IsPlaying());

    auto disposed = Sound("se2");
    P()->Play(disposed);
    // Disposing of a sound while it plays has to free its port and take it off the class-wide
    // list, or the player would go on holding a sound without data.
    disposed->Dispose();
    EXPECT_EQ(disposed->GetState(), SoundBase::NO_DATA);
    EXPECT_EQ(Port(disposed), -1);
    for (const auto& s : SoundBase::GetSoundList())
        EXPECT_NE(s.get(), disposed.get());

    // Bytes that cannot be read as a clip do throw, unlike a missing file.
    EXPECT_THROW(SoundOGG::Load(core::ByteArray(1)), core::Exception);
}

// SetLoop loops a playing source only for -1, while starting loops for any
// value but 0: a loop of 3 reads differently in the two.
TEST_F(SoundPlayerTest, LoopOfThreeReadsDifferentlyInSetLoopAndPlay) {
    auto started = Sound("se1", SE, 3);
    P()->Play(started);
    EXPECT_TRUE(P()->GetAudioSource(started.get())->Loop());
    auto changed = Sound("se2", SE, LOOP);
    P()->Play(changed);
    changed->SetLoop(3);
    EXPECT_FALSE(P()->GetAudioSource(changed.get())->Loop());
}

TEST_F(SoundPlayerTest, HooksOfTheApplicationAndFormManager) {
    // Connects the player to both hook tables. The checks call the hooks and then look for the
    // effect in the player itself.
    SoundPlayer::InstallHooks();
    auto& form = tovel::vanta::form::FormHooks::Get();
    form.SoundSuspend();
    EXPECT_TRUE(P()->IsSuspended());
    form.SoundResume();
    EXPECT_FALSE(P()->IsSuspended());
    tovel::vanta::ui::AppHooks::Get().soundSuspend();
    EXPECT_TRUE(P()->IsSuspended());

    P()->PlayJingle(Sound("jingle"));
    // Exactly the length of the jingle, so one update through the hook is enough to reach End. The
    // player is still suspended here, and the jingle ends all the same.
    AdvanceMs(500);
    tovel::vanta::ui::AppHooks::Get().soundUpdateJingle();
    EXPECT_EQ(P()->GetJingleState(), SoundPlayer::JingleState::End);
    // The fixture's destructor does not reset these hooks, so the test has to clear them itself.
    tovel::vanta::ui::AppHooks::Reset();
}

// Game threads play, stop and change volumes while the UI thread runs the
// frames: the lists stay whole (run under the sanitizers).
TEST_F(SoundPlayerTest, CallsFromSeveralThreads) {
    sweetshop::test::UiThread ui;
    std::vector<Ref<SoundOGG>> sounds;
    // The names choose the settings: a leading b makes music, and a 1 as third character, which
    // only se1 has, makes the sound a one-shot. The other five loop.
    for (const char* name : {"se1", "se2", "se3", "se4", "bgm", "bgm2"})
        sounds.push_back(Sound(name, name[0] == 'b' ? BGM : SE, name[2] == '1' ? 0 : LOOP));
    std::atomic<bool> stop{false};
    // Polls the jingle on the UI thread and moves the clock by 16 ms a frame, so sounds also run
    // out while the game threads work on them.
    std::thread frames([&] {
        while (!stop.load()) {
            ui.Run([&] { P()->UpdateJingle(); });
            AdvanceMs(16);
        }
    });
    std::vector<std::thread> game;
    for (int t = 0; t < 4; ++t)
        game.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                // Sound and action both follow from i + t. Six sounds and five actions repeat as a
                // pair only after 30 steps, so 200 steps bring each sound together with each
                // action.
                const auto& s = sounds[size_t(i + t) % sounds.size()];
                switch ((i + t) % 5) {
                    case 0:
                        P()->Play(s);
                        break;
                    case 1:
                        P()->SetVolume(i % 2, i % 256);
                        break;
                    case 2:
                        P()->SetMute(i % 2, i % 3 == 0);
                        break;
                    case 3:
                        s->Stop();
                        break;
                    default:
                        // Only thread 0 passes a null jingle: it comes here when i ends in 4 or 9
                        // and passes null for the 4. The other threads come here with other last
                        // digits.
                        P()->PlayJingle(i % 10 == 4 ? Ref<SoundBase>() : Ref<SoundBase>(s));
                }
            }
        });
    for (auto& g : game)
        g.join();
    // The frames run until the game threads are done and are joined before the lists are read, so
    // the checks below have no other thread beside them.
    stop = true;
    frames.join();
    // However the calls interleave, a sound may be listed only once.
    const auto playing = P()->GetPlayingList();
    for (size_t i = 0; i < playing.size(); ++i)
        for (size_t j = i + 1; j < playing.size(); ++j)
            EXPECT_NE(playing[i].get(), playing[j].get());
    P()->StopAll();
    EXPECT_TRUE(P()->GetPlayingList().empty());
}

}  // namespace
