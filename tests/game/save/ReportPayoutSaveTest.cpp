// A game saved in the middle of the monthly report's payout pays the rest
// once the board is drawn again after loading: what is owed is kept by the
// game record, not by the screen.

#include "game/making/MakingForm.h"
#include "game/screen/MonthlyReport.h"
#include "tests/game/save/SaveFixture.h"

namespace sweetshop::test {
namespace {

using ReportPayoutSave = SaveTest;

TEST_F(ReportPayoutSave, TheRestIsPaidAfterLoading) {
    AppData& a = RealGame();
    // What the title's continue builds.
    game::sweets::MaterialList::Create();
    auto& recipes = game::sweets::WorldSweets::Get().allRecipe_;
    while (recipes.size() < size_t(WorldState::RECIPE_ALL))
        recipes.push_back(core::New<game::sweets::Sweets>());
    PersonPools();
    a.SetSaveInt(AppData::SAVEI_MONTH, 5);
    a.SetSaveInt(AppData::SAVEI_WEEK, 0);
    a.SetSaveInt(AppData::SAVEI_TIME, (4 * 3600 + 600) * 4);  // 04:10
    a.SetSaveInt(AppData::SAVEI_THIS_MONTH_COME_AMOUNT, 5000);
    a.SetSaveInt(AppData::SAVEI_THIS_MONTH_SELL_AMOUNT, 5000);
    a.AddThisMonthSales(5000000);
    const int32_t medals = a.GetMedal();
    game::screen::DrawMonthlyNews3(nullptr);
    game::screen::DrawMonthlyNews3(nullptr);
    const int32_t owedPlusOne = a.GetSaveInt(AppData::SAVEI_ADD_MEDAL_THIS_MONTH);
    ASSERT_GT(owedPlusOne, 1);
    GameSave::SaveGame(a, false);

    AppData& b = Fresh();
    const LoadReport r = GameSave::LoadGame(b, 0);
    ASSERT_EQ(r.result, LoadResult::Loaded) << r.error.ToUtf8() << " at " << r.step;
    EXPECT_EQ(b.GetMedal(), medals + 2);
    int32_t frames = 0;
    while (b.GetSaveInt(AppData::SAVEI_ADD_MEDAL_THIS_MONTH) > 1 && frames < 100) {
        game::screen::DrawMonthlyNews3(nullptr);
        ++frames;
    }
    EXPECT_EQ(frames, owedPlusOne - 1);
    EXPECT_EQ(b.GetMedal(), medals + 2 + owedPlusOne - 1);
}

}  // namespace
}  // namespace sweetshop::test
