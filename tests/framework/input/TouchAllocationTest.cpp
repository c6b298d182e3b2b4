// The touch path allocates nothing once its pools have grown: 100 frames of
// registering 300 areas and sliding a finger over them, after a warm-up.

#include <gtest/gtest.h>

#include "tests/CountingNew.h"
#include "tests/framework/input/TouchWorkload.h"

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
