/*
 * Counts frame times in logarithmic bins and reads quantiles by walking the counts, so BinOf and
 * MiddleOf must share one scale.
 */
#include "host/desktop/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace host::desktop {

int FrameTimes::BinOf(double ms) {
    // Negated so that NaN lands in the first bin too, as do zero and negative times.
    if (!(ms > kFirstMs)) {
        return 0;
    }
    const double k = std::log(ms / kFirstMs) / std::log(kStep);
    // Compared before the cast, because an infinite or huge k does not fit an int.
    return k >= kBins - 1 ? kBins - 1 : int(k);
}

double FrameTimes::MiddleOf(int bin) {
    return kFirstMs * std::pow(kStep, double(bin) + 0.5);
}

void FrameTimes::Add(double ms) {
    ++bins_[size_t(BinOf(ms))];
    ++count_;
    total_ += std::max(ms, 0.0);
}

double FrameTimes::Quantile(double q) const {
    if (count_ == 0) {
        return 0;
    }
    // The same frame as a sorted list's [count * q], counted from one.
    const uint64_t rank =
        std::min(count_ - 1, uint64_t(double(count_) * std::clamp(q, 0.0, 1.0))) + 1;
    uint64_t seen = 0;
    for (int b = 0; b < kBins; ++b) {
        seen += bins_[size_t(b)];
        if (seen >= rank) {
            return MiddleOf(b);
        }
    }
    return MiddleOf(kBins - 1);
}

}  // namespace host::desktop
