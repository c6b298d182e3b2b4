#include "framework/core/JSystem.h"

#include <atomic>
#include <chrono>
#include <memory>

#include "framework/core/Hooks.h"
#include "framework/core/JRuntime.h"

namespace java::lang {

namespace {

// Read on every tick of the game, often from several threads: a replaced
// source is published through one atomic pointer and never freed, so a
// reader is one load and never waits for a writer.
std::atomic<const JSystem::ClockSource*>& Source() {
    static std::atomic<const JSystem::ClockSource*> source{nullptr};
    return source;
}

int64_t DeviceNanos() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

int64_t JSystem::CurrentTimeMillis() {
    const ClockSource* source = Source().load(std::memory_order_acquire);
    const int64_t nanos = source ? (*source)() : DeviceNanos();
    return nanos / 1000000;  // C++ division truncates towards zero
}

void JSystem::SetClockSource(ClockSource source) {
    if (!source) {
        Source().store(nullptr, std::memory_order_release);
        return;
    }
    auto kept = std::make_shared<const ClockSource>(std::move(source));
    const ClockSource* raw = kept.get();
    core::detail::RetainHook(std::move(kept));
    Source().store(raw, std::memory_order_release);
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
