// An animation's first query, in whatever frame it falls, takes no heap
// memory: its work buffers come with its data.

#include "tests/CountingNew.h"

#include <gtest/gtest.h>

#include "tests/framework/text/SebFixture.h"

namespace sebtest {
namespace {

class SebAllocation : public SebTest {};

TEST_F(SebAllocation, FirstQueriesOfALoadedAnimationAndItsCopyAllocateNothing) {
    auto seb = Load(
        "frames 10\nlayer\nkey 0 tex=0 x=0\nkey 8 tex=0 x=80\nlayer\nkey 0 tex=1 y=4\n"
        "layer\nkey 2 tex=2 w=6");
    auto copy = core::New<Seb>(*seb);
    const int64_t before = allocations.load();
    const auto sprites = seb->GetSprites(4);
    const int32_t x4 = sprites[0][Seb::SP_TRANS_X];
    const int32_t x8 = copy->GetSprites(8)[0][Seb::SP_TRANS_X];
    const int32_t w2 = copy->Get(2)[2][Seb::SP_W];
    const int32_t* layer2 = seb->GetSprite(2, 2);
    EXPECT_EQ(allocations.load() - before, 0);

    // Each animation answers from buffers of its own: the copy's queries
    // leave the first one's records as they were.
    EXPECT_EQ(x4, 40);
    EXPECT_EQ(x8, 80);
    EXPECT_EQ(w2, 6);
    ASSERT_NE(layer2, nullptr);
    EXPECT_EQ(layer2[Seb::SP_W], 6);
    EXPECT_EQ(sprites[0][Seb::SP_TRANS_X], 40);
}

}  // namespace
}  // namespace sebtest
