#pragma once
// Stand-ins for the windows of later issues that end a creation, doing what
// those windows are told to do; shared by the headless runs and the
// creation benchmark.

#include <algorithm>

#include "framework/render/Canvas.h"
#include "game/making/MakingForm.h"
#include "game/making/ProductionAreas.h"
#include "game/making/ProductionWindowKinds.h"
#include "game/making/RecipeBox.h"
#include "game/state/AppData.h"
#include "game/sweets/Sweets.h"
#include "game/windows/SubForm.h"
#include "game/windows/SubFormUpdate.h"

namespace sweetshop::test {

// The tasting party as it is told to end a creation, folded into its talk:
// after the last page the sweet made goes into the recipe book with its trend
// boost, the month's and all-time creations are counted, the experience it
// earns is set pending (one and a half times on the weekday bonus 4), and
// the experience window opens.
inline bool StandInTasting(game::main::SubForm& w) {
    if (!game::main::update::Pulse(w, tovel::vanta::ui::Canvas::KEY_SELECT))
        return true;
    const game::data::Sweets& made = *game::making::MakingForm::O().temp_sweets;
    game::making::AddNewRecipe(made, true);
    game::main::AppData& app = *game::main::AppData::GetInstance();
    for (auto slot : {game::main::SAVEI_THIS_MONTH_COOK_AMOUNT, game::main::SAVEI_ALL_COOK_AMOUNT})
        app.SetSaveInt(slot, app.GetSaveInt(slot) + 1);
    const double mag = game::making::GetProductMag();
    const double bonus = game::main::AppData::WeeklyBonusNow(4) ? 1.5 : 1.0;
    const auto earned = [&](int32_t value) {
        return int32_t(std::min(int32_t(value * mag), app.GetParamLimit()) * bonus);
    };
    auto& m = game::main::SubForm::Shared().manage;
    m.productUpExpRest_App = earned(made.finalAppearance_);
    m.productUpExpRest_Tas = earned(made.finalTaste_);
    m.productUpExpRest_Fla = earned(made.finalFlavor_);
    w.Push(game::making::MakeProductionGetExpWindow());
    w.Pop();
    return true;
}

}  // namespace sweetshop::test
