// Building trip customers and drawing their drops allocates nothing: the
// pre-simulation does both for every customer of every slot.

#include <gtest/gtest.h>

#include "game/state/GameContext.h"
#include "game/trip/MoveItem.h"
#include "game/trip/MoveSalesCustomer.h"
#include "tests/CountingNew.h"
#include "tests/game/trip/TablesFixture.h"

namespace sweetshop::test {
namespace {

using game::trip::MoveItem;
using game::trip::MoveSalesCustomer;

class TripAllocationTest : public TablesTest {};

TEST_F(TripAllocationTest, CustomersAndDropsAllocateNothing) {
    uint32_t turn = 0;
    // A script that records nothing, so only the trip code can allocate.
    game::state::GameContext::Current().randomScript_ = [&turn](int32_t n) {
        return int32_t(turn++ * 2654435761u % uint32_t(n));
    };
    // The first calls make the world's parts (the kept answers, the saved
    // slots) and the talk table's texts.
    MoveSalesCustomer::GetLikeSweets(1);
    MoveSalesCustomer(1).GetNowDropItem(0);
    MoveItem warm(0);
    const int64_t before = allocations.load();
    int64_t sum = 0;
    for (int round = 0; round < 20; ++round)
        for (int32_t id = 0; id <= 97; ++id) {
            MoveSalesCustomer c(id);
            const auto drop = c.GetNowDropItem(round);
            const auto like = MoveSalesCustomer::GetLikeSweets(id);
            sum += c.buyLimit_ + c.type_ + drop[1] + like.finalTaste_ + c.name_.Length() +
                   MoveSalesCustomer::GetBuyDamage(id) + MoveSalesCustomer::GetHaveItem(id)[2] +
                   MoveSalesCustomer::GetPlaceList(round % 11, id % 5 + 1).size();
            MoveItem item(id % 63);
            item.amount_ = round * 5;
            item.Update();
            sum += item.stamina_ + item.name_.Length();
        }
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_NE(sum, 0);
}

}  // namespace
}  // namespace sweetshop::test
