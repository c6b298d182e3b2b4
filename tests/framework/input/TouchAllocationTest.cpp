// The touch path allocates nothing once its pools have grown: 100 frames of
// registering 300 areas and sliding a finger over them, after a warm-up.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/framework/input/TouchWorkload.h"

namespace {
std::atomic<int64_t> allocations{0};

void* Allocate(size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
}  // namespace

// The replacements pair malloc with free themselves; GCC cannot see that
// once they are inlined into the standard containers.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(size_t n) {
    return Allocate(n);
}
void* operator new[](size_t n) {
    return Allocate(n);
}
// The no-throw forms too, or a sanitizer's own would be freed by ours.
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void* operator new[](size_t n, const std::nothrow_t& t) noexcept {
    return operator new(n, t);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}

namespace {

TEST(TouchAllocation, SteadyFramesAllocateNothing) {
    touchtest::TouchWorkload w;
    for (int i = 0; i < touchtest::TouchWorkload::kLoop; ++i)
        w.Frame();  // one full sweep grows every pool to its size
    const int64_t before = allocations.load();
    const int64_t eventsBefore = w.Events();
    for (int i = 0; i < 100; ++i)
        w.Frame();
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_GT(w.Events() - eventsBefore, 100);  // the finger really met the areas
}

}  // namespace
