// The closing steps of the kinds: the window class's own, and those of the
// other owners' kinds that touch only shared state.

#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/windows/KindSteps.h"

namespace game::windows::steps {

namespace {

// Holds the steps that run when a window of a given kind closes and settle what it left in shared
// or world state. Each returns true. Some pair with code elsewhere: FinishGetTicket adds the
// amount that the ticket factory stored, and two steps keep the offset between a recipe's number
// and the selected row.
constexpr int32_t FAILED_TRIP_REPORTER = 126;
constexpr int32_t COIN_KIND_NOTICE_TICKETS = 9;

void ClearBadges(const SubForm& w) {
    SubForm::ClearNewBadgesOf(w.type_);
}

}  // namespace

bool FinishTalk(SubForm& w) {
    // The failed-trip report has been read: the trip may end now.
    state::WorldState& world = state::WorldState::Get();
    // Only state 1 moves on to 2, and only for this speaker, so other talks and repeated ones
    // change nothing.
    if (w.humanCharaIndex_ == FAILED_TRIP_REPORTER && world.moveSalesFailedBefore_ == 1)
        world.moveSalesFailedBefore_ = 2;
    return true;
}

bool FinishDialog(SubForm& /*w*/) {
    auto& shared = SubForm::Shared();
    auto& travel = shared.travel;
    if (travel.drawMoveSaleWindow_ || travel.drawMoveSaleWindow_noitem_) {
        travel.drawMoveSaleWindow_ = false;
        travel.drawMoveSaleWindow_noitem_ = false;
        // Both flags are already down when this runs.
        screen::GameForm::CheckMoveSalesBackBlack();
    }
    // Other values are left alone here; FinishMoveOrderSelect resets the field whatever it holds.
    if (shared.core.back_black_special == 2)
        shared.core.back_black_special = 0;
    return true;
}

bool FinishGetTicket(SubForm& /*w*/) {
    auto& core = SubForm::Shared().core;
    if (state::AppData* app = state::AppData::GetInstance())
        app->AddPlatinumMedal(core.tempGetTicket, COIN_KIND_NOTICE_TICKETS);
    // Zeroed so that the same amount is not added a second time.
    core.tempGetTicket = 0;
    return true;
}

bool FinishBadges(SubForm& w) {
    ClearBadges(w);
    return true;
}

bool FinishClerk(SubForm& w) {
    ClearBadges(w);
    SubForm::Shared().core.humanId_ = -1;
    return true;
}

bool FinishCustomerData(SubForm& w) {
    ClearBadges(w);
    SubForm::Shared().core.humanId_ = -1;
    state::WorldState::Get().touchHuman_ = -1;
    return true;
}

bool FinishMoveOrderSelect(SubForm& /*w*/) {
    auto& core = SubForm::Shared().core;
    core.back_black = 0;
    core.back_black_special = 0;
    return true;
}

bool FinishRecipeShift(SubForm& /*w*/) {
    auto& shared = SubForm::Shared();
    // Offset between list number and row: recipe 12 on row 3 gives 9.
    shared.recipe.recipeZureAmount = shared.recipe.nowSelectRecipeNo_ - shared.manage.selected_;
    return true;
}

bool FinishConcourSampling(SubForm& /*w*/) {
    SubForm::Shared().contest.concourTurbo_ = false;
    return true;
}

bool FinishConcourInfo(SubForm& /*w*/) {
    auto& shared = SubForm::Shared();
    // Same offset as in FinishRecipeShift, but taken from nowAllRecipeSelectId.
    shared.recipe.recipeZureAmount = shared.recipe.nowAllRecipeSelectId - shared.manage.selected_;
    return true;
}

bool FinishMoveSalesLog(SubForm& /*w*/) {
    SubForm::Shared().travel.thisLogIsNowMove_ = false;
    boot::SubFormBase::fps30Now = false;
    return true;
}

bool FinishMoveSalesResult(SubForm& /*w*/) {
    SubForm::Shared().core.dontShowSoftCheer_ = false;
    return true;
}

}  // namespace game::windows::steps
