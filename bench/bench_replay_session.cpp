// The kept regression session (tests/replay/title_shop.bin, over 10,000
// frames) replayed through the program's --replay-check on the headless host,
// each run in a child process of its own as the program runs it: once
// rasterising every frame (the check as CI runs it, hashes compared), once
// with the draw passes run but the screen rasterised only on the frames that
// are hashed (--bench). Target: at least 100 times faster than real time at
// 20 frames a second ("ratio_to_real_time", the session's frames over 20 per
// second, divided by the run's wall time). Push and Pop are timed with the
// profiler (bench_profiler.cpp, ReplayPushPop: no allocation per frame).

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/debug/ActionReplay.h"
#include "host/desktop/GameEntry.h"

namespace {

const std::string kSession = SWEETSHOP_SOURCE_DIR "/tests/replay/title_shop.bin";

size_t SessionFrames() {
    std::ifstream in(kSession, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return tovel::vanta::ui::ActionReplay::Parse(bytes).frames.size();
}

// One check in a child process; its exit status.
int CheckInChild(bool spare) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The child's output (the report line, the bench line) stays out of
        // the benchmark's table.
        std::fflush(stdout);
        if (std::freopen("/dev/null", "w", stdout) == nullptr)
            ::_exit(3);
        std::vector<const char*> argv = {"sweetshop", "--replay-check", kSession.c_str(),
                                         "--assets", SWEETSHOP_ASSETS_DIR};
        if (spare)
            argv.push_back("--bench");
        ::_exit(
            host::desktop::RunFrontEnd(int(argv.size()), argv.data(), &host::desktop::MakeGame));
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

void BM_ReplaySession(benchmark::State& state) {
    const bool spare = state.range(0) != 0;
    const size_t frames = SessionFrames();
    int failed = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        failed += CheckInChild(spare) != 0;
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(s);
        seconds += s;
    }
    const double perRun = seconds / double(state.iterations());
    state.counters["frames"] = double(frames);
    state.counters["ratio_to_real_time"] = double(frames) / 20.0 / perRun;
    state.counters["failed_checks"] = failed;
    state.SetLabel(spare ? "only hashed frames rasterised" : "every frame rasterised");
}
BENCHMARK(BM_ReplaySession)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
