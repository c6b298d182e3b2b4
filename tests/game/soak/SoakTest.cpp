// The soak from the title's new game: a month (every run of the suite) and a
// year (SWEETSHOP_SOAK_YEAR set), run one after another in this process, held to
// the floor's invariants, the night's rules, the story flags' one-way rule and
// the month's books, saved at the end through the game's save path. Two runs
// of one seed give the same save, windows, sounds and world hashes; another
// seed gives another save. SWEETSHOP_KEEP_PNG keeps the hourly frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "tests/game/soak/SoakRun.h"

namespace sweetshop::test::soak {
namespace {

struct Outcome {
    bool started = false;
    SoakResult r;
};

// A soak in this process: a run leaves nothing behind that the next one
// would see (the game's session ends with it).
Outcome Play(const Assets& assets, const SoakOptions& options) {
    Outcome o;
    SoakRun run(assets, options);
    o.started = run.NewGame();
    if (o.started) {
        o.r = run.Run();
        o.r.save = run.Save();
    }
    return o;
}

SoakOptions Options(int64_t seed, int months) {
    SoakOptions o;
    o.seed = seed;
    o.months = months;
    o.hashEveryTick = true;
    if (const char* keep = std::getenv("SWEETSHOP_KEEP_PNG"))
        o.framesDir = keep;
    return o;
}

void ExpectHeld(const Outcome& o, int months) {
    ASSERT_TRUE(o.started) << "the new game did not reach the shop screen";
    const SoakResult& r = o.r;
    for (const auto& p : r.problems)
        ADD_FAILURE() << p;
    // A game month is one day: one night, 24 hours each drawn once but for
    // those the night's fast-forward passes over.
    EXPECT_EQ(r.monthsBooked + r.monthsSkipped, months);
    EXPECT_GE(r.monthsBooked, std::max(1, months - 1));
    EXPECT_EQ(r.nights, months);
    EXPECT_GE(r.hourlyFrames + r.hoursSkipped, 24 * months);
    EXPECT_GT(r.actions, r.ticks / 200);
    if (months >= 12) {
        for (int64_t n : r.actionsByKind)
            EXPECT_GT(n, 0) << "a row of the action table never ran";
    }
    EXPECT_FALSE(r.windows.empty());
    EXPECT_FALSE(r.sounds.empty());
    EXPECT_FALSE(r.save.empty());
    std::cout << "soak: " << r.ticks << " ticks, " << r.nights << " nights, " << r.actions
              << " actions, " << r.windows.size() << " windows, " << r.sounds.size() << " sounds, "
              << r.monthsWithShopWindows << " months with shop windows, " << r.flagsSet
              << " story flags, longest hold " << r.longestHold << ", " << r.seconds
              << " s (update " << r.updateSeconds << " s, draw " << r.drawSeconds << " s)\n";
}

class Soak : public ::testing::Test {
  protected:
    Assets assets;
};

TEST_F(Soak, AMonthFromTheNewGameHoldsAndRepeatsFromItsSeed) {
    const Outcome a = Play(assets, Options(1, 1)), b = Play(assets, Options(1, 1)),
                  c = Play(assets, Options(2, 1));
    ExpectHeld(a, 1);
    EXPECT_EQ(a.r.ticks, b.r.ticks);
    EXPECT_EQ(a.r.windows, b.r.windows);
    EXPECT_EQ(a.r.sounds, b.r.sounds);
    EXPECT_EQ(a.r.tickHash, b.r.tickHash);
    EXPECT_EQ(a.r.finalHash, b.r.finalHash);
    EXPECT_TRUE(a.r.save == b.r.save) << "one seed, two saves";
    ASSERT_TRUE(c.started);
    EXPECT_FALSE(a.r.save == c.r.save) << "two seeds, one save";
    EXPECT_NE(a.r.finalHash, c.r.finalHash);
}

TEST_F(Soak, AYearFromTheNewGameHolds) {
    if (!std::getenv("SWEETSHOP_SOAK_YEAR"))
        GTEST_SKIP() << "the year runs with SWEETSHOP_SOAK_YEAR set";
    const Outcome a = Play(assets, Options(3, 12)), b = Play(assets, Options(3, 12));
    ExpectHeld(a, 12);
    // A year repeats from its seed as a month does.
    EXPECT_EQ(a.r.ticks, b.r.ticks);
    EXPECT_EQ(a.r.tickHash, b.r.tickHash);
    EXPECT_EQ(a.r.finalHash, b.r.finalHash);
    EXPECT_TRUE(a.r.save == b.r.save) << "one seed, two saves";
}

}  // namespace
}  // namespace sweetshop::test::soak
