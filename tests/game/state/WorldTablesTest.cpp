// The constant tables and the first values a fresh world starts from.

#include <gtest/gtest.h>

#include <cstdint>

#include "game/state/WorldState.h"
#include "game/state/WorldTables.h"

namespace sweetshop::test {
namespace {

using game::state::WorldState;
namespace tables = game::state::tables;

// The doubles are compared exactly, so the table has to hold the products as double arithmetic
// rounds them, not the decimal values they stand for.
TEST(WorldTables, ProductionMultipliersAreTheExactDoubleProducts) {
    // 1.1 * 1.2 * ... * 1.5 in double sits just under 5.621616.
    EXPECT_EQ(int32_t(tables::kLvExpMag[7] * 1000000), 5621615);
    // The counterpart: the decimal literal survives the same scaling and truncation, so the
    // missing unit above comes from the product's rounding, not from the cast.
    EXPECT_EQ(int32_t(5.621616 * 1000000), 5621616);
    EXPECT_EQ(tables::kLvExpMag[0], 1.0);
    EXPECT_EQ(tables::kLvExpMag[1], 1.1);
    // Multiplied from left to right. Another order of the factors could round differently in the
    // last bit and fail the comparison.
    EXPECT_EQ(tables::kLvExpMag[9], 1.0 * 1.1 * 1.2 * 1.2 * 1.3 * 1.3 * 1.4 * 1.5 * 1.6 * 1.7);
    // The last step leaves the series and is a fixed value.
    EXPECT_EQ(tables::kLvExpMag[10], 10000.0);
}

TEST(WorldTables, StepsRunsAndTracks) {
    EXPECT_EQ(tables::kMoveSaleNeedExp.front(), 20);
    // Samples near the end catch a missing or extra entry in the middle of the table, which would
    // shift these.
    EXPECT_EQ(tables::kMoveSaleNeedExp[97], 2555555);
    EXPECT_EQ(tables::kMoveSaleNeedExp.back(), 999999999);

    // The eaten sweet's offsets of the frames shown (frame mod 20).
    for (int32_t f = 0; f < 20; ++f) {
        SCOPED_TRACE(f);
        // Frame 4, for example, is at 10,2: x moves at frame 5, while y has already reached 2 at
        // frame 4.
        const int32_t x = f < 5 ? 10 : 11;
        const int32_t y = f < 2 ? 0 : f < 4 ? 1 : 2;
        EXPECT_EQ(tables::kEatSucretPosX[size_t(f)], x);
        EXPECT_EQ(tables::kEatSucretPosY[size_t(f)], y);
    }
    // Past frame 20 the table goes on and y comes back down: 2 at 27, 1 at 29, 0 from 30.
    EXPECT_EQ(tables::kEatSucretPosY[27], 2);
    EXPECT_EQ(tables::kEatSucretPosY[29], 1);
    EXPECT_EQ(tables::kEatSucretPosY[30], 0);
    EXPECT_EQ(tables::kEatSucretPosY[39], 0);

    EXPECT_EQ(tables::kJumpTresureItemY[43], 10);
    // The fall from 10 to 0 gets steeper with each step until it stops at 48, and the rest of the
    // track stays at 0.
    EXPECT_EQ((std::array{tables::kJumpTresureItemY[44], tables::kJumpTresureItemY[45],
                          tables::kJumpTresureItemY[46], tables::kJumpTresureItemY[47],
                          tables::kJumpTresureItemY[48], tables::kJumpTresureItemY[131]}),
              (std::array{9, 8, 6, 3, 0, 0}));
    EXPECT_EQ(tables::kTresureOffX[51], 23);
    EXPECT_EQ(tables::kTresureOffX[52], 22);
    EXPECT_EQ(tables::kTresureOffX[58], 4);
    EXPECT_EQ(tables::kTresureOffX[59], 0);
    EXPECT_EQ(tables::kTresureOffX[151], 0);

    EXPECT_EQ(tables::kSugorokuMap[0], 2);
    EXPECT_EQ(tables::kSugorokuMap[1], 11);  // the start square
    EXPECT_EQ(tables::kSugorokuMap[24], 12);
    EXPECT_EQ(tables::kSugorokuMap[49], 9);
}

// A world no game has touched, and the one Reset() gives after a game has
// changed everything, hold the same first values.
TEST(WorldTables, AFreshWorldAndAResetOneHoldTheFirstValues) {
    // Run on both worlds, so that a default restored by construction but missed by Reset() cannot
    // slip through.
    auto check = [](WorldState& w) {
        EXPECT_EQ(w.moveSaleNeedExp_, tables::kMoveSaleNeedExp);
        EXPECT_EQ(w.lv_exp_mag, tables::kLvExpMag);
        EXPECT_EQ(w.sugorokuMap_, tables::kSugorokuMap);
        EXPECT_EQ(w.sugorokuJPMap_, tables::kSugorokuJPMap);
        EXPECT_EQ(w.jump_tresure_item_y, tables::kJumpTresureItemY);
        EXPECT_EQ(w.tresure_off_x, tables::kTresureOffX);
        for (const auto* stops : {&w.sugorokuMapRandomStopFrame_, &w.sugorokuMapRandomStopColor_,
                                  &w.sugorokuMapRandomStopKind_})
            for (int32_t v : *stops)
                EXPECT_EQ(v, -1);
        // The sizes are asserted because index 96 is read next. A failed ASSERT leaves only the
        // lambda; the test itself continues.
        ASSERT_EQ(w.moveSellDiscoverItem_.size(), 97u);
        ASSERT_EQ(w.moveSellDiscoverItemTemp_.size(), 97u);
        EXPECT_EQ(w.moveSellDiscoverItem_[96].size(), 3u);
        EXPECT_EQ(w.drawSalesName_, core::String(u"お菓子"));
        EXPECT_EQ(w.eatTableAvailable[0], 100);
        EXPECT_EQ(w.eatTableAvailable[1], -1);
        EXPECT_FALSE(w.CheckNewInteriorInnerShopExist());
        EXPECT_FALSE(w.swapAllNewFlag_);
    };
    // There is no fixture here, so the test clears whatever earlier tests left in the shared
    // world.
    WorldState::Reset();
    check(WorldState::Get());

    // Valid only until the next Reset(), so the world is fetched again for the second check.
    WorldState& played = WorldState::Get();
    played.moveSaleNeedExp_.fill(1);
    played.lv_exp_mag.fill(2.0);
    played.sugorokuMap_.fill(3);
    played.sugorokuMapRandomStopKind_.fill(4);
    // Emptying the list makes the size checks prove that it is rebuilt, not just refilled.
    played.moveSellDiscoverItem_.clear();
    played.drawSalesName_ = core::String(u"ケーキ");
    played.eatTableAvailable.fill(5);
    played.newFlagInteriorInnerShop_[8] = true;
    played.SetUpdateNewFlag();
    WorldState::Reset();
    check(WorldState::Get());
    // Leaves a fresh world for the tests that follow in the same process.
    WorldState::Reset();
}

}  // namespace
}  // namespace sweetshop::test
