#include "framework/core/JThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/JSystem.h"

using namespace core;
using java::lang::JRunnable;
using java::lang::JThread;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

// Every test leaves no thread of its own running.
class JThreadTest : public ::testing::Test {
  protected:
    void TearDown() override {
        JThread::StopAll();
        Hooks::Reset();
    }
};

double SecondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

struct Job : Object, JRunnable {
    std::atomic<int> runs{0};
    void Run() override { ++runs; }
};

}  // namespace

TEST_F(JThreadTest, InterruptEndsALongSleepAtOnceAndIsCleared) {
    std::atomic<bool> sleeping{false}, interrupted{false}, clearedAfter{false};
    std::atomic<double> slept{-1};
    JThread worker([&] {
        auto t0 = Clock::now();
        sleeping = true;
        try {
            JThread::Sleep(10000);
        } catch (const ThreadInterruptedException&) {
            interrupted = true;
        }
        slept = SecondsSince(t0);
        JThread::Sleep(1);  // the interrupt was used up by the error
        clearedAfter = true;
    });
    worker.Start();
    while (!sleeping)
        std::this_thread::yield();
    std::this_thread::sleep_for(20ms);
    worker.Interrupt();
    worker.Join();
    EXPECT_TRUE(interrupted);
    EXPECT_LT(slept.load(), 2.0);
    EXPECT_TRUE(clearedAfter);
}

TEST_F(JThreadTest, PendingInterruptHitsTheNextWait) {
    JThread::CurrentThread()->Interrupt();
    auto t0 = Clock::now();
    EXPECT_THROW(JThread::Sleep(10000), ThreadInterruptedException);
    EXPECT_LT(SecondsSince(t0), 1.0);
    JThread::Sleep(0);  // cleared

    JThread::CurrentThread()->Interrupt();
    EXPECT_THROW(JThread::Yield(), ThreadInterruptedException);

    std::atomic<bool> hit{false};
    JThread early([&] {
        try {
            JThread::Sleep(10000);
        } catch (const ThreadInterruptedException&) {
            hit = true;
        }
    });
    early.Interrupt();  // before it starts: kept for its first sleep
    t0 = Clock::now();
    early.Start();
    early.Join();
    EXPECT_TRUE(hit);
    EXPECT_LT(SecondsSince(t0), 2.0);
}

TEST_F(JThreadTest, InterruptEndsAJoin) {
    JThread sleeper([] {
        try {
            JThread::Sleep(10000);
        } catch (const ThreadInterruptedException&) {
        }
    });
    sleeper.Start();
    std::atomic<bool> joinInterrupted{false};
    JThread waiter([&] {
        try {
            sleeper.Join();
        } catch (const ThreadInterruptedException&) {
            joinInterrupted = true;
        }
    });
    waiter.Start();
    std::this_thread::sleep_for(20ms);
    waiter.Interrupt();
    waiter.Join();
    EXPECT_TRUE(joinInterrupted);
    sleeper.Interrupt();
    sleeper.Join();
}

TEST_F(JThreadTest, StartingTwiceFails) {
    JThread none;
    none.Start();  // no thread: nothing
    none.Join();
    JThread once([] {});
    once.Start();
    EXPECT_THROW(once.Start(), ThreadStateException);
    once.Join();
    EXPECT_THROW(once.Start(), ThreadStateException);
    EXPECT_THROW(JThread::CurrentThread()->Start(), ThreadStateException);  // already running
    EXPECT_THROW(JThread::CurrentThread()->Join(), ThreadStateException);
}

TEST_F(JThreadTest, CurrentThreadIdentity) {
    Ref<JThread> a = JThread::CurrentThread(), b = JThread::CurrentThread();
    EXPECT_TRUE(a->Equals(b.get()));
    EXPECT_TRUE(OpEquality(a, b));
    EXPECT_TRUE(JThread::IsCurrentThread(a.get()));
    EXPECT_FALSE(JThread::IsCurrentThread(nullptr));

    Ref<JThread> inside;
    bool startedIsCurrent = false;
    Ref<JThread> worker;
    worker = New<JThread>([&] {
        inside = JThread::CurrentThread();
        startedIsCurrent = JThread::IsCurrentThread(worker.get());
    });
    EXPECT_FALSE(JThread::IsCurrentThread(worker.get()));
    worker->Start();
    worker->Join();
    EXPECT_TRUE(startedIsCurrent);
    EXPECT_FALSE(a->Equals(inside.get()));  // thread A's wrapper is not thread B's
    EXPECT_FALSE(OpEquality(a, inside));
    EXPECT_TRUE(worker->Equals(inside.get()));  // two wrappers of one thread
    EXPECT_FALSE(JThread::IsCurrentThread(inside.get()));

    JThread x, y;
    EXPECT_TRUE(x.Equals(&y));  // neither stands for a thread
    EXPECT_FALSE(x.Equals(nullptr));
    EXPECT_FALSE(a->Equals(&x));
    EXPECT_FALSE(JThread([] {}).Equals(&x));
    EXPECT_TRUE(OpEquality(Ref<JThread>(), Ref<JThread>()));
    EXPECT_FALSE(OpEquality(a, Ref<JThread>()));

    // Many threads asking for themselves purge the wrapper list; the calling
    // thread still gets a wrapper equal to its first.
    for (int i = 0; i < 10; ++i) {
        JThread t([] { JThread::CurrentThread(); });
        t.Start();
        t.Join();
    }
    std::thread foreign([] { JThread::CurrentThread(); });
    foreign.join();
    EXPECT_TRUE(OpEquality(a, JThread::CurrentThread()));
}

TEST_F(JThreadTest, PriorityAndSystemLevel) {
    JThread t([] {});
    EXPECT_EQ(t.GetPriority(), JThread::NORM_PRIORITY);
    EXPECT_EQ(t.GetSystemPriority(), JThread::SystemPriority::Normal);
    t.SetPriority(JThread::MIN_PRIORITY);
    EXPECT_EQ(t.GetSystemPriority(), JThread::SystemPriority::Lowest);
    t.SetPriority(7);
    EXPECT_EQ(t.GetPriority(), 7);
    EXPECT_EQ(t.GetSystemPriority(), JThread::SystemPriority::Lowest);
    t.SetPriority(JThread::MAX_PRIORITY);
    EXPECT_EQ(t.GetSystemPriority(), JThread::SystemPriority::Highest);
    JThread none;
    none.SetPriority(JThread::MAX_PRIORITY);
    EXPECT_EQ(none.GetPriority(), 1);
    EXPECT_EQ(none.GetSystemPriority(), JThread::SystemPriority::Normal);
}

TEST_F(JThreadTest, RunnableRunsOnceAndIsReleased) {
    auto job = New<Job>();
    JThread t(job);
    EXPECT_EQ(job->RefCount(), 2);
    t.Start();
    t.Join();
    EXPECT_EQ(job->runs, 1);
    EXPECT_EQ(job->RefCount(), 1);  // the ended thread let go of its body
    EXPECT_THROW(JThread{Ref<Job>()}, ArgumentNullException);
    EXPECT_THROW(JThread{std::function<void()>()}, ArgumentNullException);
}

TEST_F(JThreadTest, FailingBodyEndsItsThreadAndIsLogged) {
    std::mutex lock;
    std::vector<std::string> lines;
    Hooks::Get().debugLog = [&](const String& line) {
        std::lock_guard g(lock);
        lines.push_back(line.ToUtf8());
    };
    JThread t([] { throw IOException(Utf8("保存できません")); });
    t.Start();
    t.Join();
    std::lock_guard g(lock);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("IOException"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("保存できません"), std::string::npos) << lines[0];
}

TEST_F(JThreadTest, SleepCountsAndStopAll) {
    auto t0 = Clock::now();
    JThread::Sleep(30);
    EXPECT_GE(SecondsSince(t0), 0.029);
    t0 = Clock::now();
    JThread::Sleep(-5);
    JThread::Sleep((int64_t(1) << 32) + 5);  // taken as 5
    EXPECT_LT(SecondsSince(t0), 1.0);

    std::atomic<int> ended{0};
    std::vector<Ref<JThread>> workers;
    for (int i = 0; i < 3; ++i) {
        workers.push_back(New<JThread>([&] {
            try {
                for (;;)
                    JThread::Sleep(50);
            } catch (const ThreadInterruptedException&) {
                ++ended;
            }
        }));
        workers.back()->Start();
    }
    t0 = Clock::now();
    JThread::StopAll();
    EXPECT_EQ(ended, 3);
    EXPECT_LT(SecondsSince(t0), 1.5);
}

// In lockstep a worker's sleep ends by the frames' clock, and each frame
// waits until the worker is parked again: what it did by a frame is a
// function of the frames, however the system schedules it.
TEST_F(JThreadTest, LockstepWorkersMoveWithTheFrames) {
    std::atomic<int64_t> now{1000};
    java::lang::JSystem::SetClockSource([&] { return now.load() * 1000000; });
    JThread::SetLockstep(true);
    std::atomic<int> steps{0};
    java::lang::JSignal go, done;
    JThread worker([&] {
        go.Wait();
        for (int i = 0; i < 3; ++i) {
            std::this_thread::sleep_for(5ms);  // real work, longer than a frame's checks
            ++steps;
            JThread::Sleep(100);
        }
        done.Set();
    });
    worker.Start();
    JThread::AwaitParked(now, 5s);  // parked on the signal
    EXPECT_EQ(steps, 0);
    go.Set();
    JThread::AwaitParked(now, 5s);
    EXPECT_EQ(steps, 1);
    for (int frame = 0; frame < 5; ++frame) {  // 60 ms: not due yet
        now += 12;
        JThread::AwaitParked(now, 5s);
        EXPECT_EQ(steps, 1);
    }
    now += 40;
    JThread::AwaitParked(now, 5s);
    EXPECT_EQ(steps, 2);
    now += 100;
    JThread::AwaitParked(now, 5s);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(done.IsSet());
    now += 100;
    JThread::AwaitParked(now, 5s);
    EXPECT_TRUE(done.IsSet());
    worker.Join();

    // A thread blocked where the lockstep cannot see stalls the run: the
    // handler hears which threads were busy (the parked one is not), once,
    // and the frames are not held again.
    std::vector<std::string> stalls;
    JThread::SetStallHandler([&](const std::string& what) { stalls.push_back(what); });
    std::mutex held;
    held.lock();
    JThread stuck([&] { std::lock_guard g(held); });
    stuck.SetName("stuck");
    java::lang::JSignal never;
    JThread parked([&] { never.Wait(); });
    parked.SetName("parked");
    stuck.Start();
    parked.Start();
    const auto t0 = Clock::now();
    JThread::AwaitParked(now, 100ms);
    JThread::AwaitParked(now, 100ms);
    EXPECT_LT(SecondsSince(t0), 1.0);
    ASSERT_EQ(stalls.size(), 1u);
    EXPECT_NE(stalls[0].find("busy threads: stuck"), std::string::npos) << stalls[0];
    EXPECT_EQ(stalls[0].find("parked"), std::string::npos) << stalls[0];
    held.unlock();
    stuck.Join();
    never.Set();
    JThread::AwaitParked(now, 5s);
    parked.Join();
    JThread::SetStallHandler(nullptr);
    JThread::SetLockstep(false);
    java::lang::JSystem::SetClockSource(nullptr);
}

// A started thread the frame never gives a turn (the frame thread busy
// outside the primitives) stalls the run once the stall clock has moved 10 s,
// not before, and then goes on; the clock is stepped, so no 10 s pass here.
std::atomic<int64_t> gStallMillis{0};
std::atomic<int> gStallLooks{0};
Clock::time_point SteppedStallClock() {
    ++gStallLooks;
    return Clock::time_point(std::chrono::milliseconds(gStallMillis.load()));
}

TEST_F(JThreadTest, AThreadGivenNoTurnFor10sStallsTheRunAndGoesOn) {
    gStallMillis = 5000;
    JThread::SetStallClock(&SteppedStallClock);
    std::mutex lock;
    std::vector<std::string> stalls;
    JThread::SetStallHandler([&](const std::string& what) {
        std::lock_guard g(lock);
        stalls.push_back(what);
    });
    const auto stallCount = [&] {
        std::lock_guard g(lock);
        return stalls.size();
    };
    JThread::SetLockstep(true);
    std::atomic<bool> ran{false};
    JThread worker([&] { ran = true; });
    worker.SetName("waiting");
    // Its wait measured from its first look at the clock, then a few more.
    const auto looked = [&](int n) {
        const auto t0 = Clock::now();
        while (gStallLooks.load() < n && SecondsSince(t0) < 5)
            std::this_thread::sleep_for(1ms);
        return gStallLooks.load() >= n;
    };
    gStallLooks = 0;
    worker.Start();
    ASSERT_TRUE(looked(1));
    gStallMillis = 5000 + 9900;
    ASSERT_TRUE(looked(gStallLooks.load() + 3));
    EXPECT_EQ(stallCount(), 0u);
    EXPECT_FALSE(ran);
    gStallMillis = 5000 + 10000;
    const auto t0 = Clock::now();
    while (!ran && SecondsSince(t0) < 5)
        std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(ran) << "the stalled thread goes on";
    ASSERT_EQ(stallCount(), 1u);
    EXPECT_EQ(stalls[0], "thread waiting was given no turn in 10 s: the frame thread is busy");
    worker.Join();
    JThread::SetLockstep(false);
    JThread::SetStallHandler(nullptr);
    JThread::SetStallClock(nullptr);
}

// With no handler a stall ends the run with the busy threads' names.
TEST(JThreadDeathTest, LockstepStallEndsTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            JThread::SetLockstep(true);
            std::mutex held;
            held.lock();
            JThread stuck([&] { std::lock_guard g(held); });
            stuck.SetName("loader");
            stuck.Start();
            JThread::AwaitParked(0, 100ms);
        },
        "lockstep stalled: the frame at 0 ms waited 100 ms for busy threads: loader");
}

// In lockstep a worker never runs beside the frame: one started, or woken by
// the frame's own signal, goes on only when the frame next waits for the
// workers, so what it reads of the frame's state is the frame's last, however
// the system schedules it.
TEST_F(JThreadTest, LockstepWorkersRunOnlyWhileTheFrameWaits) {
    std::atomic<int64_t> now{1000};
    java::lang::JSystem::SetClockSource([&] { return now.load() * 1000000; });
    JThread::SetLockstep(true);
    std::atomic<int> frameState{0};
    std::atomic<int> seenAtStart{-1}, seenAfterSignal{-1};
    java::lang::JSignal go;
    JThread worker([&] {
        seenAtStart = frameState.load();
        go.Wait();
        seenAfterSignal = frameState.load();
    });
    worker.Start();
    frameState = 1;  // the rest of the frame that started it
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(seenAtStart, -1);
    JThread::AwaitParked(now, 5s);
    EXPECT_EQ(seenAtStart, 1);

    go.Set();
    frameState = 2;  // the rest of the frame that woke it
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(seenAfterSignal, -1);
    JThread::AwaitParked(now, 5s);
    EXPECT_EQ(seenAfterSignal, 2);
    worker.Join();

    // Turned off, a worker waiting for its turn goes on at once.
    java::lang::JSignal go2;
    std::atomic<bool> ran{false};
    JThread late([&] {
        go2.Wait();
        ran = true;
    });
    late.Start();
    JThread::AwaitParked(now, 5s);
    go2.Set();
    JThread::SetLockstep(false);
    late.Join();
    EXPECT_TRUE(ran);
    java::lang::JSystem::SetClockSource(nullptr);
}
