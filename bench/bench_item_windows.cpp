// The item windows' frames on the headless host's software renderer, over a
// filled background: the item-use window during its effect (ten items
// falling, the parameter read-outs and the previews) and the merchant's
// list of six rows, each timed through Graphics without the rasterising
// (the software renderer only counts the draws). Target: under
// 200 us a frame each on one core, and no heap allocation in the steady
// state (the lists live in the windows' buffers).

#include "bench/WindowRig.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/manage/ItemWindows.h"

namespace {

using game::windows::SubForm;

struct ItemWorkload : windowrig::Workload {
    ItemWorkload() {
        game::sweets::MaterialList::Create();
        game::windows::manage::InstallItemWindowKinds();
    }
};

void BM_ItemUseEffectFrame(benchmark::State& state) {
    ItemWorkload w;
    auto& world = game::state::WorldState::Get();
    world.SetFlag(game::state::Flag::FLAG_FIRST_ITEM_TO_MATERIAL);
    world.haveEquipItemAll_.fill(0);
    world.haveEquipItemAll_[35] = 10;
    for (int32_t id = 0; id < game::sweets::Material::MATERIAL_MASTER; ++id)
        if (auto m = game::sweets::MaterialList::At(id);
            m && m->genre_ == game::sweets::Material::GENRE_DECO) {
            m->calory_ = 400;
            game::sweets::WorldSweets::Get().materialList_ = {m};
            break;
        }
    SubForm::Shared().manage.selected_ = 0;
    auto use = game::windows::manage::MakeItemUseForm(core::String(), 0);
    w.Open(use);
    auto& m = SubForm::Shared().manage;
    m.nowUseItemAmount_ = 10;
    m.nowUseItemChangeKind_ = {1, 1, 1, 1, 1};
    m.nowEffSweet = 3;
    m.nowEffPrice = 100;
    m.useItemEffectFrame_ = 26;  // items falling through the band
    m.sweetChanged_ = true;
    windowrig::MeasureDraw(state, w, 200);
}
BENCHMARK(BM_ItemUseEffectFrame)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_MerchantSixRowsFrame(benchmark::State& state) {
    ItemWorkload w;
    auto& world = game::state::WorldState::Get();
    world.shop_item_stock.fill(0);
    for (int32_t id : {0, 2, 5, 11, 70, 75, 80})
        world.shop_item_stock[size_t(id)] = 3;
    w.app->AddMoney(1000000);
    auto shop = game::windows::manage::MakeBuyForm();
    w.Open(shop);
    windowrig::MeasureDraw(state, w, 200);
}
BENCHMARK(BM_MerchantSixRowsFrame)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
