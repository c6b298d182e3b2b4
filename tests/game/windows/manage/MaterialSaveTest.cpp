// The medal level-up's automatic save through the game record's own save:
// the record in the data folder, read back into a fresh game, holds the new
// level with no experience.
#include <gtest/gtest.h>

#include "game/save/GameSave.h"
#include "game/save/SaveParts.h"
#include "game/state/SaveStore.h"
#include "tests/game/save/PlayedWorld.h"
#include "tests/game/windows/manage/ItemWindowsFixture.h"

namespace sweetshop::test {
namespace {

using game::save::GameSave;
using game::save::LoadResult;
using game::state::SaveStore;

class MaterialSaveTest : public ItemWindowsTest {
  protected:
    MaterialSaveTest() { GameSave::ForgetProcess(); }
    ~MaterialSaveTest() override { GameSave::ForgetProcess(); }
};

TEST_F(MaterialSaveTest, MedalLevelUpSavedAndReadBack) {
    AppDataSetup setup;
    setup.store = SaveStore::RecordStores();
    StateTest::App(std::move(setup));
    app_->InitSystemSaveData();
    app_->SetSaveData(AppData::NewSaveData());
    played::ListInstalls(*app_);
    auto& recipes = WorldSweets::Get().allRecipe_;
    while (recipes.size() < size_t(WorldState::RECIPE_ALL))
        recipes.push_back(core::New<game::sweets::Sweets>());
    W().availList_[0] = true;
    auto piece = Piece(0);
    piece->exp_ = std::max(0, piece->NextLvNeedExp() - 30);
    const int32_t level = piece->lv_;
    app_->AddMedal(50);
    Open(game::windows::manage::MakeMaterialInfoForm());
    Decide();
    ASSERT_EQ(TopKind(), WindowKinds::TYPE_MATERIAL_DETAIL);
    Decide();
    Steps(70);
    ASSERT_EQ(piece->lv_, level + 1);
    manager->RemoveAllForms();
    Frame();

    // A fresh game reads the record back from the data folder.
    WorldState::Reset();
    game::state::GameContext::Rebuild();
    MaterialList::Create();
    AppDataSetup again;
    again.store = SaveStore::RecordStores();
    StateTest::App(std::move(again));
    app_->InitSystemSaveData();
    ASSERT_NE(Piece(0)->lv_, level + 1);
    const auto report = GameSave::LoadGame(*app_, 0);
    ASSERT_EQ(report.result, LoadResult::Loaded) << report.error.ToUtf8() << " at " << report.step;
    EXPECT_EQ(Piece(0)->lv_, level + 1);
    EXPECT_EQ(Piece(0)->exp_, 0);
}

}  // namespace
}  // namespace sweetshop::test
