// Game time on the fixed clock: only the frame driver moves it, so a worker
// that sleeps cannot change what a run ends with.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "AppRig.h"
#include "framework/core/Exception.h"

namespace {

using apptest::IApplication;
using java::lang::JThread;

struct Outcome {
    int64_t now;
    int frames;
    int wakes;
};

// Runs 61 frames in all, with or without a sleeping worker, and returns what the run ended with.
Outcome RunFrames(bool withWorker) {
    apptest::Rig rig;
    rig.host->Run(1);
    std::atomic<int> wakes{0};
    std::atomic<bool> sleeping{false};
    core::Ref<JThread> worker;
    if (withWorker) {
        worker = core::New<JThread>([&] {
            try {
                for (;;) {
                    sleeping = true;
                    IApplication::SleepMillis(25);
                    ++wakes;
                }
            } catch (const core::ThreadInterruptedException&) {
            }
        });
        worker->Start();
        // Waits until the worker is at its first sleep, so that it takes part from the start of
        // the sixty frames.
        while (!sleeping.load())
            std::this_thread::yield();
    }
    // Frames with real pauses between them, so that the worker sees them pass.
    for (int i = 0; i < 60; ++i) {
        rig.host->Run(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (worker) {
        // The interrupt is the way out of the endless loop: SleepMillis throws and the thread
        // ends. Join has to follow before the locals captured by reference go away.
        worker->Interrupt();
        worker->Join();
    }
    return {rig.host->GetClock().NowMillis(), rig.host->FrameCount(), wakes.load()};
}

// The wake counts are not compared with each other, since thread scheduling may change them; time
// and frame count must not change.
TEST(FixedClockThreads, OnlyTheFrameDriverMovesTime) {
    const Outcome alone = RunFrames(false), first = RunFrames(true), second = RunFrames(true);
    EXPECT_EQ(first.now, alone.now);
    EXPECT_EQ(second.now, alone.now);
    EXPECT_EQ(first.frames, alone.frames);
    EXPECT_EQ(second.frames, alone.frames);
    EXPECT_GT(first.wakes, 0) << "the worker wakes as the frames pass its deadlines";
}

TEST(FixedClockThreads, ASleepOnTheFrameThreadAdvancesTheClock) {
    apptest::Rig rig;
    int64_t before = 0, after = 0;
    rig.app->update = [&] {
        if (before == 0) {
            before = rig.host->GetClock().NowMillis();
            IApplication::SleepMillis(500);
            after = rig.host->GetClock().NowMillis();
        }
    };
    rig.host->Run(3);
    // Both readings are taken inside one update step, so the advance of 500 comes from the sleep
    // alone and not from a frame.
    EXPECT_EQ(after - before, 500);
}

}  // namespace
