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

// A new surface comes with room for a busy screen's areas: the first frame
// that registers a hundred of them takes none from the heap.
TEST(TouchAllocation, AFreshSurfaceRegistersAHundredAreasWithoutGrowing) {
    touchtest::CountingSurface surface;
    const int64_t before = allocations.load();
    surface.BeginTouchRegist(nullptr);
    for (int32_t i = 0; i < 100; ++i)
        ASSERT_NE(surface.AddTouchComponent(i, i, 0, 2, 2, i, nullptr), nullptr);
    surface.EndTouchRegist(nullptr);
    EXPECT_EQ(allocations.load() - before, 0);
    ASSERT_EQ(surface.GetComponentLength(), 100);
    EXPECT_EQ(surface.GetComponent(99)->GetKey(), tovel::vanta::ui::TouchComponent::GetKey(99, 99));
}

}  // namespace
