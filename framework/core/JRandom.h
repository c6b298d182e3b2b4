#pragma once
// The system's pseudo-random numbers: a subtractive lagged-Fibonacci
// generator with 31-bit results. A fixed seed repeats its sequence exactly,
// which replays depend on.
//
// No lock: an instance shared between threads is guarded by its owner.

#include <atomic>
#include <cstdint>

#include "framework/core/Object.h"

namespace java::util {

class JRandom : public core::Object {
    static constexpr int32_t kModulus = 2147483647;

    // The table holds the current turn of 55 draws, made all at once when the
    // previous turn is used up: the draws of one turn do not depend on each
    // other in the order they are given, so a turn is a few vector steps
    // instead of 55 dependent ones. inext is the last draw given (55 after a
    // seed: the first draw makes the first turn).
    struct State {
        int32_t S[56];  // element 0 is never used
        int32_t inext;
    };

  public:
    // Seeded from the clock: JRandom(JSystem::CurrentTimeMillis()).
    JRandom();
    // Seeded with the low 32 bits of seed, or with 0 while the fixed-seed switch is on.
    explicit JRandom(int64_t seed);

    // The next draw, 0 to 2147483646.
    int32_t NextInt() noexcept { return Draw(); }
    // The next draw reduced by truncating division: 0 to n - 1 for n > 0, 0 to
    // -n - 1 for n < -1, 0 for n = -1, and the draw itself for n = 0.
    int32_t NextInt(int32_t n) noexcept {
        int32_t d = Draw();
        return n == 0 ? d : d % n;  // d is never negative, so no INT_MIN / -1
    }
    // One draw widened to 64 bits; not a 64-bit random value.
    int64_t NextLong() noexcept { return Draw(); }
    // A new generator, exactly as JRandom(seed) makes one.
    void SetSeed(int64_t seed) noexcept;

    // Draws taken back to back, as NextInt() would give them: the position
    // stays in a register for the run and is written back when it ends,
    // instead of each draw storing it and the next waiting on that store.
    // Nothing else may draw from the generator while a run is open.
    class Run {
      public:
        explicit Run(JRandom& r) noexcept : g_(r.random_), inext_(g_.inext) {}
        ~Run() { g_.inext = inext_; }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
        int32_t NextInt() noexcept { return Step(g_, inext_); }
        // For a run that has drawn nothing while others drew: it ends
        // leaving the generator where they left it.
        void Reload() noexcept { inext_ = g_.inext; }

      private:
        State& g_;
        int32_t inext_;
    };

    // The fixed-seed switch: while it is on every seed is replaced by 0.
    static void SetFix(bool fix) noexcept { fix_.store(fix, std::memory_order_relaxed); }
    static bool GetFix() noexcept { return fix_.load(std::memory_order_relaxed); }

  private:
    static int32_t Step(State& g, int32_t& inext) noexcept {
        if (++inext > 55) [[unlikely]] {
            Turn(g.S);
            inext = 1;
        }
        return g.S[inext];
    }
    // The next 55 draws in place of the last 55.
    static void Turn(int32_t* S) noexcept;
    int32_t Draw() noexcept { return Step(random_, random_.inext); }

    State random_;
    static inline std::atomic<bool> fix_{false};
};

}  // namespace java::util
