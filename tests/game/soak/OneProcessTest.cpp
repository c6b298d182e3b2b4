// Games one after another in one process: a new game played for a month,
// then a year, each giving the same ticks, world hashes, hourly frames and
// save as when it runs alone in a fresh process (a child forked before this
// process ran any game).

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/soak/SoakRun.h"

namespace sweetshop::test::soak {
namespace {

uint64_t Hash(const std::vector<uint8_t>& bytes) {
    uint64_t h = kFnvStart;
    for (uint8_t b : bytes)
        h = (h ^ b) * 1099511628211ull;
    return h;
}

// A soak's figures as lines.
std::string SoakFigures(int64_t seed, int months) {
    Assets assets;
    SoakOptions o;
    o.seed = seed;
    o.months = months;
    o.hashEveryTick = true;
    SoakRun run(assets, o);
    if (!run.NewGame())
        return "the new game did not reach the shop screen";
    const SoakResult r = run.Run();
    std::ostringstream out;
    out << "ticks " << r.ticks << " actions " << r.actions << " nights " << r.nights << "\n"
        << "world " << r.finalHash << " every tick " << r.tickHash << "\n"
        << "windows " << r.windows.size() << " sounds " << r.sounds.size() << "\n"
        << "save " << Hash(run.Save()) << "\n";
    for (size_t i = 0; i < r.frameHashes.size(); ++i)
        out << "frame " << i << " " << r.frameHashes[i] << "\n";
    for (const auto& p : r.problems)
        out << "problem " << p << "\n";
    return out.str();
}

using Run = std::string (*)();
const std::vector<std::pair<const char*, Run>> kGames = {
    {"a month", [] { return SoakFigures(1, 1); }},
    {"a year", [] { return SoakFigures(3, 12); }},
};

// A run in a child process of its own, its figures read back through a pipe.
class Alone {
  public:
    explicit Alone(Run run) {
        int fd[2];
        if (pipe(fd) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fd[0]);
            const std::string figures = run();
            const bool sent =
                write(fd[1], figures.data(), figures.size()) == ssize_t(figures.size());
            _exit(sent ? 0 : 1);
        }
        close(fd[1]);
        fd_ = fd[0];
    }
    std::string Figures() {
        std::string out;
        char buf[4096];
        for (ssize_t n; fd_ >= 0 && (n = read(fd_, buf, sizeof buf)) > 0;)
            out.append(buf, size_t(n));
        if (fd_ >= 0)
            close(fd_);
        int status = 0;
        if (pid_ > 0)
            waitpid(pid_, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child died";
        return out;
    }

  private:
    pid_t pid_ = -1;
    int fd_ = -1;
};

TEST(OneProcess, GamesInARowGiveWhatEachGivesAlone) {
    // The references first, while this process has run no game.
    std::vector<Alone> alone;
    alone.reserve(kGames.size());
    for (const auto& [name, run] : kGames)
        alone.emplace_back(run);
    std::vector<std::string> reference;
    for (auto& a : alone)
        reference.push_back(a.Figures());
    for (size_t i = 0; i < kGames.size(); ++i) {
        SCOPED_TRACE(kGames[i].first);
        EXPECT_EQ(kGames[i].second(), reference[i]);
    }
    EXPECT_NE(reference[0].find("frame 20 "), std::string::npos) << reference[0];
    EXPECT_NE(reference[1].find("nights 12\n"), std::string::npos) << reference[1];
}

}  // namespace
}  // namespace sweetshop::test::soak
