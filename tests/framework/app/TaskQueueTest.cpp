// The UI-thread and update task queues, Wait, Sleep and Handler.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "framework/app/Dialog.h"
#include "framework/app/Handler.h"
#include "framework/core/JNumber.h"
#include "framework/core/JThread.h"
#include "tests/framework/app/AppRig.h"

namespace apptest {
namespace {

using core::Ref;
using java::lang::JInteger;
using java::lang::JSystem;
using java::lang::JThread;

// A distinct type tells a task's own failure from other runtime errors, and the code tells a test
// which throw it received.
struct TaskFailure : std::runtime_error {
    explicit TaskFailure(int n) : std::runtime_error("task failure"), code(n) {}
    int code;
};

// The worker blocks inside RunOnUiThread while the test thread, which is the UI thread here, runs
// frames that drain the queue. The plain variables need no lock because they are read after the
// join, which makes the worker's writes visible.
TEST(TaskQueue, AWaitingWorkerGetsTheResultOrTheSameException) {
    Rig rig;
    rig.host->Run(1);
    // Keeps a reference to the exception object, so the address saved in caughtAt still names a
    // live object after the worker's catch block has ended.
    std::exception_ptr thrown;
    std::atomic<bool> behindRan{false};
    std::atomic<bool> done{false};
    int result = 0;
    const TaskFailure* caughtAt = nullptr;
    bool onUiThread = false;
    std::thread worker([&] {
        Ref<core::Object> r = rig.app->RunOnUiThread(
            [&]() -> Ref<core::Object> {
                onUiThread = rig.app->CheckUiThread();
                return core::New<JInteger>(42);
            },
            true);
        result = core::Cast<JInteger>(r)->IntValue();
        try {
            rig.app->RunOnUiThread(
                [&] {
                    thrown = std::make_exception_ptr(TaskFailure(7));
                    // The task queued behind the failing one runs in the same drain.
                    rig.app->QueueUiTask([&] { behindRan = true; });
                    std::rethrow_exception(thrown);
                },
                true);
        } catch (const TaskFailure& e) {
            caughtAt = &e;
        }
        done = true;
    });
    // Frames must run before the join: the worker's calls return once the UI thread has run their
    // tasks, so joining first would leave both threads blocked.
    ASSERT_TRUE(rig.RunUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(onUiThread);
    EXPECT_TRUE(behindRan);
    ASSERT_NE(caughtAt, nullptr);
    // The very object the task threw, not a copy.
    try {
        std::rethrow_exception(thrown);
    } catch (const TaskFailure& original) {
        EXPECT_EQ(&original, caughtAt);
        EXPECT_EQ(original.code, 7);
    }
}

// seen has no lock, which works only while its writes stay on the UI thread; offUi counts tasks
// that ran elsewhere. Order is checked per posting thread, since the scheduler decides how the
// four interleave.
TEST(TaskQueue, TasksFromSeveralThreadsAllRunInOrderOnTheUiThread) {
    Rig rig;
    rig.host->Run(1);
    constexpr int kThreads = 4;
    constexpr int kTasks = 200;
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> offUi{0};
    std::vector<std::thread> workers;
    std::atomic<int> finished{0};
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < kTasks; ++i)
                rig.app->RunOnUiThread(
                    [&, t, i] {
                        if (!rig.app->CheckUiThread())
                            ++offUi;
                        seen[size_t(t)].push_back(i);
                    },
                    i == kTasks - 1);
            // A worker waits only on its last post, so it gets here once its task 199 has run and,
            // with the order kept, the 199 before it.
            ++finished;
        });
    // Frames take no time here: a loaded machine may starve the posting
    // threads for many of them, so the bound is about ten seconds.
    const bool all = rig.RunUntil(
        [&] {
            if (finished.load() == kThreads)
                return true;
            // One poll sleeps 100 microseconds, and 100000 such polls make up the ten seconds.
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            return false;
        },
        100000);
    ASSERT_TRUE(all);
    for (std::thread& w : workers)
        w.join();
    EXPECT_EQ(offUi.load(), 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[size_t(t)].size(), size_t(kTasks));
        for (int i = 0; i < kTasks; ++i)
            EXPECT_EQ(seen[size_t(t)][size_t(i)], i);
    }
}

TEST(TaskQueue, OnTheUiThreadTasksRunAtOnce) {
    Rig rig;
    rig.host->Run(1);
    IApplication& app = *rig.app;
    int ran = 0;
    // No frame runs between this call and the check, so ran can be 1 only if the call itself ran
    // the task.
    app.RunOnUiThread([&] { ++ran; }, false);
    EXPECT_EQ(ran, 1);
    // Without waiting a failure is dropped (null for a task with a result)...
    EXPECT_NO_THROW(app.RunOnUiThread([] { throw TaskFailure(1); }, false));
    EXPECT_FALSE(app.RunOnUiThread([]() -> Ref<core::Object> { throw TaskFailure(2); }, false));
    // ...and with waiting it reaches the caller.
    EXPECT_THROW(app.RunOnUiThread([] { throw TaskFailure(3); }, true), TaskFailure);
    // A queued task that queues another sees it run in the same drain.
    app.QueueUiTask([&] { app.QueueUiTask([&] { ++ran; }); });
    // QueueUiTask holds a task back even on the UI thread. The count of 2 covers the outer task
    // and the one it queued, while ran rises just from 1 to 2 because the outer task does not
    // touch it.
    EXPECT_EQ(app.ExecuteUIMethods(), 2);
    EXPECT_EQ(ran, 2);
}

TEST(TaskQueue, AFailingUpdateTaskLeavesTheRestForTheNextStep) {
    Rig rig;
    rig.host->Run(1);
    std::vector<int> order;
    rig.app->RunOnUpdate([&] {
        order.push_back(1);
        throw TaskFailure(1);
    });
    rig.app->RunOnUpdate([&] { order.push_back(2); });
    EXPECT_THROW(rig.app->ExecuteUpdateMethods(), TaskFailure);
    EXPECT_EQ(order, std::vector<int>{1});
    // A count of 1 shows that the failed task has left the queue. Had it stayed, this call would
    // throw again and order would hold a second 1.
    EXPECT_EQ(rig.app->ExecuteUpdateMethods(), 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// One step a frame until each ends; a failing step ends only its own
// routine, and one started by a step takes its first step a frame later.
TEST(TaskQueue, StepRoutinesStepOnceAFrameUntilTheyEnd) {
    Rig rig;
    rig.host->Run(1);
    std::vector<std::string> steps;
    int a = 0;
    rig.app->StartStepRoutine([&] {
        steps.push_back("a" + std::to_string(++a));
        if (a == 1)
            rig.app->StartStepRoutine([&] {
                steps.push_back("c");
                return false;
            });
        // Returning true asks for another step: 1 < 3 and 2 < 3 keep the routine going, and 3 < 3
        // ends it.
        return a < 3;
    });
    rig.app->StartStepRoutine([&]() -> bool {
        steps.push_back("b");
        throw TaskFailure(2);
    });
    // Five frames are more than the three steps of the longest routine, so a routine that came
    // back after its throw or its false would show up in steps.
    for (int i = 0; i < 5; ++i)
        rig.host->Run(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"a1", "b", "a2", "c", "a3"}));
}

TEST(TaskQueue, WaitAndSleepKeepTheirTimeOnTheHostClock) {
    Rig rig;
    rig.host->Run(1);
    int polls = 0;
    int64_t t0 = JSystem::CurrentTimeMillis();
    // ++polls is never below 0, so this wait can end only by running out of time.
    EXPECT_FALSE(rig.app->Wait([&] { return ++polls < 0; }, 10, 100));
    const int64_t waited = JSystem::CurrentTimeMillis() - t0;
    // The limit of 100 must be exceeded, not just reached, and polling every 10 ms keeps the
    // overshoot within one interval, hence 101 to 110.
    EXPECT_GT(waited, 100);
    EXPECT_LE(waited, 110);
    EXPECT_FALSE(rig.app->IsWaiting());
    int after = 3;
    // The condition sees 2, 1 and 0 and holds on the third poll, so a limit of 0 must not end the
    // wait after the first failed poll.
    EXPECT_TRUE(rig.app->Wait([&] { return --after == 0; }, 10, 0));

    // The expected times are whole steps of 50 ms: 60 is rounded up to 100 and 120 to 150, and a
    // sleep of 0 still takes one step.
    for (const auto& [ms, lasts] : {std::pair{60, 100}, std::pair{0, 50}, std::pair{120, 150}}) {
        t0 = JSystem::CurrentTimeMillis();
        IApplication::Sleep(ms);
        EXPECT_EQ(JSystem::CurrentTimeMillis() - t0, lasts) << ms;
    }
}

TEST(TaskQueue, HandlerPostsRunOnTheUiThreadWhenDue) {
    host::headless::HeadlessOptions o;
    o.realClock = true;
    Rig rig(o);
    rig.host->Run(1);
    tovel::vanta::ui::Handler& handler = rig.app->GetHandler();
    // Zero stands for "not run yet". onUi below starts true and is combined with &&, so a single
    // run off the UI thread leaves it false.
    std::atomic<int64_t> ranAt{0};
    std::atomic<bool> pastRan{false}, onUi{true};
    const int64_t posted = JSystem::CurrentTimeMillis();
    handler.PostDelayed(
        [&] {
            onUi = onUi && rig.app->CheckUiThread();
            ranAt = JSystem::CurrentTimeMillis();
        },
        200);
    // A due time one second in the past must still run the task, not drop it.
    handler.PostAtTime(
        [&] {
            onUi = onUi && rig.app->CheckUiThread();
            pastRan = true;
        },
        posted - 1000);
    ASSERT_TRUE(rig.RunUntil([&] { return ranAt.load() != 0 && pastRan.load(); }, 120));
    EXPECT_TRUE(onUi.load());
    EXPECT_GE(ranAt.load() - posted, 200);
    EXPECT_LT(ranAt.load() - posted, 1500);
    EXPECT_EQ(handler.PendingCount(), 0);
}

}  // namespace
}  // namespace apptest
