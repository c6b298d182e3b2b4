// Clamps, the game's random sequence, the jingle hand-over and the pause for
// memory.

#include <chrono>
#include <thread>

#include "framework/core/JThread.h"
#include "framework/resource/SoundPlayer.h"
#include "game/boot/Main.h"
#include "tests/game/HeardSounds.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

TEST(SharedRoutines, Clamps) {
    EXPECT_EQ(AppData::Clamp(5, 10, 3), 10);  // min wins when min > max
    EXPECT_EQ(AppData::Clamp(5, 0, 3), 3);
    EXPECT_EQ(AppData::Clamp(int64_t(-5), int64_t(0), int64_t(3)), 0);
    EXPECT_FLOAT_EQ(AppData::Clamp(0.5f, 1.f, 2.f), 1.f);
    EXPECT_EQ(AppData::ClampMin(2, 4), 4);
    EXPECT_EQ(AppData::ClampMax(int64_t(9), int64_t(4)), 4);
    EXPECT_EQ(AppData::Max(2, 7), 7);
    EXPECT_EQ(AppData::Min(2, 7), 2);
}

TEST(SharedRoutines, RandomRangesAndItsOwnSequence) {
    GameContext::Rebuild();
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(AppData::Random(1), 0);
        EXPECT_EQ(AppData::Random(0), 0);
        const int32_t r = AppData::Random(-5);
        EXPECT_TRUE(r >= 0 && r <= 4) << r;
    }
    // The game's sequence is its own: draws of the other generator leave it.
    AppData::SetRandomSeed(42);
    const int32_t first = AppData::Random(1000), second = AppData::Random(1000);
    AppData::SetRandomSeed(42);
    EXPECT_EQ(AppData::Random(1000), first);
    AppData::GetRandInt(1000);
    EXPECT_EQ(AppData::Random(1000), second);
    GameContext::Rebuild();
}

TEST_F(StateTest, JingleSilencesTheMusicThenPlays) {
    using tovel::vanta::util::SoundPlayer;
    {
        AppData& app = Game();
        HeardSounds heard(app);
        app.PlayBgm(0);
        heard.Lines();
        app.PlayJingle(23);
        EXPECT_EQ(heard.Lines(), (std::vector<std::string>{"jingle 23", "se 23"}));
        EXPECT_EQ(SoundPlayer::GetInstance()->GetVolume(SoundPlayer::TYPE_BGM), 0);
        game::boot::Main::ResetJingle();
    }

    // A real 100 ms pause; an interrupt ends it quietly and is used up by it.
    const auto start = std::chrono::steady_clock::now();
    AppData::Gc();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    const core::Ref<java::lang::JThread> me = java::lang::JThread::CurrentThread();
    std::thread interrupter([me] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        me->Interrupt();
    });
    EXPECT_NO_THROW(AppData::Gc());
    interrupter.join();
    EXPECT_NO_THROW(java::lang::JThread::Sleep(0));
}

}  // namespace
}  // namespace sweetshop::test
