/*
 * Checks when the frame pacer releases frames, using a clock that moves only when the test or a
 * sleep moves it, so the expected times are exact and nothing really waits. Releases runs a number
 * of frames and returns the time at which each was let through.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/desktop/FramePacer.h"

namespace host::desktop {
namespace {

using namespace std::chrono_literals;

// A fake clock: sleeping advances it, and frames are released at its time.
struct FakeTime {
    FramePacer::Nanos now{0};
    int sleeps = 0;
    // The pacer's callbacks point back to this object, which must therefore outlive it and stay in
    // place.
    FramePacer Pacer() {
        return FramePacer([this] { return now; },
                          [this](FramePacer::Nanos d) {
                              ++sleeps;
                              now += d;
                          });
    }
};

std::vector<long> Releases(FakeTime& t, FramePacer& p, int frames, FramePacer::Nanos work = 0ms) {
    std::vector<long> at;
    for (int i = 0; i < frames; ++i) {
        p.Wait();
        at.push_back(long(std::chrono::duration_cast<std::chrono::milliseconds>(t.now).count()));
        t.now += work;
    }
    return at;
}

TEST(FramePacer, SleepsToEachDeadlineWithoutBursting) {
    FakeTime t;
    FramePacer p = t.Pacer();
    p.SetRate(20);
    EXPECT_EQ(Releases(t, p, 4, 10ms), (std::vector<long>{0, 50, 100, 150}));
    // The fourth frame's work ended at 160, so the clock now reads 340, past several deadlines.
    t.now += 180ms;  // a stall
    // Released at once, then 50 ms later: no frames to make up.
    EXPECT_EQ(Releases(t, p, 3), (std::vector<long>{340, 390, 440}));
}

TEST(FramePacer, RateChangeTakesEffectOnTheNextFrame) {
    FakeTime t;
    FramePacer p = t.Pacer();
    p.SetRate(20);
    Releases(t, p, 2);  // 0, 50
    p.SetRate(120);
    const auto fast = Releases(t, p, 2);
    EXPECT_NEAR(double(fast[0]), 58.3, 0.5);
    p.SetRate(30);
    const auto slow = Releases(t, p, 1);
    EXPECT_NEAR(double(slow[0] - fast[1]), 33.3, 0.5);
}

TEST(FramePacer, EarlyWakeSleepsAgainInsteadOfSpinning) {
    FramePacer::Nanos now{0};
    int sleeps = 0;
    FramePacer p([&] { return now; },
                 [&](FramePacer::Nanos d) {
                     ++sleeps;
                     // The extra nanosecond keeps the clock moving when d / 2 rounds down to 0.
                     // Halving 50 ms down to nothing takes about 26 sleeps, well under the limit
                     // of 40.
                     now += d / 2 + 1ns;  // wakes halfway
                 });
    p.SetRate(20);
    p.Wait();
    p.Wait();
    EXPECT_GE(now, 50ms);
    EXPECT_LT(sleeps, 40);
}

}  // namespace
}  // namespace host::desktop
