// The touch path allocates nothing once its pools have grown: 100 frames of
// registering 300 areas and sliding a finger over them, after a warm-up.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/input/InputHooks.h"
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

// A new surface comes with room for a busy screen's areas and their options:
// the first frames that register a hundred of them take none from the heap.
TEST(TouchAllocation, AFreshSurfaceRegistersAHundredAreasWithoutGrowing) {
    using tovel::vanta::ui::TouchOption;
    TouchOption::ClearPoolForTest();
    touchtest::CountingSurface surface;
    auto pass = [&](bool extended) {
        surface.ClearTouchComponent();
        TouchOption::UnlockPool();
        surface.BeginTouchRegist(nullptr);
        for (int32_t i = 0; i < 100; ++i) {
            // Half of them with an option carrying margins and a key, as buttons do.
            TouchOption* option = nullptr;
            if (i % 2) {
                option = TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY)
                             ->Margin(5, 5, 6, i + extended)
                             ->Keys(i);
                if (extended)
                    option->ExtendValues(i);
            }
            ASSERT_NE(surface.AddTouchComponent(i, i, 0, 2, 2, i, option), nullptr);
        }
        surface.EndTouchRegist(nullptr);
    };
    const int64_t before = allocations.load();
    pass(true);
    pass(false);
    EXPECT_EQ(allocations.load() - before, 0);
    ASSERT_EQ(surface.GetComponentLength(), 100);
    EXPECT_EQ(surface.GetComponent(99)->GetKey(), tovel::vanta::ui::TouchComponent::GetKey(99, 99));
    // A pooled option filled again holds only what it was given this time.
    const TouchOption* last = surface.GetComponent(99)->option;
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->margin, (std::vector<int32_t>{5, 5, 6, 99}));
    EXPECT_EQ(last->keys, std::vector<int32_t>{99});
    EXPECT_TRUE(last->extendValues.empty());
    EXPECT_LE(TouchOption::PoolSize(), 64u);
}

// The frame that ends the most touches yet (each a leave and a loss) takes
// events made with the surface, as many as a frame's events have room for.
TEST(TouchAllocation, AFreshSurfacesFirstBusyFrameTakesEventsMadeWithIt) {
    using tovel::vanta::ui::TouchEvent;
    touchtest::CountingSurface surface;
    surface.DoBegin();
    std::vector<TouchEvent*> made;
    made.reserve(64);
    const int64_t before = allocations.load();
    for (int32_t i = 0; i < 64; ++i)
        made.push_back(
            surface.CreateTouchEvent(i % 2 ? TouchEvent::TYPE_LOST : TouchEvent::TYPE_LEAVE));
    EXPECT_EQ(allocations.load() - before, 0);
    for (int32_t i = 0; i < 64; ++i) {
        EXPECT_EQ(made[size_t(i)]->type, i % 2 ? TouchEvent::TYPE_LOST : TouchEvent::TYPE_LEAVE);
        EXPECT_FALSE(made[size_t(i)]->hasPinchPoints);
    }
    std::sort(made.begin(), made.end());
    EXPECT_EQ(std::adjacent_find(made.begin(), made.end()), made.end());  // none twice
}

// Each registration hands back what the last one took: the same entries of
// the pools of areas and of options, in the same order, whatever their
// number (past the pools' first room too).
TEST(TouchAllocation, ARegistrationTakesTheEntriesTheLastOneGaveBack) {
    using tovel::vanta::ui::TouchOption;
    TouchOption::ClearPoolForTest();
    touchtest::CountingSurface surface;
    const size_t room = surface.ComponentRoom(), options = TouchOption::PoolSize();
    auto pass = [&](int32_t areas) {
        std::vector<const void*> taken;
        surface.ClearTouchComponent();
        TouchOption::UnlockPool();
        surface.BeginTouchRegist(nullptr);
        for (int32_t i = 0; i < areas; ++i) {
            TouchOption* option = TouchOption::Create();
            taken.push_back(option);
            taken.push_back(surface.AddTouchComponent(i, i, 0, 2, 2, i, option));
        }
        surface.EndTouchRegist(nullptr);
        return taken;
    };
    const int32_t most = int32_t(std::max(room, options)) + 2;
    for (int32_t areas : {1, 5, 3, most}) {
        const auto first = pass(areas);
        EXPECT_EQ(pass(areas), first) << areas;
    }
    EXPECT_EQ(surface.ComponentRoom(), std::max(room, size_t(most)));
    EXPECT_EQ(TouchOption::PoolSize(), std::max(options, size_t(most)));
    TouchOption::ClearPoolForTest();
}

// A surface lives on across a reset of the input (a game's pad lives for the
// process): the reset frees the options it made, each as a new one, so the
// next run's first frames take none from the heap and see nothing of the last.
TEST(TouchAllocation, AnInputResetFreesThePoolAsNewAndKeepsItsRoom) {
    using tovel::vanta::ui::TouchOption;
    TouchOption::ClearPoolForTest();
    touchtest::CountingSurface surface;
    const size_t made = TouchOption::PoolSize();
    ASSERT_GE(made, 50u);
    auto pass = [&] {
        surface.ClearTouchComponent();
        TouchOption::UnlockPool();
        surface.BeginTouchRegist(nullptr);
        for (int32_t i = 0; i < 50; ++i)
            surface.AddTouchComponent(i, i, 0, 2, 2, i,
                                      TouchOption::Create(TouchOption::FLAG_TOP_PRIORITY)
                                          ->Margin(1, 2, 3, 4)
                                          ->Keys(i)
                                          ->ExtendValues(i)
                                          ->Collision(2));
        surface.EndTouchRegist(nullptr);
    };
    pass();
    TouchOption* held = surface.GetComponent(7)->option;
    held->hasCount = 1;  // held by an image when the run ends
    surface.ClearTouchComponent();
    tovel::vanta::ui::ResetInputHooks();
    EXPECT_EQ(TouchOption::PoolSize(), made);

    const TouchOption fresh;
    std::vector<TouchOption*> all;
    all.reserve(made);
    const int64_t before = allocations.load();
    for (size_t i = 0; i < made; ++i)
        all.push_back(TouchOption::Create());
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(TouchOption::PoolSize(), made);
    EXPECT_NE(std::find(all.begin(), all.end(), held), all.end());
    for (const TouchOption* o : all) {
        EXPECT_EQ(o->flag, fresh.flag);
        EXPECT_EQ(o->collisionBits, fresh.collisionBits);
        EXPECT_EQ(o->hasCount, 0);
        EXPECT_EQ(o->margin, fresh.margin);
        EXPECT_EQ(o->keys, fresh.keys);
        EXPECT_EQ(o->extendValues, fresh.extendValues);
        EXPECT_FALSE(bool(o->onTouchEvent));
    }
    TouchOption::ClearPoolForTest();
}

}  // namespace
