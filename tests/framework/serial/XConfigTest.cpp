#include "framework/serial/XConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "framework/core/JRandom.h"
#include "framework/core/JSystem.h"

using java::lang::JSystem;
using java::util::JRandom;
using tovel::vanta::secure::XConfig;

namespace {

class XConfigTest : public ::testing::Test {
  protected:
    void SetUp() override { XConfig::Reset(); }
    void TearDown() override {
        XConfig::Reset();
        JRandom::SetFix(false);
        JSystem::ResetClockSource();
    }
};

}  // namespace

TEST_F(XConfigTest, FirstDrawMakesTheGeneratorAndLaterDrawsReuseIt) {
    JRandom::SetFix(true);
    EXPECT_EQ(XConfig::NextInt(), 1559595546);
    EXPECT_EQ(XConfig::NextLong(), 1755192844);  // the same generator, one step on
    EXPECT_EQ(XConfig::NextInt(), 1649316166);

    XConfig::Reset();  // a fresh process draws the same masks again
    EXPECT_EQ(XConfig::NextInt(), 1559595546);
}

TEST_F(XConfigTest, SeededFromTheClockAtTheFirstDraw) {
    JSystem::SetClockSource([] { return int64_t(1700000000000) * 1000000; });
    EXPECT_EQ(XConfig::NextInt(), 2064025270);
    JSystem::SetClockSource([] { return int64_t(1) * 1000000; });
    EXPECT_EQ(XConfig::NextInt(), 221592270);  // kept, not re-seeded
}

TEST_F(XConfigTest, DrawsFromManyThreadsAreSerialised) {
    JRandom::SetFix(true);
    constexpr int kThreads = 8, kDraws = 5000;
    std::vector<std::vector<int64_t>> got(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&got, t] {
            for (int i = 0; i < kDraws; ++i)
                got[size_t(t)].push_back(i % 2 ? XConfig::NextLong() : XConfig::NextInt());
        });
    }
    for (auto& th : threads)
        th.join();
    // Every step of the sequence was handed out exactly once.
    std::vector<int64_t> all;
    for (const auto& g : got)
        all.insert(all.end(), g.begin(), g.end());
    JRandom reference(0);
    std::vector<int64_t> expected;
    for (int i = 0; i < kThreads * kDraws; ++i)
        expected.push_back(reference.NextInt());
    std::sort(all.begin(), all.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(all, expected);
}
