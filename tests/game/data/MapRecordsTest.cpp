// The map records: the grid a map builds and its lot test.
#include "game/data/MapRecords.h"

#include "framework/core/Exception.h"
#include "tests/game/data/MasterFixture.h"

namespace sweetshop::test {
namespace {

using game::data::Map;
using MapTest = MasterTest;

TEST_F(MapTest, InitBuildsAHundredSquareGridWithChipsInItsCorner) {
    App();
    Map map;
    map.Init(String(u"ignored"));
    EXPECT_EQ(map.GetWidthNum(), 100);
    EXPECT_EQ(map.GetHeightNum(), 100);
    int32_t chips = 0;
    // Rows come first, columns second. The total of 100 chips, with [10][0] and [0][10] empty,
    // fits a filled corner of 10 by 10 in the larger grid.
    for (const auto& row : map.mapchips_)
        for (const auto& chip : row)
            chips += bool(chip);
    EXPECT_EQ(chips, 100);
    // A chip's place is its index times 20: column 7 gives x 140 and row 3 gives y 60, so swapped
    // indices would fail here.
    const auto& chip = *map.mapchips_[3][7];
    EXPECT_EQ(chip.xi_, 140);
    EXPECT_EQ(chip.yi_, 60);
    EXPECT_EQ(chip.parentXi_, -1);
    EXPECT_FALSE(map.mapchips_[10][0]);
    EXPECT_FALSE(map.mapchips_[0][10]);
    EXPECT_EQ(Map().GetWidthNum(), 0);
}

TEST_F(MapTest, UnsetLotHoldsOnlyTheOrigin) {
    App();
    const Map map;
    EXPECT_TRUE(map.CheckLot(0, 0));
    for (auto [x, y] : {std::pair{1, 0}, {0, 1}, {-1, 0}, {0, -1}})
        EXPECT_FALSE(map.CheckLot(x, y)) << x << "," << y;
}

TEST_F(MapTest, ModelIdsAreCheckedAgainstTheEmptyModelList) {
    App();
    game::data::MapChip chip(2, 3);
    // Id -1 passes even with no models loaded, while 0 already needs a first entry in the list and
    // throws.
    chip.SetModelId(-1, 0);
    EXPECT_THROW(chip.SetModelId(0, 0), core::IndexOutOfRangeException);
    game::data::Building b(1, 1);
    b.SetModelId(-1, 4);
    EXPECT_EQ(b.frame_, 4);
    EXPECT_FALSE(b.GetModel());
}

}  // namespace
}  // namespace sweetshop::test
