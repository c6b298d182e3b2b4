// The travelling-sales windows' ownership, shared resets and closing steps,
// and the trip planning kinds' own steps (game/windows/travel). The log,
// result and past-log kinds take their steps from the trip windows
// (game/travel/).

#include "game/travel/TripWindows.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/KindSteps.h"
#include "game/windows/OwnedWindows.h"
#include "game/windows/travel/TripPlanWindows.h"

namespace game::windows {

void RegisterTravelKinds(KindRegistry& r) {
    constexpr int8_t owner = WindowKinds::OWNER_TRAVEL;
    r.Own(owner, {19, 20, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73});
    r.SortSetup({19, 20, 70, 72});

    r.Finish(owner, steps::FinishMoveOrderSelect, {WindowKinds::TYPE_MOVEORDER_SELECT});
    r.Finish(owner, steps::FinishRecipeShift, {WindowKinds::TYPE_SUCRET_MOVESALE_INFO_SET});
    r.Finish(owner, steps::FinishMoveSalesLog, {WindowKinds::TYPE_MOVE_SALES_LOG});
    r.Finish(owner, steps::FinishMoveSalesResult, {WindowKinds::TYPE_MOVE_SALES_RESULT});
    r.Finish(owner, steps::FinishBadges, {WindowKinds::TYPE_MOVE_SALES_TRESURE_RESULT});
    game::travel::RegisterLogKinds(r);
    game::travel::RegisterResultKinds(r);
    game::travel::RegisterPastLogKinds(r);
    travel::RegisterTripPlanningKinds(r);
}

core::Ref<SubForm> owned::MakeTravelWindow(int32_t type) {
    if (auto planning = travel::MakeTripPlanningWindow(type))
        return planning;
    // Opened by kind alone: the running trip's log, the past logs.
    if (type == WindowKinds::TYPE_MOVE_SALES_LOG)
        return game::travel::TripLog::MakeRunningLogForm();
    if (type == WindowKinds::TYPE_MOVE_SALES_PAST_LOG)
        return game::travel::TripPastLogs::MakeMoveSalesPastLogForm();
    auto w = core::New<SubForm>(type);
    w->Travel();
    return w;
}

}  // namespace game::windows
