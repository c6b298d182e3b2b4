#pragma once
// Process-level services of the Java-style layer: the wall clock in
// milliseconds, array copying, exit, garbage collection and a platform property.
//
// CurrentTimeMillis is the time base of the whole system. It reads the
// device's UTC clock through a replaceable source, so tests and the headless
// host can fix or step the time.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "framework/core/Exception.h"
#include "framework/core/JArray.h"
#include "framework/core/String.h"

namespace java::lang {

namespace detail {
[[noreturn]] void ThrowArraycopyNull();
[[noreturn]] void ThrowArraycopyMismatch();
[[noreturn]] void ThrowArraycopyNegative();
[[noreturn]] void ThrowArraycopyRange();
}  // namespace detail

class JSystem {
  public:
    JSystem() = delete;

    // Nanoseconds since 1970-01-01 00:00:00 UTC.
    using ClockSource = std::function<int64_t()>;

    // Milliseconds since 1970-01-01 00:00:00 UTC, the fraction dropped
    // (truncated towards zero).
    static int64_t CurrentTimeMillis();
    // Replaces the device clock (tests, the headless host's fixed clock).
    // Every source given stays alive to the end of the process: a reader on
    // another thread may still be running the one it replaced.
    static void SetClockSource(ClockSource source);
    // Back to the device clock.
    static void ResetClockSource();

    // Copies length elements from src[srcPosition...] to dst[dstPosition...];
    // overlapping ranges of one array copy as if through a temporary. Nothing
    // is copied when an argument is wrong: a null array raises
    // ArgumentNullException, arrays of different element types
    // ArrayTypeMismatchException, a negative position or length
    // ArgumentOutOfRangeException, a range past either end ArgumentException.
    template <class S, class D>
    static void Arraycopy(const core::JArray<S>& src, int32_t srcPosition,
                          const core::JArray<D>& dst, int32_t dstPosition, int32_t length) {
        if (src.IsNull() || dst.IsNull())
            detail::ThrowArraycopyNull();
        if constexpr (!std::is_same_v<S, D>) {
            detail::ThrowArraycopyMismatch();
        } else {
            if (srcPosition < 0 || dstPosition < 0 || length < 0)
                detail::ThrowArraycopyNegative();
            if (int64_t(srcPosition) + length > src.size() ||
                int64_t(dstPosition) + length > dst.size())
                detail::ThrowArraycopyRange();
            S* from = src.data() + srcPosition;
            S* to = dst.data() + dstPosition;
            if (to > from && to < from + length) {
                std::copy_backward(from, from + length, to + length);
            } else if (to != from) {
                std::copy(from, from + length, to);
            }
        }
    }

    // Makes sure the runtime exists, then ends the process with status.
    [[noreturn]] static void Exit(int32_t status);
    static void Gc();
    // The device's model text for exactly "microedition.platform" or
    // "Platform"; null for any other key.
    static core::String GetProperty(const core::String& key);
};

}  // namespace java::lang
