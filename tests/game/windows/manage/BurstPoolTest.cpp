// The burst pool: thirty slots, the two lifetimes and a spark's exact path.
#include "game/windows/manage/BurstPool.h"

#include <vector>

#include "game/state/AppData.h"
#include "game/windows/SubForm.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

namespace am = game::windows::manage;
using game::state::AppData;
using game::windows::SubForm;

class BurstPoolTest : public StateTest {
  protected:
    BurstPoolTest() {
        Game();
        am::InitEffExplodeAll();
    }
    // The spark test installs a script that captures its own local variables by reference, so the
    // shared context must drop it before a later test can call it.
    ~BurstPoolTest() override { AppData::Context().randomScript_ = nullptr; }
    static auto& M() { return SubForm::Shared().manage; }
    static int32_t Live() {
        int32_t n = 0;
        for (int32_t k : M().effExplode_)
            n += k != am::kBurstFree;
        return n;
    }
};

TEST_F(BurstPoolTest, AThirtyFirstEffectFindsNoSlot) {
    for (int32_t i = 0; i < am::kBurstSlots; ++i)
        am::SetEffExplode(am::kBurstPuff, i, 50);
    EXPECT_EQ(Live(), 30);
    am::SetEffExplode(am::kBurstSpark);
    EXPECT_EQ(Live(), 30);
    // A full pool drops the extra effect. No running slot is overwritten or restarted, so all
    // thirty still hold the puff.
    for (size_t i = 0; i < 30; ++i)
        EXPECT_EQ(M().effExplode_[i], am::kBurstPuff) << i;
    am::SetEffExplode(7);  // no such kind
    am::InitEffExplode(4);
    am::SetEffExplode(am::kBurstSpark);
    EXPECT_EQ(M().effExplode_[4], am::kBurstSpark);  // the freed slot
    // This spark was started without a position, so the two values are the defaults for its kind.
    EXPECT_EQ(M().effExplodeX_[4], 116);
    EXPECT_EQ(M().effExplodeY_[4], 113);
}

TEST_F(BurstPoolTest, PuffLivesTwelveFramesAndSparkFifteen) {
    am::SetEffExplode(am::kBurstPuff);
    am::SetEffExplode(am::kBurstSpark);
    for (int32_t f = 1; f <= 15; ++f) {
        am::UpdateEffExplodeAll();
        // The puff sits in slot 0 and survives updates 1 to 11; the twelfth frees it. The spark in
        // slot 1 lasts through update 14 and goes on the fifteenth.
        EXPECT_EQ(M().effExplode_[0] != am::kBurstFree, f < 12) << f;
        EXPECT_EQ(M().effExplode_[1] != am::kBurstFree, f < 15) << f;
        // Frame 11 is the last on which the puff's position can be read. It rises one pixel per
        // update from its default y of 86, which makes 75.
        if (f == 11) {
            EXPECT_EQ(M().effExplodeY_[0], 86 - 11.0);
        }
    }
    // Freeing a slot also puts its frame and position back to -1.
    EXPECT_EQ(M().effExplodeFrame_[0], -1);
    EXPECT_EQ(M().effExplodeX_[1], -1);
}

TEST_F(BurstPoolTest, SparkPathInEveryDirectionIsTheSumOfItsSteps) {
    const double R = am::ROOT_3 * 0.5;
    const double dx[12] = {0, am::HALF,  R,  am::ONE,  R,  am::HALF,
                           0, -am::HALF, -R, -am::ONE, -R, -am::HALF};
    // Entry d of both tables is one frame's step for direction d, and directions d and d + 6 are
    // exact opposites.
    const double dy[12] = {am::ONE,  R,  am::HALF,  0, -am::HALF, -R,
                           -am::ONE, -R, -am::HALF, 0, am::HALF,  R};
    std::vector<int32_t> asked;
    int32_t next = 0;
    // Records the bound of each draw and returns the direction under test; next is captured by
    // reference, so one script serves all twelve rounds.
    AppData::Context().randomScript_ = [&](int32_t n) {
        asked.push_back(n);
        return next;
    };
    for (int32_t d = 0; d < 12; ++d) {
        am::InitEffExplodeAll();
        next = d;
        am::SetEffExplode(am::kBurstSpark, 100, 100);
        EXPECT_EQ(M().effExplodeDir_[0], d);
        double x = 100, y = 100;
        // The sum is built one addition at a time because the comparison is exact: 14 rounded
        // additions can differ in the last bit from a single 14 * dx. The loop stops at 14 since
        // the next update would free the slot.
        for (int32_t f = 1; f <= 14; ++f) {
            am::UpdateEffExplode(0);
            x += dx[d];
            y += dy[d];
            if (f == 1 || f == 14) {
                EXPECT_EQ(M().effExplodeX_[0], x) << d << " " << f;
                EXPECT_EQ(M().effExplodeY_[0], y) << d << " " << f;
            }
        }
    }
    // Twelve entries of 12 mean one draw per spark with bound 12, and no draw during the updates.
    EXPECT_EQ(asked, std::vector<int32_t>(12, 12));
    // Puffs draw nothing from the shared generator.
    am::SetEffExplode(am::kBurstPuff);
    EXPECT_EQ(asked.size(), 12u);
}

}  // namespace
}  // namespace sweetshop::test
