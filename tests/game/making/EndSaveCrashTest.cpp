// The experience window's end save killed at random moments: the game record
// on disk is either the one before it (the creation still marked
// interrupted, so the next start shows the notice once) or the one with the
// new recipe, the poured experience and the mark cleared, never a mix.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "framework/core/ClockTime.h"
#include "game/making/ProductionAreas.h"
#include "game/making/RecipeBox.h"
#include "tests/game/save/SaveFixture.h"

namespace sweetshop::test {
namespace {

namespace mk = game::making;
using game::state::Flag;
using tovel::vanta::util::ClockTime;

int64_t FixedClock() {
    return 1'700'000'000'000;
}

class EndSaveCrashTest : public SaveTest {
  protected:
    EndSaveCrashTest() { ClockTime::SetDeviceClock(&FixedClock); }
};

TEST_F(EndSaveCrashTest, AKilledEndSaveLeavesTheRecordBeforeOrAfterIt) {
    AppData& first = RealGame();
    LongPlayed(first, 7);
    auto& slots = game::sweets::WorldSweets::Get().allRecipe_;
    while (slots.size() < 96)
        slots.push_back(core::New<game::sweets::Sweets>());
    for (auto& s : slots)
        s->recipeAvailable_ = false;
    // Before the end: the plate window's save with the creation under way.
    mk::SetMakingSuspend(true);
    WorldState::Get().productionNeedExpVolume_[0] = 11;
    GameSave::SaveGame(first, false);
    const int64_t saveUs = SaveMicros(first, 3, false);

    std::mt19937 rng(64);
    int before = 0, after = 0;
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The tasting party's recipe, the poured experience, then kind
            // 95's end: the mark cleared and a non-automatic save.
            game::sweets::Sweets made;
            made.defaultPrice_ = 4321;
            mk::AddNewRecipe(made, false);
            WorldState::Get().productionNeedExpVolume_[0] = 499;
            mk::SetMakingSuspend(false);
            GameSave::SaveGame(*app_, false);
            ::_exit(0);
        }
        KillWithin(child, rng, saveUs);

        AppData& b = Fresh();
        ASSERT_EQ(b.LoadSystem(), AppData::SystemLoad::Loaded) << "kill " << kill;
        const LoadReport rep = GameSave::LoadGame(b, 0);
        ASSERT_EQ(rep.result, LoadResult::Loaded) << "kill " << kill << ": " << rep.error.ToUtf8();
        const bool suspended = WorldState::Get().GetFlag(Flag::FLAG_MAKING_SUSPEND);
        const int32_t held = mk::GetHaveRecipeAmount();
        const int32_t exp = WorldState::Get().productionNeedExpVolume_[0];
        if (suspended) {
            ++before;
            EXPECT_EQ(held, 0) << "kill " << kill;
            EXPECT_EQ(exp, 11) << "kill " << kill;
        } else {
            ++after;
            EXPECT_EQ(held, 1) << "kill " << kill;
            EXPECT_EQ(mk::GetSelectRecipe(0).defaultPrice_, 4321) << "kill " << kill;
            EXPECT_EQ(exp, 499) << "kill " << kill;
        }
        // Every kill starts again from the record before the end save.
        if (!suspended) {
            mk::EraseSelectRecipe(0);
            mk::SetMakingSuspend(true);
            WorldState::Get().productionNeedExpVolume_[0] = 11;
            GameSave::SaveGame(b, false);
        }
    }
    RecordProperty("kept_before", before);
    RecordProperty("saved_after", after);
}

}  // namespace
}  // namespace sweetshop::test
