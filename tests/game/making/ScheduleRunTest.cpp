// The shop screen's schedule over the real production rules: a reserved
// area applies at 06:00 and its fee is charged at 08:00; a found base
// arrives at the sixth 13:00; sets arrive at 15:00 of even months only.
#include "game/making/OwnedItems.h"
#include "game/making/ProductionAreas.h"
#include "game/making/ProductionWindowKinds.h"
#include "game/sweets/SweetMaterial.h"
#include "tests/game/screen/ScreenFixture.h"

namespace sweetshop::test {
namespace {

namespace mk = game::making;

class ScheduleRunTest : public ScreenTest {
  protected:
    ScheduleRunTest() {
        mk::RegisterProductionKinds();
        A().frmGame_ = screen;
        game::sweets::MaterialList::Create();
        SetInt(AppData::SAVEI_PRODUCTION, 0);
        A().SetReserveProduction(-1);
    }
    ~ScheduleRunTest() override { A().frmGame_ = nullptr; }
};

TEST_F(ScheduleRunTest, AReservedAreaAppliesAtSixAndIsChargedAtEight) {
    WorldState::Get().prouctionAvailable_[2] = true;
    A().SetReserveProduction(2);
    A().AddMoney(100000);
    screen->HourlySchedule(0, 1, 5);
    EXPECT_EQ(mk::GetNowProduction(), 0);
    screen->HourlySchedule(0, 1, 6);
    EXPECT_EQ(mk::GetNowProduction(), 2);
    EXPECT_EQ(A().GetReserveProduction(), -1);
    ASSERT_EQ(Only({"window "}).size(), 1u);
    const int32_t before = A().GetThisMonthProductionContract();
    screen->HourlySchedule(0, 1, 8);
    EXPECT_EQ(A().GetThisMonthProductionContract() - before, mk::GetProductionContract(2));
    EXPECT_EQ(mk::GetProductionContract(2), 2000);
}

TEST_F(ScheduleRunTest, DiscoveryAtThirteenAndSetsInEvenMonths) {
    WorldState::Get().newRecipeDiscover[1] = 7;  // base 1 found this month
    for (int32_t month = 1; month <= 6; ++month) {
        screen->HourlySchedule(0, month, 13);
        EXPECT_EQ(mk::GetKindItem(12), month == 6 ? 1 : 0) << month;
    }
    EXPECT_EQ(mk::GetShopItemAmount(42), 3);
    ASSERT_EQ(Only({"window "}).size(), 1u);
    EXPECT_NE(Only({"window "})[0].find("の制作に成功"), std::string::npos);
    screen->HourlySchedule(0, 7, 15);  // odd month: nothing arrives
    EXPECT_EQ(mk::GetShopItemAmount(42), 3);
    ScriptRandom({0});
    screen->HourlySchedule(0, 8, 15);
    EXPECT_EQ(mk::GetShopItemAmount(42), 4);
    // The hour's customer limit draws first, then the set its one.
    EXPECT_EQ(bounds, (std::vector<int32_t>{5, 1}));
}

}  // namespace
}  // namespace sweetshop::test
