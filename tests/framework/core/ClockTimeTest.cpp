/*
 * Drives ClockTime with a device clock the tests move by hand, a scripted time service and plugin
 * hooks. It covers the running counter, the fallback to the plugin, and the background update that
 * retries with growing waits. An update needs a counter, so those tests call SetTime before
 * UpdateServerTime. Expected changes are awaited with WaitFor, while short fixed sleeps show that
 * something does not happen.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/core/ClockTime.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"

namespace {

using core::String;
using tovel::vanta::util::ClockTime;

// Atomic, so that a test can move the clock while ClockTime reads it.
std::atomic<int64_t> g_device{0};
int64_t FakeDevice() {
    return g_device.load();
}

// Polls until `done` holds, for at most five seconds.
template <class F>
bool WaitFor(F done) {
    // Measured on the steady clock, which neither the fake device clock nor a change of the system
    // time can disturb.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A fake time service: fails `failures` times with `message`, then sets the
// clock as the server service does.
struct FakeService {
    std::mutex lock;
    std::vector<int64_t> waits;
    std::atomic<int> attempts{0};
    int failures = 0;
    const char16_t* message = u"connection refused";
    int64_t serverTime = 777000;

    void Install() {
        // Both callbacks keep a pointer to this object. A test must therefore see the update
        // finished before the service goes out of scope.
        core::Hooks::Get().connectTime = [this] {
            // Each call counts, failed or not. With failures at 6, calls one to six throw and the
            // seventh sets the time.
            int n = ++attempts;
            if (n <= failures)
                throw core::IOException(String(std::u16string_view(message)));
            ClockTime::SetTime(serverTime, 10);
        };
        // Records the requested wait and returns at once, so a backoff of minutes takes no real
        // time. The lock is needed because the update thread writes the list that the test reads.
        ClockTime::SetServerWait([this](int64_t ms) {
            std::lock_guard g(lock);
            waits.push_back(ms);
        });
    }
    std::vector<int64_t> Waits() {
        std::lock_guard g(lock);
        return waits;
    }
};

class ClockTimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_device = 1000000;
        ClockTime::SetDeviceClock(FakeDevice);
        // One millisecond ahead of the device clock, so that a test can tell which of the two
        // sources answered.
        core::Hooks::Get().pluginGetClockTime = [] { return g_device.load() + 1; };
    }
    void TearDown() override {
        // ClockTime goes first: its reset ends a running update, which would otherwise still be
        // calling the hooks while they are replaced.
        ClockTime::Reset();
        core::Hooks::Reset();
    }
};

TEST_F(ClockTimeTest, DeviceClockUntilSet) {
    EXPECT_FALSE(ClockTime::IsSetTime());
    // Until a time is set the answer is the device clock's 1000000, not the plugin's 1000001.
    EXPECT_EQ(ClockTime::GetTime(), 1000000);
    g_device += 5;
    EXPECT_EQ(ClockTime::GetTime(), 1000005);
}

TEST_F(ClockTimeTest, CounterCreditsAtMostOneSecondPerStep) {
    const int64_t t = 1600000000000;
    ClockTime::SetTime(t, 10);
    EXPECT_TRUE(ClockTime::IsSetTime());
    EXPECT_EQ(ClockTime::GetTime(), t);

    g_device += 30;
    ASSERT_TRUE(WaitFor([&] { return ClockTime::GetTime() == t + 30; }));
    // The device clock jumps an hour ahead: one step credits one second.
    g_device += 3600000;
    // The earlier 30 plus one capped step of 1000 makes 1030, although the device clock moved by
    // 3600000.
    ASSERT_TRUE(WaitFor([&] { return ClockTime::GetTime() == t + 1030; }));
    // Leaves time for further steps. The rest of the hour must be dropped, not paid out a second
    // at a time.
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    EXPECT_EQ(ClockTime::GetTime(), t + 1030);
    // Back two hours: nothing is taken off.
    g_device -= 7200000;
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    EXPECT_EQ(ClockTime::GetTime(), t + 1030);
    // Counting goes on from the clock's new, earlier reading: 1030 plus 500 is 1530.
    g_device += 500;
    ASSERT_TRUE(WaitFor([&] { return ClockTime::GetTime() == t + 1530; }));

    // A new set wins over the running count.
    ClockTime::SetTime(42, 10);
    EXPECT_EQ(ClockTime::GetTime(), 42);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(ClockTime::GetTime(), 42);
}

TEST_F(ClockTimeTest, DestroyStopsTheCounterAndFallsBackToThePlugin) {
    ClockTime::SetTime(5000, 10);
    ClockTime::Destroy();
    // Destroy removes the counter but not the fact that a time was set, so the plugin's 1000001 is
    // returned and not 5000.
    EXPECT_TRUE(ClockTime::IsSetTime());
    EXPECT_EQ(ClockTime::GetTime(), g_device.load() + 1);
    // Without a counter there is nothing for the server time to restore.
    FakeService service;
    service.Install();
    ClockTime::UpdateServerTime();
    EXPECT_EQ(service.attempts, 0);
    // A later set makes a new counter.
    ClockTime::SetTime(9000, 10);
    EXPECT_EQ(ClockTime::GetTime(), 9000);
}

TEST_F(ClockTimeTest, OnThePhoneThePluginKeepsTheTime) {
    std::atomic<int64_t> taken{0};
    // Returning true tells ClockTime that the plugin has taken the time. No counter is made then,
    // which is why the update below never reaches the service.
    core::Hooks::Get().pluginSetClockTime = [&](int64_t time, int32_t) {
        taken = time;
        return true;
    };
    ClockTime::SetTime(123456, 10);
    EXPECT_EQ(taken, 123456);
    EXPECT_TRUE(ClockTime::IsSetTime());
    EXPECT_EQ(ClockTime::GetTime(), g_device.load() + 1);
    FakeService service;
    service.Install();
    ClockTime::UpdateServerTime();
    EXPECT_EQ(service.attempts, 0);
}

TEST_F(ClockTimeTest, ServerTimeBacksOffUntilItAnswers) {
    ClockTime::SetTime(5000, 10);
    FakeService service;
    service.failures = 6;
    service.Install();
    ClockTime::UpdateServerTime();
    // The attempt is counted before the seventh call sets the time, so the count alone is not
    // enough: the thread must also have ended before the time is read.
    ASSERT_TRUE(
        WaitFor([&] { return service.attempts == 7 && !ClockTime::IsServerTimeUpdating(); }));
    // One wait for each of the six failures, rising to a minute and staying there.
    EXPECT_EQ(service.Waits(), (std::vector<int64_t>{5000, 15000, 30000, 60000, 60000, 60000}));
    EXPECT_EQ(ClockTime::GetTime(), 777000);
    // The next resume starts a fresh thread with the waits from the start.
    service.attempts = 0;
    service.failures = 1;
    ClockTime::UpdateServerTime();
    ASSERT_TRUE(
        WaitFor([&] { return service.attempts == 2 && !ClockTime::IsServerTimeUpdating(); }));
    // The list still holds the first run's waits. A last entry of 5000 and not 60000 proves that
    // the backoff began anew.
    EXPECT_EQ(service.Waits().back(), 5000);
}

TEST_F(ClockTimeTest, MissingServiceStopsAtOnce) {
    ClockTime::SetTime(5000, 10);
    FakeService service;
    service.failures = 100;
    // Unlike a refused connection, this answer ends the update after one attempt and without a
    // wait.
    service.message = u"HTTP 404 Not Found";
    service.Install();
    ClockTime::UpdateServerTime();
    ASSERT_TRUE(
        WaitFor([&] { return service.attempts == 1 && !ClockTime::IsServerTimeUpdating(); }));
    // Gives a mistaken second attempt the chance to appear.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(service.attempts, 1);
    EXPECT_TRUE(service.Waits().empty());
}

TEST_F(ClockTimeTest, OneServerThreadAtATime) {
    ClockTime::SetTime(5000, 10);
    std::mutex m;
    std::condition_variable cv;
    bool release = false;
    std::atomic<int> entered{0};
    // Holds the first update inside the hook until release is set, so the two further calls surely
    // arrive while it is running.
    core::Hooks::Get().connectTime = [&] {
        ++entered;
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return release; });
    };
    ClockTime::UpdateServerTime();
    ASSERT_TRUE(WaitFor([&] { return entered == 1; }));
    EXPECT_TRUE(ClockTime::IsServerTimeUpdating());
    ClockTime::UpdateServerTime();
    ClockTime::UpdateServerTime();
    {
        // Set under the mutex, so the waiting thread cannot check the flag and then miss the
        // notification.
        std::lock_guard g(m);
        release = true;
    }
    cv.notify_all();
    ASSERT_TRUE(WaitFor([] { return !ClockTime::IsServerTimeUpdating(); }));
    EXPECT_EQ(entered, 1);
}

TEST_F(ClockTimeTest, ResetCutsARealWaitShort) {
    ClockTime::SetTime(5000, 10);
    std::atomic<int> attempts{0};
    core::Hooks::Get().connectTime = [&] {
        ++attempts;
        throw core::IOException(String(u"timed out"));
    };
    // No replacement wait is installed here, so the failed attempt is followed by a genuine one.
    ClockTime::UpdateServerTime();
    ASSERT_TRUE(WaitFor([&] { return attempts == 1; }));
    const auto start = std::chrono::steady_clock::now();
    ClockTime::Reset();  // the thread is in its five-second wait
    // Two seconds is generous for a slow machine yet clearly shorter than the wait being cut.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(ClockTime::IsServerTimeUpdating());
    EXPECT_EQ(attempts, 1);
}

}  // namespace
