/*
 * Checks the clock conversion, array copying, property lookup and process exit behind JSystem and
 * JRuntime. The clock and property tests replace process-wide state (the clock source, the device
 * model hook) with fixed answers, and the fixture puts it back after each test. The copy tests
 * compare whole arrays, so a stray write outside the requested range shows up too. Exit is run in
 * a child process, since it would otherwise end the test run.
 */
#include "framework/core/JSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

#include "framework/core/Hooks.h"
#include "framework/core/JRuntime.h"

using namespace core;
using java::lang::JRuntime;
using java::lang::JSystem;

namespace {

class JSystemTest : public ::testing::Test {
  protected:
    // Runs even when a test stops early at a failed assertion, so a fake clock or hook cannot leak
    // into the next test.
    void TearDown() override {
        JSystem::ResetClockSource();
        Hooks::Reset();
    }
};

// Copies into a vector so that a failed comparison prints the elements.
std::vector<int32_t> Items(const JArray<int32_t>& a) {
    return {a.begin(), a.end()};
}

}  // namespace

// The negative rows tell truncation from flooring: -1500000 ns is -1.5 ms and must give -1, where
// flooring would give -2.
TEST_F(JSystemTest, MillisecondsAreTruncatedTowardsZero) {
    const struct {
        int64_t nanos;
        int64_t millis;
    } cases[] = {
        {1000000000000000000 + 900000, 1000000000000},  // 2001-09-09 01:46:40.0009 UTC
        {1000000000000000000 + 999999, 1000000000000},
        {1700000000123456789, 1700000000123},
        {0, 0},
        {-500000, 0},  // half a millisecond before 1970
        {-1500000, -1},
    };
    for (auto c : cases) {
        // The value is captured by copy, so the installed source does not depend on the loop
        // variable.
        JSystem::SetClockSource([n = c.nanos] { return n; });
        EXPECT_EQ(JSystem::CurrentTimeMillis(), c.millis) << c.nanos;
    }
    JSystem::ResetClockSource();
    using namespace std::chrono;
    int64_t device = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // The two clocks are read at different moments, so the check allows 5 s between them.
    EXPECT_NEAR(double(JSystem::CurrentTimeMillis()), double(device), 5000.0);
}

// The result must be as if the range were read in full before being written. For 0->1 with length
// 4, a plain ascending loop would smear the first element into 1,1,1,1,1 instead of 1,1,2,3,4.
TEST_F(JSystemTest, ArraycopyHandlesOverlap) {
    const struct {
        int32_t from, to, length;
        std::vector<int32_t> result;
    } cases[] = {
        {0, 1, 4, {1, 1, 2, 3, 4}}, {1, 0, 4, {2, 3, 4, 5, 5}}, {0, 2, 3, {1, 2, 1, 2, 3}},
        {2, 2, 3, {1, 2, 3, 4, 5}}, {5, 0, 0, {1, 2, 3, 4, 5}},  // an empty range at the end
    };
    for (const auto& c : cases) {
        // A new array for each case, because the copy changes it in place.
        JArray<int32_t> a{1, 2, 3, 4, 5};
        JSystem::Arraycopy(a, c.from, a, c.to, c.length);
        EXPECT_EQ(Items(a), c.result) << c.from << "->" << c.to;
    }
    JArray<String> words{String(u"a"), String(u"b"), String(u"c")};
    JArray<String> into(4);
    JSystem::Arraycopy(words, 1, into, 2, 2);
    // Slots before the destination position keep their null.
    EXPECT_TRUE(into[0].IsNull());
    EXPECT_EQ(into[2], u"b");
    EXPECT_EQ(into[3], u"c");
}

// Ranges are checked before the first write. Copying 2 elements to position 2 of 3 would have room
// for one, yet dst must stay all zero. In the last case 2 + INT32_MAX does not fit an int32_t, so
// the end cannot be checked by a plain 32-bit sum.
TEST_F(JSystemTest, ArraycopyErrorsCopyNothing) {
    JArray<int32_t> src{1, 2, 3}, dst{0, 0, 0};
    const std::pair<const char*, std::function<void()>> argument[] = {
        {"negative source position", [&] { JSystem::Arraycopy(src, -1, dst, 0, 1); }},
        {"negative destination", [&] { JSystem::Arraycopy(src, 0, dst, -1, 1); }},
        {"negative length", [&] { JSystem::Arraycopy(src, 0, dst, 0, -1); }},
        {"past the source", [&] { JSystem::Arraycopy(src, 1, dst, 0, 3); }},
        {"past the destination", [&] { JSystem::Arraycopy(src, 0, dst, 2, 2); }},
        {"overflowing end", [&] { JSystem::Arraycopy(src, 2, dst, 0, INT32_MAX); }},
    };
    for (const auto& [name, op] : argument) {
        EXPECT_THROW(op(), ArgumentException) << name;
        EXPECT_EQ(Items(dst), (std::vector<int32_t>{0, 0, 0})) << name;
    }
    // A null array is an error even when nothing is to be copied.
    EXPECT_THROW(JSystem::Arraycopy(JArray<int32_t>(), 0, dst, 0, 0), ArgumentNullException);
    EXPECT_THROW(JSystem::Arraycopy(src, 0, JArray<int32_t>(), 0, 0), ArgumentNullException);
    JArray<int64_t> longs(3);
    // Elements are not widened from int32_t to int64_t; the array types must match.
    EXPECT_THROW(JSystem::Arraycopy(src, 0, longs, 0, 3), ArrayTypeMismatchException);
    EXPECT_EQ(longs[0], 0);
}

TEST_F(JSystemTest, PlatformPropertyIsTheDeviceModel) {
    Hooks::Get().deviceModel = [] { return String(u"Pixel 7"); };
    EXPECT_EQ(JSystem::GetProperty(u"microedition.platform"), u"Pixel 7");
    EXPECT_EQ(JSystem::GetProperty(u"Platform"), u"Pixel 7");
    // Keys are case-sensitive; an unknown or null key gives a null string, not an error.
    EXPECT_TRUE(JSystem::GetProperty(u"platform").IsNull());
    EXPECT_TRUE(JSystem::GetProperty(u"os.name").IsNull());
    EXPECT_TRUE(JSystem::GetProperty(String()).IsNull());
}

TEST_F(JSystemTest, RuntimeIsOneInstanceAndExitEndsTheProcess) {
    EXPECT_EQ(JRuntime::GetRuntime(), JRuntime::GetRuntime());
    JSystem::Gc();
    // The threadsafe style runs the child by starting the test binary afresh, which does not
    // depend on what other threads held at the fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(JSystem::Exit(3), ::testing::ExitedWithCode(3), "");
}
