// The trip planning kinds' steps in the window class's kind registry, and
// the windows they open by kind alone.

#include "game/windows/KindRegistry.h"
#include "game/windows/travel/TripPlanWindows.h"

namespace game::windows::travel {

// Connects the trip planning windows to the window system by kind. RegisterTripPlanningKinds hands
// the registry the setup, update and draw steps for nine kinds, and MakeTripPlanningWindow builds
// a window when the kind is all the caller has. The two lists differ on purpose: the set-sweet and
// trip-sweet windows have steps here but cannot be built from a kind. A new window therefore needs
// its steps registered, and a case in the switch only if its maker takes no arguments.
void RegisterTripPlanningKinds(windows::KindRegistry& r) {
    using W = windows::WindowKinds;
    constexpr int8_t owner = W::OWNER_TRAVEL;
    // In each Update and Draw pair below, the Draw number is one less than the Update number.
    r.Setup(owner, &steps::SetupOrder, {W::TYPE_MOVEORDER_SELECT});
    r.Update(6, &steps::UpdateOrder, {W::TYPE_MOVEORDER_SELECT});
    r.Draw(5, &steps::DrawOrder, {W::TYPE_MOVEORDER_SELECT});
    r.Setup(owner, &steps::SetupMailOrderResult, {W::TYPE_MAILORDER_RESULT});
    r.Update(6, &steps::UpdateMailOrderResult, {W::TYPE_MAILORDER_RESULT});
    r.Draw(5, &steps::DrawMailOrderResultStep, {W::TYPE_MAILORDER_RESULT});
    // Place, time, plan and set-sweet register no setup step here, only update and draw.
    r.Update(3, &steps::UpdatePlace, {W::TYPE_SELECT_PLACE});
    r.Draw(2, &steps::DrawPlace, {W::TYPE_SELECT_PLACE});
    r.Update(3, &steps::UpdateTime, {W::TYPE_SELECT_TIME});
    r.Draw(2, &steps::DrawTime, {W::TYPE_SELECT_TIME});
    r.Update(3, &steps::UpdatePlan, {W::TYPE_SELECT_PLAN});
    r.Draw(2, &steps::DrawPlan, {W::TYPE_SELECT_PLAN});
    r.Setup(owner, &steps::SetupEquip, {W::TYPE_SELECT_EQUIP});
    r.Update(3, &steps::UpdateEquip, {W::TYPE_SELECT_EQUIP});
    r.Draw(2, &steps::DrawEquip, {W::TYPE_SELECT_EQUIP});
    r.Setup(owner, &steps::SetupRecipeList, {W::TYPE_RECIPE_MOVESALE_SET});
    r.Update(5, &steps::UpdateRecipeList, {W::TYPE_RECIPE_MOVESALE_SET});
    r.Draw(4, &steps::DrawRecipeList, {W::TYPE_RECIPE_MOVESALE_SET});
    r.Update(7, &steps::UpdateSetSweet, {W::TYPE_SUCRET_MOVESALE_INFO_SET});
    r.Draw(6, &steps::DrawSetSweet, {W::TYPE_SUCRET_MOVESALE_INFO_SET});
    r.Setup(owner, &steps::SetupTripSweet, {W::TYPE_MOVE_SUCRET_INFO});
    r.Update(7, &steps::UpdateTripSweet, {W::TYPE_MOVE_SUCRET_INFO});
    r.Draw(6, &steps::DrawTripSweet, {W::TYPE_MOVE_SUCRET_INFO});
}

Ref<SubForm> MakeTripPlanningWindow(int32_t kind) {
    using W = windows::WindowKinds;
    switch (kind) {
        case W::TYPE_MOVEORDER_SELECT:
            return MakeMailOrderSelectForm();
        case W::TYPE_MAILORDER_RESULT:
            return MakeMailOrderResultForm();
        case W::TYPE_SELECT_PLACE:
            return MakeSelectPlaceForm();
        case W::TYPE_SELECT_TIME:
            return MakeSelectTimeForm();
        case W::TYPE_SELECT_PLAN:
            return MakeSelectPlanForm();
        case W::TYPE_SELECT_EQUIP:
            return MakeSelectEquipForm();
        case W::TYPE_RECIPE_MOVESALE_SET:
            return MakeSelectMoveSaleRecipeForm();
        // The set-sweet and trip-sweet kinds also land here, since their makers need a text and a
        // sweet; callers have to handle null.
        default:
            return nullptr;
    }
}

}  // namespace game::windows::travel
