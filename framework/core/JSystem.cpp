#include "framework/core/JSystem.h"

#include <atomic>
#include <chrono>
#include <mutex>

#include "framework/core/Hooks.h"
#include "framework/core/JRuntime.h"

namespace java::lang {

namespace {

// The device clock is read without a lock; only a replaced source takes one.
struct ClockState {
    std::atomic<bool> replaced{false};
    std::mutex lock;
    JSystem::ClockSource source;
};

ClockState& Clock() {
    static ClockState* const state = new ClockState();  // outlives every thread
    return *state;
}

int64_t DeviceNanos() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

int64_t JSystem::CurrentTimeMillis() {
    ClockState& c = Clock();
    int64_t nanos;
    if (!c.replaced.load(std::memory_order_acquire)) {
        nanos = DeviceNanos();
    } else {
        std::lock_guard g(c.lock);
        nanos = c.source ? c.source() : DeviceNanos();
    }
    return nanos / 1000000;  // C++ division truncates towards zero
}

void JSystem::SetClockSource(ClockSource source) {
    ClockState& c = Clock();
    std::lock_guard g(c.lock);
    c.source = std::move(source);
    c.replaced.store(bool(c.source), std::memory_order_release);
}

void JSystem::ResetClockSource() {
    SetClockSource(nullptr);
}

void JSystem::Exit(int32_t status) {
    JRuntime::GetRuntime()->Exit(status);
}

void JSystem::Gc() {
    JRuntime::GetRuntime()->Gc();
}

core::String JSystem::GetProperty(const core::String& key) {
    if (key == u"microedition.platform" || key == u"Platform")
        return core::Hooks::Get().deviceModel();
    return core::String();
}

namespace detail {

void ThrowArraycopyNull() {
    throw core::ArgumentNullException();
}

void ThrowArraycopyMismatch() {
    throw core::ArrayTypeMismatchException(
        u"Source array type cannot be assigned to destination array type.");
}

void ThrowArraycopyNegative() {
    throw core::ArgumentOutOfRangeException(u"Non-negative number required.");
}

void ThrowArraycopyRange() {
    throw core::ArgumentException(
        u"Offset and length were out of bounds for the array or count is greater than the "
        u"number of elements from index to the end of the source collection.");
}

}  // namespace detail

}  // namespace java::lang
