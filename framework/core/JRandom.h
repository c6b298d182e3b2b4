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

    struct State {
        int32_t S[56];  // element 0 is never used
        int32_t inext;
        int32_t inextp;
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

    // Draws taken back to back, as NextInt() would give them: the two
    // positions stay in registers for the run and are written back when it
    // ends, instead of each draw storing them and the next waiting on that
    // store. Nothing else may draw from the generator while a run is open.
    class Run {
      public:
        explicit Run(JRandom& r) noexcept : g_(r.random_), inext_(g_.inext), inextp_(g_.inextp) {}
        ~Run() {
            g_.inext = inext_;
            g_.inextp = inextp_;
        }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
        int32_t NextInt() noexcept { return Step(g_, inext_, inextp_); }
        // For a run that has drawn nothing while others drew: it ends
        // leaving the generator where they left it.
        void Reload() noexcept {
            inext_ = g_.inext;
            inextp_ = g_.inextp;
        }

      private:
        State& g_;
        int32_t inext_, inextp_;
    };

    // The fixed-seed switch: while it is on every seed is replaced by 0.
    static void SetFix(bool fix) noexcept { fix_.store(fix, std::memory_order_relaxed); }
    static bool GetFix() noexcept { return fix_.load(std::memory_order_relaxed); }

  private:
    static int32_t Step(State& g, int32_t& inext, int32_t& inextp) noexcept {
        if (++inext >= 56)
            inext = 1;
        if (++inextp >= 56)
            inextp = 1;
        int32_t r = int32_t(uint32_t(g.S[inext]) - uint32_t(g.S[inextp]));
        if (r == kModulus)
            r = kModulus - 1;
        // A negative difference wraps by the modulus. Half of all draws are
        // negative, so a mask rather than a branch that misses every other time.
        r = int32_t(uint32_t(r) + (uint32_t(r >> 31) & uint32_t(kModulus)));
        g.S[inext] = r;
        return r;
    }
    int32_t Draw() noexcept { return Step(random_, random_.inext, random_.inextp); }

    State random_;
    static inline std::atomic<bool> fix_{false};
};

}  // namespace java::util
