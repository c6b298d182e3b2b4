#pragma once
// The headless host's clocks: a virtual one that moves only when told, and the real one.

#include <atomic>
#include <chrono>
#include <cstdint>

#include "host/api/Clock.h"

namespace host::headless {

// Virtual time: starts at a given wall-clock moment and advances by frames and sleeps,
// so runs are repeatable.
class FixedClock final : public Clock {
  public:
    // 2026-01-01 00:00:00 UTC unless told otherwise.
    explicit FixedClock(int64_t startMillis = 1767225600000LL) : start_(startMillis) {}
    int64_t NowMillis() const override { return start_ + elapsedMicros_.load() / 1000; }
    double SecondsSinceStart() const override { return double(elapsedMicros_.load()) / 1e6; }
    void SleepMillis(int64_t ms) override { Advance(ms * 1000); }
    bool Virtual() const override { return true; }
    void Advance(int64_t micros) {  // moves time forward
        if (micros > 0) {
            elapsedMicros_ += micros;
        }
    }

  private:
    int64_t start_;
    std::atomic<int64_t> elapsedMicros_{0};
};

// The machine's clocks.
class RealClock final : public Clock {
  public:
    RealClock() : start_(std::chrono::steady_clock::now()) {}
    int64_t NowMillis() const override;
    double SecondsSinceStart() const override;
    void SleepMillis(int64_t ms) override;

  private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace host::headless
