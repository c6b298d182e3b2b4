#include "game/making/Install.h"

#include "game/data/ProductionCalls.h"
#include "game/data/ShopLinks.h"
#include "game/making/MaterialLists.h"
#include "game/making/OwnedItems.h"
#include "game/making/ProductionAreas.h"
#include "game/making/ProductionWindowKinds.h"
#include "game/making/RecipeBox.h"
#include "game/screen/MakingCalls.h"
#include "game/state/GameStartLinks.h"
#include "game/state/StateLinks.h"
#include "game/windows/UpdateLinks.h"
#include "game/windows/WindowDrawLinks.h"

namespace game::making {

namespace {

class ScheduleCalls final : public main::MakingCalls {
  public:
    void SetTrendSucret(int32_t month) override { making::SetTrendSucret(month); }
    void ArriveShopNewSet() override { making::ArriveShopNewSet(); }
    void UpdateDiscoverNewRecipe(std::array<int32_t, 162>& found) override {
        making::UpdateDiscoverNewRecipe(found);
    }
    void AddNewRecipeItem(int32_t id) override { making::AddNewRecipeItem(id); }
    void AddItemStock(int32_t id, int32_t amount) override { making::AddItemStock(id, amount); }
    void ChangeProduction() override { making::ChangeProduction(); }
};

}  // namespace

void Install() {
    main::StateLinks::Get().kindItem = [](int32_t id) { return GetKindItem(id); };
    // Asked per moving conveyor sweet per tick: straight to the count.
    auto& shop = data::ShopLinks::Get().production;
    shop.getKindItem = [](int32_t id) { return GetKindItem(id); };
    shop.checkHaveItem = [](int32_t id) { return GetKindItem(id) > 0; };
    data::ProductionCalls::Get().addHaveItem = [](int32_t id, int32_t amount) {
        AddHaveItem(id, amount);
    };
    main::GameStartLinks::Get().setTrendSucret = [](int32_t month) { SetTrendSucret(month); };
    auto& draw = main::WindowDrawLinks::Get();
    draw.checkSellKind = [] { return CheckSellKind(); };
    draw.productionName = [](int32_t area) { return GetProductionName(area); };
    auto& update = main::UpdateLinks::Get();
    update.sortMaterial = [](int32_t by) { SortMaterial(by); };
    update.sortSucretAll = [] { SortSucretAll(); };
    update.haveRecipeAmount = [] { return GetHaveRecipeAmount(); };
    update.stockRecipeLimit = [] { return GetNowStockRecipeLimit(); };
    update.sellKind = [] { return CheckSellKind(); };
    update.productionName = [](int32_t area) { return GetProductionName(area); };
    update.eraseSelectRecipe = [](int32_t no) { EraseSelectRecipe(no); };
    update.getSelectRecipe = [](int32_t no, data::Sweets& into) {
        GetSelectRecipe(no).CopySweets(into);
    };
    static ScheduleCalls calls;
    main::MakingCalls::Install(&calls);
    RegisterProductionKinds();
}

}  // namespace game::making
