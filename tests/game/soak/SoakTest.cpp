// The soak from the title's new game: a month (every run of the suite) and a
// year (SWEETSHOP_SOAK_YEAR set), each run in a process of its own, held to
// the floor's invariants, the night's rules, the story flags' one-way rule and
// the month's books, saved at the end through the game's save path. Two runs
// of one seed give the same save, windows, sounds and world hashes; another
// seed gives another save. SWEETSHOP_KEEP_PNG keeps the hourly frames.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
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

std::string OneLine(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\r')
            c = '|';
    return s;
}

void Write(const fs::path& dir, const Outcome& o) {
    std::ofstream out(dir / "result.txt");
    const SoakResult& r = o.r;
    out << "started " << o.started << "\n";
    for (const auto& w : r.windows)
        out << "W " << OneLine(w) << "\n";
    for (const auto& s : r.sounds)
        out << "S " << s << "\n";
    for (const auto& p : r.problems)
        out << "P " << OneLine(p) << "\n";
    out << "N " << r.finalHash << " " << r.tickHash << " " << r.ticks << " " << r.actions << " "
        << r.hourlyFrames << " " << r.hoursSkipped << " " << r.nights << " " << r.monthsBooked
        << " " << r.monthsSkipped << " " << r.monthsWithShopWindows << " " << r.flagsSet << " "
        << r.longestHold << " " << r.seconds << " " << r.updateSeconds << " " << r.drawSeconds;
    for (int64_t n : r.actionsByKind)
        out << " " << n;
    out << "\n";
    std::ofstream(dir / "save.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(r.save.data()), std::streamsize(r.save.size()));
}

Outcome Read(const fs::path& dir) {
    Outcome o;
    std::ifstream in(dir / "result.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty())
            continue;
        const std::string rest = line.size() > 2 ? line.substr(2) : "";
        if (line.rfind("started ", 0) == 0)
            o.started = line == "started 1";
        else if (line[0] == 'W')
            o.r.windows.push_back(rest);
        else if (line[0] == 'S')
            o.r.sounds.push_back(rest);
        else if (line[0] == 'P')
            o.r.problems.push_back(rest);
        else if (line[0] == 'N') {
            std::istringstream n(rest);
            SoakResult& r = o.r;
            n >> r.finalHash >> r.tickHash >> r.ticks >> r.actions >> r.hourlyFrames >>
                r.hoursSkipped >> r.nights >> r.monthsBooked >> r.monthsSkipped >>
                r.monthsWithShopWindows >> r.flagsSet >> r.longestHold >> r.seconds >>
                r.updateSeconds >> r.drawSeconds;
            for (int64_t& k : r.actionsByKind)
                n >> k;
        }
    }
    std::ifstream save(dir / "save.bin", std::ios::binary);
    o.r.save = {std::istreambuf_iterator<char>(save), {}};
    return o;
}

// A soak in a child process (a game run leaves state behind that a second
// run in the same process would inherit).
class Child {
  public:
    Child(const Assets& assets, const SoakOptions& options) {
        pid_ = fork();
        if (pid_ == 0) {
            Outcome o;
            {
                SoakRun run(assets, options);
                o.started = run.NewGame();
                if (o.started) {
                    o.r = run.Run();
                    o.r.save = run.Save();
                }
            }
            Write(dir_.path, o);
            _exit(0);
        }
    }
    Outcome Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the soak's process died";
        return Read(dir_.path);
    }

  private:
    Folder dir_;
    pid_t pid_ = -1;
};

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
    Child first(assets, Options(1, 1)), again(assets, Options(1, 1)), other(assets, Options(2, 1));
    const Outcome a = first.Wait(), b = again.Wait(), c = other.Wait();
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
    Child year(assets, Options(3, 12)), again(assets, Options(3, 12));
    const Outcome a = year.Wait(), b = again.Wait();
    ExpectHeld(a, 12);
    // A year repeats from its seed as a month does.
    EXPECT_EQ(a.r.ticks, b.r.ticks);
    EXPECT_EQ(a.r.tickHash, b.r.tickHash);
    EXPECT_EQ(a.r.finalHash, b.r.finalHash);
    EXPECT_TRUE(a.r.save == b.r.save) << "one seed, two saves";
}

}  // namespace
}  // namespace sweetshop::test::soak
