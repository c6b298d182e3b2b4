// The hall-of-fame and contest windows' ownership, shared resets and
// closing steps, and the tasting party's steps. The hall-of-fame kinds (74,
// 105) get their steps from the hall-of-fame rules at start-up
// (game/halloffame/). Kind 18 is declared and opened by nothing.

#include "game/contest/TastingParty.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/KindSteps.h"
#include "game/windows/OwnedWindows.h"
#include "game/windows/recipe/SweetsInfo.h"

namespace game::windows {

void RegisterContestKinds(KindRegistry& r) {
    constexpr int8_t owner = WindowKinds::OWNER_CONTEST;
    r.Own(owner, {13, 18, 33, 40, 41, 44, 47, 74, 97, 105});
    r.SortSetup({13, 18});
    r.Factory(&SubForm::MakeContestForm, {WindowKinds::TYPE_CONCOURS});

    r.Finish(owner, steps::FinishBadges, {WindowKinds::TYPE_CONCOURS});
    r.Finish(owner, steps::FinishConcourSampling, {WindowKinds::TYPE_CONCOUR_SAMPLING});
    r.Finish(owner, steps::FinishConcourInfo, {WindowKinds::TYPE_SUCRET_INFO_CONCOUR});
    contest::RegisterTastingKinds(r);
}

core::Ref<SubForm> owned::MakeContestWindow(int32_t type) {
    // Opened by kind alone: the factory with what the game holds for it.
    if (recipe::IsInfoKind(type))
        return recipe::MakeByKind(type);
    if (type == WindowKinds::TYPE_TALK_AND_SAMPLING)
        return contest::MakeTalkAndSamplingForm(core::String(u""));
    if (type == WindowKinds::TYPE_SAMPLING)
        return contest::MakeSamplingForm(core::String(u""));
    auto w = core::New<SubForm>(type);
    w->Contest();
    return w;
}

}  // namespace game::windows
