#include "host/desktop/FrameTimes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace host::desktop {
namespace {

// Against the sorted list the histogram stands in for: each quantile within
// a bin (1 %) of the list's own, over spreads a benchmark meets.
TEST(FrameTimes, QuantilesAgreeWithTheSortedTimesWithinABin) {
    std::mt19937 random(7);
    struct Spread {
        const char* name;
        std::vector<double> ms;
    };
    std::vector<Spread> spreads = {{"steady", {}}, {"spiky", {}}, {"wide", {}}};
    std::normal_distribution<double> steady(16.6, 0.4);
    std::uniform_real_distribution<double> unit(0, 1);
    std::lognormal_distribution<double> wide(0, 2);
    for (int i = 0; i < 20000; ++i) {
        spreads[0].ms.push_back(steady(random));
        spreads[1].ms.push_back(unit(random) < 0.1 ? 120 + 50 * unit(random) : 2 + unit(random));
        spreads[2].ms.push_back(wide(random));
    }
    for (Spread& s : spreads) {
        SCOPED_TRACE(s.name);
        FrameTimes t;
        double total = 0;
        for (double m : s.ms) {
            t.Add(m);
            total += m;
        }
        std::sort(s.ms.begin(), s.ms.end());
        EXPECT_EQ(t.Count(), s.ms.size());
        EXPECT_NEAR(t.TotalMs(), total, 1e-6 * total);
        for (double q : {0.5, 0.95}) {
            const double want = s.ms[std::min(s.ms.size() - 1, size_t(double(s.ms.size()) * q))];
            EXPECT_NEAR(t.Quantile(q), want, 0.011 * want) << q;
        }
    }
}

TEST(FrameTimes, EdgesStayInTheirEndBins) {
    FrameTimes none;
    EXPECT_EQ(none.Quantile(0.5), 0);
    FrameTimes t;
    for (double m : {-1.0, 0.0, 1e-9, 1e9}) {
        t.Add(m);
    }
    EXPECT_EQ(t.Count(), 4u);
    EXPECT_LT(t.Quantile(0.5), 0.002);  // three of four at the bottom
    EXPECT_GT(t.Quantile(1.0), 60000);  // the hour-long frame past the top
}

}  // namespace
}  // namespace host::desktop
