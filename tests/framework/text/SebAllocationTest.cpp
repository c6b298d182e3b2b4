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

// A thread's drawing blocks by layer count: an animation of more layers
// met later leaves the block of a smaller one for its next draw.
TEST_F(SebAllocation, ALargerAnimationMetLaterKeepsTheBlocksOfSmallerOnes) {
    auto two = Load("frames 4\nlayer\nkey 0 tex=0 x=3\nlayer\nkey 0 tex=1 y=5");
    std::string many = "frames 4\n";
    for (int i = 0; i < 40; ++i)
        many += "layer\nkey 0 tex=0 x=" + std::to_string(i) + "\n";
    auto forty = Load(many);
    (void)two->GetSpritesLocal(0);
    (void)forty->GetSpritesLocal(0);
    const int64_t before = allocations.load();
    const auto sprites = two->GetSpritesLocal(0);
    EXPECT_EQ(allocations.load() - before, 0);
    ASSERT_EQ(sprites.size(), 2u);
    ASSERT_NE(sprites[0], nullptr);
    ASSERT_NE(sprites[1], nullptr);
    EXPECT_EQ(sprites[0][Seb::SP_TRANS_X], 3);
    EXPECT_EQ(sprites[1][Seb::SP_TRANS_Y], 5);
    const auto many40 = forty->GetSpritesLocal(0);
    ASSERT_NE(many40[39], nullptr);
    EXPECT_EQ(many40[39][Seb::SP_TRANS_X], 39);
}

}  // namespace
}  // namespace sebtest
