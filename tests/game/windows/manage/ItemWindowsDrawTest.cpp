// The item, material, synthesis and shop windows drawn on the headless host
// from the project's stand-in art, in the states the player sees (kept as
// pictures with SWEETSHOP_KEEP_PNG=folder): each draws inside its frame and
// registers the touch areas its keys answer.
#include <gtest/gtest.h>

#include "game/making/OwnedItems.h"
#include "game/state/WorldState.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/manage/ItemWindows.h"
#include "tests/game/windows/DrawRig.h"

namespace sweetshop::test {
namespace {

using game::state::Flag;
using game::state::WorldState;
using game::sweets::Material;
using game::sweets::MaterialList;
using game::sweets::WorldSweets;

constexpr uint32_t kBackdrop = 0x202020;

class ItemWindowsDrawTest : public DrawRig {
  protected:
    ItemWindowsDrawTest() {
        MaterialList::Create();
        game::windows::manage::InstallItemWindowKinds();
        auto& w = WorldState::Get();
        w.SetFlag(Flag::FLAG_FIRST_ITEM_TO_MATERIAL);
        w.SetFlag(Flag::FLAG_FIRST_OPEN_COMPOSITION);
        w.haveEquipItemAll_.fill(0);
        for (int32_t id = 0; id < 9; ++id)
            w.haveEquipItemAll_[size_t(id)] = 3 + id;
        w.haveEquipItemAll_[0] = 6;
        w.haveEquipItemAll_[1] = 12;
        w.haveEquipItemAll_[35] = 40;
        w.availList_.fill(false);
        for (int32_t id = 0; id < Material::MATERIAL_MASTER && decos_.size() < 8; ++id)
            if (auto m = MaterialList::At(id); m && m->genre_ == Material::GENRE_DECO)
                decos_.push_back(id);
        for (int32_t id : decos_)
            w.availList_[size_t(id)] = true;
        w.shop_item_stock.fill(0);
        for (int32_t id : {0, 1, 2, 5, 11, 70, 75})
            w.shop_item_stock[size_t(id)] = 2;
        app->AddMedal(500);
        app->AddMoney(2000000);
        app->AddPlatinumMedal(20, 0);
        game::windows::manage::SortShowMoveItem();
        auto back = core::New<ViewForm>(900);
        back->draw = [](Graphics* g) {
            g->SetColor(0xFF202020);
            g->FillRect(0, 0, 240, 300);
        };
        Start(back);
    }
    // Pixels the window changed over the backdrop.
    int Drawn() { return NotColour(0, 0, 240, 300, kBackdrop); }
    std::vector<int32_t> decos_;
};

TEST_F(ItemWindowsDrawTest, ItemUseInItsSteps) {
    WorldSweets::Get().materialList_ = {MaterialList::At(decos_[0])};
    SubForm::Shared().manage.selected_ = 0;
    SubForm* w = Open(game::windows::manage::MakeItemUseForm(core::String(), 0));
    SavePng("item_use_list.png");
    EXPECT_GT(Drawn(), 5000);
    EXPECT_FALSE(keeping.Of(GameView::ID_SLIST).empty());  // the rows
    EXPECT_EQ(keeping.Of(GameView::ID_PREV2).size(), 1u);  // two pages of items
    auto& m = SubForm::Shared().manage;
    SubForm::Shared().travel.equipSelect_ = 9;  // item 35, after ids 0 to 8
    m.itemAmountSelect_ = true;
    m.nowUseItemAmount_ = 12;
    Run(2);
    SavePng("item_use_amount.png");
    EXPECT_EQ(keeping.Of(GameView::ID_PREV).size(), 1u);
    EXPECT_EQ(keeping.Of(GameView::ID_DLGCMD).size(), 1u);  // the use command
    w->Manage();
    m.itemAmountSelect_ = false;
    m.useItemEffectFrame_ = 1;
    m.nowUseItemChangeKind_ = {1, 1, -1, -1, -1};
    Run(40);
    SavePng("item_use_effect.png");
    m.useItemKeyWait_ = true;
    m.itemUseDrawLevelUp = 60;
    m.itemUseNowLevelUpSum = 3;
    Run(1);
    SavePng("item_use_done.png");
    EXPECT_EQ(keeping.Of(GameView::ID_DLGCMD).size(), 1u);  // the whole screen decides
    EXPECT_GT(Drawn(), 5000);
}

// At the top level the use command of an item that moves no parameter is
// greyed and offers no tap; one that moves the price keeps both.
TEST_F(ItemWindowsDrawTest, TopLevelUseCommandOnlyForAnItemThatChangesSomething) {
    auto& w = WorldState::Get();
    w.haveEquipItemAll_.fill(0);
    w.haveEquipItemAll_[15] = 2;  // price +10 up to 20
    w.haveEquipItemAll_[59] = 2;  // experience only
    game::windows::manage::SortShowMoveItem();
    auto piece = MaterialList::At(decos_[0]);
    piece->lv_ = Material::MAX_LV;
    WorldSweets::Get().materialList_ = {piece};
    SubForm::Shared().manage.selected_ = 0;
    Open(game::windows::manage::MakeItemUseForm(core::String(), 0));
    auto& m = SubForm::Shared().manage;
    m.itemAmountSelect_ = true;
    for (const auto& [entry, command] : {std::pair{0, 1u}, std::pair{1, 0u}}) {
        SCOPED_TRACE(entry);
        SubForm::Shared().travel.equipSelect_ = entry;
        Run(2);
        EXPECT_EQ(keeping.Of(GameView::ID_DLGCMD).size(), command);
    }
    SavePng("item_use_top_level_greyed.png");
}

TEST_F(ItemWindowsDrawTest, MaterialListsAndDetail) {
    SubForm* list = Open(game::windows::manage::MakeMaterialInfoForm());
    SavePng("material_info.png");
    EXPECT_EQ(keeping.Of(GameView::ID_LIST).size(), 6u);
    EXPECT_EQ(keeping.Of(GameView::ID_DLGPAGE).size(), 2u);  // nine materials, two pages
    EXPECT_EQ(list->drawTitle_.ToUtf8(), "強化する食材を選択 1/2");
    list->Pop();
    Run(2);
    list = Open(game::windows::manage::MakeItemUseMaterialListForm());
    SavePng("material_use_list.png");
    list->Pop();
    Run(2);
    WorldSweets::Get().materialList_ = {MaterialList::At(decos_[0]), MaterialList::At(decos_[1])};
    SubForm::Shared().manage.selected_ = 1;
    SubForm* d = Open(game::windows::manage::MakeMaterialDetailWindow());
    SavePng("material_detail.png");
    EXPECT_EQ(d->drawTitle_.ToUtf8(), "食材の詳細情報 2/2");
    EXPECT_EQ(keeping.Of(GameView::ID_LIST).size(), 1u);  // the level-up command
    d->Manage().materialLvUpTimer_ = 30;
    Run(1);
    SavePng("material_level_up.png");
    EXPECT_GT(Drawn(), 5000);
}

TEST_F(ItemWindowsDrawTest, SynthesisListAndRecipe) {
    SubForm* list = Open(game::windows::manage::MakeItemCompositionForm());
    SavePng("synthesis_list.png");
    EXPECT_EQ(list->drawTitle_.ToUtf8().rfind("どれを作りますか？", 0), 0u);
    EXPECT_FALSE(keeping.Of(GameView::ID_LIST).empty());
    Open(game::windows::manage::MakeItemCompositionInfoForm(2));
    SavePng("synthesis_recipe.png");
    EXPECT_EQ(keeping.Of(GameView::ID_DLGCMD).size(), 1u);  // 10 of item 1 and 5 of item 0 held
}

TEST_F(ItemWindowsDrawTest, MerchantListOfSixRows) {
    Open(game::windows::manage::MakeBuyForm());
    SavePng("merchant.png");
    int32_t named = 0;  // a ware without a master entry takes no row
    for (int32_t id : {0, 1, 2, 5, 11, 70})
        named += game::making::GetName(id).view() != std::u16string_view(u"初期化");
    EXPECT_EQ(int32_t(keeping.Of(GameView::ID_SLIST).size()), named);
    EXPECT_GE(named, 5);
    EXPECT_GT(Drawn(), 5000);
}

}  // namespace
}  // namespace sweetshop::test

namespace sweetshop::test {
namespace {

// The four sub-menu entries as the shop screen opens them (by kind, through
// the window class's factory) on the headless host, driven by keys from a
// new game with money, medals and items set: the merchant (greeting, a money
// ware, a recipe ware), strengthening (twelve items on one material with a
// bonus notice and a level-up), the material detail's medal level-up and one
// synthesis; a frame of each step kept as a picture.
class ItemWindowsSessionTest : public ItemWindowsDrawTest {
  protected:
    void Key(host::KeyCode key) {
        rig.host->Script().KeyPress(rig.host->FrameCount(), key);
        Run(4);
    }
    void Decide() { Key(host::KeyCode::Return); }
    SubForm* Top() { return dynamic_cast<SubForm*>(manager->GetTopForm().get()); }
    int32_t TopKind() { return Top() ? Top()->type_ : -1; }
    // Closes talks, events and notices down to a window of kind.
    void CloseDownTo(int32_t kind) {
        for (int i = 0; i < 20 && TopKind() != kind && TopKind() != -1; ++i) {
            Top()->Pop();
            Run(2);
        }
    }
};

TEST_F(ItemWindowsSessionTest, TheFourEntriesOneAfterAnother) {
    using W = WindowKinds;
    auto& world = WorldState::Get();
    // The merchant: the greeting over the shop, which shows when it closes.
    Open(SubForm::MakeOwnedWindow(W::TYPE_BUY));
    Open(
        SubForm::MakeTalkForm(71, core::String(u"いらっしゃいませ。<br>本日は何をお求めですか。")));
    SavePng("session_merchant_greeting.png");
    Top()->Pop();  // the greeting read
    Run(2);
    ASSERT_EQ(TopKind(), W::TYPE_BUY);
    SavePng("session_merchant.png");
    const int64_t money = app->GetNowMoney();
    Top()->select_ = 2;  // id 2, a money ware
    Decide();
    EXPECT_LT(app->GetNowMoney(), money);
    EXPECT_EQ(world.shop_item_stock[2], 1);
    SavePng("session_merchant_bought.png");
    CloseDownTo(W::TYPE_BUY);
    Top()->select_ = 4;  // id 11, a recipe ware
    Decide();
    EXPECT_TRUE(world.availList_[2]);
    SavePng("session_merchant_recipe.png");
    CloseDownTo(W::TYPE_BUY);
    Top()->Pop();
    Run(2);

    // Strengthening: twelve of item 35 on the first material.
    Open(SubForm::MakeOwnedWindow(W::TYPE_MATERIAL_USE_ITEM_LIST));
    Decide();
    ASSERT_EQ(TopKind(), W::TYPE_ITEM_USE);
    auto real = WorldSweets::Get().materialList_[0];
    const int32_t level = real->lv_;
    SubForm::Shared().travel.equipSelect_ = 9;
    Decide();
    for (int i = 1; i < 12; ++i)
        Key(host::KeyCode::RightArrow);
    EXPECT_EQ(SubForm::Shared().manage.nowUseItemAmount_, 12);
    SavePng("session_use_amount.png");
    Decide();
    EXPECT_EQ(TopKind(), W::TYPE_SPECIAL_MINI_USE_ITEM_BONUS);
    SavePng("session_use_bonus.png");
    CloseDownTo(W::TYPE_ITEM_USE);
    for (int i = 0; i < 200 && !SubForm::Shared().manage.useItemKeyWait_; ++i)
        Run(1);
    SavePng("session_use_done.png");
    Decide();
    EXPECT_GT(real->lv_, level);
    EXPECT_EQ(world.haveEquipItemAll_[35], 28);
    CloseDownTo(W::TYPE_ITEM_USE);
    Top()->Pop();
    Run(2);
    CloseDownTo(-1);

    // Material detail: a medal level-up.
    Open(SubForm::MakeOwnedWindow(W::TYPE_MATERIAL_INFO));
    Decide();
    ASSERT_EQ(TopKind(), W::TYPE_MATERIAL_DETAIL);
    auto shown = WorldSweets::Get().materialList_[size_t(SubForm::Shared().manage.selected_)];
    const int32_t before = shown->lv_;
    const int32_t medals = app->GetMedal();
    Decide();
    for (int i = 0; i < 35; ++i)
        Run(1);
    SavePng("session_detail_level_up.png");
    for (int i = 0; i < 40; ++i)
        Run(1);
    EXPECT_EQ(shown->lv_, before + 1);
    EXPECT_EQ(store->GameSaves(), 1);  // the automatic save
    EXPECT_LT(app->GetMedal(), medals);
    CloseDownTo(W::TYPE_MATERIAL_DETAIL);
    Top()->Pop();
    Run(2);
    CloseDownTo(-1);

    // One synthesis: product 1 from five of item 0.
    Open(SubForm::MakeOwnedWindow(W::TYPE_ITEM_COMPOTISION_LIST));
    const int32_t owned0 = world.haveEquipItemAll_[0];
    Decide();
    ASSERT_EQ(TopKind(), W::TYPE_ITEM_COMPOTISION_INFO);
    SavePng("session_synthesis.png");
    const int32_t product = SubForm::Shared().manage.compInfoItemId_;
    const int32_t had = world.haveEquipItemAll_[size_t(product)];
    Decide();
    EXPECT_EQ(world.haveEquipItemAll_[size_t(product)], had + 1);
    EXPECT_LT(world.haveEquipItemAll_[0], owned0 + (product == 0 ? 1 : 0));
    SavePng("session_synthesis_done.png");
}

}  // namespace
}  // namespace sweetshop::test
