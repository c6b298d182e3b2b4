#pragma once
// The median of 301 timed runs of one scene, in microseconds: peers timed
// this way in turn are compared without one run's noise deciding.

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace sweetshop::bench {

inline double MedianMicros(const std::function<void()>& f) {
    std::vector<double> t;
    t.reserve(301);
    for (int i = 0; i < 301; ++i) {
        const auto a = std::chrono::steady_clock::now();
        f();
        t.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - a)
                        .count());
    }
    std::nth_element(t.begin(), t.begin() + 150, t.end());
    return t[150];
}

}  // namespace sweetshop::bench
