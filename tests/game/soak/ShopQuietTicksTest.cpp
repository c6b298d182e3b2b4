// The shop's quiet ticks (a business hour, the shop on top, no window, no
// input) take no heap memory, from the first game of the process on: the
// states, materials and notices that first show in one are made ahead.

#include "tests/CountingNew.h"

#include <gtest/gtest.h>

#include "tests/game/soak/SoakRun.h"

namespace sweetshop::test::soak {
namespace {

// Three months reach a figure's first draws in both halves of a pass, tinted
// and not, and a clerk's first level-up notice.
TEST(ShopQuietTicks, TakeNoHeapOverTheFirstMonths) {
    Assets assets;
    SoakOptions o;
    o.seed = 1;
    o.months = 3;
    o.hourlyFrames = false;
    o.allocations = [] { return allocations.load(std::memory_order_relaxed); };
    SoakRun run(assets, o);
    ASSERT_TRUE(run.NewGame()) << "the new game did not reach the shop screen";
    const SoakResult r = run.Run();
    for (const auto& p : r.problems)
        ADD_FAILURE() << p;
    EXPECT_GT(r.quietTicks, r.ticks / 2);
    EXPECT_EQ(r.quietAllocations, 0) << "over " << r.quietTicks << " quiet ticks";
}

}  // namespace
}  // namespace sweetshop::test::soak
