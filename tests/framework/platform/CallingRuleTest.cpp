// Where bridge work runs and how the caller waits: against the fake phone,
// with the headless host's frames as the UI thread's task passes.

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "framework/core/Exception.h"
#include "tests/framework/platform/PlatformRig.h"

namespace platformtest {
namespace {

using namespace std::chrono_literals;

// Covers both ways a bridge call can run on the phone. On the UI thread it runs at once; from a
// worker it is queued, the worker sleeps, and a later task pass runs it and hands back the result
// or the exception. The test's own thread is the UI thread here, so a worker gets no further until
// the test runs frames.
class CallingRule : public AppBridge {
  protected:
    void SetUp() override { Start(Environment::Phone); }

    // Runs frames until the future is ready; false when it never gets there.
    template <class T>
    bool RunUntilReady(std::future<T>& f, int frames = 500) {
        // Each round checks, runs one frame and sleeps a millisecond, which gives the worker time
        // to queue its call or to finish. The check after the loop catches a result that arrived
        // in the last round.
        for (int i = 0; i < frames; ++i) {
            if (f.wait_for(0ms) == std::future_status::ready)
                return true;
            Host().Run(1);
            std::this_thread::sleep_for(1ms);
        }
        return f.wait_for(0ms) == std::future_status::ready;
    }
};

TEST_F(CallingRule, AWorkersCallIsAnsweredOnTheUiThreadInTheNextTaskPass) {
    phone.On("getParam", String(u"480"));
    auto worker = std::async(std::launch::async,
                             [] { return TovelPlugin::GetParam(String(u"ADMOB_SCREEN_HEIGHT")); });
    // Without a task pass the worker stays asleep.
    EXPECT_EQ(worker.wait_for(50ms), std::future_status::timeout);
    // The phone has not been called either, so the worker did not run the call on its own thread.
    EXPECT_EQ(phone.Calls(), std::vector<std::string>{});
    ASSERT_TRUE(RunUntilReady(worker));
    EXPECT_EQ(worker.get(), u"480");
    ASSERT_EQ(phone.Threads().size(), 1u);
    EXPECT_EQ(phone.Threads()[0], std::this_thread::get_id());
}

// The exception is thrown on the UI thread and must arrive in the worker with its type and message
// intact. Wrapped in another type, it would miss this catch.
TEST_F(CallingRule, ThePhonesExceptionReachesTheWorkerAsItself) {
    phone.On("getParam", [](std::span<const JValue>) -> JValue {
        throw core::IOException(String(u"storage full"));
    });
    auto worker = std::async(std::launch::async, [] {
        try {
            TovelPlugin::GetParam(String(u"k"));
        } catch (const core::IOException& e) {
            return e.Message().ToUtf8();
        }
        return std::string("no exception");
    });
    ASSERT_TRUE(RunUntilReady(worker));
    EXPECT_EQ(worker.get(), "storage full");
}

TEST_F(CallingRule, OnTheUiThreadTheCallRunsAtOnce) {
    phone.On("getParam", String(u"v"));
    EXPECT_EQ(TovelPlugin::GetParam(String(u"k")), u"v");
    // One entry with this thread's id, although no frame was run.
    EXPECT_EQ(phone.Threads(), std::vector<std::thread::id>{std::this_thread::get_id()});
}

TEST_F(CallingRule, WorkersCallsRunInQueueOrder) {
    std::vector<std::string> keys;
    std::mutex lock;
    phone.On("getParam", [&](std::span<const JValue> args) -> JValue {
        std::lock_guard g(lock);
        keys.push_back(std::get<String>(args[0]).ToUtf8());
        return String(u"");
    });
    std::vector<std::future<void>> workers;
    for (const char16_t* key : {u"a", u"b", u"c"}) {
        workers.push_back(
            std::async(std::launch::async, [key] { TovelPlugin::GetParam(String(std::u16string_view(key))); }));
        std::this_thread::sleep_for(30ms);  // each is queued before the next starts
    }
    for (auto& w : workers)
        ASSERT_TRUE(RunUntilReady(w));
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(CallingRule, AWaitingWorkerIsWokenWhenTheApplicationEnds) {
    auto worker = std::async(std::launch::async, [] {
        try {
            TovelPlugin::GetParam(String(u"k"));
        } catch (const core::InvalidOperationException&) {
            return true;
        }
        return false;
    });
    // Gives the worker time to queue its call and fall asleep, the state this test is about.
    std::this_thread::sleep_for(30ms);
    rig.reset();  // the application goes before any task pass ran the call
    // No frame is run after the reset, so it is the end itself that wakes the worker, with an
    // InvalidOperationException in place of an answer.
    ASSERT_EQ(worker.wait_for(10s), std::future_status::ready);
    EXPECT_TRUE(worker.get());
}

}  // namespace
}  // namespace platformtest
