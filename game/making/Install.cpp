#include "game/making/Install.h"

#include "framework/app/FormManagerBase.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/data/effect/SweetContext.h"
#include "game/making/KitchenLine.h"
#include "game/making/MakingForm.h"
#include "game/screen/TickCalls.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/SweetsHooks.h"

#include "game/data/ProductionCalls.h"
#include "game/making/MaterialLists.h"
#include "game/making/OwnedItems.h"
#include "game/making/ProductionAreas.h"
#include "game/making/ProductionWindowKinds.h"
#include "game/making/RecipeBox.h"
#include "game/screen/MakingCalls.h"
#include "game/state/GameStartLinks.h"
#include "game/state/StateLinks.h"
#include "game/windows/SubFormShared.h"
#include "game/windows/UpdateLinks.h"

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
    int32_t GetAllFoodCost() override { return making::GetAllFoodCost(); }
};

// The shop tick's creation entry and the interrupted-creation notice.
class MakingTickCalls final : public main::TickCalls {
  public:
    void OpenMakingScreen() override {
        CheckAvailableSucret();
        SortAvailDish();
        MakingForm::ChangeMakingMode(MakingForm::MODE_CREATE);
        main::AppData* app = main::AppData::GetInstance();
        auto* manager = main::FormManager::GetInstance();
        if (!app || !manager || !app->frmMaking_)
            return;
        main::WorldState::Get().notCountRealTime_ = true;
        manager->ChangeCurrentForm(app->frmMaking_, false);
    }
    void CheckMakingSuspend() override { making::CheckMakingSuspend(); }

    // The kitchen line, the production areas, owned items and the recipe box
    // answer the tick's hourly and per-tick calls.
    void UpdateSucretConveyor() override { making::UpdateSucretConveyor(); }
    void UpdateSucretStock() override { making::UpdateSucretStock(); }
    void CheckAndResetChargeTime() override { making::CheckAndResetChargeTime(); }
    void CheckNewProductionMakePoint() override { making::CheckNewProductionMakePoint(); }
    void CheckNewProduction() override { making::CheckNewProduction(); }
    int32_t GetAvailProductAmount() override { return making::GetAvailProductAmount(); }
    int32_t GetKindItem(int32_t kind) override { return making::GetKindItem(kind); }
    bool CheckHaveItem(int32_t id) override { return making::CheckHaveItem(id); }
    int32_t GetHaveRecipeAmount() override { return making::GetHaveRecipeAmount(); }
    int32_t GetNowStockRecipeLimit() override { return making::GetNowStockRecipeLimit(); }
    int32_t CheckSellKind() override { return making::CheckSellKind(); }
    String GetProductionName(int32_t area) override { return making::GetProductionName(area); }
};

double ProductionFactor(int32_t param) {
    if (!main::AppData::GetInstance() || !main::AppData::GetInstance()->HasSaveData())
        return 1.0;
    return param == 0   ? GetNowProductionAppearance()
           : param == 1 ? GetNowProductionTaste()
                        : GetNowProductionFlavor();
}

double ProductionBoost() {
    if (!main::AppData::GetInstance() || !main::AppData::GetInstance()->HasSaveData())
        return 1.0;
    return GetProductionBoostParam(GetNowProduction());
}

}  // namespace

void InstallMakingScreen() {
    auto& answers = data::SweetContext::Answers();
    answers.productionSkill = &MakingForm::GetProductionSkillAffect;
    answers.productionFactor = &ProductionFactor;
    answers.productionBoost = &ProductionBoost;
    answers.resetEvolvedSmoke = &MakingForm::ResetEvolvedSmoke;
    data::SweetsHooks::Get().samplingPopGrade = &MakingForm::CheckSamplingPopGrade;
    static MakingTickCalls tick;
    main::TickCalls::Install(&tick);
    // The game view's scroll bar snaps and moves the making screen's list.
    auto& view = main::GameView::Making();
    view.setHasuuFlat = [] {
        if (MakingForm* screen = MakingForm::GetInstance())
            screen->SetHasuuFlat();
    };
    view.setAdjustLogCameraY = [] { MakingForm::SetAdjustLogCameraY(); };
    view.setDontShowTiyokoMessage = [](int32_t frames) {
        MakingForm::SetDontShowTiyokoMessage(frames);
    };
}

void Install() {
    main::StateLinks::Get().kindItem = [](int32_t id) { return GetKindItem(id); };
    data::ProductionCalls::Get().addHaveItem = [](int32_t id, int32_t amount) {
        AddHaveItem(id, amount);
    };
    main::GameStartLinks::Get().setTrendSucret = [](int32_t month) { SetTrendSucret(month); };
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
    // A sweet renamed from the recipe windows renames its recipe in the book.
    data::SweetsHooks::Get().selectedRecipe = [] {
        return &GetSelectRecipe(main::SubFormShared::Get().recipe.nowSelectRecipeNo_);
    };
    static ScheduleCalls calls;
    main::MakingCalls::Install(&calls);
    RegisterProductionKinds();
    InstallMakingScreen();
}

}  // namespace game::making
