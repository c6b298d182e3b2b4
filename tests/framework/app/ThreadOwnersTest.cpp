// Owners and the threads they start: an owner's destruction waits for every
// body it started, whatever interrupts the destroying thread has pending and
// whether or not StopAll gave up on the thread.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "framework/app/Handler.h"
#include "framework/core/Exception.h"
#include "framework/core/JThread.h"

namespace {

using java::lang::JThread;
using tovel::vanta::ui::Handler;

TEST(ThreadOwners, DestructionWaitsForABodyStillRunning) {
    for (const bool stopAllFirst : {false, true}) {
        auto handler = std::make_unique<Handler>();
        std::atomic<bool> running{false};
        // After the task the handler's loop goes back to the handler's own
        // state: freed too early, AddressSanitizer reports it.
        handler->PostDelayed(
            [&] {
                running = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            },
            0);
        while (!running.load())
            std::this_thread::yield();
        if (stopAllFirst)
            JThread::StopAll(std::chrono::milliseconds(1));  // gives up, leaves it running
        else
            JThread::CurrentThread()->Interrupt();  // pending on the destroying thread
        handler.reset();
        try {
            JThread::Sleep(0);
        } catch (const core::ThreadInterruptedException&) {
        }
    }
}

}  // namespace
