#include "game/making/Install.h"

#include "game/boot/GameView.h"
#include "game/data/effect/SweetContext.h"
#include "game/making/KitchenLine.h"
#include "game/making/MakingForm.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"

#include "game/making/MaterialLists.h"
#include "game/making/OwnedItems.h"
#include "game/making/ProductionAreas.h"
#include "game/making/ProductionWindowKinds.h"
#include "game/making/RecipeBox.h"

namespace game::making {

namespace {

double ProductionFactor(int32_t param) {
    if (!state::AppData::GetInstance() || !state::AppData::GetInstance()->HasSaveData())
        return 1.0;
    return param == 0   ? GetNowProductionAppearance()
           : param == 1 ? GetNowProductionTaste()
                        : GetNowProductionFlavor();
}

double ProductionBoost() {
    if (!state::AppData::GetInstance() || !state::AppData::GetInstance()->HasSaveData())
        return 1.0;
    return GetProductionBoostParam(GetNowProduction());
}

}  // namespace

void InstallMakingScreen() {
    auto& answers = data::effect::SweetContext::Answers();
    answers.productionSkill = &MakingForm::GetProductionSkillAffect;
    answers.productionFactor = &ProductionFactor;
    answers.productionBoost = &ProductionBoost;
    answers.resetEvolvedSmoke = &MakingForm::ResetEvolvedSmoke;
}

void Install() {
    RegisterProductionKinds();
    InstallMakingScreen();
}

}  // namespace game::making
