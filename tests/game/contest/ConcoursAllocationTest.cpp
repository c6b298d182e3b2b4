// A contest is made whenever a window or the battle needs one, the list
// every frame: making one, reading its data, scoring a sweet and looking up
// its prize take no heap memory.
#include "tests/CountingNew.h"
#include "tests/game/contest/ContestFixture.h"

namespace sweetshop::test {
namespace {

TEST_F(ContestTest, ContestsScoresAndPrizesAllocateNothing) {
    Sweets s;
    s.sweet_ = 4;
    s.calory_ = 900;
    s.sellPrice_ = 12000;
    s.finalAppearance_ = s.finalTaste_ = s.finalFlavor_ = 500;
    int64_t sum = 0;
    const int64_t before = allocations.load();
    for (int32_t id = -1; id <= 24; ++id)
        for (int32_t lv = 0; lv <= 4; ++lv) {
            Concours c(id, lv);
            sum += c.name_.Length() + c.caption_.Length() + c.needTaste_ +
                   Concours::GetExpense(id, lv) + Concours::GetConcoursHuman(id)[1];
            sum += Concours::CulcConcourOriginal_A(id, lv, s) +
                   Concours::CulcConcourOriginal_B(id, lv, s) +
                   Concours::CulcConcourOriginal_C(id, lv, s) +
                   Concours::CulcConcourComplete_A(id, lv, s) +
                   Concours::CulcConcourComplete_B(id, lv, s) +
                   Concours::CulcConcourComplete_C(id, lv, s);
            sum += c.GetVariousReward(id, lv)[1] + c.tempCaption.Length() +
                   c.GetRewardItemMatome(id, lv)[0];
            const Concours copy = c;
            sum += copy.name_.Length();
        }
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_NE(sum, 0);
}

}  // namespace
}  // namespace sweetshop::test
