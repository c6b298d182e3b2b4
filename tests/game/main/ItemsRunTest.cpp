// The item and material windows in a new game on the headless host, opened
// from the shop screen's sub-menu and driven by host keys and taps:
// strengthening (twelve items on one material, the bonus notice, a level-up),
// the material detail's medal level-up and its save read back by a second
// start, and one synthesis. A record with counts, stock and a level past
// their limits is continued and every entry opened over it.
#include <string>
#include <vector>

#include "game/sweets/SweetMaterial.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/MoveItem.h"
#include "game/windows/manage/ItemWindows.h"
#include "tests/game/main/ManageRun.h"

namespace sweetshop::test {
namespace {

using game::sweets::Material;
using game::sweets::MaterialList;
using game::sweets::WorldSweets;

class ItemsRun : public ManageRun {
  protected:
    static auto& M() { return SubForm::Shared().manage; }
    static auto& T() { return SubForm::Shared().travel; }
    static WorldState& World() { return WorldState::Get(); }
    static int32_t Owned(int32_t id) { return World().haveEquipItemAll_[size_t(id)]; }
    static core::Ref<Material> Shown() {
        const auto& list = WorldSweets::Get().materialList_;
        const int32_t i = M().selected_;
        return i >= 0 && size_t(i) < list.size() ? list[size_t(i)] : core::Ref<Material>();
    }
    // The back soft key until the shop screen is on top, talks and events read.
    static void CloseToShop(GameRun& run) {
        for (int i = 0; i < 40 && run.TopId() != AppData::FORMID_GAME; ++i)
            Press(run,
                  TopKind() == WindowKinds::TYPE_TALK || TopKind() == WindowKinds::TYPE_EVENT
                      ? K::Return
                      : K::RightShift,
                  6);
        ASSERT_EQ(run.TopId(), AppData::FORMID_GAME) << Stack();
    }
    // Continues the saved game from the title to the shop screen.
    static void ContinueAtShop(GameRun& run) {
        ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_TITLE; }));
        run.host->Run(100);
        Press(run, K::Return);  // continue is chosen when there is a save
        ASSERT_TRUE(run.RunUntil(
            [&] {
                if (run.TopId() != AppData::FORMID_GAME && run.host->FrameCount() % 10 == 0)
                    Press(run, K::Return);
                return OnStack(AppData::FORMID_GAME) && run.TopId() == AppData::FORMID_GAME;
            },
            2000))
            << Stack();
    }
};

TEST_F(ItemsRun, StrengthenLevelUpByMedalsAndSynthesise) {
    int32_t leveledId = -1, leveledLv = 0;
    {
        GameRun run(assets, data.path);
        NewGameAtShop(run);
        AppData& app = run.State();
        app.AddMedal(500);
        World().haveEquipItemAll_.fill(0);
        World().haveEquipItemAll_[0] = 5;    // product 1 is five of item 0
        World().haveEquipItemAll_[35] = 12;  // entry 1 of the owned list
        game::windows::manage::SortShowMoveItem();

        // ---- strengthening: the list of owned materials, the first one
        SubMenu(run, 3, 0);  // "食材強化"
        ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_MATERIAL_USE_ITEM_LIST)) << Stack();
        run.host->Run(4);
        run.SavePng("run_items_material_list.png");
        Press(run, K::Return);
        ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_ITEM_USE)) << Stack();
        const core::Ref<Material> real = Shown();
        ASSERT_TRUE(real);
        const int32_t level = real->lv_;
        run.SavePng("run_items_use_list.png");
        // Item 35's row: the first tap marks it, the second decides.
        ASSERT_TRUE(
            TapArea(run, game::boot::GameView::ID_SLIST, SubForm::VALUE_SELECT_EQUIP_ITEM | 1));
        EXPECT_EQ(T().equipSelect_, 1);
        EXPECT_FALSE(M().itemAmountSelect_);
        ASSERT_TRUE(
            TapArea(run, game::boot::GameView::ID_SLIST, SubForm::VALUE_SELECT_EQUIP_ITEM | 1));
        ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_ITEM_USE)) << Stack();  // the help, once
        EXPECT_TRUE(World().GetFlag(Flag::FLAG_FIRST_ITEM_TO_MATERIAL));
        ASSERT_TRUE(M().itemAmountSelect_);
        for (int i = 0; i < 14; ++i)  // two past the owned count
            Press(run, K::RightArrow);
        EXPECT_EQ(M().nowUseItemAmount_, 12);
        run.SavePng("run_items_use_amount.png");
        Press(run, K::Return);
        ASSERT_EQ(TopKind(), WindowKinds::TYPE_SPECIAL_MINI_USE_ITEM_BONUS) << Stack();
        EXPECT_EQ(TopWindow()->header_.ToUtf8(), "ボーナス発生");
        run.host->Run(20);
        run.SavePng("run_items_use_bonus.png");
        Press(run, K::Return);  // the opening skipped
        Press(run, K::Return);  // closed
        ASSERT_EQ(TopKind(), WindowKinds::TYPE_ITEM_USE) << Stack();
        run.host->Run(30);
        run.SavePng("run_items_use_falling.png");
        ASSERT_TRUE(run.RunUntil([] { return M().useItemKeyWait_; }, 300));
        run.host->Run(4);
        run.SavePng("run_items_use_done.png");
        EXPECT_GT(real->lv_, level);
        EXPECT_GT(M().itemUseDrawLevelUp, 0);  // the mark stays until confirming
        EXPECT_EQ(Owned(35), 12);              // taken only on confirming
        Press(run, K::Return);
        EXPECT_FALSE(M().useItemKeyWait_);
        EXPECT_EQ(Owned(35), 0);
        EXPECT_EQ(real->item_use_amount, 12);
        EXPECT_EQ(T().equipSelect_, 0);  // item 0, the last entry left
        EXPECT_EQ(M().tempDetailMaterial->lv_, real->lv_);
        EXPECT_EQ(M().tempDetailMaterial->exp_, real->exp_);
        CloseToShop(run);

        // ---- the material detail: a level bought with medals
        SubMenu(run, 0, 1);  // "食材情報"
        ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_MATERIAL_INFO)) << Stack();
        run.host->Run(4);
        run.SavePng("run_items_material_info.png");
        // The first row that is not a plate (plates take no levels).
        const auto& listed = WorldSweets::Get().materialList_;
        size_t row = 0;
        while (row < listed.size() && listed[row]->genre_ == Material::GENRE_DISH)
            ++row;
        ASSERT_LT(row, 6u);
        for (size_t i = 0; i < row; ++i)
            Press(run, K::DownArrow);
        Press(run, K::Return);
        ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_MATERIAL_DETAIL)) << Stack();
        const core::Ref<Material> detail = Shown();
        ASSERT_TRUE(detail);
        const int32_t before = detail->lv_, medals = app.GetMedal();
        run.SavePng("run_items_material_detail.png");
        Press(run, K::Return, 30);
        run.SavePng("run_items_material_level_up.png");
        EXPECT_LT(app.GetMedal(), medals);
        ASSERT_TRUE(run.RunUntil([&] { return detail->lv_ == before + 1; }, 120));
        EXPECT_EQ(detail->exp_, 0);
        run.host->Run(30);  // the save written
        leveledId = detail->id_;
        leveledLv = detail->lv_;
        CloseToShop(run);

        // ---- one synthesis: product 1 from five of item 0
        SubMenu(run, 3, 2);  // "ｱｲﾃﾑ合成"
        ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_ITEM_COMPOTISION_LIST)) << Stack();
        EXPECT_TRUE(World().GetFlag(Flag::FLAG_FIRST_OPEN_COMPOSITION));
        run.host->Run(4);
        run.SavePng("run_items_synthesis_list.png");
        Press(run, K::Return);
        ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_ITEM_COMPOTISION_INFO)) << Stack();
        ASSERT_EQ(M().compInfoItemId_, 1);
        run.SavePng("run_items_synthesis_recipe.png");
        const int32_t had = Owned(1);
        Press(run, K::Return);
        ASSERT_EQ(TopKind(), WindowKinds::TYPE_EVENT) << Stack();
        EXPECT_NE(TopText().find("を合成しました！"), std::string::npos) << TopText();
        run.host->Run(10);
        run.SavePng("run_items_synthesis_done.png");
        EXPECT_EQ(Owned(0), 0);
        EXPECT_EQ(Owned(1), had + 1);
        CloseToShop(run);
    }

    // The medal level-up's automatic save, read back by a second start.
    GameRun again(assets, data.path);
    ContinueAtShop(again);
    ASSERT_GE(leveledId, 0);
    EXPECT_EQ(MaterialList::At(leveledId)->lv_, leveledLv);
    EXPECT_EQ(MaterialList::At(leveledId)->exp_, 0);
}

// Counts above 99 and below 0, a stock above 99, a level above 999 and a
// use count above 99 written by a save, taken as they are by the loader and
// met by every entry's window on the continued game.
TEST_F(ItemsRun, ARecordPastItsLimitsContinuedAndEveryEntryOpened) {
    int32_t damagedId = -1;
    {
        GameRun run(assets, data.path);
        NewGameAtShop(run);
        SubMenu(run, 0, 1);  // "食材情報": the list the detail walks
        ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_MATERIAL_INFO)) << Stack();
        for (const auto& m : WorldSweets::Get().materialList_)
            if (m->genre_ != Material::GENRE_DISH) {
                damagedId = m->id_;
                break;
            }
        ASSERT_GE(damagedId, 0);
        CloseToShop(run);
        auto& w = World();
        w.haveEquipItemAll_.fill(0);
        w.haveEquipItemAll_[2] = 120;
        w.haveEquipItemAll_[3] = -2;
        w.haveEquipItemAll_[4] = 99;
        w.shop_item_stock.fill(0);
        w.shop_item_stock[2] = 120;
        w.shop_item_stock[80] = 1;
        MaterialList::At(damagedId)->lv_ = 5000;
        MaterialList::At(damagedId)->item_use_amount = 120;
        run.State().AddMedal(1000);
        run.State().AddMoney(100000000);
        game::state::AppData::GetInstance()->SaveGame(false);
    }

    GameRun run(assets, data.path);
    ContinueAtShop(run);
    AppData& app = run.State();
    auto& w = World();
    // The trip's own rule holds counts above 99 at 99 once loaded; a count
    // just below 0 stays.
    EXPECT_LE(w.haveEquipItemAll_[2], 99);
    ASSERT_EQ(w.haveEquipItemAll_[3], -2);
    ASSERT_EQ(w.shop_item_stock[2], 120);
    ASSERT_EQ(MaterialList::At(damagedId)->lv_, 5000);

    // Strengthening: the owned list holds no entry below 1 and none above 99.
    SubMenu(run, 3, 0);
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_MATERIAL_USE_ITEM_LIST)) << Stack();
    Press(run, K::Return);
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_ITEM_USE)) << Stack();
    const auto& shown = game::windows::manage::ShownItems();
    ASSERT_EQ(shown.count, 2);
    EXPECT_EQ(shown.entries[0].id, 2);
    EXPECT_EQ(shown.entries[0].amount, 99);
    Press(run, K::Return);
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_ITEM_USE)) << Stack();
    Press(run, K::LeftArrow);  // below 1: the owned count, at most 99
    EXPECT_GE(M().nowUseItemAmount_, 1);
    EXPECT_LE(M().nowUseItemAmount_, 99);
    run.SavePng("run_damaged_use_amount.png");
    CloseToShop(run);

    // The detail of the piece past the top level: no level sold.
    SubMenu(run, 0, 1);
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_MATERIAL_INFO)) << Stack();
    const auto& listed = WorldSweets::Get().materialList_;
    size_t at = 0;
    while (at < listed.size() && listed[at]->id_ != damagedId)
        ++at;
    ASSERT_LT(at, 6u);
    for (size_t i = 0; i < at; ++i)
        Press(run, K::DownArrow);
    Press(run, K::Return);
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_MATERIAL_DETAIL)) << Stack();
    ASSERT_EQ(Shown()->id_, damagedId);
    const int32_t medals = app.GetMedal();
    Press(run, K::Return, 80);
    run.SavePng("run_damaged_detail.png");
    EXPECT_EQ(MaterialList::At(damagedId)->lv_, 5000);
    EXPECT_EQ(app.GetMedal(), medals);
    CloseToShop(run);

    // Synthesis over the counts as loaded.
    SubMenu(run, 3, 2);
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_ITEM_COMPOTISION_LIST)) << Stack();
    Press(run, K::RightArrow);
    Press(run, K::Return);
    run.SavePng("run_damaged_synthesis.png");
    for (size_t id = 0; id < w.haveEquipItemAll_.size(); ++id)
        EXPECT_LE(w.haveEquipItemAll_[id], 99) << id;
    EXPECT_EQ(w.haveEquipItemAll_[3], -2);  // nothing taken from it
    CloseToShop(run);

    // The merchant: the ware stocked past 99 sells one.
    SubMenu(run, 4, 0);
    ASSERT_TRUE(TalksUntil(run, WindowKinds::TYPE_BUY)) << Stack();
    run.SavePng("run_damaged_merchant.png");
    const int64_t money = app.GetNowMoney();
    Press(run, K::Return);  // id 2, the first ware
    EXPECT_LT(app.GetNowMoney(), money);
    EXPECT_EQ(w.shop_item_stock[2], 119);
    CloseToShop(run);
}

}  // namespace
}  // namespace sweetshop::test
