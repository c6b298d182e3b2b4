#include "framework/core/JRandom.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/core/JSystem.h"

using java::lang::JSystem;
using java::util::JRandom;

namespace {

class JRandomTest : public ::testing::Test {
  protected:
    void TearDown() override {
        JRandom::SetFix(false);
        JSystem::ResetClockSource();
    }
};

std::vector<int32_t> Draws(JRandom& r, int n) {
    std::vector<int32_t> out;
    for (int i = 0; i < n; ++i)
        out.push_back(r.NextInt());
    return out;
}

}  // namespace

// The first three values for seeds 0, 1 and 1700000000000 are the documented
// ones; the rest were computed from the generator's definition.
TEST_F(JRandomTest, GoldenSequences) {
    const struct {
        int64_t seed;
        std::vector<int32_t> first;
    } cases[] = {
        {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
        {1, {534011718, 237820880, 1002897798, 1657007234, 1412011072}},
        {1700000000000, {2064025270, 221592270, 1022999060, 747082229, 1114370153}},
        {-1, {534011718, 237820880, 1002897798, 1657007234, 1412011072}},
        {42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},
        {-42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},
        {123456789, {1091672793, 381850644, 1335622286, 865414785, 1968738143}},
        {161803398, {1639093931, 386245568, 1693263304, 12808401, 104424774}},
        {2000000000, {224431583, 2141996799, 1553033465, 1565626964, 1582548916}},
        {-2147483648LL, {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
        {2147483647, {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
        {(int64_t(5) << 32) + 42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},
    };
    for (const auto& c : cases) {
        JRandom r(c.seed);
        EXPECT_EQ(Draws(r, 5), c.first) << "seed " << c.seed;
    }
    JRandom r(0);
    auto run = Draws(r, 1000);  // past several turns of both indexes
    EXPECT_EQ(run[55], 1885901857);
    EXPECT_EQ(run[56], 1772582790);
    EXPECT_EQ(run[999], 1297201354);
}

TEST_F(JRandomTest, BoundedDraws) {
    // Seed 7 draws 822959691, 1871007331, 1419354884, 112231158, 786909589,
    // 1452062818, 91104737, 2048632168.
    const struct {
        int32_t n;
        std::vector<int32_t> values;
    } cases[] = {
        {10, {1, 1, 4, 8, 9, 8, 7, 8}},
        {-10, {1, 1, 4, 8, 9, 8, 7, 8}},
        {3, {0, 1, 2, 0, 1, 1, 2, 1}},
        {1, {0, 0, 0, 0, 0, 0, 0, 0}},
        {-1, {0, 0, 0, 0, 0, 0, 0, 0}},
        {0,
         {822959691, 1871007331, 1419354884, 112231158, 786909589, 1452062818, 91104737,
          2048632168}},
        {INT32_MIN,
         {822959691, 1871007331, 1419354884, 112231158, 786909589, 1452062818, 91104737,
          2048632168}},
    };
    for (const auto& c : cases) {
        JRandom r(7);
        std::vector<int32_t> got;
        for (size_t i = 0; i < c.values.size(); ++i)
            got.push_back(r.NextInt(c.n));
        EXPECT_EQ(got, c.values) << "n = " << c.n;
    }
    JRandom r(99);
    for (int i = 0; i < 100000; ++i) {
        int32_t d = r.NextInt();
        ASSERT_GE(d, 0);
        ASSERT_LT(d, 2147483647);
    }
}

TEST_F(JRandomTest, EveryDrawConsumesOneStepAndSetSeedRestarts) {
    JRandom r(0);
    EXPECT_EQ(r.NextLong(), 1559595546);
    EXPECT_EQ(r.NextInt(1000), 1755192844 % 1000);
    EXPECT_EQ(r.NextInt(), 1649316166);
    r.SetSeed(0);
    EXPECT_EQ(r.NextInt(), 1559595546);
    r.SetSeed(1);
    EXPECT_EQ(r.NextLong(), 534011718);
}

TEST_F(JRandomTest, ClockSeedAndFixedSwitch) {
    JSystem::SetClockSource([] { return int64_t(1700000000000) * 1000000 + 123456; });
    JRandom a, b;  // the same millisecond
    EXPECT_EQ(Draws(a, 3), (std::vector<int32_t>{2064025270, 221592270, 1022999060}));
    EXPECT_EQ(Draws(b, 3), (std::vector<int32_t>{2064025270, 221592270, 1022999060}));

    JRandom::SetFix(true);
    JRandom fromClock, fromSeed(1);
    EXPECT_EQ(fromClock.NextInt(), 1559595546);
    EXPECT_EQ(fromSeed.NextInt(), 1559595546);
    fromSeed.SetSeed(42);
    EXPECT_EQ(fromSeed.NextInt(), 1559595546);
    JRandom::SetFix(false);
    fromSeed.SetSeed(1);
    EXPECT_EQ(fromSeed.NextInt(), 534011718);
}

// Runs of every length up to past both indexes' turn, between plain draws:
// one sequence, as if every draw were plain. A run that drew nothing while
// the generator drew elsewhere leaves it where those draws left it.
TEST_F(JRandomTest, RunsOfDrawsContinueTheOneSequence) {
    JRandom plain(7), mixed(7);
    const std::vector<int32_t> want = Draws(plain, 4000);
    std::vector<int32_t> got;
    for (int len = 0; got.size() < want.size(); len = (len + 1) % 60) {
        {
            JRandom::Run run(mixed);
            for (int i = 0; i < len && got.size() < want.size(); ++i)
                got.push_back(run.NextInt());
        }
        if (got.size() < want.size())
            got.push_back(mixed.NextInt());
    }
    EXPECT_EQ(got, want);

    JRandom a(3), b(3);
    {
        JRandom::Run idle(a);
        Draws(a, 70);
        idle.Reload();
    }
    Draws(b, 70);
    EXPECT_EQ(Draws(a, 60), Draws(b, 60));
}

namespace {

// The generator as its definition gives it: one element of the table replaced
// per draw, the second index 21 places ahead of the first.
class StepByStep {
  public:
    explicit StepByStep(int64_t seed) {
        constexpr int32_t kM = 2147483647;
        auto sub = [](int32_t a, int32_t b) { return int32_t(uint32_t(a) - uint32_t(b)); };
        auto add = [](int32_t a, int32_t b) { return int32_t(uint32_t(a) + uint32_t(b)); };
        const int32_t s = int32_t(uint32_t(uint64_t(seed)));
        const int32_t m = s == INT32_MIN ? kM : (s < 0 ? -s : s);
        int32_t mj = sub(161803398, m), mk = 1;
        s_[55] = mj;
        for (int32_t i = 1; i < 55; ++i) {
            const int32_t ii = 21 * i % 55;
            s_[ii] = mk;
            mk = sub(mj, mk);
            if (mk < 0)
                mk = add(mk, kM);
            mj = s_[ii];
        }
        for (int32_t k = 0; k < 4; ++k)
            for (int32_t i = 1; i < 56; ++i) {
                s_[i] = sub(s_[i], s_[1 + (i + 30) % 55]);
                if (s_[i] < 0)
                    s_[i] = add(s_[i], kM);
            }
    }
    int32_t Next() {
        if (++a_ >= 56)
            a_ = 1;
        if (++b_ >= 56)
            b_ = 1;
        int32_t r = int32_t(uint32_t(s_[a_]) - uint32_t(s_[b_]));
        if (r == 2147483647)
            r = 2147483646;
        if (r < 0)
            r = int32_t(uint32_t(r) + 2147483647u);
        return s_[a_] = r;
    }

  private:
    int32_t s_[56] = {};
    int32_t a_ = 0, b_ = 21;
};

}  // namespace

// The generator makes 55 draws at a time; what it gives must be the one-step
// definition's sequence across every turn, from seeds whose tables start out
// of range too, and a copy taken in the middle of a turn goes on alike.
TEST_F(JRandomTest, TurnsOfDrawsAreTheStepByStepSequence) {
    for (int64_t seed :
         {int64_t(0), int64_t(1), int64_t(-1), int64_t(7), int64_t(20261229), int64_t(161803398),
          int64_t(INT32_MIN), int64_t(INT32_MAX), int64_t(1700000000000)}) {
        JRandom r(seed);
        StepByStep want(seed);
        for (int i = 0; i < 55 * 40 + 3; ++i)
            ASSERT_EQ(r.NextInt(), want.Next()) << "seed " << seed << ", draw " << i;
    }
    JRandom r(5);
    Draws(r, 34);  // the turn's last draw that reads the previous turn
    JRandom copy = r;
    EXPECT_EQ(Draws(copy, 200), Draws(r, 200));
}
