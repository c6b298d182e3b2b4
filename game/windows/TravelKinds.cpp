// The travelling-sales windows in the registry, until their issue registers
// its own cases.

#include "game/windows/KindRegistry.h"
#include "game/windows/KindSteps.h"
#include "game/windows/OwnedWindows.h"

namespace game::main {

namespace {

bool PendingLogPreamble(SubForm& /*w*/, tovel::vanta::ui::Graphics* /*g*/) {
    return true;
}

}  // namespace

void RegisterTravelKinds(KindRegistry& r) {
    constexpr int8_t owner = WindowKinds::OWNER_TRAVEL;
    r.Own(owner, {19, 20, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73});
    r.Setup(owner, pending::Setup, {19, 20, 63, 65, 66, 70, 71, 72});
    r.SortSetup({19, 20, 70, 72});

    r.Update(3, pending::Update, {63, 64, 68, 69, 71, 73});
    r.Update(5, pending::Update, {66});
    r.Update(6, pending::Update, {19, 20, 65, 72});
    r.Update(7, pending::Update, {67, 70});

    r.Draw(2, pending::Draw, {63, 64, 68, 69, 71, 73});
    r.Draw(4, pending::Draw, {66, 72});
    r.Draw(5, pending::Draw, {19, 20, 65});
    r.Draw(6, pending::Draw, {67, 70});
    r.PreDraw(PendingLogPreamble, {WindowKinds::TYPE_MOVE_SALES_LOG});

    r.Finish(owner, steps::FinishMoveOrderSelect, {WindowKinds::TYPE_MOVEORDER_SELECT});
    r.Finish(owner, steps::FinishRecipeShift, {WindowKinds::TYPE_SUCRET_MOVESALE_INFO_SET});
    r.Finish(owner, steps::FinishMoveSalesLog, {WindowKinds::TYPE_MOVE_SALES_LOG});
    r.Finish(owner, steps::FinishMoveSalesResult, {WindowKinds::TYPE_MOVE_SALES_RESULT});
    r.Finish(owner, steps::FinishBadges, {WindowKinds::TYPE_MOVE_SALES_TRESURE_RESULT});
}

core::Ref<SubForm> owned::MakeTravelWindow(int32_t type) {
    auto w = core::New<SubForm>(type);
    w->Travel();
    return w;
}

}  // namespace game::main
