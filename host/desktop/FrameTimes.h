#pragma once
// Frame times of a benchmark in constant memory: a histogram of logarithmic
// bins, each 1 % wider than the last, from a microsecond to a minute. The
// median and the 95th percentile are read off it to within a bin.

#include <array>
#include <cstdint>

namespace host::desktop {

class FrameTimes {
  public:
    void Add(double ms);
    uint64_t Count() const { return count_; }
    double TotalMs() const { return total_; }
    // The time below which the share q (0 to 1) of the frames fall: the
    // middle of that frame's bin; 0 with no frames.
    double Quantile(double q) const;

  private:
    static constexpr double kFirstMs = 0.001;
    static constexpr double kStep = 1.01;
    static constexpr int kBins = 1900;  // 1.01^1900 µs is past two minutes

    static int BinOf(double ms);
    static double MiddleOf(int bin);

    std::array<uint64_t, kBins> bins_{};
    uint64_t count_ = 0;
    double total_ = 0;
};

}  // namespace host::desktop
